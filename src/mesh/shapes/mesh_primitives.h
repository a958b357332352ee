// Mesh primitives: vertex and quad adders, textured quads, boxes, cylinders, bent tubes, light cones,
// appending, whole-mesh edits and the texturing of a box's two large faces by face code.
#pragma once

#include <cstdint>

#include "base/vector.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// Texture coordinates are millimetres divided by this unless an operation says otherwise.
inline constexpr float kTextureScale = 500.0f;

// The four corners of a quad, in corner order.
struct TQuad {
    TVector p1, p2, p3, p4;
};

// Texture coordinates of the four corners of a quad, in corner order.
struct TQuadUV {
    float u1, v1, u2, v2, u3, v3, u4, v4;
};

// A rectangle of texture coordinates, u from ua to ub and v from va to vb, laid on the corners of a quad
// as (ua, va), (ub, va), (ub, vb), (ua, vb).
struct TUVRect {
    float ua = 0.0f;
    float ub = 1.0f;
    float va = 0.0f;
    float vb = 1.0f;
};

// Capacities are silent: an adder that finds the mesh full adds nothing (the Boolean forms answer
// false). A corner number outside 1..kMeshMaxVertices or a polygon number outside
// 1..kMeshMaxPolygons is a caller error and raises ERangeError.

// ---- Vertices -------------------------------------------------------------------------------------
void MeshAddVertexCopy(TMeshData2& mesh, const TMeshVertex& vertex);
// Appends a vertex with these values and the default (white) colour.
void MeshAddVertexNormal(TMeshData2& mesh, const TVector& position, const TVector& normal, float u, float v);
// MeshAddVertexNormal with the default normal (1, 0, 0).
void MeshAddVertexUV(TMeshData2& mesh, const TVector& position, float u, float v);
// Writes vertex n (1-based) with the default colour; the normal is not written. The vertex count
// becomes n when it was smaller. False when n > kMeshMaxVertices; n < 1 raises ERangeError.
bool MeshSetVertex(TMeshData2& mesh, int n, float x, float y, float z, float u, float v);
bool MeshSetVertexColour(TMeshData2& mesh, int n, TMeshColour colour, float x, float y, float z, float u,
                         float v);

// ---- Quads over existing vertices ------------------------------------------------------------------
// Every quad adder writes corners, texture, corner marker 1, its flags, white colour and the face
// normal FaceNormal(c1, c2, c4).
// Smooth (flags 0x21): vertex normals kept.
void MeshAddQuadSmooth(TMeshData2& mesh, int c1, int c2, int c3, int c4, TextureId texture);
// Flat (flags 0x61): the face normal is copied into the four corners.
void MeshAddQuadFlat(TMeshData2& mesh, int c1, int c2, int c3, int c4, TextureId texture);
// General (0x41, plus 0x20 when lit, plus 0x80 when vertexColours); face normal copied into the
// corners. False when the mesh already has kMeshMaxPolygons polygons.
bool MeshAddQuadEx(TMeshData2& mesh, int c1, int c2, int c3, int c4, TextureId texture, bool lit,
                   bool vertexColours);
bool MeshAddQuad(TMeshData2& mesh, int c1, int c2, int c3, int c4, TextureId texture, bool lit);

// ---- Quads with four vertices of their own ------------------------------------------------------------
// Each appends four vertices (default normal, then the face normal of the flat quad) and one quad
// over them, corners in the given order. When the four vertices or the quad do not fit, nothing is
// added at all.
void MeshAddQuadUV(TMeshData2& mesh, const TQuad& quad, const TQuadUV& uv, TextureId texture);
// Corners get the rectangle's coordinates.
void MeshAddQuadUVRect(TMeshData2& mesh, const TQuad& quad, const TUVRect& uv, TextureId texture);
// Corners get (0, 0), (umax, 0), (umax, vmax), (0, vmax).
void MeshAddQuadUVScaled(TMeshData2& mesh, const TQuad& quad, float umax, float vmax, TextureId texture);
// The picture once: (0, 0), (1, 0), (1, 1), (0, 1).
void MeshAddQuadTex(TMeshData2& mesh, const TQuad& quad, TextureId texture);
// A floor-level rectangle (0,0,0), (x,0,0), (x,0,z), (0,0,z) facing down (-y).
void MeshAddRectXZ(TMeshData2& mesh, std::int32_t sizeX, std::int32_t sizeZ, float urepeat, float vrepeat,
                   TextureId texture);
// An upright rectangle (0,0,0), (w,0,0), (w,h,0), (0,h,0) facing +z, with the MeshAddQuadUVRect rule.
void MeshAddRectXY(TMeshData2& mesh, std::int32_t width, std::int32_t height, const TUVRect& uv,
                   TextureId texture);
