// Tests of the extruded outlines and profiles: boards over outlines, bowed panels and boxes, cove blocks,
// the profiled picture mapping, and the bow functions they share.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "support/mesh_kit.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::CountsOf;
using test::MakeBox;
using test::MeshAudit;
using test::MeshCounts;
using test::Near;
using test::NearBox;
using test::SameMesh;

// The two ids differ so that a test can tell a polygon that took the picture from one that kept
// its wood.
constexpr TextureId kWood{42};
constexpr TextureId kPicture{77};

// Vertex numbers are 1-based, as are polygon numbers and the corners 1 to 4 of a polygon, so a
// number taken from corners[k] can be passed in unchanged.
TVector Position(const TMeshData2& mesh, int vertex) {
    return VertexPosition(mesh.vertices[vertex]);
}

// The volume the faces enclose, positive when every face normal points out of the body (each quad as
// the triangles c1 c2 c3 and c1 c3 c4).
double SignedVolume(const TMeshData2& mesh) {
    // The scalar triple product a · (b × c), six times the signed volume of the tetrahedron that
    // the triangle forms with the origin. Factors are widened to double before multiplying,
    // because products of coordinates near 1000 lose digits in float.
    auto triple = [](const TVector& a, const TVector& b, const TVector& c) {
        return static_cast<double>(a.x) * (double{b.y} * c.z - double{b.z} * c.y) -
               static_cast<double>(a.y) * (double{b.x} * c.z - double{b.z} * c.x) +
               static_cast<double>(a.z) * (double{b.x} * c.y - double{b.y} * c.x);
    };
    double sum = 0.0;
    // On a closed body the tetrahedra parts outside it cancel, so the origin may lie anywhere. A
    // face turned inward adds its share with the wrong sign, so comparing with the expected volume
    // checks the winding as well as the size.
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        const TVector c1 = Position(mesh, p.corners[1]), c2 = Position(mesh, p.corners[2]);
        const TVector c3 = Position(mesh, p.corners[3]), c4 = Position(mesh, p.corners[4]);
        sum += triple(c1, c2, c3) + triple(c1, c3, c4);
    }
    return sum / 6.0;
}

float Length(const TVector& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// ---- Bows ---------------------------------------------------------------------------------------------

TEST(Bow, CentreAndOffsetsOfTheArc) {
    // The result is measured from the apex, not from the chord: the radius is (250² + 50²) / (2 ·
    // 50) = 650, and the sign is opposite to the bulge. A straight edge has no centre and returns
    // 0.
    EXPECT_FLOAT_EQ(BowCentre(500, 50), -650.0f);  // radius 650 below the apex
    EXPECT_FLOAT_EQ(BowCentre(500, -50), 650.0f);
    EXPECT_EQ(BowCentre(500, 0), 0.0f);
    struct Case {
        std::int32_t length, bulge;
    };
    // The cases cover both directions, a nearly flat bow, and a bulge of half the length, where
    // the radius (200² + 200²) / 400 equals the bulge and the arc is a half circle.
    for (const Case c : {Case{500, 50}, Case{500, -50}, Case{2000, 7}, Case{400, 200}, Case{400, -200}}) {
        const float centre = BowCentre(c.length, c.bulge);
        SCOPED_TRACE(testing::Message() << c.length << " " << c.bulge);
        EXPECT_NEAR(BowHeightAt(c.length, c.bulge, centre, 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(BowHeightAt(c.length, c.bulge, centre, float(c.length)), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(BowHeightAt(c.length, c.bulge, centre, float(c.length) / 2.0f), float(c.bulge));
        // A quarter along lies on the circle of radius |centre| about the centre.
        const float t = float(c.length) / 4.0f;
        // Adding the bulge turns the apex-relative centre into a height above the chord. For 500
        // and 50 that is 50 - 650 = -600, so at t = 125 the offset is sqrt(650² - 125²) - 600,
        // about 37.9.
        const float apexToCentre = centre;
        const float offset = BowHeightAt(c.length, c.bulge, centre, t);
        const float dy = offset - (float(c.bulge) + apexToCentre);
        const float dx = t - float(c.length) / 2.0f;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), std::fabs(centre), 1e-2f);
    }
    // A half-circle bow at and just past its ends stays finite.
    const float half = BowCentre(400, 200);
    // At t = -0.001 the distance from the middle is 200.001, more than the radius 200, so radius²
    // - dx² is negative and an unguarded square root would give NaN.
    EXPECT_TRUE(std::isfinite(BowHeightAt(400, 200, half, -0.001f)));
    EXPECT_TRUE(std::isfinite(BowHeightAt(400, 200, half, 400.001f)));
    // With a bulge of 0 the centre is also 0, which must be read as a straight edge and not as a
    // circle of radius 0; the offset is 0 at any position.
    EXPECT_EQ(BowHeightAt(500, 0, 0.0f, 123.0f), 0.0f);
}

// The code is the sign shifted up by one: 0 for negative, 1 for zero, 2 for positive. The size of
// the number plays no part.
TEST(Bow, SignCode) {
    EXPECT_EQ(SignCode(-3), 0);
    EXPECT_EQ(SignCode(0), 1);
    EXPECT_EQ(SignCode(8), 2);
}

// ---- Boards over outlines ---------------------------------------------------------------------------------

TEST(MeshMakeTrapezoidBox, EqualDepthsMakeAPlainBoxFacesInTheirOrder) {
    ScratchMesh mesh;
    // The arguments are the depth at x = 0, the depth at x = width, the width and the thickness.
    // Equal depths reduce the shape to a box whose faces can be listed exactly.
    MeshMakeTrapezoidBox(mesh, 600, 600, 1000, 19, kWood);
    ASSERT_TRUE(MeshAudit(mesh));
    // Four vertices for each of the six faces: corners are not shared, so every face can carry its
    // own normal and texture coordinates.
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{24, 6}));
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 1000, 0, 19, 0, 600)));
    EXPECT_NEAR(SignedVolume(mesh), 1000.0 * 600 * 19, 1.0);
    struct Face {
        TBoundingbox box;
        TVector normal;
    };
    const Face faces[] = {
        {MakeBox(0, 1000, 0, 0, 0, 600), {0, -1, 0}}, {MakeBox(0, 1000, 19, 19, 0, 600), {0, 1, 0}},
        {MakeBox(0, 1000, 0, 19, 0, 0), {0, 0, -1}},  {MakeBox(0, 1000, 0, 19, 600, 600), {0, 0, 1}},
        {MakeBox(0, 0, 0, 19, 0, 600), {-1, 0, 0}},   {MakeBox(1000, 1000, 0, 19, 0, 600), {1, 0, 0}},
    };
    // Polygon numbers are part of the contract: bottom, top, front, back, side x = 0, side x = w.
    // Other tests here address faces by these numbers, so reordering the builder breaks them.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {n}), faces[n - 1].box)) << "face " << n;
        EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[n]), faces[n - 1].normal)) << "face " << n;
        EXPECT_EQ(mesh->polygons[n].flags, kQuadFlatFlags);
        EXPECT_EQ(mesh->polygons[n].texture, kWood);
    }
}

