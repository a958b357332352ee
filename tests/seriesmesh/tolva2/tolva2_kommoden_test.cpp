// Tests of the Tolva2 cupboards: the carcass by plinth kind, drawer fronts and their handles, door leaves
// by the build context, the TV board and the centred top unit; the make-up table.
#include "seriesmesh/tolva2/tolva2_kommoden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "mesh/lookups/build_context.h"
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
using test::MeshDigest;
using test::PolygonsWithTexture;
using test::Tolva2Row;

// Fixture for the cupboard tests. The helpers read the mesh of the last Build and look for colour
// 9 and front 17, the values Tolva2Row supplies. A test that changes either field would get empty
// lists from them.
class Tolva2Kommoden : public test::Tolva2BuildTest {
protected:
    std::size_t Anzahl(TextureId t) const { return PolygonsWithTexture(*mesh, t).size(); }
    // The outer faces of the door leaves (the row's front picture of colour 9, front 17).
    std::vector<int> Tueren() const { return PolygonsWithTexture(*mesh, FrontTexture(9, 17)); }
    // The boxes of the drawer fronts' outer faces, lowest first.
    std::vector<TBoundingbox> Fronten() const {
        std::vector<TBoundingbox> boxes;
        // Drawer fronts are found by the Sk picture of the colour and doors by the front picture,
        // so the two helpers do not pick up each other's faces.
        for (const int p : PolygonsWithTexture(*mesh, ColourTextureSk(9)))
            boxes.push_back(BoxOfPolygons(*mesh, {p}));
        // Polygons come in the order they were built, which need not be by height. Sorting by
        // lower edge lets a test take index 0 as the bottom front.
        std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.minY < b.minY; });
        return boxes;
    }
};

TEST_F(Tolva2Kommoden, AnotherPlinthKindBuildsTheFramelessCaseWithLowDoors) {
    Build(Tolva2Row({{"Sockel", 0}, {"Griff", 0}}));
    // Both counts must be taken now, since the next Build replaces the mesh. They are the
    // reference for the drop of 18 and 6 polygons in the frameless case.
    const std::size_t korpus = Anzahl(ColourTexture(11)), innen = Anzahl(ColourTexture(2));
    Build(Tolva2Row({{"Sockel", 2}, {"Griff", 0}}));
    // Top (its underside inside), inner bottom and shelves stay; back panel, sides, bottom and feet go.
    EXPECT_EQ(Anzahl(ColourTexture(11)), korpus - 18);
    EXPECT_EQ(Anzahl(ColourTexture(2)), innen - 6);
    // Griff 0 adds no aluminium, so a count of zero here speaks for the feet.
    EXPECT_EQ(Anzahl(Aluminium()), 0u);
    const std::vector<int> tueren = Tueren();
    ASSERT_EQ(tueren.size(), 2u);
    const TBoundingbox b = BoxOfPolygons(*mesh, tueren);
    EXPECT_FLOAT_EQ(b.minY, 16.0f);
    EXPECT_FLOAT_EQ(b.maxY, 116.0f);
    // On the floor the doors reach the top board; on feet they start above them.
    Build(Tolva2Row({{"Sockel", 0}}));
    // The carcass is 800 high, so the doors end 16 below its top, at 784. That is the same 16 that
    // lies under them in the frameless case.
    EXPECT_FLOAT_EQ(BoxOfPolygons(*mesh, Tueren()).maxY, 784.0f);
    Build(Tolva2Row({{"Sockel", 1}, {"Griff", 0}}));
    // The feet are 35 high and the doors start 16 above them: 35 + 16 = 51. The upper edge stays
    // at 784, so the doors get shorter and are not moved up.
    EXPECT_FLOAT_EQ(BoxOfPolygons(*mesh, Tueren()).minY, 51.0f);
    EXPECT_FLOAT_EQ(BoxOfPolygons(*mesh, Tueren()).maxY, 784.0f);
    const TBoundingbox fuesse = BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, Aluminium()));
    EXPECT_FLOAT_EQ(fuesse.maxY, 35.0f) << "four round feet";
    // The feet keep 15 from either side of the 1000 width. The 0.5 is wide because a round drawn
    // with straight edges need not have a corner exactly at its outermost point.
    EXPECT_NEAR(fuesse.minX, 15.0f, 0.5f);
    EXPECT_NEAR(fuesse.maxX, 985.0f, 0.5f);
}

