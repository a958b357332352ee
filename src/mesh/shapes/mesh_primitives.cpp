// Mesh primitives: adders, textured quads, boxes, cylinders, bent tubes, light cones, append and edits.
#include "mesh/shapes/mesh_primitives.h"

#include <array>
#include <cmath>
#include <numbers>

#include "base/checked.h"
#include "base/runtime_error.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"

namespace kv {

namespace {

// Builds and edits meshes kept in arrays counted from 1, where an entry is in use while its number
// is at most the count. Vertices go in first; a polygon then names four of them by number and
// takes its normal from their positions. The makers clear their target and lay the polygons in a
// fixed order, on which the face-code edits rely: in a box, polygons 1 and 2 are the bottom and
// the top. Vertex and quad adders skip their work when the mesh is full, so the larger makers test
// the room beforehand.
constexpr TVector kDefaultNormal{1.0f, 0.0f, 0.0f};

// A corner number must name a vertex slot; whether that vertex is in use is the builder's affair.
std::uint16_t CornerNumber(int c) {
    if (c < 1 || c > kMeshMaxVertices) throw ERangeError();
    return static_cast<std::uint16_t>(c);
}

// The polygon n (1..kMeshMaxPolygons, else a range error), or null when it is past the polygon count:
// an edit there would be overwritten by the next add anyway.
TMeshPolygon* PolygonInUse(TMeshData2& mesh, int n) {
    if (!decltype(TMeshData2::polygons)::InRange(n)) throw ERangeError();
    return n <= mesh.polygonCount ? &mesh.polygons[n] : nullptr;
}

// Writes a new polygon; the caller has checked that there is room.
TMeshPolygon& AddPolygon(TMeshData2& mesh, int c1, int c2, int c3, int c4, TextureId texture,
                         std::uint8_t flags) {
    // All four numbers are checked before the polygon count goes up, so a throw here leaves the
    // mesh as it was.
    const std::array<std::uint16_t, 4> corners{CornerNumber(c1), CornerNumber(c2), CornerNumber(c3),
                                               CornerNumber(c4)};
    TVector normal;
    // Corners 1, 2 and 4 give the normal and the third has no say. A quad may therefore repeat a
    // corner as its third to form a triangle, as the cylinder's cap does.
    FaceNormal(VertexPosition(mesh.vertices[corners[0]]), VertexPosition(mesh.vertices[corners[1]]),
               VertexPosition(mesh.vertices[corners[3]]), normal);
    mesh.polygonCount = static_cast<std::uint16_t>(mesh.polygonCount + 1);
    TMeshPolygon& p = mesh.polygons[mesh.polygonCount];
    for (int k = 1; k <= 4; ++k) p.corners[k] = corners[static_cast<std::size_t>(k - 1)];
    p.nx = normal.x;
    p.ny = normal.y;
    p.nz = normal.z;
    p.colour = kWhiteColour;
    p.texture = texture;
    p.cornerMarker = kCornerMarkerQuad;
    p.flags = flags;
    return p;
}

// Overwrites the normals the corners had. A vertex shared by two flat quads ends up with that of
// the later one, so faces at an angle to each other need vertices of their own.
void CopyFaceNormalToCorners(TMeshData2& mesh, const TMeshPolygon& p) {
    for (int k = 1; k <= 4; ++k) SetVertexNormal(mesh.vertices[p.corners[k]], PolygonNormal(p));
}

// The limit a clamp moves a coordinate to, checked like every stored position.
float ClampedCoordinate(float limit) {
    CheckVertexPosition(TVector{limit, 0.0f, 0.0f});
    return limit;
}

bool HasRoomFor(const TMeshData2& mesh, int vertices, int polygons) {
    return mesh.vertexCount + vertices <= kMeshMaxVertices &&
           mesh.polygonCount + polygons <= kMeshMaxPolygons;
}

// Four new vertices and a flat quad over them, or nothing when either does not fit.
void AddOwnQuad(TMeshData2& mesh, const TQuad& q, const TQuadUV& uv, TextureId texture) {
    // Asks for both kinds of room at once, otherwise four vertices could go in with no polygon to
    // use them.
    if (!HasRoomFor(mesh, 4, 1)) return;
    MeshAddVertexUV(mesh, q.p1, uv.u1, uv.v1);
    MeshAddVertexUV(mesh, q.p2, uv.u2, uv.v2);
    MeshAddVertexUV(mesh, q.p3, uv.u3, uv.v3);
    MeshAddVertexUV(mesh, q.p4, uv.u4, uv.v4);
    // With 8 vertices before, n is now 12 and the quad takes 9, 10, 11 and 12.
    const int n = mesh.vertexCount;
    MeshAddQuadFlat(mesh, n - 3, n - 2, n - 1, n, texture);
}

// The corner coordinates of the rectangle rule: (ua, va), (ub, va), (ub, vb), (ua, vb).
TQuadUV RectUV(const TUVRect& r) {
    return {r.ua, r.va, r.ub, r.va, r.ub, r.vb, r.ua, r.vb};
}

// Length in texture repeats: kTextureScale millimetres make exactly one, so the pattern keeps its
// size on long and short parts alike.
float Span(std::int32_t millimetres) {
    return static_cast<float>(millimetres) / kTextureScale;
}

TVector Up(const TVector& p, std::int32_t height) {
    return TVector{p.x, p.y + static_cast<float>(height), p.z};
}

// The face-code selections.
bool SelectsFirst(int code) {
    // Codes 2 and 5 mean the first polygon, 1 and 4 the second, 3 both. With any other code, such
    // as 0, neither function answers true and the edit does nothing.
    return code == 2 || code == 3 || code == 5;
}
bool SelectsSecond(int code) {
    return code == 1 || code == 3 || code == 4;
}

void SetPolygonTextureIfUsed(TMeshData2& mesh, int n, TextureId texture) {
    if (TMeshPolygon* p = PolygonInUse(mesh, n)) p->texture = texture;
}

// Texture coordinates belong to the vertex, not to the polygon, so other polygons using the same
// vertex change too. Box faces share no vertices, which lets them be textured one by one.
void SetCornerUV(TMeshData2& mesh, const TMeshPolygon& p, int corner, float u, float v) {
    TMeshVertex& vertex = mesh.vertices[p.corners[corner]];
    vertex.u = u;
    vertex.v = v;
}

void SetFaceUV(TMeshData2& mesh, int n, const std::array<float, 8>& uv) {
    TMeshPolygon* p = PolygonInUse(mesh, n);
    if (!p) return;
    for (int k = 1; k <= 4; ++k) {
        // The values come in pairs, one per corner: corner 3 reads uv[4] and uv[5].
        const auto i = static_cast<std::size_t>(2 * (k - 1));
        SetCornerUV(mesh, *p, k, uv[i], uv[i + 1]);
    }
}

void AddPolygonFlags(TMeshData2& mesh, int n, std::uint8_t flags) {
    if (TMeshPolygon* p = PolygonInUse(mesh, n)) p->flags |= flags;
}

}  // namespace

// ---- Vertices -------------------------------------------------------------------------------------

void MeshAddVertexCopy(TMeshData2& mesh, const TMeshVertex& vertex) {
    CheckVertexPosition(VertexPosition(vertex));
    // A full mesh drops the vertex without a word. Code that goes on to name vertices by number
    // must make sure of the room first.
    if (mesh.vertexCount >= kMeshMaxVertices) return;
    mesh.vertexCount = static_cast<std::uint16_t>(mesh.vertexCount + 1);
    mesh.vertices[mesh.vertexCount] = vertex;
}

void MeshAddVertexNormal(TMeshData2& mesh, const TVector& position, const TVector& normal, float u, float v) {
    TMeshVertex vertex;  // white: a colour left over from an earlier use of the slot would be arbitrary
    SetVertexPosition(vertex, position);
    SetVertexNormal(vertex, normal);
    vertex.u = u;
    vertex.v = v;
    MeshAddVertexCopy(mesh, vertex);
}

void MeshAddVertexUV(TMeshData2& mesh, const TVector& position, float u, float v) {
    // The normal is a placeholder until a flat quad over the vertex replaces it. A smooth quad
    // would leave it standing.
    MeshAddVertexNormal(mesh, position, kDefaultNormal, u, v);
}

bool MeshSetVertex(TMeshData2& mesh, int n, float x, float y, float z, float u, float v) {
    return MeshSetVertexColour(mesh, n, kWhiteColour, x, y, z, u, v);
}

bool MeshSetVertexColour(TMeshData2& mesh, int n, TMeshColour colour, float x, float y, float z, float u,
                         float v) {
    // Numbers below 1 throw, while numbers past the array only return false.
    if (n < 1) throw ERangeError();
    if (n > kMeshMaxVertices) return false;
    CheckVertexPosition(TVector{x, y, z});
    // Everything but the normal is written; the slot keeps its old one until a flat quad or
    // MeshAddQuadEx sets it.
    TMeshVertex& vertex = mesh.vertices[n];
    vertex.x = x;
    vertex.y = y;
    vertex.z = z;
    vertex.colour = colour;
    vertex.u = u;
    vertex.v = v;
    // Writing past the count takes the slots in between into use as they are: with 4 vertices,
    // setting number 7 makes the count 7, and 5 and 6 hold whatever was there.
    if (mesh.vertexCount < n) mesh.vertexCount = static_cast<std::uint16_t>(n);
    return true;
}

// ---- Quads over existing vertices ------------------------------------------------------------------

void MeshAddQuadSmooth(TMeshData2& mesh, int c1, int c2, int c3, int c4, TextureId texture) {
    if (mesh.polygonCount >= kMeshMaxPolygons) return;
    // The corner normals stay as they are, so the shading runs on across edges shared with the
    // neighbours. They must have been set before.
    AddPolygon(mesh, c1, c2, c3, c4, texture, kQuadSmoothFlags);
}

void MeshAddQuadFlat(TMeshData2& mesh, int c1, int c2, int c3, int c4, TextureId texture) {
    if (mesh.polygonCount >= kMeshMaxPolygons) return;
    CopyFaceNormalToCorners(mesh, AddPolygon(mesh, c1, c2, c3, c4, texture, kQuadFlatFlags));
}

bool MeshAddQuadEx(TMeshData2& mesh, int c1, int c2, int c3, int c4, TextureId texture, bool lit,
                   bool vertexColours) {
    if (mesh.polygonCount >= kMeshMaxPolygons) return false;
    std::uint8_t flags = kQuadGeneralFlags;
    if (lit) flags |= kPolygonLit;
    if (vertexColours) flags |= kPolygonVertexColours;
    // Works like a flat quad: the corners take over the face normal, whether or not the polygon is
    // lit.
    CopyFaceNormalToCorners(mesh, AddPolygon(mesh, c1, c2, c3, c4, texture, flags));
    return true;
}

bool MeshAddQuad(TMeshData2& mesh, int c1, int c2, int c3, int c4, TextureId texture, bool lit) {
    return MeshAddQuadEx(mesh, c1, c2, c3, c4, texture, lit, false);
}

// ---- Quads with four vertices of their own ------------------------------------------------------------

void MeshAddQuadUV(TMeshData2& mesh, const TQuad& quad, const TQuadUV& uv, TextureId texture) {
    AddOwnQuad(mesh, quad, uv, texture);
}

void MeshAddQuadUVRect(TMeshData2& mesh, const TQuad& quad, const TUVRect& uv, TextureId texture) {
    AddOwnQuad(mesh, quad, RectUV(uv), texture);
}

void MeshAddQuadUVScaled(TMeshData2& mesh, const TQuad& quad, float umax, float vmax, TextureId texture) {
    AddOwnQuad(mesh, quad, RectUV({0.0f, umax, 0.0f, vmax}), texture);
}

void MeshAddQuadTex(TMeshData2& mesh, const TQuad& quad, TextureId texture) {
    AddOwnQuad(mesh, quad, RectUV({}), texture);
}

void MeshAddRectXZ(TMeshData2& mesh, std::int32_t sizeX, std::int32_t sizeZ, float urepeat, float vrepeat,
                   TextureId texture) {
    const auto x = static_cast<float>(sizeX);
    const auto z = static_cast<float>(sizeZ);
    AddOwnQuad(mesh, {TVector{0, 0, 0}, TVector{x, 0, 0}, TVector{x, 0, z}, TVector{0, 0, z}},
               RectUV({0.0f, urepeat, 0.0f, vrepeat}), texture);
}

void MeshAddRectXY(TMeshData2& mesh, std::int32_t width, std::int32_t height, const TUVRect& uv,
                   TextureId texture) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    AddOwnQuad(mesh, {TVector{0, 0, 0}, TVector{w, 0, 0}, TVector{w, h, 0}, TVector{0, h, 0}}, RectUV(uv),
               texture);
}

