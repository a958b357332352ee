// The Tesk3 interior pieces: shelf boards with edge strips, rails, lifts, TV fittings, drawer inserts,
// pull-outs, garment holders, the half division, the rotating basket and the pictures of holders and
// baskets. Each builds one piece afresh at its own origin; the interior layout places it.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/holder_builders.h"

namespace kv {

// ---- Boards ----------------------------------------------------------------------------------------------

// A shelf board w wide, d deep and t thick with edge strips by kind: 0 a strip 8 wide and t + 16 high in
// aluminium at the left (the board from x = 8); 1 the same at the right (the board from x = 0); 3 strips 8
// wide and t high in the board's texture at both ends; 4 the left strip and an (w - 8) wide, 8 deep strip
// at the front (the board 8 shallower). Any other kind leaves the mesh empty.
void MakeTesk3Fachboden(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t t,
                        std::int32_t edgeKind, TextureId texture);
// A pull-out shelf: the board w x 22 x d in the texture, a front rail (w long, 80 deep, 16 high) stood up at
// (0, 50, d) and two low side rails, all rails in the trim decor of the interior board.
void MakeTesk3Auszugsboden(TMeshData2& mesh, std::int32_t w, std::int32_t d, TextureId texture);
// The glass shelf: a board w x 16 x d in the glass picture, its top at y = -152 (moved down 168).
void MakeTesk3Glasfachboden(TMeshData2& mesh, std::int32_t w, std::int32_t d);
// The wire shelf's two faces (MakeGitterboden's), tipped 20 degrees about x.
void MakeTesk3Gitterboden(TMeshData2& mesh, std::int32_t w, std::int32_t d);

// ---- Rails, lift, TV fittings
// -------------------------------------------------------------------------------

// The chrome clothes rail along x from 0 to length.
inline void MakeTesk3Kleiderstange(TMeshData2& mesh, std::int32_t length) {
    MakeKleiderstange(mesh, length);
}
// The clothes lift over the width with its top bar at `height`, brackets and cubes in smooth black.
void MakeTesk3Kleiderlift(TMeshData2& mesh, std::int32_t width, std::int32_t height);
// The TV shelf set: four 16-thick boards (width - 16) x 150 hanging in front of the origin at y 100, 350,
// 600 and 850, and a back panel between them, in the trim decor of the interior board.
void MakeTesk3RegalSetTv(TMeshData2& mesh, std::int32_t width);
// The TV bracket in black: wall plate, two aluminium arms, the frame and its block, centred on width / 2.
void MakeTesk3TVHalterung(TMeshData2& mesh, std::int32_t width);

// ---- Drawer insert, half division, rotating basket
// ---------------------------------------------------------

// The drawer insert of name code 86 on the right half of a compartment of the row's width (+96), by its
// description (+110): 46 and 64 450 high, 65 and 75 `height` high with two half boards, 66 `height` high
// with a rail of railLength. Any other description leaves the mesh as it was. The colour is not read.
void MakeTesk3Einteilung(TMeshData2& mesh, std::int32_t railLength, std::int32_t depth, std::int32_t height,
                         std::uint8_t colour, const TTesk3Zubehoer& row);
// The half division h high: middle side, rail to its left and three boards to its right (at k x (h div 4))
// in the colour's decor.
void MakeTesk3Einteilung12(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t h,
                           std::uint8_t colour);
// A round aluminium tray 20 high of radius r in n segments, closed on top, on a 40-high axle. The height
// is not read.
void MakeTesk3Drehteller(TMeshData2& mesh, std::int32_t r, std::int32_t height, std::int32_t n);
// The rotating basket h high round the y axis: a pole, the first cross at h - 350 with its hub, one cross
// per carousel 300 apart and one tray per basket at the same levels, as long as they stay above 0.
void MakeTesk3Drehkorb(TMeshData2& mesh, std::int32_t h, std::int32_t carousels, std::int32_t baskets);

// ---- Pull-outs
// ---------------------------------------------------------------------------------------------

// The trouser pull-out: an aluminium frame (a front bar and two side bars) and seven rods across the depth.
void MakeTesk3Hosenauszug(TMeshData2& mesh, std::int32_t w, std::int32_t d);
// The same 200 lower with a 16-thick board in the trim decor above it.
void MakeTesk3HosenauszugMitFachboden(TMeshData2& mesh, std::int32_t w, std::int32_t d);

// ---- Holders and pictures
// ------------------------------------------------------------------------------------

// The hanger holder: an aluminium bar 310 deep hanging from y = 0 back from z = 0, two pins and a rod.
void MakeTesk3Kleiderbuegelhalter(TMeshData2& mesh);
// Appends `count` hanger holders under a shelf `width` wide at x = k x width / (count + 1), the front of
// each at z.
void PlaceTesk3Kleiderbuegelhalter(TMeshData2& mesh, std::int32_t count, std::int32_t width, std::int32_t z);
// The small garment holder of chrome rods below the origin.
inline void MakeTesk3GarderobenhalterKlein(TMeshData2& mesh) {
    MakeGarderobenhalterKlein(mesh);
}
// The large garment holder: a 1620 rod with its arm and a bent top, a disc and a stub at the front.
void MakeTesk3GarderobenhalterGross(TMeshData2& mesh);
// The pull-out mirror: two chrome strips and the 250 x 1200 mirror picture.
void MakeTesk3InnenspiegelAusziehbar(TMeshData2& mesh);
// The pictures of the hook rail, the trouser holder, the tie and belt holder (version 4 or 5) and the
// utensil basket, as the wardrobe interiors of the general rows show them.
inline void MakeTesk3Hakenleiste(TMeshData2& mesh) {
    MakeHakenleiste(mesh);
}
inline void MakeTesk3Hosenhalter(TMeshData2& mesh) {
    MakeHosenhalter(mesh);
}
inline void MakeTesk3KrawattenGuertelHalter(TMeshData2& mesh, std::uint8_t version) {
    MakeKrawattenGuertelhalter(mesh, version);
}
inline void MakeTesk3Utensilienkorb(TMeshData2& mesh) {
    MakeUtensilienkorb(mesh);
}
// The laundry basket, side pull-out and basket pull-out pictures of the general wardrobe interiors, each
// standing in the laundry basket's frame (its front near z = 400).
void MakeTesk3Waeschekorb(TMeshData2& mesh);
void MakeTesk3SeitlicherAuszug(TMeshData2& mesh);
void MakeTesk3KoerbeAuszug(TMeshData2& mesh);

}  // namespace kv
