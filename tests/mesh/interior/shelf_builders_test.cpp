// Tests of the shelves, pull-outs, baskets and carcass pieces: boxes and part counts at several sizes,
// picture repeats, levels of the rotating basket, and pieces left out when their size runs out.
#include "mesh/interior/shelf_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::CornerUV;
using test::MakeBox;
using test::MeshAudit;
using test::NearBox;
using test::Range;
using test::TextureName;
using test::TextureNames;
using test::UV;

using Build = std::function<void(TMeshData2&)>;

// Turned parts land within a few hundredths of a millimetre.
constexpr float kTolerance = 0.01f;

// Polygons of a box, a cylinder of 8 segments, and a round basket of 32 with its hub.
constexpr int kBox = 6;
// An octagonal cap splits into (8 - 2) / 2 = 3 four-cornered polygons, so a rod has 8 sides and
// two caps of 3, which makes 14.
constexpr int kRod = 8 + 2 * 3;
// The bottom follows the same rule as a rod's cap: 32 corners give (32 - 2) / 2 = 15 quads. With
// 32 sides and the hub's 14 polygons a basket comes to 61.
constexpr int kBasket = 32 + 15 + kRod;

// The mean of the vertices' positions.
TVector Centre(const TMeshData2& mesh, const std::vector<int>& vertices) {
    // The sum has to start at zero, and the list must not be empty, because the count is the
    // divisor below. Vertex numbers start at 1, as in the mesh's own arrays, and a number listed
    // twice would weigh twice.
    TVector sum;
    for (int n : vertices) VectorAdd(sum, VertexPosition(mesh.vertices[n]));
    const auto count = static_cast<float>(vertices.size());
    return TVector{sum.x / count, sum.y / count, sum.z / count};
}

class ShelfBuilders : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so this member is constructed before
    // the test body runs and destroyed after it. Tests that look up textures or compare their
    // names must therefore use TEST_F with this fixture.
    test::TextureTablesScope tables_;
};

// One built piece: its name for the trace, how to build it, its polygon count and its box.
struct PieceCase {
    std::string name;
    Build build;
    // Compared exactly, so a part that is dropped or built twice shows up here even when the outer
    // box stays the same.
    int polygons;
    // MakeBox takes its limits in pairs: min and max x, then y, then z. The box spans the whole
    // piece, so a small part that moves inside it goes unnoticed; tests that care about one part
    // use BoxOfPolygons.
    TBoundingbox box;
};

// Builds every case and checks it in three ways: the mesh's consistency, the number of polygons
// and the outer box. All three are EXPECT checks, so one bad piece does not hide the results of
// the cases after it.
void ExpectPieces(const std::vector<PieceCase>& cases, float tolerance = kTolerance) {
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new mesh for each case keeps the counts independent. Builders working on a mesh
        // already in use are covered by the last two tests.
        ScratchMesh mesh;
        c.build(mesh);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(mesh->polygonCount, c.polygons);
        // The measured box is printed on failure, because NearBox is only asked for a yes or no
        // here.
        EXPECT_TRUE(NearBox(BoxOf(mesh), c.box, tolerance)) << ::testing::PrintToString(BoxOf(mesh));
    }
}

// ---- Shelves, pull-outs and baskets
// -------------------------------------------------------------------------

