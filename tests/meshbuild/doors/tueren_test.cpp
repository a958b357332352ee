// The doors: the hinged door with its handle and framed variant, the sliding door and the construction
// frame with its door fields, and the Fennor door fronts.
#include "meshbuild/doors/tueren.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_globals.h"
#include "elements/fennor/fennor_element.h"
#include "elements/palvo/zub_palvo.h"
#include "elements/zubehoer/zub_element.h"
#include "elements/zubehoer/zub_kinds.h"
#include "mesh/core/mesh_export.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/doors/griff.h"
#include "meshbuild/element_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/element_classes_scope.h"
#include "support/element_mesh_kit.h"
#include "support/golden.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/plan_fixture.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// Six quads of a box or board: 24 vertices.
constexpr MeshCounts kBrett{24, 6};

// ---- The hinged door
// ---------------------------------------------------------------------------------------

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

// ---- The sliding door and the construction frame
// -----------------------------------------------------------

// A door or frame 1000 wide and 2000 high in colour 9.
TDataElementArrayEntry Zeile(int typ, const Fields& changes = {}) {
    return CatalogueRow<TDataElementArrayEntry>(FieldsText({{"Modellreihe", 5},
                                                            {"Artikelname", typ},
                                                            {"Breite", 1000},
                                                            {"Hoehe", 2000},
                                                            {"Aussenfarbe", 9},
                                                            {"Front", 1}}),
                                                changes);
}

// The set of the rows with its door fields unnumbered (0), as the accessory window adds them.
std::unique_ptr<CZubElement> Felder(CatalogueScope& catalogue, const std::vector<ZubZeile>& zeilen) {
    auto zub = PublishZubSet(catalogue, zeilen);
    for (std::int32_t i = 1; i <= zub->zubCount; ++i) zub->Entry(i).yPos = 0;
    return zub;
}

// A door field in colour c of glass kind g.
ZubZeile Feld(int farbe, int glasart = 0) {
    return {.klasse = kZubArtTuerfeld, .feldFarbe = farbe, .glasart = glasart};
}

class SchiebetuerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetBuildContext(); }
    void TearDown() override { ResetBuildContext(); }

    void Build(const TDataElementArrayEntry& row, bool rechts = false, float offen = 0.0f) {
        CurrentBuild().doorOpening = offen;
        BuildSchiebetuer(mesh, row, *zub, rechts, box);
    }
    // The polygons an entry names.
    std::vector<int> RangeOf(std::int32_t i) const {
        return Range(zub->Entry(i).polyNrFirst, zub->Entry(i).PolyNrLast);
    }

    const TextureTablesScope textures;
    CatalogueScope catalogue;
    std::unique_ptr<CZubElement> zub = std::make_unique<CZubElement>();
    ScratchMesh mesh;
    TBoundingbox box;
};

TEST_F(SchiebetuerTest, FrontTexturesByFrontAndMirrorCode) {
    // The mirror codes of the plain fronts, 0..12; the colour's decor where the picture is "decor".
    const char* const kBilder[] = {"decor",
                                   "decor",
                                   "Spiegel.bmp",
                                   "bordeauxrot.bmp",
                                   "glasauflage_cremeweiss.bmp",
                                   "glasauflage_fango.bmp",
                                   "decor",
                                   "schwarz_glatt.bmp",
                                   "bb_spiegel.bmp",
                                   "Milchglas.bmp",
                                   "glasauflage_sahara.bmp",
                                   "glasauflage_kristallweiss.bmp",
                                   "decor"};
    for (const int front : {0, 1, 183, 199, 251, 252, 253, 254, 255, 256}) {
        for (int spiegel = 0; spiegel <= 12; ++spiegel) {
            const std::string bild = kBilder[spiegel];
            EXPECT_EQ(TextureName(SchiebetuerFrontTextur(9, front, spiegel)),
                      bild == "decor" ? "ColourTextureTable[9]" : bild)
                << front << " " << spiegel;
        }
        EXPECT_EQ(SchiebetuerFrontTextur(9, front, 200), ColourTexture(9));
    }
    for (int spiegel = 0; spiegel <= 255; ++spiegel) {
        EXPECT_EQ(SchiebetuerFrontTextur(9, 192, spiegel), SpiegelTexture);
        for (const int front : {2, 17, 182, 200, 250, 257})
            EXPECT_EQ(SchiebetuerFrontTextur(9, front, spiegel), TextureId(1)) << front;
    }
}

