// Tests of the whole-element meshes: the corner wardrobe's heights, leaf, raster parts, distance strips and
// box; the trapezoid body's shelves, rail, cornice and lamp; the cornice panel's forms; and meshtool
// pictures of all three.
#include "mesh/bodies/element_meshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

#ifdef KV_MESHTOOL_PATH
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"
#endif

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::MakeBox;
using test::MeshAudit;
using test::NearBox;
using test::PolygonsWithTexture;

// Turned parts land within a few hundredths of a millimetre.
constexpr float kTolerance = 0.02f;

// A sample row of the fields the builders read; colours chosen so that the part materials differ
// (series 21: M(1), M(6), M(12) the main colour 16; M(0), M(2), M(7), M(11) the third colour 26).
constexpr std::string_view kSampleRow =
    "Artikelname=21 Modellreihe=21 Breite=1000 Breite2=1000 Hoehe=2003 Tiefe=600 Tiefe2=600 HoeheN=197 "
    "TiefeN=60 TuerenAnzahl=2 Front=84 Aussenfarbe=27 Farbe=16 Farbe3=26";

// The sample row with changes.
TDataElementArrayEntry Row(const test::Fields& changes = {}) {
    return test::CatalogueRow<TDataElementArrayEntry>(kSampleRow, changes);
}

// Polygons of the texture that rise exactly `height` (the side faces of boards that thick), counted by
// the height of their lower edge (rounded to whole millimetres).
std::map<int, int> SideFacesByBottom(const TMeshData2& mesh, TextureId texture, float height) {
    std::map<int, int> faces;
    for (int n : PolygonsWithTexture(mesh, texture)) {
        const TBoundingbox box = BoxOfPolygons(mesh, {n});
        if (std::fabs(box.maxY - box.minY - height) <= kTolerance)
            ++faces[static_cast<int>(std::lround(box.minY))];
    }
    return faces;
}

// The polygons of one clothes rail, learnt from the rail builder itself.
int RailPolygons() {
    ScratchMesh rail;
    MakeKleiderstange(rail, 500);
    return rail->polygonCount;
}

// The centre heights of the chrome clothes rails, in the order they were added.
std::vector<float> RailHeights(const TMeshData2& mesh) {
    const std::vector<int> chrome = PolygonsWithTexture(mesh, ChromTexture);
    const auto perRail = static_cast<std::size_t>(RailPolygons());
    std::vector<float> heights;
    EXPECT_EQ(chrome.size() % perRail, 0u);
    for (std::size_t first = 0; first + perRail <= chrome.size(); first += perRail) {
        const TBoundingbox box = BoxOfPolygons(
            mesh, std::vector<int>(chrome.begin() + static_cast<std::ptrdiff_t>(first),
                                   chrome.begin() + static_cast<std::ptrdiff_t>(first + perRail)));
        heights.push_back((box.minY + box.maxY) / 2.0f);
    }
    return heights;
}

class ElementMeshes : public ::testing::Test {
protected:
    void SetUp() override { ResetBuildContext(); }
    void TearDown() override { ResetBuildContext(); }

    // Each build must pass the audit.
    void Eckschrank(TMeshData2& mesh, const TDataElementArrayEntry& row, std::uint8_t propertys,
                    TBoundingbox& box) {
        BuildEckschrank(mesh, row, noAccessories_, propertys, box);
        EXPECT_TRUE(MeshAudit(mesh));
    }
    void Trapezkorpus(TMeshData2& mesh, const TDataElementArrayEntry& row, const AccessorySource& zub,
                      TBoundingbox& box) {
        BuildTrapezkorpus(mesh, row, zub, box);
        EXPECT_TRUE(MeshAudit(mesh));
    }
    void Kranzblende(TMeshData2& mesh, const TDataElementArrayEntry& row, std::uint8_t propertys,
                     TBoundingbox& box) {
        BuildKranzblende(mesh, row, propertys, box);
        EXPECT_TRUE(MeshAudit(mesh));
    }

    test::TextureTablesScope tables_;
    FixedAccessories noAccessories_;
};

