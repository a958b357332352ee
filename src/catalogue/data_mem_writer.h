// Writing a catalogue file ("Data.mem") from rows in memory, exactly as the loader reads it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/data_mem.h"

namespace kv {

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

// The file's bytes: head, directory, blocks 0 to 12. Each directory entry holds the block's offset
// in the file (not read by the loader), its row count and its size. An empty table is written as
// one zero row with count 0 (and an empty word pool as one zero Word), since a block of size 0 is a
// damaged file. False with error set when a table is over its capacity.
bool BuildDataMem(const DataMemContents& contents, std::vector<std::uint8_t>& bytes, std::string& error);

// BuildDataMem, then the bytes in place of the file (a planner path: "\" separators, any letter
// case) through platform::ReplaceFile. False with error set when the contents are refused or the
// file cannot be written; the old file then stays as it was.
bool WriteDataMem(const std::string& file, const DataMemContents& contents, std::string& error);

// The loaded catalogue tables as contents (the head zero), so that a loaded file can be written
// again.
void DataMemContentsFromTables(DataMemContents& contents);

}  // namespace kv