// MeshAddRectXY with u 0..width/500 and v 0..height/500.
void MeshAddRectXYScaled(TMeshData2& mesh, std::int32_t width, std::int32_t height, TextureId texture);
// Four vertices set with MeshSetVertex (default colour) at count+1..count+4 with the rectangle
// rule, then a lit MeshAddQuad over them (0x61). False, with nothing added, when they do not fit.
bool MeshAddColourQuadUV(TMeshData2& mesh, const TQuad& quad, const TUVRect& uv, TextureId texture);
// MeshAddColourQuadUV with u 0..umax and v 0..vmax.
bool MeshAddColourQuad(TMeshData2& mesh, const TQuad& quad, float umax, float vmax, TextureId texture);

// ---- Whole meshes (each clears the mesh first and builds from the origin) -------------------------------
// Six flat quads with four vertices each (24 vertices) over the base corners p1..p4 and the top
// corners moved up by height: polygon 1 bottom, 2 top, then the sides p1-p2, p2-p3, p3-p4, p4-p1.
// sA, sB, sC are the texture spans of the width, depth and height directions.
void MeshMakeBoxCorners(TMeshData2& mesh, const TQuad& base, std::int32_t height, float sA, float sB,
                        float sC, TextureId texture);
// A box from the origin: width along x, depth along z, height along y. Faces: 1 bottom (y = 0),
// 2 top, 3 z = 0, 4 x = width, 5 z = depth, 6 x = 0; all face outward.
void MeshMakeBox(TMeshData2& mesh, std::int32_t width, std::int32_t depth, std::int32_t height,
                 TextureId texture);
// Clears the mesh and fills the box with a closed box of six lit quads in the picture: the stand-in of a
// piece whose builder is not installed, so that it is seen and picked where it stands.
void MeshMakeStandInBox(TMeshData2& mesh, const TBoundingbox& box, TextureId texture);
// The box of the box (sizes rounded to whole millimetres) turned and moved by the pose; the extra
// points stay as they were.
void BoundingboxTransformByPose(TBoundingbox& box, const T3DObject& pose);
// Mesh and box turned and moved together by the pose.
void MeshTransformWithBox(TMeshData2& mesh, const T3DObject& pose, TBoundingbox& box);
// The side at x = width shifted along z by skew.
void MeshMakeBoxSkewed(TMeshData2& mesh, std::int32_t width, std::int32_t depth, std::int32_t skew,
                       std::int32_t height, TextureId texture);
// The skewed box with a mitred end: for skew > 0 corner 1 moves to (d, 0, d) and the mesh by
// (0, 0, -d); otherwise corner 2 moves to (width - d, 0, skew + d).
void MeshMakeBoxSkewedMitred(TMeshData2& mesh, std::int32_t width, std::int32_t depth, std::int32_t skew,
                             std::int32_t height, TextureId texture);
// A skewed box of depth depthAtX0 at x = 0 and depthAtWidth at x = width; the large faces' u is
// corrected by the skew.
void MeshMakeBoxSkewedTex(TMeshData2& mesh, std::int32_t width, std::int32_t depthAtX0,
                          std::int32_t depthAtWidth, std::int32_t skew, std::int32_t height,
                          TextureId texture);
// An upright board: thickness along x (0..thickness), length up along y, depth along z. Polygon 1
// lies at x = thickness facing +x, polygon 2 at x = 0 facing -x.
void MeshMakeBoxUpright(TMeshData2& mesh, std::int32_t length, std::int32_t depth, std::int32_t thickness,
                        TextureId texture);
// The flat quads that close a ring of n segments like a cap: quads e = 1, 2, ... while e < n / 2. A count
// outside 1..kMeshMaxVertices raises ERangeError: bound it first.
int CapQuadCount(int segments);
// An upright cylinder around y from y = 0 to height: 2n + 2 ring vertices, 2n + 1 cap vertices,
// n smooth side quads and flat caps.
void MeshMakeCylinder(TMeshData2& mesh, float height, float radius, SegmentCount segments, TextureId texture);
// A tube of tubeRadius with ringSegments swept about y by sweepDegrees in sweepSteps at bendRadius.
void MeshMakeBentTube(TMeshData2& mesh, float bendRadius, float sweepDegrees, SweepSteps sweepSteps,
                      float tubeRadius, SegmentCount ringSegments, TextureId texture);
// A hanging light-cone picture: one translucent quad from (-(w div 2), 0) to (w div 2, -height) at
// z = 0; middleOnly shows only the band v 0.3..0.7 of the picture.
void MeshMakeLichtkegel(TMeshData2& mesh, std::int32_t height, std::int32_t width, bool middleOnly);

