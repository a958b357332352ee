// What the series' chain logics share: the chain they run on, taking out and placing an element at a place
// while the caller's reference follows, the type of the element at a place, and the runs of one series and
// type in the sorted catalogue tables that their searches walk instead of the whole table.
#pragma once

#include <cstdint>

#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

// Chain `kette` of plan slot `koje`.
TKette& LogikKette(std::int32_t koje, std::int32_t kette);

// Takes the element at `pos` out of the chain; `weiter` follows. True when the chain became empty.
bool KetteEntfernenAn(TKette& kette, std::int32_t pos, TElement& weiter);
// Places the article at `pos`; `weiter` follows. The new element, null when nothing was placed (a full
// chain).
TMorvelElement* KettePlatzierenAn(TKette& kette, std::int32_t katalogIndex, std::int32_t pos,
                                  TElement& weiter);

// The element type of the element at `pos` (ElementArt); -1 outside 1..ElementCount.
std::int32_t ArtAn(TKette& kette, std::int32_t pos);

// Rows [erste, ende) of a sorted table that hold the series with a type from `artVon` to `artBis`.
struct TabellenBereich {
    std::int32_t erste = 1;
    std::int32_t ende = 1;
};
TabellenBereich Tesk3Bereich(std::uint8_t reihe, std::uint8_t artVon, std::uint8_t artBis);
TabellenBereich DataBereich(std::uint8_t reihe, std::uint8_t art);

}  // namespace kv