// ---- Corner wardrobe --------------------------------------------------------------------------------------

TEST_F(ElementMeshes, CornerWardrobeWithCorniceIsLoweredBy35) {
    struct Case {
        std::uint8_t hoehenstufe;
        float top;      // top face of the carcass
        float boxTop;   // with the cornice on it
        float leafTop;  // GetTuerhoehe of the (lowered) row, above the leaf's bottom at 74
    };
    const Case cases[] = {{1, 2165, 2200, 2069}, {0, 2200, 2200, 2104}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.hoehenstufe});
        const TDataElementArrayEntry row =
            Row({{"Hoehe", 2200}, {"HoeheN", 223}, {"Hoehenstufe", c.hoehenstufe}});
        ScratchMesh mesh;
        TBoundingbox box;
        Eckschrank(mesh, row, 0, box);

        // The top board: 22 thick, its top face at the carcass top, across x 16..W.
        const TextureId m1 = GetTeilMaterial(row, TTeilArt::Korpus);
        std::vector<int> topBoard;
        for (int n : PolygonsWithTexture(mesh, m1)) {
            const TBoundingbox face = BoxOfPolygons(mesh, {n});
            if (std::fabs(face.minY - (c.top - 22)) <= kTolerance &&
                std::fabs(face.maxY - c.top) <= kTolerance)
                topBoard.push_back(n);
        }
        EXPECT_EQ(topBoard.size(), 8u);  // the side faces of a trapezoid board with its end piece
        const TBoundingbox board = BoxOfPolygons(mesh, topBoard);
        EXPECT_NEAR(board.minX, 16, kTolerance);
        EXPECT_NEAR(board.maxX, 1000, kTolerance);

        // Cornice pieces 35 high standing on the lowered top; none without the height step.
        const std::map<int, int> cornice = SideFacesByBottom(mesh, m1, 35);
        if (c.hoehenstufe == 1) {
            EXPECT_EQ(cornice.size(), 1u);
            EXPECT_TRUE(cornice.contains(2165));
        } else {
            EXPECT_TRUE(cornice.empty());
        }
        EXPECT_NEAR(box.maxY, c.boxTop, kTolerance);

        const TBoundingbox leaf = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, GetFrontTextur(row, 1)));
        EXPECT_NEAR(leaf.minY, 74, kTolerance);
        EXPECT_NEAR(leaf.maxY - 74, c.leafTop, kTolerance);
    }
}

TEST_F(ElementMeshes, CornerWardrobeBoxIsTheCarcassWithTheFloorPlanL) {
    // A low body of series 21: its straight shelves still go in at 1496, above it, yet the box is the
    // carcass alone (no shelves, rail or leaf).
    const TDataElementArrayEntry row = Row({{"Breite", 1100},
                                            {"Breite2", 900},
                                            {"Hoehe", 1400},
                                            {"Tiefe", 600},
                                            {"Tiefe2", 500},
                                            {"HoeheN", 197}});
    ScratchMesh mesh;
    TBoundingbox box;
    box.minY = -5;  // the builder sets all six values
    Eckschrank(mesh, row, 0, box);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 1100, 0, 1400, 0, 900))) << ::testing::PrintToString(box);
    EXPECT_GT(BoxOf(mesh).maxY, 1496);
    // The L: the front corner of each leg, at the nominal height plus 35 (measure 1 of height code 197).
    ASSERT_EQ(box.extraCount, 2);
    EXPECT_TRUE(test::Near(box.extraPoints[1], TVector{0, 2003, 655}));
    EXPECT_TRUE(test::Near(box.extraPoints[2], TVector{655, 2003, 900}));
}

