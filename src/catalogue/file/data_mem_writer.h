// Writing a catalogue file ("Data.mem") from rows in memory, exactly as the loader reads it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/file/data_mem.h"

namespace kv {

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
