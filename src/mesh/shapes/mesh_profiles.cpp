// Extruded outlines and profiles: boards over outlines, bowed panels and boxes, cove blocks.
#include "mesh/shapes/mesh_profiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/vector.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

float Span(float millimetres) {
    return millimetres / kTextureScale;
}

float F(std::int32_t value) {
    return static_cast<float>(value);
}

TVector Raised(const TVector& p, float height) {
    return TVector{p.x, p.y + height, p.z};
}

// The square root of a sum of two squares formed in 32-bit integers (an overflow is a run-time error).
double RootOfSquares(std::int32_t a, std::int32_t b) {
    return std::sqrt(static_cast<double>(CheckedAdd(CheckedMul(a, a), CheckedMul(b, b))));
}

// The arc's offset at t in full precision; the arcsine's argument is kept within [-1, 1], which
// rounding can leave for a half-circle bow.
double BowOffset(std::int32_t length, std::int32_t bulge, float centre, double t) {
    if (bulge == 0) return 0.0;
    const double c = centre;
    const double s = std::clamp((t - length / 2.0) / c, -1.0, 1.0);
    return bulge + c - c * std::cos(std::asin(s));
}

// The largest segment counts whose bodies fit the buffer.
constexpr int FittingSegments(int verticesPerSegment, int fixedVertices, int polygonsPerSegment,
                              int fixedPolygons) {
    return std::min((kMeshMaxVertices - fixedVertices) / verticesPerSegment,
                    (kMeshMaxPolygons - fixedPolygons) / polygonsPerSegment);
}
constexpr int kMaxProfileSegments = FittingSegments(8, 16, 4, 2);
constexpr int kMaxBowedBoxSegments = FittingSegments(5, 13, 4, 2);
constexpr int kMaxTriangleBoardSegments = FittingSegments(10, 10, 3, 2);

bool SegmentsFit(SegmentCount segments, int most) {
    return segments.value >= 1 && segments.value <= most;
}

// Six flat quads over a bottom outline p and a top outline t in the face pattern of MeshMakeBoxCorners.
void BoxOfEightCorners(TMeshData2& mesh, const std::array<TVector, 4>& p, const std::array<TVector, 4>& t,
                       float sA, float sB, float sC, TextureId texture) {
    MeshClear(mesh);
    MeshAddQuadUV(mesh, {p[3], p[0], p[1], p[2]}, {0, 0, sB, 0, sB, sA, 0, sA}, texture);  // bottom
    MeshAddQuadUV(mesh, {t[2], t[1], t[0], t[3]}, {0, sA, sB, sA, sB, 0, 0, 0}, texture);  // top
    MeshAddQuadUV(mesh, {t[1], p[1], p[0], t[0]}, {0, 0, sC, 0, sC, sA, 0, sA}, texture);  // side p1-p2
    MeshAddQuadUV(mesh, {t[2], p[2], p[1], t[1]}, {0, 0, sC, 0, sC, sB, 0, sB}, texture);  // side p2-p3
    MeshAddQuadUV(mesh, {t[3], p[3], p[2], t[2]}, {0, 0, sC, 0, sC, sA, 0, sA}, texture);  // side p3-p4
    MeshAddQuadUV(mesh, {t[0], p[0], p[3], t[3]}, {0, 0, sC, 0, sC, sB, 0, sB}, texture);  // side p4-p1
}

// A flat quad whose corners take (x/500, z/500): the floor-plan faces.
void AddPlanQuad(TMeshData2& mesh, const TQuad& quad, TextureId texture) {
    const TVector &p1 = quad.p1, &p2 = quad.p2, &p3 = quad.p3, &p4 = quad.p4;
    MeshAddQuadUV(
        mesh, {p1, p2, p3, p4},
        {Span(p1.x), Span(p1.z), Span(p2.x), Span(p2.z), Span(p3.x), Span(p3.z), Span(p4.x), Span(p4.z)},
        texture);
}

// ---- Profile extrusion ----------------------------------------------------------------------------------