TEST_F(Tolva2Kommoden, TheBedsideTableWithThreeDrawersHasATallerBottomFront) {
    Build(Tolva2Row({{"Artikelname", 16},
                     {"Code123", 2},
                     {"Code121", 0},
                     {"Sockel", 0},
                     {"HoeheN", 45},
                     {"AufsatzOffset", 50}}));
    // The middle front is the measure for the other two: the top one must equal it and the bottom
    // one be 50 higher. The heights themselves are left open, so a change to the gaps does not
    // break the test as long as this relation holds.
    const std::vector<TBoundingbox> fronten = Fronten();
    ASSERT_EQ(fronten.size(), 3u);
    const float unten = fronten[0].maxY - fronten[0].minY, mitte = fronten[1].maxY - fronten[1].minY;
    EXPECT_FLOAT_EQ(unten, mitte + 50.0f);
    EXPECT_FLOAT_EQ(fronten[2].maxY - fronten[2].minY, mitte);
    // Every front carries its strip handle (two boxes each).
    EXPECT_EQ(Anzahl(Aluminium()), 3u * 12u);
}

TEST_F(Tolva2Kommoden, TheFourDrawerChestOfSeriesSixTakesTheLongBar) {
    const test::Fields vier{{"Artikelname", 11}, {"Code123", 3}, {"Code121", 0}, {"Sockel", 0}};
    // Two copies of the same chest that differ in the handle alone, so equal digests mean that
    // handles 5 and 8 give the same mesh down to the last part.
    test::Fields mit5 = vier, mit8 = vier;
    mit5.push_back({"Griff", 5});
    mit8.push_back({"Griff", 8});
    Build(Tolva2Row(mit5));
    const std::string stange = MeshDigest(*mesh);
    Build(Tolva2Row(mit8));
    EXPECT_EQ(MeshDigest(*mesh), stange);
    // One polygon is enough to measure the bar, whose first aluminium face runs its full length of
    // 230 along x.
    const TBoundingbox griff = BoxOfPolygons(*mesh, {PolygonsWithTexture(*mesh, Aluminium()).front()});
    EXPECT_FLOAT_EQ(griff.maxX - griff.minX, 230.0f);
    // With just the series changed to 19, handle 8 no longer gives the bar of handle 5. The
    // replacement therefore hangs on the series as well as on the layout.
    mit8.push_back({"Modellreihe", 19});
    Build(Tolva2Row(mit8));
    EXPECT_NE(MeshDigest(*mesh), stange);
}

TEST_F(Tolva2Kommoden, HandlesOnWideFronts) {
    // The expected count is handles times polygons per handle. A 115 bar is 3 boxes, 18 polygons;
    // a strip is 2 boxes, 12. Handle 4 on a 100 wide front gives two bars, 36, and on a 50 wide
    // one a single bar, 18. Handle 8 at width 100 gives one strip in series 19 and 60 but two in 6
    // and 54.
    struct Fall {
        int griff, series, breite;
        std::size_t teile;  // aluminium polygons
    };
    // A 115 bar is three boxes, a strip two.
    for (const Fall f :
         {Fall{4, 6, 100, 2 * 18}, Fall{4, 6, 50, 18}, Fall{8, 19, 100, 12}, Fall{8, 60, 100, 12},
          Fall{8, 6, 100, 2 * 12}, Fall{8, 54, 100, 2 * 12}, Fall{8, 19, 50, 12}}) {
        SCOPED_TRACE(testing::Message() << f.griff << " " << f.series << " " << f.breite);
        // Plinth 0 has no aluminium feet, so what is counted below is handles alone.
        Build(Tolva2Row({{"Artikelname", 15},
                         {"Code123", 0},
                         {"Code121", 0},
                         {"Sockel", 0},
                         {"Griff", f.griff},
                         {"Modellreihe", f.series},
                         {"AufsatzOffset", f.breite}}));
        EXPECT_EQ(Anzahl(Aluminium()), f.teile);
    }
    // The table holds separate entries for drawer fronts and doors, so one handle number can mean
    // a different shape on each.
    EXPECT_EQ(Tolva2GriffTafel(4).front, TTolva2FrontGriff::Stange115);
    EXPECT_EQ(Tolva2GriffTafel(47).tuer, TTolva2TuerGriff::Leiste370);
}

TEST_F(Tolva2Kommoden, DoorsFollowTheBuildContext) {
    Build(Tolva2Row());
    EXPECT_EQ(Tueren().size(), 2u);
    // Kept from the build with doors, so that the empty result below has something to be compared
    // with: the last check of this part confirms that colour 9 was there before the doors were
    // switched off.
    const std::size_t fronten = PolygonsWithTexture(*mesh, ColourTexture(9)).size();
    // CurrentBuild is shared state that the builders read while they run. It must be set before
    // Build, and the value stays for later builds until it is set again.
    CurrentBuild().doorsShown = false;
    Build(Tolva2Row());
    EXPECT_TRUE(Tueren().empty());
    EXPECT_TRUE(PolygonsWithTexture(*mesh, ColourTexture(9)).empty());
    Build(Tolva2Row({{"Artikelname", 16}, {"Code123", 2}, {"Code121", 2}}));
    EXPECT_EQ(Fronten().size(), 3u) << "the drawer fronts remain";
    EXPECT_GT(fronten, 0u);

    CurrentBuild().doorsShown = true;
    // At 90 degrees a leaf lies in a plane of constant x, so its width shows along z and its
    // extent along x drops to 0. A leaf is 484 wide, 16 less than half of the 1000 cupboard, and
    // its hinge is at x 0 or x 1000.
    CurrentBuild().doorOpening = 90.0f;
    Build(Tolva2Row());
    const std::vector<int> tueren = Tueren();
    ASSERT_EQ(tueren.size(), 2u);
    // Both leaves stand along z at their hinges, 484 wide.
    for (const int p : tueren) {
        const TBoundingbox b = BoxOfPolygons(*mesh, {p});
        EXPECT_NEAR(b.maxX - b.minX, 0.0f, 1e-3f);
        EXPECT_NEAR(b.maxZ - b.minZ, 484.0f, 1e-2f);
        EXPECT_TRUE(std::abs(b.minX) < 1e-3f || std::abs(b.minX - 1000.0f) < 1e-3f) << b.minX;
    }
}