TEST_F(ShelfBuilders, ShelvesAndPullOutsBySize) {
    // The lambdas below capture this by reference. That is sound because ExpectPieces runs them
    // before it returns, while the variable is still alive.
    const TextureId decor = ColourTexture(8);
    // Brackets, uprights, top bar, centre pole and four cubes.
    const int lift = 2 * kBox + 2 * kRod + kRod + kRod + 4 * kBox;
    // Board, back rail and shoe rods on four brackets.
    const int shoeShelf = kBox + kBox + 2 * kRod + 4 * kBox;
    // The polygon totals are sums of whole parts: the lift has 12 + 28 + 14 + 14 + 24 = 92, the
    // shoe shelf 6 + 6 + 28 + 24 = 64. Each piece comes in two or more sizes where it has any, so
    // that a fixed number in a builder cannot pass for a computed one. For example, the pull-out's
    // right limit follows the width, 600 to 590 and 480 to 470, while its height stays at 70.
    ExpectPieces({
        {"Kleiderlift 600", [](TMeshData2& m) { MakeKleiderlift(m, 600); }, lift,
         MakeBox(0, 600, 0, 865, -90, 90)},
        {"Kleiderlift 1000", [](TMeshData2& m) { MakeKleiderlift(m, 1000); }, lift,
         MakeBox(0, 1000, 0, 865, -90, 90)},
        // The board 16 narrower and shallower; the right grille stands just past it.
        {"Auszugsboden 600 x 500", [&](TMeshData2& m) { MakeAuszugsboden(m, 600, 500, decor); }, 4 * kBox,
         MakeBox(0, 590, 0, 70, 0, 484)},
        {"Auszugsboden 480 x 400", [&](TMeshData2& m) { MakeAuszugsboden(m, 480, 400, decor); }, 4 * kBox,
         MakeBox(0, 470, 0, 70, 0, 384)},
        {"Glasfachboden 600 x 500", [](TMeshData2& m) { MakeGlasfachboden(m, 600, 500); }, kBox,
         MakeBox(0, 584, 0, 22, 0, 484)},
        {"Glasfachboden 1000 x 350", [](TMeshData2& m) { MakeGlasfachboden(m, 1000, 350, 7); }, kBox,
         MakeBox(0, 984, 0, 22, 0, 334)},
        {"Abschlussboden 600 x 500", [](TMeshData2& m) { MakeAbschlussboden(m, 600, 500); }, kBox,
         MakeBox(0, 584, 0, 16, 0, 484)},
        {"Abschlussboden 800 x 560", [](TMeshData2& m) { MakeAbschlussboden(m, 800, 560); }, kBox,
         MakeBox(0, 784, 0, 16, 0, 544)},
        {"AbschlussbodenGlas 600 x 500", [](TMeshData2& m) { MakeAbschlussbodenGlas(m, 600, 500); }, kBox,
         MakeBox(0, 584, 0, 16, 0, 484)},
        {"AbschlussbodenGlas 450 x 300", [](TMeshData2& m) { MakeAbschlussbodenGlas(m, 450, 300); }, kBox,
         MakeBox(0, 434, 0, 16, 0, 284)},
        // The rods of radius 8 lie 100 up at a third of the depth and 100 further forward.
        {"FachbodenSchuhhalter 600 x 500",
         [&](TMeshData2& m) { MakeFachbodenSchuhhalter(m, 600, 500, decor); }, shoeShelf,
         MakeBox(0, 600, 0, 108, 0, 500)},
        {"FachbodenSchuhhalter 900 x 300",
         [&](TMeshData2& m) { MakeFachbodenSchuhhalter(m, 900, 300, decor); }, shoeShelf,
         MakeBox(0, 900, 0, 108, 0, 300)},
        // Two frames, the runner to depth - 132, seven rods spaced by an eighth of the depth.
        {"Hosenauszug 800 x 500", [](TMeshData2& m) { MakeHosenauszug(m, 800, 500); }, 3 * kBox + 7 * kRod,
         MakeBox(0, 618, 0, 62, 0, 368)},
        {"Hosenauszug 1000 x 600", [](TMeshData2& m) { MakeHosenauszug(m, 1000, 600); }, 3 * kBox + 7 * kRod,
         MakeBox(0, 796, 0, 62, 0, 468)},
        {"Hosenauszug 400 x 400", [](TMeshData2& m) { MakeHosenauszug(m, 400, 400); }, 3 * kBox + 7 * kRod,
         MakeBox(0, 365, 0, 62, 0, 298)},
        // Three runners, the board at 60, seven rods at eighths of the width.
        {"HosenauszugMitFachboden 800 x 500", [](TMeshData2& m) { MakeHosenauszugMitFachboden(m, 800, 500); },
         4 * kBox + 7 * kRod, MakeBox(0, 800, 0, 76, 0, 468)},
        {"HosenauszugMitFachboden 1200 x 600",
         [](TMeshData2& m) { MakeHosenauszugMitFachboden(m, 1200, 600); }, 4 * kBox + 7 * kRod,
         MakeBox(0, 1200, 0, 76, 0, 568)},
        {"Tastaturauszug", [&](TMeshData2& m) { MakeTastaturauszug(m, decor); }, 3 * kBox,
         MakeBox(0, 600, 0, 40, 0, 300)},
    });
}