TEST(MeshMakeTrapezoidBox, SlantedBackAndItsTexture) {
    ScratchMesh mesh;
    MeshMakeTrapezoidBox(mesh, 600, 400, 1000, 19, kWood);
    ASSERT_TRUE(MeshAudit(mesh));
    // The depth falls evenly from 600 to 400, so the floor area is the width times the mean depth
    // of 500.
    EXPECT_NEAR(SignedVolume(mesh), 1000.0 * 500 * 19, 1.0);  // outward faces all round
    // The bottom's corners carry their floor position / 500; the back spans the width, not its length.
    const TMeshVertex& farCorner = mesh->vertices[mesh->polygons[1].corners[3]];
    EXPECT_EQ(Position(mesh, mesh->polygons[1].corners[3]), (TVector{1000, 0, 400}));
    // The far corner is at (1000, 400), which gives u = 1000 / 500 = 2 and v = 400 / 500 = 0.8.
    EXPECT_FLOAT_EQ(farCorner.u, 2.0f);
    EXPECT_FLOAT_EQ(farCorner.v, 0.8f);
    // The slanted edge is sqrt(1000² + 200²), about 1019.8 long, and would give u = 2.04; the
    // expected 2.0 shows that the width of 1000 is used.
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[4].corners[2]].u, 2.0f);
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[5].corners[2]].u, 1.2f);  // side x = 0: d1
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[6].corners[2]].u, 0.8f);  // side x = w: d2
}

TEST(MeshMakeTrapezoidBoardWithEnd, TrapezoidThenStraightEnd) {
    ScratchMesh mesh;
    // The board is 1000 wide in all. The straight end takes 400 of that at a depth of 400, which
    // leaves 600 for the trapezoid narrowing from 600 to 400.
    MeshMakeTrapezoidBoardWithEnd(mesh, 1000, 400, 400, 600, 19, kWood);
    ASSERT_TRUE(MeshAudit(mesh));
    // Two complete boxes of 24 vertices and 6 faces each. Both keep their face where they meet at
    // x = 600, so each is closed by itself and their volumes simply add up.
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{48, 12}));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {1, 2, 3, 4, 5, 6}), MakeBox(0, 600, 0, 19, 0, 600)));
    EXPECT_EQ(Position(mesh, mesh->polygons[1].corners[3]), (TVector{600, 0, 400}));
    EXPECT_TRUE(
        NearBox(BoxOfPolygons(mesh, {7, 8, 9, 10, 11, 12}), MakeBox(600, 1000, 0, 19, 0, 400), 1e-2f));
    EXPECT_NEAR(SignedVolume(mesh), (600.0 * 500 + 400.0 * 400) * 19, 10.0);
}

TEST(MeshMakeSlopedBox, RiseZeroAndWidthZeroAreThePlainBox) {
    ScratchMesh sloped, box;
    MeshMakeBox(box, 1200, 500, 25, kWood);
    MeshMakeSlopedBox(sloped, 1200, 500, 25, 0, kWood);
    EXPECT_TRUE(SameMesh(sloped, box));
    // Width 0 with a rise of 300 would make the slope 300 / 0, so the rise has to be ignored and
    // the plain box built. Both meshes are reused here, which also needs each builder to replace
    // what the mesh held.
    MeshMakeBox(box, 0, 500, 25, kWood);
    MeshMakeSlopedBox(sloped, 0, 500, 25, 300, kWood);
    EXPECT_TRUE(SameMesh(sloped, box));
}