TEST_F(ElementMeshes, CornerWardrobeLeafWidthAndDoorCodes) {
    struct Case {
        const char* name;
        std::uint8_t doors;
        bool doorsShown;
        bool leaf;
    };
    const Case cases[] = {
        {"left leaf", 2, true, true},
        {"right leaf", 3, true, true},
        {"one door code", 1, true, false},
        {"doors hidden", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentBuild().doorsShown = c.doorsShown;
        // k = (800 - 600) * 1.4 = 280: the leaf is 298 wide.
        const TDataElementArrayEntry row = Row(
            {{"Breite", 800}, {"Breite2", 800}, {"Tiefe", 600}, {"Tiefe2", 600}, {"TuerenAnzahl", c.doors}});
        ScratchMesh mesh;
        TBoundingbox box;
        Eckschrank(mesh, row, 0, box);
        const std::vector<int> front = PolygonsWithTexture(mesh, GetFrontTextur(row, 1));
        if (!c.leaf) {
            EXPECT_TRUE(front.empty());
            continue;
        }
        // The closed leaf's outer face lies across the diagonal, turned 45 degrees.
        ASSERT_FALSE(front.empty());
        const TBoundingbox face = BoxOfPolygons(mesh, front);
        EXPECT_NEAR(std::hypot(face.maxX - face.minX, face.maxZ - face.minZ), 298, 0.05);
        EXPECT_NEAR(face.maxX - face.minX, face.maxZ - face.minZ, 0.05);
    }
}

TEST_F(ElementMeshes, CornerWardrobeShelvesAndRailsAtTheRasterHeights) {
    struct Case {
        const char* name;
        std::uint8_t series;
        std::int16_t hoeheN, hoehe;
        std::map<int, int> shelfFaces;  // side faces of the 22 shelves by their height
        std::vector<float> rails;       // centre heights of the clothes rails
    };
    // A straight shelf shows 4 side faces, a corner shelf (a trapezoid board with its end) 8.
    const Case cases[] = {
        {"series 21: both straight shelves at R(1) = R(2)", 21, 197, 2003, {{1496, 8}}, {1346}},
        {"series 63 on a low body: added whatever their height",
         63,
         221,
         1400,
         {{1848, 4}, {1606, 4}},
         {1456}},
        {"series 10, HN 201: one corner shelf", 10, 201, 2003, {{1496, 8}}, {1396, 1346}},
        {"series 10, HN 221: two corner shelves", 10, 221, 2200, {{1848, 8}, {1606, 8}}, {1506, 1456}},
        {"series 10, low body: shelf and rails left out", 10, 197, 1520, {}, {}},
        {"series 10, only the rail along the back fits", 10, 197, 1560, {{1496, 8}}, {1396}},
        {"series 40: one corner shelf, rail under it", 40, 221, 2200, {{1848, 8}}, {1698}},
        // A nominal height without a raster builds no shelf or rail at all (not at the floor).
        {"series 21 without a raster", 21, 180, 2003, {}, {}},
        {"series 10 without a raster", 10, 180, 2003, {}, {}},
        {"series 40 without a raster", 40, 180, 2003, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TDataElementArrayEntry row =
            Row({{"Modellreihe", c.series}, {"Hoehe", c.hoehe}, {"HoeheN", c.hoeheN}});
        ScratchMesh mesh;
        TBoundingbox box;
        Eckschrank(mesh, row, 0, box);
        EXPECT_EQ(SideFacesByBottom(mesh, GetTeilMaterial(row, TTeilArt::Fachboden), 22), c.shelfFaces);
        const std::vector<float> rails = RailHeights(mesh);
        ASSERT_EQ(rails.size(), c.rails.size());
        for (std::size_t i = 0; i < rails.size(); ++i) EXPECT_NEAR(rails[i], c.rails[i], kTolerance) << i;
    }
}

TEST_F(ElementMeshes, CornerWardrobeStraightShelvesFillTheSecondLeg) {
    // Nominal depth 60: the accessory depth of the second leg is 500 - 83 = 417.
    const TDataElementArrayEntry row =
        Row({{"Breite", 1100}, {"Breite2", 900}, {"Tiefe", 600}, {"Tiefe2", 500}});
    ScratchMesh mesh;
    TBoundingbox box;
    Eckschrank(mesh, row, 0, box);
    std::vector<int> shelves;
    for (int n : PolygonsWithTexture(mesh, GetTeilMaterial(row, TTeilArt::Fachboden))) {
        const TBoundingbox face = BoxOfPolygons(mesh, {n});
        if (face.minY >= 1496 - kTolerance && face.maxY <= 1518 + kTolerance) shelves.push_back(n);
    }
    EXPECT_TRUE(
        NearBox(BoxOfPolygons(mesh, shelves), MakeBox(1100 - 417, 1096, 1496, 1518, 4, 900), kTolerance))
        << ::testing::PrintToString(BoxOfPolygons(mesh, shelves));
    // The rail runs along the leg in the middle of the shelves' depth.
    const TBoundingbox rail = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, ChromTexture));
    EXPECT_NEAR((rail.minX + rail.maxX) / 2, 1100 - 417 / 2, 0.5);
    EXPECT_NEAR(rail.minZ, 4, kTolerance);
    EXPECT_NEAR(rail.maxZ, 900, kTolerance);
}

