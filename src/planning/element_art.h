// What the placement rules read of a placed element: its kind from its catalogue row, and its family.
#pragma once

#include <cstdint>

#include "catalogue/modellreihe.h"
#include "elements/core/morvel_element.h"

namespace kv {

// The element type of the element's row (+71 of a general row, the Tesk3 type of a Tesk3 row); the
// element's own answer for a class without such a row.
std::int32_t ElementArt(TMorvelElement& element);
// The height code (+100) of a general-table element's row; 0 for other elements.
std::int32_t ElementHoeheN(TMorvelElement& element);
// The handle code of a Tesk3-family element's row; -1 for other elements.
std::int32_t ElementTesk3Griff(TMorvelElement& element);

// The Palvo family: series 5, 16, 18, 55 and 57.
constexpr bool IstPalvoFamilie(TModellReihe reihe) {
    return reihe == TMRPalvo || reihe == TMRZenta3 || reihe == TMRZenta4 || reihe == TMRTobrin ||
           reihe == TMRWennsby;
}

}  // namespace kv
