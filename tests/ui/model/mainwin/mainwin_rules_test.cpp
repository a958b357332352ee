// The main window's rules headless: the layout arithmetic, the smallest window, the gallery scroll range,
// the frame gate, the keyboard hand-over, the radios and the window's texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/startup_state.h"
#include "elements/core/marked_elements.h"
#include "planning/file/new_plan.h"
#include "planning/file/plan_file.h"
#include "planning/room/room_fit.h"
#include "storage/database.h"
#include "storage/options.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"
#include "ui/model/mainwin/mainwin_layout.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/mainwin/mainwin_texts.h"

namespace kv {
namespace {

// ---- Layout ------------------------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    TLayoutEingabe ein;
    TViewRechteck viewport1, viewport2;
    // Window coordinates counted from the top, whereas the viewports and gallery places count from
    // the bottom. In the first case the picture's viewport starts at 362, above 292 of gallery and
    // 70 of panel.
    std::int32_t panelTop, separatorTop;
    // Places 1 and 7 are the ends of the upper gallery row, and place 8 starts the lower one.
    TAuswahlRect platz1, platz7, platz8;
    std::int32_t memoLeft1, memoLeft9, memoTop1;
};

// Toolbar 40, right-hand panel 190, series panels 70, text boxes 110 x 48.
TLayoutEingabe Window(std::int32_t width, std::int32_t height, bool visible = true) {
    // The view is the window less the 40 of the toolbar, so a height of 786 leaves 746 for
    // picture, panels and gallery.
    return {.outerHeight = height,
            .clientWidth = width,
            .clientHeight = height,
            .uiPanelWidth = 190,
            .panelHeight = 70,
            .viewHeight = height - 40,
            .memoWidth = 110,
            .memoHeight = 48,
            .panelsVisible = visible};
}

// For 1024x786, w is 1024 - 190 and c is 834 div 7. The picture gets 746 - 292 - 70 = 384, so the
// panels start at 40 + 384 = 424. A gallery row is 292 div 2 = 146 high, the separator stands at
// 786 - 146 = 640 and the upper text boxes at 640 - 48 = 592. The first box is centred in its
// place at (119 - 110) div 2 = 4; box 9, second in the lower row, lies one place further at 123.
TEST(LayoutView, PlacesViewportsGalleryAndTextBoxes) {
    const LayoutCase cases[] = {
        // g = 786 div 3 + 30 = 292; w = 834, c = 119.
        {"1024x786",
         Window(1024, 786),
         {0, 362, 834, 384},
         {0, 0, 834, 292},
         424,
         640,
         {0, 156, 119, 146},
         {714, 156, 119, 146},
         {0, 0, 119, 146},
         4,
         123,
         592},
        // g = 1024 div 3 + 30 = 371; w = 1090, c = 155.
        {"1280x1024",
         Window(1280, 1024),
         {0, 441, 1090, 543},
         {0, 0, 1090, 371},
         583,
         839,
         {0, 195, 155, 185},
         {930, 195, 155, 185},
         {0, 0, 155, 185},
         22,
         177,
         791},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TLayoutErgebnis l = LayoutView(c.ein);
        EXPECT_EQ(l.viewport1, c.viewport1);
        EXPECT_EQ(l.viewport2, c.viewport2);
        EXPECT_EQ(l.panelTop, c.panelTop);
        EXPECT_EQ(l.separatorTop, c.separatorTop);
        EXPECT_EQ(l.plaetze[1], c.platz1);
        EXPECT_EQ(l.plaetze[7], c.platz7);
        EXPECT_EQ(l.plaetze[8], c.platz8);
        EXPECT_EQ(l.memoLeft[1], c.memoLeft1);
        EXPECT_EQ(l.memoLeft[9], c.memoLeft9);
        EXPECT_EQ(l.memoTop[1], c.memoTop1);
    }
}

// The height is the full 786 and not the view's 746, so the toolbar is not taken off either. The
// gallery's viewport becomes empty.
TEST(LayoutView, HiddenPanelsGiveTheWholeClientAreaToThePicture) {
    const TLayoutErgebnis l = LayoutView(Window(1024, 786, false));
    EXPECT_EQ(l.viewport1, (TViewRechteck{0, 0, 1024, 786}));
    EXPECT_EQ(l.viewport2, TViewRechteck{});
}

TEST(LayoutView, DivisionsTruncateTowardZero) {
    // A text box wider than its place: (119 - 130) div 2 is -5, not -6.
    TLayoutEingabe ein = Window(1024, 786);
    ein.memoWidth = 130;
    EXPECT_EQ(LayoutView(ein).memoLeft[1], -5);
}

// Place 3 lies at 2 * 119 = 238. Laying out again replaces the four coordinates but must leave the
// entry number 17 alone, or a resize would lose what the place shows.
TEST(LayoutView, GalleryPlacesKeepTheEntriesTheyShow) {
    TArticleAuswahlRect[3].entry = 17;
    LayoutGaleriePlaetze(LayoutView(Window(1024, 786)));
    EXPECT_EQ(TArticleAuswahlRect[3], (TAuswahlRect{238, 156, 119, 146, 17}));
    // The places are global, so they are emptied again for the tests that follow.
    TArticleAuswahlRect.Fill(TAuswahlRect{});
}

// Width and height are raised independently: 1100x700 keeps its width and only gets the height
// 786. A side that is already large enough is not touched.
TEST(FormCanResize, RaisesASmallWindowTo1024x786) {
    EXPECT_EQ(FormCanResize({900, 700}), (TFensterGroesse{1024, 786}));
    EXPECT_EQ(FormCanResize({1100, 700}), (TFensterGroesse{1100, 786}));
    EXPECT_EQ(FormCanResize({1300, 900}), (TFensterGroesse{1300, 900}));
}

// The scroll area starts below the panels at 424 + 70 = 494 and ends 2 above the bottom: 786 - 494
// - 2 = 290. The groups are stacked upwards, each with a gap of 2: 786 - 64 - 2 = 720, then 720 -
// 150 - 2 = 568, then 568 - 96 - 2 = 470.
TEST(FormResizeGruppen, StacksTheLowerGroupsFromTheBottom) {
    TLayoutErgebnis l{};
    l.panelTop = 424;
    const TUntereGruppen u = FormResizeGruppen(l, 70, 786, {64, 150, 96});
    EXPECT_EQ(u.scrollTop, 494);
    EXPECT_EQ(u.scrollHeight, 290);
    EXPECT_EQ(u.winkelTop, 720);
    EXPECT_EQ(u.sonderTop, 568);
    EXPECT_EQ(u.restMassTop, 470);
}

// One scroll step covers 14 entries, two rows of seven places. 14 entries fit on one page, 15 need
// a second, and 113 = 8 * 14 + 1 need nine. An empty gallery still has the maximum 1. Position 5
// is cut to 2 for 15 entries and stays 5 for 113.
TEST(GalerieScroll, MaximumFollowsTheEntriesAndClampsThePosition) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 1}, {14, 1}, {15, 2}, {113, 9}};
    for (const auto& [entries, max] : cases) EXPECT_EQ(GalerieScrollMax(entries), max) << entries;
    EXPECT_EQ(GalerieScrollPosition(15, 5), 2);
    EXPECT_EQ(GalerieScrollPosition(113, 5), 5);
}

