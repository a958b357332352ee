// Tests of the handle builders: size, side and counts of every handle, the materials of the two-material
// and chrome handles, the codes of the arched and door handles, and the handle height on a leaf.
#include "mesh/handles/handle_builders.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::CountsOf;
using test::MakeBox;
using test::MeshAudit;
using test::MeshCounts;
using test::NearBox;
using test::Prefill;
using test::Range;
using test::SameMesh;
using test::TextureName;
using test::TextureOf;

// The counts of the primitives the handles are made of.
constexpr MeshCounts kBox{24, 6};          // MeshMakeBox and MeshMakeBoxUpright
// An n-segment cylinder has 4n + 3 vertices and 2n - 2 polygons. With n = 8 that is 2 x 9 ring and
// 2 x 8 + 1 cap vertices, 35 in all, and 8 + 2 x 3 = 14 quads. A change to the tessellation moves
// all the cylinder constants together.
constexpr MeshCounts kCylinder8{35, 14};   // 18 ring and 17 cap vertices, 8 side and 2 x 3 cap quads
constexpr MeshCounts kCylinder10{43, 18};  // 22 + 21 vertices, 10 side and 2 x 4 cap quads
// The same rule for 6 segments: 4 x 6 + 3 = 27 vertices and 2 x 6 - 2 = 10 quads.
constexpr MeshCounts kCylinder6{27, 10};
// With n = 7 the formulas give 5 x 7 + 13 = 48 and 4 x 7 + 2 = 30. The segment count has to match
// the one passed to MeshMakeBowedBox in the bowed handle test.
constexpr MeshCounts kBowedBar{48, 30};  // MeshMakeBowedBox of 7 segments: 5n + 13, 4n + 2
// With n = 5 the formulas give 8 x 5 + 16 = 56 and 4 x 5 + 2 = 22. The 22 also fixes where the
// base of an arched handle begins: at polygon 23.
constexpr MeshCounts kArc{56, 22};       // MeshExtrudeProfile of 5 segments: 8n + 16, 4n + 2

// googletest constructs a new fixture object for each test, so the texture scope is entered before
// the test body and left after it. Tests that read the texture tables need this fixture; the
// height test at the end of the file does without.
class HandleBuilders : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
};

// ---- Sizes, sides and counts --------------------------------------------------------------------------

using Build = std::function<void(TMeshData2&)>;

// One row of the size table. The expected counts are sums of primitive counts, so a row also
// states which pieces the handle is made of.
struct ShapeCase {
    const char* name;
    // The lambda binds side, colour index, texture or code, which lets builders with different
    // signatures run through the same loop.
    Build build;
    MeshCounts counts;
    // Corners in the order minX, maxX, minY, maxY, minZ, maxZ. For Griff215 on the right that
    // reads x -30..-18, y 0..215, z 0..32.
    TBoundingbox box;
};