void MeshAddRectXYScaled(TMeshData2& mesh, std::int32_t width, std::int32_t height, TextureId texture) {
    MeshAddRectXY(mesh, width, height, {0.0f, Span(width), 0.0f, Span(height)}, texture);
}

bool MeshAddColourQuadUV(TMeshData2& mesh, const TQuad& quad, const TUVRect& uv, TextureId texture) {
    if (!HasRoomFor(mesh, 4, 1)) return false;
    const std::array<TVector, 4> p{quad.p1, quad.p2, quad.p3, quad.p4};
    const TQuadUV c = RectUV(uv);
    const std::array<float, 8> coordinates{c.u1, c.v1, c.u2, c.v2, c.u3, c.v3, c.u4, c.v4};
    // With 4 vertices before, the slots 5 to 8 are set in turn, and each call raises the count by
    // one.
    const int first = mesh.vertexCount + 1;
    for (std::size_t k = 0; k < 4; ++k) {
        const int n = first + static_cast<int>(k);
        MeshSetVertex(mesh, n, p[k].x, p[k].y, p[k].z, coordinates[2 * k], coordinates[2 * k + 1]);
    }
    return MeshAddQuad(mesh, first, first + 1, first + 2, first + 3, texture, true);
}

bool MeshAddColourQuad(TMeshData2& mesh, const TQuad& quad, float umax, float vmax, TextureId texture) {
    return MeshAddColourQuadUV(mesh, quad, {0.0f, umax, 0.0f, vmax}, texture);
}