// ---- Frame gate ----------------------------------------------------------------------------------------

// Starts from a started planner with no redraw pending, whatever a test before it left behind.
struct StartedScope {
    StartedScope() {
        PlannerStarted = true;
        OpenGlHasToUpdated = false;
    }
    // This sets the state before start-up and does not bring back earlier values, so a test that
    // needs a started planner has to open its own scope.
    ~StartedScope() {
        PlannerStarted = false;
        OpenGlHasToUpdated = false;
    }
};

TEST(FrameTick, DrawsOnceForAnyNumberOfRequestsAndOnlyAfterStartUp) {
    StartedScope started;
    EXPECT_FALSE(FrameTick()) << "an idle tick";
    // The request is a flag and not a counter, so five requests give one frame and the second tick
    // finds nothing to do.
    for (int i = 0; i < 5; ++i) DoRenderNextFrame();
    EXPECT_TRUE(FrameTick());
    EXPECT_FALSE(OpenGlHasToUpdated) << "cleared before the frame is drawn";
    EXPECT_FALSE(FrameTick());
    // With start-up undone, the tick refuses to draw but leaves the request standing. Were the
    // flag cleared here, the first picture after start-up would be lost.
    PlannerStarted = false;
    DoRenderNextFrame();
    EXPECT_FALSE(FrameTick()) << "nothing is drawn before start-up has finished";
    EXPECT_TRUE(OpenGlHasToUpdated) << "the request waits";
}

