// The hinged door: the plain leaf with its handle, the framed door, hiding and the turn about the hinge.
#include "meshbuild/drehtuer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "mesh/build_context.h"
#include "mesh/mesh_export.h"
#include "mesh/mesh_primitives.h"
#include "mesh/scratch_mesh.h"
#include "mesh/texture_tables.h"
#include "meshbuild/griff.h"
#include "support/catalogue_fixture.h"
#include "support/golden.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// A door 500 wide and 2000 high in colour 9 with a frame colour 2; its handle article is "GRIFF" (type
// 116, model 248: chrome, 15 wide across its x).
constexpr const char* kTuer =
    "Modellreihe=29 Artikelname=8 Breite=500 Hoehe=2000 BreiteN=50 Farbe=9 Farbe3=2 Front=1";
constexpr const char* kGriff =
    "general Modellreihe=29 Modellnummer=G Artikelnummer=GRIFF Artikelname=116 Beschreibung=248\n";

TDataElementArrayEntry Tuer(const Fields& changes = {}) {
    return CatalogueRow<TDataElementArrayEntry>(kTuer, changes);
}

constexpr DrehtuerAnschlag kLinks{.links = true};
constexpr DrehtuerAnschlag kRechts{.rechts = true};
constexpr DrehtuerAnschlag kLinksES90{.links = true, .es90 = true};
constexpr DrehtuerAnschlag kRechtsES90{.rechts = true, .es90 = true};

class DrehtuerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetBuildContext(); }
    void TearDown() override { ResetBuildContext(); }

    void Build(const TDataElementArrayEntry& row, const DrehtuerAnschlag& anschlag, float offen = 0.0f,
               std::int32_t griff = 0) {
        CurrentBuild().doorOpening = offen;
        BuildDrehtuer(mesh, row, anschlag, griff, box);
    }
    // The handle article as BuildGriff makes it alone.
    MeshCounts GriffCounts() {
        ScratchMesh griff;
        TBoundingbox griffBox;
        BuildGriff(griff, DataElementArray[griffIndex], griffBox);
        return CountsOf(griff);
    }

    const CatalogueScope catalogue{kGriff};
    const TextureTablesScope textures;
    const std::int32_t griffIndex = GeneralRowOf("GRIFF");
    ScratchMesh mesh;
    TBoundingbox box;
};

constexpr MeshCounts kBrett{24, 6};

TEST_F(DrehtuerTest, TheMirrorFrontAndHandleIndex0GiveNoHandle) {
    const MeshCounts griff = GriffCounts();
    for (const DrehtuerAnschlag& anschlag : {kLinks, kRechts, kLinksES90, kRechtsES90}) {
        Build(Tuer(), anschlag, 0.0f, griffIndex);
        EXPECT_EQ(CountsOf(mesh), kBrett + griff);
        Build(Tuer(), anschlag, 0.0f, 0);
        EXPECT_EQ(CountsOf(mesh), kBrett);
        for (const std::int32_t index : {griffIndex, 0}) {
            Build(Tuer({{"Front", 192}}), anschlag, 30.0f, index);
            EXPECT_EQ(CountsOf(mesh), kBrett);
            EXPECT_EQ(TextureOf(mesh, 1, 2), "Spiegel.bmp");
        }
    }
    EXPECT_THROW(Build(Tuer(), kLinks, 0.0f, 70001), ERangeError);
}

TEST_F(DrehtuerTest, LeafFacesShowTheFrontPictureGlassOrMirror) {
    EXPECT_EQ(DrehtuerFrontTextur(9, 183), FrontTexture(9, 183));
    EXPECT_EQ(DrehtuerFrontTextur(9, 192), SpiegelTexture);
    EXPECT_EQ(DrehtuerFrontTextur(9, 17), ColourTexture(9));
    Build(Tuer(), kLinks);
    EXPECT_EQ(TextureOf(mesh, 1, 2), "ColourTextureTable[9]");
    EXPECT_EQ(TextureOf(mesh, 3, 6), "ColourTextureTable[16]");
    Build(Tuer({{"Spiegel", 8}}), kLinks);
    EXPECT_EQ(TextureOf(mesh, 1, 6), "bb_spiegel.bmp");
}