// ---- Whole meshes -------------------------------------------------------------------------------------

void MeshMakeBoxCorners(TMeshData2& mesh, const TQuad& base, std::int32_t height, float sA, float sB,
                        float sC, TextureId texture) {
    // The corners p1 to p4 must run round the base in the same sense as in MeshMakeBox. Running
    // the other way turns the normals round, since the order of the corners decides their
    // direction.
    MeshClear(mesh);
    const TVector &p1 = base.p1, &p2 = base.p2, &p3 = base.p3, &p4 = base.p4;
    const TVector t1 = Up(p1, height), t2 = Up(p2, height), t3 = Up(p3, height), t4 = Up(p4, height);
    // The order of the six faces is fixed: the face codes address polygons 1 and 2, and
    // MeshSetBoxUnitUV all six. On bottom and top u runs along the depth (sB) and v along the
    // width (sA), with equal coordinates at corners above each other.
    MeshAddQuadUV(mesh, {p4, p1, p2, p3}, {0, 0, sB, 0, sB, sA, 0, sA}, texture);  // bottom
    MeshAddQuadUV(mesh, {t3, t2, t1, t4}, {0, sA, sB, sA, sB, 0, 0, 0}, texture);  // top
    // On the sides u runs down the height (sC) and v along the edge of the base.
    MeshAddQuadUV(mesh, {t2, p2, p1, t1}, {0, 0, sC, 0, sC, sA, 0, sA}, texture);  // side p1-p2
    MeshAddQuadUV(mesh, {t3, p3, p2, t2}, {0, 0, sC, 0, sC, sB, 0, sB}, texture);  // side p2-p3
    MeshAddQuadUV(mesh, {t4, p4, p3, t3}, {0, 0, sC, 0, sC, sA, 0, sA}, texture);  // side p3-p4
    MeshAddQuadUV(mesh, {t1, p1, p4, t4}, {0, 0, sC, 0, sC, sB, 0, sB}, texture);  // side p4-p1
}

