// The stages of a wardrobe body build that follow the carcass: the compartment fill, the common end with
// its top interior, frame and lighting, and the doors.
#pragma once

#include <cstdint>

#include "cabinet/layout_table.h"
#include "cabinet/schrank_bau.h"
#include "mesh/core/bounding_box.h"

namespace kv {

// The whole build with the given layout in place of the one the row's road chooses: the fill engine's
// tests run plans of their own through it.
void BuildSchrankElementMit(TMeshData2& mesh, const TDataElementArrayEntry& row, CZubElement& zub,
                            TBoundingbox& box, PieceRecord* record, const Layout& layout);

// The raster test of a compartment at offset k (its height moved by plus): sets RasterY and, when the
// position fits 30 below the top and 30 above the compartment's floor, uses the position up.
bool RasterPasst(SchrankBau& bau, TSchrankFach& fach, std::int32_t k = 3, std::int32_t plus = 0);
// Every compartment back to the top of its raster (one lower under a clothes lift).
void RasterReset(SchrankBau& bau);

// The layout's middle sides, before the fill.
void MittelSeitenBauen(SchrankBau& bau, const Layout& layout);
// The layout's fixed pieces, after the middle sides (nothing without them or for another block code).
void FesteTeileBauen(SchrankBau& bau, const Layout& layout);
// The layout's drawer block (nothing without one): cover board, short side, fronts, and the floor of its
// compartment.
void SchubBlockBauen(SchrankBau& bau, const Layout& layout);

// Runs the fill plan over the compartments the layout has set up.
void FillFaecher(SchrankBau& bau, const Layout& layout, FillPlan plan);

// Runs one step of a plan, as the fill does.
void FillSchrittLaufen(SchrankBau& bau, const Layout& layout, const FillStep& step);

// Top interior, doors, frame and lighting, in this order.
void SchrankAbschluss(SchrankBau& bau);
// The doors or sliding fronts of the body.
void SchrankTueren(SchrankBau& bau);

}  // namespace kv
