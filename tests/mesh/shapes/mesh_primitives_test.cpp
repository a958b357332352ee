// Tests of the mesh primitives: adders and their capacity, boxes, cylinders, tubes, light cones,
// append, edits and face-code texturing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "base/runtime_error.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/mesh_kit.h"

namespace kv {
namespace {

using test::BoxOf;
using test::CornerUV;
using test::CountsOf;
using test::MakeBox;
using test::MeshAudit;
using test::MeshCounts;
using test::Near;
using test::NearBox;
using test::UV;

// The two ids differ from each other and from the fixture's 901 to 903, so a polygon's texture
// tells which call wrote it.
constexpr TextureId kWood{42};
constexpr TextureId kDecor{43};

// Polygons and corners are numbered from 1 but the expected array from 0, hence the k - 1.
// Comparing corner by corner also pins the order in which the coordinates were assigned, not just
// the set of values.
void ExpectFaceUV(const TMeshData2& mesh, int polygon, const std::array<UV, 4>& expected) {
    for (int k = 1; k <= 4; ++k) {
        const UV got = CornerUV(mesh, polygon, k);
        EXPECT_NEAR(got.u, expected[k - 1].u, 1e-6f) << "polygon " << polygon << " corner " << k;
        EXPECT_NEAR(got.v, expected[k - 1].v, 1e-6f) << "polygon " << polygon << " corner " << k;
    }
}

// Fills a mesh with n vertices and p polygons (quads over vertices 1..4).
void Filled(TMeshData2& mesh, int vertices, int polygons) {
    // Clearing first lets a test fill the same mesh again for its next case.
    MeshClear(mesh);
    // The positions repeat every four vertices as (0,0), (1,0), (0,1), (1,1), because i % 4 / 2 is
    // an integer division. Any polygon count above 0 needs at least four vertices, since the quads
    // refer to vertices 1 to 4.
    for (int i = 0; i < vertices; ++i)
        MeshAddVertexUV(mesh, TVector{float(i % 2), float(i % 4 / 2), 0}, 0, 0);
    // The order 1, 2, 4, 3 walks around the unit square; 1, 2, 3, 4 would give a quad that crosses
    // itself.
    for (int i = 0; i < polygons; ++i) MeshAddQuadSmooth(mesh, 1, 2, 4, 3, kWood);
}

// The three fixed textures set for a test and put back afterwards.
class FixedTextures : public ::testing::Test {
protected:
    // The three textures are globals, so their values are saved before being overwritten. Distinct
    // ids let a test tell clear glass, frosted glass and the light cone apart.
    void SetUp() override {
        saved_ = {GlasTexture, MilchglasTexture, LichtkegelTexture};
        GlasTexture = TextureId(901);
        MilchglasTexture = TextureId(902);
        LichtkegelTexture = TextureId(903);
    }
    // Without this, later tests in the same process would see the ids 901 to 903. The indices
    // follow the order in which SetUp stored the values.
    void TearDown() override {
        GlasTexture = saved_[0];
        MilchglasTexture = saved_[1];
        LichtkegelTexture = saved_[2];
    }

private:
    std::array<TextureId, 3> saved_{};
};

// ---- Adders -------------------------------------------------------------------------------------

TEST(MeshAdders, QuadKindsWriteTheirFlagsNormalsAndDefaults) {
    ScratchMesh mesh;
    const TVector square[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (const TVector& p : square) MeshAddVertexUV(mesh, p, 0, 0);
    // A new vertex starts with the normal (1, 0, 0) and white. The face normal of this square is
    // (0, 0, 1), so the checks below can tell whether an adder wrote to the vertices.
    EXPECT_EQ(VertexNormal(mesh->vertices[1]), (TVector{1, 0, 0}));
    EXPECT_EQ(mesh->vertices[1].colour, kWhiteColour);

    // The smooth quad has to come before the flat one: both use the same four vertices, and the
    // flat adder overwrites the normals that the smooth adder is expected to leave alone.
    MeshAddQuadSmooth(mesh, 1, 2, 3, 4, kWood);
    EXPECT_EQ(mesh->polygons[1].flags, 0x21);
    EXPECT_EQ(VertexNormal(mesh->vertices[1]), (TVector{1, 0, 0}));  // smooth keeps vertex normals
    EXPECT_EQ(PolygonNormal(mesh->polygons[1]), (TVector{0, 0, 1}));

    MeshAddQuadFlat(mesh, 1, 2, 3, 4, kWood);
    EXPECT_EQ(mesh->polygons[2].flags, 0x61);
    // A flat quad copies its face normal into its corner vertices, so a vertex shared by flat
    // quads in different planes could not serve both.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(VertexNormal(mesh->vertices[n]), (TVector{0, 0, 1}));

    struct Ex {
        bool lit, vertexColours;
        std::uint8_t flags;
    };
    // The four rows show that the two options are independent bits on top of 0x41: lit adds 0x20
    // and vertexColours adds 0x80, so both together give 0xE1. The lit row without vertex colours
    // equals the flags of a flat quad.
    for (const Ex& e :
         {Ex{false, false, 0x41}, Ex{true, false, 0x61}, Ex{false, true, 0xC1}, Ex{true, true, 0xE1}}) {
        ASSERT_TRUE(MeshAddQuadEx(mesh, 1, 2, 3, 4, kDecor, e.lit, e.vertexColours));
        EXPECT_EQ(mesh->polygons[mesh->polygonCount].flags, e.flags);
    }
    for (int n = 1; n <= mesh->polygonCount; ++n) {
        EXPECT_EQ(mesh->polygons[n].colour, kWhiteColour);
        EXPECT_EQ(mesh->polygons[n].cornerMarker, 1);
        EXPECT_EQ(mesh->polygons[n].corners[4], 4);
    }
    EXPECT_TRUE(MeshAudit(mesh));
}

TEST(MeshAdders, SetVertexGrowsTheCountAndRefusesPastCapacity) {
    ScratchMesh mesh;
    const TMeshColour red{255, 0, 0, 128};
    // Vertices are numbered from 1, and writing number 5 of an empty mesh raises the count
    // straight to 5, although 1 to 4 were not written by this call.
    EXPECT_TRUE(MeshSetVertexColour(mesh, 5, red, 1, 2, 3, 0.5f, 0.25f));
    EXPECT_EQ(mesh->vertexCount, 5);
    EXPECT_EQ(mesh->vertices[5].colour, red);
    EXPECT_TRUE(MeshSetVertex(mesh, 3, 7, 8, 9, 0, 0));
    EXPECT_EQ(mesh->vertexCount, 5);  // never shrinks
    EXPECT_TRUE(MeshSetVertex(mesh, kMeshMaxVertices, 0, 0, 0, 0, 0));
    EXPECT_EQ(mesh->vertexCount, kMeshMaxVertices);
    // The two ends of the range behave differently: one past the capacity is refused with false,
    // while number 0 raises ERangeError.
    EXPECT_FALSE(MeshSetVertex(mesh, kMeshMaxVertices + 1, 0, 0, 0, 0, 0));
    EXPECT_THROW(MeshSetVertex(mesh, 0, 0, 0, 0, 0, 0), ERangeError);
}

TEST(MeshAdders, FullMeshesTakeNothingMore) {
    ScratchMesh mesh;
    const TVector p1{0, 0, 0}, p2{1, 0, 0}, p3{1, 1, 0}, p4{0, 1, 0};

    // With the vertex list exactly full, the adder returns without raising an error and the count
    // stays at the limit.
    Filled(mesh, kMeshMaxVertices, 0);
    MeshAddVertexUV(mesh, p1, 0, 0);
    EXPECT_EQ(mesh->vertexCount, kMeshMaxVertices);

    // A quad with its own vertices adds nothing unless all four vertices and the quad fit.
    Filled(mesh, kMeshMaxVertices - 3, 1);
    // Only three vertices are free and there is plenty of room for polygons, so the vertex limit
    // alone decides. The unchanged count shows that the quad did not leave three stray vertices
    // behind.
    MeshAddQuadTex(mesh, {p1, p2, p3, p4}, kWood);
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{kMeshMaxVertices - 3, 1}));
    EXPECT_FALSE(MeshAddColourQuad(mesh, {p1, p2, p3, p4}, 1, 1, kWood));
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{kMeshMaxVertices - 3, 1}));

    // Here the polygon list is full while almost all vertices are free. The adders that bring
    // their own four vertices must therefore check the polygon limit before adding any, or the
    // vertex count would rise above 4.
    Filled(mesh, 4, kMeshMaxPolygons);
    MeshAddQuadFlat(mesh, 1, 2, 3, 4, kDecor);
    MeshAddQuadSmooth(mesh, 1, 2, 3, 4, kDecor);
    EXPECT_FALSE(MeshAddQuad(mesh, 1, 2, 3, 4, kDecor, true));
    MeshAddQuadUVRect(mesh, {p1, p2, p3, p4}, {0, 1, 0, 1}, kDecor);
    EXPECT_FALSE(MeshAddColourQuadUV(mesh, {p1, p2, p3, p4}, {0, 1, 0, 1}, kDecor));
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{4, kMeshMaxPolygons}));
    // The refused quads used kDecor and the filling used kWood, so an empty result proves that no
    // existing polygon was overwritten either.
    EXPECT_TRUE(test::PolygonsWithTexture(mesh, kDecor).empty());

    // The other side of the limit: exactly four free vertices are enough, so the check must not be
    // one too strict.
    Filled(mesh, kMeshMaxVertices - 4, 0);
    MeshAddQuadTex(mesh, {p1, p2, p3, p4}, kWood);
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{kMeshMaxVertices, 1}));
}

