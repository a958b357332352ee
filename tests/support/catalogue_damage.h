// Single-field damage of a catalogue file: one byte of every row of one table set to one value, as a
// damaged copy of the sample catalogue would have it. The edits the loader must refuse come with what
// its log line names; the catalogue fuzz target is seeded with them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/little_endian.h"
#include "catalogue/file/data_mem.h"

namespace kv::test {

struct CatalogueEdit {
    std::int32_t block;   // the table (DataMemBlock); the word pool's rows are its 2-byte entries
    std::int32_t offset;  // the byte in each row
    std::uint8_t value;
    const char* logged;  // a piece of the loader's log line: "Block 2 Zeile 1: Tiefe2 "
};

// Edits of the sample catalogue that once passed the check and stopped every plan (a range error or an
// overflow on load), or showed negative sizes in the gallery; each is refused now, naming its row.
inline constexpr CatalogueEdit kRefusedEdits[] = {
    {kBlockTesk3Data, 97, 0x80, "Block 0 Zeile 1: BreiteN -32"},
    {kBlockTesk3Data, 101, 0x80, "Block 0 Zeile 1: TiefeN -32"},
    {kBlockTesk3Data, 108, 0xFF, "Block 0 Zeile "},  // the series code: out of the search order
    {kBlockTesk3Data, 137, 0x80, "Block 0 Zeile 17: die Zubehörliste 32817+5 "},
    {kBlockTesk3Data, 138, 0xFF, "Block 0 Zeile 1: die Zubehörliste 0+255 "},
    {kBlockTesk3Zubehoer, 133, 0x80, "Block 1 Zeile 1: Mass2 "},
    {kBlockTesk3Zubehoer, 134, 0xFF, "Block 1 Zeile 1: Mass2 -"},
    {kBlockDataElement, 0, 0x80, "Block 2 Zeile "},              // the series code: out of the search order
    {kBlockDataElement, 89, 0xFF, "Block 2 Zeile 1: Breite -"},  // shown as a negative width
    {kBlockDataElement, 97, 0x80, "Block 2 Zeile 1: Tiefe2 -32"},
    {kBlockDataElement, 199, 0xFF, "Block 2 Zeile "},
    {kBlockOlvenaData, 121, 0x80, "Block 4 Zeile 1: Offset119 "},
    {kBlockOlvenaData, 122, 0x80, "Block 4 Zeile 1: Offset119 -"},
    {kBlockOlvenaData, 126, 0xFF, "Block 4 Zeile 1: Offset123 -"},
    {kBlockOlvenaData, 130, 0x80, "Block 4 Zeile 1: Offset127 -"},
    {kBlockTolva2Data, 108, 0x80, "Block 5 Zeile "},
    {kBlockWortpool, 1, 0xFF, "Block 0 Zeile 17: Wortpool-Eintrag 561 "},
};

// Edits the loader takes, with which the sample plans still load: a colour, a price, a nominal width.
inline constexpr CatalogueEdit kAcceptedEdits[] = {
    {kBlockTesk3Data, 93, 0xFF, ""},
    {kBlockDataElement, 109, 0xFF, ""},
    {kBlockOlvenaData, 96, 0x80, ""},
};

// The catalogue file's bytes with the edit made in every row of its table.
inline std::vector<std::uint8_t> WithEdit(std::vector<std::uint8_t> mem, const CatalogueEdit& edit) {
    const std::span<const std::uint8_t> bytes(mem);
    std::size_t start = kDataMemBlocksStart;
    for (std::int32_t b = 0; b < edit.block; ++b)
        start += static_cast<std::size_t>(
            le::Get<std::int32_t>(bytes, kDataMemHeadSize + b * kDataMemEntrySize + 8));
    const std::size_t entry = kDataMemHeadSize + static_cast<std::size_t>(edit.block) * kDataMemEntrySize;
    const auto count = static_cast<std::size_t>(le::Get<std::int32_t>(bytes, entry + 4));
    const auto size = static_cast<std::size_t>(le::Get<std::int32_t>(bytes, entry + 8));
    const std::size_t rowSize = count == 0 ? size : size / count;
    for (std::size_t r = 0; r < count; ++r)
        mem.at(start + r * rowSize + static_cast<std::size_t>(edit.offset)) = edit.value;
    return mem;
}

}  // namespace kv::test
