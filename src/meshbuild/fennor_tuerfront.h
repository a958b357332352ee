// The door fronts of the Fennor sliding-door wardrobes: four fields in one or two colours by the pattern
// of the composition, edge profiles and handle grooves by the door's place, decor strips, and the slide by
// the door opening.
#pragma once

#include <cstdint>

#include "elements/fennor_schrank.h"
#include "mesh/bounding_box.h"
#include "mesh/mesh_data.h"

namespace kv {

class CZubElement;

// Whether field k (1 the top .. 4 the bottom) of door 1..3 shows the composition's second colour under
// pattern `muster`; false for a pattern or place outside the table.
bool FennorFeldZweiteFarbe(std::uint8_t muster, std::int32_t position, std::int32_t feld);

// Builds front `position` (1..3, left to right) `hoehe` mm high: four fields of a quarter of the height,
// each showing its quarter of the smooth picture of its colour (colour 21, frosted glass, on both faces,
// any other on the face toward the room), in a front as wide as FennorTuerBreite gives less 2 for each
// handle groove. Patterns 1..7 are two-door fronts, 8..13 three-door fronts with grooves and edge
// profiles; 14, 15 and all others have neither. With a decor-strip accessory in `zub` (null: none) five
// strips in its colour cross the front. Door 2 slides left by D(1) / 90 and door 3 by (D(1) + 550) / 90
// per degree of the build context's door opening. The box covers the four fields only; with doors hidden,
// or a width the table does not know, the front is empty and the box zero.
void BuildFennorTuerfront(TMeshData2& mesh, TBoundingbox& box, std::int32_t position,
                          const TFennorElementSchrank& schrank, const CZubElement* zub, bool doorsShown,
                          std::int32_t hoehe);

}  // namespace kv