// The upright handles stand at their own origin and move 30 toward -x with the side flag set (25
// toward +x without); the rod handles move by their own amounts. Bars run along y and stand out
// toward +z.
TEST_F(HandleBuilders, EveryHandleHasItsSizeSideAndCounts) {
    // Short names keep the table readable. The two sides of an upright handle lie 55 apart, 30 +
    // 25: Griff215 spans -30..-18 on the right and 25..37 on the left.
    const Side R = Side::Right, L = Side::Left;
    // Rod handles are centred on their shift, so the box extends on both sides of it.
    // Stangengriff900 moves by 25 and is 12 wide, giving -31..-19 and 19..31; the round door rods
    // move by -40 or +25 and are 20 wide, giving -50..-30 and 15..35.
    const ShapeCase cases[] = {
        {"Griff215 R", [&](TMeshData2& m) { MakeGriff215(m, R); }, 3 * kBox,
         MakeBox(-30, -18, 0, 215, 0, 32)},
        {"Griff215 L", [&](TMeshData2& m) { MakeGriff215(m, L); }, 3 * kBox, MakeBox(25, 37, 0, 215, 0, 32)},
        {"Griff215Flach R", [&](TMeshData2& m) { MakeGriff215Flach(m, R); }, 2 * kBox,
         MakeBox(-30, -10, 0, 215, 0, 21)},
        {"Griff215Flach L", [&](TMeshData2& m) { MakeGriff215Flach(m, L); }, 2 * kBox,
         MakeBox(25, 45, 0, 215, 0, 21)},
        {"Griff215Farbe R", [&](TMeshData2& m) { MakeGriff215Farbe(m, R, 2); }, 4 * kBox,
         MakeBox(-30, -10, 0, 215, 0, 26)},
        {"Griff215Farbe L", [&](TMeshData2& m) { MakeGriff215Farbe(m, L, 16); }, 4 * kBox,
         MakeBox(25, 45, 0, 215, 0, 26)},
        {"Griff250 R", [&](TMeshData2& m) { MakeGriff250(m, R); }, 3 * kBox,
         MakeBox(-30, -20, 0, 250, 0, 30)},
        {"Griff250 L", [&](TMeshData2& m) { MakeGriff250(m, L); }, 3 * kBox, MakeBox(25, 35, 0, 250, 0, 30)},
        {"Griff430 R", [&](TMeshData2& m) { MakeGriff430(m, R); }, 3 * kBox,
         MakeBox(-30, -25, 0, 430, 0, 45)},
        {"Griff430 L", [&](TMeshData2& m) { MakeGriff430(m, L); }, 3 * kBox, MakeBox(25, 30, 0, 430, 0, 45)},
        {"Stangengriff900 R", [&](TMeshData2& m) { MakeStangengriff900(m, R); }, 2 * kBox + kCylinder8,
         MakeBox(-31, -19, 0, 900, 0, 46)},
        {"Stangengriff900 L", [&](TMeshData2& m) { MakeStangengriff900(m, L); }, 2 * kBox + kCylinder8,
         MakeBox(19, 31, 0, 900, 0, 46)},
        // Crosswise: the side is not read.
        {"Griff215FarbeQuer R", [&](TMeshData2& m) { MakeGriff215FarbeQuer(m, R, TextureId(5)); }, 4 * kBox,
         MakeBox(-110, 105, -20, 0, 0, 26)},
        {"Griff215FarbeQuer L", [&](TMeshData2& m) { MakeGriff215FarbeQuer(m, L, TextureId(5)); }, 4 * kBox,
         MakeBox(-110, 105, -20, 0, 0, 26)},
        {"Griff215AluQuer", [&](TMeshData2& m) { MakeGriff215AluQuer(m, L); }, 4 * kBox,
         MakeBox(-110, 105, -20, 0, 0, 26)},
        {"Griff215ChromQuer", [&](TMeshData2& m) { MakeGriff215ChromQuer(m, R); }, 4 * kBox,
         MakeBox(-110, 105, -20, 0, 0, 26)},
        {"Griff215SchwarzQuer", [&](TMeshData2& m) { MakeGriff215SchwarzQuer(m, L); }, 4 * kBox,
         MakeBox(-110, 105, -20, 0, 0, 26)},
        {"Griff115Quer", [&](TMeshData2& m) { MakeGriff115Quer(m); }, 3 * kBox,
         MakeBox(-57.5f, 57.5f, -2, 3, 0, 25)},
        {"Griff250Quer", [&](TMeshData2& m) { MakeGriff250Quer(m); }, 3 * kBox,
         MakeBox(-125, 125, -2, 8, 0, 30)},
        // Door handles: flat bars move -30/+25, round rods -40/+25.
        {"Tuergriff900 26 R", [&](TMeshData2& m) { MakeTuergriff900(m, R, HandleCode(26)); }, 2 * kBox,
         MakeBox(-30, -10, 0, 900, 0, 21)},
        {"Tuergriff900 43 L", [&](TMeshData2& m) { MakeTuergriff900(m, L, HandleCode(43)); }, 2 * kBox,
         MakeBox(25, 45, 0, 900, 0, 21)},
        {"Tuergriff900 44 R", [&](TMeshData2& m) { MakeTuergriff900(m, R, HandleCode(44)); }, 4 * kBox,
         MakeBox(-30, -10, 0, 925, 0, 26)},
        {"Tuergriff900 44 L", [&](TMeshData2& m) { MakeTuergriff900(m, L, HandleCode(44)); }, 4 * kBox,
         MakeBox(25, 45, 0, 925, 0, 26)},
        {"Tuergriff900 34 R", [&](TMeshData2& m) { MakeTuergriff900(m, R, HandleCode(34)); },
         2 * kBox + kCylinder8, MakeBox(-50, -30, 0, 900, 0, 50)},
        {"Tuergriff900 55 L", [&](TMeshData2& m) { MakeTuergriff900(m, L, HandleCode(55)); },
         2 * kBox + kCylinder8, MakeBox(15, 35, 0, 900, 0, 50)},
        {"Tuergriff250 26 R", [&](TMeshData2& m) { MakeTuergriff250(m, R, HandleCode(26)); },
         2 * kBox + kCylinder8, MakeBox(-50, -30, 0, 300, 0, 50)},
        {"Tuergriff250 75 L", [&](TMeshData2& m) { MakeTuergriff250(m, L, HandleCode(75)); },
         2 * kBox + kCylinder8, MakeBox(15, 35, 0, 300, 0, 50)},
        // Strips and the knob.
        {"Griffleiste 1000", [&](TMeshData2& m) { MakeGriffleiste(m, 1000, TextureId(5)); }, 2 * kBox,
         MakeBox(0, 1000, -8, 4, 0, 40)},
        {"Griffleiste 250", [&](TMeshData2& m) { MakeGriffleiste(m, 250, TextureId(5)); }, 2 * kBox,
         MakeBox(0, 250, -8, 4, 0, 40)},
        // 18 sin 72: the widest ring point of a 10-segment cylinder across x.
        {"Knopf", [&](TMeshData2& m) { MakeKnopf(m); }, kCylinder10 + kCylinder6 + kCylinder10,
         MakeBox(-17.119f, 17.119f, -18, 18, 0, 28 + 17.119f)},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchMesh mesh;
        // The mesh is filled before the build, so a builder that added to the old content instead
        // of replacing it would fail the count and box checks below.
        Prefill(mesh);
        c.build(mesh);
        EXPECT_TRUE(MeshAudit(mesh));
        // The box alone would not show a lost or doubled inner piece, such as a foot that lies
        // within the outline of the bar. The counts do.
        EXPECT_EQ(CountsOf(mesh), c.counts);
        // The tolerance covers table values rounded to three decimals, such as 18 sin 72 = 17.119
        // for the knob. The actual box is printed when the comparison fails.
        EXPECT_TRUE(NearBox(BoxOf(mesh), c.box, 1e-2f)) << testing::PrintToString(BoxOf(mesh));
    }
}

