// Sessions of mouse and keys on the 3D view, headless: selection with and without Ctrl, the drags of a
// chain, a sub-element and an accessory with their limits and bumps, the chain turn, the free camera,
// the double-click lock, the cursor held during drags and the keys.
#include "ui/model/view/view_input.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue_tables.h"
#include "elements/core/marked_elements.h"
#include "elements/core/zub_basis.h"
#include "planning/chains/kette_logik.h"
#include "planning/file/planer_undo.h"
#include "planning/room/room_fit.h"
#include "storage/database.h"
#include "storage/options.h"
#include "support/view_fixture.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/view/hint_window.h"

namespace kv {
namespace {

using test::FakeElement;
using test::kCtrlLinks;
using test::kCtrlRechts;
using test::kLinks;
using test::kOhne;
using test::kRechts;
using test::kShiftLinks;
using test::kShiftRechts;
using test::Ref;

// The cast lets the plain number 16 stand for a series; Schraenke compares with it to give an
// element the second catalogue row instead of the first.
constexpr TModellReihe kZenta3 = static_cast<TModellReihe>(16);

// Rows the undo snapshots store the elements by: a wardrobe of series 24 (1), a door field of series 16 (2).
constexpr std::string_view kArtikel =
    "general Modellreihe=24 Modellnummer=T Artikelnummer=T-1 Artikelname=1\n"
    "general Modellreihe=16 Modellnummer=F Artikelnummer=F-32 Artikelname=32\n";

// The tests share one pattern: Schraenke fills the plan, Unter decides what the fake view reports
// under the mouse, and Press, MoveBy and Release send the events. The mouse position is never used
// to find an element, so a test has to call Unter again before it clicks on something else.
class ViewInputTest : public test::ViewTest {
protected:
    // The rows must keep the order of kArtikel, because Schraenke writes their numbers 1 and 2
    // straight into indexID.
    ViewInputTest() { plan.catalogue.Publish(kArtikel, test::RowOrder::AsGiven); }
    // Chain `nr` of `count` wardrobes 1000 wide, 2000 high, 600 deep, its origin at (x, 0, z).
    TKette& Schraenke(std::uint8_t nr, std::int32_t count, float x, float z = 0.0f,
                      TModellReihe series = TMRTuvikA) {
        TKette& kette = plan.FakeChain(1, nr, series, count);
        for (std::int32_t i = 1; i <= count; ++i) {
            FakeElement& e = plan.Fake(Ref(1, nr, i));
            e.indexID = series == kZenta3 ? 2 : 1;
            e.BBoxMesh = e.box = TBoundingbox{0.0f, 1000.0f, 0.0f, 2000.0f, 0.0f, 600.0f};
            // The step to the next element equals the width, so the elements stand side by side
            // without a gap: a chain of two at x = 0 reaches to 2000.
            e.nextPosElement.Coord.x = 1000.0f;
        }
        kette.position.Coord = {x, 0.0f, z};
        // This has to follow the new pose: positions derived before it would still belong to the
        // old origin, and the collision limits in the drag tests depend on them.
        KetteRecalcPositions(kette);
        return kette;
    }
    // The polygon matters when an element has accessories: zubByPolygon of the fake maps it to an
    // accessory entry, and an unmapped polygon stands for the element itself. An empty reference
    // means that nothing is under the mouse.
    void Unter(const TElement& r, std::int32_t polygon = 0) { view.pick = {r, polygon}; }
};

// ---- Selection ----------------------------------------------------------------------------------------

TEST_F(ViewInputTest, ClicksSelectCtrlTogglesAndNothingUnderTheMouseClears) {
    Schraenke(1, 3, 0.0f);
    MarkedListSet(Ref(1, 1, 2));

    Unter({});
    Press(TMausKnopf::Links, kCtrlLinks);
    EXPECT_EQ(MarkedListCount(), 1) << "Ctrl on an empty spot changes nothing";

    Unter(Ref(1, 1, 3));
    Press(TMausKnopf::Links, kCtrlLinks);
    EXPECT_TRUE(MarkedListContains(Ref(1, 1, 3)) && MarkedListContains(Ref(1, 1, 2)));
    Unter(Ref(1, 1, 2));
    Press(TMausKnopf::Links, kCtrlLinks);
    EXPECT_FALSE(MarkedListContains(Ref(1, 1, 2))) << "Ctrl on a marked element unmarks it";

    // Element 3 is the one left marked by the Ctrl clicks. The count therefore stays at 1 here,
    // and it is the check of the first entry that shows the mark was replaced.
    Unter(Ref(1, 1, 1));
    Press(TMausKnopf::Links, kLinks);
    EXPECT_EQ(MarkedListCount(), 1);
    EXPECT_EQ(MarkedListFirst(), Ref(1, 1, 1));

    Unter({});
    Press(TMausKnopf::Links, kLinks);
    EXPECT_TRUE(MarkedListIsEmpty()) << "a plain click on nothing clears";
    EXPECT_TRUE(view.picks.back()) << "selection picks pointable elements only";
}

TEST_F(ViewInputTest, APlainClickOnAnAccessoryMarksItsElementWithTheEntry) {
    Schraenke(1, 1, 0.0f);
    // Polygon 7 belongs to accessory entry 2; the click below reports polygon 7, so the marked
    // list must hold the entry number 2 beside the element.
    plan.Fake(Ref(1, 1, 1)).zubByPolygon[7] = 2;
    Unter(Ref(1, 1, 1), 7);
    Press(TMausKnopf::Links, kLinks);
    EXPECT_EQ(MarkedListFirst(), Ref(1, 1, 1));
    EXPECT_EQ(MarkedListZubNr(), 2);
}

TEST_F(ViewInputTest, CtrlDoesNotMultiSelectWithTheSingleAmbrixArticlesChosen) {
    Schraenke(1, 2, 0.0f);
    struct Fall {
        std::uint8_t series;
        std::int32_t tag;
        bool mehrfach;
    };
    // Series and tag must both match to block multiple selection: 71 with tag 8 has the series but
    // not the tag, 24 with tag 118 the tag but not the series, and both still select two.
    for (const Fall f : {Fall{65, 118, false}, Fall{71, 124, false}, Fall{72, 118, false}, Fall{71, 8, true},
                         Fall{24, 118, true}}) {
        AktModellReihe = f.series;
        view.ambrixTag = f.tag;
        // Each case starts again from exactly one marked element, so a working Ctrl click gives 2
        // and a blocked one gives 1.
        MarkedListSet(Ref(1, 1, 1));
        Unter(Ref(1, 1, 2));
        Press(TMausKnopf::Links, kCtrlLinks);
        EXPECT_EQ(MarkedListCount(), f.mehrfach ? 2 : 1) << int{f.series} << "/" << f.tag;
        // This holds in both outcomes: with a count of 1 it shows that the blocked Ctrl click
        // acted like a plain one and moved the mark to the clicked element.
        EXPECT_TRUE(MarkedListContains(Ref(1, 1, 2)));
    }
    // The series is a global, so it is set back by hand for whatever runs afterwards.
    AktModellReihe = 0;
}

TEST_F(ViewInputTest, APressWithin100MsAfterTheLockIsIgnored) {
    Schraenke(1, 1, 0.0f);
    Unter(Ref(1, 1, 1));
    DoubleClickLock(100);
    // After 99 ms the lock still holds and the press returns before it picks anything; one more
    // millisecond reaches 100 and the same press counts.
    platformFakes.clock.Advance(99);
    Press(TMausKnopf::Links, kLinks);
    EXPECT_TRUE(MarkedListIsEmpty());
    EXPECT_TRUE(view.picks.empty());
    platformFakes.clock.Advance(1);
    Press(TMausKnopf::Links, kLinks);
    EXPECT_EQ(MarkedListFirst(), Ref(1, 1, 1));
}

TEST_F(ViewInputTest, EveryPressNotStoppedEndsInTheGalleryHitTest) {
    ArticleAuswahl.SelectedArticle = 5;
    Unter({});
    Press(TMausKnopf::Links, kLinks, 400, 300);
    EXPECT_EQ(ArticleAuswahl.SelectedArticle, 0) << "a press in the room clears the candidate";
    ArticleAuswahl.SelectedArticle = 5;
    // The height decides: y = 300 lies in the 3D picture and y = 700 in the gallery below it, so
    // the second press adds no pick to the log.
    Press(TMausKnopf::Links, kLinks, 400, 700);
    EXPECT_EQ(ArticleAuswahl.SelectedArticle, 0) << "a press on an empty gallery place too";
    EXPECT_EQ(view.picks.size(), 1u) << "below the 3D picture nothing is picked";
}

// ---- Drags ------------------------------------------------------------------------------------------

TEST_F(ViewInputTest, AShiftClickOnAPalvoDoorFieldsAccessoryStartsNoDrag) {
    Schraenke(1, 1, 0.0f, 0.0f, kZenta3);
    FakeElement& e = plan.Fake(Ref(1, 1, 1));
    e.zubByPolygon[3] = 1;
    PlanerUndo.ResetUndo();
    Unter(Ref(1, 1, 1), 3);
    Press(TMausKnopf::Links, kShiftLinks);
    EXPECT_EQ(MoveMode, 0);
    EXPECT_FALSE(Mousefrozen);
    EXPECT_EQ(PlanerUndo.itsUndoCount, 0) << "no snapshot";

    // Polygon 4 has no entry in zubByPolygon, so the same element now counts as hit itself.
    Unter(Ref(1, 1, 1), 4);  // the door field itself drags its chain
    Press(TMausKnopf::Links, kShiftLinks);
    EXPECT_EQ(MoveMode, 1);
    EXPECT_EQ(PlanerUndo.itsUndoCount, 1);
}

TEST_F(ViewInputTest, AChainDraggedIntoItsNeighbourStopsBeforeItAndItsReleaseAsksNothing) {
    // This chain spans 0 to 1000 and the neighbour begins at 2000, which leaves 1000 mm of free
    // way.
    TKette& links = Schraenke(1, 1, 0.0f);
    Schraenke(2, 1, 2000.0f);
    Unter(Ref(1, 1, 1));
    Press(TMausKnopf::Links, kShiftLinks);
    ASSERT_EQ(MoveMode, 1);
    EXPECT_EQ(view.cursors.back(), kCursorHand);
    // Each move asks for 250 mm, so four of them use up the gap and the last two run against the
    // neighbour.
    for (int i = 0; i < 6; ++i) MoveBy(kShiftLinks, 50, 0);  // 5 mm a pixel to the right: 1500 wanted
    EXPECT_LE(links.RaumAbstand.MaxX, 2000);
    // The lower bound leaves 10 mm of play for the place where the drag stops, while the check
    // above forbids any overlap.
    EXPECT_GE(links.position.Coord.x, 990.0f);
    EXPECT_EQ(view.cursor, (TPunkt{400, 300})) << "the cursor is held where the drag began";
    Release(TMausKnopf::Links, kShiftLinks);
    EXPECT_EQ(view.fragen, 0);
    EXPECT_GE(links.position.Coord.x, 990.0f);
}

TEST_F(ViewInputTest, ADraggedChainThatCollidesAtTheReleaseAsksAndAnswer2PutsItBack) {
    TKette& kette = Schraenke(1, 1, 0.0f);
    Schraenke(2, 1, 2000.0f);
    Unter(Ref(1, 1, 1));
    Press(TMausKnopf::Links, kShiftLinks);
    MoveBy(kShiftLinks, 40, 0);  // 200 mm: free
    const TVector frei = kette.position.Coord;
    // The neighbour comes closer while the drag runs (the drag itself stops before it).
    kette.position.Coord.x = 1500.0f;
    // The pose was written directly, past the drag's own limit: the chain now spans 1500 to 2500
    // and overlaps the neighbour from 2000 on, so the release has a collision to ask about.
    KetteRecalcPositions(kette);
    view.antwort = 2;
    Release(TMausKnopf::Links, kShiftLinks);
    EXPECT_EQ(view.fragen, 1);
    // The chain returns to x = 200, the free place its last drag move reached, and not to 0, where
    // the press found it.
    EXPECT_EQ(kette.position.Coord, frei);
}

TEST_F(ViewInputTest, WarpsRefusedTakeTheDeltasFromTheLastEventAndSkipNoMove) {
    TKette& kette = Schraenke(1, 1, 0.0f);
    services.cursor.refuse = true;
    Unter(Ref(1, 1, 1));
    Press(TMausKnopf::Links, kShiftLinks);
    Move(kShiftLinks, 410, 300);
    // The pointer was not put back to 400, so this step counts from 410: 10 pixels or 50 mm.
    // Measured from the press it would be 20 pixels, and the chain would end at 150 instead of
    // 100.
    Move(kShiftLinks, 420, 300);
    // A move is skipped to swallow the event a successful warp causes. After a refused warp the
    // flag must stay off, or the next real move would be lost.
    EXPECT_FALSE(IgnoreNextMouseMove);
    EXPECT_FLOAT_EQ(kette.position.Coord.x, 100.0f) << "two steps of 10 pixels";
}

TEST_F(ViewInputTest, AnAccessoryLiftedTooHighStopsBelowTheTopWithOneBumpPerMove) {
    Schraenke(1, 1, 0.0f);
    FakeElement& e = plan.Fake(Ref(1, 1, 1));
    // The accessory starts at height 500, from which the heights below are counted.
    e.theZubehoer->AddZub(1, 1, 500, TMRTuvikA);
    e.theZubehoer->Entry(1).boundingbox = TBoundingbox{0.0f, 900.0f, 0.0f, 300.0f, 0.0f, 500.0f};
    e.zubByPolygon[9] = 1;
    Unter(Ref(1, 1, 1), 9);
    Press(TMausKnopf::Links, kShiftLinks);
    // MoveMode tells what is being dragged: 1 a chain, 2 a sub-element, 3 an accessory, 0 nothing.
    ASSERT_EQ(MoveMode, 3);
    MoveBy(kShiftLinks, 0, -100);  // 500 mm up
    EXPECT_EQ(e.theZubehoer->Entry(1).yPos, 1000);
    EXPECT_TRUE(services.wave.played.empty());
    // This asks for 1000 mm more, from 1000 to 2000, and is cut to 2000 - 300 = 1700 with a bump.
    // The next move gains nothing and bumps again.
    MoveBy(kShiftLinks, 0, -200);
    MoveBy(kShiftLinks, 0, -200);
    EXPECT_EQ(e.theZubehoer->Entry(1).yPos, 1700) << "2000 high, the accessory 300";
    EXPECT_EQ(services.wave.played.size(), 2u);
    // From 1700 this would end at -300; the floor stops it at 0, with the third bump.
    MoveBy(kShiftLinks, 0, 400);  // 2000 down
    EXPECT_EQ(e.theZubehoer->Entry(1).yPos, 0);
    EXPECT_EQ(services.wave.played.size(), 3u);
}

TEST_F(ViewInputTest, ASubElementLiftsWithinTheRoomHeightOnlyWhenItMayMove) {
    Schraenke(1, 1, 0.0f, 0.0f, kZenta3);
    auto sub = std::make_unique<FakeElement>(kZenta3);
    sub->indexID = 2;
    sub->BBoxMesh = sub->box = TBoundingbox{0.0f, 500.0f, 0.0f, 400.0f, 0.0f, 500.0f};
    // The reference is taken before the pointer is moved into the plan, which then owns the
    // object; the test needs it later to switch moveableY.
    FakeElement& s = *sub;
    plan.Sub(Ref(1, 1, 1, 1), std::move(sub));
    KetteRecalcPositions(Kojen.Koje[1].Ketten[1]);
    TMorvelElement& parent = plan.Fake(Ref(1, 1, 1));
    Unter(Ref(1, 1, 1, 1));
    Press(TMausKnopf::Links, kShiftLinks);
    ASSERT_EQ(MoveMode, 2);
    MoveBy(kShiftLinks, 0, -100);
    EXPECT_FLOAT_EQ(parent.SubElementPos[1].Coord.y, 0.0f) << "not moveable: the event is ignored";
    s.moveableY = true;
    Move(kShiftLinks, 400, 200);  // the ignored move left the drag's point as it was
    EXPECT_FLOAT_EQ(parent.SubElementPos[1].Coord.y, 500.0f);
    // 5000 mm are asked for, but the top edge must stay under the ceiling: 2500 - 400 = 2100.
    MoveBy(kShiftLinks, 0, -1000);
    EXPECT_FLOAT_EQ(parent.SubElementPos[1].Coord.y, 2100.0f) << "room 2500 high, the sub-element 400";
    // One bump in all: neither the ignored move nor the free lift made a sound.
    EXPECT_EQ(services.wave.played.size(), 1u);
}

TEST_F(ViewInputTest, ABumpBeepsWithSyssoundAndLogsOnceWithoutAnAudioDevice) {
    Option.SYSSOUND = true;
    PlayCollisionSound();
    EXPECT_EQ(platformFakes.beeper.beeps.size(), 1u);
    EXPECT_TRUE(services.wave.played.empty());
    Option.SYSSOUND = false;
    services.wave.device = false;
    PlayCollisionSound();
    PlayCollisionSound();
    ASSERT_EQ(services.wave.played.size(), 2u);
    EXPECT_NE(services.wave.played[0].find("MATERIAL/sounds/stoss.wav"), std::string::npos);
}

// ---- The chain turn ---------------------------------------------------------------------------------

TEST_F(ViewInputTest, AShiftRightClickTurnsTheChainAboutItsElement) {
    TKette& kette = Schraenke(1, 1, 1500.0f, 2000.0f);
    Unter(Ref(1, 1, 1));
    Press(TMausKnopf::Rechts, kShiftRechts);
    // The turn takes 90 degrees off: 0 becomes -90, which is brought into range as 270.
    EXPECT_FLOAT_EQ(kette.position.gier, 270.0f);
    EXPECT_TRUE(boxes.shown.empty());
    // A heading far below 0 (a damaged file's) comes up into range: -1e30, which a quarter turn less
    // leaves as it is, is 240 beyond whole turns.
    kette.position.gier = -1e30f;
    Press(TMausKnopf::Rechts, kShiftRechts);
    // Adding 360 to so large a float changes nothing, so a loop of single turns would never end;
    // the heading has to come from a remainder.
    EXPECT_FLOAT_EQ(kette.position.gier, 240.0f);
}

TEST_F(ViewInputTest, ATurnIntoAWallIsPutBackWithItsMessageAndTheDragBeforeStays) {
    TKette& kette = Schraenke(1, 2, 0.0f);  // 2000 wide at the back wall: turned, it sticks out
    Unter(Ref(1, 1, 1));
    Press(TMausKnopf::Links, kShiftLinks);
    MoveBy(kShiftLinks, 40, 0);
    Release(TMausKnopf::Links, kShiftLinks);
    Move(kOhne, 400, 300);
    // The pose after the drag is the one to compare with: a refused turn may take back its own
    // change but not the 200 mm dragged before it.
    const T3DObject gezogen = kette.position;
    ASSERT_FLOAT_EQ(gezogen.Coord.x, 200.0f);
    MarkedListSet(Ref(1, 1, 1));
    Press(TMausKnopf::Rechts, kShiftRechts);
    EXPECT_EQ(kette.position, gezogen);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("Das Drehen dieses Elementes ist nicht möglich"), std::string::npos);
    EXPECT_TRUE(MarkedListIsEmpty());
}

// ---- The free camera ------------------------------------------------------------------------------

TEST_F(ViewInputTest, RightDragsTurnTiltAndWalkTheCamera) {
    CameraPose = T3DObject{{2000.0f, 1600.0f, 2500.0f}, 0.0f, 20.0f, 0.0f};
    Press(TMausKnopf::Rechts, kRechts);
    MoveBy(kRechts, -100, 0);
    EXPECT_FLOAT_EQ(CameraPose.gier, 30.0f);
    MoveBy(kCtrlRechts, 0, 50);
    EXPECT_FLOAT_EQ(CameraPose.nick, -5.0f);
    MoveBy(kRechts, 0, -20);
    EXPECT_FLOAT_EQ(CameraPose.Coord.z, 2400.0f) << "100 mm forward along -z";
    // 3000 pixels ask for 15000 mm, from 2400 to -12600, so it is the limit that sets the end
    // point.
    MoveBy(kRechts, 0, -3000);
    EXPECT_FLOAT_EQ(CameraPose.Coord.z, -5500.0f) << "stops 5500 mm outside the room";
}

TEST_F(ViewInputTest, TheYawStaysWithin0To360) {
    CameraPose.gier = 350.0f;
    CameraYawAdd(15.0f);
    EXPECT_FLOAT_EQ(CameraPose.gier, 5.0f);
    CameraYawAdd(-10.0f);
    EXPECT_FLOAT_EQ(CameraPose.gier, 355.0f);
    CameraYawAdd(5.0f);
    // The upper end belongs to the range, so code that reads the yaw must accept 360 as well as 0.
    EXPECT_FLOAT_EQ(CameraPose.gier, 360.0f) << "360 itself stays";
    // A yaw far out (a damaged stored view's) comes into range too: -1e30 is 240 beyond whole turns.
    CameraPose.gier = -1e30f;
    // Adding nothing still brings the yaw into range.
    CameraYawAdd(0.0f);
    EXPECT_FLOAT_EQ(CameraPose.gier, 240.0f);
}

// ---- Hover and keys --------------------------------------------------------------------------------

TEST_F(ViewInputTest, MovesOverThePictureFeedTheHoverWindowAndDragsHideIt) {
    Option.MM_TEXT = true;
    Schraenke(1, 1, 0.0f);
    plan.Fake(Ref(1, 1, 1)).hints = {"a", "b", "c", "d", "e"};
    view.hoverAll = true;
    view.hover = {Ref(1, 1, 1), 0};
    Move(kOhne, 410, 300);
    EXPECT_TRUE(Form_Hint.visible);
    EXPECT_EQ(Form_Hint.position, (TPunkt{410 + 100 + 50, 300 + 50 + 50}));
    EXPECT_FALSE(view.picks.back()) << "the hover picks every element";
    // Without a pick there is no new answer about what is under the mouse, so the window stays as
    // the last move left it.
    Move(kOhne, 410, 700);
    EXPECT_TRUE(Form_Hint.visible) << "below the picture nothing is picked";
    Press(TMausKnopf::Rechts, kRechts);
    MoveBy(kRechts, 5, 0);
    EXPECT_FALSE(Form_Hint.visible);
}

TEST_F(ViewInputTest, KeysActOnlyWhileTheKeyHandlerIsOn) {
    FormKeyDown(view, kVkShift);
    EXPECT_EQ(view.cursors.back(), kCursorHand);
    FormKeyUp(view, kVkShift);
    EXPECT_EQ(view.cursors.back(), kCursorArrow);
    FormKeyDown(view, kVkF12);
    EXPECT_EQ(view.screenshots, 1);
    HandleKeys = false;
    FormKeyDown(view, kVkF12);
    // The count still stands at 1 from the first F12, so the second one was dropped.
    EXPECT_EQ(view.screenshots, 1);
}

}  // namespace
}  // namespace kv