// The fixtures every door test below walks: plain and framed, each hinge side.
std::vector<std::pair<TDataElementArrayEntry, DrehtuerAnschlag>> Fixtures() {
    std::vector<std::pair<TDataElementArrayEntry, DrehtuerAnschlag>> fixtures;
    for (const DrehtuerAnschlag& anschlag : {DrehtuerAnschlag{}, kLinks, kRechts, kLinksES90, kRechtsES90}) {
        fixtures.emplace_back(Tuer(), anschlag);
        fixtures.emplace_back(Tuer({{"Front", 192}}), anschlag);
        fixtures.emplace_back(Tuer({{"Schubkasten", 8}}), anschlag);
        fixtures.emplace_back(Tuer({{"Schubkasten", 22}, {"BreiteN", 76}}), anschlag);
        fixtures.emplace_back(Tuer({{"Schubkasten", 22}, {"Modellreihe", 65}}), anschlag);
    }
    return fixtures;
}

TEST_F(DrehtuerTest, HiddenDoorsAreEmptyInTheBoxOfTheVisibleDoor) {
    for (const auto& [row, anschlag] : Fixtures()) {
        for (const float offen : {0.0f, 60.0f}) {
            Build(row, anschlag, offen, griffIndex);
            EXPECT_TRUE(MeshAudit(mesh));
            EXPECT_TRUE(NearBox(box, BoxOf(mesh)));
            const TBoundingbox sichtbar = box;
            CurrentBuild().doorsShown = false;
            Build(row, anschlag, offen, griffIndex);
            CurrentBuild().doorsShown = true;
            EXPECT_EQ(mesh->vertexCount, 0);
            EXPECT_EQ(box, sichtbar);
        }
    }
}

TEST_F(DrehtuerTest, ALeafTurnsAboutItsHingeAndItsHingeEdgeStaysPut) {
    // The hinge line is x = z = 0, inside the leaf's edge: the edge's vertices lie within half the
    // diagonal of the 16 x 16 edge of it, and every vertex keeps its height and its distance from it.
    const float kanteRadius = std::sqrt(2.0f * 8.0f * 8.0f) + 1e-3f;
    for (const DrehtuerAnschlag& anschlag : {kLinks, kRechts}) {
        Build(Tuer(), anschlag, 0.0f, griffIndex);
        ScratchMesh zu;
        MeshAppend(zu, mesh);
        const TBoundingbox zuBox = box;
        for (const float offen : {15.0f, 45.0f, 90.0f, -30.0f}) {
            SCOPED_TRACE(offen);
            Build(Tuer(), anschlag, offen, griffIndex);
            ASSERT_EQ(CountsOf(mesh), CountsOf(zu));
            for (int i = 1; i <= mesh->vertexCount; ++i) {
                const TMeshVertex& vorher = zu->vertices[i];
                const TMeshVertex& nachher = mesh->vertices[i];
                const float r = std::hypot(vorher.x, vorher.z);
                EXPECT_NEAR(nachher.y, vorher.y, 1e-3f);
                EXPECT_NEAR(std::hypot(nachher.x, nachher.z), r, 1e-2f) << i;
                if (r <= kanteRadius) EXPECT_LE(std::hypot(nachher.x, nachher.z), kanteRadius) << i;
            }
            // Opened by a positive opening, the free edge swings toward the room.
            if (offen > 0.0f) EXPECT_GT(box.maxZ, zuBox.maxZ + 100.0f);
        }
    }
}

TEST_F(DrehtuerTest, AnES90LeafStandsAtRightAnglesWithOneHandle) {
    const MeshCounts griff = GriffCounts();
    Build(Tuer(), kLinksES90, 0.0f, griffIndex);
    EXPECT_EQ(CountsOf(mesh), kBrett + griff);
    // The left leaf at -8..492 across is turned a quarter and moved to the right by its width.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(1)), MakeBox(492, 508, 0, 1904, 8, 508)));
    Build(Tuer(), kRechtsES90, 0.0f, griffIndex);
    EXPECT_EQ(CountsOf(mesh), kBrett + griff);
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(1)), MakeBox(-508, -492, 0, 1904, -8, 492)));
    // Opened by 60, the right leaf has turned 2 x 60 - 90 = 30 from closed, the left one -30.
    Build(Tuer(), kRechtsES90, 60.0f);
    const TBoundingbox rechts = box;
    Build(Tuer(), kLinksES90, 60.0f);
    EXPECT_NEAR(box.maxX - box.minX, rechts.maxX - rechts.minX, 1e-2f);
}

// ---- The framed door -------------------------------------------------------------------------------------

