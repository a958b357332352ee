// Shelf units, the swivel mirror and the angled wardrobe unit of the general rows, and the hand-out of
// interior mirrors and swivel tie holders to a wardrobe's door leaves.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class CZubElement;

// Element types 23..25 and 108..111, the open shelf unit: a carcass of 16-mm sides, 22-mm top and bottom
// (at 52) over a 52-high plinth strip, with a cornice and 35 lower when +86 is 1. The box is the carcass
// (cornice included). The interior by +83: 0 five shelves (H - 96) div 6 apart from 74 + that spacing;
// 2 two drawers 380 high, a full-depth shelf at 454 and shelves at 554 and at raster positions 1 and 2;
// 8 and 9 three drawers 570 high, a full-depth shelf at 644 and shelves at 744 and raster positions 1
// and 2; any other value none. A raster position the nominal height (+100) has no raster for is left out.
void BuildRegal(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);

// Element type 22, the swivel mirror: a mirror board Hc x 100 - 44 high (Hc the nominal height +100),
// the 40-cm rail with its coat hooks when the accessory set holds that rail and the rail's height
// Hc x 100 - 200 is above 200 (the hooks only with a hook accessory), the whole turned a quarter and
// standing between a foot bar and a top bar H - 22 above it. Form +72 = 4 moves the mirror 100 to the
// right, +72 = 3 the bars 240. The box is the whole mesh.
void BuildSpiegelDrehbar(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                         TBoundingbox& box);

// Element type 26, the wardrobe unit whose depth runs from D (+94) on the left to D2 (+96) on the right:
// carcass, skewed plinth strip, cornice (and 35 lower) when +86 is 1, four shelves at the raster
// positions of the nominal height (five above 202 cm) below H - 52, and while doors are shown one door
// leaf (+80 = 2 left, 3 right, with +81 = 1), drawn at most 66.5 open. The box leaves the door out.
void BuildSchrankAbgeschraegt(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);

// ---- Door accessories ------------------------------------------------------------------------------------

// The interior mirrors and swivel tie holders of a wardrobe still to be given to its door leaves.
struct TTuerZubehoerAusgabe {
    std::int32_t innenspiegel = 0;
    std::int32_t krawattenhalterSchwenk = 0;
};
// The counts of the accessory set.
TTuerZubehoerAusgabe TuerZubehoerAusgabeOf(const CZubElement& zub);

// Hands the next leaf its door accessories (kLeaf... bits of mesh/doors/door_leaf_builders.h): an interior
// mirror (kLeafInnerMirror1600) while any is left and the leaf is narrower than 450 (width 0: a leaf that
// takes one whatever its width), a swivel tie holder (kLeafTieHolder) while any is left. Each one handed out
// is taken off its count.
std::uint8_t TakeInnenspiegelKrawattenhalter(std::int32_t tuerBreite, TTuerZubehoerAusgabe& ausgabe);

}  // namespace kv