TEST_F(SchiebetuerTest, AFrameWithoutFieldsIsOneBoardMovedByMinusTheOpening) {
    Build(Zeile(32));
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{24, 6}));
    EXPECT_EQ(TextureOf(mesh, 1, 2), "Konstruktionsrahmen.bmp");
    EXPECT_TRUE(NearBox(box, MakeBox(0, 1000, 8, 1992, -16, 0)));
    Build(Zeile(32), false, 30.0f);
    EXPECT_TRUE(NearBox(box, MakeBox(-30, 970, 8, 1992, -16, 0)));
    EXPECT_TRUE(MeshAudit(mesh));
}

TEST_F(SchiebetuerTest, OneFieldFillsTheUpperHalfAndTheLowerHalfShowsTheFramePicture) {
    zub = Felder(catalogue, {Feld(11)});
    Build(Zeile(32));
    // Panels (2000 - 48) div 2 + 2 = 978 high, 15 in from the frame, the field 976 + 16 above the lower.
    EXPECT_TRUE(NearBox(zub->Entry(1).boundingbox, MakeBox(15, 985, 1007, 1985, -15, -1)));
    EXPECT_TRUE(NearBox(zub->Entry(1).boundingbox, BoxOfPolygons(mesh, RangeOf(1))));
    EXPECT_EQ(TextureOf(mesh, zub->Entry(1).polyNrFirst), "ColourTextureTable[11]");
    // Two uprights, rails at 0, 992 and 1984, the field and the lower panel.
    ASSERT_EQ(CountsOf(mesh), 7 * (MeshCounts{24, 6}));
    EXPECT_NEAR(BoxOfPolygons(mesh, Board(4)).minY, 992.0f, 1e-3f);
    const int unten = mesh->polygonCount - 5;
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(unten, unten + 5)), MakeBox(15, 985, 15, 993, -15, -1)));
    for (const int p : {unten, unten + 1}) {
        EXPECT_EQ(TextureOf(mesh, p), "Konstruktionsrahmen.bmp");
        for (int corner = 1; corner <= 4; ++corner) EXPECT_GE(CornerUV(mesh, p, corner).v, 0.5f);
    }
    EXPECT_TRUE(MeshAudit(mesh));
}

TEST_F(SchiebetuerTest, ThreeFieldsGoFromTheBottomUpAndEachEntryNamesItsOwnPanel) {
    zub = Felder(catalogue, {Feld(11), Feld(12), Feld(14)});
    // List order 2, 3, 1 of the positions; numbered 0 or out of line, they are put in line first.
    zub->Entry(1).yPos = 5;
    zub->Entry(2).yPos = 9;
    zub->Entry(3).yPos = 1;
    Build(Zeile(32));
    ASSERT_EQ(zub->Entry(3).yPos, 1);
    // Field 1 at the top, field 3 at the bottom, built first.
    const std::int32_t oben = 3, mitte = 1, unten = 2;
    EXPECT_GT(zub->Entry(oben).boundingbox.minY, zub->Entry(mitte).boundingbox.maxY);
    EXPECT_GT(zub->Entry(mitte).boundingbox.minY, zub->Entry(unten).boundingbox.maxY);
    EXPECT_NEAR(zub->Entry(unten).boundingbox.minY, 15.0f, 1e-3f);
    std::int32_t vorher = 0;
    for (const std::int32_t i : {unten, mitte, oben}) {
        const CZubEntry& e = zub->Entry(i);
        EXPECT_GT(e.polyNrFirst, vorher);
        EXPECT_GE(e.PolyNrLast, e.polyNrFirst);
        EXPECT_LE(e.PolyNrLast, mesh->polygonCount);
        EXPECT_TRUE(NearBox(e.boundingbox, BoxOfPolygons(mesh, RangeOf(i)))) << i;
        vorher = e.PolyNrLast;
    }
    // Each panel in its own field's colour, (2000 - 64) div 3 + 2 = 647 high.
    EXPECT_EQ(TextureOf(mesh, zub->Entry(oben).polyNrFirst), "ColourTextureTable[14]");
    EXPECT_EQ(TextureOf(mesh, zub->Entry(unten).polyNrFirst), "ColourTextureTable[12]");
    EXPECT_NEAR(zub->Entry(oben).boundingbox.maxY - zub->Entry(oben).boundingbox.minY, 647.0f, 1e-3f);
    EXPECT_TRUE(MeshAudit(mesh));

    std::ostringstream dump;
    WriteMeshDump(dump, mesh);
    EXPECT_TRUE(MatchesGolden(dump.str(), "schiebetuer_rahmen_3_felder.txt"));
}

