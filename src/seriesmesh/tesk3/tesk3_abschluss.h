// The Tesk3 pieces that close or fill a run: end panel, adjustment shield, spacer bar, placeholder,
// walk-through unit and over-door unit.
#pragma once

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"

namespace kv {

// Each builder starts from the cleared mesh and box and reads of the arguments only what it names.

// Types 29 to 34: a 16-thick side the body's height and depth, with the cornice end piece for +129 = 1 or the
// short cornice side for +129 = 4; with the doors closed a light cone per cornice lamp. Lamps and the depth
// and height cuts.
void BuildTesk3Abschlussseite(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                              TBoundingbox& bbox);
// Type 35: a 16-thick shield (+98 x 10 less the height cut) by (+96 x 10), stood on its edge. The height cut.
void BuildTesk3Ausgleichsblende(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                                TBoundingbox& bbox);
// Type 57: one board +98 x 10 high, +100 x 10 deep and +121 thick.
void BuildTesk3Distanzleiste(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox);
// Type 70: the placeholder picture three times, +96 x 10 wide and 2000 high.
void BuildTesk3Platzhalter(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox);
// Type 22: a frame without back panel or bottom (left side, top board, cornice) and a pair of hinged leaves
// from the floor. Lamps and all three cuts.
void BuildTesk3Durchgangselement(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                                 TBoundingbox& bbox);
// Type 23: a low box of height code 32 lifted to the top of the article's height, with two leaves for door
// layout 12. The depth and width cuts.
void BuildTesk3Tuerueberbau(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                            TBoundingbox& bbox);

}  // namespace kv
