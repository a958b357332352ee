// The round trip of a stored block through the RAM drive, generic over the block's writer and reader: the
// bytes written, read into a fresh object and written again, must be the same bytes; and a writer that
// refuses an object before writing anything.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "base/runtime_error.h"
#include "base/tfile.h"
#include "storage/ram_drive.h"
#include "support/file_bytes.h"
#include "support/ram_blocks.h"

namespace kv::test {

// A block's writer and reader, over objects of type T.
template <typename T>
struct BlockCodec {
    std::function<bool(const T&, TFile&)> write;
    std::function<bool(T&, TFile&)> read;

    // The reader over a fresh object T{} each time, for RamRead and AcceptedTruncations.
    std::function<bool(TFile&)> ReadFresh() const {
        return [read = read](TFile& f) {
            T object{};
            return read(object, f);
        };
    }
};

// Writes the object, reads the bytes into a fresh object T{} and writes that again: the reader must
// accept the bytes and the second bytes must equal the first. The first bytes go to *written.
template <typename T>
::testing::AssertionResult RoundTripsByteIdentical(const T& original, const BlockCodec<T>& codec,
                                                   Bytes* written = nullptr) {
    const RamDriveScope drive;
    const Bytes first = RamWritten([&](TFile& f) { return codec.write(original, f); });
    T copy{};
    if (!RamRead(first, [&](TFile& f) { return codec.read(copy, f); }))
        return ::testing::AssertionFailure() << "the reader refused the " << first.size() << " bytes written";
    const Bytes second = RamWritten([&](TFile& f) { return codec.write(copy, f); });
    if (second != first)
        return ::testing::AssertionFailure()
               << "written again as " << second.size() << " bytes, first " << first.size() << " bytes";
    if (written != nullptr) *written = first;
    return ::testing::AssertionSuccess();
}

// Whether the writer raises ERangeError and leaves its fresh RAM-drive file empty: a fault it finds before
// writing anything, never half a block.
inline ::testing::AssertionResult RangeErrorBeforeWriting(const std::function<bool(TFile&)>& write) {
    const RamDriveScope drive;
    TFile_RAM f;
    if (!f.OpenFileForWrite("refused.bin", true)) return ::testing::AssertionFailure() << "no file to write";
    bool raised = false;
    try {
        write(f);
    } catch (const ERangeError&) {
        raised = true;
    }
    f.CloseFile();
    if (!raised) return ::testing::AssertionFailure() << "no range error";
    if (!f.OpenFileForRead("refused.bin", true)) return ::testing::AssertionFailure() << "no file to read";
    std::uint8_t b = 0;
    if (f.GetByte(b)) return ::testing::AssertionFailure() << "bytes were written";
    return ::testing::AssertionSuccess();
}

}  // namespace kv::test
