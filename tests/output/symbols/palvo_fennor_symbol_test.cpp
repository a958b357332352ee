// The plan symbols of the Palvo wardrobe bodies with their accessory bands, the Palvo sliding-door line's
// doors and end panels, the Fennor fronts, and their installation into the hooks.
#include <gtest/gtest.h>

#include <vector>

#include "base/runtime_error.h"
#include "elements/core/elements_hooks.h"
#include "elements/palvo/zub_palvo.h"
#include "output/symbols/article_symbols.h"
#include "output/symbols/palvo_fennor_symbols.h"
#include "seriesmesh/seriesmesh_hooks.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh2d_kit.h"
#include "support/options_scope.h"

namespace kv {
namespace {

using namespace symbols;
using test::Box2D;
using test::QuadBox;
using test::Text2D;
using test::UsedTexts;
using Texts = std::vector<Text2D>;

// Gives the box around the quads from and to, both included and counted from 1. The copy starts
// from a cleared mesh, and the count goes up before each write, so the first quad lands in slot 1.
Box2D Span(const TMesh2D& mesh, long from, long to) {
    TMesh2D part;
    Mesh2DClear(part);
    for (long q = from; q <= to; ++q) part.Quads[++part.QuadCount] = mesh.Quads[q];
    return QuadBox(part);
}

// breite is in plan units, breiteN and tiefeN in tenths of them. The model number holds the
// one-byte umlaut, which the labels must show as UTF-8.
TDataElementArrayEntry Row(std::int16_t breite = 1000, std::int16_t breiteN = 100, std::int16_t tiefeN = 60) {
    TDataElementArrayEntry row{};
    row.SetModellnummer("M\xE4");
    row.SetArtikelnummer("row");
    row.SetBreite(breite);
    row.SetBreiteN(breiteN);
    row.SetTiefeN(tiefeN);
    return row;
}

// Palvo accessory rows 1..6: shelf 35 deep, drawer insert 45 deep, clothes rail, clothes lift, corner post
// 5 x 34, lighting (a kind that is not counted).
TPalvoDataZubehoerEntry Zub(std::uint8_t kind, std::int16_t breiteN = 0, std::int16_t tiefeN = 0) {
    TPalvoDataZubehoerEntry row{};
    row.SetZubehoername(kind);
    row.SetBreiteN(breiteN);
    row.SetTiefeN(tiefeN);
    return row;
}
// The values are row numbers counted from 1 and must keep the order of the list published in the
// fixture.
enum : std::int32_t { kShelf = 1, kDrawer, kRail, kLift, kPost, kLight };

class PalvoSymbolTest : public ::testing::Test {
protected:
    PalvoSymbolTest() {
        // AsGiven keeps the rows in the listed order, which the row constants rely on.
        catalogue.Publish(
            std::vector<TPalvoDataZubehoerEntry>{
                Zub(PalvoZubehoerFachboden, 97, 35), Zub(PalvoZubehoerSchubkasteneinsatz, 97, 45),
                Zub(PalvoZubehoerKleiderstange), Zub(PalvoZubehoerKleiderlift),
                Zub(PalvoZubehoerEckstollen, 5, 34), Zub(PalvoZubehoerBeleuchtung)},
            test::RowOrder::AsGiven);
    }
    // The band the frame spans with these accessories: its y range.
    Box2D Frame(std::initializer_list<std::int32_t> rows) {
        CZubehoerPalvo zub;
        for (const std::int32_t r : rows) zub.AddZub(r, 1, TMRPalvo);
        Mesh2DPalvoSchrank(mesh, Row(), "", 800, &zub);
        // The four frame quads are drawn last, so they are found from the end whatever comes
        // before them. The mesh stays filled, and callers go on to inspect it after Frame returns.
        return Span(mesh, mesh.QuadCount - 3, mesh.QuadCount);
    }
    test::OptionsScope options;
    test::CatalogueScope catalogue;
    TMesh2D mesh;
};

TEST_F(PalvoSymbolTest, TheClosingPanelAloneHasNoLabel) {
    Option.NRIN2D = true;
    // An inner width of 0 stands for the closing panel: one board 32 x 340 and no width label, but
    // still the numbers when NRIN2D is on.
    Mesh2DPalvoSchrank(mesh, Row(), "art", 0, nullptr);
    ASSERT_EQ(mesh.QuadCount, 1);
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 32, 340}));
    EXPECT_EQ(UsedTexts(mesh),
              (Texts{{TTTModellnummer, "M\u00e4", 0, 640}, {TTTArtiklennummer, "art", 0, 790}}));
}