// One edge of a profiled panel: n + 1 vertices from x = 0 to width at z = 0, on the straight line at
// base or on the arc through (0, base), (width/2, base + bulge), (width, base). Returns the arc's
// centre measured from its apex (0 for a straight edge).
float ProfileRow(TMeshData2& mesh, int n, std::int32_t width, std::int32_t base, std::int32_t bulge,
                 float vHeight) {
    const float centre = bulge != 0 ? BowCentre(width, bulge) : 0.0f;
    for (int i = 0; i <= n; ++i) {
        const double x = static_cast<double>(i) * width / n;
        const auto y = static_cast<float>(base + BowOffset(width, bulge, centre, x));
        const float v = vHeight != 0.0f ? y / vHeight : 0.0f;
        MeshAddVertexNormal(mesh, TVector{static_cast<float>(x), y, 0.0f}, TVector{0.0f, 0.0f, 1.0f},
                            static_cast<float>(i) / static_cast<float>(n), v);
    }
    return centre;
}

// One edge of a profiled panel as a strip of smooth quads from the front row (first vertex front, v 0)
// to the back row (first vertex back, v 1). outward is +1 for the top edge and -1 for the bottom one:
// a straight edge gets (0, outward, 0), a bow the normal of its arc pointing out of the panel.
struct ProfileEdge {
    int front;           // the first vertex of the front row
    int back;            // the first vertex of the back row
    std::int32_t base;   // the edge's base height
    std::int32_t bulge;  // its bulge
    float centre;        // the row's centre from ProfileRow
    float outward;       // +1 for the top edge, -1 for the bottom one
};
void ProfileStrip(TMeshData2& mesh, int n, std::int32_t width, const ProfileEdge& edge, TextureId texture) {
    const int front = edge.front, back = edge.back;
    const std::int32_t base = edge.base, bulge = edge.bulge;
    const float centre = edge.centre, outward = edge.outward;
    // The arc's own centre: the row's centre is measured from the apex at base + bulge.
    const TVector c{F(width) / 2.0f, F(base) + F(bulge) + centre, 0.0f};
    const int code = SignCode(bulge);
    const float radialSign = (code == 2 ? 1.0f : -1.0f) * outward;
    const int s = mesh.vertexCount;
    for (const auto& [first, v] : {std::pair{front, 0.0f}, std::pair{back, 1.0f}}) {
        for (int i = 0; i <= n; ++i) {
            TMeshVertex copy = mesh.vertices[first + i];
            copy.u = width != 0 ? copy.x / F(width) : 0.0f;
            copy.v = v;
            TVector normal{0.0f, outward, 0.0f};
            if (code != 1) {
                TVector radial;
                VectorSub(VertexPosition(copy), c, radial);
                VectorNormalize(radial, normal);
                VectorScale(normal, normal, radialSign);
            }
            SetVertexNormal(copy, normal);
            MeshAddVertexCopy(mesh, copy);
        }
    }
    for (int i = 1; i <= n; ++i)
        MeshAddQuadSmooth(mesh, s + i, s + i + 1, s + i + n + 2, s + i + n + 1, texture);
}

// ---- Bowed box ----------------------------------------------------------------------------------------

// The four outline corners of a bowed box ring and their normals, counter-clockwise from (0, 0).
using Ring = std::array<TVector, 4>;

Ring CornerNormals(float ny) {
    Ring normals{TVector{-1, ny, -1}, TVector{1, ny, -1}, TVector{1, ny, 1}, TVector{-1, ny, 1}};
    for (TVector& n : normals) VectorNormalizeSelf(n);
    return normals;
}

Ring PlainRing(std::int32_t width, std::int32_t depth, float y) {
    return {TVector{0, y, 0}, TVector{F(width), y, 0}, TVector{F(width), y, F(depth)},
            TVector{0, y, F(depth)}};
}

// A cap: the four corners with their normals and (x/500, z/500), and a smooth quad over them.
void AddBowedCap(TMeshData2& mesh, const Ring& corners, const Ring& normals, TextureId texture) {
    for (std::size_t j = 0; j < 4; ++j)
        MeshAddVertexNormal(mesh, corners[j], normals[j], Span(corners[j].x), Span(corners[j].z));
    const int n = mesh.vertexCount;
    MeshAddQuadSmooth(mesh, n - 3, n - 2, n - 1, n, texture);
}

// The four corners and the first again, u running along the outline; returns the first vertex.
int AddBowedRing(TMeshData2& mesh, const Ring& corners, const Ring& normals, float v) {
    const int first = mesh.vertexCount + 1;
    float travelled = 0.0f;
    for (std::size_t j = 0; j <= 4; ++j) {
        if (j > 0) travelled += VectorDistance(corners[j - 1], corners[j % 4]);
        MeshAddVertexNormal(mesh, corners[j % 4], normals[j % 4], Span(travelled), v);
    }
    return first;
}

