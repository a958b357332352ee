// The parts of a mesh that close around a convex solid. The back side of such a face looks into the
// solid, so from an eye outside it the solid's own front faces cover it: the stored drawing leaves
// those back sides out then, which spares the rasterizer most of the hidden work of double-sided boards.
#pragma once

#include <vector>

#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

struct TClosedSolids {
    std::vector<bool> member;         // by polygon number (0 unused): the polygon bounds a solid
    std::vector<TBoundingbox> boxes;  // the box of each solid found
};

// The solids bounded by the polygons `hides` names (flat faces that cover what lies behind them). A
// solid counts only when its faces close it without a gap, all turn outward and it is convex, with at
// least four face planes: a sheet drawn as two faces back to back is no solid.
TClosedSolids FindClosedSolids(const TMeshData2& mesh, const std::vector<bool>& hides);

// Whether an eye may see into one of the solids: it stands within `reach` of a solid's box, where it
// may be inside the solid or the near plane may cut the solid's front away.
bool EyeNearSolids(const std::vector<TBoundingbox>& boxes, const TVector& eye, float reach);

}  // namespace kv