// The bowed handle is the bowed bar of its arguments on two feet; laid crosswise it spans 215 along x
// centred on the origin.
TEST_F(HandleBuilders, BowedHandleUprightAndCrosswise) {
    // The bar is built alone as a reference, so its curved outline need not be worked out by hand.
    // Its arguments have to stay equal to those used inside MakeGriff215Bogen, or the comparisons
    // below fail.
    ScratchMesh bar;
    MeshMakeBowedBox(bar, {.height = 215,
                           .width = 5,
                           .depth = 15,
                           .bulgeX0 = 5,
                           .bulgeXW = 5,
                           .bulgeZ0 = -22,
                           .bulgeZD = 12,
                           .segments = SegmentCount(7),
                           .texture = TextureId(1)});
    const TBoundingbox barBox = BoxOf(bar);

    // The bowed handle shares the usual shifts of the upright handles: -30 on the right and +25 on
    // the left.
    for (const auto& [side, shift] : {std::pair{Side::Right, -30.0f}, std::pair{Side::Left, 25.0f}}) {
        ScratchMesh mesh;
        Prefill(mesh);
        MakeGriff215Bogen(mesh, side);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(CountsOf(mesh), 2 * kBox + kBowedBar);
        // The two feet come first, 2 x 6 = 12 polygons. They are as wide as the bar, 5, and stay 1
        // short of it at either end: 1..214 against 0..215.
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(1, 12)), MakeBox(shift, shift + 5, 1, 214, 0, 15)));
        // A copy is moved, because barBox itself is needed unshifted for the next side and for the
        // crosswise checks.
        TBoundingbox moved = barBox;
        BoundingboxTranslate(moved, shift, 0.0f, 0.0f);
        // The bar follows the feet: 12 + 30 polygons, hence 13 to 42. A different build order
        // would break these ranges even if the shape stayed the same.
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(13, 42)), moved));
        EXPECT_EQ(TextureOf(mesh, 1, 42), "ColourTextureTable[3]");
    }
    // The bar bows out in front of its feet.
    EXPECT_GT(barBox.maxZ, 25.0f);
    // The back of the bar lies at z 0, level with the back of the feet, although the bar bows
    // outward.
    EXPECT_FLOAT_EQ(barBox.minZ, 0.0f);

    ScratchMesh quer;
    // The side is passed but must not show in the result: the y range checked below is that of the
    // unshifted bar, where an upright left handle would be moved by 25.
    MakeGriff215BogenQuer(quer, Side::Left);
    EXPECT_TRUE(MeshAudit(quer));
    EXPECT_EQ(CountsOf(quer), 2 * kBox + kBowedBar);
    const TBoundingbox box = BoxOf(quer);
    // The length of 215 now lies along x and is halved around the origin: 215 / 2 = 107.5.
    EXPECT_NEAR(box.minX, -107.5f, 1e-3f);
    EXPECT_NEAR(box.maxX, 107.5f, 1e-3f);
    // Turning the handle makes the old x range the new y range, while z keeps the depth of the
    // bar.
    EXPECT_NEAR(box.minY, barBox.minX, 1e-3f);
    EXPECT_NEAR(box.maxY, barBox.maxX, 1e-3f);
    EXPECT_NEAR(box.maxZ, barBox.maxZ, 1e-3f);
}