TEST_F(PalvoSymbolTest, WithoutAccessoriesTwoPanelsAndTheDashedFreeSpace) {
    CZubehoerPalvo empty;
    // No list and an empty list must draw the same symbol. The cast gives both entries one pointer
    // type, without which the braced list could not be deduced.
    for (CZubehoerPalvo* zub : {static_cast<CZubehoerPalvo*>(nullptr), &empty}) {
        Mesh2DPalvoSchrank(mesh, Row(), "", 800, zub);
        EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "80", 400, 240}}));
        ASSERT_GT(mesh.QuadCount, 4);
        EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 32, 340}));
        // The second panel starts after the first one and the inner width: 32 + 800 = 832.
        EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{832, 0, 864, 340}));
        // From quad 3 on there are only dashes, which together outline the free space between the
        // panels.
        const Box2D outline = Span(mesh, 3, mesh.QuadCount);
        EXPECT_NEAR(outline.minX, 32, 0.01);
        EXPECT_NEAR(outline.maxX, 832, 0.01);
        EXPECT_NEAR(outline.minY, 0, 0.01);
        EXPECT_EQ(QuadBox(mesh.Quads[mesh.QuadCount]), (Box2D{827, 480, 832, 500}));  // the right line's end
    }
    Mesh2DPalvoSchrank(mesh, Row(), "", 805, nullptr);
    // The width of 805 is shown as "80" without its half, while the label's position keeps the
    // exact middle, 402.5.
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "80", 402.5f, 240}}));
}

TEST_F(PalvoSymbolTest, TheFrameSpansTheBandTheAccessoriesUse) {
    // The shelf reaches from 0 to 350 and the rail's 229 to 251 lies inside it, so the shelf alone
    // sets the band.
    EXPECT_EQ(Frame({kShelf, kRail}), (Box2D{32, 0, 832, 350}));
    EXPECT_EQ(mesh.QuadCount, 5);  // the panel, then the frame: no second panel, no dashes
    // Rail and lift are both centred on y 240, the rail 22 deep and the lift 180. Together they
    // therefore span no more than the lift.
    EXPECT_EQ(Frame({kRail}), (Box2D{32, 229, 832, 251}));
    EXPECT_EQ(Frame({kLift}), (Box2D{32, 150, 832, 330}));
    EXPECT_EQ(Frame({kRail, kLift, kLift}), (Box2D{32, 150, 832, 330}));
    EXPECT_EQ(Frame({kDrawer, kLight}), (Box2D{32, 0, 832, 450}));
    // Only kinds that are not counted: a band of height 0, its boards at 240..256 and 224..240.
    EXPECT_EQ(Frame({kLight}), (Box2D{32, 224, 832, 256}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{32, 240, 832, 256}));
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{32, 224, 832, 240}));
}