TEST(MeshAdders, CornerNumbersOutsideTheBufferAreRunTimeErrors) {
    ScratchMesh mesh;
    Filled(mesh, 4, 0);
    // Corners are numbered from 1, which makes 0 invalid. The upper bound tested next is the size
    // of the buffer, not the four vertices in use.
    EXPECT_THROW(MeshAddQuadFlat(mesh, 0, 1, 2, 3, kWood), ERangeError);
    EXPECT_THROW(MeshAddQuadSmooth(mesh, 1, 2, 3, kMeshMaxVertices + 1, kWood), ERangeError);
    // The range check comes before the polygon is counted, so a throwing call leaves no
    // half-written polygon.
    EXPECT_EQ(mesh->polygonCount, 0);
    EXPECT_THROW(MeshSetPolygonTexture(mesh, kMeshMaxPolygons + 1, kWood), ERangeError);
}

TEST(MeshAdders, TexturedQuadsWithTheirOwnVertices) {
    ScratchMesh mesh;
    const TVector p1{0, 0, 0}, p2{10, 0, 0}, p3{10, 0, 10}, p4{0, 0, 10};
    // Each of the eight adders brings four vertices and one polygon, giving 32 and 8. Their order
    // here fixes the polygon numbers used in the checks below, so a new call belongs at the end.
    MeshAddQuadUV(mesh, {p1, p2, p3, p4}, {1, 2, 3, 4, 5, 6, 7, 8}, kWood);
    MeshAddQuadUVRect(mesh, {p1, p2, p3, p4}, {0.1f, 0.2f, 0.3f, 0.4f}, kWood);
    MeshAddQuadUVScaled(mesh, {p1, p2, p3, p4}, 2, 3, kWood);
    MeshAddQuadTex(mesh, {p1, p2, p3, p4}, kWood);
    MeshAddRectXZ(mesh, 1000, 500, 2, 1, kWood);
    MeshAddRectXY(mesh, 1000, 500, {0.5f, 1, 0, 0.25f}, kWood);
    MeshAddRectXYScaled(mesh, 1000, 500, kWood);
    ASSERT_TRUE(MeshAddColourQuad(mesh, {p1, p2, p3, p4}, 4, 5, kWood));
    ASSERT_EQ(CountsOf(mesh), (MeshCounts{32, 8}));
    ExpectFaceUV(mesh, 1, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}});
    // The rectangle is given as u from, u to, v from, v to: {0.1, 0.2, 0.3, 0.4} starts at (0.1,
    // 0.3) and ends at the opposite corner (0.2, 0.4).
    ExpectFaceUV(mesh, 2, {{{0.1f, 0.3f}, {0.2f, 0.3f}, {0.2f, 0.4f}, {0.1f, 0.4f}}});
    ExpectFaceUV(mesh, 3, {{{0, 0}, {2, 0}, {2, 3}, {0, 3}}});
    ExpectFaceUV(mesh, 4, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    ExpectFaceUV(mesh, 5, {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}});
    ExpectFaceUV(mesh, 6, {{{0.5f, 0}, {1, 0}, {1, 0.25f}, {0.5f, 0.25f}}});
    // The scaled rectangle derives its repeats from its size, one texture for every 500 units:
    // 1000 / 500 = 2 in u and 500 / 500 = 1 in v.
    ExpectFaceUV(mesh, 7, {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}});
    ExpectFaceUV(mesh, 8, {{{0, 0}, {4, 0}, {4, 5}, {0, 5}}});
    EXPECT_EQ(PolygonNormal(mesh->polygons[5]), (TVector{0, -1, 0}));  // floor rectangle faces down
    EXPECT_EQ(PolygonNormal(mesh->polygons[6]), (TVector{0, 0, 1}));
    // Polygon 6 owns vertices 21 to 24, so vertex 23 is its third corner, the one opposite the
    // origin.
    EXPECT_EQ(VertexPosition(mesh->vertices[23]), (TVector{1000, 500, 0}));
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(mesh->polygons[n].flags, 0x61) << n;
    EXPECT_TRUE(MeshAudit(mesh));
}

