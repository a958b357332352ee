// A TFile over a byte buffer in memory: the same format as on disk, for a copy of a record that must not
// touch a named file (the plan kept while another is loaded, a file written whole before it replaces one).
#pragma once

#include <cstdint>
#include <vector>

#include "base/tfile.h"

namespace kv {

class TFile_Buffer : public TFile {
public:
    // Writing starts an empty buffer; reading starts at its first byte.
    void OpenForWrite();
    void OpenForRead();
    bool CloseFile() override;
    bool IsEOF() override { return position >= bytes.size(); }
    // The offset of the next byte read.
    std::size_t Position() const { return position; }

    bool ReadNextByte(std::uint8_t& value) override;
    bool WriteNextByte(std::uint8_t value) override;
    std::size_t ReadNextBytes(std::uint8_t* out, std::size_t count) override;
    std::size_t WriteNextBytes(const std::uint8_t* in, std::size_t count) override;

    // What was written; reading reads these.
    std::vector<std::uint8_t> bytes;

private:
    std::size_t position = 0;
};

}  // namespace kv