void MeshMakeBox(TMeshData2& mesh, std::int32_t width, std::int32_t depth, std::int32_t height,
                 TextureId texture) {
    const auto w = static_cast<float>(width);
    const auto d = static_cast<float>(depth);
    // For 1000 x 600 x 19 the base runs (0,0,0), (1000,0,0), (1000,0,600), (0,0,600), and the top
    // lies at y = 19.
    MeshMakeBoxCorners(mesh, {TVector{0, 0, 0}, TVector{w, 0, 0}, TVector{w, 0, d}, TVector{0, 0, d}}, height,
                       Span(width), Span(depth), Span(height), texture);
}

void MeshMakeStandInBox(TMeshData2& mesh, const TBoundingbox& box, TextureId texture) {
    MeshMakeBox(mesh, CheckedRound(box.maxX - box.minX), CheckedRound(box.maxZ - box.minZ),
                CheckedRound(box.maxY - box.minY), texture);
    // The box is made at the origin in rounded sizes and then moved by the unrounded minimum, so
    // its far sides can miss the maximum by a fraction of a millimetre.
    MeshTranslateF(mesh, box.minX, box.minY, box.minZ);
}

// Poses the eight corners and takes a new box round them, parallel to the axes again. Such boxes
// grow: 1000 x 600 turned by 45 degrees about y becomes about 1131 x 1131, and turning that back
// gives 1600 x 1600, not the old size.
void BoundingboxTransformByPose(TBoundingbox& box, const T3DObject& pose) {
    // The sizes go through whole millimetres: the turned box is that of a box mesh of these sizes.
    const std::int32_t width = TruncToInt(std::nearbyint(box.maxX - box.minX));
    const std::int32_t height = TruncToInt(std::nearbyint(box.maxY - box.minY));
    const std::int32_t depth = TruncToInt(std::nearbyint(box.maxZ - box.minZ));
    ScratchMesh temp;
    MeshMakeBox(temp, width, depth, height, kNoTexture);
    MeshTranslateF(temp, box.minX, box.minY, box.minZ);
    MeshTransformByPose(temp, pose);
    MeshGetBoundingbox(box, temp);
}

void MeshTransformWithBox(TMeshData2& mesh, const T3DObject& pose, TBoundingbox& box) {
    MeshTransformByPose(mesh, pose);
    // The new box comes from the old one, not from the mesh, so after a turn it can be wider than
    // the mesh needs.
    BoundingboxTransformByPose(box, pose);
}

void MeshMakeBoxSkewed(TMeshData2& mesh, std::int32_t width, std::int32_t depth, std::int32_t skew,
                       std::int32_t height, TextureId texture) {
    // The end at x = width is pushed along z by the skew, and both ends stay parallel to z. The
    // texture is measured by the width, not along the slant: with width 300 and skew 400 the
    // slanted side is 500 long but carries the pattern of 300.
    const auto w = static_cast<float>(width);
    const auto d = static_cast<float>(depth);
    const auto s = static_cast<float>(skew);
    MeshMakeBoxCorners(mesh, {TVector{0, 0, 0}, TVector{w, 0, s}, TVector{w, 0, s + d}, TVector{0, 0, d}},
                       height, Span(width), Span(depth), Span(height), texture);
}

void MeshMakeBoxSkewedMitred(TMeshData2& mesh, std::int32_t width, std::int32_t depth, std::int32_t skew,
                             std::int32_t height, TextureId texture) {
    const auto w = static_cast<float>(width);
    const auto d = static_cast<float>(depth);
    const auto s = static_cast<float>(skew);
    TVector p1{0, 0, 0}, p2{w, 0, s};
    const TVector p3{w, 0, s + d}, p4{0, 0, d};
    if (skew > 0) {
        // One end is cut to run along x instead of z. Width 1000, depth 100, skew 500: p1 becomes
        // (100,0,100) and p4 is (0,0,100), so the end at x = 0 lies along x.
        p1 = TVector{d, 0, d};
    } else {
        // With skew -500 the other end is cut: p2 becomes (900,0,-400) beside p3 at (1000,0,-400).
        p2 = TVector{w - d, 0, s + d};
    }
    MeshMakeBoxCorners(mesh, {p1, p2, p3, p4}, height, Span(width), Span(depth), Span(height), texture);
    // Brings p4 from z = depth back to the origin. The other branch needs no move, as its p1 never
    // left it.
    if (skew > 0) MeshTranslateF(mesh, 0.0f, 0.0f, -d);
}

void MeshMakeBoxSkewedTex(TMeshData2& mesh, std::int32_t width, std::int32_t depthAtX0,
                          std::int32_t depthAtWidth, std::int32_t skew, std::int32_t height,
                          TextureId texture) {
    // Both ends carry the texture span of depthAtX0. With 600 there and 300 at the far end, the
    // pattern is squeezed to half its size towards that end.
    const auto w = static_cast<float>(width);
    const auto s = static_cast<float>(skew);
    MeshMakeBoxCorners(
        mesh,
        {TVector{0, 0, 0}, TVector{w, 0, s}, TVector{w, 0, s + static_cast<float>(depthAtWidth)},
         TVector{0, 0, static_cast<float>(depthAtX0)}},
        height, Span(width), Span(depthAtX0), Span(height), texture);
    if (mesh.polygonCount < 2) return;
    const float shift = Span(skew);
    for (int n = 1; n <= 2; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        mesh.vertices[p.corners[3]].u -= shift;
        mesh.vertices[p.corners[4]].u -= shift;
    }
}

