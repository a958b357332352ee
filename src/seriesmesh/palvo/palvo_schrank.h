// The Palvo shelf system: one unit of a shelf run (its left side panel with two wall rods, the gallery's
// selection previews, the series-55 panel combinations) with the accessories of its list stacked from the
// floor and from the top, and the part builders of those accessories.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/palvo/palvo_element.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

class CZubehoerPalvo;

// What a unit is built to besides its row.
struct PalvoSchrankMasse {
    std::int32_t W = 0;   // unit width between the panels, mm; 0 for the closing panel
    std::int32_t Ht = 0;  // own height, mm
    std::int32_t Hn = 0;  // height of the right neighbour (Ht without one), mm
    TPalvoRegalWange wangenTyp = TTRWAuswahl49;
};

// Builds the unit into the cleared mesh and sets the box. `element` (null for the gallery and tools)
// has its sub-elements stacked on the unit; `zub` (null for none) is recounted, its entries' heights above
// min(Ht, Hn) - 10 are lowered for good, and each entry built records its height (yPos), polygon range and
// box; an entry not built this time gets the empty range 0..0, so picking never finds it by an old one.
void BuildPalvoSchrank(TMeshData2& mesh, TPalvoElement* element, const TDataElementArrayEntry& row,
                       TBoundingbox& box, const PalvoSchrankMasse& masse, CZubehoerPalvo* zub);

// ---- Part builders: each clears its mesh first and builds from the origin ----

// A shelf width x thickness x depth in colour c; the corner shelf is the L-shaped corner board.
void PalvoFachboden(TMeshData2& mesh, std::int32_t width, std::int32_t thickness, std::int32_t depth,
                    std::uint8_t colour, bool corner);
// A drawer insert: bottom, top, back and sides in the body colour; its front shows the front colour's
// picture, or with glass the frosted picture and a glass inner face.
void PalvoSchubkasteneinsatz(TMeshData2& mesh, std::int32_t width, std::int32_t height, std::int32_t depth,
                             std::uint8_t colourBody, std::uint8_t colourFront, bool glass);
// An aluminium clothes rail along x.
void PalvoKleiderstange(TMeshData2& mesh, std::int32_t length);
// The clothes lift (the Tesk3 one) over the width with its bar at `height`.
void PalvoKleiderlift(TMeshData2& mesh, std::int32_t width, std::int32_t height);
// The shoe rack: the wire shelf with its grid edge, tipped 20 degrees.
void PalvoSchuhrost(TMeshData2& mesh, std::int32_t width, std::int32_t depth);
// The trouser holder: three wire strips lying across the width.
void PalvoHosenhalter(TMeshData2& mesh, std::int32_t width, std::int32_t depth);
// The corner post: an upright board height x depth x thickness in colour c.
void PalvoEckstollen(TMeshData2& mesh, std::int32_t thickness, std::int32_t depth, std::int32_t height,
                     std::uint8_t colour);

}  // namespace kv