TEST(WinkelausschnittCaption, MarksAFrameBeingDrawn) {
    test::OptionsScope options;
    EXPECT_EQ(WinkelausschnittCaption(false), "Winkelausschnitt");
    EXPECT_EQ(WinkelausschnittCaption(true), "Winkelausschnitt !");
}

// ---- Keyboard hand-over ----------------------------------------------------------------------------------

struct KeyboardScope {
    // The flag is global. The destructor sets it back to true however the test ends.
    ~KeyboardScope() { MainwinHasKeyboard = true; }
};

TEST(ApplicationEvents1Message, HandsKeysToTheViewWhileItHoldsTheKeyboard) {
    KeyboardScope scope;
    struct Case {
        TEreignis ereignis;
        bool hasKeyboard;
        bool formKeyDown, formKeyUp, handled;
    };
    // While the view holds the keyboard every key event counts as handled, but a repeated key-up
    // reaches neither form handler: it is swallowed. Without the keyboard nothing is handled and
    // the event goes on to the control it was meant for.
    const Case cases[] = {
        {TEreignis::KeyDown, true, true, false, true},
        {TEreignis::KeyDownRepeat, true, true, false, true},
        {TEreignis::KeyUp, true, false, true, true},
        {TEreignis::KeyUpRepeat, true, false, false, true},
        {TEreignis::KeyDown, false, false, false, false},
        {TEreignis::KeyUp, false, false, false, false},
        {TEreignis::KeyUpRepeat, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The number in a failure message packs both inputs: the last digit is the keyboard flag,
        // the digits before it the event.
        SCOPED_TRACE(static_cast<int>(c.ereignis) * 10 + c.hasKeyboard);
        MainwinHasKeyboard = c.hasKeyboard;
        const TUebergabe u = ApplicationEvents1Message(c.ereignis, TEmpfaenger::OtherControl);
        EXPECT_EQ(u.formKeyDown, c.formKeyDown);
        EXPECT_EQ(u.formKeyUp, c.formKeyUp);
        EXPECT_EQ(u.handled, c.handled);
        // The redraw does not depend on who holds the keyboard. Key events passed on to another
        // control ask for a frame too; only the repeated key-up does not.
        EXPECT_EQ(u.renderNextFrame, c.ereignis != TEreignis::KeyUpRepeat);
        EXPECT_EQ(MainwinHasKeyboard, c.hasKeyboard) << "keys never move the keyboard";
    }
}

TEST(ApplicationEvents1Message, APressTakesTheKeyboardUnlessItLandsOnTheViewFormOrPanel) {
    KeyboardScope scope;
    const std::pair<TEmpfaenger, bool> cases[] = {{TEmpfaenger::View3D, true},
                                                  {TEmpfaenger::Form, true},
                                                  {TEmpfaenger::SeriesPanel, true},
                                                  {TEmpfaenger::OtherControl, false}};
    // Each receiver is tried with the flag off and on beforehand, which shows that the receiver
    // alone decides and the earlier state has no part in it.
    for (const auto& [empfaenger, keyboard] : cases)
        for (const bool before : {false, true}) {
            MainwinHasKeyboard = before;
            const TUebergabe u = ApplicationEvents1Message(TEreignis::MouseDown, empfaenger);
            EXPECT_EQ(MainwinHasKeyboard, keyboard) << static_cast<int>(empfaenger);
            EXPECT_FALSE(u.handled) << "a press is never eaten";
            EXPECT_TRUE(u.renderNextFrame);
        }
}

// The constructor takes the keyboard from the view and the destructor returns it. Unwinding runs
// the destructor before the handler is entered, so the flag is true again by the time the
// exception has been caught.
TEST(TastaturLeihe, GivesTheKeyboardBackHoweverTheWindowCloses) {
    KeyboardScope scope;
    MainwinHasKeyboard = true;
    try {
        TastaturLeihe leihe;
        EXPECT_FALSE(MainwinHasKeyboard);
        throw std::runtime_error("closed by an error");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(MainwinHasKeyboard);
}

// ---- Radios ----------------------------------------------------------------------------------------------

class RadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.folders.appData = dir.Path().string() + "/data/";
        fakes.folders.documents = dir.Path().string() + "/docs/";
        // With the folder in place, a missing options.ini means that nothing was written, and not
        // that a write failed for want of a folder.
        std::filesystem::create_directories(fakes.folders.appData + "Kavento-22022");
        // The shown radios are global; several tests expect 0 where nothing has been chosen.
        RadioAnzeige = {};
    }
    // Both flags are global. A lock left set would make the radio clicks of the next test do
    // nothing.
    void TearDown() override {
        RadioUpdateLock = false;
        WAZulassen = false;
    }
    std::string Ini() const { return fakes.folders.appData + "Kavento-22022/options.ini"; }

    test::TempDir dir;
    test::PlatformFakes fakes;
    test::HooksScope hooks;
    test::OptionsScope options;
    // This refers to the list kept by hooks, so it has to be declared after hooks: members are
    // initialised in the order of their declaration.
    std::vector<std::string>& calls = hooks.RecordWindowCalls();
};

