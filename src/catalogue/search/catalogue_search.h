// Searches of the general article table and the availability matrix: full-key finds, prefix
// existence tests, the n-th existing value of a code, and a few linear scans.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/catalogue_rows.h"
#include "catalogue/search/catalogue_order.h"

namespace kv {

// Every search reads DataElementArray in place, rows 1..its loaded count, and relies on the order
// the catalogue file stores it in (CompareDataElementFull). Not found is 0 (or false); an empty
// table finds nothing.

// Two sizes of the accessory fit rules match when they are equal or either is 0 (any size).
constexpr bool IsWildcardMatch(std::int32_t a, std::int32_t b) {
    return a == b || a == 0 || b == 0;
}

// ---- Full-key searches ---------------------------------------------------------------------------------

// A row equal to key in every field of the full order (the first of equal rows), 0 when none.
std::int32_t FindDataElementEntry(const TDataElementArrayEntry& key);
// The same with the description code (+73) left out. The table is not sorted without +73, so the
// rows that agree with the key up to +73 are walked; every equal row is found.
std::int32_t FindDataElementEntryNo73(const TDataElementArrayEntry& key);

// ---- Availability matrix -------------------------------------------------------------------------------

// The flag of an element type in a picker group: series 0..78, group 0..14, code 0..141 (else a
// range error). Series 10, 11, 12 share their flags, and so do 21, 22, 23.
bool IsAvailableInGroup(std::uint8_t series, int group, int code);
// IsAvailableInGroup for some group 0..14.
bool IsAvailableInAnyGroup(std::uint8_t series, int code);
// For a series of the triples 10..12 and 21..23: the first series of its triple whose own flags
// (without sharing) hold the code in some group, else the third. Other series come back unchanged.
std::uint8_t FirstAvailableSubSeries(std::uint8_t series, int code);

// ---- Prefix searches ---------------------------------------------------------------------------------

// True when some row has the series, the element type and values[i] in fields[i] for every i
// (compared in that order; the table must be ordered by that prefix for the series and type).
// A value that does not fit its field matches no row. fields and values have the same length.
bool FindDataElemPrefix(std::uint8_t series, std::uint8_t type, std::span<const OrderField> fields,
                        std::span<const std::int32_t> values);

// The rows of the series and element type: first, and one past the last (the table is ordered by series
// and type first); first == end when it holds none.
struct DataElemRows {
    std::int32_t first = 1;
    std::int32_t end = 1;
};
DataElemRows DataElemRowsOf(std::uint8_t series, std::uint8_t type);

// The named prefix searches. Letters after S (series) and K (type) name the fields, in comparison
// order: C Aussenfarbe +75, D Farbe +76, F Front +78, H HoeheN +100, O Sockel +85, T TiefeN +102,
// B BreiteN +98, P Griff +87, U Ausfuehrung +72.
bool FindDataElemSKC(std::uint8_t s, std::uint8_t k, std::int32_t c);
bool FindDataElemSKF(std::uint8_t s, std::uint8_t k, std::int32_t f);
bool FindDataElemSKCD(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d);
bool FindDataElemSKCDF(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f);
bool FindDataElemSKCDFH(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f,
                        std::int32_t h);
bool FindDataElemSKCDFO(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f,
                        std::int32_t o);
bool FindDataElemSKCDHO(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t h,
                        std::int32_t o);
bool FindDataElemSKCDFOT(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f,
                         std::int32_t o, std::int32_t t);
bool FindDataElemSKCDFHT(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f,
                         std::int32_t h, std::int32_t t);
bool FindDataElemSKCDFHTB(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f,
                          std::int32_t h, std::int32_t t, std::int32_t b);
bool FindDataElemSKCDFHB(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f,
                         std::int32_t h, std::int32_t b);
bool FindDataElemSKCDFOTP(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f,
                          std::int32_t o, std::int32_t t, std::int32_t p);
bool FindDataElemSKCDFHTP(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f,
                          std::int32_t h, std::int32_t t, std::int32_t p);
bool FindDataElemSKCDFHBP(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f,
                          std::int32_t h, std::int32_t b, std::int32_t p);
bool FindDataElemSKCDH(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t h);
bool FindDataElemSKCH(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t h);
bool FindDataElemSKHB(std::uint8_t s, std::uint8_t k, std::int32_t h, std::int32_t b);
bool FindDataElemSKH(std::uint8_t s, std::uint8_t k, std::int32_t h);
bool FindDataElemSKCHB(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t h, std::int32_t b);
bool FindDataElemSKCHPB(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t h, std::int32_t p,
                        std::int32_t b);
bool FindDataElemSKDU(std::uint8_t s, std::uint8_t k, std::int32_t d, std::int32_t u);
bool FindDataElemSKCDU(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t u);
bool FindDataElemSKFU(std::uint8_t s, std::uint8_t k, std::int32_t f, std::int32_t u);

// ---- n-th existing value -------------------------------------------------------------------------------

// The n-th (0-based) smallest value of the next field among the rows with the given prefix. Callers
// ask for values that exist; when fewer exist the answer is the top of the candidate range (colours
// 64, fronts 258, plinths 45, handles 81, widths and heights 32767).
std::int32_t NthColour1ForSK(std::uint8_t s, std::uint8_t k, std::int32_t n);                   // +75
std::int32_t NthColour2ForSKC(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t n);  // +76
std::int32_t NthFrontForSKCD(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d,
                             std::int32_t n);  // +78
std::int32_t NthOpt85ForSKCDF(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t f,
                              std::int32_t n);  // +85
std::int32_t NthOpt85ForSKCDH(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d, std::int32_t h,
                              std::int32_t n);  // +85
std::int32_t NthOpt87ForSKCDFOT(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d,
                                std::int32_t f, std::int32_t o, std::int32_t t, std::int32_t n);  // +87
std::int32_t NthOpt87ForSKCDFHT(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d,
                                std::int32_t f, std::int32_t h, std::int32_t t, std::int32_t n);  // +87
std::int32_t NthWidthForSKCDFHT(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d,
                                std::int32_t f, std::int32_t h, std::int32_t t, std::int32_t n);  // +98
std::int32_t NthHeightForSKCD(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t d,
                              std::int32_t n);                                                 // +100
std::int32_t NthHeightForSKC(std::uint8_t s, std::uint8_t k, std::int32_t c, std::int32_t n);  // +100
std::int32_t NthColour1ForSKHB(std::uint8_t s, std::uint8_t k, std::int32_t h, std::int32_t b,
                               std::int32_t n);                              // +75
std::int32_t NthFrontForSK(std::uint8_t s, std::uint8_t k, std::int32_t n);  // +78

// ---- Linear scans (first matching row from row 1 up, 0 when none) --------------------------------------

// Series, type and Farbe (+76); when no row has that colour, the first row of the series and type.
std::int32_t FindDataElemSKDLinear(std::uint8_t s, std::uint8_t k, std::int32_t d);
// Series and type.
std::int32_t FindDataElemSKLinear(std::uint8_t s, std::uint8_t k);
// Series, Beschreibung (+73), Farbe (+76) and HoeheN (+100), any type.
std::int32_t FindDataElemBy73DH(std::uint8_t s, std::int32_t beschreibung, std::int32_t d, std::int32_t h);
// Series, type, Beschreibung, BreiteN (+98) and HoeheN (+100).
std::int32_t FindDataElemBySK73BH(std::uint8_t s, std::uint8_t k, std::int32_t beschreibung, std::int32_t b,
                                  std::int32_t h);
// Series, type and Beschreibung.
std::int32_t FindDataElemBySK73(std::uint8_t s, std::uint8_t k, std::int32_t beschreibung);
// The first row after start (start + 1 upward) with series, type and Aussenfarbe (+75).
std::int32_t NextElemArtSKC(std::int32_t start, std::uint8_t s, std::uint8_t k, std::int32_t c);

}  // namespace kv