void MeshMakeBoxUpright(TMeshData2& mesh, std::int32_t length, std::int32_t depth, std::int32_t thickness,
                        TextureId texture) {
    MeshMakeBox(mesh, length, depth, thickness, texture);
    // The box is made lying down, with its length along x. The roll stands it up along y and
    // swings the thickness to -thickness..0; the move brings it back to 0..thickness. Polygon 1,
    // the former bottom, ends up at x = thickness and polygon 2 at x = 0.
    MeshTransform(mesh, thickness, 0, 0, 0.0f, 0.0f, 90.0f);
}

int CapQuadCount(int segments) {
    if (segments < 1 || segments > kMeshMaxVertices) throw ERangeError();
    // Counts the quads that fill a polygon of that many corners, each one after the first adding
    // two corners. 8 corners take 3; 7 also take 3, the last being a triangle; 1 or 2 take none.
    int quads = 0;
    while (static_cast<float>(quads + 1) < static_cast<float>(segments) / 2.0f) ++quads;
    return quads;
}

void MeshMakeCylinder(TMeshData2& mesh, float height, float radius, SegmentCount segments,
                      TextureId texture) {
    MeshClear(mesh);
    const int n = segments.value;
    // Fewer than one segment has no ring; a count whose mesh cannot fit would leave quads over
    // vertices that were never added. Either leaves the mesh empty. The count is bounded before any
    // arithmetic on it.
    if (n < 1 || n > (kMeshMaxVertices - 3) / 4) return;
    const int capQuads = CapQuadCount(n);
    // 8 segments need 8 side quads and 3 for each cap, 14 in all. Past this test everything fits,
    // so no adder below drops anything.
    if (n + 2 * capQuads > kMeshMaxPolygons) return;

    const float step = 360.0f / static_cast<float>(n);
    // The share of one segment in the circumference, in texture repeats; v runs round the cylinder
    // and u up it.
    const float dv = 2.0f * radius * 3.1415f / kTextureScale / static_cast<float>(n);
    TVector point{0.0f, 0.0f, radius};
    float v = 0.0f;
    // One vertex more than there are segments: the last falls on the first one's place but carries
    // the full v. Closing the ring with vertex 1 would run the whole texture backwards over the
    // last quad.
    for (int i = 0; i <= n; ++i) {
        TVector normal;
        // The point still has y = 0, so its own direction from the axis serves as the normal.
        VectorNormalize(point, normal);
        MeshAddVertexNormal(mesh, point, normal, 0.0f, v);
        VectorRotateY(point, step);
        v += dv;
    }
    for (int i = 1; i <= n + 1; ++i) {
        // The upper ring repeats the lower one with its normals and v; only the height and u
        // differ.
        TMeshVertex top = mesh.vertices[i];
        top.y = height;
        top.u = height / kTextureScale;
        MeshAddVertexCopy(mesh, top);
    }
    // With 8 segments the lower ring is 1 to 9 and the upper 10 to 18, so the first quad is 1, 2,
    // 11, 10.
    for (int i = 1; i <= n; ++i) MeshAddQuadSmooth(mesh, i, i + 1, i + n + 2, i + n + 1, texture);

    // The caps get copies of the ring vertices, because their flat quads overwrite corner normals
    // and would spoil the smooth sides. Their texture is laid on by position, u from z and v from
    // x.
    int c = mesh.vertexCount;
    // Stops one short of both rings: the closing vertex of the upper ring is used by no cap quad.
    for (int i = 1; i <= 2 * n + 1; ++i) {
        const TVector p = VertexPosition(mesh.vertices[i]);
        MeshAddVertexUV(mesh, p, p.z / kTextureScale, p.x / kTextureScale);
    }
    // Fills the cap in strips from one side to the other. With 8 segments they are 1-2-7-8,
    // 2-3-6-7 and 3-4-5-6, counted from c; with 7 the last is 3-4-4-5, a triangle.
    for (int i = 1; i <= capQuads; ++i)
        MeshAddQuadFlat(mesh, c + i, c + i + 1, c + n - i, c + n - i + 1, texture);
    // Skips the lower ring's n + 1 copies. The upper cap names its corners in the opposite order,
    // so that its normal points the other way.
    c += n + 1;
    for (int i = 1; i <= capQuads; ++i)
        MeshAddQuadFlat(mesh, c + i, c + n - i + 1, c + n - i, c + i + 1, texture);
}