TEST_F(ElementMeshes, CornerWardrobeDistanceStripsMoveTheMeshButNotTheBox) {
    const TDataElementArrayEntry row =
        Row({{"Breite", 1000}, {"Breite2", 900}, {"Tiefe", 600}, {"Tiefe2", 600}});
    ScratchMesh plain;
    TBoundingbox plainBox;
    Eckschrank(plain, row, 0, plainBox);

    struct Case {
        std::uint8_t propertys;
        float shift;                       // of the whole mesh along x
        std::vector<TBoundingbox> strips;  // the strips, after the shift
    };
    const TBoundingbox left = MakeBox(0, 16, 0, 2003, 464, 584);
    const TBoundingbox right = MakeBox(316, 436, 0, 2003, 900, 916);  // x W2 - D + 16 .. W2 - D + 136
    const TBoundingbox rightMoved = MakeBox(332, 452, 0, 2003, 900, 916);
    const Case cases[] = {
        {kPropertyDistanzLinks, 16, {left}},
        {kPropertyDistanzRechts, 0, {right}},
        {kPropertyDistanzLinks | kPropertyDistanzRechts, 16, {left, rightMoved}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.propertys});
        ScratchMesh mesh;
        TBoundingbox box;
        Eckschrank(mesh, row, c.propertys, box);
        EXPECT_EQ(box, plainBox);  // the six values and the floor-plan points alike
        ASSERT_EQ(mesh->vertexCount, plain->vertexCount + 24 * static_cast<int>(c.strips.size()));
        bool moved = true;
        for (int n = 1; n <= plain->vertexCount; ++n) {
            TVector expected = VertexPosition(plain->vertices[n]);
            expected.x += c.shift;
            moved = moved && test::Near(VertexPosition(mesh->vertices[n]), expected, kTolerance);
        }
        EXPECT_TRUE(moved);
        // The strips come last, 24 vertices each.
        for (std::size_t i = 0; i < c.strips.size(); ++i) {
            ScratchMesh strip;
            const int first = plain->vertexCount + 24 * static_cast<int>(i);
            for (int n = first + 1; n <= first + 24; ++n) MeshAddVertexCopy(strip, mesh->vertices[n]);
            EXPECT_TRUE(NearBox(BoxOf(strip), c.strips[i], kTolerance))
                << ::testing::PrintToString(BoxOf(strip));
        }
    }
}

// ---- Trapezoid body ---------------------------------------------------------------------------------------

// A trapezoid body of series 10 with its form (Ausfuehrung), shelf code (Zusatz) and height; later
// changes win.
TDataElementArrayEntry TrapezRow(int ausfuehrung, int zusatz, int hoehe, const test::Fields& changes = {}) {
    test::Fields fields = {{"Artikelname", 1}, {"Modellreihe", 10}, {"Ausfuehrung", ausfuehrung},
                           {"Breite", 800},    {"Breite2", 400},    {"Hoehe", hoehe},
                           {"Tiefe", 350},     {"Tiefe2", 600},     {"HoeheN", 197},
                           {"Zusatz", zusatz}};
    fields.insert(fields.end(), changes.begin(), changes.end());
    return Row(fields);
}

