// Tests of the Tolva2 head panel (series, decors, swivel lights) and the bed bench with its pad.
#include "seriesmesh/tolva2/tolva2_kopfteil.h"

#include <gtest/gtest.h>

#include <memory>

#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"
#include "support/tolva2_kit.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::PolygonsWithTexture;

// A head panel 170 cm (nominal 160), 90 high, in sanremo (9).
TTolva2DataEntry Kopfteil(const test::Fields& changes = {}) {
    // The two widths differ on purpose: the panel is 1700 wide by AufsatzOffset, while inlays are
    // measured on the nominal 1600 of BreiteN. With equal values a mix-up would go unnoticed.
    test::Fields fields{{"Artikelname", 8}, {"AufsatzOffset", 170}, {"BreiteN", 160},
                        {"HoeheN", 90},     {"TiefeN", 4},          {"Beschreibung", 15}};
    fields.insert(fields.end(), changes.begin(), changes.end());
    return test::Tolva2Row(fields);
}
// A bench 120 x 45 x 40 cm in sonoma (11).
TTolva2DataEntry Bank() {
    return test::Tolva2Row({{"Artikelname", 9}, {"AufsatzOffset", 120}, {"HoeheN", 45}, {"TiefeN", 40}});
}

// Fixture for the head panel and bench tests. Lamps are recognised by their black lens texture.
class Tolva2Kopfteil : public test::Tolva2BuildTest {
protected:
    // This counts polygons, not lamps, so it is useful for comparing builds with each other or
    // with zero.
    std::size_t Linsen() const { return PolygonsWithTexture(*mesh, SchwarzGlattTexture).size(); }
};

TEST_F(Tolva2Kopfteil, APanelOfAnotherSeriesHasNoPanelButItsLights) {
    const test::Tolva2Liste zub{test::kHalogen};
    Build(Kopfteil({{"Modellreihe", 3}}), &zub);
    EXPECT_TRUE(PolygonsWithTexture(*mesh, ColourTexture(9)).empty());
    EXPECT_GT(Linsen(), 0u);
    // The lights are drawn although there is no panel, yet the box stays at zero. A zero box
    // therefore does not mean an empty mesh.
    EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, 0, 0, 0, 0, 0)));
    Build(Kopfteil({{"Modellreihe", 3}}));
    EXPECT_EQ(mesh->polygonCount, 0);
    // These four series do have a panel. With style 15 the inlay has its own picture, so colour 9
    // stands for the panel.
    for (const int reihe : {6, 19, 54, 60}) {
        Build(Kopfteil({{"Modellreihe", reihe}}));
        EXPECT_FALSE(PolygonsWithTexture(*mesh, ColourTexture(9)).empty()) << reihe;
    }
}

TEST_F(Tolva2Kopfteil, ThePanelLeansBackCentredOnXZero) {
    Build(Kopfteil({{"Beschreibung", 0}}));
    EXPECT_FLOAT_EQ(box.minX, -850.0f);
    EXPECT_FLOAT_EQ(box.maxX, 850.0f);
    // Leaning changes the height of the top edge slightly, hence a tolerance of 2 instead of an
    // exact 900.
    EXPECT_NEAR(box.maxY, 900.0f, 2.0f);
    EXPECT_LT(box.minZ, 0.0f) << "the top leans back";
}

TEST_F(Tolva2Kopfteil, InlaysByStyle) {
    // The last three numbers are the inlay's lower edge, its height and the depth at which it
    // starts, in mm. Style 83, for instance, fills y 300 to 750 and z 5 to 13, as the inlays are 8
    // thick.
    struct Fall {
        int stil;
        TextureId bild;
        float unten, hoehe, z;
    };
    for (const Fall f :
         {Fall{15, KopfteilEinlageTextur[0], 600, 300, 20}, Fall{22, KopfteilEinlageTextur[7], 600, 300, 20},
          Fall{83, FrontTexture(9, 170), 300, 450, 5}, Fall{88, FrontTexture(9, 170), 300, 450, 5},
          Fall{86, FrontTexture(9, 161), 300, 300, 8}, Fall{79, GlasplatteCremeweissTexture, 300, 300, 8},
          Fall{85, GlasauflageKristallweissTexture, 300, 300, 8}}) {
        SCOPED_TRACE(f.stil);
        Build(Kopfteil({{"Beschreibung", f.stil}}));
        const std::vector<int> einlage = PolygonsWithTexture(*mesh, f.bild);
        // An inlay is one closed box. The assertion guards the measurement below, where a tenth of
        // 1600 is 160 and nine tenths are 1440; less half the panel's 1700 this gives x -690 to
        // 590.
        ASSERT_EQ(einlage.size(), 6u);
        // 0.8 of the nominal width from a tenth of it, in the panel's frame centred on x 0.
        EXPECT_TRUE(
            test::NearBox(BoxOfPolygons(*mesh, einlage),
                          test::MakeBox(160 - 850, 1440 - 850, f.unten, f.unten + f.hoehe, f.z, f.z + 8)));
    }
}

