// Whole-element meshes drawn straight from a catalogue row: the corner wardrobe, the trapezoid body and
// the cornice panel.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/bodies/element_source.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

// Coordinates: x across the width to the right, y up, z from the back wall (z = 0) toward the front;
// millimetres. Each builder works on its own copy of the row, rebuilds `mesh` from empty and sets the six
// values of `box` to the extent it states. The door opening and the doors-shown flag are read from the
// build context (mesh/lookups/build_context.h), which the dispatcher sets before the call.
//
// Shelves and rails sit at the raster heights of the row's nominal height (GetRasterHoehe); a nominal
// height without a raster has no raster parts at all rather than parts lying on the floor. A part whose
// size comes out zero or negative is left out.

// Element type 21, the corner wardrobe: an L-shaped body along the back wall (depth Tiefe) and the right
// wall (depth Tiefe2, reaching Breite2 toward the front), closed by one diagonal door leaf (TuerenAnzahl
// 2 a left, 3 a right leaf; none while doors are hidden). Hoehenstufe 1 lowers the body by 35 and puts a
// cornice on it. The box is the carcass with its cornice only (no shelves, rails, leaf or distance
// strips) and carries the two extra floor-plan points of the L. The distance bits of `propertys` add the
// 120-wide strips; the left one also moves the whole mesh 16 to the right while the box stays put (the
// collision and floor-plan code read the box as the body's own). The accessory list is not read.
void BuildEckschrank(TMeshData2& mesh, TDataElementArrayEntry row, const AccessorySource& zub,
                     std::uint8_t propertys, TBoundingbox& box);

// Element types 1 and 2, the open trapezoid body whose depth changes from Tiefe to Tiefe2 over the
// straight part of length Breite2: Ausfuehrung 3 closed on the right, 4 its mirror image, any other value
// the back wall only. Zusatz gives the shelves (4: 4, 5: 5, 7: 1, 8: 2), 7 and 8 also a hanging rail;
// Hoehenstufe 1 adds a cornice on top. Exactly one lamp of the accessory list is drawn; two or more
// (or none) draw nothing. All parts in the decor of Farbe. The box is the whole mesh.
void BuildTrapezkorpus(TMeshData2& mesh, TDataElementArrayEntry row, const AccessorySource& zub,
                       TBoundingbox& box);

// Element type 139, the flat cornice panel, 22 high, in the decor of Aussenfarbe, by Ausfuehrung: 17 one
// board, 38 a front board with two side strips, 42 the corner form, 15 and 16 diagonal boards (widened by
// 16 on the side of each distance bit) 522 toward the front; any other value an empty mesh. The box is
// the whole mesh (all zero when empty); its extra points are left as they were.
void BuildKranzblende(TMeshData2& mesh, TDataElementArrayEntry row, std::uint8_t propertys,
                      TBoundingbox& box);

// The extra depth of the cornice panel's front board by series: 24 for series 21 to 23 and 63, 23 for 24
// to 30 and 56, 25 for 40 to 45, 0 for every other series.
std::int32_t KranzblendeTiefe(std::uint8_t series);

}  // namespace kv