TEST(MeshMakeSlopedBox, TopFaceLiesTheHeightAboveTheSlopeForBothDirections) {
    for (const std::int32_t rise : {500, -500}) {
        SCOPED_TRACE(rise);
        ScratchMesh mesh;
        MeshMakeSlopedBox(mesh, 1000, 400, 20, rise, kWood);
        ASSERT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(CountsOf(mesh), (MeshCounts{24, 6}));
        // Bottom corners: the far side raised by the rise.
        EXPECT_EQ(Position(mesh, mesh->polygons[1].corners[3]), (TVector{1000, float(rise), 0}));
        // The top lies on the slope, 20 higher: y - s x = 20 at each top corner (s = 1/2 or -1/2).
        const float s = float(rise) / 1000.0f;
        // The 20 is measured straight up, not square to the slope. With a slope of 1/2 the board
        // is therefore only 20 · 1000 / 1118, about 17.9, thick across its faces.
        for (int k = 1; k <= 4; ++k) {
            const TVector t = Position(mesh, mesh->polygons[2].corners[k]);
            EXPECT_NEAR(t.y - s * t.x, 20.0f, 1e-3f) << "corner " << k;
        }
        // The signs are tested for a rising and a falling slope, since a negative rise must not
        // swap which face looks up.
        EXPECT_GT(PolygonNormal(mesh->polygons[2]).y, 0.0f);
        EXPECT_LT(PolygonNormal(mesh->polygons[1]).y, 0.0f);
        // Outward all round: the slanted cross-section 1000 x 20 over the depth.
        EXPECT_NEAR(SignedVolume(mesh), 1000.0 * 20 * 400, 1.0);
        // u along the slanted length, truncated: trunc(sqrt(1000^2 + 500^2)) = 1118.
        EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[1].corners[3]].v, 1118.0f / 500.0f);
    }
}

TEST(MeshMakeDiagonalBoard, SixFacesOverTheFloorQuadrilateral) {
    ScratchMesh mesh;
    // The floor outline is the diagonal from (0, 0) to (800, 600) and a second long edge from (0,
    // 100) to (700, 600), joined by short edges of 100 on x = 0 and z = 600.
    MeshMakeDiagonalBoard(mesh, 800, 600, 100, 50, kWood);
    ASSERT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{24, 6}));
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 800, 0, 50, 0, 600)));
    // The fourth normal is square to the edge (700, 500): swapping the parts and negating one
    // gives (-500, 700), divided by the length sqrt(740000), about 860.23.
    const TVector normals[] = {
        {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {-500 / 860.23253f, 0, 700 / 860.23253f}, {0, 0, 1}};
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[n]), normals[n - 1])) << n;
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {4}), MakeBox(0, 700, 0, 50, 100, 600)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {6}), MakeBox(0, 800, 0, 50, 0, 600)));
    EXPECT_EQ(Position(mesh, mesh->polygons[1].corners[3]), (TVector{700, 0, 600}));
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[1].corners[3]].u, 1.4f);
    // Here v is not the floor position: z = 600 would give 1.2, while 0.2 is the board's 100 along
    // its short edge, divided by 500.
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[1].corners[3]].v, 0.2f);
    // Long faces: u spans their lengths sqrt(700^2 + 500^2) and sqrt(800^2 + 600^2) = 1000.
    EXPECT_NEAR(mesh->vertices[mesh->polygons[4].corners[2]].u, std::sqrt(740000.0f) / 500.0f, 1e-5f);
    // Both sides of 800 and 600 form a 3-4-5 triangle, so the long face is exactly 1000 long and u
    // ends at 1000 / 500 = 2. Its v is the thickness, 50 / 500.
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[6].corners[2]].u, 2.0f);
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[6].corners[3]].v, 0.1f);
}

TEST(MeshMakeEckboden, SevenEdgesAndThreeFloorPiecesTileTheOutline) {
    ScratchMesh mesh;
    // In order: width 1000, bevel 200, depth 800, arm 300, thickness 19. The bounding box fixes
    // the width and depth, and the bevel's end at (1000 - 300, 800 - 200) = (700, 600) fixes the
    // other two.
    MeshMakeEckboden(mesh, 1000, 200, 800, 300, 19, kWood);
    ASSERT_TRUE(MeshAudit(mesh));
    // Seven edge faces plus a bottom and a top for each of three floor pieces make 13 quads with 4
    // vertices each. The outline has an inner corner and more than four points, so one quad could
    // not cover it.
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{52, 13}));
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 1000, 0, 19, 0, 800)));
    // Outline area 525000 (shoelace); closed and outward.
    EXPECT_NEAR(SignedVolume(mesh), 525000.0 * 19, 1.0);
    for (int n = 1; n <= 7; ++n) EXPECT_NEAR(PolygonNormal(mesh->polygons[n]).y, 0.0f, 1e-6f) << n;
    // The floor pieces come in pairs, the bottom at an even number and its top right after it,
    // hence the step of 2.
    for (int n = 8; n <= 13; n += 2) {
        EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[n]), {0, -1, 0})) << n;
        EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[n + 1]), {0, 1, 0})) << n + 1;
    }
    // The bevel face (edge 5) runs from (700, 600) to (200, 300); v spans 1.4 times the bevel.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {5}), MakeBox(200, 700, 0, 19, 300, 600)));
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[5].corners[3]].u, 19.0f / 500.0f);
    // The expected span is 1.4 · 200 = 280. The edge itself is sqrt(500² + 300²), about 583, so
    // this v does not follow the real length.
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[5].corners[3]].v, 280.0f / 500.0f);
    // The middle piece's top corner at (W - arm, D - bevel) carries its floor position / 500.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {10, 11}), MakeBox(200, 1000, 0, 19, 300, 600)));
    const TMeshVertex& corner = mesh->vertices[mesh->polygons[10].corners[4]];
    EXPECT_EQ(VertexPosition(corner), (TVector{700, 0, 600}));
    EXPECT_FLOAT_EQ(corner.u, 1.4f);
    EXPECT_FLOAT_EQ(corner.v, 1.2f);
}

