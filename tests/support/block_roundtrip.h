// The round trip of a stored block through the RAM drive, generic over the block's writer and reader: the
// bytes written, read into a fresh object and written again, must be the same bytes.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "base/tfile.h"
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

}  // namespace kv::test