// ---- Materials ----------------------------------------------------------------------------------------

TEST_F(HandleBuilders, TwoMaterialHandlesPutTheDecorOnPlateAndMiddle) {
    // One mesh serves all the builds of this test. Polygon 1 can only be the first polygon of the
    // latest handle because each builder replaces what was there.
    ScratchMesh mesh;
    // This builder takes an index into ColourTextureTable, here 24, whereas the crosswise variant
    // below takes the texture itself.
    MakeGriff215Farbe(mesh, Side::Right, 24);
    // Plate, lower end, middle piece, upper end.
    EXPECT_EQ(TextureOf(mesh, 1, 6), "ColourTextureTable[24]");
    // Both ends keep entry 3 whatever decor is asked for; only boxes 1 and 3 of the four take the
    // colour.
    EXPECT_EQ(TextureOf(mesh, 7, 12), "ColourTextureTable[3]");
    EXPECT_EQ(TextureOf(mesh, 13, 18), "ColourTextureTable[24]");
    EXPECT_EQ(TextureOf(mesh, 19, 24), "ColourTextureTable[3]");
    // The middle piece runs from 25 to 190 at z 16..26.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(13, 18)), MakeBox(-30, -10, 25, 190, 16, 26)));

    // An entry of another table works here too, since the crosswise builder gets a texture and
    // does no lookup by colour index.
    MakeGriff215FarbeQuer(mesh, Side::Right, FrontTextureTable[2][84]);
    EXPECT_EQ(TextureOf(mesh, 1, 6), "FrontTextureTable[2][84]");
    EXPECT_EQ(TextureOf(mesh, 7, 12), "ColourTextureTable[3]");
    EXPECT_EQ(TextureOf(mesh, 13, 18), "FrontTextureTable[2][84]");

    // The three wrappers have the same signature, so plain function pointers are enough.
    struct Case {
        void (*build)(TMeshData2&, Side);
        const char* texture;
    };
    for (const Case& c :
         {Case{MakeGriff215AluQuer, "ColourTextureTable[3]"}, Case{MakeGriff215ChromQuer, "Chrom.bmp"},
          Case{MakeGriff215SchwarzQuer, "schwarz.bmp"}}) {
        // The range 1 to 24 covers all four boxes, so in these variants the ends and the decor
        // pieces must have the same texture.
        c.build(mesh, Side::Left);
        EXPECT_EQ(TextureOf(mesh, 1, 24), c.texture);
    }
}

// ---- Arched handles -----------------------------------------------------------------------------------

