// A TFile over a byte buffer in memory.
#include "base/tfile_buffer.h"

#include <algorithm>
#include <cstring>

namespace kv {

// Serves the typed access of TFile from a vector instead of a disk handle. Writes append to the
// vector, and after OpenForRead the same bytes are read back from the start. Only OpenForWrite
// empties it, so the data outlives CloseFile and can be read repeatedly. MarkOpen sets the
// direction that the byte and block overrides check.
void TFile_Buffer::OpenForWrite() {
    bytes.clear();
    position = 0;
    MarkOpen("<buffer>", true);
}

void TFile_Buffer::OpenForRead() {
    position = 0;
    MarkOpen("<buffer>", false);
}

bool TFile_Buffer::CloseFile() {
    const bool wasOpen = theFileIsOpen;
    theFileIsOpen = false;
    return wasOpen;
}

bool TFile_Buffer::ReadNextByte(std::uint8_t& value) {
    CheckOpenForRead();
    if (!theFileIsOpen || position >= bytes.size()) return false;
    value = bytes[position++];
    return true;
}

bool TFile_Buffer::WriteNextByte(std::uint8_t value) {
    CheckOpenForWrite();
    if (!theFileIsOpen) return false;
    bytes.push_back(value);
    return true;
}

std::size_t TFile_Buffer::ReadNextBytes(std::uint8_t* out, std::size_t count) {
    // Returning before the direction check matches the base class, whose loop makes no byte call
    // for an empty block.
    if (count == 0) return 0;
    CheckOpenForRead();
    if (!theFileIsOpen || position >= bytes.size()) return 0;
    const std::size_t done = std::min(count, bytes.size() - position);
    std::memcpy(out, bytes.data() + position, done);
    position += done;
    return done;
}

std::size_t TFile_Buffer::WriteNextBytes(const std::uint8_t* in, std::size_t count) {
    if (count == 0) return 0;
    CheckOpenForWrite();
    if (!theFileIsOpen) return 0;
    // Grown and copied into, which costs far less per field than an insert of a range.
    const std::size_t at = bytes.size();
    bytes.resize(at + count);
    std::memcpy(bytes.data() + at, in, count);
    return count;
}

}  // namespace kv
