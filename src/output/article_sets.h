// Article sets: units of one article that the catalogue also sells as packages of n units at a package
// price. The set step replaces such units in an article list by the cheapest exact combination of sets
// and single units.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/checked.h"
#include "catalogue/catalogue_rows.h"
#include "elements/core/article_list.h"
#include "storage/options.h"

namespace kv {

inline constexpr std::int32_t kSetKomponentenMax = kArticleListMaxLines;  // one per line at most
inline constexpr std::int32_t kSetKandidatenMax = 10;
// An article needed more often than this is left alone: no plan comes near it, and it bounds the search.
inline constexpr std::int32_t kSetGesamtzahlMax = 10000;

// One distinct article of the list (catalogue keys as stored). Unit price and factor index are those of
// its first line; quantities of later lines are added.
struct TSetKomponente {
    std::string mnr;
    std::string anr;
    std::int32_t gesamtzahl = 0;   // units over all lines of the article
    std::int32_t einzelpreis = 0;  // price of one unit, cents
    TCalcFactorIndex CFI{};
};

struct TSetKomponenten {
    CheckedArray<TSetKomponente, 1, kSetKomponentenMax> eintrag;
    std::int32_t count = 0;
};

// One way to buy units of a component: singly (row 0) or as the set of a set-table row.
struct TSetKandidat {
    std::int32_t row = 0;    // row of SetDataArray; 0 for the article bought singly
    std::int32_t units = 0;  // units per candidate
    std::int32_t price = 0;  // cents per candidate
    TCalcFactorIndex CFI{};
};

struct TSetKandidaten {
    CheckedArray<TSetKandidat, 1, kSetKandidatenMax> kandidat;
    std::int32_t count = 0;
};

// How many of each candidate a solution buys, and what it costs.
struct TSetLoesung {
    std::array<std::int32_t, kSetKandidatenMax + 1> m{};  // m[1..count]; m[0] unused
    std::int32_t count = 0;
    std::int64_t price = 0;
};

// The row's component keys (+109, +120) and set keys (+0, +11), as stored.
std::string SetEntryKomponenteModellnummer(const TSetDataEntry& row);
std::string SetEntryKomponenteArtikelnummer(const TSetDataEntry& row);
std::string CatRecordModellnummer(const TSetDataEntry& row);
std::string CatRecordArtikelnummer(const TSetDataEntry& row);

// Both model numbers and both article numbers equal, byte for byte.
bool SetKeyEqual(std::string_view mnrA, std::string_view anrA, std::string_view mnrB, std::string_view anrB);

// The first component with the keys, or 0.
std::int32_t SetKomponenteFinden(const TSetKomponenten& table, std::string_view mnr, std::string_view anr);
// Adds the line's units to its component, appending the component for its first line; EIntOverflow
// when the units leave 32 bits. Returns the component's number.
std::int32_t SetKomponenteAdd(TSetKomponenten& table, const TArticleListItem& line);

// Candidate 1 is the article bought singly; then every row of SetDataArray, in table order, that packs
// this component, while fewer than ten are listed. Rows of a price or a unit count of 0 or below are
// passed over: they price nothing and would never end a search. An article without numbers gets no set
// candidates (rows of old catalogues leave the component keys empty).
void SetKandidatenSammeln(const TSetKomponente& komponente, TSetKandidaten& kandidaten);

// The cheapest combination of candidates that makes exactly gesamtzahl units. Among combinations of the
// same price the one with more of the highest-numbered candidate wins, then of the next, and so on: a
// set that costs as much as its units bought singly is taken. False when no set is worth buying (the
// best is single units only), when the component has under 2 or over kSetGesamtzahlMax units, or a unit
// price of 0 or below, or when there is no set candidate.
bool SetBesteLoesung(const TSetKomponente& komponente, const TSetKandidaten& kandidaten,
                     TSetLoesung& loesung);

// Rewrites the component's lines as the solution says: lines of quantity 1 stay single while singles
// remain to be bought, the others become set members (keys cleared, unit price 0); then one set line per
// chosen set, highest candidate first, and one line for the remaining single units, a copy of the
// article's last line.
void SetManagerApply(TArticleList& list, const TSetKomponente& komponente, const TSetKandidaten& kandidaten,
                     const TSetLoesung& loesung);

// The whole set step over a filled list (before quantity prefixes and prices).
void SetManagerRun(TArticleList& list);

}  // namespace kv
