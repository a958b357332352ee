// The rules of the Tesk3 panel (PanelTesk3) as data and plain functions: the default article and the
// start-series fallback, the neighbour role of a new element, the walk over the rows of a key with its
// role, bed and sloped rules and the depth swaps of the sloped pieces, the candidates' text lines, and the
// cornice choice with what it does to the marked chain.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/modellreihe.h"
#include "ui/model/panels/marked_view.h"

namespace kv {

// The article code Tesk3MenuChange takes without a menu item: 63 for Mirek (7) and Zenta6 (64), else 1.
std::uint8_t Tesk3DefaultArticle(std::uint8_t series);
// The start series 1..3 falls back to the other two in turn (1: 2, 3; 2: 1, 3; 3: 1, 2) while the series
// before is not available; any other series, and a start series without an available fallback, stays.
std::uint8_t Tesk3StartSeries(std::uint8_t series, const TSeriesAvailability& avail);

// The role a new element takes beside the marked one.
enum class TTesk3Rolle : std::uint8_t {
    Start,  // it begins a chain or stands apart
    Anbau,  // it is appended to the marked element
};

// A neighbour stands as a column of its own: code 35, 36 or 39; or role 3, 4, 7, 8 or 10 or description 8,
// unless it is a bed bridge with towers (code 12).
bool Tesk3ColumnFree(const TTesk3DataEntry& row);

// The role of a new element of the key beside the first marked element; insertion 0 before it, 1 after.
TTesk3Rolle Tesk3NeighbourCheck(const TTesk3DataEntry& key, const TMarkedView& marked,
                                std::uint8_t insertion);

// The depth code the second walk of a sloped piece uses (series groups 1-3, 47-53, 62, 70 and 13-15, 17,
// 20, 58, 59 for codes 4 and 37; codes 43 and 44 swap 0 and 2); the key's own code when none applies.
std::uint8_t Tesk3SwappedDepthCode(std::uint8_t series, std::uint8_t code, std::uint8_t depthCode);

// The rows equal to the key in its nine sort keys that the walk accepts for the role; the role rule only
// when `roleRule` (the first attempt). The bed and sloped rules read the marked element.
std::vector<TGalerieKandidat> Tesk3GalleryWalk(const TTesk3DataEntry& key, TTesk3Rolle role, bool roleRule,
                                               const TMarkedView& marked, std::uint8_t insertion);
// The gallery of the key: up to three attempts while none is found, each a walk and, for the sloped
// pieces, a second walk with the swapped depth code.
std::vector<TGalerieKandidat> Tesk3GalleryCandidates(const TTesk3DataEntry& key, const TMarkedView& marked,
                                                     std::uint8_t insertion);
// The three lines of a row by the row's series.
std::array<std::string, 3> Tesk3GalleryTexts(const TTesk3DataEntry& row);

// ---- Cornice ---------------------------------------------------------------------------------------------

// The one item CB_Tesk3_Kranz shows for a Tag: "ohne Kranz" (-1), "Kranz" (0), "Kranz+Leuchten (n)".
std::string Tesk3KranzCaption(std::int32_t tag);
// The chain of the first marked element in the current plan slot takes the cornice of the Tag (none for
// -1, with n lamps for n); its pieces are computed again when the setting changed, and the slot's meshes
// rebuilt. Nothing when nothing is marked or the chain is not in use.
void Tesk3KranzApply(std::int32_t tag);
// The cornice setting (KetteGetKranz) of the first marked element's chain; nullopt when nothing is marked.
std::optional<std::int32_t> Tesk3MarkedChainKranz();

// ---- The first marked element as these rules read it
// -------------------------------------------------------

// Fills the Tesk3 part of a view from the plan's first marked element (its own row only for a series of
// the Tesk3 table, the depths, the cuts, its sub-element answer and the elements to its left).
void FillTesk3MarkedView(TMarkedView& view);
// A view of one marked Tesk3 row (tests, tools): the first of its chain, uncut, without sub-elements.
TMarkedView MarkedViewOfTesk3Row(std::int32_t tesk3Row);

}  // namespace kv