void JoinRings(TMeshData2& mesh, int p, int q, TextureId texture) {
    for (int j = 0; j <= 3; ++j) MeshAddQuadSmooth(mesh, p + j, p + j + 1, q + j + 1, q + j, texture);
}

}  // namespace

void TexturProfilClear(TTexturProfil& profile) {
    profile = TTexturProfil{};
}

float BowCentre(std::int32_t length, std::int32_t bulge) {
    if (bulge == 0) return 0.0f;
    const double b = bulge;
    const double half = length / 2.0;
    return static_cast<float>((b * b - half * half) / (2.0 * b) - b);
}

float BowHeightAt(std::int32_t length, std::int32_t bulge, float centre, float t) {
    return static_cast<float>(BowOffset(length, bulge, centre, t));
}

int SignCode(std::int32_t x) {
    return x < 0 ? 0 : (x == 0 ? 1 : 2);
}

// ---- Boards over outlines ---------------------------------------------------------------------------------

void MeshMakeTrapezoidBox(TMeshData2& mesh, std::int32_t d1, std::int32_t d2, std::int32_t width,
                          std::int32_t height, TextureId texture) {
    MeshClear(mesh);
    const float w = F(width), h = F(height);
    const TVector p1{0, 0, 0}, p2{w, 0, 0}, p3{w, 0, F(d2)}, p4{0, 0, F(d1)};
    const TVector t1 = Raised(p1, h), t2 = Raised(p2, h), t3 = Raised(p3, h), t4 = Raised(p4, h);
    AddPlanQuad(mesh, {p1, p2, p3, p4}, texture);                                // bottom
    AddPlanQuad(mesh, {t1, t4, t3, t2}, texture);                                // top
    MeshAddQuadUVScaled(mesh, {p2, p1, t1, t2}, Span(w), Span(h), texture);      // front, z = 0
    MeshAddQuadUVScaled(mesh, {p4, p3, t3, t4}, Span(w), Span(h), texture);      // slanted back
    MeshAddQuadUVScaled(mesh, {p1, p4, t4, t1}, Span(F(d1)), Span(h), texture);  // side x = 0
    MeshAddQuadUVScaled(mesh, {p3, p2, t2, t3}, Span(F(d2)), Span(h), texture);  // side x = width
}

void MeshMakeTrapezoidBoardWithEnd(TMeshData2& mesh, std::int32_t length, std::int32_t endDepth,
                                   std::int32_t endLength, std::int32_t startDepth, std::int32_t height,
                                   TextureId texture) {
    const std::int32_t trapezoidLength = CheckedSub(length, endLength);
    MeshMakeTrapezoidBox(mesh, startDepth, endDepth, trapezoidLength, height, texture);
    ScratchMesh end;
    MeshMakeBox(end, endDepth, endLength, height, texture);
    MeshShiftTextureU(end, trapezoidLength);
    MeshTransform(end, length, 0, 0, -90.0f, 0.0f, 0.0f);
    MeshAppend(mesh, end);
}

void MeshMakeSlopedBox(TMeshData2& mesh, std::int32_t width, std::int32_t depth, std::int32_t height,
                       std::int32_t rise, TextureId texture) {
    // Without a width there is no slope to follow.
    if (width == 0) {
        MeshMakeBox(mesh, width, depth, height, texture);
        return;
    }
    const auto slanted = static_cast<std::int32_t>(std::trunc(RootOfSquares(width, rise)));
    const float s = F(rise) / F(width);
    const float w = F(width), d = F(depth), c = F(rise), h = F(height);
    const std::array<TVector, 4> p{TVector{0, 0, 0}, TVector{w, c, 0}, TVector{w, c, d}, TVector{0, 0, d}};
    std::array<TVector, 4> t{};
    for (std::size_t j = 0; j < 4; ++j) t[j] = Raised(p[j], h);
    if (s != 0.0f) {
        // The top face keeps the slope and lies the height above it: the top corners stay at the heights
        // of the bottom corners and move back along the slope by k = h / s. For a falling slope (k < 0)
        // that is a move toward +x; moving toward -x there as well would put the top face under the
        // bottom one and turn the body inside out.
        const std::int32_t k = TruncToInt(h / s);
        for (std::size_t j = 0; j < 4; ++j) t[j] = TVector{p[j].x - F(k), p[j].y, p[j].z};
    }
    BoxOfEightCorners(mesh, p, t, Span(F(slanted)), Span(d), Span(h), texture);
}

