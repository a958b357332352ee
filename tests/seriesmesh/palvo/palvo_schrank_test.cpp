// Tests of the Palvo shelf unit: panel and rods, placeholders by series and panel type, the stack levels of
// its accessories with their stored heights, polygon ranges and boxes, and the sub-elements on top.
#include "seriesmesh/palvo/palvo_schrank.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "elements/palvo/zub_palvo.h"
#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/dispatch/series_mesh.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/options_scope.h"
#include "support/palvo_fixture.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::MeshAudit;
using test::PalvoZubRow;
using test::PolygonsWithTexture;

class PalvoSchrankTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::PublishPalvoCatalogue(plan, test::kPalvoRegalZubehoer);
        row.SetModellreihe(5);
        row.SetArtikelname(PalvoArt::kRegalwangen);
        row.SetFarbe(2);
        row.SetHoeheN(200);
    }

    // Accessories by article number, in list order; `yPos` -1 unless given.
    void Zub(std::initializer_list<std::string_view> artikel, std::int32_t yPos = -1) {
        for (const std::string_view a : artikel) zub.AddZub(PalvoZubRow(a), 1, yPos, TMRPalvo);
    }
    void Bauen(std::int32_t W, std::int32_t Ht, TPalvoRegalWange typ = TTRW97, std::int32_t Hn = -1,
               TPalvoElement* element = nullptr) {
        BuildPalvoSchrank(*mesh, element, row, box,
                          {.W = W, .Ht = Ht, .Hn = Hn < 0 ? Ht : Hn, .wangenTyp = typ}, &zub);
        ASSERT_TRUE(MeshAudit(*mesh));
    }
    std::vector<std::int32_t> Hoehen() const {
        std::vector<std::int32_t> y;
        for (std::int32_t i = 1; i <= zub.zubCount; ++i) y.push_back(zub.Entry(i).yPos);
        return y;
    }
    // The bottom of the part entry i draws.
    float Unterkante(std::int32_t i) const {
        const CZubEntry& e = zub.Entry(i);
        return BoxOfPolygons(*mesh, test::Range(e.polyNrFirst, e.PolyNrLast)).minY;
    }
    bool Gebaut(std::int32_t i) const {
        return zub.Entry(i).PolyNrLast >= zub.Entry(i).polyNrFirst && zub.Entry(i).polyNrFirst > 0;
    }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    test::TextureTablesScope textures;
    TDataElementArrayEntry row;
    CZubehoerPalvo zub;
    TBoundingbox box;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
};