// ---- Whole-mesh edits --------------------------------------------------------------------------------
// Appends the source's vertices when all fit, then its polygons (corners shifted by the target's old
// vertex count) when all fit; otherwise that part is not appended.
void MeshAppend(TMeshData2& target, const TMeshData2& source);
void MeshAppend2(TMeshData2& target, const TMeshData2& source);
// Negates x of every position, vertex normal and face normal; corner order stays.
void MeshMirrorX(TMeshData2& mesh);
void MeshClampXMax(TMeshData2& mesh, std::int32_t limit);  // x > limit becomes limit
void MeshClampYMin(TMeshData2& mesh, std::int32_t limit);  // y < limit becomes limit
void MeshClampZMin(TMeshData2& mesh, std::int32_t limit);  // z < limit becomes limit
// With m the mesh's largest x, every x above m - d becomes m - d; nothing for an empty mesh.
void MeshShortenX(TMeshData2& mesh, std::int32_t d);
// Adds d / 500 to u of every vertex.
void MeshShiftTextureU(TMeshData2& mesh, std::int32_t d);
void MeshSetTexture(TMeshData2& mesh, TextureId texture);
void MeshSetPolygonTexture(TMeshData2& mesh, int n, TextureId texture);
void MeshSetPolygonColour(TMeshData2& mesh, int n, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                          std::uint8_t alpha);
void MeshSetPolygonGrey(TMeshData2& mesh, int n, std::uint8_t grey);  // (g, g, g, 255)
// Every polygon: kPolygonGlass added, texture := the glass texture.
void MeshSetAllGlass(TMeshData2& mesh);
// Every polygon: kPolygonMilchglas and kPolygonGlass added, texture := the frosted-glass texture.
void MeshSetAllMilchglas(TMeshData2& mesh);

// ---- Face texturing by face code ---------------------------------------------------------------------
// The two large faces of a MeshMakeBox / MeshMakeBoxUpright mesh: polygon 1 (codes 2 and 5) and
// polygon 2 (codes 1 and 4); code 3 means both. Codes an operation does not know do nothing.
// Codes 1..3: 2 or 3 sets polygon 1, 1 or 3 polygon 2.
void MeshSetGroupTextureId(TMeshData2& mesh, int code, TextureId texture);
// For two boxes appended one after the other: polygons 1 and 7, and 2 and 8.
void MeshSetGroupTextureId2(TMeshData2& mesh, int code, TextureId texture);
void MeshSetGroupTextureIdAlias(TMeshData2& mesh, int code, TextureId texture);
// Code 3 both, 4 polygon 2, 5 polygon 1.
void MeshSetTextureByCode(TMeshData2& mesh, int code, TextureId texture);
// Codes 2, 3, 5 polygon 1; 1, 3, 4 polygon 2: texture and corner coordinates
// polygon 1: (ua, va), (ub, va), (ub, vb), (ua, vb); polygon 2: (ub, vb), (ua, vb), (ua, va), (ub, va).
void MeshSetGroupTextureRect(TMeshData2& mesh, int code, TextureId texture, const TUVRect& rect);
void MeshSetGroupTextureScaled(TMeshData2& mesh, int code, TextureId texture, float s,
                               float t);                                    // 0..s, 0..t
void MeshSetGroupTextureUV(TMeshData2& mesh, int code, TextureId texture);  // the picture once
void MeshSetGroupTexturePart(TMeshData2& mesh, int code, TextureId texture, float vstart);  // v vstart..1
// Half 5: the left half of the picture (u 0..0.5); half 4: the right half (u 0.5..1); other halves
// do nothing.
void MeshSetGroupTextureHalf(TMeshData2& mesh, int code, int half, TextureId texture);
// Codes 2 and 5: polygon 1's unit texture coordinates turned by a quarter.
void MeshRotateGroupUV(TMeshData2& mesh, int code);
// Codes 5 and 3: polygon 1 gets kPolygonGlass and the glass texture; codes 4 and 3: polygon 2.
void MeshSetGroupGlass(TMeshData2& mesh, int code);
// Codes 5 and 3: polygon 1 gets kPolygonMilchglas | kPolygonGlass; codes 4 and 3: polygon 2.
void MeshSetGroupMilchglasFlags(TMeshData2& mesh, int code);
// Re-textures all six faces of a MeshMakeBox mesh with unit coordinates (k = u of corner 2 of
// polygon 3, m = k * factor).
void MeshSetBoxUnitUV(TMeshData2& mesh, float factor);

}  // namespace kv