TEST_F(SchiebetuerTest, AFieldOfGlassKind9IsFrostedWhateverItsColour) {
    zub = Felder(catalogue, {Feld(11, 9), Feld(12, 4)});
    Build(Zeile(32));
    for (const int p : RangeOf(1)) {
        EXPECT_EQ(TextureOf(mesh, p), "Milchglas.bmp");
        EXPECT_EQ(mesh->polygons[p].flags & (kPolygonMilchglas | kPolygonGlass),
                  kPolygonMilchglas | kPolygonGlass);
    }
    // Glass kind 4 is the cream glass overlay, not frosted.
    EXPECT_EQ(TextureOf(mesh, zub->Entry(2).polyNrFirst), "glasauflage_cremeweiss.bmp");
    EXPECT_EQ(mesh->polygons[zub->Entry(2).polyNrFirst].flags & kPolygonMilchglas, 0);
}

TEST_F(SchiebetuerTest, AFieldCountBeyondTheFieldsLeavesOtherEntriesAlone) {
    // Entry 1 counts as a door field through the Palvo table but is none in the master table; entries 2
    // and 3 are the door fields 1 and 2. Position 3 has no field, and the set names entry 1 for it.
    catalogue.Publish("palvozub Zubehoername=28\n");
    zub = Felder(catalogue, {{.klasse = 9, .serie = 5}, Feld(11), Feld(12)});
    zub->Entry(1).polyNrFirst = 500;
    zub->Entry(1).PolyNrLast = 505;
    ASSERT_EQ(zub->GetTuerfeldCount(), 3);
    Build(Zeile(32));
    EXPECT_EQ(zub->Entry(1).polyNrFirst, 500);
    EXPECT_EQ(zub->Entry(1).PolyNrLast, 505);
    EXPECT_TRUE(NearBox(zub->Entry(2).boundingbox, BoxOfPolygons(mesh, RangeOf(2))));
    EXPECT_GT(zub->Entry(2).boundingbox.minY, zub->Entry(3).boundingbox.maxY) << "field 1 above field 2";
}

TEST_F(SchiebetuerTest, AModel55FrameRowIsADoorOfAThirdOfItsHeight) {
    Build(Zeile(10, {{"Hoehe", 700}}));
    ScratchMesh tuer;
    MeshAppend(tuer, mesh);
    Build(Zeile(32, {{"Beschreibung", 55}, {"Hoehe", 2100}}));
    EXPECT_TRUE(SameMesh(mesh, tuer));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 1000, 0, 692, -16, 0)));
}

TEST_F(SchiebetuerTest, ARightHungDoorSlidesByItsWidthAtOpening90) {
    Build(Zeile(10));
    const TBoundingbox zu = box;
    for (const auto& [offen, weg] :
         {std::pair{90.0f, 1000.0f}, std::pair{2.0f, 22.2222f}, std::pair{-45.0f, -500.0f}}) {
        Build(Zeile(10), true, offen);
        EXPECT_NEAR(box.minX - zu.minX, weg, 1e-3f);
        Build(Zeile(10), false, offen);
        EXPECT_EQ(box, zu) << "without the hinge flag it stays";
    }
}

