// Tests of the Tesk3 angled wardrobe and corner units: the slanted front, the capped door value, the box.
#include "seriesmesh/tesk3/wardrobes/tesk3_eckschraenke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "catalogue/tesk3/dimension_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "seriesmesh/tesk3/doors/tesk3_falttueren.h"
#include "seriesmesh/tesk3/interior/tesk3_beleuchtung.h"
#include "seriesmesh/tesk3/interior/tesk3_einbauten.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "seriesmesh/tesk3/tesk3_teile.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank_masse.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

// Accessory row 1: a cornice lamp.
constexpr const char* kZubehoer = "tesk3zub Zubehoername=30 Artikelnummer=Z-LAMPE\n";

// A 45-degree corner wardrobe of series 70 with legs of 1000 and 1000, one left leaf.
constexpr const char* kEck45 =
    "Modellreihe=70 Artikelname=2 BreiteN=100 HoeheN=223 TiefeN=58 Aussenfarbe=2 Farbe=2 Farbe3=26 Front=1 "
    "Griff=5 TuerenAnzahl=2 TuerenArt=2 Breite=1000 Breite2=1000 Tiefe=580 Tiefe2=580";

// A 100-wide angled wardrobe of series 1 with one left leaf without hinge fittings.
constexpr const char* kSchraeg =
    "Modellreihe=1 Artikelname=4 BreiteN=100 HoeheN=223 TiefeN=58 Aussenfarbe=2 Farbe=2 Farbe3=26 Front=1 "
    "Griff=5 TuerenAnzahl=2 TuerenArt=2";

class Tesk3Eckschraenke : public ::testing::Test {
protected:
    Tesk3Eckschraenke() { ResetBuildContext(); }
    ~Tesk3Eckschraenke() override { ResetBuildContext(); }

    test::TextureTablesScope textures;
    test::CatalogueScope catalogue{kZubehoer, test::RowOrder::AsGiven};
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> leaf = std::make_unique<TMeshData2>();
    TBoundingbox box;

    static TTesk3DataEntry Row(const test::Fields& changes = {}) {
        return test::CatalogueRow<TTesk3DataEntry>(kSchraeg, changes);
    }
    void Build(const TTesk3DataEntry& row, const Tesk3BuildArgs& args = {}) {
        test::Prefill(*mesh);
        BuildTesk3SchrankAbgeschraegt(*mesh, row, args, box);
        ASSERT_TRUE(test::MeshAudit(*mesh));
    }
    // The left leaf the wardrobe should carry: width S + 10 at door value `offen`, turned toward the slant.
    void ErwarteterFluegel(const TTesk3DataEntry& row, std::int32_t S, float offen) {
        const Tesk3TuerParams p{.H = GetHeightDimension(223, 7),
                                .W = S + 10,
                                .series = row.Modellreihe(),
                                .innerColour = Tesk3TeilFarbe(row, 12),
                                .frontColour = Tesk3TeilFarbe(row, 13),
                                .frontCode = row.Front(),
                                .handleCode = row.Griff(),
                                .ref = 789 - 74,
                                .type = row.Artikelname(),
                                .offenheit = offen};
        MakeTesk3TuerLinks(*leaf, p);
        MeshTransform(*leaf, 19, 74, GetDepthDimension(58, 21) - 22, -23.5f, 0.0f, 0.0f);
    }
    std::string Schwanz() const {
        return test::MeshDigest(*mesh, mesh->polygonCount - leaf->polygonCount + 1);
    }
};

