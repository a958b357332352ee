// Field doors (fronts divided into horizontal fields, with full-height arched handles) and two-leaf
// folding doors of the cabinet body builder.
#pragma once

#include <cstdint>

#include "mesh/mesh_data.h"
#include "mesh/mesh_types.h"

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
void MakeFeldertuer(TMeshData2& result, std::uint8_t series, std::uint8_t subCode, std::int32_t height,
                    std::int32_t width, TextureId faceTexture, TextureId bodyTexture, TextureId innerTexture,
                    TextureId fieldTexture, TextureId bandTexture, HandleCode handleKind,
                    std::uint8_t handleSide, std::uint16_t style, std::uint8_t frontColour,
                    std::uint8_t carcassColour);

// With fieldTexture: panels 1150 high at y 0 (faceTexture), 550 high at y 1150 (fieldTexture) and
// height - 1700 high at y 1700 (faceTexture); without fieldTexture one full panel (faceTexture).
void MakeFeldertuer2(TMeshData2& result, std::int32_t height, std::int32_t width, TextureId faceTexture,
                     TextureId bodyTexture, TextureId innerTexture, TextureId fieldTexture,
                     HandleCode handleKind, std::uint8_t handleSide);

// MakeFeldertuer2, and with fieldTexture a further 550 high panel with lowFieldTexture at y 600 standing
// 10 in front of the door (z 10).
void MakeFeldertuer3(TMeshData2& result, std::int32_t height, std::int32_t width, TextureId faceTexture,
                     TextureId bodyTexture, TextureId innerTexture, TextureId fieldTexture,
                     TextureId lowFieldTexture, HandleCode handleKind, std::uint8_t handleSide);

// With upperFieldTexture: panels 1150 high at y 0 and height - 1150 high at y 1150 showing the style's
// front picture of the frontColour row, and in front of them (z 10) two inset fields width - 200 wide
// and 550 high at x 200: upperFieldTexture at y 1150, lowerFieldTexture at y 600. An upperFieldTexture
// of 0 means no fields: one full panel with faceTexture. The last byte is not read.
void MakeFeldertuerVersetzt(TMeshData2& result, std::int32_t height, std::int32_t width,
                            TextureId faceTexture, TextureId bodyTexture, TextureId innerTexture,
                            TextureId upperFieldTexture, TextureId lowerFieldTexture, HandleCode handleKind,
                            std::uint8_t handleSide, std::uint16_t style, std::uint8_t frontColour,
                            std::uint8_t unused);
// The same with the inset fields at x 0.
void MakeFeldertuerVersetzt2(TMeshData2& result, std::int32_t height, std::int32_t width,
                             TextureId faceTexture, TextureId bodyTexture, TextureId innerTexture,
                             TextureId upperFieldTexture, TextureId lowerFieldTexture, HandleCode handleKind,
                             std::uint8_t handleSide, std::uint16_t style, std::uint8_t frontColour,
                             std::uint8_t unused);

// One leaf of a folding door, built on its edge (16 thick along x, up along y, width along z) from the
// leaf's bottom, which stands `bottom` above the door's: the leaf is height - bottom high. Its outer face
// (x = 0) shows the part of the door's picture above `bottom` (v from bottom / height to 1).
// - bandTexture not 0: a lower part 730 - bottom high whose outer face shows bodyTexture that way, a band
//   200 high with bandTexture at y 730 - bottom, and an upper part height - 930 high with bodyTexture at
//   y 930 - bottom (a leaf starting at 730 or higher has no lower part).
// - bandTexture 0: one part height - bottom high whose outer face shows faceTexture.
// The inner face is innerTexture, the edges bodyTexture. A height of 0 or below gives an empty mesh.
void MakeFalttuerFluegel(TMeshData2& result, std::int32_t height, std::int32_t bottom, std::int32_t width,
                         TextureId faceTexture, TextureId bodyTexture, TextureId innerTexture,
                         TextureId bandTexture);

// A glass leaf on its edge like MakeFalttuerFluegel: a frame of stiles 50 wide at z 0 and z width - 50
// and rails 50 high at the bottom and top, in frameTexture, around a frosted glass pane
// (kPolygonMilchglas | kPolygonGlass, the frosted-glass texture). A height of 0 or below gives an
// empty mesh.
void MakeFalttuerGlasFluegel(TMeshData2& result, std::int32_t height, std::int32_t width,
                             TextureId frameTexture);

// A folding door of two leaves width div 2 wide, hinged at its left edge. Closed (openAngle 0) it lies
// across x -8..2 * (width div 2) - 8, z -8..8, each leaf from its own bottom (bottomA, bottomB) to
// height. Opened, leaf A turns about the hinge by gier -openAngle and leaf B, hinged to the free edge of
// A, by +openAngle in total, so that the door's free edge stays on the line z = 0 and the leaves meet
// at twice the angle. A leaf whose glass flag is set is a MakeFalttuerGlasFluegel in bodyTexture, else a
// MakeFalttuerFluegel with its face texture. A height of 0 or below gives an empty mesh. The two
// arguments after bandTexture and the last byte are not read.
void MakeFalttuer(TMeshData2& result, std::int32_t height, std::int32_t width, float openAngle,
                  TextureId faceTextureA, TextureId faceTextureB, TextureId bodyTexture,
                  TextureId innerTexture, TextureId bandTexture, std::int32_t unused1, std::int32_t unused2,
                  std::int32_t bottomA, std::int32_t bottomB, bool glassA, bool glassB, std::uint8_t unused3);
// The mirror twin, hinged at its right edge: closed across x 8 - 2 * (width div 2)..8; leaf B is the
// hinged one and turns by gier +openAngle, leaf A at its free edge by -openAngle in total.
void MakeFalttuerGespiegelt(TMeshData2& result, std::int32_t height, std::int32_t width, float openAngle,
                            TextureId faceTextureA, TextureId faceTextureB, TextureId bodyTexture,
                            TextureId innerTexture, TextureId bandTexture, std::int32_t unused1,
                            std::int32_t unused2, std::int32_t bottomA, std::int32_t bottomB, bool glassA,
                            bool glassB, std::uint8_t unused3);

}  // namespace kv