TEST_F(ShelfBuilders, ShelvesWearTheirMaterials) {
    // One mesh serves all the builders in this test. The polygon numbers below start again from 1
    // after each call, which holds only because a builder discards what the mesh held before.
    ScratchMesh mesh;
    MakeAuszugsboden(mesh, 600, 500, ColourTexture(8));
    // The polygon ranges depend on the order in which the parts are built: board 1 to 6, back rail
    // 7 to 12, two grilles 13 to 24. Changing that order in the builder moves the ranges even if
    // the piece looks the same.
    const std::vector<std::string> board(6, "ColourTextureTable[8]"), rail(6, "ColourTextureTable[26]"),
        grilles(12, "Gitter.bmp");
    EXPECT_EQ(TextureNames(mesh, 1, 6), board);
    EXPECT_EQ(TextureNames(mesh, 7, 12), rail);
    EXPECT_EQ(TextureNames(mesh, 13, 24), grilles);

    // The glass shelves are glass whatever byte the caller passes.
    MakeGlasfachboden(mesh, 600, 500, 26);
    EXPECT_EQ(TextureNames(mesh, 1, 6), std::vector<std::string>(6, "bb_spiegel.bmp"));
    MakeAbschlussbodenGlas(mesh, 600, 500, 26);
    EXPECT_EQ(TextureNames(mesh, 1, 6), std::vector<std::string>(6, "bb_spiegel.bmp"));
    // The 3 passed here does not select table entry 3; the board is still expected to wear entry
    // 26.
    MakeAbschlussboden(mesh, 600, 500, 3);
    EXPECT_EQ(TextureNames(mesh, 1, 6), std::vector<std::string>(6, "ColourTextureTable[26]"));

    MakeHosenauszugMitFachboden(mesh, 800, 500);
    // The three runners take polygons 1 to 18, so the board is 19 to 24 and polygon 25 is the
    // first one of the first rod.
    EXPECT_EQ(TextureNames(mesh, 19, 24), std::vector<std::string>(6, "EdgeTextureTable[26]"));
    EXPECT_EQ(TextureName(mesh->polygons[25].texture), "Chrom.bmp");
    MakeHosenauszug(mesh, 800, 500);
    // Here the two frames come first, as 1 to 12, and the single runner follows as 13 to 18.
    EXPECT_EQ(TextureNames(mesh, 13, 18), std::vector<std::string>(6, "ColourTextureTable[6]"));

    MakeKleiderlift(mesh, 800);
    EXPECT_EQ(TextureNames(mesh, 1, 12), std::vector<std::string>(12, "ColourTextureTable[16]"));
    // After the brackets come four rods in a row, the two uprights, the top bar and the centre
    // pole, as polygons 13 to 68. The four cubes behind them are not checked for their picture.
    EXPECT_EQ(TextureNames(mesh, 13, 12 + 4 * kRod),
              std::vector<std::string>(4 * kRod, "ColourTextureTable[3]"));
}

TEST_F(ShelfBuilders, TrouserRodsLieAcrossTheDepthAtEighths) {
    ScratchMesh mesh;
    MakeHosenauszugMitFachboden(mesh, 800, 500);
    // Rod k at x = 100 k, radius 11 at y 15, from z = 32 to depth - 32.
    for (int k = 1; k <= 7; ++k) {
        // The four boxes fill polygons 1 to 24, so rod 1 is 25 to 38 and rod 7 is 109 to 122, the
        // last of the mesh.
        const int first = 4 * kBox + (k - 1) * kRod + 1;
        const auto x = static_cast<float>(100 * k);
        // Checking each rod by itself catches a wrong spacing that the whole piece's box would
        // hide behind the wider board. Rod 1 must span x 89 to 111. An 8-sided rod reaches its
        // full radius along both axes only when its corners lie on them, which this box also
        // requires.
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(first, first + kRod - 1)),
                            MakeBox(x - 11, x + 11, 4, 26, 32, 468), kTolerance))
            << "rod " << k;
    }
}

// The picture repeats once per 250 of width and once per 100 of depth, rounded to a whole number,
// with 0.078125 added. For 1000 x 500 that gives 4 and 5 repeats. Halves go to the even neighbour,
// so a change to rounding halves up would turn the 2 of the second case into 3.
TEST_F(ShelfBuilders, WireShelfRepeatsItsPictureByRoundedSize) {
    struct Case {
        std::int32_t width, depth;
        float u, v;
    };
    const Case cases[] = {
        {1000, 500, 4.078125f, 5.078125f},
        {625, 250, 2.078125f, 2.078125f},  // 2.5 and 2.5 round to the even 2
        {900, 350, 4.078125f, 4.078125f},  // 3.6 and 3.5 round to 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.depth));
        ScratchMesh mesh;
        MakeGitterboden(mesh, c.width, c.depth);
        EXPECT_TRUE(MeshAudit(mesh));
        // This one is an ASSERT because the lines below index polygons 1 to 4 directly.
        ASSERT_EQ(mesh->polygonCount, 4);
        const auto w = static_cast<float>(c.width), d = static_cast<float>(c.depth);
        EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, w, 0, 50, 0, d), kTolerance));
        EXPECT_EQ(TextureNames(mesh, 1, 4), std::vector<std::string>(4, "Gitterboden.bmp"));

        // The shelf, seen from below and, through its turned copy, from above.
        const UV far = CornerUV(mesh, 1, 3);
        // Exact comparison works here: the fractions are multiples of 1/64, which a float holds
        // without error.
        EXPECT_EQ(far.u, c.u);
        EXPECT_EQ(far.v, c.v);
        EXPECT_TRUE(test::Near(PolygonNormal(mesh->polygons[1]), TVector{0, -1, 0}));
        EXPECT_TRUE(test::Near(PolygonNormal(mesh->polygons[2]), TVector{0, 1, 0}));
        // The turned copy must lie in the same plane and cover the same area as the shelf itself;
        // only its facing differs.
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {2}), MakeBox(0, w, 0, 0, 0, d), kTolerance));

        // The edge strips stand together at the front, 50 high, facing opposite ways.
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {3, 4}), MakeBox(0, w, 0, 50, d, d), kTolerance));
        // The strip shares the repeat count along the width, so its picture lines up with the
        // shelf's. Its v does not depend on the size, as the strip is 50 high in all cases.
        EXPECT_EQ(CornerUV(mesh, 3, 3).u, c.u);
        EXPECT_EQ(CornerUV(mesh, 3, 3).v, 0.328125f);
        const TVector front = PolygonNormal(mesh->polygons[3]), back = PolygonNormal(mesh->polygons[4]);
        // Which of the two strips faces forward is left open. The test asks only that the normals
        // are opposite and point straight along z.
        EXPECT_NEAR(front.z, -back.z, 1e-5f);
        EXPECT_NEAR(std::fabs(front.z), 1.0f, 1e-5f);
    }
}