// ---- Boxes --------------------------------------------------------------------------------------

TEST(MeshMakeBox, TwentyFourVerticesSixOutwardFacesAndTheirTexture) {
    ScratchMesh mesh;
    MeshAddVertexUV(mesh, TVector{}, 0, 0);  // a fresh mesh: what was there goes
    // The arguments are width, depth and height, which become the extents in x, z and y. The box
    // starts at the origin, so y is 0 to 2000 and z is 0 to 600.
    MeshMakeBox(mesh, 1000, 600, 2000, kWood);
    ASSERT_EQ(CountsOf(mesh), (MeshCounts{24, 6}));
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(BoxOf(mesh), MakeBox(0, 1000, 0, 2000, 0, 600));
    EXPECT_EQ(test::PolygonsWithTexture(mesh, kWood).size(), 6u);

    // The face order is bottom, top, z = 0, far x, far z, x = 0. Other code addresses faces by
    // these numbers, the face codes 1 and 2 above all, so the order is part of the contract.
    const TVector normals[] = {{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
    for (int n = 1; n <= 6; ++n) {
        const TMeshPolygon& p = mesh->polygons[n];
        EXPECT_TRUE(Near(PolygonNormal(p), normals[n - 1])) << n;
        EXPECT_EQ(p.flags, 0x61) << n;
        // Faces share no vertices: face 3, for example, owns 9 to 12. That is what lets each box
        // corner carry a different normal and texture coordinate on each of the three faces
        // meeting there.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.corners[k], 4 * (n - 1) + k);
        for (int k = 1; k <= 4; ++k)
            EXPECT_TRUE(Near(VertexNormal(mesh->vertices[p.corners[k]]), normals[n - 1]));
    }
    // Bottom corners p4, p1, p2, p3 and the spans sA = 2 (width), sB = 1.2 (depth), sC = 4 (height).
    EXPECT_EQ(VertexPosition(mesh->vertices[1]), (TVector{0, 0, 600}));
    EXPECT_EQ(VertexPosition(mesh->vertices[5]), (TVector{1000, 2000, 600}));
    // Each span is the edge length divided by 500, so the texture keeps its scale whatever the
    // size of the box. On the bottom and top, u follows the depth and v the width; on the four
    // sides, u follows the height.
    const float a = 2, b = 1.2f, c = 4;
    ExpectFaceUV(mesh, 1, {{{0, 0}, {b, 0}, {b, a}, {0, a}}});
    ExpectFaceUV(mesh, 2, {{{0, a}, {b, a}, {b, 0}, {0, 0}}});
    ExpectFaceUV(mesh, 3, {{{0, 0}, {c, 0}, {c, a}, {0, a}}});
    ExpectFaceUV(mesh, 4, {{{0, 0}, {c, 0}, {c, b}, {0, b}}});
    ExpectFaceUV(mesh, 5, {{{0, 0}, {c, 0}, {c, a}, {0, a}}});
    ExpectFaceUV(mesh, 6, {{{0, 0}, {c, 0}, {c, b}, {0, b}}});
}

TEST(MeshMakeBox, SkewedVariants) {
    ScratchMesh mesh;
    MeshMakeBoxSkewed(mesh, 1000, 600, 200, 50, kWood);
    EXPECT_TRUE(MeshAudit(mesh));
    // The far end is moved by the skew of 200 along z, so the depth of 600 reaches up to 800
    // there.
    EXPECT_EQ(BoxOf(mesh), MakeBox(0, 1000, 0, 50, 0, 800));
    EXPECT_EQ(VertexPosition(mesh->vertices[3]), (TVector{1000, 0, 200}));  // p2

    // Skew above 0: corner 1 at (d, 0, d), then everything moved back by d.
    MeshMakeBoxSkewedMitred(mesh, 1000, 600, 200, 50, kWood);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(VertexPosition(mesh->vertices[2]), (TVector{600, 0, 0}));  // p1
    // Before the move back, this corner is at z = skew = 200; subtracting the depth of 600 gives
    // -400. Corner 1 goes from (600, 0, 600) to (600, 0, 0) by the same step.
    EXPECT_EQ(VertexPosition(mesh->vertices[3]), (TVector{1000, 0, -400}));
    // Otherwise corner 2 moves to (w - d, 0, skew + d).
    MeshMakeBoxSkewedMitred(mesh, 1000, 600, -100, 50, kWood);
    EXPECT_EQ(VertexPosition(mesh->vertices[2]), (TVector{0, 0, 0}));
    // With w = 1000, d = 600 and skew = -100 this is (1000 - 600, 0, -100 + 600). Corner 1 stays
    // at the origin, so nothing is moved back in this case.
    EXPECT_EQ(VertexPosition(mesh->vertices[3]), (TVector{400, 0, 500}));

    // Depth 600 at x = 0 and 400 at the far end; the large faces' u shifted by skew / 500 at corners 3, 4.
    MeshMakeBoxSkewedTex(mesh, 1000, 600, 400, 250, 50, kWood);
    EXPECT_TRUE(MeshAudit(mesh));
    // The far end begins at the skew of 250 and is 400 deep, which puts its outer corner at z =
    // 650.
    EXPECT_EQ(VertexPosition(mesh->vertices[4]), (TVector{1000, 0, 650}));  // p3
    // The spans come from the width and from the depth at x = 0, not from the smaller far depth; k
    // is 250 / 500. Coordinates may go below 0, as -k does at corner 4.
    const float sA = 2, sB = 1.2f, k = 0.5f;
    ExpectFaceUV(mesh, 1, {{{0, 0}, {sB, 0}, {sB - k, sA}, {-k, sA}}});
    ExpectFaceUV(mesh, 2, {{{0, sA}, {sB, sA}, {sB - k, 0}, {-k, 0}}});
}

TEST(MeshMakeBox, UprightBoardLargeFacesAreOneAndTwo) {
    ScratchMesh mesh;
    // The arguments are height, depth and thickness. The thickness lies along x, yet the large
    // faces keep the polygon numbers 1 and 2 that they have in a lying board.
    MeshMakeBoxUpright(mesh, 2000, 600, 19, kWood);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 19, 0, 2000, 0, 600)));
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[1]), TVector{1, 0, 0}));
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[2]), TVector{-1, 0, 0}));
    EXPECT_TRUE(NearBox(test::BoxOfPolygons(mesh, {1}), MakeBox(19, 19, 0, 2000, 0, 600)));

    // This is why the numbering matters: the face codes go by polygon number, so code 5 reaches
    // the large face at x = 19 without knowing that the board stands upright.
    MeshSetTextureByCode(mesh, 5, kDecor);
    EXPECT_EQ(test::PolygonsWithTexture(mesh, kDecor), std::vector<int>{1});
}

