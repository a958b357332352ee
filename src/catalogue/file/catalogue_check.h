// What the loader asks of a catalogue's tables before it takes them: the rules every plan load and
// every search relies on. A file that breaks one is refused at start-up with the table and row named.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "catalogue/file/data_mem.h"

namespace kv {

// One broken rule: the block of the table, the row (1-based; 0 for the table as a whole) and what is
// wrong with it, as the log line says it.
struct TCatalogueFault {
    std::int32_t block = 0;
    std::int32_t row = 0;
    std::string text;
};

// The tables a check reads, in place: spans over a catalogue's contents or over the file's bytes read in.
struct DataMemRows {
    std::span<const TTesk3DataEntry> Tesk3Data;
    std::span<const TTesk3Zubehoer> Tesk3Zubehoer;
    std::span<const TDataElementArrayEntry> DataElements;
    std::span<const TDataZubArrayEntry> DataZub;
    std::span<const TOlvenaDataEntry> OlvenaData;
    std::span<const TTolva2DataEntry> Tolva2Data;
    std::span<const std::uint16_t> Wortpool;
    TSerienStartartikel SerienStartartikel{};
};

// The log line of a fault: "Block 2 Zeile 17: ...".
std::string CatalogueFaultText(const TCatalogueFault& fault);

// The first broken rule of the contents in block order, or none:
// - sizes are never negative and stay within what the builders can compute with: a nominal size in
//   centimetres 0..3000, a size in millimetres 0..30000, an offset in millimetres -30000..30000;
// - the Tesk3, general, Olvena and Tolva2 articles are stored in their search order;
// - an accessory list of a Tesk3 or general article lies inside the word pool, and every entry of it
//   names a row of the accessory master table;
// - every series' placeholder is 0 or a row of the series' own article table.
std::optional<TCatalogueFault> CatalogueFirstFault(const DataMemRows& rows);
std::optional<TCatalogueFault> CatalogueFirstFault(const DataMemContents& contents);

}  // namespace kv