void MeshMakeDiagonalBoard(TMeshData2& mesh, std::int32_t x, std::int32_t z, std::int32_t width,
                           std::int32_t height, TextureId texture) {
    MeshClear(mesh);
    const float X = F(x), Z = F(z), b = F(width), h = F(height);
    const std::int32_t inner = CheckedSub(x, width);
    const float xb = F(inner);
    const auto l1 = static_cast<float>(RootOfSquares(inner, CheckedSub(z, width)));
    const auto l2 = static_cast<float>(RootOfSquares(x, z));
    const TVector a{0, 0, 0}, e{X, 0, Z}, f{xb, 0, Z}, g{0, 0, b};
    const TVector aT = Raised(a, h), eT = Raised(e, h), fT = Raised(f, h), gT = Raised(g, h);
    // bottom and top
    MeshAddQuadUV(mesh, {a, e, f, g}, {0, 0, Span(X), 0, Span(xb), Span(b), 0, Span(b)}, texture);
    MeshAddQuadUV(mesh, {aT, gT, fT, eT}, {0, 0, 0, Span(b), Span(xb), Span(b), Span(X), 0}, texture);
    // end at x = 0, inner long face, end along z = Z, outer long face
    MeshAddQuadUVScaled(mesh, {a, g, gT, aT}, Span(b), Span(h), texture);
    MeshAddQuadUVScaled(mesh, {g, f, fT, gT}, Span(l1), Span(h), texture);
    MeshAddQuadUVScaled(mesh, {f, e, eT, fT}, Span(b), Span(h), texture);
    MeshAddQuadUVScaled(mesh, {a, e, eT, aT}, Span(l2), Span(h), texture);
}

void MeshMakeEckboden(TMeshData2& mesh, std::int32_t width, std::int32_t bevel, std::int32_t depth,
                      std::int32_t arm, std::int32_t thickness, TextureId texture) {
    MeshClear(mesh);
    const float W = F(width), k = F(bevel), D = F(depth), c = F(arm), t = F(thickness);
    const std::array<TVector, 7> outline{TVector{0, 0, 0},     TVector{W, 0, 0},         TVector{W, 0, D},
                                         TVector{W - c, 0, D}, TVector{W - c, 0, D - k}, TVector{k, 0, c},
                                         TVector{0, 0, c}};
    // The bevel's length is taken as 1.4 times the bevel.
    const std::array<float, 7> lengths{W, D, c, k, k * 1.4f, k, c};
    for (std::size_t j = 0; j < outline.size(); ++j) {
        const TVector& from = outline[j];
        const TVector& to = outline[(j + 1) % outline.size()];
        MeshAddQuadUVScaled(mesh, {from, Raised(from, t), Raised(to, t), to}, Span(t), Span(lengths[j]),
                            texture);
    }
    // The floor plan in three pieces, with the help of the points (W, c) and (W, D - k).
    const TVector wc{W, 0, c}, wdk{W, 0, D - k};
    const std::array<std::array<TVector, 4>, 3> pieces{{
        {outline[0], outline[1], wc, outline[6]},   // front strip
        {outline[5], wc, wdk, outline[4]},          // middle piece with the bevel
        {outline[4], wdk, outline[2], outline[3]},  // end piece
    }};
    for (const auto& q : pieces) {
        AddPlanQuad(mesh, {q[0], q[1], q[2], q[3]}, texture);
        AddPlanQuad(mesh, {Raised(q[0], t), Raised(q[3], t), Raised(q[2], t), Raised(q[1], t)}, texture);
    }
}

// ---- Segmented bodies -------------------------------------------------------------------------------------

void MeshMakeGriffLippe(TMeshData2& mesh, std::int32_t length, TextureId texture) {
    MeshExtrudeProfile(mesh, {.height = 2,
                              .width = 48,
                              .topBulge = 8,
                              .bottomBulge = -8,
                              .segments = SegmentCount(5),
                              .depth = length,
                              .texture = texture});
}