TEST(MeshMakeBox, UnitTextureOfAllSixFaces) {
    ScratchMesh mesh;
    MeshMakeBox(mesh, 1000, 600, 250, kWood);  // k = 250 / 500
    MeshSetBoxUnitUV(mesh, 2.0f);
    // Along the height, faces 3 and 5 cover k = 0.5 of the texture in u and faces 4 and 6 cover m
    // = 1 in v. Across it, and on both large faces, the whole image from 0 to 1 is used.
    const float k = 0.5f, m = 1.0f;
    ExpectFaceUV(mesh, 1, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    ExpectFaceUV(mesh, 2, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}});
    ExpectFaceUV(mesh, 3, {{{1, 1}, {1 - k, 1}, {1 - k, 0}, {1, 0}}});
    ExpectFaceUV(mesh, 4, {{{0, 1}, {0, 1 - m}, {1, 1 - m}, {1, 1}}});
    ExpectFaceUV(mesh, 5, {{{0, 0}, {k, 0}, {k, 1}, {0, 1}}});
    ExpectFaceUV(mesh, 6, {{{1, 0}, {1, m}, {0, m}, {0, 0}}});
}

// ---- Round parts --------------------------------------------------------------------------------

TEST(MeshMakeCylinder, CountsNormalsAndCaps) {
    struct Case {
        int n;
        // A cap of n corners splits into n - 2 triangles, and two of them make a quad, rounded up:
        // 8 corners give 3 quads, while 5 corners give 3 triangles and so 2 quads.
        int capQuads;
    };
    ScratchMesh mesh;
    for (const Case& c : {Case{8, 3}, Case{5, 2}, Case{3, 1}, Case{24, 11}}) {
        MeshMakeCylinder(mesh, 700.0f, 25.0f, SegmentCount(c.n), kWood);
        // 2n + 2 ring vertices, 2n + 1 cap vertices; n sides and the quads of two caps.
        ASSERT_EQ(CountsOf(mesh), (MeshCounts{4 * c.n + 3, c.n + 2 * c.capQuads})) << c.n;
        EXPECT_TRUE(MeshAudit(mesh)) << c.n;
        // The ring touches +25 and -25 on both axes only when n is divisible by 4; with 3 or 5
        // segments the bounding box is smaller than the circle.
        if (c.n % 4 == 0) EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(-25, 25, 0, 700, -25, 25), 0.01f)) << c.n;
        for (int i = 1; i <= c.n; ++i) EXPECT_EQ(mesh->polygons[i].flags, 0x21);
        for (int i = c.n + 1; i <= mesh->polygonCount; ++i) EXPECT_EQ(mesh->polygons[i].flags, 0x61);
        // Side vertices carry radial normals; the last ring vertex meets the first.
        const TMeshVertex& v = mesh->vertices[2];
        EXPECT_TRUE(Near(VertexNormal(v), TVector{v.x / 25, 0, v.z / 25}));
        // Each ring has n + 1 vertices: the doubled one closes the seam, so that it can carry the
        // end of the texture range while vertex 1 carries the start.
        EXPECT_TRUE(Near(VertexPosition(mesh->vertices[c.n + 1]), VertexPosition(mesh->vertices[1]), 1e-3f));
        // Vertex n + 2 opens the second ring. Its u is the length over 500, 700 / 500 = 1.4, so u
        // runs along the axis.
        EXPECT_FLOAT_EQ(mesh->vertices[c.n + 2].u, 1.4f);
    }
    const int n = 8;
    MeshMakeCylinder(mesh, 700.0f, 25.0f, SegmentCount(n), kWood);
    // The second ring starts at n + 2 = 10, so the third corner of side 1 is that ring's second
    // vertex, 11.
    EXPECT_EQ(mesh->polygons[1].corners[3], 1 + n + 2);
    // The caps face down and up.
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[n + 1]), TVector{0, -1, 0}) ||
                Near(PolygonNormal(mesh->polygons[n + 1]), TVector{0, 1, 0}));
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[n + 1]), TVector{0, -1, 0}));
    // With 8 segments each cap has 3 quads: polygons 9 to 11 form the first cap and 12 to 14 the
    // second, which therefore starts at n + 4.
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[n + 4]), TVector{0, 1, 0}));
}

