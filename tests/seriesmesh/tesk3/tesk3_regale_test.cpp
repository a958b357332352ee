// Tests of the Tesk3 shelf and function units: shelf places, leaves built whatever the doors show, the
// glass cabinet's place, the turned end shelf and the boxes of the pieces on posts.
#include "seriesmesh/tesk3/tesk3_regale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "catalogue/tesk3/dimension_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "seriesmesh/tesk3/doors/tesk3_tuerfronten.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "seriesmesh/tesk3/tesk3_teile.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_eckschraenke.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::Board;
using test::BoxOf;
using test::BoxOfPolygons;
using test::MeshDigest;

// Accessory rows 1: a shelf 2.2 cm thick, 2: a cornice lamp, 3: a TV bracket, 4: a drawer, 5: a wire shelf.
constexpr const char* kZubehoer =
    "tesk3zub Zubehoername=9 Beschreibung=4 BreiteN=50 TiefeN=40 Mass2=38 Artikelnummer=Z-BODEN\n"
    "tesk3zub Zubehoername=30 Artikelnummer=Z-LAMPE\n"
    "tesk3zub Zubehoername=80 BreiteN=100 Artikelnummer=Z-TV\n"
    "tesk3zub Zubehoername=34 BreiteN=50 HoeheN=20 TiefeN=40 Farbe=2 Artikelnummer=Z-SK\n"
    "tesk3zub Zubehoername=16 BreiteN=50 Artikelnummer=Z-GITTER\n";

// A 50-wide shelf unit of series 70, 223 high and 40 deep.
constexpr const char* kRegal =
    "Modellreihe=70 Artikelname=7 BreiteN=50 Breite=497 HoeheN=223 TiefeN=40 Aussenfarbe=2 Farbe=2 Farbe3=26 "
    "Front=1 Griff=26";

class Tesk3Regale : public ::testing::Test {
protected:
    Tesk3Regale() { ResetBuildContext(); }
    ~Tesk3Regale() override { ResetBuildContext(); }

    test::TextureTablesScope textures;
    test::CatalogueScope catalogue{kZubehoer, test::RowOrder::AsGiven};
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();
    TBoundingbox box, otherBox;

    static TTesk3DataEntry Row(const test::Fields& changes = {}) {
        return test::CatalogueRow<TTesk3DataEntry>(kRegal, changes);
    }
    static std::unique_ptr<CZubehoerTesk3> Liste(std::initializer_list<std::int32_t> rows) {
        auto zub = std::make_unique<CZubehoerTesk3>();
        for (const std::int32_t r : rows) zub->AddZub(r, 1, TMRNix);
        zub->Analyse();
        return zub;
    }
    void Regal(const TTesk3DataEntry& row, const Tesk3BuildArgs& args = {}) {
        test::Prefill(*mesh);
        BuildTesk3Regalteil(*mesh, row, args, box);
        ASSERT_TRUE(test::MeshAudit(*mesh));
    }
    static std::int32_t H(int k) { return GetHeightDimension(223, k); }
};