TEST_F(ElementMeshes, TrapezoidShelvesAtTheRasterHeightsWhenTheyFit) {
    struct Case {
        const char* name;
        std::uint8_t zusatz;
        std::int16_t hoehe;
        std::map<int, int> boards;  // side faces of the 22 boards by their height (8 per board)
        std::int16_t hoeheN = 197;
    };
    // Every form has its 22 bottom board at 52..74.
    const Case cases[] = {
        {"four shelves", 4, 2003, {{52, 8}, {1496, 16}, {1174, 8}, {852, 8}}},
        {"the two top ones lie less than 30 under the top", 4, 1520, {{52, 8}, {1174, 8}, {852, 8}}},
        {"five shelves", 5, 2003, {{52, 8}, {1496, 16}, {1174, 8}, {852, 8}, {530, 8}}},
        {"no shelf code", 6, 2003, {{52, 8}}},
        {"one shelf with a rail", 7, 2003, {{52, 8}, {1496, 8}}},
        {"two shelves with a rail", 8, 2003, {{52, 8}, {1496, 16}}},
        {"HN 221", 4, 2400, {{52, 8}, {1848, 8}, {1606, 8}, {1364, 8}, {1122, 8}}, 221},
        // A nominal height without a raster: no shelves, rather than shelves on the floor.
        {"no raster", 4, 2003, {{52, 8}}, 180},
    };
    for (const std::uint8_t ausfuehrung : {3, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", Ausfuehrung " + std::to_string(ausfuehrung));
            const TDataElementArrayEntry row =
                TrapezRow(ausfuehrung, c.zusatz, c.hoehe, {{"HoeheN", c.hoeheN}});
            ScratchMesh mesh;
            TBoundingbox box;
            Trapezkorpus(mesh, row, noAccessories_, box);
            EXPECT_EQ(SideFacesByBottom(mesh, ColourTexture(row.Farbe()), 22), c.boards);
            EXPECT_EQ(box, BoxOf(mesh));
        }
    }
}

TEST_F(ElementMeshes, TrapezoidHangingRailAtTheLastShelfsRasterHeight) {
    ScratchMesh reference;
    MakeHaengestange(reference, 300);
    const TBoundingbox railShape = BoxOf(reference);
    struct Case {
        const char* name;
        std::uint8_t zusatz;
        std::int16_t hoehe, hoeheN;
        float railTop;  // -1: no rail
    };
    const Case cases[] = {
        {"Zusatz 7 at R(1)", 7, 2003, 197, 1496},
        {"Zusatz 7 at R(1) although its shelf was left out", 7, 1520, 197, 1496},
        {"Zusatz 8 at R(2)", 8, 2400, 221, 1606},
        {"Zusatz 4 has none", 4, 2003, 197, -1},
        {"Zusatz 6 has none", 6, 2003, 197, -1},
        {"no raster: no rail", 7, 2003, 180, -1},
    };
    for (const std::uint8_t ausfuehrung : {3, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", Ausfuehrung " + std::to_string(ausfuehrung));
            ScratchMesh mesh;
            TBoundingbox box;
            Trapezkorpus(mesh, TrapezRow(ausfuehrung, c.zusatz, c.hoehe, {{"HoeheN", c.hoeheN}}),
                         noAccessories_, box);
            const std::vector<int> rail = PolygonsWithTexture(mesh, ColourTexture(3));
            if (c.railTop < 0) {
                EXPECT_TRUE(rail.empty());
                continue;
            }
            EXPECT_EQ(static_cast<int>(rail.size()), reference->polygonCount);
            const TBoundingbox placed = BoxOfPolygons(mesh, rail);
            EXPECT_NEAR(placed.maxY, c.railTop + railShape.maxY, kTolerance);
            EXPECT_NEAR(placed.minY, c.railTop + railShape.minY, kTolerance);
        }
    }
}