// ---- Rotating basket
// -------------------------------------------------------------------------------------------

TEST_F(ShelfBuilders, RoundBasketBySize) {
    // The vertex counts split into 3 (n + 1) for the rings and 35 for the hub, so 32 segments give
    // 99 + 35 = 134. The polygon counts for 32, 16 and 8 segments are 61, 37 and 25.
    struct Case {
        std::int32_t radius, height, segments;
        int vertices, polygons;
        float top;
    };
    // Two rings and a bottom ring of n + 1 vertices, n sides, the bottom quads (e < n / 2), the hub.
    const Case cases[] = {
        {250, 100, 32, 3 * 33 + 35, 32 + 15 + kRod, 100},
        {300, 50, 16, 3 * 17 + 35, 16 + 7 + kRod, 50},
        {100, 20, 8, 3 * 9 + 35, 8 + 3 + kRod, 40},  // the hub, 40 high, stands above the basket
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        ScratchMesh mesh;
        MakeRundkorb(mesh, c.radius, c.height, SegmentCount(c.segments));
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(test::CountsOf(mesh), (test::MeshCounts{c.vertices, c.polygons}));
        const auto r = static_cast<float>(c.radius);
        // All three segment counts are multiples of 4. With corners evenly spaced from (r, 0, 0),
        // some then fall on both axes and the box reaches the full radius on all four sides;
        // another count, such as 6, would stay short of it in z.
        EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(-r, r, 0, c.top, -r, r), 0.05f));

        const int n = c.segments;
        EXPECT_EQ(TextureName(mesh->polygons[1].texture), "Gitterboden.bmp");
        // The ring starts at (r, 0, 0); its top copy carries v = height / 20.
        EXPECT_EQ(VertexPosition(mesh->vertices[1]), (TVector{r, 0, 0}));
        // The first ring holds vertices 1 to n + 1, so n + 2 opens the top ring. A height of 100
        // gives v = 5.
        EXPECT_EQ(mesh->vertices[n + 2].v, static_cast<float>(c.height) / 20.0f);
        // The bottom faces down, its texture in millimetres / 20 from the centre.
        EXPECT_TRUE(test::Near(PolygonNormal(mesh->polygons[n + 1]), TVector{0, -1, 0}, 1e-5f));
        EXPECT_EQ(TextureName(mesh->polygons[n + 1].texture), "Gitterboden.bmp");
        // Two rings of n + 1 come before it, so the bottom ring opens at 2n + 3, which is vertex
        // 67 for 32 segments. A radius of 250 gives u = 12.5 there.
        EXPECT_NEAR(mesh->vertices[2 * n + 3].u, r / 20.0f, 1e-4f);
        // The hub is built last, so the mesh's last polygon belongs to it.
        EXPECT_EQ(TextureName(mesh->polygons[mesh->polygonCount].texture), "ColourTextureTable[3]");
    }
}