// Every type of the shelf and function units and the type-5 corner reaches its own builder.
TEST_F(Tesk3Regale, TheTypeTableReachesEachBuilder) {
    CurrentBuild().doorsShown = false;
    const auto zub = Liste({1, 3});
    const auto regal = [&](TMeshData2& m, const TTesk3DataEntry& r, TBoundingbox& b) {
        BuildTesk3Regalteil(m, r, {.zub = zub.get()}, b);
    };
    using Builder = std::function<void(TMeshData2&, const TTesk3DataEntry&, TBoundingbox&)>;
    const std::pair<int, Builder> faelle[] = {
        {7, regal},
        {62, regal},
        {49, regal},
        {8, regal},
        {41, regal},
        {9, [&](TMeshData2& m, const TTesk3DataEntry& r,
                TBoundingbox& b) { BuildTesk3Vitrine(m, r, zub.get(), b); }},
        {10, [&](TMeshData2& m, const TTesk3DataEntry& r,
                 TBoundingbox& b) { BuildTesk3FunktionsRegal(m, r, zub.get(), b); }},
        {11, [&](TMeshData2& m, const TTesk3DataEntry& r,
                 TBoundingbox& b) { BuildTesk3FunktionsRegal(m, r, zub.get(), b); }},
        {24, [&](TMeshData2& m, const TTesk3DataEntry& r,
                 TBoundingbox& b) { BuildTesk3Funktionselement(m, r, zub.get(), b); }},
        {25, [&](TMeshData2& m, const TTesk3DataEntry& r,
                 TBoundingbox& b) { BuildTesk3Funktionselement(m, r, zub.get(), b); }},
        {27,
         [](TMeshData2& m, const TTesk3DataEntry& r, TBoundingbox& b) { BuildTesk3Abschlussregal(m, r, b); }},
        {36, [](TMeshData2& m, const TTesk3DataEntry& r,
                TBoundingbox& b) { BuildTesk3Fuehrungskorpus(m, r, r.BreiteN() * 10, b); }},
        {5, [&](TMeshData2& m, const TTesk3DataEntry& r,
                TBoundingbox& b) { BuildTesk3Eckschrank(m, r, {.zub = zub.get()}, b); }},
    };
    for (const auto& [typ, bauer] : faelle) {
        SCOPED_TRACE(typ);
        const TTesk3DataEntry row =
            Row({{"Modellreihe", 1}, {"Artikelname", typ}, {"TiefeN", 60}, {"Hoehenstufe", 1}});
        BuildTesk3ArticleMesh(*mesh, row, {.zub = zub.get()}, box);
        ASSERT_GT(mesh->polygonCount, 4 * 6);
        bauer(*other, row, otherBox);
        EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));
        EXPECT_TRUE(test::NearBox(box, otherBox));
    }
}

TEST_F(Tesk3Regale, TheFixedShelvesStepDownTheRasterFromTheTop) {
    // No drawers: four shelves, one more above 202 cm; boards 1 to 7 are the body.
    Regal(Row());
    for (int i = 1; i <= 5; ++i) {
        const TBoundingbox b = BoxOfPolygons(*mesh, Board(7 + i));
        EXPECT_FLOAT_EQ(b.minY, static_cast<float>(H(0) - 22 - H(11) - (H(10) + 22) * (i - 1))) << i;
        EXPECT_FLOAT_EQ(b.maxX - b.minX, 500.0f - 32.0f);
    }
    EXPECT_EQ(mesh->polygonCount, 12 * 6);
    // Type 49 puts one shelf at the top and one above the bottom in each pass.
    Regal(Row({{"Artikelname", 49}}));
    EXPECT_EQ(mesh->polygonCount, (7 + 4) * 6);
    EXPECT_FLOAT_EQ(BoxOfPolygons(*mesh, Board(9)).minY, 74.0f + 50.0f);
}

TEST_F(Tesk3Regale, Type62StacksItsShelvesUnderLeavesThatAreBuiltAlsoWhenDoorsAreHidden) {
    const TTesk3DataEntry row = Row({{"Artikelname", 62}, {"TuerenArt", 1}});
    CurrentBuild().doorsShown = false;
    Regal(row, {.heightCut = 100});
    const std::string versteckt = MeshDigest(*mesh);
    for (int i = 1; i <= 5; ++i) {
        const TBoundingbox b = BoxOfPolygons(*mesh, Board(7 + i));
        EXPECT_FLOAT_EQ(b.minY, static_cast<float>(H(0) - 100 - 592)) << i;
    }
    ASSERT_GT(mesh->polygonCount, 12 * 6) << "the leaves";
    const TBoundingbox fluegel = BoxOfPolygons(*mesh, test::Range(12 * 6 + 1, mesh->polygonCount));
    EXPECT_NEAR(fluegel.minY, 2230.0f - 580.0f, 1.0f);
    CurrentBuild().doorsShown = true;
    Regal(row, {.heightCut = 100});
    EXPECT_EQ(MeshDigest(*mesh), versteckt);

    // The leaves stand at the full-depth front also under a depth cut, like the body they close.
    Regal(row, {.depthCut = 100});
    const std::string gekuerzt = MeshDigest(*mesh, 12 * 6 + 1);
    Regal(row);
    EXPECT_EQ(MeshDigest(*mesh, 12 * 6 + 1), gekuerzt);
    // Without the hinged door kind there is no pair.
    Regal(Row({{"Artikelname", 62}}));
    EXPECT_EQ(mesh->polygonCount, 12 * 6);
}