// ---- Segmented bodies ---------------------------------------------------------------------------------

TEST(SegmentedBuilders, CountsForOneToSevenSegments) {
    // The profile needs 8n + 16 vertices: four rows of n + 1 points for front and back, 8 for the
    // two ends, and 2(n + 1) for each strip. Its polygons are n front, n back, 2 ends and n per
    // strip, so 4n + 2.
    struct Row {
        int n;
        MeshCounts profile, bowed, cove;
    };
    const Row table[] = {
        {1, {24, 6}, {18, 6}, {20, 5}},    {2, {32, 10}, {23, 10}, {30, 8}},
        {3, {40, 14}, {28, 14}, {40, 11}}, {4, {48, 18}, {33, 18}, {50, 14}},
        {5, {56, 22}, {38, 22}, {60, 17}}, {6, {64, 26}, {43, 26}, {70, 20}},
        {7, {72, 30}, {48, 30}, {80, 23}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.n);
        const SegmentCount n{row.n};
        // One mesh takes all three builders in turn, so the counts also show that each builder
        // starts afresh instead of adding to the previous body.
        ScratchMesh mesh;
        MeshExtrudeProfile(mesh, {.height = 700,
                                  .width = 500,
                                  .topBulge = 40,
                                  .bottomBulge = -25,
                                  .segments = n,
                                  .depth = 19,
                                  .texture = kWood});
        EXPECT_EQ(CountsOf(mesh), row.profile);
        EXPECT_TRUE(MeshAudit(mesh));
        MeshMakeBowedBox(mesh, {.height = 300,
                                .width = 120,
                                .depth = 40,
                                .bulgeX0 = 10,
                                .bulgeXW = 20,
                                .bulgeZ0 = 5,
                                .bulgeZD = 15,
                                .segments = n,
                                .texture = kWood});
        // Each cap has 4 vertices and each of the n + 1 rings has 5, which gives 5n + 13. The four
        // sides of n segments and the two caps give 4n + 2 polygons.
        EXPECT_EQ(CountsOf(mesh), row.bowed);
        EXPECT_TRUE(MeshAudit(mesh));
        MeshMakeTriangleBoard(mesh, 80, 720, n, kWood);
        // The two walls take 8 vertices, the arc 2(n + 1), and the floor-plan strips at bottom and
        // top 8 per segment, together 10n + 10. Polygons are 2 walls plus 3 per segment.
        EXPECT_EQ(CountsOf(mesh), row.cove);
        EXPECT_TRUE(MeshAudit(mesh));
    }
}

TEST(SegmentedBuilders, CountsThatCannotBuildLeaveTheMeshEmpty) {
    auto profile = [](TMeshData2& m, int n) {
        MeshExtrudeProfile(m, {.height = 700,
                               .width = 500,
                               .topBulge = 40,
                               .bottomBulge = 0,
                               .segments = SegmentCount{n},
                               .depth = 19,
                               .texture = kWood});
    };
    auto bowed = [](TMeshData2& m, int n) {
        MeshMakeBowedBox(m, {.height = 300,
                             .width = 120,
                             .depth = 40,
                             .bulgeX0 = 10,
                             .bulgeXW = 0,
                             .bulgeZ0 = 0,
                             .bulgeZD = 0,
                             .segments = SegmentCount{n},
                             .texture = kWood});
    };
    auto cove = [](TMeshData2& m, int n) { MeshMakeTriangleBoard(m, 80, 720, SegmentCount{n}, kWood); };
    ScratchMesh mesh;
    // Zero and negative counts give no segment at all, while 500 is the first count too large. All
    // are refused by the builder, which must also clear the box instead of returning early with
    // it.
    for (int n : {0, -1, 500}) {
        MeshMakeBox(mesh, 1, 1, 1, kWood);  // leftovers must go
        profile(mesh, n);
        EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0})) << n;
    }
    // 499 segments need 4 · 499 + 2 = 1998 polygons and 500 would need 2002, so the largest count
    // that builds lies just under 2000 polygons.
    profile(mesh, 499);
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{8 * 499 + 16, 4 * 499 + 2}));
    EXPECT_TRUE(MeshAudit(mesh));
    for (int n : {0, 500}) {
        MeshMakeBox(mesh, 1, 1, 1, kWood);
        bowed(mesh, n);
        EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0})) << n;
    }
    bowed(mesh, 499);
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{5 * 499 + 13, 4 * 499 + 2}));
    EXPECT_TRUE(MeshAudit(mesh));
    for (int n : {0, 667}) {
        MeshMakeBox(mesh, 1, 1, 1, kWood);
        cove(mesh, n);
        EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0})) << n;
    }
    // The cove block adds only three polygons per segment, so it gets further: 666 segments make
    // exactly 2000 polygons, while 667 would make 2003.
    cove(mesh, 666);
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{10 * 666 + 10, 3 * 666 + 2}));
    EXPECT_TRUE(MeshAudit(mesh));
}

