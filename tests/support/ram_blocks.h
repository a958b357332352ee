// Stored blocks on the RAM drive: the bytes a writer leaves, a reader run over given bytes, and the
// truncation sweep that every block reader passes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/tfile.h"
#include "storage/ram_drive.h"
#include "support/file_bytes.h"

namespace kv::test {

// The RAM drive for the lifetime of the object: made when none exists, and then freed afterwards.
class RamDriveScope {
public:
    RamDriveScope();
    ~RamDriveScope();
    RamDriveScope(const RamDriveScope&) = delete;
    RamDriveScope& operator=(const RamDriveScope&) = delete;

private:
    bool owned_;
};

// A RAM-drive file whose writes fail once it holds `limit` bytes, as a drive that runs full half-way.
class FailingRamFile : public TFile_RAM {
public:
    explicit FailingRamFile(std::size_t limit) : left_(limit) {}
    bool WriteNextByte(std::uint8_t value) override {
        if (left_ == 0) return false;
        --left_;
        return TFile_RAM::WriteNextByte(value);
    }
    std::size_t WriteNextBytes(const std::uint8_t* in, std::size_t count) override {
        const std::size_t done = TFile_RAM::WriteNextBytes(in, std::min(count, left_));
        left_ -= done;
        return done;
    }

private:
    std::size_t left_;
};

// The bytes of the RAM-drive file of that name; empty when there is none.
Bytes RamFileBytes(const std::string& name);
// Makes the bytes the whole RAM-drive file of that name; false when the drive has no place for it.
bool RamFileWrite(const std::string& name, const Bytes& bytes);
// The bytes the writer leaves in a fresh RAM-drive file; a writer that fails fails the test.
Bytes RamWritten(const std::function<bool(TFile&)>& write);
// The reader's answer on a RAM-drive file that holds the bytes.
bool RamRead(const Bytes& bytes, const std::function<bool(TFile&)>& read);
// The lengths 0..size-1 at which the reader accepts the bytes cut short; a sound reader accepts none.
std::vector<std::size_t> AcceptedTruncations(const Bytes& bytes, const std::function<bool(TFile&)>& read);

// The bytes an object's own save writes, and its own load's answer on bytes (elements and their lists).
template <typename T>
Bytes Saved(T& object) {
    return RamWritten([&](TFile& f) { return object.save(f); });
}
template <typename T>
bool LoadInto(T& object, const Bytes& bytes) {
    return RamRead(bytes, [&](TFile& f) { return object.load(f); });
}

}  // namespace kv::test