TEST_F(Tolva2Kopfteil, DecorsWithoutInlayTurnTheFrontPictureAQuarter) {
    struct Fall {
        int stil;
        TextureId bild;
    };
    // Styles 5, 65 and 51 choose a decor picture by the row's colour, 10 and 14 a fixed one, and
    // style 0 falls back to the plain colour.
    for (const Fall f :
         {Fall{5, ColourEntry(KopfteilDekorTextur[2], 9)}, Fall{65, ColourEntry(KopfteilDekorTextur[6], 9)},
          Fall{51, ColourEntry(KopfteilDekorTextur[0], 9)}, Fall{10, KopfteilFlaecheTextur[0]},
          Fall{14, KopfteilFlaecheTextur[3]}, Fall{0, ColourTexture(9)}}) {
        SCOPED_TRACE(f.stil);
        Build(Kopfteil({{"Beschreibung", f.stil}}));
        const std::vector<int> flaeche = PolygonsWithTexture(*mesh, f.bild);
        ASSERT_FALSE(flaeche.empty());
        // Six polygons are the panel alone, which shows that these styles add no inlay.
        EXPECT_EQ(mesh->polygonCount, 6);
        // Polygons and corners are counted from 1. The quarter turn shows in the first corner,
        // whose picture coordinates must be 0 and 1.
        const test::UV ecke = test::CornerUV(*mesh, 1, 1);
        EXPECT_FLOAT_EQ(ecke.u, 0.0f);
        EXPECT_FLOAT_EQ(ecke.v, 1.0f);
    }
}

TEST_F(Tolva2Kopfteil, EachLampKindGivesAPairOutsideTheBox) {
    Build(Kopfteil());
    const TBoundingbox ohne = box;
    const test::Tolva2Liste halogen{test::kHalogen}, led{test::kLED}, beide{test::kLED, test::kHalogen};
    Build(Kopfteil(), &halogen);
    // The polygon count of a halogen pair serves as the unit: LED lamps must give the same number,
    // and a list with both kinds twice as many.
    const std::size_t paar = Linsen();
    EXPECT_GT(paar, 0u);
    EXPECT_TRUE(test::NearBox(box, ohne));
    // The lamps rise above the panel without entering the box, so the mesh is higher than the box
    // says.
    EXPECT_GT(BoxOf(*mesh).maxY, box.maxY);
    Build(Kopfteil(), &led);
    EXPECT_EQ(Linsen(), paar);
    Build(Kopfteil(), &beide);
    EXPECT_EQ(Linsen(), 2 * paar);
    // The build before had both kinds of lamp; the preview must leave none of them in the reused
    // mesh.
    BuildTolva2PreviewMesh(*mesh, Kopfteil());
    EXPECT_EQ(Linsen(), 0u);
}

TEST_F(Tolva2Kopfteil, TheBenchShowsItsFirstPad) {
    Build(Bank());
    // The bench is 30 higher than the 450 of its HoeheN.
    EXPECT_FLOAT_EQ(box.maxY, 480.0f);
    // The order matters: black comes first and is shown, white is ignored. The top rises by one
    // pad, 480 + 48 = 528, and not by two.
    const test::Tolva2Liste zwei{test::kAuflageSchwarz, test::kAuflageWeiss};
    Build(Bank(), &zwei);
    EXPECT_EQ(PolygonsWithTexture(*mesh, SitzauflageSchwarzTexture).size(), 6u);
    EXPECT_TRUE(PolygonsWithTexture(*mesh, SitzauflageWeissTexture).empty());
    EXPECT_FLOAT_EQ(box.maxY, 528.0f);
    // Two different accessory rows lead to the same white picture.
    for (const test::Tolva2ZubRow pad : {test::kAuflage175, test::kAuflage176}) {
        const test::Tolva2Liste zub{pad};
        Build(Bank(), &zub);
        EXPECT_EQ(PolygonsWithTexture(*mesh, SitzauflageWeissTexture).size(), 6u) << pad;
    }
    BuildTolva2PreviewMesh(*mesh, Bank());
    EXPECT_TRUE(PolygonsWithTexture(*mesh, SitzauflageSchwarzTexture).empty());
    EXPECT_EQ(Tolva2SitzauflageBild(168), SitzauflageBeigeTexture);
}

}  // namespace
}  // namespace kv