TEST(MeshExtrudeProfile, StraightEdgesOneSegmentMakeAPlainBoard) {
    ScratchMesh mesh;
    MeshExtrudeProfile(mesh, {.height = 700,
                              .width = 500,
                              .topBulge = 0,
                              .bottomBulge = 0,
                              .segments = SegmentCount{1},
                              .depth = 19,
                              .texture = kWood});
    ASSERT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{24, 6}));
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 500, 0, 700, 0, 19)));
    // The strips have an empty normal in the table, and the loop below skips it: smooth faces take
    // their light from the vertices, which are checked separately.
    struct Face {
        TVector normal;
        std::uint8_t flags;
    };
    // front, back, end x = 0, end x = W (flat, lit), then the top and bottom strips (smooth)
    const Face faces[] = {{{0, 0, -1}, 0x61}, {{0, 0, 1}, 0x61}, {{-1, 0, 0}, 0x61},
                          {{1, 0, 0}, 0x61},  {{}, 0x21},        {{}, 0x21}};
    for (int n = 1; n <= 6; ++n) {
        if (n <= 4) EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[n]), faces[n - 1].normal)) << n;
        EXPECT_EQ(mesh->polygons[n].flags, faces[n - 1].flags) << n;
        EXPECT_EQ(mesh->polygons[n].texture, kWood);
    }
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {5}), MakeBox(0, 500, 700, 700, 0, 19)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {6}), MakeBox(0, 500, 0, 0, 0, 19)));
    // The strips are lit by their vertex normals, exactly straight up and straight down.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(VertexNormal(mesh->vertices[mesh->polygons[5].corners[k]]), (TVector{0, 1, 0}));
        EXPECT_EQ(VertexNormal(mesh->vertices[mesh->polygons[6].corners[k]]), (TVector{0, -1, 0}));
    }
    // Rows: u by segment, v by height; the strip's u along x, v 0 in front and 1 behind.
    EXPECT_EQ(mesh->vertices[2].u, 1.0f);
    EXPECT_EQ(mesh->vertices[1].v, 1.0f);
    EXPECT_EQ(mesh->vertices[3].v, 0.0f);
    EXPECT_EQ(Position(mesh, 5), (TVector{0, 700, 19}));  // back top row starts at 2n + 3
    const TMeshPolygon& top = mesh->polygons[5];
    EXPECT_EQ(mesh->vertices[top.corners[2]].u, 1.0f);
    EXPECT_EQ(mesh->vertices[top.corners[1]].v, 0.0f);
    EXPECT_EQ(mesh->vertices[top.corners[3]].v, 1.0f);
}

TEST(MeshExtrudeProfile, TopBulgeLiftsTheMiddleOfTheTopEdge) {
    // Even counts only, because just then a division point falls on the apex at x = 250.
    for (const int n : {2, 4, 6}) {
        SCOPED_TRACE(n);
        ScratchMesh mesh;
        MeshExtrudeProfile(mesh, {.height = 700,
                                  .width = 500,
                                  .topBulge = 50,
                                  .bottomBulge = 0,
                                  .segments = SegmentCount{n},
                                  .depth = 19,
                                  .texture = kWood});
        ASSERT_TRUE(MeshAudit(mesh));
        // For n = 4 the apex is vertex 3 in front. The back top row starts after 2n + 2 = 10 front
        // vertices, so its apex is vertex 13.
        const int middle = n / 2 + 1;
        EXPECT_EQ(Position(mesh, middle), (TVector{250, 750, 0}));
        EXPECT_EQ(Position(mesh, 2 * n + 2 + middle), (TVector{250, 750, 19}));  // the back row
        EXPECT_FLOAT_EQ(mesh->vertices[middle].v, 1.0f);                         // v over H + 50
        EXPECT_FLOAT_EQ(Position(mesh, 1).y, 700.0f);
        EXPECT_FLOAT_EQ(Position(mesh, n + 1).y, 700.0f);
        EXPECT_EQ(Position(mesh, n + 2).y, 0.0f);  // the straight bottom edge
        // Every top point lies on the arc of radius 650 centred at (250, 100).
        for (int i = 1; i <= n + 1; ++i) {
            const TVector p = Position(mesh, i);
            // The centre height is 700 + 50 - 650 = 100, the edge height plus the bulge plus
            // BowCentre(500, 50).
            EXPECT_NEAR(std::hypot(p.x - 250.0f, p.y - 100.0f), 650.0f, 1e-2f) << i;
        }
    }
}