// The arc leans from x = 3 toward the handle's side; its base stands at x 0..2 behind it.
TEST_F(HandleBuilders, ArchedHandleLeansToItsSide) {
    struct Case {
        Side side;
        // For the right side only minX is compared closely and for the left only maxX, the edge
        // the arc leans to. The opposite edge just gets a bound.
        float minX, maxX;  // of the arc
    };
    // The arc's far end (48 out, up to 2 thick) turned by 135 or 45 degrees from x = 3.
    for (const Case& c : {Case{Side::Right, 3.0f - 50.0f * 0.70711f, 3.0f},
                          Case{Side::Left, 3.0f, 3.0f + 48.0f * 0.70711f}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        ScratchMesh mesh;
        Prefill(mesh);
        MakeBogengriff(mesh, c.side, HandleCode(8));
        EXPECT_TRUE(MeshAudit(mesh));
        // The arc is built first and takes polygons 1 to 22, the base follows with 23 to 28. The
        // ranges below depend on that order.
        EXPECT_EQ(CountsOf(mesh), kArc + kBox);
        EXPECT_EQ(TextureOf(mesh, 1, 28), "ColourTextureTable[3]");
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(23, 28)), MakeBox(0, 2, 0, 200, -16, 2)));
        const TBoundingbox arc = BoxOfPolygons(mesh, Range(1, 22));
        EXPECT_NEAR(arc.minY, 0.0f, 1e-3f);
        EXPECT_NEAR(arc.maxY, 200.0f, 1e-3f);
        if (c.side == Side::Right) {
            // Turned by 135 degrees, the thickness adds to the reach: 3 - (48 + 2) x 0.70711 =
            // -32.36.
            EXPECT_NEAR(arc.minX, c.minX, 0.05f);
            EXPECT_LT(arc.maxX, 4.0f);
        } else {
            // Turned by 45 degrees, the thickness works against the reach, so the edge without it
            // lies farthest out: 3 + 48 x 0.70711 = 36.94.
            EXPECT_NEAR(arc.maxX, c.maxX, 0.05f);
            EXPECT_GT(arc.minX, 0.0f);
        }
        // An arm of 48 leaning at 45 degrees rises about 33.9, so 30 is a lower bound with some
        // room, while the base ends at z 2.
        EXPECT_GT(arc.maxZ, 30.0f);  // it stands out in front of the base
    }
}

// Codes 7 and 8 give the same aluminium arch, 56 the "Artisan" decor, every other code nothing.
TEST_F(HandleBuilders, ArchedHandleByCode) {
    for (Side side : {Side::Right, Side::Left}) {
        ScratchMesh seven, eight;
        MakeBogengriff(seven, side, HandleCode(7));
        MakeBogengriff(eight, side, HandleCode(8));
        EXPECT_TRUE(SameMesh(seven, eight));
        EXPECT_EQ(CountsOf(seven), kArc + kBox);

        // The mesh of code 7 is reused from here on; the equality with code 8 has been checked
        // already.
        MakeBogengriff(seven, side, HandleCode(56));
        EXPECT_EQ(CountsOf(seven), kArc + kBox);
        EXPECT_EQ(TextureOf(seven, 1, 28), "ColourTextureTable[12]");
        // The list holds the neighbours of the accepted codes (6, 9, 57), both ends of the byte
        // range, and 49 and 50, which share the height rule of 7 and 56 in GetGriffPosition but
        // have no arch here.
        for (int code : {0, 6, 9, 49, 50, 57, 255}) {
            SCOPED_TRACE(code);
            // Filled again for each code, because an unknown code has to empty the mesh and not
            // merely leave it alone.
            Prefill(seven);
            MakeBogengriff(seven, side, HandleCode(static_cast<std::uint8_t>(code)));
            EXPECT_EQ(CountsOf(seven), (MeshCounts{0, 0}));
        }
    }
}

// Arc and base are checked apart, since the last of the three builders gives them different
// textures. The box comparison then shows that the material has no effect on the shape.
TEST_F(HandleBuilders, ArchedHandleMaterials) {
    struct Case {
        void (*build)(TMeshData2&, Side);
        const char* arc;
        const char* base;
    };
    for (const Case& c : {Case{MakeBogengriffChrom, "Chrom.bmp", "Chrom.bmp"},
                          Case{MakeBogengriffStandard, "ColourTextureTable[3]", "ColourTextureTable[3]"},
                          Case{MakeBogengriffStandardChrom, "Chrom.bmp", "ColourTextureTable[3]"}}) {
        SCOPED_TRACE(c.arc);
        ScratchMesh mesh, aluminium;
        c.build(mesh, Side::Left);
        EXPECT_EQ(TextureOf(mesh, 1, 22), c.arc);
        EXPECT_EQ(TextureOf(mesh, 23, 28), c.base);
        // The same shape as the coded arch.
        MakeBogengriff(aluminium, Side::Left, HandleCode(8));
        EXPECT_TRUE(NearBox(BoxOf(mesh), BoxOf(aluminium)));
    }
}

