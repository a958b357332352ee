// The hinged door of the general rows (type 8): a plain leaf with its handle article, or a framed door
// whose glass part swings above three fixed fronts.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/bounding_box.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_types.h"

namespace kv {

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
// catalogue row of the handle article (0 or below: none; above 70000 an ERangeError); the mirror front
// 192 never takes one.
// - A plain door (drawer code +83 neither 8 nor 22): a 16 thick leaf W wide and H - 96 high; right hung it
//   lies left of the hinge, left hung right of it, and the handle sits 900 up near the free edge.
// - A framed door (drawer code 8 or 22): a glass part from 800 to H - 96 (two leaves opening in opposite
//   senses above a nominal width of 75 cm), a rail at 778 (5 deep for the Ambrix series, else flat),
//   three fixed fronts behind a chrome frame, and for drawer code 22 three handles at 174, 429 and 684.
void BuildDrehtuer(TMeshData2& mesh, const TDataElementArrayEntry& row, const DrehtuerAnschlag& anschlag,
                   std::int32_t griffIndex, TBoundingbox& box);

}  // namespace kv