TEST_F(ShelfBuilders, RotatingBasketLevels) {
    // A run of polygons, both ends included, and the heights it must span.
    struct Level {
        int first, last;
        float minY, maxY;
    };
    // The crosses and baskets are the numbers asked for, and the levels are what must really be
    // built. Levels stand in building order without gaps, so the last polygon of the final one,
    // the pole, is also the mesh's polygon count.
    struct Case {
        std::int32_t height, crosses, baskets;
        std::vector<Level> levels;  // crosses (arms and hub), baskets, then the pole
    };
    // Six arm boxes and the hub make 50 polygons.
    constexpr int kCross = 6 * kBox + kRod;
    // The first cross sits 350 below the top and is not part of the number asked for: one cross
    // asked for at 1000 high gives two, at 650 and 350. Further crosses and baskets step down by
    // 300 and stop once a level gets too low, so asking for 3 gives the same mesh as asking for 1.
    // In the fourth case the basket at 300 is the only one of three, as the next would sit at 0.
    const Case cases[] = {
        // 1000 high: the cross at 650, one more at 350; a third would sit at 50, at level 0: left out.
        {1000,
         3,
         0,
         {{1, kCross, 645, 675},
          {kCross + 1, 2 * kCross, 345, 375},
          {2 * kCross + 1, 2 * kCross + kRod, 0, 1000}}},
        {1000,
         1,
         0,
         {{1, kCross, 645, 675},
          {kCross + 1, 2 * kCross, 345, 375},
          {2 * kCross + 1, 2 * kCross + kRod, 0, 1000}}},
        // 2000 high: two crosses, then baskets at 1000 and 700.
        {2000,
         1,
         2,
         {{1, kCross, 1645, 1675},
          {kCross + 1, 2 * kCross, 1345, 1375},
          {2 * kCross + 1, 2 * kCross + kBasket, 1000, 1100},
          {2 * kCross + kBasket + 1, 2 * kCross + 2 * kBasket, 700, 800},
          {2 * kCross + 2 * kBasket + 1, 2 * kCross + 2 * kBasket + kRod, 0, 2000}}},
        // No further cross: the first basket 300 below where the cross level count starts.
        {1000,
         0,
         3,
         {{1, kCross, 645, 675},
          {kCross + 1, kCross + kBasket, 300, 400},
          {kCross + kBasket + 1, kCross + kBasket + kRod, 0, 1000}}},
        // 700 high: nothing fits below the first cross.
        {700, 2, 2, {{1, kCross, 345, 375}, {kCross + 1, kCross + kRod, 0, 700}}},
    };
    // The tips of the short arms after the 45-degree turn: 200 + 190 / sqrt 2 from the pole.
    const float reach = 200.0f + 190.0f / std::sqrt(2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.crosses) + " " +
                     std::to_string(c.baskets));
        ScratchMesh mesh;
        MakeDrehkorb(mesh, c.height, c.crosses, c.baskets);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(mesh->polygonCount, c.levels.back().last);
        // The reach is about 334.35 on all four sides and does not change between the cases, so
        // baskets must stay within the arms' tips.
        EXPECT_TRUE(NearBox(
            BoxOf(mesh), MakeBox(-reach, reach, 0, static_cast<float>(c.height), -reach, reach), kTolerance))
            << ::testing::PrintToString(BoxOf(mesh));
        for (const Level& level : c.levels) {
            // The outer box alone is set by the pole and the arms, so a cross or basket at a wrong
            // height would not change it. Measuring each run by itself does catch that, and also a
            // change in building order.
            const TBoundingbox box = BoxOfPolygons(mesh, Range(level.first, level.last));
            EXPECT_NEAR(box.minY, level.minY, kTolerance) << "polygons " << level.first << ".." << level.last;
            EXPECT_NEAR(box.maxY, level.maxY, kTolerance) << "polygons " << level.first << ".." << level.last;
        }
        // The two counts together must cover the whole mesh, so no polygon may wear a third
        // picture. In the cases without baskets the second count adds nothing.
        EXPECT_EQ(test::PolygonsWithTexture(mesh, ColourTexture(3)).size() +
                      test::PolygonsWithTexture(mesh, GitterbodenTexture).size(),
                  static_cast<std::size_t>(mesh->polygonCount));
    }
}

// ---- Carcass and cornice pieces
// ------------------------------------------------------------------------------