// Laid crosswise the arch spans z -100..100 and lies along x.
TEST_F(HandleBuilders, CrosswiseArchedHandle) {
    ScratchMesh mesh;
    Prefill(mesh);
    MakeBogengriffQuer(mesh);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(CountsOf(mesh), kArc + kBox);
    EXPECT_EQ(TextureOf(mesh, 1, 28), "ColourTextureTable[3]");
    const TBoundingbox box = BoxOf(mesh);
    // The length that ran along y 0..200 upright is centred on the origin along z.
    EXPECT_NEAR(box.minZ, -100.0f, 1e-3f);
    EXPECT_NEAR(box.maxZ, 100.0f, 1e-3f);
    // The base (z -16..2 upright) now lies across x = -2..16 under the arc.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(23, 28)), MakeBox(-2, 16, 0, 2, -100, 100)));
}

// ---- Door handles by code -----------------------------------------------------------------------------

TEST_F(HandleBuilders, DoorHandlesByCode) {
    // A code can give different shapes at the two lengths: 26 is a flat bar of two boxes at 900
    // but a rod at 250. A null texture marks an expected empty mesh.
    struct Case {
        int code;
        MeshCounts counts900;
        const char* texture900;
        MeshCounts counts250;
        const char* texture250;
    };
    const MeshCounts rod = 2 * kBox + kCylinder8, none{0, 0};
    const char* alu = "ColourTextureTable[3]";
    const char* weiss = "ColourTextureTable[2]";
    const char* graphit = "ColourTextureTable[16]";
    const Case cases[] = {
        {26, 2 * kBox, alu, rod, alu},      {27, 2 * kBox, alu, rod, alu},
        {43, 2 * kBox, alu, none, nullptr}, {44, 4 * kBox, alu, none, nullptr},
        {34, rod, weiss, rod, weiss},       {47, rod, weiss, rod, weiss},
        {76, rod, weiss, rod, weiss},       {36, rod, graphit, rod, graphit},
        {37, rod, graphit, rod, graphit},   {48, rod, graphit, rod, graphit},
        {75, rod, graphit, rod, graphit},   {53, rod, alu, none, nullptr},
        {54, rod, alu, none, nullptr},      {55, rod, alu, none, nullptr},
        {0, none, nullptr, none, nullptr},  {8, none, nullptr, none, nullptr},
        {35, none, nullptr, none, nullptr}, {45, none, nullptr, none, nullptr},
        {77, none, nullptr, none, nullptr}, {255, none, nullptr, none, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The table keeps codes as int, so the trace prints a number; a std::uint8_t would be
        // streamed as a character.
        const HandleCode code(static_cast<std::uint8_t>(c.code));
        ScratchMesh mesh;
        Prefill(mesh);
        MakeTuergriff900(mesh, Side::Right, code);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(CountsOf(mesh), c.counts900);
        // An empty mesh has no polygon 1 to ask, so the texture is compared only where the table
        // names one. The range runs over the whole handle, which must be of one material.
        if (c.texture900) EXPECT_EQ(TextureOf(mesh, 1, mesh->polygonCount), c.texture900);
        // Filled again so that codes without a 250 handle, such as 43, must clear the mesh
        // themselves and cannot pass on leftovers.
        Prefill(mesh);
        MakeTuergriff250(mesh, Side::Left, code);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(CountsOf(mesh), c.counts250);
        if (c.texture250) EXPECT_EQ(TextureOf(mesh, 1, mesh->polygonCount), c.texture250);
    }
}

TEST_F(HandleBuilders, StripOfNoLengthIsEmpty) {
    ScratchMesh mesh;
    // Zero and a negative length are treated alike: both boxes disappear, the lip included,
    // although its height and depth do not depend on the length.
    for (std::int32_t length : {0, -5}) {
        Prefill(mesh);
        MakeGriffleiste(mesh, length, TextureId(5));
        EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0}));
    }
    MakeGriffleiste(mesh, 300, ColourTextureTable[29]);
    EXPECT_EQ(TextureOf(mesh, 1, 12), "ColourTextureTable[29]");
    // The lip hangs at the far edge: y -8..0, z 36..40.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(7, 12)), MakeBox(0, 300, -8, 0, 36, 40)));
}