TEST_F(Tesk3Eckschraenke, EqualDepthsGiveASquareFrontAsLongAsTheInnerWidth) {
    Build(Row());
    ErwarteterFluegel(Row(), GetWidthDimension(100, 14) - 16, 0.0f);
    ASSERT_GT(leaf->polygonCount, 0);
    EXPECT_EQ(GetWidthDimension(100, 14) - 16, 980);
    EXPECT_EQ(Schwanz(), test::MeshDigest(*leaf));
    EXPECT_NEAR(box.minX, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(box.maxX, static_cast<float>(GetWidthDimension(100, 14)));
    EXPECT_FLOAT_EQ(box.maxY, static_cast<float>(GetHeightDimension(223, 0)));
}

TEST_F(Tesk3Eckschraenke, ADeeperRightSideLengthensTheFrontAlongTheSlant) {
    const TTesk3DataEntry row = Row({{"TiefeOverride", 64}});
    Build(row);
    const double dd = GetDepthDimension(64, 27) - GetDepthDimension(58, 27);
    ASSERT_GT(dd, 0);
    const auto S = static_cast<std::int32_t>(std::nearbyint(std::sqrt(dd * dd + 980.0 * 980.0)));
    ErwarteterFluegel(row, S, 0.0f);
    EXPECT_EQ(Schwanz(), test::MeshDigest(*leaf));
    EXPECT_GT(box.maxZ, static_cast<float>(GetDepthDimension(58, 27) - 16))
        << "the right side reaches deeper";
}

TEST_F(Tesk3Eckschraenke, TheLeavesOpenAtMostTo66AndAHalfAndTheElementKeepsItsValue) {
    CurrentBuild().doorOpening = 80.0f;
    Build(Row());
    EXPECT_FLOAT_EQ(CurrentBuild().doorOpening, 80.0f);
    ErwarteterFluegel(Row(), 980, 66.5f);
    EXPECT_EQ(Schwanz(), test::MeshDigest(*leaf));
    // Through the dispatcher too, for type 37.
    const Tesk3ArticleArgs args;
    BuildTesk3ArticleMesh(*mesh, Row({{"Artikelname", 37}}), args, box);
    EXPECT_EQ(Schwanz(), test::MeshDigest(*leaf));
    EXPECT_FLOAT_EQ(CurrentBuild().doorOpening, 80.0f);
}

TEST_F(Tesk3Eckschraenke, HiddenDoorsAndUnknownLayoutsBuildNoLeaf) {
    Build(Row());
    const int mitTuer = mesh->polygonCount;
    CurrentBuild().doorsShown = false;
    Build(Row());
    const int ohne = mesh->polygonCount;
    EXPECT_LT(ohne, mitTuer);
    CurrentBuild().doorsShown = true;
    for (const int layout : {0, 9, 23}) {
        Build(Row({{"TuerenAnzahl", layout}}));
        EXPECT_EQ(mesh->polygonCount, ohne) << layout;
    }
}

TEST_F(Tesk3Eckschraenke, CutsThatLeaveNoBodyBuildNothing) {
    Build(Row(), {.depthCut = 5000});
    EXPECT_EQ(mesh->polygonCount, 0);
    Build(Row(), {.heightCut = 5000});
    EXPECT_EQ(mesh->polygonCount, 0);
}

TEST_F(Tesk3Eckschraenke, TheAdjustingCornersAreOneBodyTurnedByNinetyDegrees) {
    CurrentBuild().doorsShown = false;
    const TTesk3DataEntry typ39 = Row({{"Artikelname", 39}, {"Hoehenstufe", 1}});
    const TTesk3DataEntry typ38 = Row({{"Artikelname", 38}, {"Hoehenstufe", 1}});
    const Tesk3ArticleArgs args;
    BuildTesk3ArticleMesh(*leaf, typ39, args, box);
    ASSERT_GT(leaf->polygonCount, 6 * 6) << "carcass, cornice, shelves and rail";
    EXPECT_TRUE(test::NearBox(box, test::BoxOf(*leaf)));
    EXPECT_FLOAT_EQ(box.maxX, static_cast<float>(GetWidthDimension(100, 14)));
    MeshTransform(*leaf, GetDepthDimension(58, 22), 0, 0, -90.0f, 0.0f, 0.0f);
    TBoundingbox box38;
    BuildTesk3ArticleMesh(*mesh, typ38, args, box38);
    EXPECT_EQ(test::MeshDigest(*mesh), test::MeshDigest(*leaf));
    EXPECT_TRUE(test::NearBox(box38, test::BoxOf(*leaf), 0.01f));
    EXPECT_FALSE(test::NearBox(box38, box, 1.0f));

    // With doors each gets one leaf without fittings: 39 on the left at x 16, 38 on its turned right.
    CurrentBuild().doorsShown = true;
    const int ohne = mesh->polygonCount;
    BuildTesk3ArticleMesh(*mesh, typ38, args, box38);
    EXPECT_GT(mesh->polygonCount, ohne);
    TBoundingbox mit39;
    BuildTesk3ArticleMesh(*leaf, typ39, args, mit39);
    EXPECT_GT(leaf->polygonCount, ohne);
}

TEST_F(Tesk3Eckschraenke, TheCornerAt45DegreesKeepsItsOutlineAndOpensAtMost45) {
    const TTesk3DataEntry row = test::CatalogueRow<TTesk3DataEntry>(kEck45, {});
    const Tesk3ArticleArgs args;
    BuildTesk3ArticleMesh(*leaf, row, args, box);
    ASSERT_TRUE(test::MeshAudit(*leaf));
    ASSERT_GT(leaf->polygonCount, 8 * 6);
    const auto h1 = static_cast<float>(GetHeightDimension(223, 1));
    const auto d22 = static_cast<float>(GetDepthDimension(58, 22));
    ASSERT_EQ(box.extraCount, 2);
    EXPECT_TRUE(test::Near(box.extraPoints[1], TVector{0.0f, h1, d22}));
    EXPECT_TRUE(test::Near(box.extraPoints[2], TVector{1000.0f - d22, h1, 984.0f}));
    EXPECT_FLOAT_EQ(box.maxY, static_cast<float>(GetHeightDimension(223, 0)));
    EXPECT_LE(box.maxX, 1000.5f);

    // At 60 the leaves stand as at 45; the element keeps 60.
    CurrentBuild().doorOpening = 45.0f;
    BuildTesk3ArticleMesh(*leaf, row, args, box);
    CurrentBuild().doorOpening = 60.0f;
    BuildTesk3ArticleMesh(*mesh, row, args, box);
    EXPECT_EQ(test::MeshDigest(*mesh), test::MeshDigest(*leaf));
    EXPECT_FLOAT_EQ(CurrentBuild().doorOpening, 60.0f);
    CurrentBuild().doorOpening = 30.0f;
    BuildTesk3ArticleMesh(*mesh, row, args, box);
    EXPECT_NE(test::MeshDigest(*mesh), test::MeshDigest(*leaf));
    EXPECT_EQ(box.extraCount, 2) << "the depth shift and the build keep the extra points";
}

TEST_F(Tesk3Eckschraenke, TheCornersOneLampIsTurnedToTheFront) {
    const TTesk3DataEntry row = test::CatalogueRow<TTesk3DataEntry>(kEck45, {{"TuerenAnzahl", 0}});
    CZubehoerTesk3 zub;
    zub.AddZub(1, 1, TMRNix);
    zub.Analyse();
    BuildTesk3Eckschrank45(*mesh, row, {.zub = &zub}, box);
    const int mitLampe = mesh->polygonCount;
    ASSERT_EQ(MakeTesk3Beleuchtung(*leaf, zub, 700, GetHeightDimension(223, 7) + 16), 1);
    MeshTransform(*leaf, GetWidthDimension(100, 14) / 2 - 50, GetHeightDimension(223, 0),
                  GetDepthDimension(58, 27) + 2, -45.0f, 0.0f, 0.0f);
    MeshTranslate(*leaf, -250, -50, 250);
    EXPECT_EQ(test::MeshDigest(*mesh, mitLampe - leaf->polygonCount + 1), test::MeshDigest(*leaf));
    BuildTesk3Eckschrank45(*mesh, row, {}, box);
    EXPECT_EQ(mesh->polygonCount, mitLampe - leaf->polygonCount);
}

TEST_F(Tesk3Eckschraenke, ACornerLegShorterThanTheBodyBuildsNoBoard) {
    BuildTesk3Eckschrank45(*mesh, test::CatalogueRow<TTesk3DataEntry>(kEck45, {{"Breite", 300}}), {}, box);
    EXPECT_EQ(mesh->polygonCount, 0);
    BuildTesk3Eckschrank45(*mesh, test::CatalogueRow<TTesk3DataEntry>(kEck45, {{"Breite2", 10}}), {}, box);
    EXPECT_EQ(mesh->polygonCount, 0);
}

// The L-shaped corner unit of series 70, 236 high on depth 60 (legs D(35) = 1599 and D(36) = 1583).
constexpr const char* kEck =
    "Modellreihe=70 Artikelname=5 BreiteN=100 HoeheN=236 TiefeN=60 Aussenfarbe=2 Farbe=2 Farbe3=26 Front=1 "
    "Griff=26 Hoehenstufe=1";

// Whether a and b meet along an axis within 1 mm (one's max at the other's min).
bool Stoesst(float aMax, float bMin) {
    return std::abs(aMax - bMin) <= 1.0f;
}
bool Innerhalb(const TBoundingbox& innen, const TBoundingbox& aussen) {
    return innen.minX >= aussen.minX - 0.01f && innen.maxX <= aussen.maxX + 0.01f &&
           innen.minY >= aussen.minY - 0.01f && innen.maxY <= aussen.maxY + 0.01f &&
           innen.minZ >= aussen.minZ - 0.01f && innen.maxZ <= aussen.maxZ + 0.01f;
}

TEST_F(Tesk3Eckschraenke, TheStraightCornersLegsMeetAndSpanTheirMeasures) {
    CurrentBuild().doorsShown = false;
    const TTesk3DataEntry row = test::CatalogueRow<TTesk3DataEntry>(kEck, {});
    BuildTesk3Eckschrank(*mesh, row, {}, box);
    ASSERT_TRUE(test::MeshAudit(*mesh));
    const float d27 = static_cast<float>(GetDepthDimension(60, 27));
    const float d35 = static_cast<float>(GetDepthDimension(60, 35));
    const float d36 = static_cast<float>(GetDepthDimension(60, 36));
    ASSERT_EQ(d35, 1599.0f);
    // The legs: along x to D(35), along z to D(36); the height is the body's with its cornice.
    EXPECT_TRUE(
        test::NearBox(box, test::MakeBox(0, d35, 0, static_cast<float>(GetHeightDimension(236, 1)), 0, d36)));
    EXPECT_TRUE(test::NearBox(box, test::BoxOf(*mesh)));

    // Boards in building order: back panels, side, top and bottom boards of each leg, plinths, cornice
    // boards and the cornice side, then the two legs' shelves twice.
    const auto teil = [&](int k) { return test::BoxOfPolygons(*mesh, test::Board(k)); };
    const TBoundingbox ruecken1 = teil(1), ruecken2 = teil(2), seite = teil(3);
    EXPECT_TRUE(Stoesst(ruecken1.maxZ, ruecken2.minZ));
    EXPECT_FLOAT_EQ(ruecken1.maxX, ruecken2.maxX);
    EXPECT_FLOAT_EQ(ruecken2.maxZ, d36);
    for (const int k : {4, 6}) {
        SCOPED_TRACE(k);
        const TBoundingbox bein1 = teil(k), bein2 = teil(k + 1);
        EXPECT_TRUE(Stoesst(seite.maxX, bein1.minX)) << "leg 1 starts at the side";
        EXPECT_TRUE(Stoesst(bein1.maxZ, bein2.minZ)) << "leg 2 starts at leg 1's front";
        EXPECT_FLOAT_EQ(bein1.maxX, bein2.maxX);
        EXPECT_FLOAT_EQ(bein1.maxX, d35);
        EXPECT_FLOAT_EQ(bein2.maxZ, d36);
        EXPECT_FLOAT_EQ(bein2.maxX - bein2.minX, d27 - 16.0f);
    }
    const TBoundingbox sockel1 = teil(8), sockel2 = teil(9);
    EXPECT_TRUE(Stoesst(sockel1.maxZ, sockel2.minZ));
    EXPECT_FLOAT_EQ(sockel1.maxX, sockel2.maxX);
    EXPECT_TRUE(Stoesst(sockel2.minX, teil(7).minX)) << "leg 2's plinth under its boards' front";
    const TBoundingbox kranz1 = teil(10), kranz2 = teil(11);
    EXPECT_TRUE(Stoesst(kranz1.maxZ, kranz2.minZ));
    EXPECT_FLOAT_EQ(kranz1.maxX, kranz2.maxX);
    EXPECT_FLOAT_EQ(kranz2.maxZ, d36);
    for (const int k : {13, 15}) {
        const TBoundingbox boden1 = teil(k), boden2 = teil(k + 1);
        EXPECT_TRUE(Stoesst(boden1.maxX, ruecken2.minX)) << k;
        EXPECT_TRUE(Stoesst(boden1.maxZ, boden2.minZ)) << k;
        EXPECT_FLOAT_EQ(boden1.minY, boden2.minY);
    }
    for (int k = 1; k <= 16; ++k) EXPECT_TRUE(Innerhalb(teil(k), box)) << k;
    // The clothes rails: leg 2's stands where the measures put it.
    const std::vector<int> chrom = test::PolygonsWithTexture(*mesh, ChromTexture);
    ASSERT_FALSE(chrom.empty());
    EXPECT_NEAR(test::BoxOfPolygons(*mesh, chrom).maxZ, 583.0f + 1000.0f, 12.0f);
}

// The L-shaped unit's accessories: drawers along leg 2 from z 583, shelves of 100 cm only (in each leg in
// turn), square corner shelves of 56 cm in the corner at x 1032.
TEST_F(Tesk3Eckschraenke, TheStraightCornersAccessoriesStandInTheirLegs) {
    // Accessory rows 1: a 20-cm drawer, 2: a 100-cm shelf, 3: a 50-cm shelf, 4: a 56-cm corner shelf.
    catalogue.Publish(
        "tesk3zub Zubehoername=34 HoeheN=20 BreiteN=100 Artikelnummer=Z-SK\n"
        "tesk3zub Zubehoername=9 Beschreibung=4 Farbe=2 BreiteN=100 Artikelnummer=Z-FB100\n"
        "tesk3zub Zubehoername=9 Beschreibung=4 Farbe=2 BreiteN=50 Artikelnummer=Z-FB50\n"
        "tesk3zub Zubehoername=44 Beschreibung=4 Farbe=2 BreiteN=56 Artikelnummer=Z-EB56\n",
        test::RowOrder::AsGiven);
    CurrentBuild().doorsShown = false;
    const TTesk3DataEntry row = test::CatalogueRow<TTesk3DataEntry>(kEck, {});
    BuildTesk3Eckschrank(*mesh, row, {}, box);
    const int koerper = mesh->polygonCount;
    // Builds with one row of the list (`anzahl` times) and gives the box of what the list added.
    const auto zusatz = [&](std::int32_t zeile, std::int32_t anzahl) {
        CZubehoerTesk3 zub;
        zub.AddZub(zeile, anzahl, TMRNix);
        zub.Analyse();
        BuildTesk3Eckschrank(*mesh, row, {.zub = &zub}, box);
        EXPECT_TRUE(test::MeshAudit(*mesh));
        return mesh->polygonCount > koerper
                   ? test::BoxOfPolygons(*mesh, test::Range(koerper + 1, mesh->polygonCount))
                   : TBoundingbox{};
    };
    const TBoundingbox schubkaesten = zusatz(1, 2);
    EXPECT_NEAR(schubkaesten.minZ, 583.0f, 1.0f) << "along leg 2";
    EXPECT_NEAR(schubkaesten.maxZ, 583.0f + 1000.0f, 1.0f);
    EXPECT_NEAR(schubkaesten.minY, 74.0f, 1.0f);
    EXPECT_NEAR(schubkaesten.maxY, 74.0f + 2 * 200.0f, 30.0f) << "two drawers stacked";

    zusatz(3, 1);
    EXPECT_EQ(mesh->polygonCount, koerper) << "a 50-cm shelf has no place";
    const TBoundingbox boeden = zusatz(2, 2);
    EXPECT_LT(boeden.minZ, 10.0f) << "the first in leg 1, from its back";
    EXPECT_NEAR(boeden.maxZ, static_cast<float>(GetDepthDimension(60, 36)), 1.0f) << "the second in leg 2";
    EXPECT_NEAR(boeden.minX, 16.0f, 1.0f) << "leg 1's from its side";

    const TBoundingbox ecke = zusatz(4, 1);
    EXPECT_NEAR(ecke.minX, 1032.0f, 1.0f);
    EXPECT_NEAR(ecke.maxX - ecke.minX, 560.0f, 1.0f);
    EXPECT_NEAR(ecke.minZ, 4.0f, 1.0f);
    for (const TBoundingbox& b : {schubkaesten, boeden, ecke}) EXPECT_TRUE(Innerhalb(b, box));
}

TEST_F(Tesk3Eckschraenke, TheStraightCornerHasOneLeafForLayouts2And3Only) {
    const TTesk3DataEntry row = test::CatalogueRow<TTesk3DataEntry>(kEck, {});
    BuildTesk3Eckschrank(*mesh, row, {}, box);
    const int ohne = mesh->polygonCount;
    for (const int layout : {2, 3}) {
        BuildTesk3Eckschrank(*mesh, test::CatalogueRow<TTesk3DataEntry>(kEck, {{"TuerenAnzahl", layout}}), {},
                             box);
        EXPECT_GT(mesh->polygonCount, ohne) << layout;
        const TBoundingbox fluegel = test::BoxOfPolygons(*mesh, test::Range(ohne + 1, mesh->polygonCount));
        EXPECT_FLOAT_EQ(fluegel.minY, 74.0f);
        EXPECT_LT(fluegel.maxX,
                  static_cast<float>(GetDepthDimension(60, 35) - GetDepthDimension(60, 27) + 30));
    }
    for (const int layout : {12, 19}) {
        BuildTesk3Eckschrank(*mesh, test::CatalogueRow<TTesk3DataEntry>(kEck, {{"TuerenAnzahl", layout}}), {},
                             box);
        EXPECT_EQ(mesh->polygonCount, ohne) << layout;
    }
}

TEST_F(Tesk3Eckschraenke, AStraightCornerWithoutLegMeasuresBuildsNoNegativeBoard) {
    // Depth 40 has no leg measures (D(35) = D(36) = 0): only the pieces the body depth gives.
    CurrentBuild().doorsShown = false;
    BuildTesk3Eckschrank(*mesh, test::CatalogueRow<TTesk3DataEntry>(kEck, {{"TiefeN", 40}}), {}, box);
    ASSERT_TRUE(test::MeshAudit(*mesh));
    ASSERT_GT(mesh->polygonCount, 0);
    for (int k = 1; k * 6 <= mesh->polygonCount; ++k) {
        const TBoundingbox b = test::BoxOfPolygons(*mesh, test::Board(k));
        EXPECT_TRUE(b.maxX > b.minX && b.maxY > b.minY && b.maxZ > b.minZ) << k;
    }
}

TEST_F(Tesk3Eckschraenke, TheCornerAt45CarriesItsRotatingFittingOnFunctionRails) {
    // Accessory rows 1: a function rail, 2: a rotating cross, 3: a rotating basket.
    catalogue.Publish(
        "tesk3zub Zubehoername=11 Artikelnummer=Z-FS\n"
        "tesk3zub Zubehoername=41 Artikelnummer=Z-DK\n"
        "tesk3zub Zubehoername=42 Artikelnummer=Z-DKB\n",
        test::RowOrder::AsGiven);
    const TTesk3DataEntry row = test::CatalogueRow<TTesk3DataEntry>(kEck45, {{"TuerenAnzahl", 0}});
    BuildTesk3Eckschrank45(*mesh, row, {}, box);
    const int ohne = mesh->polygonCount;
    CZubehoerTesk3 ohneStange;
    ohneStange.AddZub(2, 1, TMRNix);
    ohneStange.AddZub(3, 1, TMRNix);
    ohneStange.Analyse();
    BuildTesk3Eckschrank45(*mesh, row, {.zub = &ohneStange}, box);
    EXPECT_EQ(mesh->polygonCount, ohne) << "no rail, no fitting";
    CZubehoerTesk3 zub;
    for (std::int32_t i = 1; i <= 3; ++i) zub.AddZub(i, 1, TMRNix);
    zub.Analyse();
    const TBoundingbox ohneBox = box;
    BuildTesk3Eckschrank45(*mesh, row, {.zub = &zub}, box);
    MakeTesk3Drehkorb(*leaf, 1482, 1, 1);
    MeshTranslate(*leaf, 492, 74, 476);
    ASSERT_EQ(mesh->polygonCount, ohne + leaf->polygonCount);
    EXPECT_EQ(test::MeshDigest(*mesh, ohne + 1), test::MeshDigest(*leaf));
    EXPECT_TRUE(test::NearBox(box, ohneBox)) << "the box is the body's";
}

// The accessory stage of the 45-degree corner on depth 60 (D(27) 586, D(30) 503), 223 high: top shelves at
// 1842 and 1490, the rail 150 below the lower one, legs r = 1000 (along x) and s = 984 (along z), the inner
// board at x 414..430 from the back to z 574.
constexpr const char* kEck45Zubehoer =
    "tesk3zub Zubehoername=1 Artikelnummer=Z-HT\n"
    "tesk3zub Zubehoername=9 Beschreibung=4 Farbe=2 BreiteN=100 Artikelnummer=Z-FB\n"
    "tesk3zub Zubehoername=98 Beschreibung=4 Farbe=2 BreiteN=100 Artikelnummer=Z-EFB\n"
    "tesk3zub Zubehoername=18 Artikelnummer=Z-HH\n"
    "tesk3zub Zubehoername=25 Artikelnummer=Z-KGH\n"
    "tesk3zub Zubehoername=17 Artikelnummer=Z-HL\n"
    "tesk3zub Zubehoername=38 Artikelnummer=Z-UK\n"
    "tesk3zub Zubehoername=11 Artikelnummer=Z-FS\n"
    "tesk3zub Zubehoername=14 Artikelnummer=Z-GHK\n";
enum Eck45Zeile : std::int32_t {
    Halbteilung = 1,
    Fachboden,
    Eckfachboden,
    Hosenhalter,
    Krawattenhalter,
    Hakenleiste,
    Utensilienkorb,
    Funktionsstange,
    GarderobeKlein
};

// Whether two boxes share a volume (more than a touch).
bool Durchdringt(const TBoundingbox& a, const TBoundingbox& b) {
    constexpr float e = 0.5f;
    return a.minX < b.maxX - e && b.minX < a.maxX - e && a.minY < b.maxY - e && b.minY < a.maxY - e &&
           a.minZ < b.maxZ - e && b.minZ < a.maxZ - e;
}

class Tesk3Eck45Zubehoer : public Tesk3Eckschraenke {
protected:
    Tesk3Eck45Zubehoer() {
        catalogue.Publish(kEck45Zubehoer, test::RowOrder::AsGiven);
        CurrentBuild().doorsShown = false;
    }

    static TTesk3DataEntry Row(const test::Fields& changes = {}) {
        test::Fields felder{{"TiefeN", 60}, {"Tiefe", 600}, {"Tiefe2", 600}};
        felder.insert(felder.end(), changes.begin(), changes.end());
        return test::CatalogueRow<TTesk3DataEntry>(kEck45, felder);
    }
    // The list of these rows (each `anzahl` times), analysed as the dispatcher's copy is.
    static void Fuellen(CZubehoerTesk3& zub, std::initializer_list<std::int32_t> zeilen,
                        std::int32_t anzahl = 1) {
        for (const std::int32_t zeile : zeilen) zub.AddZub(zeile, anzahl, TMRNix);
        zub.Analyse();
    }
    // Builds the row without a list into leaf (the body: `koerper` polygons, its box `koerperBox`), then
    // with the list into mesh.
    void Bauen(const TTesk3DataEntry& row, const CZubehoerTesk3& zub, const Tesk3BuildArgs& args = {}) {
        Tesk3BuildArgs ohne = args;
        ohne.zub = nullptr;
        BuildTesk3Eckschrank45(*leaf, row, ohne, koerperBox);
        // A half division takes the clothes rail away (in the full-height rows built here, without function
        // rails).
        koerper = leaf->polygonCount - (zub.Get12EinteilungCount() > 0 ? SchienePolygone() : 0);
        Tesk3BuildArgs mit = args;
        mit.zub = &zub;
        BuildTesk3Eckschrank45(*mesh, row, mit, box);
        ASSERT_TRUE(test::MeshAudit(*mesh));
    }
    TBoundingbox Stueck(int first, int last) const {
        return test::BoxOfPolygons(*mesh, test::Range(first, last));
    }
    static int SchienePolygone() {
        ScratchMesh schiene;
        MakeTesk3Kleiderstange(schiene, 980);
        return schiene->polygonCount;
    }
    // The polygons of the top shelf board (a trapezoid board with its end).
    static int BrettPolygone() {
        ScratchMesh brett;
        MeshMakeTrapezoidBoardWithEnd(brett, 980, 980, 582, 582, 22, TextureId{});
        return brett->polygonCount;
    }

    int koerper = 0;
    TBoundingbox koerperBox;
};

TEST_F(Tesk3Eck45Zubehoer, AHalfDivisionStandsTurnedInTheRightLegAndRaisesTheTopShelves) {
    CZubehoerTesk3 zub;
    Fuellen(zub, {Halbteilung});
    const TTesk3DataEntry row = Row();
    Bauen(row, zub);
    // The division from the left leg's back panel (z 4) to the second side (s - 16), its back at the right
    // leg's back panel, turned by -90.
    ScratchMesh teilung;
    MakeTesk3Einteilung12(teilung, 984 - 20, 503 - 4, 1482, Tesk3Farbcode(row, 9));
    MeshTransform(teilung, 1000 - 4, 74, 4, -90.0f, 0.0f, 0.0f);
    const int ab = mesh->polygonCount - teilung->polygonCount + 1;
    EXPECT_EQ(test::MeshDigest(*mesh, ab), test::MeshDigest(teilung));
    EXPECT_GT(test::BoxOf(teilung).minX, 1000.0f - 586.0f + 16.0f) << "clear of the inner board";

    // The top shelves: the upper at 1842, the lower raised from 1490 to P + 1482; no clothes rail.
    const int n = BrettPolygone();
    EXPECT_FLOAT_EQ(Stueck(ab - n, ab - 1).minY, 74.0f + 1482.0f);
    EXPECT_FLOAT_EQ(Stueck(ab - 2 * n, ab - n - 1).minY, 1842.0f);
    const std::vector<int> chrom = test::PolygonsWithTexture(*mesh, ChromTexture);
    EXPECT_TRUE(std::all_of(chrom.begin(), chrom.end(), [&](int p) { return p >= ab; }))
        << "only the division's";
    // Without it the lower one stays at 1490 with the rail under it.
    const std::vector<int> schiene = test::PolygonsWithTexture(*leaf, ChromTexture);
    ASSERT_FALSE(schiene.empty());
    EXPECT_FLOAT_EQ(test::BoxOfPolygons(*leaf, test::Range(schiene.front() - n, schiene.front() - 1)).minY,
                    1490.0f);

    // On function rails the rotating fitting stands in its place: no division, the rail stays.
    CZubehoerTesk3 beide;
    Fuellen(beide, {Funktionsstange, Halbteilung});
    BuildTesk3Eckschrank45(*mesh, row, {.zub = &beide}, box);
    EXPECT_FALSE(test::PolygonsWithTexture(*mesh, ChromTexture).empty());
    ScratchMesh korb;
    MakeTesk3Drehkorb(korb, 1482, 0, 0);
    MeshTranslate(korb, 492, 74, 476);
    EXPECT_EQ(test::MeshDigest(*mesh, mesh->polygonCount - korb->polygonCount + 1), test::MeshDigest(korb));
}

TEST_F(Tesk3Eck45Zubehoer, ACornerShelfAddsA200WideCornerBoardAtX232WhereTheLeftLegHasRoom) {
    // With a right leg of 1200 the board stands at x 232; with one of 1000 it moves left to end at the inner
    // board (r - D(27) = 414).
    for (const auto& [r, x] : {std::pair{1200, 232.0f}, std::pair{1000, 214.0f}}) {
        SCOPED_TRACE(r);
        CZubehoerTesk3 zub;
        Fuellen(zub, {Eckfachboden});
        Bauen(Row({{"Breite2", r}}), zub);
        ASSERT_EQ(mesh->polygonCount, koerper + 6 + 6) << "the shelf's board and the corner board";
        // 300 above its shelf's board (600 below the lower top shelf), against the back.
        EXPECT_TRUE(test::NearBox(Stueck(koerper + 7, koerper + 12),
                                  test::MakeBox(x, x + 200.0f, 1190.0f, 1212.0f, 4.0f, 503.0f)));
        EXPECT_FLOAT_EQ(Stueck(koerper + 1, koerper + 6).minY, 890.0f);
    }
    // A plain shelf has no corner board.
    CZubehoerTesk3 zub;
    Fuellen(zub, {Fachboden});
    Bauen(Row(), zub);
    EXPECT_EQ(mesh->polygonCount, koerper + 6);
}

TEST_F(Tesk3Eck45Zubehoer, TheFirstShelvesStand600ApartBelowTheTopShelfOverTheLeftLeg) {
    // Five shelves: the first three take the heights 890, 290 and -310; the third and the rest fit nowhere.
    CZubehoerTesk3 zub;
    Fuellen(zub, {Fachboden}, 5);
    Bauen(Row(), zub);
    ASSERT_EQ(mesh->polygonCount, koerper + 2 * 6);
    // From the left side to the inner board, set back from the front like every shelf (D(30) - 4 at the left
    // side), widening along the slant by s - D(27).
    EXPECT_TRUE(test::NearBox(Stueck(koerper + 1, koerper + 6),
                              test::MakeBox(16.0f, 414.0f, 890.0f, 912.0f, 4.0f, 4.0f + 499.0f + 398.0f)));
    EXPECT_FLOAT_EQ(Stueck(koerper + 7, koerper + 12).minY, 290.0f);
    const TBoundingbox links = Stueck(koerper + 5, koerper + 5);
    EXPECT_FLOAT_EQ(links.maxZ - links.minZ, 499.0f) << "the board's depth at the left side";
}

TEST_F(Tesk3Eck45Zubehoer, EachHolderHangsAtTheSecondSideAndASecondOneOnTheLeftSide) {
    struct Fall {
        Eck45Zeile zeile;
        std::int32_t tiefer;
        void (*bauen)(TMeshData2&, bool zweiter);
        std::int32_t z;  // the left side's copy: at (18, L, z), turned so
        float gier, roll;
    };
    const Fall faelle[] = {
        {Hosenhalter, 180, [](TMeshData2& m, bool) { MakeTesk3Hosenhalter(m); }, 50, 0.0f, 180.0f},
        {Krawattenhalter, 250, [](TMeshData2& m, bool z) { MakeTesk3KrawattenGuertelHalter(m, z ? 4 : 5); },
         50, 0.0f, 0.0f},
        {Hakenleiste, 150, [](TMeshData2& m, bool) { MakeTesk3Hakenleiste(m); }, 50, 0.0f, 0.0f},
        {Utensilienkorb, 200, [](TMeshData2& m, bool) { MakeTesk3Utensilienkorb(m); }, 400, 180.0f, 0.0f},
    };
    int polygone = 0;  // of one of each
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        CZubehoerTesk3 zub;
        Fuellen(zub, {fall.zeile}, 2);
        Bauen(Row(), zub);
        // L: the rail at 1340, lowered by the holder's drop.
        const std::int32_t L = 1340 - fall.tiefer;
        ScratchMesh erwartet, teil;
        fall.bauen(teil, false);
        polygone += teil->polygonCount;
        PlaceAndAppend(erwartet, teil, Place(1000 - 50, L, 984 - 18, -90.0f));
        fall.bauen(teil, true);
        PlaceAndAppend(erwartet, teil, Place(18, L, fall.z, fall.gier, 0.0f, fall.roll));
        EXPECT_EQ(test::MeshDigest(*mesh, koerper + 1), test::MeshDigest(erwartet));
        // The first one hangs in the right leg in front of the second side (inner face at s - 16).
        const TBoundingbox erster = test::BoxOfPolygons(*mesh, test::Range(koerper + 1, koerper + 1));
        EXPECT_LE(erster.maxZ, 984.0f - 16.0f);
        EXPECT_GE(erster.minX, 1000.0f - 586.0f + 16.0f);
    }
    // All four stack down in this order; a single one of each hangs at the second side only.
    CZubehoerTesk3 alle;
    Fuellen(alle, {Hosenhalter, Krawattenhalter, Hakenleiste, Utensilienkorb});
    Bauen(Row(), alle);
    ASSERT_EQ(mesh->polygonCount - koerper, polygone);
    ScratchMesh korb;
    MakeTesk3Utensilienkorb(korb);
    EXPECT_FLOAT_EQ(Stueck(mesh->polygonCount - korb->polygonCount + 1, mesh->polygonCount).maxY,
                    1340.0f - 180 - 250 - 150 - 200 + 5);
}

