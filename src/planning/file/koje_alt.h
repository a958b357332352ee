// The plan-slot blocks of versions 1 to 8 from older plan files: a flat numbered element list before the
// chains, each element found again in the table of its series' group, then the chains and the room.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/modellreihe.h"
#include "elements/core/element_factory.h"
#include "elements/core/plan_record.h"
#include "planning/plan_load_state.h"

namespace kv {

class TFile;

// The oldest and newest slot versions with a flat element list.
inline constexpr std::uint8_t kKojeAltOldestVersion = 1;
inline constexpr std::uint8_t kKojeAltNewestVersion = 8;

// The head of one flat-list entry: its number, series and texts (Windows-1252, as the rows hold them).
struct TAltEintrag {
    std::int32_t nummer = 0;
    TModellReihe series = TMRNix;
    std::string model, article, third;
};
// Reads the head of an entry of slot `version` (ShortString texts in versions 1 and 2, UnicodeString
// from 3); the element's own block, where the version has one, follows it.
bool AltEintragLesen(TFile& file, std::uint8_t version, TAltEintrag& eintrag);
// Versions 1 and 3 to 8 store every element's own block after its head; version 2 none.
constexpr bool AltEintragMitBlock(std::uint8_t version) {
    return version != 2;
}

// How an entry's row was found: status as FindArticleIndex counts it (kArticleFound...: exact, near,
// default row; None where nothing is created), the row, the row's series and the class to create.
struct TAltFund {
    bool inGruppe = false;  // the stored series belongs to one of the version's groups
    std::uint8_t status = 3;
    std::int32_t index = 0;
    TModellReihe series = TMRNix;
    TElementKlasse klasse = TElementKlasse::Keine;
};
// The search of an entry of slot `version` in its group's table, from the last row down: model and
// article number equal (the Palvo group from version 4 also wants the stored series), else the lowest
// row with both numbers (that group only) or with the article number, else the last row of the group's
// default kind. Keine as class where the series found is not one the group lists or no default row exists.
TAltFund AltElementSuchen(std::uint8_t version, TModellReihe series, std::string_view model,
                          std::string_view article);

// Reads a slot block of versions 1 to 8 after its version byte into `koje`, which must be empty: the flat
// element list into the store of PlanLoadState, the chain list, the room, the two flags of versions 6
// to 8; then the elements are attached. Whatever the store holds is freed when the read ends, also on
// failure.
bool KojeLoadAlt(TKoje& koje, TFile& file, std::uint8_t version);

// The chains keep the elements their blocks brought: references are to be renumbered, every used
// chain's poses are computed, and every stored element left is freed (a changed plan: the load warns).
void KojeAttachOldElements(TPlanLoadState& state, TKoje& koje);

}  // namespace kv