// The insertion side starts at 1, so the 0 afterwards is the work of the click. Option and display
// must change together, and the click causes a single window call.
TEST_F(RadioTest, FromTheRightInsertsBeforeTheMarkedElementAndWritesTheOptions) {
    Option.INSERTION = 1;
    Radio_AlignClick(2);
    EXPECT_EQ(Option.ALIGN, 2);
    EXPECT_EQ(RadioAnzeige.align, 2);
    EXPECT_EQ(Option.INSERTION, 0);
    EXPECT_EQ(RadioAnzeige.insertion, 0) << "li. v. Markierung";
    EXPECT_TRUE(std::filesystem::exists(Ini()));
    EXPECT_EQ(calls, std::vector<std::string>{"UpdateList"});
}

// The choice reaches Option all the same; only the file is left out.
TEST_F(RadioTest, FreeAlignmentWritesNothing) {
    Radio_AlignClick(0);
    EXPECT_EQ(Option.ALIGN, 0);
    EXPECT_FALSE(std::filesystem::exists(Ini()));
}

// The lock guards both radio groups: neither the display, nor the option, nor the file changes.
TEST_F(RadioTest, TheLockKeepsEveryChoice) {
    RadioUpdateLock = true;
    Radio_AlignClick(1);
    Radio_InsertionClick(1);
    EXPECT_EQ(RadioAnzeige.align, 0);
    EXPECT_EQ(Option.INSERTION, 0);
    EXPECT_FALSE(std::filesystem::exists(Ini()));
}

// Alignment 1 forces insertion side 1 and alignment 2 forces side 0, even against the value read.
// Alignment 0 forces nothing, so the side read is kept. The corrected side goes back into Option
// too, so display and option agree.
TEST_F(RadioTest, AfterAnOptionsReadTheAlignmentDecidesTheInsertionSide) {
    struct Case {
        std::uint8_t align, insertion, shown;
    };
    for (const Case c : {Case{1, 0, 1}, Case{2, 1, 0}, Case{0, 1, 1}, Case{0, 0, 0}}) {
        Option.ALIGN = c.align;
        Option.INSERTION = c.insertion;
        UpdateAfterOptionsLoadRadios();
        EXPECT_EQ(RadioAnzeige.align, c.align);
        EXPECT_EQ(RadioAnzeige.insertion, c.shown) << int(c.align) << " " << int(c.insertion);
        EXPECT_EQ(Option.INSERTION, c.shown);
    }
}

TEST_F(RadioTest, FormShowShowsTheInsertionSideThenRunsTheAlignment) {
    Option.INSERTION = 1;
    // Alignment 0 matters here: running it neither changes the insertion side nor writes the file,
    // so the side shown is the stored one.
    Option.ALIGN = 0;
    FormShowRadios();
    EXPECT_EQ(RadioAnzeige.insertion, 1);
    EXPECT_FALSE(std::filesystem::exists(Ini())) << "showing the stored side writes nothing";
}

TEST_F(RadioTest, AngleCutOutPermission) {
    RadioButtonWAClick(true);
    EXPECT_TRUE(WAZulassen);
    RadioButtonWAClick(false);
    EXPECT_FALSE(WAZulassen);
}

// ---- Plan-slot buttons ------------------------------------------------------------------------------------

