// The walk-in corner wardrobe (element type 20): an L-shaped carcass closed by a diagonal front with two
// leaves turned by 45 degrees, its fixed and accessory interiors, diagonal lighting and light cones, and
// the distance strips of the property set.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class CZubElement;

// The length of the diagonal front of a walk-in corner wardrobe whose second leg runs S with a first leg
// D deep: (S - D) x 1.4, rounded ties to even.
std::int32_t DiagonaleFront(std::int32_t S, std::int32_t D);

// Rows of the adjust set lose 16 from S, and with a cornice (+86 = 1) 35 from the height. The box spans
// carcass, bottoms and cornice and carries the two floor-plan points from the row as planned; the left
// distance strip moves the whole mesh 16 to the right while the box stays. Leaves only for door kind 12
// while doors are shown; lighting and, at opening exactly 0, the light cones of every lamp-list entry on
// the diagonal are built in any case.
void BuildBegehbarerEckschrank(TMeshData2& mesh, const TDataElementArrayEntry& row, const TLampenPos& lampen,
                               const CZubElement& zub, std::uint8_t propertys, TBoundingbox& box);

}  // namespace kv