TEST(MeshMakeCylinder, SegmentCountsThatCannotBuildLeaveTheMeshEmpty) {
    ScratchMesh mesh;
    // 2000 segments need 8003 vertices; the count is bounded before it is multiplied, so the largest
    // counts leave the mesh empty too and do not loop on.
    for (int n : {0, -3, 5000, 2000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // The extra vertex shows that a refused build still clears the mesh rather than leaving
        // the old contents in place.
        MeshAddVertexUV(mesh, TVector{}, 0, 0);
        MeshMakeCylinder(mesh, 100.0f, 10.0f, SegmentCount(n), kWood);
        EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0})) << n;
    }
}

TEST(MeshMakeBentTube, RingsSweptAboutTheVertical) {
    const int m = 6, s = 4;
    ScratchMesh mesh;
    MeshMakeBentTube(mesh, 200.0f, 90.0f, SweepSteps(s), 10.0f, SegmentCount(m), kWood);
    // Both directions repeat their first row: 7 vertices for 6 ring segments and 5 rings for 4
    // steps make 35 vertices, joined by 6 * 4 = 24 quads.
    ASSERT_EQ(CountsOf(mesh), (MeshCounts{(m + 1) * (s + 1), m * s}));
    EXPECT_TRUE(MeshAudit(mesh));
    // The first ring stands at z = -R; a quarter sweep brings the last ring to x = +R.
    EXPECT_TRUE(Near(VertexPosition(mesh->vertices[1]), TVector{0, 10, -200}, 1e-3f));
    // Vertex (m + 1) * s + 1 = 29 is the first of the last ring. It lies on top of the tube, hence
    // y = 10, the tube radius, and a normal pointing straight up.
    EXPECT_TRUE(Near(VertexPosition(mesh->vertices[(m + 1) * s + 1]), TVector{200, 10, 0}, 1e-3f));
    EXPECT_TRUE(Near(VertexNormal(mesh->vertices[(m + 1) * s + 1]), TVector{0, 1, 0}));
    // u runs around the ring, v along the sweep.
    EXPECT_NEAR(mesh->vertices[m + 1].u, 2 * 10 * 3.14159265f / 500, 1e-5f);
    // The expected v is the length of the quarter arc over 500: 2 * pi * 200 / 4 is about 314,
    // which gives about 0.63.
    EXPECT_NEAR(mesh->vertices[(m + 1) * s + 1].v, 2 * 200 * 3.14159265f / 4 / 500, 1e-4f);
    for (int n = 1; n <= mesh->polygonCount; ++n) EXPECT_EQ(mesh->polygons[n].flags, 0x21);

    // The mesh still holds the tube from above, so zero counts also show that a build without
    // steps empties it.
    MeshMakeBentTube(mesh, 200.0f, 90.0f, SweepSteps(0), 10.0f, SegmentCount(m), kWood);
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0}));
}