TEST_F(PalvoSchrankTest, TheClosingPanelShowsItsPanelAndRodsOnly) {
    test::Prefill(*mesh);
    Bauen(0, 2000, TTRWLetzte);
    EXPECT_TRUE(PolygonsWithTexture(*mesh, PlatzhalterTexture).empty());
    const std::vector<int> panel = PolygonsWithTexture(*mesh, ColourTexture(2));
    const std::vector<int> rods = PolygonsWithTexture(*mesh, Aluminium());
    EXPECT_EQ(panel.size() + rods.size(), static_cast<std::size_t>(mesh->polygonCount));
    EXPECT_TRUE(test::NearBox(BoxOfPolygons(*mesh, panel), test::MakeBox(0, 32, 0, 2000, 140, 340)));
    // The rods run from the wall to the panel at 200 and Ht - 200.
    const TBoundingbox stangen = BoxOfPolygons(*mesh, rods);
    EXPECT_NEAR(stangen.minZ, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(stangen.maxZ, 140.0f);
    EXPECT_FLOAT_EQ(stangen.minY, 200.0f - 16.0f);
    EXPECT_FLOAT_EQ(stangen.maxY, 1800.0f + 16.0f);
    EXPECT_TRUE(test::NearBox(box, BoxOf(*mesh)));
}

TEST_F(PalvoSchrankTest, AStandardUnitShowsThePlaceholderOnlyWithoutAccessories) {
    struct Case {
        std::uint8_t series;
        TPalvoRegalWange typ;
        TextureId bild;  // without accessories; 0 none
    };
    const Case cases[] = {{5, TTRW49, PlatzhalterTexture},   {16, TTRW97, PlatzhalterTexture},
                          {57, TTRWEck, PlatzhalterTexture}, {55, TTRW55, RotTexture},
                          {55, TTRW110, RotTexture},         {55, TTRW49, kNoTexture},
                          {18, TTRW49, kNoTexture},          {5, TTRW55, kNoTexture}};
    for (const Case& c : cases) {
        row.SetModellreihe(c.series);
        zub.DeleteAllZub();
        Bauen(490, 2000, c.typ);
        const std::vector<int> bild = PolygonsWithTexture(*mesh, c.bild ? c.bild : PlatzhalterTexture);
        EXPECT_EQ(bild.empty(), !c.bild) << int(c.series) << " " << int(c.typ);
        Zub({"RZ-FB4"});
        Bauen(490, 2000, c.typ);
        EXPECT_TRUE(PolygonsWithTexture(*mesh, PlatzhalterTexture).empty()) << int(c.series);
        EXPECT_TRUE(PolygonsWithTexture(*mesh, RotTexture).empty()) << int(c.series);
    }
}

TEST_F(PalvoSchrankTest, ShelvesHangFromTheTopAndAStoredHeightStays) {
    Zub({"RZ-FB4", "RZ-FB5"});
    Bauen(970, 2000);
    EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{1700, 1400}));
    EXPECT_FLOAT_EQ(Unterkante(1), 1700.0f);
    // Description 1 makes the board 22 thick.
    EXPECT_FLOAT_EQ(zub.Entry(2).boundingbox.maxY - zub.Entry(2).boundingbox.minY, 22.0f);
    // A stored height keeps its place but still takes its step: the next shelf hangs below it.
    zub.DeleteAllZub();
    Zub({"RZ-FB4"}, 1000);
    Zub({"RZ-FB4"});
    Bauen(970, 2000);
    EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{1000, 1400}));
    EXPECT_FLOAT_EQ(Unterkante(1), 1000.0f);
}

TEST_F(PalvoSchrankTest, AShelfBelowTheDrawerStackIsNotBuilt) {
    Zub({"RZ-SE", "RZ-SE", "RZ-SE", "RZ-FB4", "RZ-FB4", "RZ-FB4"});
    Bauen(970, 1200);
    // Drawers at 100, 300, 500 (Q 700); shelves at 900, then 600 is below Q.
    EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{100, 300, 500, 900, -1, -1}));
    EXPECT_TRUE(Gebaut(4));
    EXPECT_FALSE(Gebaut(5));
    EXPECT_EQ(zub.Entry(5).polyNrFirst, 0);
    EXPECT_EQ(zub.Entry(5).PolyNrLast, 0);
}

TEST_F(PalvoSchrankTest, WithALiftItemsHangAboveIt1800AndBelow800) {
    Zub({"RZ-KL", "RZ-FB4", "RZ-FB4", "RZ-FB4", "RZ-FB4"});
    Bauen(970, 2200);
    EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{800, 1900, 500, 200, -1}));
    // The lift stands at 800; its knobs reach 25 above its bar at 1000.
    EXPECT_FLOAT_EQ(zub.Entry(1).boundingbox.maxY, 800.0f + 1025.0f);
    // Below 1800 the lift is not built.
    zub.DeleteAllZub();
    Zub({"RZ-KL"});
    Bauen(970, 1700);
    EXPECT_FALSE(Gebaut(1));
}

TEST_F(PalvoSchrankTest, ARailHangs225AboveItsLevel) {
    Zub({"RZ-FB4", "RZ-KS8", "RZ-KS27"});
    Bauen(970, 2000);
    EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{1700, 1400 + 225, 1100 + 225}));
    EXPECT_NEAR(BoxOfPolygons(*mesh, test::Range(zub.Entry(2).polyNrFirst, zub.Entry(2).PolyNrLast)).minY,
                1625.0f - 11.0f, 0.01f);
    EXPECT_FLOAT_EQ(zub.Entry(2).boundingbox.minZ, 240.0f - 11.0f);
}

