// The harness of the block fuzz targets: the first byte of an input chooses a block from the target's
// table, the rest is the stored form. A block that reads must save, read back what it saved, and save
// the same bytes again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "storage/ram_drive.h"

namespace kv::fuzz {

using Bytes = std::vector<std::uint8_t>;

// Reads one block from `in` and, when that succeeds, saves it to `out`; false when the read fails.
using LoadSave = bool (*)(TFile& in, TFile& out);

// A block whose reader and writer take the object first; a new block joins a table with one line.
template <typename T, bool (*Load)(T&, TFile&), bool (*Save)(const T&, TFile&)>
bool Through(TFile& in, TFile& out) {
    T value{};
    return Load(value, in) && Save(value, out);
}

struct Block {
    const char* name;
    LoadSave loadSave;
};

// The file as the RAM drive holds it when a TFile_RAM has written these bytes (full sectors, the last
// one partly filled), filled a sector at a time: an input is put there once per run.
inline void Put(const std::string& name, std::span<const std::uint8_t> bytes) {
    const std::shared_ptr<TRamFileEntry> file = RamDrive ? RamDrive->OpenFileForWrite(name) : nullptr;
    if (!file) __builtin_trap();
    TRFSector* sector = file->RFEFirstSektor.get();
    std::size_t at = 0;
    for (;;) {
        const std::size_t n = std::min<std::size_t>(kRamSectorSize, bytes.size() - at);
        std::copy_n(bytes.data() + at, n, sector->itsSector);
        sector->itsSectorSize = static_cast<std::int32_t>(n);
        at += n;
        if (at == bytes.size()) break;
        sector->itsNextSector = std::make_unique<TRFSector>();
        sector = sector->itsNextSector.get();
    }
}

inline Bytes Get(const std::string& name) {
    TFile_RAM file;
    Bytes bytes;
    if (!file.OpenFileForRead(name, true)) __builtin_trap();
    for (std::uint8_t b = 0; file.GetByte(b);) bytes.push_back(b);
    file.CloseFile();
    return bytes;
}

// Runs the block over the file `from` and leaves what it saved in `to`; whether the read succeeded.
inline bool Pass(const Block& block, const std::string& from, const std::string& to) {
    TFile_RAM in, out;
    if (!in.OpenFileForRead(from, true) || !out.OpenFileForWrite(to, true)) __builtin_trap();
    const bool read = block.loadSave(in, out);
    in.CloseFile();
    out.CloseFile();
    return read;
}

// One input of a target: traps when a block that read does not read back what it saved as the same bytes.
inline int RunBlockInput(std::span<const Block> blocks, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (!RamDrive) RamDriveModuleInit();
    const Block& block = blocks[data[0] % blocks.size()];
    Put("input", {data + 1, size - 1});
    if (!Pass(block, "input", "saved")) return 0;
    if (!Pass(block, "saved", "again")) __builtin_trap();
    if (Get("saved") != Get("again")) __builtin_trap();
    return 0;
}

}  // namespace kv::fuzz