// The strip normals of a bowed edge lie in the plane of the arc's radius and point out of the panel,
// for convex and concave edges at the top and at the bottom alike.
TEST(MeshExtrudeProfile, BowedStripNormalsPointOutOfThePanel) {
    struct Case {
        std::int32_t top, bottom;
    };
    constexpr std::int32_t H = 2000, W = 500;
    // A positive bulge moves either edge upward, so it makes the top convex but the bottom
    // concave. These two sign pairs therefore cover all four combinations.
    for (const Case c : {Case{50, 30}, Case{-50, -30}}) {
        SCOPED_TRACE(testing::Message() << c.top << " " << c.bottom);
        constexpr int n = 4;
        ScratchMesh mesh;
        MeshExtrudeProfile(mesh, {.height = H,
                                  .width = W,
                                  .topBulge = c.top,
                                  .bottomBulge = c.bottom,
                                  .segments = SegmentCount{n},
                                  .depth = 19,
                                  .texture = kWood});
        ASSERT_TRUE(MeshAudit(mesh));
        struct Strip {
            int firstPolygon;
            std::int32_t base, bulge;
            float outward;
        };
        // The strips follow the 2n front and back panels and the two ends: for n = 4 the top strip
        // starts at polygon 11 and the bottom strip at 15. The last field is the sign that an
        // outward y must have.
        for (const Strip s : {Strip{2 * n + 3, H, c.top, 1.0f}, Strip{3 * n + 3, 0, c.bottom, -1.0f}}) {
            // For a top bulge of 50 the centre is at 2000 + 50 - 650 = 1400, below the edge. For
            // -50 it is at 2000 - 50 + 650 = 2600, above the panel, and the normal must then point
            // towards it.
            const float centreY = float(s.base) + float(s.bulge) + BowCentre(W, s.bulge);
            for (int q = s.firstPolygon; q < s.firstPolygon + n; ++q) {
                for (int k = 1; k <= 4; ++k) {
                    const TMeshVertex& v = mesh->vertices[mesh->polygons[q].corners[k]];
                    const TVector normal = VertexNormal(v);
                    EXPECT_NEAR(Length(normal), 1.0f, 1e-5f);
                    // The cross product below is zero for a normal and for its opposite alike, so
                    // this sign test is what catches one pointing into the panel.
                    EXPECT_GT(normal.y * s.outward, 0.0f) << "polygon " << q << " corner " << k;
                    // Along the radius: the normal's x-y part is parallel to (P - centre).
                    const float cross = normal.x * (v.y - centreY) - normal.y * (v.x - W / 2.0f);
                    // The cross product grows with the radius, so 1e-2 is a tight limit: at radius
                    // 650 it allows a deviation of about 1.5e-5 radians.
                    EXPECT_NEAR(cross, 0.0f, 1e-2f) << "polygon " << q << " corner " << k;
                }
            }
        }
    }
}

TEST(MeshApplyTexturProfil, MapsThePicturePointForPointOntoFrontAndBack) {
    constexpr int n = 3;
    ScratchMesh mesh, before;
    MeshExtrudeProfile(mesh, {.height = 700,
                              .width = 500,
                              .topBulge = 40,
                              .bottomBulge = 0,
                              .segments = SegmentCount{n},
                              .depth = 19,
                              .texture = kWood});
    // Appending to an empty mesh leaves vertex and polygon numbers as they were, so this serves as
    // a copy of the state before the mapping.
    MeshAppend(before, mesh);
    TTexturProfil profile;
    profile.pictureWidth = 200;
    profile.pictureHeight = 400;
    // n segments have n + 1 division points, hence the inclusive limit. Bottom points are shifted
    // by 20 against the top ones, so a mix-up of the two rows would show.
    for (int i = 0; i <= n; ++i) {
        profile.topX[i] = 50.0f * float(i);
        profile.topY[i] = 10.0f + float(i);
        profile.bottomX[i] = 50.0f * float(i) + 20.0f;
        profile.bottomY[i] = 380.0f;
    }
    MeshApplyTexturProfil(mesh, SegmentCount{n}, kPicture, profile);
    EXPECT_TRUE(MeshAudit(mesh));
    // The 2n front and back panels come first, so with n = 3 polygons 1 to 6 take the picture.
    EXPECT_EQ(test::PolygonsWithTexture(mesh, kPicture), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int i = 0; i <= n; ++i) {
        // Front and back point i share x and get the same picture point. For i = 2, vertices 3 and
        // 11 get u = 100 / 200 = 0.5 and v = 12 / 400 = 0.03.
        for (const int vertex : {i + 1, 2 * n + 3 + i}) {
            EXPECT_FLOAT_EQ(mesh->vertices[vertex].u, 0.25f * float(i)) << vertex;
            EXPECT_FLOAT_EQ(mesh->vertices[vertex].v, (10.0f + float(i)) / 400.0f) << vertex;
        }
        for (const int vertex : {n + 2 + i, 3 * n + 4 + i}) {
            EXPECT_FLOAT_EQ(mesh->vertices[vertex].u, (50.0f * float(i) + 20.0f) / 200.0f) << vertex;
            EXPECT_FLOAT_EQ(mesh->vertices[vertex].v, 0.95f) << vertex;
        }
    }
    // Ends and strips keep their own vertices and texture.
    for (int v = 4 * n + 5; v <= mesh->vertexCount; ++v)
        EXPECT_EQ(mesh->vertices[v], before->vertices[v]) << v;
    // Polygon 7, the first end, is the first one after the panels.
    EXPECT_EQ(mesh->polygons[2 * n + 1].texture, kWood);
}

