// Searches of the Tesk3 article table: prefix existence tests on its nine sort keys, the n-th
// existing key value, the exact article search, and the split of a carcass width into compartments.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/catalogue_rows.h"

namespace kv {

// Every search reads Tesk3DataArray in place, rows 1..its loaded count, and relies on its stored
// order (Tesk3KeyCompare). Not found is 0 (or false); an empty table finds nothing.

// ---- Prefix searches on the sort keys --------------------------------------------------------------------

// True when some row has values[i] in sort key i for i = 0 .. values.size() - 1 (1..9 keys:
// series +108, type +110, +92, +93, front +90, +117, +118, +113, +95). A value that does not fit
// its field matches no row.
bool FindTesk3KeyPrefix(std::span<const std::int32_t> values);

// Series, type and the next key values in sort-key order (Key3 .. Key9: the first 3 .. 9 keys).
bool FindTesk3Key3(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe);
bool FindTesk3Key4(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe, std::int32_t farbe);
bool FindTesk3Key5(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe, std::int32_t farbe,
                   std::int32_t front);
bool FindTesk3Key6(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe, std::int32_t farbe,
                   std::int32_t front, std::int32_t hoeheCode);
bool FindTesk3Key7(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe, std::int32_t farbe,
                   std::int32_t front, std::int32_t hoeheCode, std::int32_t tiefeCode);
bool FindTesk3Key8(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe, std::int32_t farbe,
                   std::int32_t front, std::int32_t hoeheCode, std::int32_t tiefeCode,
                   std::int32_t tuerenArt);
bool FindTesk3Key9(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe, std::int32_t farbe,
                   std::int32_t front, std::int32_t hoeheCode, std::int32_t tiefeCode, std::int32_t tuerenArt,
                   std::int32_t griff);

// ---- n-th existing key value ---------------------------------------------------------------------------

// The n-th (0-based) smallest existing value of the next key after the given ones. Callers ask for
// values that exist; when fewer exist the answer is the top of the range (64, 64, 258, 9, 7, 81).
std::int32_t NextTesk3KeyValue3(std::uint8_t s, std::uint8_t k, std::int32_t n);  // +92
std::int32_t NextTesk3KeyValue4(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe,
                                std::int32_t n);  // +93
std::int32_t NextTesk3KeyValue5(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe, std::int32_t farbe,
                                std::int32_t n);  // +90
std::int32_t NextTesk3KeyValue7(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe, std::int32_t farbe,
                                std::int32_t front, std::int32_t hoeheCode, std::int32_t n);  // +118
std::int32_t NextTesk3KeyValue8(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe, std::int32_t farbe,
                                std::int32_t front, std::int32_t hoeheCode, std::int32_t tiefeCode,
                                std::int32_t n);  // +113
std::int32_t NextTesk3KeyValue9(std::uint8_t s, std::uint8_t k, std::int32_t aussenfarbe, std::int32_t farbe,
                                std::int32_t front, std::int32_t hoeheCode, std::int32_t tiefeCode,
                                std::int32_t tuerenArt, std::int32_t n);  // +95

// ---- Exact article search ----------------------------------------------------------------------------

// True when row (1..count, else a range error) is not smaller than key on the nine sort keys.
bool Tesk3KeyLess(std::int32_t row, const TTesk3DataEntry& key);
// The first row not smaller than key on the sort keys; count + 1 when every row is smaller.
std::int32_t FindTesk3ArtikelPos(const TTesk3DataEntry& key);
// A row equal to key on the nine sort keys and on Ausfuehrung +111, TuerenAnzahl +114,
// Beschreibung +112, Schubkasten +115, Spiegel +116 and BreiteN +96; 0 when none. With
// tryOtherSeries, a miss is searched again in series 1, 2, ... 78 (skipping the key's own), and
// the first series that has it answers.
std::int32_t FindTesk3Artikel(const TTesk3DataEntry& key, bool tryOtherSeries);
// FindTesk3Artikel; unless noHandleSwap, a miss with Griff 2 is searched again with Griff 3 and
// a miss with Griff 3 with Griff 2 (the two handles are alternatives of one article).
std::int32_t FindTesk3ArtikelIndex(const TTesk3DataEntry& key, bool tryOtherSeries, bool noHandleSwap);
// The first row (linear from row 1) with series +108 and type +110; 0 when none.
std::int32_t FirstTesk3Artikel(std::uint8_t series, std::uint8_t type);

// The two compartment widths in cm of a Tesk3 carcass width in cm; withDrawer decides the split of
// 200 cm. Any width without a split leaves first and second as they were.
void SplitTesk3Breite(std::int32_t breite, bool withDrawer, std::int32_t& first, std::int32_t& second);

}  // namespace kv
