// The catalogue file loader: reads "Data.mem" into the catalogue tables and runs the after-load set-ups.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue_rows.h"

namespace kv {

// File layout (little-endian): an 8-byte head (not used), the directory of 13 entries of 12 bytes,
// then the blocks 0 to 12 one after the other, each exactly as long as its directory entry says.
inline constexpr std::int32_t kDataMemHeadSize = 8;
inline constexpr std::int32_t kDataMemBlockCount = 13;
inline constexpr std::int32_t kDataMemEntrySize = 12;
inline constexpr std::int32_t kDataMemDirectorySize = kDataMemBlockCount * kDataMemEntrySize;  // 156
inline constexpr std::int32_t kDataMemBlocksStart = kDataMemHeadSize + kDataMemDirectorySize;  // 164

// The block numbers.
enum DataMemBlock : std::int32_t {
    kBlockTesk3Data = 0,               // Tesk3 family articles
    kBlockTesk3Zubehoer = 1,           // Tesk3 family accessories
    kBlockDataElement = 2,             // general articles
    kBlockDataZub = 3,                 // accessory master table
    kBlockOlvenaData = 4,              // Olvena articles
    kBlockTolva2Data = 5,              // Tolva2 articles
    kBlockPalvoZubehoer = 6,           // Palvo accessories
    kBlockSetData = 7,                 // article sets
    kBlockSonderData = 8,              // special-manufacture options
    kBlockSerienStartartikel = 9,      // fixed: 79 Integers
    kBlockPickerMatrix = 10,           // fixed: 79 x 852 Booleans
    kBlockVerfuegbarkeitsMatrix = 11,  // fixed: the general table's row count, then the matrix
    kBlockWortpool = 12,               // Words
};

// One directory entry.
struct TMemDataDirectoryEntry {
    std::int32_t Reserved = 0;  // not read (the writer stores the block's offset in the file)
    std::int32_t Count = 0;     // rows of the table (Words of the word pool); not read for blocks 9 to 11
    std::int32_t Size = 0;      // bytes of the block in the file
};

// The directory of the catalogue file, blocks 0 to 12 in order.
struct TMemDataDirectory {
    std::array<TMemDataDirectoryEntry, kDataMemBlockCount> Entries{};
};

// The contents of a catalogue file, one member per block. About 240 KB: keep it on the heap.
struct DataMemContents {
    std::array<std::uint8_t, kDataMemHeadSize> Head{};   // written as it is; the loader ignores it
    std::vector<TTesk3DataEntry> Tesk3Data;              // block 0, at most 60000 rows
    std::vector<TTesk3Zubehoer> Tesk3Zubehoer;           // block 1, at most 13000 rows
    std::vector<TDataElementArrayEntry> DataElements;    // block 2, at most 70000 rows
    std::vector<TDataZubArrayEntry> DataZub;             // block 3, at most 13000 rows
    std::vector<TOlvenaDataEntry> OlvenaData;            // block 4, at most 100 rows
    std::vector<TTolva2DataEntry> Tolva2Data;            // block 5, at most 18000 rows
    std::vector<TPalvoDataZubehoerEntry> PalvoZubehoer;  // block 6, at most 200 rows
    std::vector<TSetDataEntry> SetData;                  // block 7, at most 350 rows
    std::vector<TDataElementSonderEntry> SonderData;     // block 8, at most 200 rows
    TSerienStartartikel SerienStartartikel{};            // block 9
    TPickerMatrix PickerMatrix{};                        // block 10
    TVerfuegbarkeitsMatrix VerfuegbarkeitsMatrix{};      // block 11; its first Integer is written
                                                         // as the row count of DataElements
    std::vector<std::uint16_t> Wortpool;                 // block 12, at most 65000 entries
};

// Puts the contents into the catalogue tables and fixed blocks, replacing what they held (the head
// is not kept). The loader publishes a whole sound file this way, and only then.
void DataMemPublish(DataMemContents contents);

// Reads RepositoryFolder + DataFileName into the catalogue tables, then (whatever the result) runs the
// after-load set-ups (DataMemAfterLoad). The result is that of DataMemReadTables.
bool DataMemLoad();

// The set-ups after every catalogue load, sound or not: the Olvena and Tolva2 picker presence tables,
// the main window's picker reset, the available-series set and the widths of the Tesk3 bed boxes.
void DataMemAfterLoad();

// Reads head, directory and every block of the file into the catalogue tables. The file is checked
// before anything is used: every row count against its table's capacity and against its block's
// size (a block may be longer than its rows; the rest is skipped), the word pool against 65000
// entries, the fixed blocks against their areas, block 11's first Integer against block 2's row
// count, and every block against the bytes the file holds. A size of 0, a negative count or size,
// or any other fault fails the load with one SysLog line naming the block; the tables are then all
// empty (count 0) and the fixed blocks zero, never partly loaded. A fixed block shorter than its
// area leaves the rest of the area zero.
bool DataMemReadTables(TMemDataDirectory& directory, const std::string& fileName);

}  // namespace kv