TEST_F(ElementMeshes, TrapezoidOfAnotherFormIsItsBackWallOnly) {
    for (const std::uint8_t hoehenstufe : {0, 1}) {
        ScratchMesh mesh;
        TBoundingbox box;
        Trapezkorpus(mesh, TrapezRow(2, 4, 2003, {{"Hoehenstufe", hoehenstufe}}), noAccessories_, box);
        EXPECT_EQ(mesh->polygonCount, 6);
        EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 0, 2003 - 16, 0, 16), kTolerance))
            << ::testing::PrintToString(box);
    }
    // A rail of Zusatz 7 stays where the rail builder made it.
    ScratchMesh rail;
    MakeHaengestange(rail, 300);
    ScratchMesh mesh;
    TBoundingbox box;
    Trapezkorpus(mesh, TrapezRow(0, 7, 2003), noAccessories_, box);
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, PolygonsWithTexture(mesh, ColourTexture(3))), BoxOf(rail)));
}

TEST_F(ElementMeshes, TrapezoidCorniceOnTop) {
    for (const std::uint8_t ausfuehrung : {3, 4}) {
        SCOPED_TRACE(int{ausfuehrung});
        ScratchMesh plain;
        TBoundingbox plainBox;
        Trapezkorpus(plain, TrapezRow(ausfuehrung, 0, 2003), noAccessories_, plainBox);
        EXPECT_NEAR(plainBox.maxY, 2003, kTolerance);

        // Not lowered: the cornice stands on the full height.
        const TDataElementArrayEntry row = TrapezRow(ausfuehrung, 0, 2003, {{"Hoehenstufe", 1}});
        ScratchMesh mesh;
        TBoundingbox box;
        Trapezkorpus(mesh, row, noAccessories_, box);
        EXPECT_NEAR(box.maxY, 2003 + 35, kTolerance);
        EXPECT_EQ(SideFacesByBottom(mesh, ColourTexture(row.Farbe()), 35).count(2003), 1u);
        // It reaches out past the body's width and toward the front.
        EXPECT_GT(box.maxX - box.minX, plainBox.maxX - plainBox.minX);
        EXPECT_GT(box.maxZ, plainBox.maxZ);
    }
}

