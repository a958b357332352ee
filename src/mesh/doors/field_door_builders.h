// Field doors (fronts divided into horizontal fields, with full-height arched handles) and two-leaf
// folding doors of the cabinet body builder.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// Every builder rebuilds `result`. Coordinates: x across the width, y up, z toward the room.
//
// A field door stands closed across x 0..width, y 0..height, its outer face at z = 0 (the boards are 16
// thick, z -16..0), decor and inset fields in front of it. Each board ("panel") shows its face texture on
// the outer face, innerTexture on the inner face and bodyTexture on its edges. A field door of height 0
// or below is empty; any other part whose size comes out zero or negative is left out (a door below
// 1700 has no top panel above its field, for example).
//
// Arched handle (every field door): handleSide 4 puts one on the left edge, 5 on the right edge, 3 on
// both; other sides have none. Each is a curved strip over the full height leaning over the face, on a
// base 18 deep and 2 thick standing at the edge. The door moves 2 toward +x to make room for a left
// handle and 2 toward -x for a right one, so a door with both ends where it started. The handle is
// "Chrom.bmp" for handleKind 20 and 23, bodyTexture with a grey (200) arc for 22 and 24, brushed
// aluminium (ColourTextureTable entry 3) for every other kind.

// The arguments of the field doors; each builder reads the fields its comment names.
struct FeldertuerParams {
    std::uint8_t series = 0;   // MakeFeldertuer: with style, the decor
    std::uint8_t subCode = 0;  // MakeFeldertuer: the series 64 inlays
    std::int32_t height = 0;
    std::int32_t width = 0;
    TextureId faceTexture;   // the outer face of the panels
    TextureId bodyTexture;   // the panels' edges
    TextureId innerTexture;  // the panels' inner face
    // The field at 1150..1700 (MakeFeldertuer2 and 3; the upper inset field of the Versetzt doors). Not
    // read by MakeFeldertuer.
    TextureId fieldTexture;
    // The field at 600..1150 (MakeFeldertuer3; the lower inset field of the Versetzt doors).
    TextureId lowFieldTexture;
    TextureId bandTexture;           // MakeFeldertuer: the band at 800..1000
    HandleCode handleKind;           // the material of the arched handles
    std::uint8_t handleSide = 0;     // 3 both edges, 4 the left, 5 the right edge; others none
    std::uint16_t style = 0;         // the front style (MakeFeldertuer and the Versetzt doors)
    std::uint8_t frontColour = 0;    // the front colour (MakeFeldertuer and the Versetzt doors)
    std::uint8_t carcassColour = 0;  // MakeFeldertuer: the frame of series 63 style 240
};

// A door of full-height panels with the decor of its series and front style, or with a band:
// - bandTexture not 0: panels 800 high (y 0) and height - 1000 high (y 1000) with faceTexture, and
//   between them a band 200 high and width - 16 wide with bandTexture at y 800; no decor.
// - bandTexture 0: one full panel and the decor by series and style (bars, stiles, bands and mirror
//   panels in front of the face), which may also give the panel another face, stretched once over it:
//   the style's front picture of the frontColour row (FrontTextureTable), "Spiegel.bmp" for a mirror
//   front (a faceTexture other than 0 equal to entry 0 of that row) of series 27 and 28, or the colour
//   decor. subCode chooses the series 64 inlays.
// fieldTexture does not change the result. With a right handle (sides 3 and 5) a second base 30 deep
// and 2 thick stands at x 0..2, z -16..14.
void MakeFeldertuer(TMeshData2& result, const FeldertuerParams& door);

// With fieldTexture: panels 1150 high at y 0 (faceTexture), 550 high at y 1150 (fieldTexture) and
// height - 1700 high at y 1700 (faceTexture); without fieldTexture one full panel (faceTexture).
void MakeFeldertuer2(TMeshData2& result, const FeldertuerParams& door);

// MakeFeldertuer2, and with fieldTexture a further 550 high panel with lowFieldTexture at y 600 standing
// 10 in front of the door (z 10).
void MakeFeldertuer3(TMeshData2& result, const FeldertuerParams& door);

