// Tests of the Tesk3 complete wardrobe and the pieces that close or fill a run: end panel, shield, spacer,
// placeholder, walk-through and over-door units.
#include "seriesmesh/tesk3/wardrobes/tesk3_komplett.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "catalogue/tesk3/dimension_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/tesk3/tesk3_abschluss.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::MakeBox;
using test::MeshAudit;
using test::NearBox;
using test::PolygonsWithTexture;

// Accessory rows 1: hook rail, 2: shelf 100 wide.
constexpr const char* kZubehoer =
    "tesk3zub Zubehoername=17 Artikelnummer=Z-HAKEN\n"
    "tesk3zub Zubehoername=9 BreiteN=100 Beschreibung=4 Mass2=54 Artikelnummer=Z-FB100\n";

constexpr const char* kKomplett =
    "Modellreihe=1 Artikelname=28 BreiteN=300 Breite=3000 HoeheN=223 TiefeN=58 Aussenfarbe=2 Farbe=2 "
    "Farbe3=26 Front=1 Griff=5 TuerenArt=1 TuerenAnzahl=22";

class Tesk3Komplett : public ::testing::Test {
protected:
    Tesk3Komplett() {
        ResetBuildContext();
        CurrentBuild().doorsShown = false;
    }
    ~Tesk3Komplett() override { ResetBuildContext(); }

    test::TextureTablesScope textures;
    test::CatalogueScope catalogue{kZubehoer, test::RowOrder::AsGiven};
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();
    TBoundingbox box, otherBox;

    static TTesk3DataEntry Row(const test::Fields& changes = {}) {
        return test::CatalogueRow<TTesk3DataEntry>(kKomplett, changes);
    }
    void Build(const TTesk3DataEntry& row, const CZubehoerTesk3* zub = nullptr) {
        test::Prefill(*mesh);
        BuildTesk3Komplettschrank(*mesh, row, {.zub = zub}, box);
        ASSERT_TRUE(MeshAudit(*mesh));
    }
    static float W(int breiteN) { return static_cast<float>(GetWidthDimension(breiteN, 14)); }
};

TEST_F(Tesk3Komplett, ThreeCompartmentsOf100WithTheEndPanelAtTheRight) {
    Build(Row());
    const float breite = 3 * W(100) + 16;
    EXPECT_TRUE(
        NearBox(box, MakeBox(0, breite, 0, GetHeightDimension(223, 0), 0, GetDepthDimension(58, 27))));
    EXPECT_TRUE(NearBox(box, BoxOf(*mesh))) << "the box holds all";
    // The end panel comes first: a 16-thick board at the right end.
    EXPECT_TRUE(NearBox(
        BoxOfPolygons(*mesh, test::Range(1, 6)),
        MakeBox(breite - 16, breite, 0, GetHeightDimension(223, 0), 0, GetDepthDimension(58, 27) - 16)));
    // Series 15 reads its compartments' widths from +121: the middle one 3000 - 2000 - 16 wide.
    Build(Row({{"Modellreihe", 15}}));
    EXPECT_FLOAT_EQ(box.maxX - box.minX, 1000.0f + 984.0f + 1000.0f + 16.0f);
}

TEST_F(Tesk3Komplett, CompartmentsByDoorLayoutAndDrawerBlock) {
    struct Case {
        int breiteN, layout, block;
        std::vector<int> faecher;  // the compartments' widths in cm, right to left
    };
    const Case cases[] = {
        {300, 20, 0, {150, 150}},
        {300, 22, 0, {100, 100, 100}},
        {250, 21, 0, {100, 50, 100}},
        {250, 21, 3, {100, 50, 100}},
        {300, 22, 3, {100, 100, 100}},
        {300, 20, 4, {100, 100, 100}},  // d = 100
        {300, 22, 1, {}},               // another drawer block: the end panel only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.breiteN << " layout " << c.layout << " block " << c.block);
        Build(Row({{"BreiteN", c.breiteN}, {"TuerenAnzahl", c.layout}, {"Schubkasten", c.block}}));
        float breite = 16;
        for (const int f : c.faecher) breite += W(f);
        EXPECT_FLOAT_EQ(box.maxX, breite);
        EXPECT_NEAR(box.minX, 0.0f, 0.01f);
    }
}

