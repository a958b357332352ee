// The catalogue file loader: reads "Data.mem" into the catalogue tables and runs the after-load set-ups.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// Reads RepositoryFolder + DataFileName into the catalogue tables, then (whatever the result) builds
// the picker presence tables, resets the main window's pickers and builds the available-series set.
// The result is that of DataMemReadTables.
bool DataMemLoad();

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