void MeshMakeBentTube(TMeshData2& mesh, float bendRadius, float sweepDegrees, SweepSteps sweepSteps,
                      float tubeRadius, SegmentCount ringSegments, TextureId texture) {
    MeshClear(mesh);
    // A ring of 12 and a sweep of 6 steps need 13 * 7 = 91 vertices and 72 quads. Both are tested
    // before the first vertex goes in.
    const int m = ringSegments.value;
    const int s = sweepSteps.value;
    // No ring or no step has no tube; a tube that cannot fit would leave quads over missing vertices.
    if (m < 1 || s < 1 || m >= kMeshMaxVertices || s >= kMeshMaxVertices ||
        (m + 1) * (s + 1) > kMeshMaxVertices || m * s > kMeshMaxPolygons) {
        return;
    }
    constexpr double kPi = std::numbers::pi;

    // The ring starts round the origin, where straight up is the direction away from its centre.
    MeshAddVertexNormal(mesh, TVector{0.0f, tubeRadius, 0.0f}, TVector{0.0f, 1.0f, 0.0f}, 0.0f, 0.0f);
    const float ringStep = 360.0f / static_cast<float>(m);
    const double du = 2.0 * tubeRadius * kPi / 500.0 / m;
    for (int i = 1; i <= m; ++i) {
        // Each vertex is turned on from the one added last, which makes m + 1 of them, the closing
        // one again with its own u.
        TMeshVertex next = mesh.vertices[mesh.vertexCount];
        VertexRotateX(next, ringStep);
        next.u = static_cast<float>(next.u + du);
        MeshAddVertexCopy(mesh, next);
    }
    // Must come after the ring is finished, as the turns about x need its centre at the origin.
    // From here on, turns about y swing the ring along the bend.
    MeshTranslateF(mesh, 0.0f, 0.0f, -bendRadius);

    const float g = sweepDegrees / static_cast<float>(s);
    // Measured along the middle line of the tube: bend radius 100 and 15 degrees a step make an
    // arc of about 26.18, so v grows by about 0.052 on the inner and outer side alike.
    const double dv = 2.0 * bendRadius * kPi / 360.0 * g / 500.0;
    // Reads vertices this same loop has added: with m = 12, vertex 1 gives 14, and 14 later gives
    // 27. Each ring is thus the one before turned by one step.
    for (int i = 1; i <= (m + 1) * s; ++i) {
        TMeshVertex next = mesh.vertices[i];
        VertexRotateY(next, g);
        next.v = static_cast<float>(next.v + dv);
        MeshAddVertexCopy(mesh, next);
    }
    for (int l = 0; l < s; ++l) {
        // With m = 12 and l = 1 the rings start at 14 and 27, and the first quad is 14, 15, 28,
        // 27.
        const int base = (m + 1) * l + 1;
        const int next = base + m + 1;
        for (int j = 0; j < m; ++j)
            MeshAddQuadSmooth(mesh, base + j, base + j + 1, next + j + 1, next + j, texture);
    }
}

void MeshMakeLichtkegel(TMeshData2& mesh, std::int32_t height, std::int32_t width, bool middleOnly) {
    MeshClear(mesh);
    // Whole-number halving: a width of 301 gives 150 to each side. The quad hangs from y = 0 down
    // to -height, centred on x = 0.
    const auto half = static_cast<float>(width / 2);
    const auto h = static_cast<float>(height);
    const TVector p1{-half, 0, 0}, p2{half, 0, 0}, p3{half, -h, 0}, p4{-half, -h, 0};
    if (middleOnly) {
        // Shows only the middle 40 percent of the texture in v, stretched over the whole quad.
        MeshAddQuadUVRect(mesh, {p1, p2, p3, p4}, {0.0f, 1.0f, 0.3f, 0.7f}, LichtkegelTexture);
    } else {
        MeshAddQuadTex(mesh, {p1, p2, p3, p4}, LichtkegelTexture);
    }
    AddPolygonFlags(mesh, mesh.polygonCount, kPolygonGlass);
}

// ---- Whole-mesh edits --------------------------------------------------------------------------------

void MeshAppend(TMeshData2& target, const TMeshData2& source) {
    const int a = target.vertexCount;
    // Either all vertices of the source go in or nothing does.
    if (a + source.vertexCount > kMeshMaxVertices) return;
    // Target entries in a row (the last one written first makes the room).
    TMeshVertex* const vertices = target.vertices.First(a + source.vertexCount);
    for (int n = 1; n <= source.vertexCount; ++n) vertices[a + n - 1] = source.vertices[n];
    target.vertexCount = static_cast<std::uint16_t>(a + source.vertexCount);

    const int first = target.polygonCount;
    // The vertices are already in at this point; if the polygons do not fit, they stay without any
    // polygon of the source.
    if (first + source.polygonCount > kMeshMaxPolygons) return;
    TMeshPolygon* const polygons = target.polygons.First(first + source.polygonCount);
    for (int n = 1; n <= source.polygonCount; ++n) {
        TMeshPolygon p = source.polygons[n];
        // Corner numbers count from the source's own first vertex: behind 24 target vertices,
        // corner 3 becomes 27.
        for (int k = 1; k <= 4; ++k) p.corners[k] = static_cast<std::uint16_t>(p.corners[k] + a);
        polygons[first + n - 1] = p;
    }
    target.polygonCount = static_cast<std::uint16_t>(first + source.polygonCount);
}

void MeshAppend2(TMeshData2& target, const TMeshData2& source) {
    MeshAppend(target, source);
}

// Mirrors at x = 0, so a part from 0 to 1000 then lies from -1000 to 0. The stored normals turn
// along with it, or a side would be shaded as if it still faced the old way.
void MeshMirrorX(TMeshData2& mesh) {
    for (int n = 1; n <= mesh.vertexCount; ++n) {
        TMeshVertex& v = mesh.vertices[n];
        v.x = -v.x;
        v.nx = -v.nx;
    }
    for (int n = 1; n <= mesh.polygonCount; ++n) mesh.polygons[n].nx = -mesh.polygons[n].nx;
}