void MeshExtrudeProfile(TMeshData2& mesh, const ProfileParams& profile) {
    const std::int32_t height = profile.height, width = profile.width, topBulge = profile.topBulge,
                       bottomBulge = profile.bottomBulge, depth = profile.depth;
    const SegmentCount segments = profile.segments;
    const TextureId texture = profile.texture;
    MeshClear(mesh);
    if (!SegmentsFit(segments, kMaxProfileSegments)) return;
    const int n = segments.value;
    // v runs over the whole height the two edges span.
    const float vHeight =
        F(height) + (topBulge > 0 ? F(topBulge) : 0.0f) + (bottomBulge < 0 ? -F(bottomBulge) : 0.0f);

    const float topCentre = ProfileRow(mesh, n, width, height, topBulge, vHeight);   // 1..n+1
    const float bottomCentre = ProfileRow(mesh, n, width, 0, bottomBulge, vHeight);  // n+2..2n+2
    ScratchMesh back;
    MeshAppend(back, mesh);

    for (int i = 1; i <= n; ++i) MeshAddQuad(mesh, i, i + 1, i + n + 2, i + n + 1, texture, true);
    MeshTranslate(back, 0, 0, depth);
    for (int i = 1; i <= n; ++i) MeshAddQuad(back, i, i + n + 1, i + n + 2, i + 1, texture, true);
    MeshAppend(mesh, back);  // vertices 2n+3..4n+4, polygons n+1..2n

    auto at = [&mesh](int vertex) { return VertexPosition(mesh.vertices[vertex]); };
    MeshAddQuadTex(mesh, {at(1), at(n + 2), at(3 * n + 4), at(2 * n + 3)}, texture);          // x = 0
    MeshAddQuadTex(mesh, {at(n + 1), at(3 * n + 3), at(4 * n + 4), at(2 * n + 2)}, texture);  // x = width

    ProfileStrip(mesh, n, width,
                 {.front = 1,
                  .back = 2 * n + 3,
                  .base = height,
                  .bulge = topBulge,
                  .centre = topCentre,
                  .outward = 1.0f},
                 texture);
    ProfileStrip(mesh, n, width,
                 {.front = n + 2,
                  .back = 3 * n + 4,
                  .base = 0,
                  .bulge = bottomBulge,
                  .centre = bottomCentre,
                  .outward = -1.0f},
                 texture);
}

void MeshApplyTexturProfil(TMeshData2& mesh, SegmentCount segments, TextureId texture,
                           const TTexturProfil& profile) {
    if (profile.pictureHeight == 0 || profile.pictureWidth == 0) return;
    const int n = segments.value;
    if (n < 1 || n > kTexturProfilMaxSegments || mesh.vertexCount < 4 * n + 4) return;
    for (int p = 1; p <= 2 * n; ++p) MeshSetPolygonTexture(mesh, p, texture);
    const float pw = F(profile.pictureWidth), ph = F(profile.pictureHeight);
    auto place = [&mesh](int vertex, float u, float v) {
        mesh.vertices[vertex].u = u;
        mesh.vertices[vertex].v = v;
    };
    for (int i = 0; i <= n; ++i) {
        const float topU = profile.topX[i] / pw, topV = profile.topY[i] / ph;
        const float bottomU = profile.bottomX[i] / pw, bottomV = profile.bottomY[i] / ph;
        place(i + 1, topU, topV);
        place(2 * n + 3 + i, topU, topV);
        place(n + 2 + i, bottomU, bottomV);
        place(3 * n + 4 + i, bottomU, bottomV);
    }
}

