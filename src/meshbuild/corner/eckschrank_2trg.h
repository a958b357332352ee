// The two-door corner wardrobe (element types 18 and 19, and the carcass of model 267): an L-shaped
// carcass with its top finish, middle parts, drawer zone, interior, two or four hinged leaves, handle,
// lighting and light cones.
#pragma once

#include "catalogue/catalogue_rows.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class CZubElement;

// One leg of the L along the back wall (W wide, D deep), the other along the right-hand wall (S long,
// D2 deep); the open inner corner is the front. Series outside the keep-width set lose 16 from S, and
// with a cornice (+86 = 1) 35 from the height. The box spans carcass and top finish and carries the two
// floor-plan points of the inner corner, from the unadjusted row. While doors are hidden the build ends
// after the interior: no leaves, handle, lighting or cones. Lamp-list entries of side 1 hang their cone
// in the first leg, side 2 in the second, and only while the doors are closed (opening exactly 0).
void BuildEckschrank2trg(TMeshData2& mesh, const TDataElementArrayEntry& row, const TLampenPos& lampen,
                         const CZubElement& zub, TBoundingbox& box);

}  // namespace kv