TEST_F(PalvoSymbolTest, TheFirstCornerPostEndsAtTheInnerWidth) {
    CZubehoerPalvo zub;
    zub.AddZub(kRail, 1, TMRPalvo);
    zub.AddZub(kPost, 2, TMRPalvo);
    Mesh2DPalvoSchrank(mesh, Row(), "", 800, &zub);
    // One panel, one post and four frame boards: two posts are in the list, but just the first is
    // drawn.
    ASSERT_EQ(mesh.QuadCount, 6);
    // The post is 50 wide and ends at the inner width of 800, so it starts at 750. The panel's
    // thickness of 32 is not added, unlike for the frame.
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{750, 0, 800, 340}));
    EXPECT_EQ(Span(mesh, 3, 6), (Box2D{32, 229, 832, 251}));
    EXPECT_EQ(zub.GetEckstollenCount(), 2);  // the list was recounted
}

TEST_F(PalvoSymbolTest, AnAccessoryRowOutsideTheTableIsARangeError) {
    CZubehoerPalvo zub;
    // The table has six rows, so 7 is the first number past its end. The error is expected from
    // the builder, not from AddZub.
    zub.AddZub(7, 1, TMRPalvo);
    EXPECT_THROW(Mesh2DPalvoSchrank(mesh, Row(), "", 800, &zub), ERangeError);
}

TEST_F(PalvoSymbolTest, SlidingDoorsAlternateBetweenTheTwoTracks) {
    // The track offsets are negative, but the board is drawn at the positive distance: -60 gives y
    // 60 to 76.
    const std::int32_t tracks[] = {-60, -36, -60};
    const float y[] = {60, 36, 60};
    for (int i = 0; i < 3; ++i) {
        Mesh2DPalvoSchiebetuer(mesh, Row(), "", 900, 2500, tracks[i]);
        ASSERT_EQ(mesh.QuadCount, 1);
        EXPECT_EQ(QuadBox(mesh), (Box2D{0, y[i], 900, y[i] + 16}));
        EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "900", 450, y[i] + 50}}));
    }
    Option.NRIN2D = true;
    Mesh2DPalvoSchiebetuer(mesh, Row(), "PT-1234567890123456789\xE4", 901, 2500, -36);
    // The middle of 901 is cut to 450. The article number has 23 characters and is shown whole, in
    // contrast to the Fennor fronts, which cut it to 20.
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "901", 450, 86},
                                      {TTTModellnummer, "M\u00e4", 450, 236},
                                      {TTTArtiklennummer, "PT-1234567890123456789\u00e4", 450, 386}}));
}

TEST_F(PalvoSymbolTest, EndPanelsStandBehindTheLineFront) {
    Option.NRIN2D = true;
    Mesh2DPalvoWange(mesh, Row(), "PE-53", 340, false, 2700);
    // The left panel lies outside the line, from x -16 to 0, and reaches back from the front by
    // its depth of 340.
    EXPECT_EQ(QuadBox(mesh), (Box2D{-16, -340, 0, 0}));
    EXPECT_EQ(UsedTexts(mesh),
              (Texts{{TTTModellnummer, "M\u00e4", -8, 200}, {TTTArtiklennummer, "PE-53", -8, 350}}));
    Mesh2DPalvoWange(mesh, Row(), "PE-53", 340, true, 2700);
    // The right panel starts at the line's full width, 2700, and adds its 16 beyond that.
    EXPECT_EQ(QuadBox(mesh), (Box2D{2700, -340, 2716, 0}));
}