TEST_F(SchiebetuerTest, DoorsOfEveryFrontAndDrawerCodeAreSoundAndHideKeepingTheirBox) {
    zub = Felder(catalogue, {Feld(11), Feld(12, 9)});
    const TDataElementArrayEntry rows[] = {
        Zeile(10),
        Zeile(10, {{"Front", 199}}),
        Zeile(10, {{"Front", 199}, {"Spiegel", 8}}),
        Zeile(10, {{"Schubkasten", 10}, {"Front", 84}}),
        Zeile(10, {{"Spiegel", 8}}),
        Zeile(32, {{"Beschreibung", 55}}),
        Zeile(32),
        Zeile(10, {{"Breite", 20}, {"Hoehe", 10}}),
    };
    for (const TDataElementArrayEntry& row : rows) {
        Build(row, true, 40.0f);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_TRUE(NearBox(box, BoxOf(mesh)));
        const TBoundingbox sichtbar = box;
        CurrentBuild().doorsShown = false;
        Build(row, true, 40.0f);
        CurrentBuild().doorsShown = true;
        EXPECT_EQ(mesh->vertexCount, 0);
        EXPECT_EQ(box, sichtbar);
    }
    // Front 199: the leaf between rails at the thirds; drawer code 10: the half-leaves from 1066 up.
    Build(Zeile(10, {{"Front", 199}}));
    EXPECT_EQ(CountsOf(mesh), 7 * (MeshCounts{24, 6}));
    Build(Zeile(10, {{"Schubkasten", 10}, {"Front", 84}}));
    EXPECT_NEAR(BoxOfPolygons(mesh, Board(1)).minY, 1066.0f, 1e-3f);
    EXPECT_EQ(TextureOf(mesh, 12 + 2), "FrontTextureTableSk[84]") << "the first front's face";
}

// ---- Through the Palvo entry ------------------------------------------------------------------------------

TEST_F(SchiebetuerTest, ThePalvoEntryHandsTheFieldRangesBackMovedByTheDepthOffset) {
    // Palvo row 2 is the door field; master row 1 stands for it. Read through the Palvo table, the
    // converted index 1 would be the shelf of row 1 and the frame would have no fields.
    catalogue.Publish("palvozub Zubehoername=4\npalvozub Zubehoername=28\n");
    catalogue.Publish(std::vector<TDataZubArrayEntry>{
        ZubRow({.klasse = kZubArtTuerfeld, .serie = 5, .feldFarbe = 11, .altNummer = 2}, 1)});
    CZubehoerPalvo palvo;
    palvo.AddZub(2, 3, 0, TMRPalvo);
    BuildPalvoZubElementMesh(mesh, Zeile(32), box, {.breite = 1000, .hoehe = 2000, .tiefenversatz = 40},
                             palvo);
    std::int32_t vorher = 0;
    for (std::int32_t i = 3; i >= 1; --i) {
        const CZubEntry& e = palvo.Entry(i);
        EXPECT_EQ(e.yPos, i);
        EXPECT_GT(e.polyNrFirst, vorher);
        EXPECT_TRUE(NearBox(e.boundingbox, BoxOfPolygons(mesh, Range(e.polyNrFirst, e.PolyNrLast))));
        EXPECT_NEAR(e.boundingbox.minZ, -15.0f - 40.0f, 1e-3f);
        vorher = e.PolyNrLast;
    }
}

// ---- The Fennor door fronts
// --------------------------------------------------------------------------------

// A three-door wardrobe 316 cm wide (doors 920, 1370, 920) in colours 9 and 11.
TFennorElementSchrank Schrank(std::uint8_t muster, std::int32_t breite = 316) {
    return {.Modellreihe = TMRFennor,
            .Breite = breite,
            .FarbeFront1 = static_cast<TFarbe>(9),
            .FarbeFront2 = static_cast<TFarbe>(11),
            .Muster = muster};
}

constexpr std::int32_t kHoehe = 2000;

class FennorTuerfrontTest : public ::testing::Test {
protected:
    void SetUp() override { ResetBuildContext(); }
    void TearDown() override { ResetBuildContext(); }

    void Build(std::int32_t position, const TFennorElementSchrank& schrank, float offen = 0.0f,
               const CZubElement* zub = nullptr, bool shown = true) {
        CurrentBuild().doorOpening = offen;
        BuildFennorTuerfront(mesh, box, position, schrank, zub, shown, kHoehe);
    }
    // The fields (1 top .. 4 bottom) whose face toward the room shows the second colour.
    std::string ZweiteFarbe() const {
        std::string felder;
        for (int k = 1; k <= 4; ++k)
            if (TextureOf(mesh, 6 * (k - 1) + 2) == "GlattTextur[11]") felder += static_cast<char>('0' + k);
        return felder;
    }

    const TextureTablesScope textures;
    ScratchMesh mesh;
    TBoundingbox box;
};

