// The Tesk3 complete wardrobe (type 28): an end panel and two or three compartments side by side.
#pragma once

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"

namespace kv {

// Splits the article by its width (+96), door layout (+114) and drawer block (+115) into compartments built
// as wardrobes from altered copies of the row, each with its share of the accessories (copies of the
// entries; the list itself stays as it was): the end panel stands at the right, the first compartment next
// to it, each further one to the left. No lamps and no cuts reach the pieces. The box holds them all.
void BuildTesk3Komplettschrank(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                               TBoundingbox& bbox);

}  // namespace kv
