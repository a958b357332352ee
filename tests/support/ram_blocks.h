// Stored blocks on the RAM drive: the bytes a writer leaves, a reader run over given bytes, and the
// truncation sweep that every block reader passes.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "base/tfile.h"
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