// A series that reads its width from +121: with a drawer block each compartment takes its own width, not
// the whole wardrobe's.
TEST_F(Tesk3Komplett, WithADrawerBlockTheCompartmentsOfAMillimetreWidthSeriesKeepTheirWidths) {
    Build(Row({{"Modellreihe", 70}, {"Schubkasten", 3}}));
    EXPECT_FLOAT_EQ(box.maxX, 3 * W(100) + 16);
    EXPECT_NEAR(BoxOf(*mesh).maxX, 3 * W(100) + 16, 0.01f);
}

TEST_F(Tesk3Komplett, TheDrawerCompartmentStandsInTheMiddle) {
    // 250 cm, layout 21, drawer block 3: d = 50; 100, a 50-cm drawer compartment, 100.
    const TTesk3DataEntry row = Row({{"BreiteN", 250}, {"TuerenAnzahl", 21}, {"Schubkasten", 3}});
    Build(row);
    const float rechts = W(100) + 16, mitte = W(50);
    bool blockInDerMitte = false, blockAussen = false;
    for (int p = 1; p <= mesh->polygonCount; ++p) {
        const TBoundingbox b = BoxOfPolygons(*mesh, {p});
        // The drawer block's fronts stand between 74 and 644 at the front.
        if (b.minY < 100.0f || b.maxY > 644.5f || b.minZ < GetDepthDimension(58, 21) - 40) continue;
        if (b.minX >= 0.5f * (2 * W(100) + 16) - mitte && b.maxX <= 3 * W(100)) {
            const float x = (b.minX + b.maxX) / 2;
            if (x > W(100) && x < W(100) + mitte) blockInDerMitte = true;
            if (x < W(100) || x > W(100) + mitte + 1) blockAussen = true;
        }
    }
    EXPECT_TRUE(blockInDerMitte);
    EXPECT_FALSE(blockAussen);
    EXPECT_FLOAT_EQ(box.maxX, rechts + W(100) + mitte);
}

TEST_F(Tesk3Komplett, AccessoriesAreSharedOutAndTheListStays) {
    const auto haken = [&](std::vector<float>& xs) {
        xs.clear();
        for (const int p : PolygonsWithTexture(*mesh, HakenleisteTexture))
            xs.push_back((BoxOfPolygons(*mesh, {p}).minX + BoxOfPolygons(*mesh, {p}).maxX) / 2);
    };
    // 200 cm without a drawer block does not split: odd entries to the first list (the left compartment),
    // even ones to the third (the right one, beside the end panel).
    CZubehoerTesk3 zub;
    zub.AddZub(1, 2, TMRNix);
    Build(Row({{"BreiteN", 200}, {"TuerenAnzahl", 20}}), &zub);
    std::vector<float> xs;
    haken(xs);
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_TRUE((xs[0] < W(100)) != (xs[1] < W(100))) << "one in each compartment";
    ASSERT_EQ(zub.zubCount, 2);
    EXPECT_EQ(zub.Entry(1).zIndex, 1);
    // 300 cm splits 100 / 100: position 1 (width 0) to the first list, position 2 to the second; the three
    // compartments take the hook rails of their lists, the middle one the second entry.
    CZubehoerTesk3 drei;
    drei.AddZub(1, 3, TMRNix);
    Build(Row(), &drei);
    haken(xs);
    ASSERT_EQ(xs.size(), 3u);
    int mitte = 0;
    for (const float x : xs) mitte += x > W(100) && x < 2 * W(100);
    EXPECT_EQ(mitte, 1);
    // Without a list the compartments are built without accessories.
    Build(Row());
    EXPECT_TRUE(PolygonsWithTexture(*mesh, HakenleisteTexture).empty());
}

// ---- End pieces
// ------------------------------------------------------------------------------------------------

class Tesk3Abschluss : public Tesk3Komplett {};

