// The Tesk3 wardrobe bodies that do not stand square in a run: the angled wardrobe and the corner units.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"

namespace kv {

// The door value up to which the angled wardrobe's leaves open; a larger value is shown as this one.
inline constexpr float kTesk3SchraegOffenMax = 66.5f;

// Element types 4 and 37: a compartment whose depth runs from D(27) at the left side to D'(27) at the
// right, closed by a slanted front; its leaves are turned toward the slant. The box is the body's.
void BuildTesk3SchrankAbgeschraegt(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& args,
                                   TBoundingbox& bbox);

// Element types 38 (seite 1) and 39 (seite 0): a compartment that fills a 90-degree corner, without width
// or depth cut; type 38 is type 39's body turned by -90 degrees and moved by D(22) along x, with its leaf
// on the other side. The box is the body's.
void BuildTesk3AusgleichsEckschrank(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& args,
                                    std::uint8_t seite, TBoundingbox& bbox);

// Element types 2 and 40: an L-shaped corner unit closed by a 45-degree front, its legs s = +121 - 16
// along z and r = +123 along x. The box carries the outline's two further corners (0, H(1), D(22)) and
// (r - D(22), H(1), s); its leaves open at most to 45 degrees.
void BuildTesk3Eckschrank45(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& args,
                            TBoundingbox& bbox);

// Element type 5: an L-shaped corner unit with straight legs, leg 1 along x over D(35) and leg 2 along z up
// to D(36), both D(27) deep: boards, plinth and cornice of both legs, shelves with hanger holders, a rail
// in each leg, the accessories' drawers along leg 2, shelves in both legs and corner shelves, one leaf
// without hinge fittings for layouts 2 and 3 in leg 1's front, and the accessories' lamps. No cuts.
void BuildTesk3Eckschrank(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& args,
                          TBoundingbox& bbox);

}  // namespace kv