TEST_F(FennorTuerfrontTest, ThePatternSaysWhichFieldsOfWhichDoorShowTheSecondColour) {
    struct Case {
        int muster;
        const char* felder[3];
    };
    const Case cases[] = {
        {1, {"", "1234", ""}}, {2, {"12", "34", ""}},      {3, {"13", "13", ""}},    {4, {"13", "24", ""}},
        {5, {"23", "23", ""}}, {6, {"14", "14", ""}},      {7, {"2", "2", ""}},      {8, {"", "1234", ""}},
        {9, {"2", "2", "2"}},  {10, {"23", "23", "23"}},   {11, {"14", "14", "14"}}, {12, {"23", "", "23"}},
        {13, {"2", "", "2"}},  {14, {"23", "1234", "23"}}, {15, {"2", "1234", "2"}}, {0, {"", "", ""}},
        {16, {"", "", ""}},
    };
    for (const Case& c : cases) {
        for (int position = 1; position <= 3; ++position) {
            SCOPED_TRACE(testing::Message() << "pattern " << c.muster << " door " << position);
            Build(position, Schrank(static_cast<std::uint8_t>(c.muster)));
            EXPECT_EQ(ZweiteFarbe(), c.felder[position - 1]);
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(FennorFeldZweiteFarbe(static_cast<std::uint8_t>(c.muster), position, k),
                          ZweiteFarbe().find(static_cast<char>('0' + k)) != std::string::npos);
            EXPECT_TRUE(MeshAudit(mesh));
        }
    }
}

TEST_F(FennorTuerfrontTest, GroovesAndProfilesGoByTheKindOfFront) {
    // Four fields alone for patterns 14 and 15 and the patterns outside the table.
    for (const int muster : {0, 14, 15, 16}) {
        for (int position = 1; position <= 3; ++position) {
            Build(position, Schrank(static_cast<std::uint8_t>(muster)));
            EXPECT_EQ(CountsOf(mesh), 4 * kBrett) << muster << " " << position;
        }
    }
    // A groove takes 2 off the width; the fields of a left groove stand 2 to the right.
    Build(2, Schrank(9));
    EXPECT_TRUE(NearBox(box, MakeBox(2, 1368, 0, 2000, -16, 0)));
    Build(3, Schrank(9));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 918, 0, 2000, -16, 0)));
    Build(3, Schrank(4));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 920, 0, 2000, -16, 0))) << "a third door of a two-door front";
    // The profiles and grooves lie behind the fields; the box never holds them.
    for (int position = 1; position <= 3; ++position) {
        Build(position, Schrank(9));
        EXPECT_GT(CountsOf(mesh).polygons, 24);
        EXPECT_TRUE(NearBox(box, BoxOfPolygons(mesh, Range(1, 24))));
        EXPECT_LT(BoxOf(mesh).minZ, -16.0f);
    }
}

TEST_F(FennorTuerfrontTest, FrostedGlassShowsOnBothFacesAndAnyOtherColourOnOne) {
    TFennorElementSchrank schrank = Schrank(1);
    schrank.FarbeFront2 = static_cast<TFarbe>(21);
    Build(2, schrank);
    for (const int p : {1, 2}) {
        EXPECT_EQ(TextureOf(mesh, p), "GlattTextur[21]");
        EXPECT_EQ(mesh->polygons[p].flags & (kPolygonMilchglas | kPolygonGlass),
                  kPolygonMilchglas | kPolygonGlass);
    }
    Build(1, schrank);
    EXPECT_EQ(TextureOf(mesh, 2), "GlattTextur[9]");
    EXPECT_EQ(TextureOf(mesh, 1), "ColourTextureTable[3]");
    EXPECT_EQ(mesh->polygons[2].flags & kPolygonMilchglas, 0);
    // Field k shows its quarter of the picture: the top field v 0.75..1.
    EXPECT_FLOAT_EQ(std::min(CornerUV(mesh, 2, 1).v, CornerUV(mesh, 2, 3).v), 0.75f);
    EXPECT_FLOAT_EQ(std::max(CornerUV(mesh, 20, 1).v, CornerUV(mesh, 20, 3).v), 0.25f);
}

