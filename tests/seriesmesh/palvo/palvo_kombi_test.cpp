// Tests of the series-55 panel combinations: bay panels, shelf heights, drawer block sides, the front
// pictures by colour, and the accessories stacked after the combination.
#include "seriesmesh/palvo/palvo_kombi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "elements/palvo/zub_palvo.h"
#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/palvo/palvo_schrank.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/options_scope.h"
#include "support/palvo_fixture.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOfPolygons;
using test::MeshAudit;

class PalvoKombiTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::PublishPalvoCatalogue(plan, test::kPalvoRegalZubehoer);
        row.SetModellreihe(55);
        row.SetArtikelname(108);
        row.SetFarbe(2);
        row.SetBreiteN(120);
        row.SetHoeheN(222);
        row.SetTiefeN(40);
    }
    void Bauen(std::uint16_t modell, std::int32_t W, CZubehoerPalvo* liste = nullptr) {
        row.SetBeschreibung(modell);
        BuildPalvoSchrank(*mesh, nullptr, row, box,
                          {.W = W, .Ht = 2220, .Hn = 2220, .wangenTyp = TTRWWangenkombi}, liste);
        ASSERT_TRUE(MeshAudit(*mesh)) << modell;
    }
    // The six-sided boards of the mesh after the panel and rods, each by its box.
    std::vector<TBoundingbox> Teile(int erstes) const {
        std::vector<TBoundingbox> teile;
        for (int p = erstes; p + 5 <= mesh->polygonCount; p += 6)
            teile.push_back(BoxOfPolygons(*mesh, test::Range(p, p + 5)));
        return teile;
    }
    // The x of the left faces of the upright panels (200 deep, 32 thick, standing 140 off the wall).
    std::set<float> Wangen() const {
        std::set<float> xs;
        for (const int p : test::PolygonsWithTexture(*mesh, ColourTexture(2))) {
            const TBoundingbox b = BoxOfPolygons(*mesh, {p});
            if (b.minZ >= 139.9f && b.maxZ <= 340.1f && b.maxX - b.minX > 31.9f)
                xs.insert(static_cast<float>(std::nearbyint(b.minX)));
        }
        return xs;
    }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    test::TextureTablesScope textures;
    TDataElementArrayEntry row;
    TBoundingbox box;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> nurWange = std::make_unique<TMeshData2>();
};

TEST_F(PalvoKombiTest, AModelOutsideTheTableShowsTheLeftPanelAndRodsOnly) {
    Bauen(0, 1200);
    *nurWange = *mesh;
    for (const std::uint16_t modell : {178, 197, 73}) {
        Bauen(modell, 1200);
        EXPECT_TRUE(test::SameMesh(*mesh, *nurWange)) << modell;
    }
    EXPECT_EQ(FindPalvoKombination(178), nullptr);
    ASSERT_NE(FindPalvoKombination(196), nullptr);
}

TEST_F(PalvoKombiTest, Model192HasItsPanelsAtZeroAndWAndThreeTopShelves) {
    Bauen(192, 1200);
    EXPECT_EQ(Wangen(), (std::set<float>{0.0f, 1200.0f}));
    const std::vector<TBoundingbox> boeden = Teile(mesh->polygonCount - 17);
    ASSERT_EQ(boeden.size(), 3u);
    const float NH = 2220;
    const float erwartet[] = {NH - 40, NH - 1540, NH - 1940};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(test::NearBox(boeden[i],
                                  test::MakeBox(16, 16 + 1200 - 16, erwartet[i], erwartet[i] + 22, 0, 400)))
            << i;
}

TEST_F(PalvoKombiTest, Model179PutsItsBlockSidesAt30HalfWPlus14AndWMinus12) {
    Bauen(179, 1101);
    // The block's last three parts are its sides, 500 high from its lowest board at 50.
    const std::vector<TBoundingbox> teile = Teile(mesh->polygonCount - 17);
    const float xs[] = {30.0f, 564.5f, 1089.0f};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(test::NearBox(teile[i], test::MakeBox(xs[i], xs[i] + 16, 50, 550, 0, 400))) << i;
}

TEST_F(PalvoKombiTest, Model188PutsItsBayPanelAtHalfTheNominalWidth) {
    row.SetBreiteN(115);
    Bauen(188, 1150);
    EXPECT_EQ(Wangen(), (std::set<float>{0.0f, 575.0f, 1150.0f}));
}

TEST_F(PalvoKombiTest, FrontsShowTheirPictureForColours2_16And23Only) {
    for (const std::uint8_t farbe : {2, 16, 23, 11}) {
        row.SetFarbe(farbe);
        Bauen(179, 1101);
        const std::vector<int> fronten = test::PolygonsWithTexture(*mesh, PalvoSk2NebenTextur[farbe]);
        if (farbe == 11) {
            // The empty entry: the front's face carries no picture.
            EXPECT_FALSE(PalvoSk2NebenTextur[farbe]);
            EXPECT_FALSE(test::PolygonsWithTexture(*mesh, kNoTexture).empty());
            continue;
        }
        ASSERT_EQ(fronten.size(), 1u) << int(farbe);
        // The front covers x 30 .. W - 16 + 30 at z DP - 36 .. DP - 20.
        const TBoundingbox b = BoxOfPolygons(*mesh, fronten);
        EXPECT_FLOAT_EQ(b.minX, 30.0f);
        EXPECT_FLOAT_EQ(b.maxX, 30.0f + 1101 - 16);
        EXPECT_GE(b.minZ, 400.0f - 36.0f);
        EXPECT_LE(b.maxZ, 400.0f - 20.0f);
    }
}

TEST_F(PalvoKombiTest, TheAccessoriesStackAfterTheCombination) {
    Bauen(192, 1200);
    const int kombi = mesh->polygonCount;
    CZubehoerPalvo liste;
    liste.AddZub(test::PalvoZubRow("RZ-FB4"), 1, TMRZenta4);
    Bauen(192, 1200, &liste);
    EXPECT_EQ(liste.Entry(1).polyNrFirst, kombi + 1);
    EXPECT_EQ(liste.Entry(1).PolyNrLast, mesh->polygonCount);
}

TEST_F(PalvoKombiTest, EveryCombinationStaysWithinItsBaysAtItsDrawnWidth) {
    // Drawn for the nominal widths: every part lies between the left panel and the right one at W.
    for (const PalvoKombination& k : PalvoKombinationen()) {
        const std::int32_t W = k.modell == 188 || k.modell == 189 ? 1150 : k.modell == 190 ? 1750 : 2950;
        row.SetBreiteN(static_cast<std::int16_t>(W / 10));
        Bauen(k.modell, W);
        const TBoundingbox b = test::BoxOf(*mesh);
        EXPECT_GE(b.minX, -0.01f) << k.modell;
        EXPECT_LE(b.maxX, W + 32.0f) << k.modell;
        EXPECT_LE(b.maxY, 2220.0f) << k.modell;
        EXPECT_EQ(*Wangen().rbegin(), static_cast<float>(W)) << k.modell;
    }
}

}  // namespace
}  // namespace kv
