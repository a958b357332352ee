// The small wall-hung Tolva2 pieces and the placeholder: wall and glass shelves (kinds 19, 20), the wall
// mirror (21) and the placeholder (27). None reads accessories; each ends with the mesh's box.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

// Kind 20: a glass block at 800. Kind 19: in colour A at 1300, open with a back board and two shelves for
// style 76, else one block. Any other kind: nothing.
void BuildTolva2Wandbord(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box);
// By the body width +115 in cm: 58, 88 and 96 a frame of faces in colour B around the mirror glass, 63 and
// 97 a glass on a board; any other width nothing. Hung at 1200.
void BuildTolva2Haengespiegel(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box);
// Three planes of the placeholder picture, +96 x 10 wide and 2000 high at z 0, 1 and 50, whatever the
// row's height and depth.
void BuildTolva2Platzhalter(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box);

}  // namespace kv