TEST_F(FennorTuerfrontTest, FieldsAndDecorStripsAtTheirHeights) {
    CatalogueScope catalogue;
    const auto zub = PublishZubSet(catalogue, {{.klasse = 144, .farbe = 23}});
    Build(1, Schrank(14), 0.0f, zub.get());
    for (int k = 1; k <= 4; ++k) {
        const TBoundingbox feld = BoxOfPolygons(mesh, Board(k));
        EXPECT_NEAR(feld.minY, static_cast<float>(2000 - 500 * k), 1e-3f);
        EXPECT_NEAR(feld.maxY - feld.minY, 500.0f, 1e-3f);
    }
    ASSERT_EQ(CountsOf(mesh), 9 * kBrett);
    const float leisten[] = {250, 625, 875, 1250, 1750};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(BoxOfPolygons(mesh, Board(5 + i)).minY, leisten[i], 1e-3f);
        EXPECT_EQ(TextureOf(mesh, 6 * (4 + i) + 1), "ColourTextureTable[23]");
    }
}

TEST_F(FennorTuerfrontTest, DoorsTwoAndThreeSlideByTheOpening) {
    for (const auto& [position, weg] : {std::pair{1, 0.0f}, std::pair{2, -920.0f}, std::pair{3, -1470.0f}}) {
        Build(position, Schrank(9));
        const float zu = BoxOf(mesh).minX;
        Build(position, Schrank(9), 90.0f);
        EXPECT_NEAR(BoxOf(mesh).minX - zu, weg, 1e-2f) << position;
    }
}

TEST_F(FennorTuerfrontTest, HiddenOrOfAnUnknownWidthTheFrontIsEmptyWithAZeroBox) {
    Prefill(mesh);
    box.maxX = 5.0f;
    Build(2, Schrank(9), 0.0f, nullptr, false);
    EXPECT_EQ(mesh->vertexCount, 0);
    EXPECT_EQ(box, TBoundingbox{});
    for (const std::int32_t breite : {0, 100, -5}) {
        Build(1, Schrank(9, breite));
        EXPECT_EQ(mesh->vertexCount, 0);
        EXPECT_EQ(box, TBoundingbox{});
    }
    Build(4, Schrank(9));
    EXPECT_EQ(mesh->vertexCount, 0);
}

TEST_F(FennorTuerfrontTest, GoldenDumpsOfThePattern4Fronts) {
    for (const int position : {1, 2}) {
        Build(position, Schrank(4, 181));
        // Each door 920 wide less its grooves: 918 for door 1, 916 for door 2.
        EXPECT_NEAR(box.maxX - box.minX, position == 1 ? 918.0f : 916.0f, 1e-3f);
        std::ostringstream dump;
        WriteMeshDump(dump, mesh);
        EXPECT_TRUE(MatchesGolden(dump.str(), "fennor_muster4_tuer" + std::to_string(position) + ".txt"));
    }
}

// ---- The gallery preview and the element layer's hook
// ------------------------------------------------------

TEST_F(FennorTuerfrontTest, ThePreviewShowsTwoOrThreeFrontsOnTheirRails) {
    const HooksScope hooks;
    // A carcass 3160 wide and 650 deep: doors 920, 1370 and 920 wide, 2230 - 96 high.
    const TDataElementArrayEntry row = CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=29 Artikelname=68 Breite=3160 Hoehe=2230 Tiefe=650");
    ScratchMesh korpus, vorschau;
    BuildPreviewElementMesh(korpus, row);
    struct Ort {
        float x, y, z;
    };
    const Ort drei[] = {{16, 74, 618}, {911, 74, 634}, {2224, 74, 618}};
    const Ort zwei[] = {{16, 74, 618}, {1774, 74, 634}};
    for (const auto& [muster, orte] : {std::pair{std::uint8_t{8}, std::span<const Ort>(drei)},
                                       std::pair{std::uint8_t{7}, std::span<const Ort>(zwei)}}) {
        SCOPED_TRACE(int{muster});
        BuildPreviewFennorMesh(vorschau, Schrank(muster), row);
        EXPECT_TRUE(MeshAudit(vorschau));
        // The carcass first, then each front as it is built alone, moved to its place.
        int erstes = korpus->polygonCount + 1;
        for (std::size_t i = 0; i < orte.size(); ++i) {
            CurrentBuild().doorOpening = 0.0f;
            BuildFennorTuerfront(mesh, box, static_cast<std::int32_t>(i) + 1, Schrank(muster), nullptr, true,
                                 2230 - 96);
            TBoundingbox erwartet = BoxOf(mesh);
            BoundingboxTranslate(erwartet, orte[i].x, orte[i].y, orte[i].z);
            const int letztes = erstes + mesh->polygonCount - 1;
            EXPECT_TRUE(NearBox(BoxOfPolygons(vorschau, Range(erstes, letztes)), erwartet)) << i + 1;
            erstes = letztes + 1;
        }
        EXPECT_EQ(erstes - 1, vorschau->polygonCount) << "no further front";
    }
}

