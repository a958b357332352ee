// The stored blocks of the plan record: all plan slots, one plan slot with its used chains and its room,
// and one chain with its elements, each stored by its series and the texts its catalogue row is found by.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/modellreihe.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_factory.h"
#include "elements/core/plan_record.h"

namespace kv {

class TFile;

// Versions written, and the oldest read.
inline constexpr std::uint8_t kKojenBlockVersion = 2;
inline constexpr std::uint8_t kKojeBlockVersion = 9;
inline constexpr std::uint8_t kKetteBlockVersion = 23;
inline constexpr std::uint8_t kKetteBlockOldestVersion = 17;

// The markers stored in place of an article number for the series without a table.
inline constexpr const char* kMarkerNix = "TMRNix";
inline constexpr const char* kMarkerPlannerIntern = "TMRPlannerI";

// The class a chain block of `version` (17..23) creates for an element whose catalogue row is of `series`;
// Keine where that version knew no class. The chain reader's own table: series 66 is a Skarno element and
// 64 a Zenta 5 element here.
TElementKlasse KetteElementKlasse(std::uint8_t version, std::uint8_t series);

// The head of one element entry of a chain block: its series and texts (UTF-8, as stored), how its row is
// found, and the class to create (Keine where none). An entry found only by its table's default row takes
// the class of the chain's series where that version knew one, so that the stand-in reads the record the
// chain's class wrote. An entry of a Mirek chain that stores the series 64 is a Mirek element whatever its
// row's series, and counts as found exactly when its texts match a row under that row's own series. The
// element's own record follows the head unless nothing was found.
struct TKetteEintrag {
    TModellReihe series = TMRNix;
    std::string model, article, third;
    TFoundArticle found;
    TElementKlasse klasse = TElementKlasse::Keine;
};
bool KetteEintragLesen(TFile& file, std::uint8_t version, TModellReihe ketteSeries, TKetteEintrag& eintrag);

// All plan slots: the count in use (1..3) and slots 1..count. The reader sets the current slot to each
// slot while it is read and puts it back at the end. The slots must have been emptied before a read.
bool KojenSave(const TKojen& kojen, TFile& file);
bool KojenLoad(TKojen& kojen, TFile& file);

// One plan slot: its used chains (a chain of no series or of the planner's own walls as the number 0 and
// no block), its room and its number. Versions 1 to 8 go to the seam of the old slot blocks.
bool KojeSave(const TKoje& koje, TFile& file);
bool KojeLoad(TKoje& koje, TFile& file);

// The chain, its cornice, its elements and their sub-elements get the numbers of the place (slot 1..3,
// chain 1..50) the chain stands at.
void KetteNummerieren(TKette& kette, std::int32_t koje, std::int32_t ketteNr);

// One chain with its elements. An element whose row is found only by a weaker match raises
// ElementsChangedOnLoad; one rebuilt from its table's default row is read and then removed; an entry that
// finds no table leaves no place. A block that says no series or the planner's own walls (never written)
// takes the series of its first piece that stays, or is left unused when none stays. The chain, its cornice
// and every element are then numbered by where the chain stands in the plan record. A chain outside the
// plan record keeps the numbers it read.
bool KetteSave(const TKette& kette, TFile& file);
bool KetteLoad(TKette& kette, TFile& file);

}  // namespace kv