// With fieldTexture: panels 1150 high at y 0 and height - 1150 high at y 1150 showing the style's
// front picture of the frontColour row, and in front of them (z 10) two inset fields width - 200 wide
// and 550 high at x 200: fieldTexture at y 1150, lowFieldTexture at y 600. A fieldTexture of 0 means no
// fields: one full panel with faceTexture.
void MakeFeldertuerVersetzt(TMeshData2& result, const FeldertuerParams& door);
// The same with the inset fields at x 0.
void MakeFeldertuerVersetzt2(TMeshData2& result, const FeldertuerParams& door);

// The arguments of one leaf of a folding door.
struct FalttuerFluegelParams {
    std::int32_t height = 0;  // the door's height
    std::int32_t bottom = 0;  // the leaf's bottom above the door's
    std::int32_t width = 0;
    TextureId faceTexture;
    TextureId bodyTexture;
    TextureId innerTexture;
    TextureId bandTexture;
};

// One leaf of a folding door, built on its edge (16 thick along x, up along y, width along z) from the
// leaf's bottom, which stands `bottom` above the door's: the leaf is height - bottom high. Its outer face
// (x = 0) shows the part of the door's picture above `bottom` (v from bottom / height to 1).
// - bandTexture not 0: a lower part 730 - bottom high whose outer face shows bodyTexture that way, a band
//   200 high with bandTexture at y 730 - bottom, and an upper part height - 930 high with bodyTexture at
//   y 930 - bottom (a leaf starting at 730 or higher has no lower part).
// - bandTexture 0: one part height - bottom high whose outer face shows faceTexture.
// The inner face is innerTexture, the edges bodyTexture. A height of 0 or below gives an empty mesh.
void MakeFalttuerFluegel(TMeshData2& result, const FalttuerFluegelParams& leaf);

// A glass leaf on its edge like MakeFalttuerFluegel: a frame of stiles 50 wide at z 0 and z width - 50
// and rails 50 high at the bottom and top, in frameTexture, around a frosted glass pane
// (kPolygonMilchglas | kPolygonGlass, the frosted-glass texture). A height of 0 or below gives an
// empty mesh.
void MakeFalttuerGlasFluegel(TMeshData2& result, std::int32_t height, std::int32_t width,
                             TextureId frameTexture);

// The arguments of a two-leaf folding door.
struct FalttuerParams {
    std::int32_t height = 0;
    std::int32_t width = 0;  // both leaves together
    float openAngle = 0.0f;
    TextureId faceTextureA;  // leaf A's face
    TextureId faceTextureB;  // leaf B's face
    TextureId bodyTexture;
    TextureId innerTexture;
    TextureId bandTexture;
    std::int32_t bottomA = 0;  // each leaf's bottom above the door's
    std::int32_t bottomB = 0;
    bool glassA = false;  // a glass leaf
    bool glassB = false;
};

// A folding door of two leaves width div 2 wide, hinged at its left edge. Closed (openAngle 0) it lies
// across x -8..2 * (width div 2) - 8, z -8..8, each leaf from its own bottom (bottomA, bottomB) to
// height. Opened, leaf A turns about the hinge by gier -openAngle and leaf B, hinged to the free edge of
// A, by +openAngle in total, so that the door's free edge stays on the line z = 0 and the leaves meet
// at twice the angle. A leaf whose glass flag is set is a MakeFalttuerGlasFluegel in bodyTexture, else a
// MakeFalttuerFluegel with its face texture. A height of 0 or below gives an empty mesh.
void MakeFalttuer(TMeshData2& result, const FalttuerParams& door);
// The mirror twin, hinged at its right edge: closed across x 8 - 2 * (width div 2)..8; leaf B is the
// hinged one and turns by gier +openAngle, leaf A at its free edge by -openAngle in total.
void MakeFalttuerGespiegelt(TMeshData2& result, const FalttuerParams& door);

}  // namespace kv