void MeshClampXMax(TMeshData2& mesh, std::int32_t limit) {
    // Vertices past the limit are pushed onto it and keep their texture coordinates: a box 800
    // long clamped to 500 shows the texture of 800 squeezed into 500.
    const auto l = static_cast<float>(limit);
    for (int n = 1; n <= mesh.vertexCount; ++n)
        if (mesh.vertices[n].x > l) mesh.vertices[n].x = ClampedCoordinate(l);
}

void MeshClampYMin(TMeshData2& mesh, std::int32_t limit) {
    const auto l = static_cast<float>(limit);
    for (int n = 1; n <= mesh.vertexCount; ++n)
        if (mesh.vertices[n].y < l) mesh.vertices[n].y = ClampedCoordinate(l);
}

void MeshClampZMin(TMeshData2& mesh, std::int32_t limit) {
    const auto l = static_cast<float>(limit);
    for (int n = 1; n <= mesh.vertexCount; ++n)
        if (mesh.vertices[n].z < l) mesh.vertices[n].z = ClampedCoordinate(l);
}

void MeshShortenX(TMeshData2& mesh, std::int32_t d) {
    if (mesh.vertexCount == 0) return;
    TBoundingbox box;
    MeshGetBoundingbox(box, mesh);
    // Measured once, before anything moves. A box from 0 to 800 with d = 50 gets the limit 750; a
    // negative d puts the limit past the mesh and changes nothing.
    const float limit = box.maxX - static_cast<float>(d);
    for (int n = 1; n <= mesh.vertexCount; ++n)
        if (mesh.vertices[n].x > limit) mesh.vertices[n].x = ClampedCoordinate(limit);
}

void MeshShiftTextureU(TMeshData2& mesh, std::int32_t d) {
    const float shift = Span(d);
    // Goes over the vertices, not the polygon corners, so a vertex shared by several polygons
    // shifts just once.
    for (int n = 1; n <= mesh.vertexCount; ++n) mesh.vertices[n].u += shift;
}

void MeshSetTexture(TMeshData2& mesh, TextureId texture) {
    for (int n = 1; n <= mesh.polygonCount; ++n) mesh.polygons[n].texture = texture;
}

void MeshSetPolygonTexture(TMeshData2& mesh, int n, TextureId texture) {
    SetPolygonTextureIfUsed(mesh, n, texture);
}

void MeshSetPolygonColour(TMeshData2& mesh, int n, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                          std::uint8_t alpha) {
    if (TMeshPolygon* p = PolygonInUse(mesh, n)) p->colour = TMeshColour{red, green, blue, alpha};
}

void MeshSetPolygonGrey(TMeshData2& mesh, int n, std::uint8_t grey) {
    MeshSetPolygonColour(mesh, n, grey, grey, grey, 255);
}

void MeshSetAllGlass(TMeshData2& mesh) {
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        mesh.polygons[n].flags |= kPolygonGlass;
        mesh.polygons[n].texture = GlasTexture;
    }
}

void MeshSetAllMilchglas(TMeshData2& mesh) {
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        // Milchglas carries the glass flag too, so a test for kPolygonGlass finds both kinds.
        mesh.polygons[n].flags |= kPolygonMilchglas | kPolygonGlass;
        mesh.polygons[n].texture = MilchglasTexture;
    }
}

// ---- Face texturing by face code ---------------------------------------------------------------------

void MeshSetGroupTextureId(TMeshData2& mesh, int code, TextureId texture) {
    // Knows only the codes 1 to 3; the codes 4 and 5 do nothing here and must come through
    // MeshSetTextureByCode.
    if (code == 2 || code == 3) SetPolygonTextureIfUsed(mesh, 1, texture);
    if (code == 1 || code == 3) SetPolygonTextureIfUsed(mesh, 2, texture);
}

void MeshSetGroupTextureId2(TMeshData2& mesh, int code, TextureId texture) {
    // For two boxes appended one after the other: the first has polygons 1 to 6, so 7 and 8 are
    // the bottom and top of the second. With a single box they are past the count and skipped.
    if (code == 2 || code == 3) {
        SetPolygonTextureIfUsed(mesh, 1, texture);
        SetPolygonTextureIfUsed(mesh, 7, texture);
    }
    if (code == 1 || code == 3) {
        SetPolygonTextureIfUsed(mesh, 2, texture);
        SetPolygonTextureIfUsed(mesh, 8, texture);
    }
}

void MeshSetGroupTextureIdAlias(TMeshData2& mesh, int code, TextureId texture) {
    MeshSetGroupTextureId(mesh, code, texture);
}

// Translates 4 to the second polygon and 5 to the first, 3 to both. The codes 1 and 2 have no case
// here and leave the mesh alone.
void MeshSetTextureByCode(TMeshData2& mesh, int code, TextureId texture) {
    switch (code) {
        case 3:
            MeshSetGroupTextureId(mesh, 3, texture);
            break;
        case 4:
            MeshSetGroupTextureId(mesh, 1, texture);
            break;
        case 5:
            MeshSetGroupTextureId(mesh, 2, texture);
            break;
        default:
            break;
    }
}