TEST_F(Tesk3Abschluss, TheEndPanelsCorniceByCode) {
    const float d = static_cast<float>(GetDepthDimension(58, 27));
    for (const int code : {0, 1, 4}) {
        BuildTesk3Abschlussseite(*mesh, Row({{"Artikelname", 29}, {"Hoehenstufe", code}}), {}, box);
        ASSERT_TRUE(MeshAudit(*mesh));
        if (code == 0) {
            EXPECT_EQ(mesh->polygonCount, 6);
            continue;
        }
        const TBoundingbox kranz = BoxOfPolygons(*mesh, test::Range(7, mesh->polygonCount));
        EXPECT_FLOAT_EQ(kranz.maxZ, d + 55.0f) << code;
        EXPECT_FLOAT_EQ(kranz.minZ, code == 1 ? 0.0f : d - 20.0f) << "end piece or short side " << code;
        EXPECT_FLOAT_EQ(kranz.minY, static_cast<float>(GetHeightDimension(223, 0)));
    }
}

TEST_F(Tesk3Abschluss, SpacerShieldAndPlaceholderSizes) {
    BuildTesk3Distanzleiste(*mesh, Row({{"Artikelname", 57}, {"Breite", 30}}), box);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 30, 0, 2230, 0, 580)));
    BuildTesk3Ausgleichsblende(*mesh, Row({{"Artikelname", 35}, {"BreiteN", 10}}), {.heightCut = 30}, box);
    ASSERT_TRUE(MeshAudit(*mesh));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 100, 0, 2200, 0, 16), 0.01f));
    BuildTesk3Platzhalter(*mesh, Row({{"Artikelname", 70}, {"BreiteN", 100}}), box);
    ASSERT_EQ(mesh->polygonCount, 3);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 1000, 0, 2000, 0, 50)));
    for (int p = 1; p <= 3; ++p) {
        float u = 0, v = 0;
        for (int k = 1; k <= 4; ++k) {
            u = std::max(u, test::CornerUV(*mesh, p, k).u);
            v = std::max(v, test::CornerUV(*mesh, p, k).v);
        }
        EXPECT_FLOAT_EQ(u, 1.0f);
        EXPECT_FLOAT_EQ(v, 2.0f);
    }
}

TEST_F(Tesk3Abschluss, TheOverDoorUnitSitsAtTheTopOfItsHeight) {
    BuildTesk3Tuerueberbau(*mesh, Row({{"Artikelname", 23}, {"BreiteN", 100}, {"HoeheN", 226}}), {}, box);
    ASSERT_TRUE(MeshAudit(*mesh));
    EXPECT_FLOAT_EQ(box.maxY, 2224.0f);
    EXPECT_FLOAT_EQ(box.maxY - box.minY, static_cast<float>(GetHeightDimension(32, 0)));
    // Its two leaves for door layout 12, lifted with the body.
    CurrentBuild().doorsShown = true;
    const int ohne = mesh->polygonCount;
    BuildTesk3Tuerueberbau(
        *mesh, Row({{"Artikelname", 23}, {"BreiteN", 100}, {"HoeheN", 226}, {"TuerenAnzahl", 12}}), {}, box);
    ASSERT_GT(mesh->polygonCount, ohne);
    const TBoundingbox tueren = BoxOfPolygons(*mesh, test::Range(ohne + 1, mesh->polygonCount));
    EXPECT_GE(tueren.minY, 2224.0f - GetHeightDimension(32, 0));
}

TEST_F(Tesk3Abschluss, ThePassageHasNoBackOrBottomAndItsLeavesStartAtTheFloor) {
    const TTesk3DataEntry row = Row({{"Artikelname", 22}, {"BreiteN", 100}});
    BuildTesk3Durchgangselement(*mesh, row, {}, box);
    ASSERT_TRUE(MeshAudit(*mesh));
    EXPECT_EQ(mesh->polygonCount, 12) << "left side and top board";
    CurrentBuild().doorsShown = true;
    BuildTesk3Durchgangselement(*mesh, row, {}, box);
    EXPECT_NEAR(BoxOfPolygons(*mesh, test::Range(13, mesh->polygonCount)).minY, 0.0f, 0.01f);
}

}  // namespace
}  // namespace kv