TEST_F(Tolva2Kommoden, TheTVBoardStandsOnTheTopAndGrowsTheBox) {
    const test::Tolva2Liste zub{test::kTVPlatte};
    Build(Tolva2Row());
    const TBoundingbox ohne = box;
    Build(Tolva2Row(), &zub);
    // Unlike the bed box and the lamps, the TV board counts towards the box and raises it by 400.
    // Its width and floor level must stay as they were.
    EXPECT_FLOAT_EQ(box.maxY, ohne.maxY + 400.0f);
    EXPECT_NEAR(box.minX, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(box.maxX, 1000.0f);
    EXPECT_EQ(box.minY, ohne.minY);
    // A narrower board stands centred.
    Build(Tolva2Row({{"AufsatzOffset", 160}}), &zub);
    EXPECT_FLOAT_EQ(box.maxX, 1600.0f);
    // Colour 2 also covers inner faces of the carcass, so the upper edge alone speaks for the
    // board: 800 + 400 = 1200.
    const TBoundingbox platte = BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, ColourTexture(2)));
    EXPECT_FLOAT_EQ(platte.maxY, 1200.0f);
    // The preview takes no list, so the mesh ends at the cupboard's own 800.
    BuildTolva2PreviewMesh(*mesh, Tolva2Row());
    EXPECT_FLOAT_EQ(BoxOf(*mesh).maxY, 800.0f);
}

TEST_F(Tolva2Kommoden, TheTopUnitIsCentredOnXZero) {
    Build(Tolva2Row({{"Artikelname", 14}}));
    EXPECT_FLOAT_EQ(box.minX, -500.0f);
    EXPECT_FLOAT_EQ(box.maxX, 500.0f);
    // The mesh is shifted along with the box; moving just one of them would draw the unit beside
    // its measured place. Kind 10 below shows the usual origin at the left edge.
    EXPECT_FLOAT_EQ(BoxOf(*mesh).minX, -500.0f);
    Build(Tolva2Row({{"Artikelname", 10}}));
    EXPECT_NEAR(box.minX, 0.0f, 1e-3f);
}

TEST_F(Tolva2Kommoden, EveryKindHandleAndLayoutBuildsASoundMesh) {
    for (int art = 10; art <= 17; ++art)
        for (int griff = 0; griff <= 60; ++griff)
            for (const int layout : {0, 1, 2, 3, 4}) {
                SCOPED_TRACE(testing::Message() << art << " " << griff << " " << layout);
                // The opening runs from -30 to 30 along with the handle number, so negative and
                // closed positions are built too. The loops make 8 x 61 x 5 = 2440 meshes.
                CurrentBuild().doorOpening = static_cast<float>(griff - 30);
                // The loop has no expectation of its own, so a failure has to come out of Build;
                // the trace above then names the kind, handle and layout.
                Build(Tolva2Row(
                    {{"Artikelname", art}, {"Griff", griff}, {"Code123", layout}, {"Code121", layout % 3}}));
            }
}

TEST_F(Tolva2Kommoden, TheMakeUpTable) {
    Build(Tolva2Row({{"Artikelname", 18}, {"AufsatzOffset", 120}, {"HoeheN", 90}, {"TiefeN", 45}}));
    EXPECT_TRUE(test::NearBox(box, BoxOf(*mesh)));
    EXPECT_FLOAT_EQ(box.maxY, 900.0f);
    // Seven segments with four sides each plus the two end faces make 30 polygons. Added to those
    // in colour 11 they must give the whole mesh, so a part in a third texture fails the last
    // check.
    EXPECT_EQ(Anzahl(SchwarzGlattTexture), 4u * 7u + 2u) << "the bow handle";
    // Every board in colour A.
    EXPECT_EQ(Anzahl(ColourTexture(11)) + Anzahl(SchwarzGlattTexture),
              static_cast<std::size_t>(mesh->polygonCount));
}

}  // namespace
}  // namespace kv