// A cabinet without a pattern gets no door articles when it is placed, so its preview is the carcass alone,
// as it then stands in the room.
TEST_F(FennorTuerfrontTest, ThePreviewOfACabinetWithoutAPatternIsTheCarcassAlone) {
    const HooksScope hooks;
    const TDataElementArrayEntry row = CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=29 Artikelname=68 Breite=1810 Hoehe=2290 Tiefe=640");
    ScratchMesh korpus, vorschau;
    BuildPreviewElementMesh(korpus, row);
    BuildPreviewFennorMesh(vorschau, Schrank(0), row);
    EXPECT_TRUE(SameMesh(vorschau, korpus));
    BuildPreviewFennorMesh(vorschau, Schrank(1), row);
    EXPECT_GT(vorschau->polygonCount, korpus->polygonCount) << "a pattern shows its two fronts";
}

TEST_F(FennorTuerfrontTest, StartUpInstallsTheBuilderInTheElementHook) {
    const HooksScope hooks;
    RegisterElementMeshBuilders();
    CatalogueScope catalogue;
    const auto zub = PublishZubSet(catalogue, {{.klasse = 145, .farbe = 2}});
    ElementsHooks().BuildFennorTuerfront(mesh, box, 2, Schrank(9), zub.get(), true, kHoehe);
    EXPECT_EQ(ElementsHooks().lastFennorTuerfront.count, 0) << "the stand-in no longer answers";
    ScratchMesh direkt;
    TBoundingbox direktBox;
    BuildFennorTuerfront(direkt, direktBox, 2, Schrank(9), zub.get(), true, kHoehe);
    EXPECT_TRUE(SameMesh(mesh, direkt));
    EXPECT_EQ(box, direktBox);
}

// A placed carcass with three doors builds each door's front into the door's own mesh, its box the fields'.
TEST(FennorTuerfrontElementTest, APlacedCarcassBuildsItsFrontsIntoItsDoors) {
    const HooksScope hooks;
    PlanScope plan;
    const ElementClassesScope classes;
    const TextureTablesScope textures;
    plan.catalogue.Publish(
        "general Modellreihe=29 Modellnummer=K316 Artikelnummer=KORPUS-316 Artikelname=68 Aussenfarbe=3 "
        "HoeheN=229 Griff=19 BreiteN=316 Breite=3160 Tiefe=650 Hoehe=2290 TuerenAnzahl=19\n"
        "general Modellreihe=29 Modellnummer=T1 Artikelnummer=TUER Artikelname=10 Ausfuehrung=24 Farbe=2 "
        "HoeheN=229\n",
        RowOrder::AsGiven);
    RegisterElementMeshBuilders();
    std::vector<std::unique_ptr<TMorvelElement>> elements;
    elements.push_back(
        NewElementOfKlasse(TElementKlasse::Fennor, TElement{}, GeneralRowOf("KORPUS-316"), 0, 0));
    TKette& chain = plan.Chain(1, 1, TMRFennor, std::move(elements));
    auto& korpus = dynamic_cast<TFennorElement&>(*chain.Elements[1]);
    for (int i = 0; i < 3; ++i) korpus.AddSubElement(GeneralRowOf("TUER"), 0, 0);
    korpus.SchrankDaten = Schrank(9);
    ASSERT_TRUE(DoorsShown);
    korpus.BuildMeshes();
    ScratchMesh front;
    TBoundingbox frontBox;
    for (std::int32_t d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        BuildFennorTuerfront(front, frontBox, d, korpus.SchrankDaten, nullptr, true, 2290 - 52);
        EXPECT_TRUE(SameMesh(*korpus.SubElements[d]->ElementMesh, front));
        EXPECT_EQ(korpus.SubElements[d]->BBoxMesh, frontBox);
    }
}

}  // namespace
}  // namespace kv::test
