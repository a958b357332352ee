// The Olvena cabinet builder: kinds 8 (to stand on another cabinet) and 10 to 17 (cupboards, chests,
// bedside tables and consoles).
#pragma once

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class CZubBasis;

// The carcass on its plinth (+116: 0 none, 1 four feet, 2 a plinth board; any other kind logs
// "OlvenaMesh: BuildSchrank: Unsorportet Sockel" once and builds no back panel, sides, bottom or plinth),
// the interior by +112 with its drawer fronts, the doors by +110 while doors are shown, and every top unit
// (master kind 121) of the list (null: none) on the top. The box holds the carcass and the top units, not
// the fronts and doors. Kind 8 is centred on x = 0 with its box. Boards of a size below 1 are left out.
void BuildSchrank(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box, const CZubBasis* zub);

}  // namespace kv
