// The head panel with its tilt, rolls and lights, its upholstery pictures, the bed bench and the plinth
// drawers.
#include "meshbuild/beds/kopfteil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesh/core/mesh_export.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "support/catalogue_fixture.h"
#include "support/element_mesh_kit.h"
#include "support/golden.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// A head panel 1600 wide and 1000 high in colour 9.
TDataElementArrayEntry Kopfteil(int modell, const Fields& more = {}) {
    // The model number is a parameter, so the row is written as fields and turned into text.
    // Fields in more replace these defaults, as with the series, width, height code and colour in
    // the tests below.
    return CatalogueRow<TDataElementArrayEntry>(FieldsText({{"Modellreihe", 29},
                                                            {"Artikelname", 83},
                                                            {"Beschreibung", modell},
                                                            {"Breite", 1600},
                                                            {"Hoehe", 1000},
                                                            {"HoeheN", 100},
                                                            {"Farbe", 9}}),
                                                more);
}

// Touching faces count as inside, with a tolerance of 0.001 for rounding. The test runs one way
// only: a box far too large passes too, so exact sizes need NearBox.
bool Enthaelt(const TBoundingbox& aussen, const TBoundingbox& innen) {
    constexpr float e = 1e-3f;
    return aussen.minX <= innen.minX + e && aussen.maxX >= innen.maxX - e && aussen.minY <= innen.minY + e &&
           aussen.maxY >= innen.maxY - e && aussen.minZ <= innen.minZ + e && aussen.maxZ >= innen.maxZ - e;
}

// As with the beds, successive builds in a test share one mesh and one box, so reference values
// are copied before the next build.
class KopfteilTest : public PieceBuildTest {};

