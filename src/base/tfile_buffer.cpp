// A TFile over a byte buffer in memory.
#include "base/tfile_buffer.h"

namespace kv {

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

}  // namespace kv
