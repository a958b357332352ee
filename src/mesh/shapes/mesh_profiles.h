// Extruded outlines and profiles: trapezoid, sloped, diagonal and corner boards, panels with bowed edges,
// bowed boxes and cove blocks, and the picture mapping of a shaped front.
#pragma once

#include <cstdint>

#include "base/checked.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// Points per edge of a profiled front picture; a profiled panel has at most one segment fewer.
inline constexpr int kTexturProfilPoints = 8;
inline constexpr int kTexturProfilMaxSegments = kTexturProfilPoints - 1;

// Where the top and bottom edges of a shaped front lie in its picture, point by point (points 0..7
// from left to right). A series builder fills it before MeshApplyTexturProfil.
struct TTexturProfil {
    std::int32_t pictureHeight = 0;  // height of the picture in pixels; 0 means no profile
    std::int32_t pictureWidth = 0;   // width in pixels; 0 means no profile
    CheckedArray<float, 0, kTexturProfilPoints - 1> topX;     // pixel x of the top-edge points
    CheckedArray<float, 0, kTexturProfilPoints - 1> topY;     // pixel y of the top-edge points
    CheckedArray<float, 0, kTexturProfilPoints - 1> bottomX;  // pixel x of the bottom-edge points
    CheckedArray<float, 0, kTexturProfilPoints - 1> bottomY;  // pixel y of the bottom-edge points
};

// Every field 0.
void TexturProfilClear(TTexturProfil& profile);

// ---- Bows ---------------------------------------------------------------------------------------------
// A side of chord length L bent into a circular arc whose largest offset from the chord, at its middle,
// is the bulge b (positive outward from the body).
// The centre of the arc measured from its apex, (b^2 - (L/2)^2) / (2b) - b; its magnitude is the
// radius. 0 for a straight side (b = 0).
float BowCentre(std::int32_t length, std::int32_t bulge);
// The offset of the arc at position t along the chord (0 <= t <= L), with centre = BowCentre(L, b):
// 0 at both ends, b at the middle, 0 everywhere for b = 0.
float BowHeightAt(std::int32_t length, std::int32_t bulge, float centre, float t);
// 0 for x < 0, 1 for x = 0, 2 for x > 0.
int SignCode(std::int32_t x);

// ---- Boards over outlines (each clears the mesh first; flat quads with four vertices of their own) --------
// Depth d1 at x = 0 and d2 at x = width, from z = 0. Faces: 1 bottom, 2 top, 3 front (z = 0),
// 4 slanted back, 5 side x = 0, 6 side x = width. The back's u spans the width, not its slanted length.
void MeshMakeTrapezoidBox(TMeshData2& mesh, std::int32_t d1, std::int32_t d2, std::int32_t width,
                          std::int32_t height, TextureId texture);
// A trapezoid from startDepth at x = 0 to endDepth at x = length - endLength, then a straight end piece
// of endDepth from x = length - endLength to length (six more faces, appended).
void MeshMakeTrapezoidBoardWithEnd(TMeshData2& mesh, std::int32_t length, std::int32_t endDepth,
                                   std::int32_t endLength, std::int32_t startDepth, std::int32_t height,
                                   TextureId texture);
// A board of vertical thickness height whose underside rises by rise over width, depth along z. The
// faces follow MeshMakeBox; with rise 0 it is MeshMakeBox vertex for vertex, and so it is for width 0.
void MeshMakeSlopedBox(TMeshData2& mesh, std::int32_t width, std::int32_t depth, std::int32_t height,
                       std::int32_t rise, TextureId texture);
// A board of height standing on the floor quadrilateral (0,0), (x,z), (x - width, z), (0, width).
// Faces: 1 bottom, 2 top, 3 end at x = 0, 4 inner long face, 5 end along z, 6 outer long face.
void MeshMakeDiagonalBoard(TMeshData2& mesh, std::int32_t x, std::int32_t z, std::int32_t width,
                           std::int32_t height, TextureId texture);
// The floor board of a corner interior, thickness along y, over the outline (0,0), (W,0), (W,D),
// (W - arm, D), (W - arm, D - bevel), (bevel, arm), (0, arm) as (x, z). Faces: 1..7 upright, one per
// outline edge in outline order, then bottom and top of the front strip, the bevelled middle piece
// and the end piece.
void MeshMakeEckboden(TMeshData2& mesh, std::int32_t width, std::int32_t bevel, std::int32_t depth,
                      std::int32_t arm, std::int32_t thickness, TextureId texture);

// ---- Segmented bodies -----------------------------------------------------------------------------------
// A count below 1, or one whose body does not fit the buffer, leaves the mesh empty.

// A panel from x = 0 to width and z = 0 to depth whose top edge (base height) and bottom edge (base 0)
// may be circular arcs of the given bulges, in n segments. Vertices: top row 1..n+1, bottom row
// n+2..2n+2, the same at z = depth 2n+3..4n+4, two end quads, then the top and bottom strips
// (8n + 16 in all). Polygons: 1..n front, n+1..2n back, the ends x = 0 and x = width, then n top-strip
// and n bottom-strip quads (4n + 2 in all).
struct ProfileParams {
    std::int32_t height = 0;       // the top edge's base height
    std::int32_t width = 0;        // along x
    std::int32_t topBulge = 0;     // of the top edge, positive upward
    std::int32_t bottomBulge = 0;  // of the bottom edge, positive upward
    SegmentCount segments;
    std::int32_t depth = 0;  // along z
    TextureId texture;
};
void MeshExtrudeProfile(TMeshData2& mesh, const ProfileParams& profile);
// The bowed lip of a handle groove or handle strip: MeshExtrudeProfile 48 wide and 2 high, bowed 8 up
// and 8 down in 5 segments, `length` deep (along z until it is turned into place).
void MeshMakeGriffLippe(TMeshData2& mesh, std::int32_t length, TextureId texture);
// Maps a shaped front's picture point by point onto a MeshExtrudeProfile panel of n segments: front
// and back take the texture, their edge rows the profile's points. Nothing without a picture size,
// for n outside 1..7, or for a mesh with fewer vertices than such a panel's rows.
void MeshApplyTexturProfil(TMeshData2& mesh, SegmentCount segments, TextureId texture,
                           const TTexturProfil& profile);
// A box of height whose four upright sides may bow outward over the height, in n rings of smooth
// quads: bottom cap, rings at y = 0, H/n, ..., H, top cap (5n + 13 vertices, 4n + 2 polygons).
struct BowedBoxParams {
    std::int32_t height = 0;  // along y
    std::int32_t width = 0;   // along x
    std::int32_t depth = 0;   // along z
    // The bulges of the sides x = 0, x = width, z = 0 and z = depth, each positive away from the box.
    std::int32_t bulgeX0 = 0;
    std::int32_t bulgeXW = 0;
    std::int32_t bulgeZ0 = 0;
    std::int32_t bulgeZD = 0;
    SegmentCount segments;
    TextureId texture;
};
void MeshMakeBowedBox(TMeshData2& mesh, const BowedBoxParams& box);
// A corner filler from y = 0 to height over the region between the sides z = 0 and x = radius and the
// concave quarter circle of radius centred at (0, radius), in n segments (10n + 10 vertices,
// 3n + 2 polygons).
void MeshMakeTriangleBoard(TMeshData2& mesh, std::int32_t radius, std::int32_t height, SegmentCount segments,
                           TextureId texture);

// Every polygon's colour becomes (grey, grey, grey, 255).
void MeshSetAllGrey(TMeshData2& mesh, std::uint8_t grey);

}  // namespace kv