TEST_F(Tesk3Regale, TheTVBracketTheListsShelvesAndTheLampJoinTheUnit) {
    Regal(Row());
    const int leer = mesh->polygonCount;
    const auto zub = Liste({1, 3});
    Regal(Row(), {.zub = zub.get()});
    ASSERT_GT(mesh->polygonCount, leer + 6 + 6);
    // The shelf half a raster step below the first fixed one, after the bracket's board and fitting.
    const TBoundingbox boden = BoxOfPolygons(*mesh, test::Range(mesh->polygonCount - 5, mesh->polygonCount));
    EXPECT_FLOAT_EQ(boden.minY, static_cast<float>(H(0) - H(11) - 22 + H(10) / 2));
    EXPECT_FLOAT_EQ(boden.maxY - boden.minY, 22.0f);
    // A cornice lamp with the doors closed; none while they move.
    const auto lampe = Liste({2});
    Regal(Row(), {.zub = lampe.get()});
    EXPECT_FALSE(test::PolygonsWithTexture(*mesh, LichtkegelTexture).empty());
    CurrentBuild().doorOpening = 10.0f;
    Regal(Row(), {.zub = lampe.get()});
    EXPECT_EQ(mesh->polygonCount, leer);
}

TEST_F(Tesk3Regale, TheGlassCabinetStandsBeforeItsOriginWithItsLeafAt1784) {
    for (const int hoehe : {223, 236}) {
        SCOPED_TRACE(hoehe);
        const TTesk3DataEntry row = Row({{"Artikelname", 9}, {"HoeheN", hoehe}, {"TiefeN", 60}});
        CurrentBuild().doorsShown = false;
        BuildTesk3Vitrine(*mesh, row, nullptr, box);
        EXPECT_NEAR(box.minX, 50.0f, 0.01f);
        EXPECT_NEAR(box.maxX, 50.0f + 460.0f, 0.01f);
        EXPECT_NEAR(box.minZ, 120.0f, 0.01f);
        EXPECT_TRUE(test::NearBox(box, BoxOf(*mesh)));
        EXPECT_FALSE(test::PolygonsWithTexture(*mesh, SpiegelTexture).empty()) << "the mirrored back";
        const int ohne = mesh->polygonCount;

        CurrentBuild().doorsShown = true;
        BuildTesk3Vitrine(*mesh, row, nullptr, box);
        Tesk3DrehtuerParams p =
            Tesk3Drehfluegel(row, GetHeightDimension(hoehe, 7) - 1710, GetWidthDimension(46, 17), -995);
        std::swap(p.innerColour, p.frontColour);
        p.glass = true;
        p.frontCode = 1;
        MakeTesk3TuerfrontRechts(*other, p);
        MeshTranslate(*other, GetWidthDimension(46, 14) - 8 + 50, 1784, GetDepthDimension(60, 21) - 24 + 120);
        EXPECT_EQ(MeshDigest(*mesh, ohne + 1), MeshDigest(*other));
    }
    // The cornice box on its two posts joins the box.
    BuildTesk3Vitrine(*mesh, Row({{"Artikelname", 9}, {"Hoehenstufe", 1}, {"TiefeN", 60}}), nullptr, box);
    EXPECT_NEAR(box.minX, 0.0f, 0.01f);
    EXPECT_NEAR(box.maxX, 559.0f, 0.01f);
    EXPECT_NEAR(box.maxY, static_cast<float>(H(1)), 0.01f);
}

