// The small Olvena pieces: glass shelf and shelf board (kinds 18, 19), wall mirror (20) and the
// placeholder of free width (21).
#pragma once

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

// Each starts from the cleared mesh and ends with the mesh's box.

// A board W wide, D deep and H thick: kind 18 all in clear glass at y = 800, kind 19 in the carcass colour
// at y = 1300.
void BuildOlvenaBoden(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box);
// By the width in cm (+119): 58 the framed mirror with its bevels, 63 the mirror on a board, any other
// width nothing; hung at y = 1200.
void BuildOlvenaHaengespiegel(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box);
// Three planes of the placeholder picture, +96 x 10 wide (the element's custom width) and 2000 high, at
// z 0, 1 and 50.
void BuildOlvenaPlatzhalter(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box);

}  // namespace kv