TEST(MeshMakeBentTube, CountsThatCannotFitLeaveTheMeshEmpty) {
    // Adding 1 to this value already overflows an int, so the builder has to test each count by
    // itself before it computes (m + 1) * (s + 1). The case 41 by 50 needs only 42 * 51 = 2142
    // vertices and is refused for its quads alone.
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int ringSegments, sweepSteps;
    };
    // 99 ring segments in 80 steps need 8100 vertices, 41 in 50 steps 2050 quads; the largest counts are
    // bounded before they are multiplied.
    for (const Case c : {Case{99, 80}, Case{41, 50}, Case{kMax, 1}, Case{1, kMax}, Case{kMax, kMax}}) {
        ScratchMesh mesh;
        MeshAddVertexUV(mesh, TVector{}, 0, 0);
        MeshMakeBentTube(mesh, 200.0f, 90.0f, SweepSteps(c.sweepSteps), 10.0f, SegmentCount(c.ringSegments),
                         kWood);
        EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0})) << c.ringSegments << " x " << c.sweepSteps;
    }
}

TEST_F(FixedTextures, LichtkegelHangsFromTheOriginAndIsTranslucent) {
    ScratchMesh mesh;
    MeshMakeLichtkegel(mesh, 800, 301, false);
    ASSERT_EQ(CountsOf(mesh), (MeshCounts{4, 1}));
    // Half of 301 is taken as an integer, 150, so an odd width loses one unit. The cone is centred
    // on x = 0 and reaches from y = 0 down to -800.
    EXPECT_EQ(VertexPosition(mesh->vertices[1]), (TVector{-150, 0, 0}));
    EXPECT_EQ(VertexPosition(mesh->vertices[3]), (TVector{150, -800, 0}));
    EXPECT_EQ(mesh->polygons[1].flags, 0x61 | kPolygonGlass);
    EXPECT_EQ(mesh->polygons[1].texture, LichtkegelTexture);
    ExpectFaceUV(mesh, 1, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    EXPECT_TRUE(MeshAudit(mesh));

    MeshMakeLichtkegel(mesh, 800, -301, true);
    // A negative width swaps left and right: -301 / 2 truncates to -150, which puts the first
    // corner at +150. The last argument narrows v to the band from 0.3 to 0.7.
    EXPECT_EQ(VertexPosition(mesh->vertices[1]), (TVector{150, 0, 0}));
    ExpectFaceUV(mesh, 1, {{{0, 0.3f}, {1, 0.3f}, {1, 0.7f}, {0, 0.7f}}});
}

// ---- Append and edits ---------------------------------------------------------------------------

TEST(MeshAppend, ShiftsCornersAndAppendsAllOrNothing) {
    ScratchMesh source, target;
    Filled(source, 100, 20);
    struct Case {
        const char* what;
        MeshCounts before, after;
    };
    // The vertices and the polygons are each taken completely or not at all, but separately. In
    // the third case 7000 + 100 vertices fit while 1990 + 20 polygons do not, so the target gains
    // vertices that no polygon uses.
    const Case cases[] = {
        {"room for both", {24, 6}, {124, 26}},
        {"no room for the vertices", {7950, 10}, {7950, 10}},
        {"room for the vertices only", {7000, 1990}, {7100, 1990}},
        {"exactly full", {7900, 1980}, {8000, 2000}},
    };
    for (const Case& c : cases) {
        Filled(target, c.before.vertices, c.before.polygons);
        MeshAppend(target, source);
        EXPECT_EQ(CountsOf(target), c.after) << c.what;
        EXPECT_TRUE(MeshAudit(target)) << c.what;
    }

    MeshMakeBox(target, 10, 10, 10, kWood);
    MeshClear(source);
    MeshMakeBox(source, 5, 5, 5, kDecor);
    MeshTranslate(source, 100, 0, 0);
    MeshAppend2(target, source);
    ASSERT_EQ(CountsOf(target), (MeshCounts{48, 12}));
    // The target already had 24 vertices, so corners 1 to 4 of the appended box become 25 to 28.
    // Without that shift its polygons would draw the first box again.
    EXPECT_EQ(target->polygons[7].corners[1], 25);
    EXPECT_EQ(target->polygons[7].corners[4], 28);
    EXPECT_EQ(target->polygons[7].texture, kDecor);
    EXPECT_EQ(BoxOf(target), MakeBox(0, 105, 0, 10, 0, 10));
    EXPECT_TRUE(MeshAudit(target));
}

TEST(MeshEdits, MirrorClampAndShorten) {
    ScratchMesh mesh;
    MeshMakeBox(mesh, 1000, 600, 200, kWood);
    MeshTranslate(mesh, 100, -50, -30);
    MeshMirrorX(mesh);
    // After the move, x runs from 100 to 1100; changing the sign turns this into -1100 to -100.
    // The y and z ranges stay as moved.
    EXPECT_EQ(BoxOf(mesh), MakeBox(-1100, -100, -50, 150, -30, 570));
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[4]), TVector{-1, 0, 0}));  // was the face at +x
    EXPECT_TRUE(Near(VertexNormal(mesh->vertices[13]), TVector{-1, 0, 0}));
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[2]), TVector{0, 1, 0}));
    // Mirroring negates positions and normals but keeps the corner order, so the winding no longer
    // agrees with the normals. The audit has to be told to accept that.
    EXPECT_EQ(mesh->polygons[4].corners[1], 13);
    EXPECT_TRUE(MeshAudit(mesh, {.allowMirrored = true}));

    // Mirroring a second time restores the original position, so the clamps start from x = 100 to
    // 1100, y = -50 to 150 and z = -30 to 570.
    MeshMirrorX(mesh);
    MeshClampXMax(mesh, 900);
    MeshClampYMin(mesh, 0);
    MeshClampZMin(mesh, 0);
    EXPECT_EQ(BoxOf(mesh), MakeBox(100, 900, 0, 150, 0, 570));

    MeshMakeBox(mesh, 1000, 600, 200, kWood);
    MeshShortenX(mesh, 0);
    EXPECT_EQ(BoxOf(mesh), MakeBox(0, 1000, 0, 200, 0, 600));
    // Only the far end in x is pulled in, by the given 50, and the end at x = 0 stays; the call
    // before it shows that 0 changes nothing.
    MeshShortenX(mesh, 50);
    EXPECT_EQ(BoxOf(mesh), MakeBox(0, 950, 0, 200, 0, 600));
    EXPECT_TRUE(MeshAudit(mesh));
    MeshClear(mesh);
    MeshShortenX(mesh, 50);  // nothing to shorten
    EXPECT_EQ(mesh->vertexCount, 0);
}