TEST_F(ShelfBuilders, CarcassAndCornicePiecesBySize) {
    const TextureId t = ColourTexture(2);
    // Several limits come from the same few offsets. A cornice front lies between depth - 20 and
    // depth + 55, so 600 gives 580 to 655, and the slanted one from 600 to 700 runs from 580 to
    // 755. The corner piece ends at 16 + width + 20: 584 gives 620 and 300 gives 336. Opposite
    // skews and swapped depths are both listed, because the sign decides which end sets which
    // limit.
    ExpectPieces({
        {"Rueckwand 1000, 2000..74", [&](TMeshData2& m) { MakeRueckwand(m, 1000, 2000, 74, t); }, kBox,
         MakeBox(0, 1000, 74, 2000, 0, 4)},
        {"Rueckwand 500, 700..100", [&](TMeshData2& m) { MakeRueckwand(m, 500, 700, 100, t); }, kBox,
         MakeBox(0, 500, 100, 700, 0, 4)},
        {"Blende52 1000 x 600", [&](TMeshData2& m) { MakeBlende52(m, 1000, 600, t); }, kBox,
         MakeBox(0, 1000, 0, 52, 584, 600)},
        // Depth 0: behind z = 0, the form a caller turns into a side strip.
        {"Blende52 500 x 0", [&](TMeshData2& m) { MakeBlende52(m, 500, 0, t); }, kBox,
         MakeBox(0, 500, 0, 52, -16, 0)},
        {"Blende52Schraeg skew 100", [&](TMeshData2& m) { MakeBlende52Schraeg(m, 800, 584, 100, t); }, kBox,
         MakeBox(0, 800, 0, 52, 584, 700)},
        {"Blende52Schraeg skew -50", [&](TMeshData2& m) { MakeBlende52Schraeg(m, 800, 584, -50, t); }, kBox,
         MakeBox(0, 800, 0, 52, 534, 600)},
        // Mitred: for a positive skew the first corner moves in by 16 and the strip back by 16.
        {"Blende52Gehrung skew 100", [&](TMeshData2& m) { MakeBlende52Gehrung(m, 800, 584, 100, t); }, kBox,
         MakeBox(0, 800, 0, 52, 584, 684)},
        {"Blende52Gehrung skew -50", [&](TMeshData2& m) { MakeBlende52Gehrung(m, 800, 584, -50, t); }, kBox,
         MakeBox(0, 800, 0, 52, 550, 600)},
        // Full: length + 55 deep; otherwise 75 deep whatever the length.
        {"KranzSeite 600 full", [&](TMeshData2& m) { MakeKranzSeite(m, 600, 2000, t, true); }, kBox,
         MakeBox(0, 16, 2000, 2035, 0, 655)},
        {"KranzSeite 600", [&](TMeshData2& m) { MakeKranzSeite(m, 600, 2000, t, false); }, kBox,
         MakeBox(0, 16, 2000, 2035, 580, 655)},
        {"KranzSeite 400", [&](TMeshData2& m) { MakeKranzSeite(m, 400, 1800, t, false); }, kBox,
         MakeBox(0, 16, 1800, 1835, 380, 455)},
        {"KranzBlende 1000 x 600", [&](TMeshData2& m) { MakeKranzBlende(m, 1000, 600, 2000, t); }, kBox,
         MakeBox(16, 1016, 2000, 2035, 580, 655)},
        {"KranzBlende 484 x 450", [&](TMeshData2& m) { MakeKranzBlende(m, 484, 450, 1500, t); }, kBox,
         MakeBox(16, 500, 1500, 1535, 430, 505)},
        {"KranzBlendeSchraeg 600 to 700",
         [&](TMeshData2& m) { MakeKranzBlendeSchraeg(m, 600, 700, 1000, 2000, t); }, kBox,
         MakeBox(16, 1016, 2000, 2035, 580, 755)},
        {"KranzBlendeSchraeg 700 to 600",
         [&](TMeshData2& m) { MakeKranzBlendeSchraeg(m, 700, 600, 1000, 2000, t); }, kBox,
         MakeBox(16, 1016, 2000, 2035, 580, 755)},
        {"KranzEckstueck", [&](TMeshData2& m) { MakeKranzEckstueck(m, 600, 1184, 584, 2000, t); }, kBox,
         MakeBox(16, 620, 2000, 2035, 580, 1184)},
        {"KranzEckstueck narrow", [&](TMeshData2& m) { MakeKranzEckstueck(m, 500, 900, 300, 1800, t); }, kBox,
         MakeBox(16, 336, 1800, 1835, 480, 900)},
    });
}

TEST_F(ShelfBuilders, CornicePiecesFaceOutward) {
    // Built the right way round, each piece shows every face to the outside.
    const TextureId t = ColourTexture(2);
    // These lambdas are stored and run later in the loop, so the texture they capture by reference
    // must stay in the same scope as the list.
    const std::vector<std::pair<const char*, Build>> pieces = {
        {"KranzSeite", [&](TMeshData2& m) { MakeKranzSeite(m, 600, 2000, t, true); }},
        {"KranzBlendeSchraeg", [&](TMeshData2& m) { MakeKranzBlendeSchraeg(m, 700, 600, 1000, 2000, t); }},
        {"KranzEckstueck", [&](TMeshData2& m) { MakeKranzEckstueck(m, 600, 1184, 584, 2000, t); }},
        {"Blende52Gehrung", [&](TMeshData2& m) { MakeBlende52Gehrung(m, 800, 584, 100, t); }},
        {"Rueckwand", [&](TMeshData2& m) { MakeRueckwand(m, 1000, 2000, 74, t); }},
    };
    for (const auto& [name, build] : pieces) {
        SCOPED_TRACE(name);
        ScratchMesh mesh;
        build(mesh);
        // The loop below reads faces 1 to 6, so a piece with another count has to stop here.
        ASSERT_EQ(mesh->polygonCount, 6);
        // Every face normal points away from the middle of the (convex) piece.
        const TVector middle = Centre(mesh, Range(1, mesh->vertexCount));
        // The mean of a convex body's vertices lies inside it, behind the plane of each face. The
        // line from there to a face's centre therefore makes a positive dot product with an
        // outward normal and a negative one if the face's corners run the other way round. The
        // test would not hold for a piece with a hollow.
        for (int n = 1; n <= 6; ++n) {
            const TMeshPolygon& face = mesh->polygons[n];
            // Corners count from 1 to 4, so this relies on each face being a quad.
            const TVector centre =
                Centre(mesh, {face.corners[1], face.corners[2], face.corners[3], face.corners[4]});
            const TVector outward{centre.x - middle.x, centre.y - middle.y, centre.z - middle.z};
            EXPECT_GT(VectorDot(PolygonNormal(mesh->polygons[n]), outward), 0.0f) << "face " << n;
        }
    }
}