TEST_F(Tesk3Eck45Zubehoer, EveryAccessoryStaysInsideTheBodyAndClearOfItsBoards) {
    // Shelves and holders twice over, the half division, the rotating fitting: each list alone.
    const std::vector<std::vector<std::int32_t>> listen{
        {Fachboden, Eckfachboden, Fachboden, Hosenhalter, Krawattenhalter, Hakenleiste, Utensilienkorb},
        {Eckfachboden, Hosenhalter, Utensilienkorb},
        {Halbteilung, Fachboden, Eckfachboden},
        {Funktionsstange, Fachboden, Hosenhalter}};
    // The inner board and the two top shelves' heights.
    const TBoundingbox innen = test::MakeBox(414.0f, 430.0f, 74.0f, 2224.0f - 22, 4.0f, 574.0f);
    for (std::size_t k = 0; k < listen.size(); ++k) {
        SCOPED_TRACE(k);
        CZubehoerTesk3 zub;
        for (const std::int32_t zeile : listen[k]) zub.AddZub(zeile, 2, TMRNix);
        zub.Analyse();
        Bauen(Row(), zub);
        ASSERT_GT(mesh->polygonCount, koerper);
        const TBoundingbox alles = Stueck(koerper + 1, mesh->polygonCount);
        EXPECT_TRUE(Innerhalb(alles, koerperBox)) << "inside the body";
        // Nothing above the lower top shelf (raised to P + 1482 over the half division and the fitting).
        const int ende = koerper - (zub.Get12EinteilungCount() > 0 ? 0 : SchienePolygone());
        const TBoundingbox oberboden = Stueck(ende - BrettPolygone() + 1, ende);
        EXPECT_FLOAT_EQ(oberboden.minY, k < 2 ? 1490.0f : 1556.0f);
        EXPECT_LE(alles.maxY, oberboden.minY + 0.01f);
        // Face by face none runs through the inner board; the rotating fitting is left out of this: its
        // crosses turn over the corner at its given place, which the inner board crosses.
        for (int p = koerper + 1; p <= mesh->polygonCount && k != 3; ++p)
            EXPECT_FALSE(Durchdringt(Stueck(p, p), innen)) << p;
    }
    // With both copies of every holder the left side's copies reach down to 460: the shelf at 890 is left
    // out, the one at 290 stays.
    CZubehoerTesk3 zub;
    Fuellen(zub, {Fachboden, Fachboden, Hosenhalter, Krawattenhalter, Hakenleiste, Utensilienkorb}, 2);
    Bauen(Row(), zub);
    std::vector<int> boeden = test::PolygonsWithTexture(*mesh, ColourTextureTable[2]);
    std::erase_if(boeden, [&](int p) { return p <= koerper; });
    ASSERT_EQ(boeden.size(), 6u) << "one board";
    const TBoundingbox boden = test::BoxOfPolygons(*mesh, boeden);
    EXPECT_FLOAT_EQ(boden.minY, 290.0f);
    EXPECT_FLOAT_EQ(boden.maxY, 312.0f);
}