void MeshMakeBowedBox(TMeshData2& mesh, const BowedBoxParams& box) {
    const std::int32_t height = box.height, width = box.width, depth = box.depth, bulgeX0 = box.bulgeX0,
                       bulgeXW = box.bulgeXW, bulgeZ0 = box.bulgeZ0, bulgeZD = box.bulgeZD;
    const SegmentCount segments = box.segments;
    const TextureId texture = box.texture;
    MeshClear(mesh);
    if (!SegmentsFit(segments, kMaxBowedBoxSegments)) return;
    const int n = segments.value;
    // The side z = 0 bows toward -z: its bulge is taken with reversed sign so that positive is outward.
    const std::int32_t bulgeFront = CheckedSub(0, bulgeZ0);
    const float cX0 = BowCentre(height, bulgeX0), cXW = BowCentre(height, bulgeXW);
    const float cZ0 = BowCentre(height, bulgeFront), cZD = BowCentre(height, bulgeZD);
    const Ring down = CornerNormals(-1.0f), level = CornerNormals(0.0f), up = CornerNormals(1.0f);

    AddBowedCap(mesh, PlainRing(width, depth, 0.0f), down, texture);
    int previous = AddBowedRing(mesh, PlainRing(width, depth, 0.0f), down, 0.0f);
    for (int l = 1; l <= n - 1; ++l) {
        const auto y = static_cast<float>(static_cast<double>(height) * l / n);
        const float oX0 = BowHeightAt(height, bulgeX0, cX0, y), oXW = BowHeightAt(height, bulgeXW, cXW, y);
        const float oZ0 = BowHeightAt(height, bulgeFront, cZ0, y), oZD = BowHeightAt(height, bulgeZD, cZD, y);
        const Ring corners{TVector{-oX0, y, oZ0}, TVector{F(width) + oXW, y, oZ0},
                           TVector{F(width) + oXW, y, F(depth) + oZD}, TVector{-oX0, y, F(depth) + oZD}};
        const int ring = AddBowedRing(mesh, corners, level, Span(y));
        JoinRings(mesh, previous, ring, texture);
        previous = ring;
    }
    const int top = AddBowedRing(mesh, PlainRing(width, depth, F(height)), up, Span(F(height)));
    JoinRings(mesh, previous, top, texture);
    AddBowedCap(mesh, PlainRing(width, depth, F(height)), up, texture);
}

void MeshMakeTriangleBoard(TMeshData2& mesh, std::int32_t radius, std::int32_t height, SegmentCount segments,
                           TextureId texture) {
    MeshClear(mesh);
    if (!SegmentsFit(segments, kMaxTriangleBoardSegments)) return;
    const int n = segments.value;
    const float r = F(radius), h = F(height);
    MeshAddQuadUVScaled(mesh, {TVector{r, h, 0}, TVector{r, 0, 0}, TVector{0, 0, 0}, TVector{0, h, 0}},
                        Span(h), Span(r), texture);  // side z = 0
    MeshAddQuadUVScaled(mesh, {TVector{r, h, 0}, TVector{r, 0, 0}, TVector{r, 0, r}, TVector{r, h, r}},
                        Span(h), Span(r), texture);  // side x = radius

    // The arc's vertices, bottom and top, normals toward the arc's centre (0, y, radius).
    TVector a{0, 0, 0};
    MeshAddVertexNormal(mesh, a, TVector{0, 0, 1}, 0.0f, 0.0f);
    MeshAddVertexNormal(mesh, Raised(a, h), TVector{0, 0, 1}, Span(h), 0.0f);
    int previousBottom = mesh.vertexCount - 1;
    float travelled = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const double theta = static_cast<double>(i) * (std::numbers::pi / 2.0) / n;
        const auto sine = static_cast<float>(std::sin(theta)), cosine = static_cast<float>(std::cos(theta));
        const TVector b{r * sine, 0, r - r * cosine};
        const TVector aSide{r, 0, a.z}, bSide{r, 0, b.z};
        for (const float y : {0.0f, h}) {
            const TVector q1 = Raised(a, y), q2 = Raised(b, y), q3 = Raised(bSide, y), q4 = Raised(aSide, y);
            MeshAddQuadUV(mesh, {q1, q2, q3, q4},
                          {Span(q1.z), Span(q1.x), Span(q2.z), Span(q2.x), Span(q3.z), Span(q3.x), Span(q4.z),
                           Span(q4.x)},
                          texture);
        }
        travelled += VectorDistance(a, b);
        const TVector normal{-sine, 0, cosine};
        MeshAddVertexNormal(mesh, b, normal, 0.0f, Span(travelled));
        MeshAddVertexNormal(mesh, Raised(b, h), normal, Span(h), Span(travelled));
        const int bottom = mesh.vertexCount - 1;
        MeshAddQuadSmooth(mesh, previousBottom, previousBottom + 1, bottom + 1, bottom, texture);
        previousBottom = bottom;
        a = b;
    }
}

void MeshSetAllGrey(TMeshData2& mesh, std::uint8_t grey) {
    for (int p = 1; p <= mesh.polygonCount; ++p) MeshSetPolygonGrey(mesh, p, grey);
}

}  // namespace kv
