// The sliding door and the construction frame with its door fields.
#include "meshbuild/schiebetuer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "elements/zub_element.h"
#include "elements/zub_kinds.h"
#include "elements/zub_palvo.h"
#include "mesh/build_context.h"
#include "mesh/mesh_export.h"
#include "mesh/mesh_primitives.h"
#include "mesh/scratch_mesh.h"
#include "mesh/texture_tables.h"
#include "meshbuild/element_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/element_mesh_kit.h"
#include "support/golden.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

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

}  // namespace
}  // namespace kv::test