TEST_F(Tesk3Eck45Zubehoer, ABodyTooLowForTheFittingsHeightGetsNoAccessories) {
    // 1482 above P must stay 30 under the top: h0 of 1586 is too low, 1587 is not. The body stays as without
    // a list (its top shelves are not raised, its rail stays).
    for (const Eck45Zeile unten : {Funktionsstange, Halbteilung}) {
        SCOPED_TRACE(unten);
        CZubehoerTesk3 zub;
        Fuellen(zub, {unten, Fachboden, Eckfachboden, Hosenhalter, Hakenleiste, GarderobeKlein});
        Bauen(Row(), zub, {.heightCut = 2224 - 1586});
        EXPECT_EQ(test::MeshDigest(*mesh), test::MeshDigest(*leaf));
        Bauen(Row(), zub, {.heightCut = 2224 - 1587});
        EXPECT_NE(test::MeshDigest(*mesh), test::MeshDigest(*leaf));
    }
}

TEST_F(Tesk3Eck45Zubehoer, SmallGarmentHoldersHangOutsideTheLeftSideOrTheSecondSide) {
    const auto halter = [&](std::int32_t anzahl, std::uint8_t ausfuehrung) {
        CZubehoerTesk3 zub;
        Fuellen(zub, {GarderobeKlein}, anzahl);
        Bauen(Row({{"Ausfuehrung", ausfuehrung}}), zub);
        return Stueck(koerper + 1, mesh->polygonCount);
    };
    // One: at the second side (turned toward it), or at the left side when the corner is last in a run.
    const TBoundingbox ecke = halter(1, 0);
    EXPECT_GE(ecke.minZ, 984.0f - 0.01f);
    EXPECT_NEAR((ecke.minX + ecke.maxX) / 2, 1000.0f - 293.0f + 16.0f, 1.0f);
    EXPECT_FLOAT_EQ(ecke.maxY, static_cast<float>(GetHeightDimension(223, 1)));
    const TBoundingbox links = halter(1, 2);
    EXPECT_LE(links.maxX, 0.01f);
    // Two: both.
    const TBoundingbox beide = halter(2, 0);
    EXPECT_LE(beide.minX, links.minX + 0.01f);
    EXPECT_GE(beide.maxZ, ecke.maxZ - 0.01f);
}

}  // namespace
}  // namespace kv