TEST(MeshApplyTexturProfil, WithoutAPictureOrWithTooManySegmentsNothingChanges) {
    TTexturProfil profile;
    profile.pictureWidth = 200;
    profile.pictureHeight = 400;
    profile.topX[7] = 99.0f;
    struct Case {
        std::int32_t width, height;
        int n;
    };
    // A picture side of 0 would be a divisor in u or v. Eight segments need points 0 to 8, one
    // more than index 7, the highest filled in these tests.
    for (const Case c : {Case{0, 400, 3}, Case{200, 0, 3}, Case{200, 400, 8}}) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.height << " " << c.n);
        ScratchMesh mesh, before;
        MeshExtrudeProfile(mesh, {.height = 700,
                                  .width = 500,
                                  .topBulge = 40,
                                  .bottomBulge = 0,
                                  .segments = SegmentCount{c.n},
                                  .depth = 19,
                                  .texture = kWood});
        MeshAppend(before, mesh);
        profile.pictureWidth = c.width;
        profile.pictureHeight = c.height;
        MeshApplyTexturProfil(mesh, SegmentCount{c.n}, kPicture, profile);
        EXPECT_TRUE(SameMesh(mesh, before));
    }
    // A mesh too small for the rows of n segments is not touched either.
    ScratchMesh small, before;
    MeshExtrudeProfile(small, {.height = 700,
                               .width = 500,
                               .topBulge = 40,
                               .bottomBulge = 0,
                               .segments = SegmentCount{1},
                               .depth = 19,
                               .texture = kWood});
    MeshAppend(before, small);
    // The last case left a valid 200 by 400 picture in the profile, so only the mesh size can stop
    // this call: the rows of 7 segments need 4 · 8 = 32 vertices, and the mesh has 24.
    MeshApplyTexturProfil(small, SegmentCount{7}, kPicture, profile);
    EXPECT_TRUE(SameMesh(small, before));
}

TEST(TexturProfil, ClearZeroesEveryField) {
    TTexturProfil profile;
    profile.pictureHeight = 3;
    profile.pictureWidth = 4;
    // Entries at the start, middle and end are set across the four arrays, so that a clear which
    // stops early or misses an array is noticed.
    profile.topX[0] = 1.0f;
    profile.topY[7] = 2.0f;
    profile.bottomX[3] = 3.0f;
    profile.bottomY[5] = 4.0f;
    TexturProfilClear(profile);
    EXPECT_EQ(profile.pictureHeight, 0);
    EXPECT_EQ(profile.pictureWidth, 0);
    for (int i = 0; i < kTexturProfilPoints; ++i) {
        EXPECT_EQ(profile.topX[i], 0.0f);
        EXPECT_EQ(profile.topY[i], 0.0f);
        EXPECT_EQ(profile.bottomX[i], 0.0f);
        EXPECT_EQ(profile.bottomY[i], 0.0f);
    }
}

TEST(MeshMakeBowedBox, UnbowedMiddleRingLiesOnTheRectangle) {
    ScratchMesh mesh;
    MeshMakeBowedBox(mesh, {.height = 300,
                            .width = 120,
                            .depth = 40,
                            .bulgeX0 = 0,
                            .bulgeXW = 0,
                            .bulgeZ0 = 0,
                            .bulgeZD = 0,
                            .segments = SegmentCount{2},
                            .texture = kWood});
    ASSERT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{23, 10}));
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 120, 0, 300, 0, 40)));
    // Bottom cap 1..4, ring y = 0 5..9, middle ring 10..14, ring y = H 15..19, top cap 20..23.
    const TVector middle[] = {{0, 150, 0}, {120, 150, 0}, {120, 150, 40}, {0, 150, 40}, {0, 150, 0}};
    // The distance walked round the rectangle: 120, then 40, 120 and 40 more. The fifth vertex
    // repeats the first position but carries u = 320 / 500, since reusing the first would run the
    // texture back to 0 across the last side.
    const float travelled[] = {0, 120, 160, 280, 320};
    for (int j = 0; j < 5; ++j) {
        const TMeshVertex& v = mesh->vertices[10 + j];
        EXPECT_EQ(VertexPosition(v), middle[j]) << j;
        EXPECT_FLOAT_EQ(v.u, travelled[j] / 500.0f) << j;
        EXPECT_FLOAT_EQ(v.v, 150.0f / 500.0f) << j;
    }
    // Corner vertices are shared by neighbouring sides, so the normal is the mean direction: here
    // x = W and z = 0 give (1, 0, -1) / sqrt(2). Cap corners include the cap as a third direction,
    // hence 1 / sqrt(3).
    EXPECT_TRUE(Near(VertexNormal(mesh->vertices[11]), {0.70710678f, 0, -0.70710678f}));
    EXPECT_TRUE(Near(VertexNormal(mesh->vertices[1]), {-0.57735027f, -0.57735027f, -0.57735027f}));
    EXPECT_TRUE(Near(VertexNormal(mesh->vertices[22]), {0.57735027f, 0.57735027f, 0.57735027f}));
    for (int n = 1; n <= mesh->polygonCount; ++n) EXPECT_EQ(mesh->polygons[n].flags, kQuadSmoothFlags) << n;
}

TEST(MeshMakeBowedBox, EachSideBowsOutwardByItsBulge) {
    ScratchMesh mesh;
    // Sides x = 0, x = W, z = 0, z = D bow by 10, 20, 30, 40.
    MeshMakeBowedBox(mesh, {.height = 300,
                            .width = 120,
                            .depth = 40,
                            .bulgeX0 = 10,
                            .bulgeXW = 20,
                            .bulgeZ0 = 30,
                            .bulgeZD = 40,
                            .segments = SegmentCount{4},
                            .texture = kWood});
    ASSERT_TRUE(MeshAudit(mesh));
    // The bulges add outside the rectangle: x runs from -10 to 120 + 20 and z from -30 to 40 + 40,
    // while y keeps 0 to 300.
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(-10, 140, 0, 300, -30, 80), 1e-3f));
    // The ring at half height (third ring, vertices 4 + 5 * 2 + 1 ..) carries the full bulges.
    const TVector middle[] = {{-10, 150, -30}, {140, 150, -30}, {140, 150, 80}, {-10, 150, 80}};
    // A ring corner is moved by both sides that meet there, in x by one bulge and in z by the
    // other. With 4 segments the third ring is exactly at height 150.
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(Near(Position(mesh, 15 + j), middle[j], 1e-3f)) << j;
    // The end rings and caps stay on the unbowed rectangle.
    EXPECT_EQ(Position(mesh, 5), (TVector{0, 0, 0}));
    EXPECT_EQ(Position(mesh, mesh->vertexCount - 1), (TVector{120, 300, 40}));
}