TEST_F(FixedTextures, WholeMeshLooks) {
    ScratchMesh mesh;
    MeshMakeBox(mesh, 100, 100, 100, kWood);
    const float u3 = mesh->vertices[3].u;
    // The shift is given in length units and divided by 500, so 250 moves u by 0.5.
    MeshShiftTextureU(mesh, 250);
    EXPECT_FLOAT_EQ(mesh->vertices[3].u, u3 + 0.5f);

    MeshSetTexture(mesh, kDecor);
    EXPECT_EQ(test::PolygonsWithTexture(mesh, kDecor).size(), 6u);
    MeshSetPolygonTexture(mesh, 3, kWood);
    MeshSetPolygonColour(mesh, 4, 1, 2, 3, 4);
    MeshSetPolygonGrey(mesh, 5, 77);
    EXPECT_EQ(test::PolygonsWithTexture(mesh, kWood), std::vector<int>{3});
    EXPECT_EQ(mesh->polygons[4].colour, (TMeshColour{1, 2, 3, 4}));
    EXPECT_EQ(mesh->polygons[5].colour, (TMeshColour{77, 77, 77, 255}));

    // The glass call replaces the texture of all six polygons, including polygon 3 that was set to
    // kWood, and adds a flag to 0x61 instead of replacing the flags.
    MeshSetAllGlass(mesh);
    EXPECT_EQ(test::PolygonsWithTexture(mesh, GlasTexture).size(), 6u);
    EXPECT_EQ(mesh->polygons[6].flags, 0x61 | kPolygonGlass);
    // Frosted glass builds on clear glass: its own flag is added, and the glass flag must be set
    // as well.
    MeshSetAllMilchglas(mesh);
    EXPECT_EQ(test::PolygonsWithTexture(mesh, MilchglasTexture).size(), 6u);
    EXPECT_EQ(mesh->polygons[6].flags, 0x61 | kPolygonGlass | kPolygonMilchglas);
}

// ---- Face codes ---------------------------------------------------------------------------------

// Which of the two large faces an operation touched.
struct Faces {
    bool first, second;
    friend bool operator==(const Faces&, const Faces&) = default;
};

TEST_F(FixedTextures, FaceCodesSelectTheLargeFaces) {
    using Op = void (*)(TMeshData2&, int);
    struct Row {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; kDecor is a
        // constant at namespace scope.
        Op op;
        Faces byCode[6];  // codes 0..5
    };
    // Codes 1 and 4 stand for polygon 2, codes 2 and 5 for polygon 1, and 3 for both. The
    // operations differ in the pair they obey: the texture id calls know only 1 and 2, the by-code
    // and glass calls only 4 and 5, and the rectangle and half calls both pairs.
    const Faces none{false, false}, one{true, false}, two{false, true}, both{true, true};
    const Row rows[] = {
        {"GroupTextureId",
         [](TMeshData2& m, int c) { MeshSetGroupTextureId(m, c, kDecor); },
         {none, two, one, both, none, none}},
        {"GroupTextureIdAlias",
         [](TMeshData2& m, int c) { MeshSetGroupTextureIdAlias(m, c, kDecor); },
         {none, two, one, both, none, none}},
        {"TextureByCode",
         [](TMeshData2& m, int c) { MeshSetTextureByCode(m, c, kDecor); },
         {none, none, none, both, two, one}},
        {"GroupTextureRect",
         [](TMeshData2& m, int c) {
             MeshSetGroupTextureRect(m, c, kDecor, {0, 1, 0, 1});
         },
         {none, two, one, both, two, one}},
        {"GroupTextureHalf",
         [](TMeshData2& m, int c) { MeshSetGroupTextureHalf(m, c, 4, kDecor); },
         {none, two, one, both, two, one}},
        {"GroupGlass",
         [](TMeshData2& m, int c) { MeshSetGroupGlass(m, c); },
         {none, none, none, both, two, one}},
    };
    ScratchMesh mesh;
    for (const Row& row : rows) {
        for (int code = 0; code <= 5; ++code) {
            MeshMakeBox(mesh, 1000, 600, 19, kWood);
            row.op(mesh, code);
            // Despite its name, this list holds the polygons that still have kWood, that is, the
            // ones the operation did not change.
            const std::vector<int> changed = test::PolygonsWithTexture(mesh, kWood);
            const Faces got{mesh->polygons[1].texture != kWood, mesh->polygons[2].texture != kWood};
            EXPECT_EQ(got, row.byCode[code]) << row.what << " code " << code;
            // Each touched large face counts as 1, so code 3 leaves 6 - 1 - 1 = 4. This catches an
            // operation that also writes to one of the narrow faces 3 to 6.
            EXPECT_EQ(changed.size(), 6u - got.first - got.second) << row.what << " code " << code;
        }
    }

    // Frosted flags without a change of texture.
    for (int code = 0; code <= 5; ++code) {
        MeshMakeBox(mesh, 1000, 600, 19, kWood);
        MeshSetGroupMilchglasFlags(mesh, code);
        const Faces got{mesh->polygons[1].flags == 0x6D, mesh->polygons[2].flags == 0x6D};
        // The frosted flags obey the same codes as the glass call: 3, 4 and 5, with 1 and 2
        // ignored.
        const Faces expected[] = {none, none, none, both, two, one};
        EXPECT_EQ(got, expected[code]) << code;
        EXPECT_EQ(test::PolygonsWithTexture(mesh, kWood).size(), 6u);
    }

    // Two boxes one after the other: polygons 1 and 7, 2 and 8.
    ScratchMesh second;
    MeshMakeBox(mesh, 100, 100, 19, kWood);
    MeshMakeBox(second, 100, 100, 19, kWood);
    MeshAppend(mesh, second);
    // The second box starts at polygon 7, so this variant repeats each selected face six polygons
    // further on.
    MeshSetGroupTextureId2(mesh, 3, kDecor);
    EXPECT_EQ(test::PolygonsWithTexture(mesh, kDecor), (std::vector<int>{1, 2, 7, 8}));
}