TEST_F(PalvoSchrankTest, HeightsAboveTheLowerNeighbourAreLoweredForGood) {
    Zub({"RZ-FB4"}, 1900);
    Zub({"RZ-FB4"}, 1800);
    Zub({"RZ-FB4"}, 1000);
    Bauen(970, 2000, TTRW97, 1500);
    EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{1490, 1440, 1000}));
    Bauen(970, 2000, TTRW97, 2000);
    EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{1490, 1440, 1000}));
}

// A shelf kept from a taller build comes down to 10 under the panel's lower top and stays stored there; it is
// drawn under that top whatever its thickness (22, the corner board 32), so the unit is no higher than it
// stands.
TEST_F(PalvoSchrankTest, AShelfKeptFromATallerBuildIsDrawnUnderThePanelsTop) {
    for (const TPalvoRegalWange typ : {TTRW97, TTRWEck}) {
        SCOPED_TRACE(typ);
        zub.DeleteAllZub();
        Zub({"RZ-FB5"}, 2300);
        Bauen(970, 2200, typ);
        EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{2190}));
        EXPECT_FLOAT_EQ(box.maxY, 2200.0f);
        EXPECT_FLOAT_EQ(zub.Entry(1).boundingbox.maxY, 2200.0f);
    }
}

TEST_F(PalvoSchrankTest, APlinthBoardRaisesTheFloorStackAndOnlyTheLastIsBuilt) {
    Zub({"RZ-SB22", "RZ-SE", "RZ-SB21", "RZ-SR"});
    Bauen(970, 2000);
    // The search runs from the last shelf entry down: kind 22 (entry 1) comes after kind 21 (entry 3).
    EXPECT_TRUE(Gebaut(1));
    EXPECT_FALSE(Gebaut(3));
    // The plinth board in its second colour (16) on its four feet, the drawer at 300, the shoe rack above.
    EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{82, 300, -1, 800}));
    const CZubEntry& sockel = zub.Entry(1);
    EXPECT_TRUE(test::NearBox(sockel.boundingbox, test::MakeBox(32, 32 + 970, 0, 104, 0, 400), 0.01f));
    EXPECT_FALSE(PolygonsWithTexture(*mesh, ColourTexture(16)).empty());
    // The drawer's front shows the picture of its front colour.
    const std::vector<int> front = PolygonsWithTexture(*mesh, PalvoFrontTextur[16]);
    ASSERT_EQ(front.size(), 1u);
    EXPECT_GE(front[0], zub.Entry(2).polyNrFirst);
    EXPECT_LE(front[0], zub.Entry(2).PolyNrLast);
}

TEST_F(PalvoSchrankTest, AGlassFrontDrawerShowsTheFrostedPictureAndAGlassInnerFace) {
    Zub({"RZ-SE-GL"});
    Bauen(970, 2000);
    const std::vector<int> front = PolygonsWithTexture(*mesh, PalvoMilchglasTextur[16]);
    ASSERT_EQ(front.size(), 1u);
    int glas = 0;
    for (const int p : test::Range(zub.Entry(1).polyNrFirst, zub.Entry(1).PolyNrLast))
        glas += (mesh->polygons[p].flags & kPolygonGlass) != 0;
    EXPECT_EQ(glas, 1);
    EXPECT_FLOAT_EQ(zub.Entry(1).boundingbox.maxY, 400.0f);
}

TEST_F(PalvoSchrankTest, TheTrouserHolderHangsAt1300WhenAlmostAlone) {
    Zub({"RZ-HH", "RZ-FB4"});
    Bauen(970, 2000);
    EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{1300, 1700}));
    // Three wire strips across the unit, at z 0..128, 128..228 and 200..400.
    EXPECT_TRUE(
        test::NearBox(zub.Entry(1).boundingbox, test::MakeBox(32, 32 + 970, 1300, 1300, 0, 400), 0.01f))
        << ::testing::PrintToString(zub.Entry(1).boundingbox);
    zub.DeleteAllZub();
    Zub({"RZ-HH", "RZ-KS8"});
    Bauen(970, 2000);
    EXPECT_EQ(Hoehen(), (std::vector<std::int32_t>{1700, 1400 + 225}));
}

