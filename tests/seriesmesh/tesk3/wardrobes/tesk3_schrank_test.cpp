// Tests of the Tesk3 wardrobe compartment: carcass, cuts, drawer block, door layouts, fittings, lamps.
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/tesk3/dimension_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::MeshAudit;
using test::PolygonsWithTexture;

// Accessory rows 1: inner mirror, 2: cornice lamp.
constexpr const char* kZubehoer =
    "tesk3zub Zubehoername=20 Artikelnummer=Z-SPIEGEL\n"
    "tesk3zub Zubehoername=30 Artikelnummer=Z-LAMPE\n";

// A 100-wide wardrobe of series 1, plain white front, no handle, one left door.
constexpr const char* kSchrank =
    "Modellreihe=1 Artikelname=1 BreiteN=100 HoeheN=223 TiefeN=58 Aussenfarbe=2 Farbe=2 Farbe3=26 Front=1 "
    "Griff=5 TuerenAnzahl=2";

class Tesk3Schrank : public ::testing::Test {
protected:
    Tesk3Schrank() { ResetBuildContext(); }
    ~Tesk3Schrank() override { ResetBuildContext(); }

    test::TextureTablesScope textures;
    test::CatalogueScope catalogue{kZubehoer, test::RowOrder::AsGiven};
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    TBoundingbox box;

    static TTesk3DataEntry Row(const test::Fields& changes = {}) {
        return test::CatalogueRow<TTesk3DataEntry>(kSchrank, changes);
    }
    void Build(const TTesk3DataEntry& row, const Tesk3BuildArgs& args = {}) {
        test::Prefill(*mesh);
        BuildTesk3Schrank(*mesh, row, args, box);
        ASSERT_TRUE(MeshAudit(*mesh));
    }
    static std::int32_t H(int k) { return GetHeightDimension(223, k); }
    static std::int32_t W(int k) { return GetWidthDimension(100, k); }
    static std::int32_t D(int k) { return GetDepthDimension(58, k); }
    // The polygons from the n-th on (the door leaves follow the carcass).
    std::vector<int> From(int first) const { return test::Range(first, mesh->polygonCount); }
};

constexpr int kKorpus = 5 * 6;  // back panel, side, top, bottom, plinth board
// Without accessories a body above 202 cm gets two plain top shelves (type 6 of series 1 boards with edge
// strips) before its drawer block and doors.
constexpr int kOberboeden = 2 * 6;
constexpr int kTuerenAb = kKorpus + kOberboeden + 1;

TEST_F(Tesk3Schrank, WithoutAccessoriesAndDoorsOnlyTheCarcassAndTopShelves) {
    CurrentBuild().doorsShown = false;
    Build(Row());
    EXPECT_EQ(mesh->polygonCount, kKorpus + kOberboeden);
    EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, W(14), 0, H(0), 0, D(27))));
    EXPECT_TRUE(test::NearBox(box, BoxOf(*mesh)));
    for (const int kranz : {1, 4}) {
        Build(Row({{"Hoehenstufe", kranz}}));
        EXPECT_EQ(mesh->polygonCount, kKorpus + 2 * 6 + kOberboeden) << kranz;
        EXPECT_FLOAT_EQ(box.maxY, static_cast<float>(H(1))) << "the cornice tops the body";
    }
    Build(Row({{"Hoehenstufe", 2}}));
    EXPECT_EQ(mesh->polygonCount, kKorpus + kOberboeden);
}

TEST_F(Tesk3Schrank, TheDepthCutMovesTheCarcassForwardAndLeavesTheDoors) {
    Build(Row());
    const std::vector<int> tuer = From(kTuerenAb);
    const TBoundingbox volleTuer = BoxOfPolygons(*mesh, tuer);
    Build(Row(), {.depthCut = 100});
    EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, W(14), 0, H(0), 100, D(27))));
    EXPECT_TRUE(test::NearBox(BoxOfPolygons(*mesh, tuer), volleTuer));
    EXPECT_NEAR((volleTuer.minZ + volleTuer.maxZ) / 2, D(21) - 24, 1.0f) << "the leaf's middle at D(21) - 24";
}

TEST_F(Tesk3Schrank, AThreeDrawerBlockRaisesAndShortensTheDoors) {
    Build(Row());
    const int ohneBlock = mesh->polygonCount;
    const TBoundingbox tuer = BoxOfPolygons(*mesh, From(kTuerenAb));
    // With a drawer block the body keeps one top shelf.
    Build(Row({{"Schubkasten", 3}}));
    const int block = mesh->polygonCount - ohneBlock + 6;
    ASSERT_GE(block, 12);
    const int ab = kKorpus + 6 + 1;
    const TBoundingbox hoeher = BoxOfPolygons(*mesh, From(ab + block));
    EXPECT_FLOAT_EQ(hoeher.minY, tuer.minY + 570.0f);
    EXPECT_FLOAT_EQ(hoeher.maxY - hoeher.minY, tuer.maxY - tuer.minY - 570.0f);
    const TBoundingbox schub = BoxOfPolygons(*mesh, test::Range(ab, ab + block - 1));
    EXPECT_FLOAT_EQ(schub.minY, 74.0f);
    EXPECT_FLOAT_EQ(schub.maxY, 74.0f + 570.0f);
}