TEST_F(KopfteilTest, UpholsteryPicturesByModel) {
    struct Fall {
        int modell;
        const char* bild;
    };
    // Names with an index stand for a slot of the colour table, the others for a picture file of
    // their own. Several models share a picture, such as 132 and 140, and 141 stands for a model
    // without one.
    const Fall faelle[] = {
        {127, "ColourTextureTable[18]"},
        {128, "ColourTextureTable[22]"},
        {129, "ColourTextureTable[23]"},
        {285, "ColourTextureTable[23]"},
        {130, "ColourTextureTable[27]"},
        {131, "ColourTextureTable[20]"},
        {221, "ColourTextureTable[6]"},
        {224, "ColourTextureTable[24]"},
        {132, "KT_DonsaStepp_softgrey.bmp"},
        {140, "KT_DonsaStepp_softgrey.bmp"},
        {133, "KT_DonsaStepp_sandgrau.bmp"},
        {134, "KT_DonsaStepp_schwarz.bmp"},
        {135, "KT_DonsaStepp_weiss.bmp"},
        {136, "KT_DonsaStepp_lavagrau.bmp"},
        {137, "KT_DonsaStepp_fango.bmp"},
        {138, "KT_DonsaStepp_lightgrey.bmp"},
        {139, "KT_DonsaStepp_lightgrey.bmp"},
        {148, "KT_DonsaVStepp_grau.bmp"},
        {149, "KT_DonsaVStepp_sandgrau.bmp"},
        {150, "KT_DonsaVStepp_schwarz.bmp"},
        {151, "KT_DonsaVStepp_weiss.bmp"},
        {152, "KT_DonsaVStepp_lavagrau.bmp"},
        {153, "KT_DonsaVStepp_fango.bmp"},
        {154, "KT_DonsaVStepp_seidengrau.bmp"},
        {155, "KT_DonsaVStepp_seidengrau.bmp"},
        {156, "KT_DonsaVStepp_softgrey.bmp"},
        {228, "KT_DonsaKissen_Hellgrau.bmp"},
        {229, "KT_DonsaKissen_Braun.bmp"},
        {230, "KT_DonsaKissen_Rot.bmp"},
        {231, "KT_DonsaKissen_Blau.bmp"},
        {232, "KT_DonsaKissen_Ocean.bmp"},
        {233, "KT_DonsaKissen_Rose.bmp"},
        {234, "KT_DonsaKissen_Ice.bmp"},
        {235, "KT_DonsaKissen_Schwarz.bmp"},
        {283, "lightgrey_textil.bmp"},
        {284, "anthrazit_textil.bmp"},
        {286, "camel.bmp"},
        {287, "charcoal_textil.bmp"},
        {288, "silver_textil.bmp"},
        {141, "none"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(TextureName(GetKopfteilTextur(static_cast<std::uint16_t>(fall.modell))), fall.bild)
            << fall.modell;
}

// The full product of series, models and height codes would mostly repeat itself, so only series
// 67 and 76 and model 130 run through all five codes. That makes 2140 builds for the two series
// and 862 for the other two.
TEST_F(KopfteilTest, EveryModelBuildsASoundMeshInsideItsBoxBeforeTheLights) {
    for (int serie : {29, 61, 67, 76}) {
        for (int modell = 90; modell <= 303; ++modell) {
            for (int hc : {58, 63, 67, 72, 100}) {
                SCOPED_TRACE(std::to_string(serie) + " " + std::to_string(modell) + " " + std::to_string(hc));
                BuildKopfteil(mesh, Kopfteil(modell, {{"Modellreihe", serie}, {"HoeheN", hc}}), leer, box);
                // Stops at the first unsound mesh, as one fault could otherwise be reported for
                // thousands of combinations.
                ASSERT_TRUE(MeshAudit(mesh));
                EXPECT_TRUE(Enthaelt(box, BoxOf(mesh)));
                // The code 58 never ends the loop, so the remaining combinations are built with 58
                // and 63 and stop there.
                if (serie != 67 && serie != 76 && modell != 130 && hc != 58) break;
            }
        }
    }
}

TEST_F(KopfteilTest, TheBoxCoversUprightAndTiltedPanelButNotTheLights) {
    // The box is joined from the upright and the tilted position, while the mesh holds only the
    // tilted one. That is why the box reaches the floor and the mesh stays more than 1 above it.
    BuildKopfteil(mesh, Kopfteil(96), leer, box);
    const TBoundingbox ohne = box;
    // Upright the posts stand on the floor; tilted about the top edge they no longer reach it.
    EXPECT_NEAR(box.minY, 0.0f, 1e-3f);
    EXPECT_GT(BoxOf(mesh).minY, 1.0f);
    EXPECT_TRUE(Enthaelt(box, BoxOf(mesh)));
    const auto zub = PublishZubSet(catalogue, {{.klasse = 66, .artikel = "96L9"}});
    BuildKopfteil(mesh, Kopfteil(96), *zub, box);
    EXPECT_TRUE(MeshAudit(mesh, {.allowMirrored = true}));
    EXPECT_TRUE(NearBox(box, ohne));
    // The lights have to stick out of the box; if they did not, the equal boxes above could not
    // show that they were left out.
    EXPECT_FALSE(Enthaelt(box, BoxOf(mesh)));
}

TEST_F(KopfteilTest, GoldenTiltedPanelOfModel96) {
    BuildKopfteil(mesh, Kopfteil(96), leer, box);
    // The panel spans the width; the chrome bars at H - 200 reach 25 + 16 from the wall when upright.
    EXPECT_NEAR(box.minX, 0.0f, 1e-3f);
    EXPECT_NEAR(box.maxX, 1600.0f, 1e-3f);
    // Only a lower bound: 25 + 16 = 41 is the reach of the upright bars, and the tilted panel may
    // come further forward.
    EXPECT_GE(box.maxZ, 41.0f - 1e-3f);
    EXPECT_TRUE(MatchesGolden(MeshDumpText(mesh), "kopfteil_96.txt"));
}

TEST_F(KopfteilTest, RollsCentredOnANarrowPanelAndOnTheQuartersOfAWideOne) {
    const auto zub =
        PublishZubSet(catalogue, {{.klasse = 135, .breiteN = 40}, {.klasse = 135, .breiteN = 40}});
    // The two widths lie on either side of the limit: below 1200 the rolls are centred, from 1200
    // on each has its own half.
    for (const int breite : {1199, 1200}) {
        SCOPED_TRACE(breite);
        BuildKopfteil(mesh, Kopfteil(120, {{"Breite", breite}}), *zub, box);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_TRUE(NearBox(box, BoxOf(mesh)));
        const std::vector<int> rollen = PolygonsWithTexture(mesh, GrauTexture);
        const TBoundingbox alle = BoxOfPolygons(mesh, rollen);
        if (breite == 1199) {
            // Whole-number division: (1199 - 400) / 2 is 399, not 399.5. The box of all roll
            // polygons spans just 400, the width of a single roll, although two are ordered.
            EXPECT_NEAR(alle.minX, (1199 - 400) / 2, 1e-2f);
            EXPECT_NEAR(alle.maxX, (1199 - 400) / 2 + 400, 1e-2f);
        } else {
            // Both rolls are alike and built one after the other, so half of the polygons belong
            // to each. Their centres lie at a quarter and three quarters of 1200.
            const std::size_t halb = rollen.size() / 2;
            const TBoundingbox erste = BoxOfPolygons(mesh, {rollen.begin(), rollen.begin() + halb});
            const TBoundingbox zweite = BoxOfPolygons(mesh, {rollen.begin() + halb, rollen.end()});
            EXPECT_NEAR((erste.minX + erste.maxX) / 2, 300.0f, 1e-2f);
            EXPECT_NEAR((zweite.minX + zweite.maxX) / 2, 900.0f, 1e-2f);
        }
    }
}

TEST_F(KopfteilTest, RollPicturesByAccessoryKind) {
    struct Fall {
        int art;
        TextureId bild;
    };
    for (const Fall& fall : {Fall{135, GrauTexture}, Fall{136, SandgrauTexture}, Fall{137, ColourTexture(23)},
                             Fall{138, WeissTexture}, Fall{139, kNoTexture}, Fall{140, DresslineTexture}}) {
        const auto zub = PublishZubSet(catalogue, {{.klasse = fall.art, .breiteN = 40}});
        BuildKopfteil(mesh, Kopfteil(121, {{"Breite", 1200}}), *zub, box);
        // Polygons are counted from 1, so the index polygonCount is the last one. It belongs to
        // the roll because the roll is built after the panel.
        EXPECT_EQ(mesh->polygons[mesh->polygonCount].texture, fall.bild) << fall.art;
    }
}

TEST_F(KopfteilTest, Models226And227ReadTheirUpholsteryTables) {
    // Model 226 reads the table by the colour of the row, here the default 9. This has to come
    // before the tables are cleared below.
    BuildKopfteil(mesh, Kopfteil(226), leer, box);
    EXPECT_FALSE(PolygonsWithTexture(mesh, KopfteilPolsterTextur2[9]).empty());
    // Filled as the start-up loader fills it: the KT pictures of five colours.
    TextureTablesClear();
    // The id 500 is only a mark to search for; one value for all five colours is enough, as each
    // build uses a single colour.
    for (const int farbe : {2, 9, 11, 14, 16})
        KopfteilPolsterTextur[static_cast<std::size_t>(farbe)] = TextureId(500);
    for (int farbe = 0; farbe <= 64; ++farbe) {
        BuildKopfteil(mesh, Kopfteil(227, {{"Farbe", farbe}}), leer, box);
        const bool bild = !PolygonsWithTexture(mesh, TextureId(500)).empty();
        // Checked for colours with and without an entry: a colour whose slot is empty must not
        // show the picture of another.
        EXPECT_EQ(bild, farbe == 2 || farbe == 9 || farbe == 11 || farbe == 14 || farbe == 16) << farbe;
    }
}

TEST_F(KopfteilTest, SarvelPanelsByHeightCodeAndOnlyTheLightsOtherwise) {
    const auto zub = PublishZubSet(catalogue, {{.klasse = 66, .artikel = "99LR"}});
    // Each of these four height codes must give a panel; they are built without accessories, so
    // the polygons cannot come from lights.
    for (const int hc : {58, 63, 67, 72}) {
        BuildKopfteil(mesh, Kopfteil(130, {{"Modellreihe", 67}, {"HoeheN", hc}}), leer, box);
        EXPECT_GT(mesh->polygonCount, 0) << hc;
    }
    // Height code 60 has no panel, yet the lights are still built. As they do not count for the
    // box, it stays at its initial value.
    BuildKopfteil(mesh, Kopfteil(130, {{"Modellreihe", 76}, {"HoeheN", 60}}), *zub, box);
    EXPECT_GT(mesh->polygonCount, 0);
    EXPECT_EQ(box, TBoundingbox{});
    // For model 200 in this series not even the lights are built, although the same accessory is
    // passed.
    BuildKopfteil(mesh, Kopfteil(200, {{"Modellreihe", 76}}), *zub, box);
    EXPECT_EQ(mesh->polygonCount, 0);
}

TEST_F(KopfteilTest, TheBenchPadFloatsOnTheSeatInsideTheSecondBox) {
    const auto row = CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=29 Artikelname=71 Breite2=1200 HoeheN=45 TiefeN=40 Farbe=9");
    // Without a pad the box ends with the bench itself; the copy serves to show that a pad
    // enlarges it.
    BuildBettbank(mesh, row, leer, box);
    const TBoundingbox ohne = box;
    struct Fall {
        int art;
        TextureId* bild;
    };
    // The table holds the addresses of the texture variables, and the id is read only when the
    // polygons are searched.
    for (const Fall& fall : {Fall{166, &SitzauflageWeissTexture}, Fall{169, &SitzauflageSaharaTexture},
                             Fall{175, &SitzauflageFangoTexture}, Fall{176, &SitzauflageBasaltTexture}}) {
        const auto zub = PublishZubSet(catalogue, {{.klasse = fall.art}});
        BuildBettbank(mesh, row, *zub, box);
        const TBoundingbox polster = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, *fall.bild));
        // The seat height is 45 cm, so 450. The pad lies from 489 to 528: it is 39 thick and
        // starts 39 above that height.
        EXPECT_NEAR(polster.minY, 450 + 39, 1e-3f) << fall.art;
        EXPECT_NEAR(polster.maxY, 450 + 78, 1e-3f) << fall.art;
        EXPECT_TRUE(Enthaelt(box, polster));
        EXPECT_FALSE(Enthaelt(ohne, polster));
    }
}

TEST_F(KopfteilTest, PlinthDrawersAreFiveBoardsInTheCarcassColour) {
    const auto row = CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=29 Artikelname=125 Breite2=1400 BreiteN=140 HoeheN=20 TiefeN=50 Aussenfarbe=2");
    BuildSockelschubkaesten(mesh, row, box);
    EXPECT_TRUE(MeshAudit(mesh));
    // Five plain boards of 24 vertices and six polygons each, 120 and 30 in all.
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{5 * 24, 5 * 6}));
    // All 30 polygons carry the picture of Aussenfarbe 2, so no board may take its colour from
    // another field.
    EXPECT_EQ(PolygonsWithTexture(mesh, ColourTexture(2)).size(), 30u);
    EXPECT_TRUE(NearBox(box, BoxOf(mesh)));
}

}  // namespace
}  // namespace kv::test