TEST_F(PalvoSchrankTest, EachEntryNamesItsOwnPolygonsAndBox) {
    Zub({"RZ-SB22", "RZ-SE", "RZ-FB4", "RZ-HH", "RZ-SR", "RZ-KS8", "RZ-ES", "RZ-FB5"});
    Bauen(970, 2200);
    int vorher = 0;
    for (std::int32_t i = 1; i <= zub.zubCount; ++i) {
        const CZubEntry& e = zub.Entry(i);
        ASSERT_TRUE(Gebaut(i)) << i;
        EXPECT_TRUE(
            test::NearBox(BoxOfPolygons(*mesh, test::Range(e.polyNrFirst, e.PolyNrLast)), e.boundingbox))
            << i;
        vorher += e.PolyNrLast - e.polyNrFirst + 1;
    }
    // Panel and rods come first; the accessories' ranges do not overlap.
    EXPECT_EQ(vorher, mesh->polygonCount - zub.Entry(1).polyNrFirst + 1);
    // The corner post stands at the right edge, 50 thick, the unit's height.
    EXPECT_TRUE(test::NearBox(zub.Entry(7).boundingbox, test::MakeBox(920, 970, 0, 2200, 0, 400)));
}

TEST_F(PalvoSchrankTest, TheGalleryShowsItsShelvesAsGlassAndTheElementItsOwn) {
    Zub({"RZ-FB4"});
    Bauen(970, 2000);
    const CZubEntry& e = zub.Entry(1);
    for (const int p : test::Range(e.polyNrFirst, e.PolyNrLast))
        EXPECT_TRUE(mesh->polygons[p].flags & kPolygonGlass) << p;
}

TEST_F(PalvoSchrankTest, SubElementsWithoutAPoseStandOneOnTheOther) {
    test::PalvoChain(plan, {{"PW-51", 970}});
    TPalvoElement& element = test::PalvoAt(1);
    for (int i = 0; i < 3; ++i) {
        auto sub = std::make_unique<TPalvoElement>(test::PalvoRow("PW-51"), 970, 400, TElement{});
        sub->BBoxMesh = test::MakeBox(0, 970, 0, 400.4f, 0, 400);
        element.SubElements[++element.SubElementCount] = std::move(sub);
    }
    element.SubElementPos[2].Coord.y = 1500.0f;  // placed by the user
    element.SubElementPos[2].Coord.x = 10.0f;
    Bauen(970, 2000, TTRW97, -1, &element);
    EXPECT_FLOAT_EQ(element.SubElementPos[1].Coord.x, 32.0f);
    EXPECT_FLOAT_EQ(element.SubElementPos[1].Coord.y, 0.0f);
    EXPECT_FLOAT_EQ(element.SubElementPos[2].Coord.x, 10.0f);
    EXPECT_FLOAT_EQ(element.SubElementPos[3].Coord.y, 1900.0f);
}

TEST_F(PalvoSchrankTest, TheElementBuildsItsUnitThroughTheRegisteredBuilder) {
    RegisterSeriesMeshBuilders();
    test::PalvoChain(plan, {{"PW-51", 970}, {"PW-51", 970}});
    TPalvoElement& element = test::PalvoAt(1);
    element.RegalWangenTyp = TTRW97;
    element.theZubehoer->AddZub(PalvoZubRow("RZ-FB4"), 1, TMRPalvo);
    element.BuildMeshes();
    EXPECT_EQ(ElementsHooks().lastPalvoSchrank.count, 0);
    EXPECT_EQ(element.theZubehoer->Entry(1).yPos, 1700);
    EXPECT_GT(element.ElementMesh->polygonCount, 0);
}

}  // namespace
}  // namespace kv
