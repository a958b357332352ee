// The special-manufacture requests of an element: up to 10 rows of the special-option table, each with
// the amount asked for, their stored block, and their article lines.
#pragma once

#include <cstdint>

#include "base/checked.h"
#include "elements/core/article_list.h"

namespace kv {

class TFile;

// The most different requests a list holds.
inline constexpr std::int32_t kMaxSonderAnf = 10;
// Option numbers are rows 1..200 of the special-option table.
inline constexpr std::int32_t kMaxSonderOption = 200;
// Version bytes of the list block and of the entry block the list writes (entry version 1 is read too).
inline constexpr std::uint8_t kSonderListVersion = 1;
inline constexpr std::uint8_t kSonderEntryVersion = 2;
// The option kind whose resulting size is not shown on its article line.
inline constexpr std::uint8_t kSonderArtOhneMass = 6;
// The line kind of a special-manufacture line.
inline constexpr std::uint8_t kSonderLineKind = 1;
// What AddSonder logs when it refuses an 11th different request.
inline constexpr const char* kSonderZuviele =
    "USonderAnf.AddSonder: Zuviele verschiedene Sonderanfertigungen!";

// One request.
struct TSonderAnfEntry {
    std::int32_t option = 0;  // row of the special-option table, 1..200
    std::int32_t value = 0;   // amount as the option's kind uses it; for a shortening the reduction in mm
    std::int32_t value2 = 0;  // for a shortening the size that results, in mm; 0 where the option has none

    friend bool operator==(const TSonderAnfEntry&, const TSonderAnfEntry&) = default;
};

// The list: entries 1..count are in use, at most one per option number.
struct TSonderAnf {
    CheckedArray<TSonderAnfEntry, 1, kMaxSonderAnf> entries;
    std::int32_t count = 0;  // 0..10
};

// count := 0.
void SonderClear(TSonderAnf& list);
// Records a request. Option 0 records nothing; an option already in the list gets the new values in
// its place; another is appended. A list that already holds 10 different options refuses the 11th:
// it stays as it is, the log gets kSonderZuviele, and the answer is false, so that the caller leaves
// the element unchanged too. Otherwise true. An option outside 0..200 raises ERangeError before
// anything changes (the list never holds what its block cannot load).
bool AddSonder(TSonderAnf& list, std::int32_t option, std::int32_t value, std::int32_t value2);
// Takes out the entry of the option, if any; the later entries move up one place.
void SonderRemoveOption(TSonderAnf& list, std::int32_t option);
// Takes out every entry whose option row (SonderDataArray) has the kind (+49); the others keep their
// order. An entry whose row the loaded catalogue does not hold raises ERangeError.
void SonderRemoveKind(TSonderAnf& list, std::uint8_t kind);

// Reads the list block (version 1: count, then count entry blocks of version 2 or 1; version 1 entries
// load value and value2 as 0). False on another version, a count outside 0..10, an option outside
// 1..200, or at the first failed read; the list is then empty.
bool SonderLoad(TSonderAnf& list, TFile& f);
// Writes version 1, the count and each entry as a version-2 block; false at the first failed write.
bool SonderSave(const TSonderAnf& list, TFile& f);

// One article line per entry, in list order, each on the line ArticleListAdd hands out: quantity 1, the
// row's two text keys (stored bytes), its name (+32) and price (+58), the option name of its name code
// (+48) as the kind name in German and as the text in the current language (empty for a code the table
// lacks), for a value2 above 0 and a kind other than 6 the dimension text " " + the size in the display
// unit, calculation factor CF_Sonder, line kind 1 and the error flag. Sets the list's special-manufacture
// flag. The flag set is not used. An entry whose row the loaded catalogue does not hold raises
// ERangeError.
void SonderArticleLines(const TSonderAnf& list, TArticleList& articles, TArticleList_FlagSet flag,
                        bool error);

}  // namespace kv
