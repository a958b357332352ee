// The open and semi-open Tesk3 pieces: shelf unit, glass cabinet, function shelf, function unit, end shelf
// and double unit.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"

namespace kv {

class CZubehoerTesk3;

// Each builder starts from the cleared mesh and box.

// Element types 7, 62, 49, 8 and 41 (and type 9 for the glass cabinet): two sides, back panel, top, bottom,
// plinth and cornice boards of the nominal width (+96 x 10) less the width cut, the drawer block of +115,
// the fixed shelves, the TV bracket and shelves of the accessories, their lamps and the cornice cones.
// Type 62 carries a pair of 570-high hinged leaves at its top, built whether doors are shown or not. The
// box is the body's, moved with the depth cut.
void BuildTesk3Regalteil(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& args,
                         TBoundingbox& bbox);

// Element type 9: the shelf unit 46 cm wide with a mirrored back and glass shelves, its glass leaf from
// y 1784, with +129 = 1 a cornice box on two posts; the whole stands 50 right of and 120 in front of the
// origin. Reads the accessories' lamps only.
void BuildTesk3Vitrine(TMeshData2& mesh, const TTesk3DataEntry& row, const CZubehoerTesk3* zub,
                       TBoundingbox& bbox);

// Element types 10 and 11: a fixed 910-wide shelf with a 3-drawer block, a curved board at 1984 (type 11
// with a mirror above it), a cornice box on two posts; the whole moved 48 right and 105 forward.
void BuildTesk3FunktionsRegal(TMeshData2& mesh, const TTesk3DataEntry& row, const CZubehoerTesk3* zub,
                              TBoundingbox& bbox);

// Element types 24 and 25: a body of the width W(14) with a drawer block and boards, or without one a
// work compartment (type 24 with two pull-out boards, 25 with one); the accessories' drawer, shelves and
// lamps; pairs of glass leaves when doors are shown.
void BuildTesk3Funktionselement(TMeshData2& mesh, const TTesk3DataEntry& row, const CZubehoerTesk3* zub,
                                TBoundingbox& bbox);

// Element type 27: a side board, a round post at W(14) and four (five above +98 = 202) shelves between;
// with +111 = 7 the piece turned by 180 degrees and moved to (W(14), 0, D(27) - 16).
void BuildTesk3Abschlussregal(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox);

// Element type 36: two compartments side by side over the width w with a middle side, two plinth boards
// and four shelves.
void BuildTesk3Fuehrungskorpus(TMeshData2& mesh, const TTesk3DataEntry& row, std::int32_t w,
                               TBoundingbox& bbox);

}  // namespace kv
