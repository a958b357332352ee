// The handle articles of the general rows: the shared handle models of types 116, 117 and 126, the
// sliding-door handle strips of type 118, and type 124, which builds nothing.
#pragma once

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

// Clears the mesh and builds the handle of the row's model (+73), standing upright along y; the box is
// the finished mesh's (zero when nothing was built). Types 116, 117 and 126 share models 246..264 (any
// other model builds nothing). Type 118 builds the strips of a sliding door: model 246 a red 900 strip,
// models 240..245 one strip on every door edge of a front of the row's nominal width and height (+98,
// +100, cm), each turned with all before it by the build context's door opening, any other model the
// fixed 900 strip in the colour of +76. A nominal size whose tenfold leaves 16 bits is an EIntOverflow
// or ERangeError.
void BuildGriff(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);

}  // namespace kv
