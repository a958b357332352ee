// The head panel behind a bed (type 83), the bed bench (type 71) and the plinth drawers (type 125).
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "meshbuild/element_mesh.h"

namespace kv {

class CZubElement;

// The upholstery picture of a head-panel model (+73): a colour decor or a picture of its own; 0 for a
// model without one.
TextureId GetKopfteilTextur(std::uint16_t modell);

// Type 83. Most models lean back about their top edge; their box encloses the upright and the tilted
// panel. The LED lights of the accessory set are added after the box is taken.
void BuildKopfteil(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                   TBoundingbox& box);

// Type 71: two ends, back board and seat, and the seat pad of the accessory set floating on the seat.
void BuildBettbank(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                   TBoundingbox& box);

// Type 125: two sides, two fronts and a bottom in the carcass colour.
void BuildSockelschubkaesten(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);

// The dispatcher's entries.
void BuildKopfteilEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                        TBoundingbox& box);
void BuildBettbankEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                        TBoundingbox& box);
void BuildSockelschubkaestenEntry(TMeshData2& mesh, const TDataElementArrayEntry& row,
                                  const ElementBuildInputs& in, TBoundingbox& box);

}  // namespace kv