TEST_F(Tesk3Regale, TheFunctionShelfIs910WideOnItsPostsAndType11CarriesAMirror) {
    const TTesk3DataEntry row = Row({{"Artikelname", 10}, {"BreiteN", 91}, {"TiefeN", 45}});
    CurrentBuild().doorsShown = false;
    BuildTesk3FunktionsRegal(*mesh, row, nullptr, box);
    ASSERT_TRUE(test::MeshAudit(*mesh));
    EXPECT_NEAR(box.minX, 0.0f, 0.01f);
    EXPECT_NEAR(box.maxX, 1006.0f, 0.01f);
    EXPECT_NEAR(box.minZ, 105.0f, 0.01f);
    EXPECT_NEAR(box.maxY, static_cast<float>(H(1)), 0.01f);
    EXPECT_TRUE(test::NearBox(box, BoxOf(*mesh)));
    EXPECT_TRUE(test::PolygonsWithTexture(*mesh, SpiegelTexture).empty());
    BuildTesk3FunktionsRegal(*mesh, Row({{"Artikelname", 11}, {"BreiteN", 91}, {"TiefeN", 45}}), nullptr,
                             box);
    const std::vector<int> spiegel = test::PolygonsWithTexture(*mesh, SpiegelTexture);
    ASSERT_EQ(spiegel.size(), 2u) << "both faces";
    const TBoundingbox b = BoxOfPolygons(*mesh, spiegel);
    EXPECT_FLOAT_EQ(b.maxY, 1984.0f);
    EXPECT_FLOAT_EQ(b.minY, static_cast<float>(H(0) - H(11) - 22));
    EXPECT_FLOAT_EQ(b.maxX - b.minX, 878.0f);
}

TEST_F(Tesk3Regale, TheFunctionUnitsBoardsStayUnderItsTop) {
    CurrentBuild().doorsShown = false;
    // A drawer block under a 2352-high body: nothing stands above the top.
    const TTesk3DataEntry row =
        Row({{"Artikelname", 24}, {"BreiteN", 100}, {"HoeheN", 236}, {"TiefeN", 60}, {"Schubkasten", 3}});
    BuildTesk3Funktionselement(*mesh, row, nullptr, box);
    ASSERT_TRUE(test::MeshAudit(*mesh));
    EXPECT_FLOAT_EQ(BoxOf(*mesh).maxY, static_cast<float>(GetHeightDimension(236, 0)));
    // Without a block: type 24 has a second pull-out board; both run between the uprights.
    BuildTesk3Funktionselement(*mesh, Row({{"Artikelname", 24}, {"TiefeN", 60}}), nullptr, box);
    const int typ24 = mesh->polygonCount;
    EXPECT_NEAR(BoxOf(*mesh).maxX, 497.0f, 0.01f);
    EXPECT_NEAR(BoxOf(*mesh).minX, 0.0f, 0.01f);
    BuildTesk3Funktionselement(*mesh, Row({{"Artikelname", 25}, {"TiefeN", 60}}), nullptr, box);
    EXPECT_EQ(typ24, mesh->polygonCount + 6);
    // The list's drawer takes the place of the shelf at 300; a wire shelf lifts that shelf to 450.
    const auto gitter = Liste({5});
    BuildTesk3Funktionselement(*mesh, Row({{"Artikelname", 25}, {"TiefeN", 60}}), gitter.get(), box);
    EXPECT_FALSE(test::PolygonsWithTexture(*mesh, GitterbodenTexture).empty());
    const auto kasten = Liste({4, 1});
    BuildTesk3Funktionselement(*mesh, Row({{"Artikelname", 25}, {"TiefeN", 60}}), kasten.get(), box);
    EXPECT_GT(mesh->polygonCount, typ24);
    // With the doors: two pairs of leaves.
    CurrentBuild().doorsShown = true;
    BuildTesk3Funktionselement(*mesh, Row({{"Artikelname", 25}, {"TiefeN", 60}}), nullptr, box);
    EXPECT_GT(mesh->polygonCount, typ24 + 4 * 6);
}

// With a drawer block, the glass pair 968 high on the block's board and the board above it stand as a
// group: under a top high enough both, under a lower top neither. The pair at 1614 stands either way.
TEST_F(Tesk3Regale, TheFunctionUnitsUpperGroupStandsWholeOrNotAtAll) {
    CurrentBuild().doorsShown = true;
    const auto leaves = [&](std::int16_t hoeheN, std::uint8_t schubkasten) {
        const TTesk3DataEntry row = Row({{"Artikelname", 25},
                                         {"BreiteN", 100},
                                         {"HoeheN", hoeheN},
                                         {"TiefeN", 60},
                                         {"Griff", 9},
                                         {"Schubkasten", schubkasten}});
        CurrentBuild().doorsShown = false;
        BuildTesk3Funktionselement(*mesh, row, nullptr, box);
        const int ohne = mesh->polygonCount;
        CurrentBuild().doorsShown = true;
        BuildTesk3Funktionselement(*mesh, row, nullptr, box);
        EXPECT_TRUE(test::MeshAudit(*mesh));
        return mesh->polygonCount - ohne;
    };
    const auto bretter = [&](float y) {
        int n = 0;
        for (std::int32_t p = 1; p <= mesh->polygonCount; ++p)
            n += mesh->polygons[p].ny > 0.99f && mesh->vertices[mesh->polygons[p].corners[1]].y == y;
        return n;
    };
    const int zweiPaare = leaves(236, 0);
    EXPECT_EQ(leaves(236, 3) * 2, zweiPaare) << "a 2352 top: the upper pair only";
    EXPECT_EQ(bretter(2752.0f + 22.0f), 0);
    EXPECT_EQ(leaves(280, 3), zweiPaare) << "a 2800 top: both pairs";
    EXPECT_EQ(bretter(2752.0f + 22.0f), 1);
}