TEST_F(Tesk3Schrank, InnerMirrorsOfTwoLeavesGoRightFirst) {
    const TTesk3DataEntry row = Row({{"TuerenAnzahl", 12}, {"TuerenArt", 1}});
    for (const int spiegel : {1, 2}) {
        CZubehoerTesk3 zub;
        zub.AddZub(1, spiegel, TMRNix);
        zub.Analyse();
        Build(row, {.zub = &zub});
        const std::vector<int> bilder = PolygonsWithTexture(*mesh, SpiegelTexture);
        const float mitte = static_cast<float>(W(14)) / 2;
        int links = 0, rechts = 0;
        for (const int p : bilder) (BoxOfPolygons(*mesh, {p}).minX < mitte ? links : rechts)++;
        EXPECT_GT(rechts, 0) << spiegel;
        EXPECT_EQ(links > 0, spiegel == 2) << spiegel;
    }
}

// The long bar of handle 26 on the tall leaf of a stacked pair: over the 570 leaf it stands 250 above the
// leaf's lower edge; under it the rule's 830 would carry it 900 up past the leaf's top onto the 570 leaf, so
// it ends 10 below the tall leaf's top. The 570 leaf takes the short bar, on the leaf.
TEST_F(Tesk3Schrank, TheTallLeafsHandleStandsOnTheTallLeafOverOrUnderThe570Leaf) {
    // Series 70 takes its width from the row; handle 26 is a long bar.
    for (const int layout : {4, 8}) {
        SCOPED_TRACE(layout);
        const TTesk3DataEntry row =
            Row({{"Modellreihe", 70}, {"Breite", 1000}, {"Griff", 26}, {"TuerenAnzahl", layout}});
        Build(row);
        // The handles: narrow pieces in front of the leaves' faces.
        std::vector<int> griff;
        for (const int p : From(kKorpus + 1))
            if (const TBoundingbox b = BoxOfPolygons(*mesh, {p});
                b.minZ > static_cast<float>(D(21) - 24 + 8) + 0.5f && b.maxX - b.minX <= 30.0f)
                griff.push_back(p);
        ASSERT_FALSE(griff.empty());
        const float tallUnten = layout == 4 ? 74.0f : 74.0f + 580.0f;
        const float tallOben = tallUnten + static_cast<float>(H(7) - 580);
        const float kurzUnten = layout == 4 ? tallOben + 10.0f : 74.0f;
        float lang = 1e9f, langOben = 0.0f, kurzOben = 0.0f;
        for (const int p : griff) {
            const TBoundingbox b = BoxOfPolygons(*mesh, {p});
            if (b.minY >= tallUnten && b.minY < tallOben) {
                lang = std::min(lang, b.minY);
                langOben = std::max(langOben, b.maxY);
            } else {
                EXPECT_GE(b.minY, kurzUnten);
                kurzOben = std::max(kurzOben, b.maxY);
            }
        }
        EXPECT_LE(kurzOben, kurzUnten + 570.0f);
        if (layout == 8) {
            EXPECT_FLOAT_EQ(lang, tallUnten + 250.0f);
        } else {
            EXPECT_FLOAT_EQ(langOben, tallOben - 10.0f);
            EXPECT_GT(lang, tallUnten + 500.0f) << "still the long bar";
        }
    }
}

TEST_F(Tesk3Schrank, LampsAndConesOnlyWithTheDoorsExactlyClosed) {
    CZubehoerTesk3 zub;
    zub.AddZub(2, 1, TMRNix);
    zub.Analyse();
    Tesk3BuildArgs args{.zub = &zub};
    args.lamps.Anzahl = 3;
    for (int i = 1; i <= 3; ++i) args.lamps.Eintrag[i].Position = 200.0 * i;
    Build(Row(), args);
    const std::vector<int> kegel = PolygonsWithTexture(*mesh, LichtkegelTexture);
    ASSERT_EQ(kegel.size(), 4u) << "the cornice lamp of the list and one cone per lamp entry";
    for (int i = 1; i <= 3; ++i) {
        const TBoundingbox b = BoxOfPolygons(*mesh, {kegel[static_cast<std::size_t>(i)]});
        EXPECT_FLOAT_EQ((b.minX + b.maxX) / 2, 200.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(b.maxY, static_cast<float>(H(0)));
    }
    CurrentBuild().doorOpening = 5.0f;
    Build(Row(), args);
    EXPECT_TRUE(PolygonsWithTexture(*mesh, LichtkegelTexture).empty());
}

TEST_F(Tesk3Schrank, EveryLayoutBuildsItsLeavesWithinReach) {
    for (int layout = 0; layout <= 24; ++layout)
        for (const int art : {0, 1})
            for (const int typ : {1, 6}) {
                SCOPED_TRACE(testing::Message() << "layout " << layout << " art " << art << " type " << typ);
                Build(Row(
                    {{"TuerenAnzahl", layout}, {"TuerenArt", art}, {"Artikelname", typ}, {"Spiegel", 2}}));
                const bool tueren = layout >= 2 && layout <= 19;
                const int ab = kKorpus + (typ == 6 ? 2 * 18 : kOberboeden);
                EXPECT_EQ(mesh->polygonCount > ab, tueren);
                if (!tueren) continue;
                const TBoundingbox b = BoxOfPolygons(*mesh, From(ab + 1));
                EXPECT_GE(b.minX, -1.0f);
                EXPECT_LE(b.maxX, static_cast<float>(W(14)) + 20.0f);
                EXPECT_GE(b.minY, 74.0f);
            }
}

TEST_F(Tesk3Schrank, CutsThatLeaveNoCarcassBuildNothingAndOverflowFails) {
    Build(Row(), {.heightCut = H(0)});
    EXPECT_EQ(mesh->polygonCount, 0);
    EXPECT_THROW(BuildTesk3Schrank(*mesh, Row(), {.widthCut = INT32_MIN}, box), ERangeError);
}

}  // namespace
}  // namespace kv