TEST(UpdateKojenButtons, ShowsButtonsForTwoOrMoreSlots) {
    // With a single slot there is nothing to switch between, so even the first button stays
    // hidden.
    EXPECT_EQ(UpdateKojenButtons(1, 1).sichtbar, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(UpdateKojenButtons(2, 2).sichtbar, (std::array<bool, 3>{true, true, false}));
    const TKojenKnoepfe drei = UpdateKojenButtons(3, 3);
    EXPECT_EQ(drei.sichtbar, (std::array<bool, 3>{true, true, true}));
    // The pressed button is counted from 1, while the array of visible buttons is indexed from 0.
    EXPECT_EQ(drei.gedrueckt, 3);
}

// ---- Texts ---------------------------------------------------------------------------------------------

TEST(MainwinCaption, NamesProgramVersionAndPlan) {
    // Counter and file name are global and feed the caption. The counter is saved here and put
    // back at the end, and the name is left empty.
    const std::int32_t counter = NewPlanCounter;
    NewPlanCounter = 2;
    // Without a file name the caption takes its last part from the counter, hence plan 2.
    PlanFileName.clear();
    {
        test::OptionsScope options;
        EXPECT_EQ(MainwinCaption(), "Morvel KAVENTO Version 22.0.2.2 - FULL - Neuer Plan 2");
    }
    {
        test::OptionsScope options(TLanguage::English);
        EXPECT_EQ(MainwinCaption(), "Morvel KAVENTO planning tool Build 22.0.2.2 - FULL - New plan 2");
    }
    PlanFileName = "/plans/kueche.tesk3";
    test::OptionsScope options;
    // Once there is a file name, the counter no longer shows and the last part is whatever
    // GetPlanName returns.
    EXPECT_EQ(MainwinCaption(), "Morvel KAVENTO Version 22.0.2.2 - FULL - " + GetPlanName());
    PlanFileName.clear();
    NewPlanCounter = counter;
}

// The labels come in the order D, B, A, C. With nothing marked there is no chain to measure, so
// they carry no distance and none is red.
TEST(RestMassAnzeige, PlainWallNamesWithNothingMarked) {
    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    const TRestMassAnzeige a = RestMassAnzeige();
    const char* names[] = {"nach D", "nach B", "nach A", "nach C"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a.labels[i].text, names[i]);
        EXPECT_FALSE(a.labels[i].rot);
    }
    EXPECT_FALSE(a.RestMassNegative);
}

// Distances are kept in millimetres and shown in metres with two decimals: -12 gives -0.01, 1500
// gives 1.50 and 2345 gives 2.35. AbstandHinten feeds L_fore and AbstandVorne feeds L_behind. Only
// a negative distance turns red, so the chain touching at 0 stays plain, and one red label is
// enough to set RestMassNegative.
TEST(RestMassAnzeige, AChainIntoWallDShowsItsDistanceInRed) {
    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    TKette& kette = plan.Chain(1, 1, TMRTESK5, 1);
    kette.RaumAbstand.AbstandLinks = -12;
    kette.RaumAbstand.AbstandRechts = 1500;
    kette.RaumAbstand.AbstandHinten = 0;
    kette.RaumAbstand.AbstandVorne = 2345;
    MarkedListSet({1, 1, 1, 0, 0});
    const TRestMassAnzeige a = RestMassAnzeige();
    EXPECT_EQ(a.labels[L_left].text, "nach D: -0.01 m");
    EXPECT_TRUE(a.labels[L_left].rot);
    EXPECT_EQ(a.labels[L_right].text, "nach B: 1.50 m");
    EXPECT_EQ(a.labels[L_fore].text, "nach A: 0.00 m");
    EXPECT_EQ(a.labels[L_behind].text, "nach C: 2.35 m");
    EXPECT_FALSE(a.labels[L_right].rot || a.labels[L_fore].rot || a.labels[L_behind].rot);
    EXPECT_TRUE(a.RestMassNegative);
}

TEST(FormShowTexte, EveryComponentHasATextInEveryLanguage) {
    for (const TLanguage language : {TLanguage::Deutsch, TLanguage::Ungarisch}) {
        test::OptionsScope options(language);
        for (const FormShowText& t : FormShowTexte())
            EXPECT_FALSE(MainwinText(t.text).empty()) << t.component;
    }
    // The scopes of the loop have ended, so this one brings back the default German. In the
    // filter, the part before the bar is what the user reads and the part after it is the pattern.
    test::OptionsScope options;
    EXPECT_EQ(PlanFilterText(), "KAVENTO Planungen (*.tesk3)|*.tesk3");
}

}  // namespace
}  // namespace kv
