// The sliding door of the general rows (type 10) and the construction frame (type 32) whose openings
// hold the door fields of the element's accessory set.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/bounding_box.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_types.h"

namespace kv {

class CZubElement;

// The picture of a sliding door's leaf or a door field: the mirror front 192 "Spiegel.bmp"; the plain
// fronts 0, 1, 183, 199 and 251..256 by the mirror code (2 mirror, 3 bordeaux red, 4, 5, 10, 11 glass
// overlays, 7 smooth black, 8 clear glass, 9 frosted glass; 0, 1, 6 and above 11 the colour's decor);
// any other front texture id 1.
TextureId SchiebetuerFrontTextur(std::uint8_t farbe, std::uint16_t front, std::uint8_t spiegel);

// Builds a sliding door (type 10, or a type-32 row of model 55 as a door a third of the row's height)
// or a construction frame (type 32), closed at the origin; the box is the built mesh's, and with doors
// hidden the mesh is emptied and the box kept.
// - A door is a 16 thick leaf between two uprights in brushed aluminium; front 199 adds rails at the
//   thirds, drawer code 10 builds the upper half-leaves above four fronts in a chrome frame. Right hung
//   it slides along x by its width times the build context's door opening / 90.
// - A frame without door fields is one board showing "Konstruktionsrahmen.bmp", moved by minus the door
//   opening in mm. With n fields it has uprights and rails and n panels from field n at the bottom to
//   field 1 at the top (one field: the upper half, the lower half showing the frame picture's upper
//   half). The fields are numbered first (CZubElement::SortTuerfelder), and each door field entry of a
//   position gets its panel's polygon range and box; a position no field holds writes nothing.
void BuildSchiebetuer(TMeshData2& mesh, const TDataElementArrayEntry& row, CZubElement& zub,
                      bool rechtsAngeschlagen, TBoundingbox& box);

}  // namespace kv