TEST_F(ElementMeshes, TrapezoidDrawsOnlyASingleLamp) {
    ScratchMesh oneLamp;
    FixedAccessories one;
    one.SetLamps(LampKind::Lampenset, 1);
    const int lampPolygons =
        MakeBeleuchtung(oneLamp, one, 700, 2003 - 58, true) == 1 ? oneLamp->polygonCount : 0;
    ASSERT_GT(lampPolygons, 0);

    ScratchMesh plain;
    TBoundingbox box;
    Trapezkorpus(plain, TrapezRow(3, 0, 2003), noAccessories_, box);

    struct Case {
        const char* name;
        FixedAccessories zub;
        float doorOpening;
        int extraPolygons;
        bool cones;
    };
    Case cases[] = {
        {"one lamp, doors closed", FixedAccessories().SetLamps(LampKind::Lampenset, 1), 0, lampPolygons,
         true},
        {"two lamps", FixedAccessories().SetLamps(LampKind::Lampenset, 2), 0, 0, false},
        {"a count without lighting",
         FixedAccessories().SetLamps(LampKind::Lampenset, 1).SetHasBeleuchtung(false), 0, 0, false},
        {"lighting without a count", FixedAccessories().SetHasBeleuchtung(true), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentBuild().doorOpening = c.doorOpening;
        ScratchMesh mesh;
        Trapezkorpus(mesh, TrapezRow(3, 0, 2003), c.zub, box);
        EXPECT_EQ(mesh->polygonCount, plain->polygonCount + c.extraPolygons);
        EXPECT_EQ(!PolygonsWithTexture(mesh, LichtkegelTexture).empty(), c.cones);
    }

    // With the doors drawn open the lamp keeps its body but hides its light cones.
    ScratchMesh plainLeft, closed, open;
    Trapezkorpus(plainLeft, TrapezRow(4, 0, 2003), noAccessories_, box);
    Trapezkorpus(closed, TrapezRow(4, 0, 2003), one, box);
    CurrentBuild().doorOpening = 30;
    Trapezkorpus(open, TrapezRow(4, 0, 2003), one, box);
    EXPECT_GT(open->polygonCount, plainLeft->polygonCount);
    EXPECT_LT(open->polygonCount, closed->polygonCount);
    EXPECT_TRUE(PolygonsWithTexture(open, LichtkegelTexture).empty());
}

// ---- Cornice panel ----------------------------------------------------------------------------------------

TEST_F(ElementMeshes, KranzblendeTiefeBySeries) {
    const std::map<int, int> expected{{20, 0}, {21, 24}, {23, 24}, {63, 24}, {24, 23}, {30, 23}, {56, 23},
                                      {31, 0}, {39, 0},  {40, 25}, {45, 25}, {46, 0},  {64, 0},  {255, 0}};
    for (const auto& [series, depth] : expected)
        EXPECT_EQ(KranzblendeTiefe(static_cast<std::uint8_t>(series)), depth) << series;
}

TEST_F(ElementMeshes, CornicePanelForms) {
    struct Case {
        const char* name;
        std::uint8_t series, ausfuehrung;
        int polygons;
        TBoundingbox box;
    };
    const Case cases[] = {
        {"one board", 21, 17, 6, MakeBox(0, 1200, 0, 22, 0, 400)},
        {"front board and two strips", 21, 38, 18, MakeBox(0, 1200, 0, 22, 0, 400)},
        // Front board and side strip of the first leg, front board and end strip of the second.
        {"corner form", 21, 42, 24, MakeBox(0, 1146, 0, 22, 0, 1196)},
        {"another form is empty", 21, 20, 0, MakeBox(0, 0, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TDataElementArrayEntry row = Row({{"Artikelname", 139},
                                                {"Modellreihe", c.series},
                                                {"Ausfuehrung", c.ausfuehrung},
                                                {"Breite", 1200},
                                                {"Tiefe", 400}});
        ScratchMesh mesh;
        TBoundingbox box = MakeBox(-1, 1, -1, 1, -1, 1);
        Kranzblende(mesh, row, 0, box);
        EXPECT_EQ(mesh->polygonCount, c.polygons);
        EXPECT_TRUE(NearBox(box, c.box, kTolerance)) << ::testing::PrintToString(box);
        for (int n = 1; n <= mesh->polygonCount; ++n)
            EXPECT_EQ(mesh->polygons[n].texture, ColourTexture(row.Aussenfarbe())) << n;
    }
}

TEST_F(ElementMeshes, CornicePanelFrontBoardDepthBySeries) {
    // Kind 38: the front board (the first piece) is 30 deep plus the series' extra depth, at the front.
    for (const std::uint8_t series : {31, 21, 56, 40}) {
        SCOPED_TRACE(int{series});
        const float deep = 30.0f + static_cast<float>(KranzblendeTiefe(series));
        ScratchMesh mesh;
        TBoundingbox box;
        Kranzblende(mesh,
                    Row({{"Artikelname", 139},
                         {"Modellreihe", series},
                         {"Ausfuehrung", 38},
                         {"Breite", 900},
                         {"Tiefe", 350}}),
                    0, box);
        ASSERT_EQ(mesh->polygonCount, 18);
        EXPECT_TRUE(
            NearBox(BoxOfPolygons(mesh, {1, 2, 3, 4, 5, 6}), MakeBox(0, 900, 0, 22, 350 - deep, 350)));
        // The side strips, 50 wide, reach from the back to the front board.
        EXPECT_TRUE(
            NearBox(BoxOfPolygons(mesh, {7, 8, 9, 10, 11, 12}), MakeBox(0, 50, 0, 22, 0, 350 - deep)));
        EXPECT_TRUE(
            NearBox(BoxOfPolygons(mesh, {13, 14, 15, 16, 17, 18}), MakeBox(850, 900, 0, 22, 0, 350 - deep)));
    }
}

TEST_F(ElementMeshes, CornicePanelDiagonalFormsWidenOnTheDistanceSides) {
    struct Case {
        std::uint8_t ausfuehrung, propertys;
        std::int32_t x, z;  // the diagonal board's far corner
    };
    const Case cases[] = {
        {15, 0, 726, 727},
        {15, kPropertyDistanzLinks, 742, 727},
        {15, kPropertyDistanzRechts, 726, 743},
        {15, kPropertyDistanzLinks | kPropertyDistanzRechts, 742, 743},
        {16, 0, 408, 404},
        {16, kPropertyDistanzLinks | kPropertyDistanzRechts, 424, 420},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ausfuehrung) + "/" + std::to_string(c.propertys));
        const TDataElementArrayEntry row =
            Row({{"Artikelname", 139}, {"Modellreihe", 24}, {"Ausfuehrung", c.ausfuehrung}});
        ScratchMesh mesh;
        TBoundingbox box;
        Kranzblende(mesh, row, c.propertys, box);
        // The board 80 wider than the series' extra depth (23 for series 24), 522 toward the front.
        ScratchMesh board;
        MeshMakeDiagonalBoard(board, c.x, c.z, 23 + 80, 22, ColourTexture(row.Aussenfarbe()));
        MeshTranslate(board, 0, 0, 522);
        ASSERT_EQ(mesh->vertexCount, board->vertexCount);
        bool same = true;
        for (int n = 1; n <= board->vertexCount; ++n)
            same = same && test::Near(VertexPosition(mesh->vertices[n]), VertexPosition(board->vertices[n]));
        EXPECT_TRUE(same);
        EXPECT_EQ(box, BoxOf(board));
        EXPECT_NEAR(box.minZ, 522, kTolerance);
        EXPECT_NEAR(box.maxX, static_cast<float>(c.x), kTolerance);
        EXPECT_NEAR(box.maxZ, 522.0f + static_cast<float>(c.z), kTolerance);
    }
}

}  // namespace
}  // namespace kv

