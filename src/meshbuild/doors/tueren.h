// The doors of the general rows: the hinged door (type 8), the sliding door (type 10) and the construction
// frame with its door fields (type 32), and the door fronts of the Fennor sliding-door wardrobes.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/core/fennor_schrank.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

class CZubElement;

// ---- The hinged door: a plain leaf with its handle article, or a framed door whose glass part swings
// above three fixed fronts ----

// The front picture of a leaf: front 183 the colour's picture of that front, the mirror front 192
// "Spiegel.bmp", any other front the colour's decor.
TextureId DrehtuerFrontTextur(std::uint8_t farbe, std::uint16_t front);

// Which edge the door hangs on, from the element's property byte.
struct DrehtuerAnschlag {
    bool links = false;
    bool rechts = false;
    bool es90 = false;  // the ES90 hinge: the leaf stands at right angles to its closed place
    static DrehtuerAnschlag Of(std::uint8_t propertys);
};

// Builds the door with its hinge at the origin, turned by the build context's door opening (degrees);
// with doors hidden the mesh is emptied and the box keeps the built door's box. `griffIndex` is the
// catalogue row of the handle article (0 or below: none; a row the catalogue does not hold is an
// ERangeError); the mirror front 192 never takes one.
// - A plain door (drawer code +83 neither 8 nor 22): a 16 thick leaf W wide and H - 96 high; right hung it
//   lies left of the hinge, left hung right of it, and the handle sits 900 up near the free edge.
// - A framed door (drawer code 8 or 22): a glass part from 800 to H - 96 (two leaves opening in opposite
//   senses above a nominal width of 75 cm), a rail at 778 (5 deep for the Ambrix series, else flat),
//   three fixed fronts behind a chrome frame, and for drawer code 22 three handles at 174, 429 and 684.
void BuildDrehtuer(TMeshData2& mesh, const TDataElementArrayEntry& row, const DrehtuerAnschlag& anschlag,
                   std::int32_t griffIndex, TBoundingbox& box);

// ---- The sliding door and the construction frame whose openings hold the door fields of the element's
// accessory set ----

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

// ---- The Fennor door fronts: four fields in one or two colours by the pattern of the composition, edge
// profiles and handle grooves by the door's place, decor strips, and the slide by the door opening ----

// Whether field k (1 the top .. 4 the bottom) of door 1..3 shows the composition's second colour under
// pattern `muster`; false for a pattern or place outside the table.
bool FennorFeldZweiteFarbe(std::uint8_t muster, std::int32_t position, std::int32_t feld);

// Builds front `position` (1..3, left to right) `hoehe` mm high: four fields of a quarter of the height,
// each showing its quarter of the smooth picture of its colour (colour 21, frosted glass, on both faces,
// any other on the face toward the room), in a front as wide as FennorTuerBreite gives less 2 for each
// handle groove. Patterns 1..7 are two-door fronts, 8..13 three-door fronts with grooves and edge
// profiles; 14, 15 and all others have neither. With a decor-strip accessory in `zub` (null: none) five
// strips in its colour cross the front. Door 2 slides left by D(1) / 90 and door 3 by (D(1) + 550) / 90
// per degree of the build context's door opening. The box covers the four fields only; with doors hidden,
// or a width the table does not know, the front is empty and the box zero.
void BuildFennorTuerfront(TMeshData2& mesh, TBoundingbox& box, std::int32_t position,
                          const TFennorElementSchrank& schrank, const CZubElement* zub, bool doorsShown,
                          std::int32_t hoehe);

}  // namespace kv
