// The interior of a Tesk3 wardrobe compartment: top shelves, rail and drawer block, then the pieces of the
// accessory list where they fit, and the garment holders at the sides.
#pragma once

#include "catalogue/catalogue_rows.h"
#include "mesh/core/mesh_data.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank_masse.h"

namespace kv {

// Appends the interior of the compartment (the split compartment of series 14, 15 and 59 with type 1 and
// width 150 as a 1000-wide and a 500-wide part) and its drawer block, which raises m.P and shortens m.DH.
// Pieces that fit nowhere are left out. Nothing of it enters the box.
void Tesk3Innenausbau(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a, Tesk3Masse& m);

// The small garment holders hang outside the sides: with one, at the left side when the article is the
// last in a run (+111 = 2), else at the right; with two or more at both.
bool Tesk3KleinerHalterLinks(const TTesk3DataEntry& row, std::int32_t count);
bool Tesk3KleinerHalterRechts(const TTesk3DataEntry& row, std::int32_t count);
// Appends one small garment holder hanging from the top of the article's side (the cornice's, the body's
// under a lowered holder, +129 = 2) at (x, that height, z), turned by gier.
void Tesk3KleinerGarderobenhalter(TMeshData2& mesh, const TTesk3DataEntry& row, std::int32_t heightCut,
                                  std::int32_t x, std::int32_t z, float gier);

// Whether the article is built as a split compartment.
bool Tesk3Geteilt(const TTesk3DataEntry& row);

}  // namespace kv