TEST_F(DrehtuerTest, AWideFramedDoorHasTwoGlassLeavesOpeningInOppositeSenses) {
    for (const int breiteN : {75, 76}) {
        SCOPED_TRACE(breiteN);
        const TDataElementArrayEntry row = Tuer({{"Schubkasten", 8}, {"Spiegel", 8}, {"BreiteN", breiteN}});
        Build(row, kLinks);
        const std::vector<int> glas = PolygonsWithTexture(mesh, GlasTexture);
        ASSERT_EQ(glas.size(), breiteN == 76 ? 12u : 6u);
        if (breiteN == 75) continue;
        const std::vector<int> a(glas.begin(), glas.begin() + 6), b(glas.begin() + 6, glas.end());
        const TBoundingbox zuA = BoxOfPolygons(mesh, a), zuB = BoxOfPolygons(mesh, b);
        EXPECT_LE(zuA.maxX, zuB.minX) << "A the left leaf, B the right";
        Build(row, kLinks, 40.0f);
        const TBoundingbox offenA = BoxOfPolygons(mesh, a), offenB = BoxOfPolygons(mesh, b);
        // Both swing toward the room, A about its left edge, B about its right edge.
        EXPECT_GT(offenA.maxZ, zuA.maxZ + 100.0f);
        EXPECT_GT(offenB.maxZ, zuB.maxZ + 100.0f);
        EXPECT_LT(offenA.maxX, zuA.maxX - 20.0f);
        EXPECT_GT(offenB.minX, zuB.minX + 20.0f);
    }
}

TEST_F(DrehtuerTest, TheRailIs5DeepForTheAmbrixSeriesAndFlatOtherwise) {
    for (const auto& [serie, tiefe] : {std::pair{65, 5.0f}, std::pair{71, 5.0f}, std::pair{10, 0.0f}}) {
        Build(Tuer({{"Schubkasten", 8}, {"Modellreihe", serie}}), kLinks);
        const TBoundingbox riegel = BoxOfPolygons(mesh, Board(1));
        EXPECT_TRUE(NearBox(riegel, MakeBox(0, 484, 778, 800, -8 - tiefe, -8))) << serie;
        EXPECT_EQ(TextureOf(mesh, 1, 6), "ColourTextureTable[2]");
    }
}

TEST_F(DrehtuerTest, DrawerCode22CarriesThreeHandlesAndCode8None) {
    const MeshCounts griff = GriffCounts();
    Build(Tuer({{"Schubkasten", 8}}), kLinks, 0.0f, griffIndex);
    const MeshCounts ohne = CountsOf(mesh);
    Build(Tuer({{"Schubkasten", 22}}), kLinks, 0.0f, griffIndex);
    ASSERT_EQ(CountsOf(mesh), ohne + 3 * griff);
    // Each handle lies on its side (turned a quarter about z): its 15 across x becomes its height.
    for (int i = 0; i < 3; ++i) {
        const int erstes = ohne.polygons + i * griff.polygons + 1;
        const TBoundingbox g = BoxOfPolygons(mesh, Range(erstes, erstes + griff.polygons - 1));
        EXPECT_NEAR(g.minY, 174.0f + 255.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(g.maxY - g.minY, 15.0f, 1e-3f);
    }
    // The fronts show the front code's "_sk" picture for code 8, the colour's for code 22.
    Build(Tuer({{"Schubkasten", 8}, {"Front", 84}}), kLinks);
    EXPECT_EQ(TextureOf(mesh, 6 + 2), "FrontTextureTableSk[84]");
    Build(Tuer({{"Schubkasten", 22}}), kLinks);
    EXPECT_EQ(TextureOf(mesh, 6 + 2), "ColourTextureTableSk[9]");
}

TEST_F(DrehtuerTest, PartsWithoutHeightAreLeftOutNotTurnedInsideOut) {
    // 896 high: no room for the glass part from 800 to H - 96; the frame and fronts stand alone.
    Build(Tuer({{"Schubkasten", 8}, {"Spiegel", 8}, {"Hoehe", 896}, {"BreiteN", 76}}), kLinks, 30.0f);
    EXPECT_TRUE(PolygonsWithTexture(mesh, GlasTexture).empty());
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_NEAR(box.maxY, 800.0f, 1e-3f);
    Build(Tuer({{"Hoehe", 90}}), kLinks, 0.0f, griffIndex);
    EXPECT_EQ(CountsOf(mesh), GriffCounts()) << "the handle alone";
}

TEST_F(DrehtuerTest, GoldenDumpOfAFramedCode22Door) {
    Build(Tuer({{"Schubkasten", 22}, {"Modellreihe", 65}}), kRechts, 30.0f, griffIndex);
    // Narrow and right hung: the frame moves left by W - 16, so it spans -484..0 below the glass.
    EXPECT_NEAR(BoxOfPolygons(mesh, Board(1)).minX, -484.0f, 1e-3f);
    std::ostringstream dump;
    WriteMeshDump(dump, mesh);
    EXPECT_TRUE(MatchesGolden(dump.str(), "drehtuer_rahmen_22.txt"));
}

}  // namespace
}  // namespace kv::test