TEST_F(PalvoSymbolTest, FennorFrontsByCountAndPosition) {
    // Each front of the table: the board in its track, an arrow tip at each marked end.
    for (const FennorFront& f : kFennorFronten) {
        SCOPED_TRACE(testing::Message() << f.position << " of " << f.anzahl);
        Mesh2DFennorTuer(mesh, Row(1000), "", f.position, f.anzahl);
        // The arrow flags count as 0 or 1, so a front has one to three quads.
        ASSERT_EQ(mesh.QuadCount, 1 + f.pfeilLinks + f.pfeilRechts);
        // An arrow tip takes 50 off the board at its end, so board and tips together still fill
        // exactly 0 to 1000. The tips also stand out 18 on either side of the 24 deep board.
        const float left = f.pfeilLinks ? 50.0f : 0.0f, right = f.pfeilRechts ? 950.0f : 1000.0f;
        const auto y = static_cast<float>(f.y);
        EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{left, y, right, y + 24}));
        EXPECT_EQ(QuadBox(mesh), (Box2D{0, y - 18, 1000, y + 42}));
        EXPECT_TRUE(UsedTexts(mesh).empty());
    }
    // The lookup takes the number of fronts first and then the position, the reverse of
    // Mesh2DFennorTuer.
    const FennorFront* first = FindFennorFront(2, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y, 50);
    EXPECT_TRUE(first->pfeilRechts && !first->pfeilLinks);
    EXPECT_EQ(FindFennorFront(2, 2)->y, 100);

    // Position 2 of 4 has no front in the table: nothing is drawn, and no error is raised.
    Mesh2DFennorTuer(mesh, Row(1000), "", 2, 4);
    EXPECT_EQ(mesh.QuadCount, 0);
    EXPECT_TRUE(UsedTexts(mesh).empty());
    Option.NRIN2D = true;
    Mesh2DFennorTuer(mesh, Row(1000, 90, 60), "FT-123456789012345678901", 2, 4);
    EXPECT_EQ(mesh.QuadCount, 0);
    // The number labels appear even without a front. They take their place from breiteN and
    // tiefeN: half of 900 is 450, and 800 is 200 beyond the depth of 600.
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTModellnummer, "M\u00e4", 450, 800},
                                      {TTTArtiklennummer, "FT-12345678901234567", 450, 950}}));
}

TEST_F(PalvoSymbolTest, RegisteringInstallsTheBuildersInPlaceOfTheStandIns) {
    test::HooksScope hooks;
    TMesh2D standIn;
    Mesh2DRect(standIn, 1, 1);
    SeriesmeshHooks().Mesh2DPalvoWange(standIn, Row(), "PE", 340, false, 0);
    EXPECT_EQ(standIn.QuadCount, 0);
    EXPECT_EQ(SeriesmeshHooks().lastPalvoWange.count, 1);
    EXPECT_EQ(SeriesmeshHooks().lastPalvoWange.artikelnummer, "PE");
    SeriesmeshHooks().Mesh2DPalvoSchiebetuer(standIn, Row(), "PT", 900, 2500, -36);
    EXPECT_EQ(SeriesmeshHooks().lastPalvoSchiebetuer.spurversatz, -36);

    RegisterSymbolBuilders();
    SeriesmeshHooks().Mesh2DPalvoWange(mesh, Row(), "", 340, false, 0);
    EXPECT_EQ(QuadBox(mesh), (Box2D{-16, -340, 0, 0}));
    SeriesmeshHooks().Mesh2DPalvoSchiebetuer(mesh, Row(), "", 900, 2500, -60);
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 60, 900, 76}));
    ElementsHooks().Mesh2DFennorTuer(mesh, Row(1000), "", 1, 2);
    EXPECT_EQ(mesh.QuadCount, 2);
    EXPECT_EQ(ElementsHooks().lastFennorTuer2D.count, 0);
    // The Palvo list reaches the builder through the element's base pointer.
    CZubehoerPalvo zub;
    zub.AddZub(kRail, 1, TMRPalvo);
    CZubBasis* basis = &zub;
    ElementsHooks().Mesh2DPalvoSchrank(mesh, Row(), "", basis, 800);
    EXPECT_EQ(Span(mesh, 2, 5), (Box2D{32, 229, 832, 251}));
    // The zeroed rows carry no expectation; the two calls just have to return without an error.
    ElementsHooks().Mesh2DOlvenaArticle(mesh, TOlvenaDataEntry{}, "");
    ElementsHooks().Mesh2DTolva2Article(mesh, TTolva2DataEntry{}, "");
}

}  // namespace
}  // namespace kv