void MeshSetGroupTextureRect(TMeshData2& mesh, int code, TextureId texture, const TUVRect& rect) {
    const float ua = rect.ua, ub = rect.ub, va = rect.va, vb = rect.vb;
    if (SelectsFirst(code)) {
        SetPolygonTextureIfUsed(mesh, 1, texture);
        SetFaceUV(mesh, 1, {ua, va, ub, va, ub, vb, ua, vb});
    }
    if (SelectsSecond(code)) {
        SetPolygonTextureIfUsed(mesh, 2, texture);
        // Runs u the other way than on polygon 1. The two faces of a box are seen from opposite
        // sides, so this makes the picture read the same way round on both.
        SetFaceUV(mesh, 2, {ub, vb, ua, vb, ua, va, ub, va});
    }
}

void MeshSetGroupTextureScaled(TMeshData2& mesh, int code, TextureId texture, float s, float t) {
    MeshSetGroupTextureRect(mesh, code, texture, {0.0f, s, 0.0f, t});
}

void MeshSetGroupTextureUV(TMeshData2& mesh, int code, TextureId texture) {
    MeshSetGroupTextureScaled(mesh, code, texture, 1.0f, 1.0f);
}

void MeshSetGroupTexturePart(TMeshData2& mesh, int code, TextureId texture, float vstart) {
    MeshSetGroupTextureRect(mesh, code, texture, {0.0f, 1.0f, vstart, 1.0f});
}

void MeshSetGroupTextureHalf(TMeshData2& mesh, int code, int half, TextureId texture) {
    // Half 5 shows u from 0 to 0.5, half 4 from 0.5 to 1; any other value changes nothing.
    if (half == 5) MeshSetGroupTextureRect(mesh, code, texture, {0.0f, 0.5f, 0.0f, 1.0f});
    if (half == 4) MeshSetGroupTextureRect(mesh, code, texture, {0.5f, 1.0f, 0.0f, 1.0f});
}

void MeshRotateGroupUV(TMeshData2& mesh, int code) {
    // Works on the first polygon only, so code 3, which elsewhere includes it, is turned away as
    // well.
    if (code != 2 && code != 5) return;
    TMeshPolygon* p = PolygonInUse(mesh, 1);
    if (!p) return;
    for (int k = 1; k <= 4; ++k) {
        TMeshVertex& v = mesh.vertices[p->corners[k]];
        // Moves each corner one place on: (0,0) to (0,1) to (1,1) to (1,0) to (0,0), a quarter
        // turn of the picture. The comparisons are exact, so the face must carry plain 0 and 1, as
        // MeshSetGroupTextureUV sets them.
        if (v.u == 0.0f && v.v == 0.0f) {
            v.v = 1.0f;
        } else if (v.u == 0.0f && v.v == 1.0f) {
            v.u = 1.0f;
        } else if (v.u == 1.0f && v.v == 1.0f) {
            v.v = 0.0f;
        } else if (v.u == 1.0f && v.v == 0.0f) {
            v.u = 0.0f;
        } else {
            v.u = 1.0f;
        }
    }
}

void MeshSetGroupGlass(TMeshData2& mesh, int code) {
    // The codes 1 and 2 select nothing here, unlike in MeshSetGroupTextureRect.
    if (code == 5 || code == 3) {
        AddPolygonFlags(mesh, 1, kPolygonGlass);
        SetPolygonTextureIfUsed(mesh, 1, GlasTexture);
    }
    if (code == 4 || code == 3) {
        AddPolygonFlags(mesh, 2, kPolygonGlass);
        SetPolygonTextureIfUsed(mesh, 2, GlasTexture);
    }
}

void MeshSetGroupMilchglasFlags(TMeshData2& mesh, int code) {
    // Sets the flags alone and leaves the texture as it is.
    if (code == 5 || code == 3) AddPolygonFlags(mesh, 1, kPolygonMilchglas | kPolygonGlass);
    if (code == 4 || code == 3) AddPolygonFlags(mesh, 2, kPolygonMilchglas | kPolygonGlass);
}

void MeshSetBoxUnitUV(TMeshData2& mesh, float factor) {
    if (mesh.polygonCount < 6) return;
    // Reads the height in texture repeats from the u that MeshMakeBoxCorners gave p2. It must be
    // read before face 3 is rewritten below, and the function run once per box: afterwards this
    // corner holds 1 - k.
    const float k = mesh.vertices[mesh.polygons[3].corners[2]].u;
    const float m = k * factor;
    SetFaceUV(mesh, 1, {0, 0, 1, 0, 1, 1, 0, 1});
    SetFaceUV(mesh, 2, {0, 1, 1, 1, 1, 0, 0, 0});
    // The narrow sides show strips from the edge of the picture. With k = 0.04 and factor 2, face
    // 3 takes u from 0.96 to 1, face 5 from 0 to 0.04, face 4 takes v from 0.92 to 1 and face 6
    // from 0 to 0.08.
    SetFaceUV(mesh, 3, {1, 1, 1 - k, 1, 1 - k, 0, 1, 0});
    SetFaceUV(mesh, 4, {0, 1, 0, 1 - m, 1, 1 - m, 1, 1});
    SetFaceUV(mesh, 5, {0, 0, k, 0, k, 1, 0, 1});
    SetFaceUV(mesh, 6, {1, 0, 1, m, 0, m, 0, 0});
}

}  // namespace kv