#ifdef KV_MESHTOOL_PATH

namespace kv {
namespace {

// Pixels of the picture that are not the white background.
int DrawnPixels(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++drawn;
    return drawn;
}

TEST(ElementMeshPictures, MeshtoolDrawsTheElementsClosedAndOpen) {
    struct Picture {
        const char* file;
        const char* arguments;
    };
    const Picture pictures[] = {
        {"eckschrank_closed.png", "BuildEckschrank"},
        {"eckschrank_open.png", "BuildEckschrank 1000 1000 2200 600 600 21 223 1 2 4 70"},
        {"eckschrank_right_open.png", "BuildEckschrank 1000 1000 2003 600 600 10 221 0 3 4 60"},
        {"trapezkorpus_closed.png", "BuildTrapezkorpus 800 400 2003 350 600 3 4 197 1 1 0"},
        {"trapezkorpus_open.png", "BuildTrapezkorpus 800 400 2003 350 600 3 4 197 1 1 45"},
        {"trapezkorpus_left.png", "BuildTrapezkorpus 800 400 2003 350 600 4 8 197 0 1 0"},
        {"kranzblende.png", "BuildKranzblende"},
        {"kranzblende_corner.png", "BuildKranzblende 746 400 42 21"},
        {"kranzblende_diagonal.png", "BuildKranzblende 1200 400 15 24 3"},
    };
    test::TempDir dir;
    std::map<std::string, QImage> images;
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.arguments);
        const std::string png = dir.File(p.file);
        const std::string command = std::string("'") + KV_MESHTOOL_PATH + "' " + p.arguments + " --png '" +
                                    png + "' >'" + dir.File("dump.txt") + "' 2>'" + dir.File("errors.txt") +
                                    "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        ASSERT_TRUE(std::filesystem::exists(png));
        const QImage image(QString::fromStdString(png));
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(DrawnPixels(image), image.width() * image.height() / 50);
        images[p.file] = image;
    }
    // Opening the doors changes the picture: the leaf swings out, the lamp hides its cones.
    EXPECT_NE(images["eckschrank_closed.png"], images["eckschrank_open.png"]);
    EXPECT_NE(images["trapezkorpus_closed.png"], images["trapezkorpus_open.png"]);
}

}  // namespace
}  // namespace kv

#endif  // KV_MESHTOOL_PATH