TEST(MeshMakeTriangleBoard, CoveBlockAroundTheQuarterCircle) {
    constexpr int n = 6;
    constexpr float r = 80, h = 720;
    ScratchMesh mesh;
    MeshMakeTriangleBoard(mesh, 80, 720, SegmentCount{n}, kWood);
    ASSERT_TRUE(MeshAudit(mesh));
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, r, 0, h, 0, r), 1e-3f));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {1}), MakeBox(0, r, 0, h, 0, 0)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {2}), MakeBox(r, r, 0, h, 0, r)));
    // The walls put the height in u and the radius in v, 720 / 500 and 80 / 500. The arc below
    // also runs its height in u, so the grain keeps one direction round the block.
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[1].corners[3]].u, h / 500.0f);
    EXPECT_FLOAT_EQ(mesh->vertices[mesh->polygons[1].corners[3]].v, r / 500.0f);
    // The arc vertices: bottom and top pairs at 9, 10, then every 10 vertices on.
    float travelled = 0.0f;
    for (int i = 0; i <= n; ++i) {
        SCOPED_TRACE(i);
        // Ten vertices per step: the 2 of this arc pair and 8 for the bottom and top strips of the
        // segment that lies between it and the next pair.
        const int bottom = 9 + 10 * i;
        const TMeshVertex& b = mesh->vertices[bottom];
        const TMeshVertex& t = mesh->vertices[bottom + 1];
        EXPECT_EQ(b.y, 0.0f);
        EXPECT_EQ(t.y, h);
        EXPECT_NEAR(std::hypot(b.x, b.z - r), r, 1e-3f);  // on the circle about (0, r)
        EXPECT_TRUE(Near(VertexNormal(b), VertexNormal(t)));
        // The circle's centre (0, r) lies outside the block, on the hollow side, so the outward
        // normal points towards the centre and not away from it.
        TVector toCentre{-b.x, 0, r - b.z};
        VectorNormalizeSelf(toCentre);
        EXPECT_TRUE(Near(VertexNormal(b), toCentre, 1e-5f));
        if (i > 0)
            travelled += std::hypot(b.x - mesh->vertices[bottom - 10].x, b.z - mesh->vertices[bottom - 10].z);
        EXPECT_NEAR(b.v, travelled / 500.0f, 1e-6f);
        EXPECT_EQ(b.u, 0.0f);
        EXPECT_FLOAT_EQ(t.u, h / 500.0f);
    }
    // Compared without tolerance: the arc has to end exactly on the edge of the wall x = r, where
    // a rounding difference would open a gap.
    EXPECT_EQ(Position(mesh, 9 + 10 * n), (TVector{r, 0, r}));
    // The chords fall just short of the quarter circle's length.
    EXPECT_LT(travelled, r * std::numbers::pi_v<float> / 2.0f);
    // Each of the 6 chords spans 15 degrees and is 160 · sin(7.5°), about 20.88, long. Their sum
    // of 125.3 is some 99.7 % of the arc's 125.66.
    EXPECT_GT(travelled, 0.99f * r * std::numbers::pi_v<float> / 2.0f);
    // Each segment: a bottom and a top floor-plan strip out to x = r, then the arc quad (smooth).
    for (int i = 1; i <= n; ++i) {
        // Polygons 1 and 2 are the walls, so segment i owns 3i, 3i + 1 and 3i + 2; for i = 6 the
        // last is 20, which equals 3n + 2.
        const int q = 3 * i;
        EXPECT_EQ(mesh->polygons[q].flags, kQuadFlatFlags);
        EXPECT_EQ(BoxOfPolygons(mesh, {q}).maxX, r);
        EXPECT_EQ(BoxOfPolygons(mesh, {q + 1}).minY, h);
        EXPECT_EQ(mesh->polygons[q + 2].flags, kQuadSmoothFlags);
    }
}

TEST(MeshSetAllGrey, EveryPolygonInUseTurnsGrey) {
    ScratchMesh mesh;
    MeshMakeBox(mesh, 10, 10, 10, kWood);
    mesh->polygons[7].colour = TMeshColour{1, 2, 3, 4};  // past the count: untouched
    // One polygon gets a colour and alpha of its own first, so the test shows that grey replaces
    // an existing colour and sets alpha back to 255.
    MeshSetPolygonColour(mesh, 3, 9, 9, 9, 9);
    MeshSetAllGrey(mesh, 128);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(mesh->polygons[n].colour, (TMeshColour{128, 128, 128, 255})) << n;
    EXPECT_EQ(mesh->polygons[7].colour, (TMeshColour{1, 2, 3, 4}));
    // Only polygon colours change; the vertices keep their white.
    EXPECT_EQ(mesh->vertices[1].colour, kWhiteColour);
}

}  // namespace
}  // namespace kv