// The function unit's leaves take the handle rule's flag A from the row's drawer block: handle 26 then
// stands 230 above the upper pair's lower edge (1614), without a block 50; on leaves this low both are the
// short bar.
TEST_F(Tesk3Regale, TheFunctionUnitsHandlesTakeTheDrawerBlockFlag) {
    CurrentBuild().doorsShown = true;
    for (const auto& [schubkasten, hoehe] : {std::pair{3, 230.0f}, std::pair{0, 50.0f}}) {
        SCOPED_TRACE(schubkasten);
        const TTesk3DataEntry row = Row({{"Artikelname", 25},
                                         {"BreiteN", 100},
                                         {"HoeheN", 236},
                                         {"TiefeN", 60},
                                         {"Schubkasten", schubkasten}});
        BuildTesk3Funktionselement(*mesh, row, nullptr, box);
        const float front = static_cast<float>(GetDepthDimension(60, 21) - 24);
        float unten = 1e9f, oben = 0.0f;
        for (const TBoundingbox& b : test::PartBoxes(*mesh))
            if (b.minZ >= front + 4.0f && b.maxX - b.minX <= 30.0f && b.minY >= 1614.0f) {
                unten = std::min(unten, b.minY);
                oben = std::max(oben, b.maxY);
            }
        EXPECT_FLOAT_EQ(unten, 1614.0f + hoehe);
        EXPECT_LE(oben, 1614.0f + hoehe + 215.0f);
    }
}

TEST_F(Tesk3Regale, TheTurnedEndShelfIsThePlainOneTurnedAbout) {
    const TTesk3DataEntry row = Row({{"Artikelname", 27}, {"BreiteN", 50}, {"TiefeN", 60}});
    BuildTesk3Abschlussregal(*other, row, otherBox);
    ASSERT_TRUE(test::MeshAudit(*other));
    EXPECT_NEAR(otherBox.maxX, 497.0f + 16.0f, 0.01f) << "the post stands at W(14)";
    MeshTransform(*other, 497, 0, GetDepthDimension(60, 27) - 16, 180.0f, 0.0f, 0.0f);
    TTesk3DataEntry gedreht = row;
    gedreht.SetAusfuehrung(7);
    BuildTesk3Abschlussregal(*mesh, gedreht, box);
    EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));
    EXPECT_TRUE(test::NearBox(box, BoxOf(*other)));
}

TEST_F(Tesk3Regale, TheDoubleUnitHasTwoCompartmentsOfFourShelves) {
    const TTesk3DataEntry row = Row({{"Artikelname", 36}, {"BreiteN", 100}, {"TiefeN", 60}});
    BuildTesk3Fuehrungskorpus(*mesh, row, 1000, box);
    ASSERT_TRUE(test::MeshAudit(*mesh));
    EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, 1000, 0, static_cast<float>(H(0)), 0,
                                                 static_cast<float>(GetDepthDimension(60, 27)))));
    EXPECT_EQ(mesh->polygonCount, 12 * 6);
    // The middle side parts the shelves.
    const TBoundingbox mitte = BoxOfPolygons(*mesh, Board(4));
    EXPECT_FLOAT_EQ(mitte.minX, 492.0f);
    EXPECT_FLOAT_EQ(BoxOfPolygons(*mesh, Board(10)).maxX, 492.0f);
    EXPECT_FLOAT_EQ(BoxOfPolygons(*mesh, Board(12)).minX, 508.0f);
}

}  // namespace
}  // namespace kv