TEST_F(ShelfBuilders, CornerPieceTextureScales) {
    ScratchMesh mesh;
    MakeKranzEckstueck(mesh, 600, 1184, 584, 2000, ColourTexture(2));
    // Width direction xB / 500, depth 0.11, height 0.07.
    EXPECT_NEAR(CornerUV(mesh, 1, 3).u, 0.11f, 1e-6f);
    // The width 584 divided by 500 gives 1.168, so the picture repeats a little more than once.
    // Unlike the two fixed scales, this one follows the third argument.
    EXPECT_NEAR(CornerUV(mesh, 1, 3).v, 584.0f / 500.0f, 1e-6f);
    EXPECT_NEAR(CornerUV(mesh, 3, 2).u, 0.07f, 1e-6f);
}

// ---- Sizes that run out
// -----------------------------------------------------------------------------------------

TEST_F(ShelfBuilders, PiecesWithoutSizeAreLeftOut) {
    // A size at or below zero must drop just the part it belongs to, not the rest of the piece.
    const TextureId t = ColourTexture(2);
    // The polygon count is what remains after the parts without size are gone; zero means the
    // whole piece vanishes.
    struct Case {
        const char* name;
        Build build;
        int polygons;
    };
    // The sizes are chosen so that a derived length reaches zero or less. A shelf 16 wide loses 16
    // and has nothing left. A full cornice side of length -55 is -55 + 55 = 0 deep, while the
    // short form is 75 deep at any length and stays. The trouser runner goes from 32 to depth -
    // 132, which at 164 leaves nothing, yet its frames and rods remain. The rotating basket of
    // height 0 keeps its first cross, 50 polygons, and loses only the pole.
    const Case cases[] = {
        {"Glasfachboden 16 wide", [](TMeshData2& m) { MakeGlasfachboden(m, 16, 500); }, 0},
        {"Abschlussboden 10 deep", [](TMeshData2& m) { MakeAbschlussboden(m, 600, 10); }, 0},
        {"Auszugsboden 16 wide keeps its grilles", [&](TMeshData2& m) { MakeAuszugsboden(m, 16, 500, t); },
         2 * kBox},
        {"Rueckwand top at bottom", [&](TMeshData2& m) { MakeRueckwand(m, 1000, 74, 74, t); }, 0},
        {"Rueckwand top below bottom", [&](TMeshData2& m) { MakeRueckwand(m, 1000, 50, 74, t); }, 0},
        {"Rueckwand 0 wide", [&](TMeshData2& m) { MakeRueckwand(m, 0, 2000, 74, t); }, 0},
        {"Blende52 0 wide", [&](TMeshData2& m) { MakeBlende52(m, 0, 600, t); }, 0},
        {"Blende52Schraeg -5 wide", [&](TMeshData2& m) { MakeBlende52Schraeg(m, -5, 0, 10, t); }, 0},
        {"Blende52Gehrung shorter than its mitre",
         [&](TMeshData2& m) { MakeBlende52Gehrung(m, 10, 0, 0, t); }, 0},
        {"KranzSeite full, length -55", [&](TMeshData2& m) { MakeKranzSeite(m, -55, 0, t, true); }, 0},
        {"KranzSeite short, length -55", [&](TMeshData2& m) { MakeKranzSeite(m, -55, 0, t, false); }, kBox},
        {"KranzBlende 0 wide", [&](TMeshData2& m) { MakeKranzBlende(m, 0, 600, 0, t); }, 0},
        {"KranzBlendeSchraeg 0 wide", [&](TMeshData2& m) { MakeKranzBlendeSchraeg(m, 600, 700, 0, 0, t); },
         0},
        {"KranzEckstueck turned the other way",
         [&](TMeshData2& m) { MakeKranzEckstueck(m, 600, 600, 0, 0, t); }, 0},
        {"Gitterboden 0 wide", [](TMeshData2& m) { MakeGitterboden(m, 0, 500); }, 0},
        {"Gitterboden 0 deep keeps its edge", [](TMeshData2& m) { MakeGitterboden(m, 1000, 0); }, 2},
        {"Kleiderlift 10 wide has no top bar", [](TMeshData2& m) { MakeKleiderlift(m, 10); },
         6 * kBox + 3 * kRod},
        {"Rundkorb radius 0 keeps its hub", [](TMeshData2& m) { MakeRundkorb(m, 0, 100, SegmentCount(32)); },
         kRod},
        {"Rundkorb height 0 keeps its hub", [](TMeshData2& m) { MakeRundkorb(m, 250, 0, SegmentCount(32)); },
         kRod},
        {"Rundkorb no segments keeps its hub",
         [](TMeshData2& m) { MakeRundkorb(m, 250, 100, SegmentCount(0)); }, kRod},
        {"Rundkorb of more segments than fit keeps its hub",
         [](TMeshData2& m) { MakeRundkorb(m, 250, 100, SegmentCount(std::numeric_limits<int>::max())); },
         kRod},
        {"Hosenauszug runner 0 deep", [](TMeshData2& m) { MakeHosenauszug(m, 800, 164); },
         2 * kBox + 7 * kRod},
        {"HosenauszugMitFachboden 64 deep", [](TMeshData2& m) { MakeHosenauszugMitFachboden(m, 800, 64); },
         0},
        {"FachbodenSchuhhalter 16 wide has no rods",
         [&](TMeshData2& m) { MakeFachbodenSchuhhalter(m, 16, 500, t); }, 6 * kBox},
        {"Drehkorb 0 high has no pole", [](TMeshData2& m) { MakeDrehkorb(m, 0, 2, 2); }, 6 * kBox + kRod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchMesh mesh;
        // Without this box, a builder that returns early on a bad size and forgets to clear the
        // mesh would still pass the cases that expect nothing. With it, six polygons would be left
        // over.
        MeshMakeBox(mesh, 10, 10, 10, TextureId(1));  // the builder starts afresh
        c.build(mesh);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(mesh->polygonCount, c.polygons);
        // A part that is left out must not leave its vertices behind either, which the polygon
        // count alone would not show.
        if (c.polygons == 0) EXPECT_EQ(mesh->vertexCount, 0);
    }
}

// ---- Every builder rebuilds its result
// ------------------------------------------------------------------------

TEST_F(ShelfBuilders, EveryBuilderStartsFromAnEmptyMesh) {
    const TextureId t = ColourTexture(2);
    // The list mixes pieces made of many parts with single boxes, since a builder that joins parts
    // could clear the mesh at the wrong moment and lose or keep some of them.
    const std::vector<std::pair<const char*, Build>> builders = {
        {"MakeKleiderlift", [](TMeshData2& m) { MakeKleiderlift(m, 800); }},
        {"MakeDrehkorb", [](TMeshData2& m) { MakeDrehkorb(m, 2000, 1, 2); }},
        {"MakeRundkorb", [](TMeshData2& m) { MakeRundkorb(m, 250, 100, SegmentCount(32)); }},
        {"MakeGitterboden", [](TMeshData2& m) { MakeGitterboden(m, 1000, 500); }},
        {"MakeAuszugsboden", [&](TMeshData2& m) { MakeAuszugsboden(m, 600, 500, t); }},
        {"MakeFachbodenSchuhhalter", [&](TMeshData2& m) { MakeFachbodenSchuhhalter(m, 600, 500, t); }},
        {"MakeHosenauszug", [](TMeshData2& m) { MakeHosenauszug(m, 800, 500); }},
        {"MakeHosenauszugMitFachboden", [](TMeshData2& m) { MakeHosenauszugMitFachboden(m, 800, 500); }},
        {"MakeTastaturauszug", [&](TMeshData2& m) { MakeTastaturauszug(m, t); }},
        {"MakeBlende52Schraeg", [&](TMeshData2& m) { MakeBlende52Schraeg(m, 800, 584, 100, t); }},
        {"MakeKranzEckstueck", [&](TMeshData2& m) { MakeKranzEckstueck(m, 600, 1184, 584, 2000, t); }},
    };
    for (const auto& [name, build] : builders) {
        SCOPED_TRACE(name);
        // The same builder runs once on an empty mesh and once on one that already holds a box;
        // both must end up the same.
        ScratchMesh fresh, used;
        build(fresh);
        MeshMakeBox(used, 10, 10, 10, TextureId(1));
        build(used);
        EXPECT_EQ(test::CountsOf(used), test::CountsOf(fresh));
        // A tolerance of zero is right here, because both runs do the same arithmetic on the same
        // inputs. A leftover corner of the 10 x 10 x 10 box could lie inside a larger piece and
        // not show in this box, so the counts above are needed as well.
        EXPECT_TRUE(NearBox(BoxOf(used), BoxOf(fresh), 0.0f));
    }
}

}  // namespace
}  // namespace kv