// ---- Handle height ------------------------------------------------------------------------------------

// Each group of codes shares its rule; a leaf too low for the handle gives -1.
TEST(GetGriffPosition, HeightByCodeLeafTopAndBase) {
    // The function needs no textures, hence a plain TEST. Failure is exactly -1, not just a
    // negative value: codes 8 and 9 add 100 to the base, so a base of -200 gives a valid -100.
    struct Case {
        std::vector<int> codes;
        std::int32_t leafTop, base, expected;
    };
    // These codes return the base height capped at 730 and need a leaf top above 490: 491 gives a
    // height, 490 gives -1.
    const std::vector<int> g7{7, 49, 50, 56};
    // The same cap of 730 as the group before, but the leaf top only has to exceed 345.
    const std::vector<int> g11{11, 12, 13, 14, 15, 16, 17, 18, 45, 46, 51, 52};
    // The expected height is 60, measured from neither leaf top nor base in the rows below; the
    // leaf top has to exceed 900.
    const std::vector<int> g20{20, 22, 25, 37, 47, 48, 53, 54, 55, 75, 76};
    // The expected height is 100 even with a base of 700, as soon as the leaf top exceeds 100.
    const std::vector<int> g26{26, 27, 43, 44};
    // Below a base of 900 the height is the base plus 90, from 900 on it is 900. So 899 gives 989,
    // higher than the 900 that a base of 900 gives.
    const std::vector<int> g29{29, 30, 31, 39, 40, 41, 42, 59, 60, 61, 62, 64, 65, 73, 74, 78, 79, 80, 81};
    // Limits are tested in pairs, one value on either side. On low leaves the rows for codes 0 and
    // 2 lie 25 below the top (300 to 275, 600 to 575) and for code 3 225 below (600 to 375); codes
    // 4 and 6 go by half the leaf top, 1000 / 2 + 50 = 550 for code 6.
    const Case cases[] = {
        {{12}, 300, 500, -1},  // the leaf is too low
        {{11}, 2000, 800, 730},
        {{29}, 2000, 950, 900},
        {{29}, 300, 100, -1},
        {{8}, 10, 500, 600},  // codes 8 and 9 need no height
        {{8, 9}, 0, -200, -100},
        {{0}, 2000, 500, 600},
        {{0}, 300, 500, 275},
        {{0}, 50, 0, -1},
        {{2}, 2000, 500, 450},
        {{2}, 600, 500, 575},
        {{2}, 50, 0, -1},
        {{3}, 2000, 500, 300},
        {{3}, 600, 500, 375},
        {{3}, 245, 0, -1},
        {{4}, 2000, 900, 900},
        {{4}, 1001, 900, 700},  // 1001 div 2 + 200
        {{4}, 245, 0, -1},
        {{6}, 2000, 800, 800},
        {{6}, 1000, 800, 550},
        {{6}, 490, 0, -1},
        {g7, 2000, 800, 730},
        {g7, 491, 600, 600},
        {g7, 490, 600, -1},
        {g11, 2000, 500, 500},
        {g11, 346, 800, 730},
        {g11, 345, 800, -1},
        {g20, 901, 0, 60},
        {g20, 900, 0, -1},
        {g26, 101, 700, 100},
        {g26, 100, 700, -1},
        {g29, 2000, 899, 989},
        {g29, 2000, 900, 900},
        {g29, 345, 0, -1},
        {{38}, 2000, 950, 900},
        {{38}, 2000, 500, 500},
        {{38}, 345, 500, -1},
        // Codes without a rule.
        {{1, 5, 10, 19, 21, 23, 24, 28, 32, 33, 34, 35, 36, 57, 58, 63, 66, 67, 68, 69, 70, 71, 72, 77},
         2000,
         500,
         -1},
        {{82, 100, 255}, 2000, 500, -1},
    };
    for (const Case& c : cases) {
        for (int code : c.codes) {
            // Many codes share one row, so the trace names the code and both inputs; the row alone
            // would not tell which one failed.
            SCOPED_TRACE(testing::Message()
                         << "code " << code << " leafTop " << c.leafTop << " base " << c.base);
            EXPECT_EQ(GetGriffPosition(HandleCode(static_cast<std::uint8_t>(code)), c.leafTop, c.base),
                      c.expected);
        }
    }
}

}  // namespace
}  // namespace kv