TEST(FaceCodes, TextureCoordinatesOfTheLargeFaces) {
    ScratchMesh mesh;
    MeshMakeBox(mesh, 1000, 600, 19, kWood);
    MeshSetGroupTextureRect(mesh, 3, kDecor, {0.1f, 0.2f, 0.3f, 0.4f});
    ExpectFaceUV(mesh, 1, {{{0.1f, 0.3f}, {0.2f, 0.3f}, {0.2f, 0.4f}, {0.1f, 0.4f}}});
    ExpectFaceUV(mesh, 2, {{{0.2f, 0.4f}, {0.1f, 0.4f}, {0.1f, 0.3f}, {0.2f, 0.3f}}});  // mirrored order

    MeshSetGroupTextureScaled(mesh, 2, kDecor, 3, 4);
    ExpectFaceUV(mesh, 1, {{{0, 0}, {3, 0}, {3, 4}, {0, 4}}});
    MeshSetGroupTextureUV(mesh, 5, kDecor);
    ExpectFaceUV(mesh, 1, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    // Code 1 addresses polygon 2. The part of 0.25 becomes the lower end of v, which then runs
    // from 0.25 to 1, while u keeps its full range.
    MeshSetGroupTexturePart(mesh, 1, kDecor, 0.25f);
    ExpectFaceUV(mesh, 2, {{{1, 1}, {0, 1}, {0, 0.25f}, {1, 0.25f}}});
    // The third argument picks the half: 5 takes u from 0 to 0.5, and 4 takes u from 0.5 to 1. The
    // face code is the separate 5 in front of it.
    MeshSetGroupTextureHalf(mesh, 5, 5, kDecor);
    ExpectFaceUV(mesh, 1, {{{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}}});
    MeshSetGroupTextureHalf(mesh, 5, 4, kDecor);
    ExpectFaceUV(mesh, 1, {{{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}}});

    // Half 6 leaves the mesh as it was.
    ScratchMesh before;
    MeshAppend(before, mesh);
    // Code 3 and kWood make the check sharp: both large faces carry kDecor by now, so any write
    // would show in the texture or in the coordinates.
    MeshSetGroupTextureHalf(mesh, 3, 6, kWood);
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(mesh->vertices[n], before->vertices[n]);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(mesh->polygons[n], before->polygons[n]);
}

TEST(FaceCodes, QuarterTurnOfUnitCoordinates) {
    ScratchMesh mesh;
    MeshMakeBox(mesh, 1000, 600, 19, kWood);
    MeshSetGroupTextureUV(mesh, 3, kWood);
    MeshRotateGroupUV(mesh, 3);  // code 3 turns nothing
    // Code 4 turns nothing either. Polygon 1 is checked at once, and the last check on polygon 2
    // would fail if this call had turned it.
    MeshRotateGroupUV(mesh, 4);
    ExpectFaceUV(mesh, 1, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    MeshRotateGroupUV(mesh, 2);
    // A turn maps (u, v) to (v, 1 - u): corner 1 goes from (0, 0) to (0, 1) and corner 2 from (1,
    // 0) to (0, 0). The second turn below starts from this result.
    ExpectFaceUV(mesh, 1, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}});
    MeshRotateGroupUV(mesh, 5);
    ExpectFaceUV(mesh, 1, {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}});
    ExpectFaceUV(mesh, 2, {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}});  // polygon 2 untouched

    // Any other pair gets u := 1.
    MeshSetGroupTextureRect(mesh, 2, kWood, {0.25f, 0.5f, 0, 1});
    MeshRotateGroupUV(mesh, 2);
    // The turn only knows the four corners of the unit square. From (0.25, 0) and (0.5, 1) come
    // (1, 0) and (1, 1): v is kept and the range in u is lost, so the turn has to follow a
    // full-image texture.
    ExpectFaceUV(mesh, 1, {{{1, 0}, {1, 0}, {1, 1}, {1, 1}}});
}

}  // namespace
}  // namespace kv
