// The rule tables of the catalogue-driven element's article lines: which texts its main line takes by
// series and kind, which calculation factor prices it, how its accessories are priced, and how many
// shelves a shortened carcass's accessory holds.
#pragma once

#include <cstdint>

#include "base/code_set.h"
#include "storage/options.h"

namespace kv {

struct TArticleList;
struct TSonderAnf;

// The groups of series whose main lines share their texts.
enum class DataTextGruppe : std::uint8_t {
    Gruppe0,  // every series no other group names
    Gruppe1,  // 10-12, 21-28, 38-45, 56, 63, 68, 69, 77
    Pirrel,   // 61
    Fennor,   // 29, 30
    Ambrix,   // 65, 71, 72
    Gruppe5,  // 31-37, 66, 67, 73-76
};

// How the main line's text, dimension text and extra text are made (one value per row of the group
// table; the group-1 rule for other kinds chooses its extra text by the mirror code itself).
enum class DataTextRegel : std::uint8_t {
    G1Korpus,          // group 1, kind 114
    G1Anbau,           // group 1, kinds 115, 133
    G1Masshoehe,       // group 1, kind 107: the custom height
    G1Massbreite,      // group 1, kind 23: the custom width
    G1Blende,          // group 1, kind 113
    G1Sonst,           // group 1, other kinds
    PirrelFuss,        // 61, kinds 79-82, 84-87, 89-94
    PirrelBett,        // 61, kind 83
    PirrelSonst,       // 61, other kinds
    FennorKorpus,      // 29, 30, kind 68
    FennorSonst,       // 29, 30, other kinds
    AmbrixTuer,        // 65, 71, 72, kinds 8, 10, 114
    AmbrixKorpus,      // kind 68
    AmbrixGriff,       // kinds 116, 117, 124
    AmbrixKnopf,       // kind 126: three to a line
    AmbrixLeiste,      // kind 118
    AmbrixSonst,       // other kinds
    G5Schrank,         // group 5, kinds 4, 5, 114
    G5Bett,            // group 5, kinds 72, 73
    G5Bettzubehoer,    // group 5, kinds 83, 125
    G5Rahmen,          // group 5, kinds 84, 93
    G5RahmenOhneText,  // group 5, kinds 85, 90, 91
    G5Ohne,            // group 5, kind 140: no numbers, no texts
    G5Sonst,           // group 5, other kinds
    G0,                // group 0, any kind
};

// The group of a row's series byte.
DataTextGruppe DataTextGruppeOf(std::uint8_t series);
// The rule of a row's series byte (+0) and article kind (+71).
DataTextRegel DataTextRegelOf(std::uint8_t series, std::uint8_t art);

// The calculation factor of a main line, and whether the row's price holds (false: the unit price is 0).
struct DataFaktor {
    TCalcFactorIndex index;
    bool bepreist;

    friend bool operator==(const DataFaktor&, const DataFaktor&) = default;
};
// The factor of a main line by the element's series, the row's group byte (+70), article kind (+71)
// and front code (+78). A series without a rule is not priced and takes CF_VantroSchraenke.
DataFaktor DataHauptFaktor(std::uint8_t series, std::uint8_t sortfeld, std::uint8_t art, std::uint16_t front);

// The calculation factor of an accessory line by the series byte of the element's row and the
// accessory's name code (+109).
TCalcFactorIndex DataZubFaktor(std::uint8_t series, std::uint8_t zubehoername);
// The accessories whose picture is the function drawer's (series 35-37, name code 172).
bool DataZubFunktionsschubkasten(std::uint8_t series, std::uint8_t zubehoername);

// The shelves one accessory of that name code (+109) puts into a shortened carcass: each needs a
// shortening of its own. 0 for an accessory that is not shortened.
std::int32_t DataKuerzungsStuecke(std::uint8_t zubehoername);

// The shortening lines after an accessory line whose shelves a reduced carcass cuts: for each request
// in list order whose option is a depth reduction (kind 2) or an angle cut-out (kind 6), a line of
// `anzahl` pieces of the last option row of kind 3 or 7 (none when the table has no such row): its two
// text keys, name (+32), option name (+48; German as the kind name), price, CF_Sonder, line kind 2 and
// the error flag. Each line sets the list's special-manufacture flag.
void SonderKuerzungLines(const TSonderAnf& sonder, TArticleList& list, std::int32_t anzahl, bool haserror);

}  // namespace kv
