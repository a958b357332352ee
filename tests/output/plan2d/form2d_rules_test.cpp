// The 2D window's rules headless: zoom, the conversions, measuring, panning, the text objects and their
// dialog, the hidden message, painting and the picture names.
#include "output/plan2d/form2d_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "planning/file/plan_texts.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/platform_fakes.h"
#include "support/recording_canvas.h"
#include "support/started_scope.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

class Form2DRulesTest : public ::testing::Test {
protected:
    Form2DRulesTest() {
        PlanTexteReset();
        plan.Room(1, {2500, 5000, 4000});
    }
    ~Form2DRulesTest() override { PlanTexteReset(); }

    // Scale 1 with the paint box point (x, y) over the plan point (x, y).
    void Deckungsgleich() {
        rules.TrackBar1Change(0);
        rules.SetPaintBoxSize(900, 600);
        rules.paintboxOffset = {450, 300};
    }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    TForm2DRules rules;
};

TEST(Form2DZoom, EachSliderPositionDividesTheScaleBy1Point5AndSizesTheFont) {
    struct Fall {
        std::int32_t position;
        float scale;
        std::int32_t points;
    };
    for (const Fall& f : {Fall{0, 1.0f, 85}, Fall{6, 0.0878f, 7}, Fall{10, 0.0173f, 1}}) {
        EXPECT_NEAR(ZoomScale(f.position), f.scale, 0.0001f) << f.position;
        EXPECT_EQ(ZoomFontPoints(ZoomScale(f.position)), f.points) << f.position;
    }
    EXPECT_EQ(TForm2DRules().TrackPosition(), 6);  // the position the window is made with
    EXPECT_FLOAT_EQ(TForm2DRules().itsScale, ZoomScale(6));
}

TEST_F(Form2DRulesTest, TheWindowOpensAtTheRoomCentre1200Lower) {
    rules.SetPaintBoxSize(900, 616);
    rules.paintboxOffset = {7, 7};
    rules.MessModus = MM_Mess;
    rules.LabelMess = "120 mm";
    rules.mouseRightDown = true;
    rules.FormShow();
    EXPECT_EQ(rules.paintboxOffset, (TIntPoint2D{2500, 3200}));
    EXPECT_EQ(rules.MessModus, MM_Aus);
    EXPECT_EQ(rules.LabelMess, "120 mm");  // the label stays
    EXPECT_FALSE(rules.mouseRightDown);
    // The paint box centre is the pan offset, at any zoom; and back.
    for (std::int32_t position : {0, 6, 10}) {
        rules.TrackBar1Change(position);
        EXPECT_EQ(rules.ConvertMouseCoord(450, 308), (TAPoint{2500, 3200})) << position;
        EXPECT_EQ(rules.ConvertToMouseCoord(2500, 3200), (TAPoint{450, 308})) << position;
    }
    rules.TrackBar1Change(0);
    EXPECT_EQ(rules.ConvertMouseCoord(0, 0), (TAPoint{2050, 2892}));
    EXPECT_EQ(rules.ConvertToMouseCoord(2600, 3000), (TAPoint{550, 108}));
}

// The y of the horizontal text on the recording canvas, or nothing when it is not written.
std::optional<std::int32_t> TextY(const test::RecordingCanvas& c, const std::string& text) {
    for (const test::RecordingCanvas::Written& w : c.written)
        if (!w.turned && w.text == text) return w.y;
    return std::nullopt;
}

// Every showing sets the pan offset anew to the room's centre 1200 mm lower, whatever was panned before
// and whatever the plan draws around the room. At the start zoom the width row of a 9 x 6 m room (plan
// y 800 - 480) then stands above the paint box, and panning brings it in.
TEST_F(Form2DRulesTest, EveryShowingOpensAtTheRoomCentre1200LowerAndPanningReachesTheTopRow) {
    test::StartedScope gestartet;
    Option.CODE1 = "";  // no customer block: the plan at 800
    rules.SetPaintBoxSize(900, 616);
    rules.FormShow();
    EXPECT_EQ(rules.paintboxOffset, (TIntPoint2D{2500, 3200}));
    rules.paintboxOffset = {-7000, 9000};
    plan.Room(1, {2500, 9000, 6000});
    rules.FormShow();
    EXPECT_EQ(rules.paintboxOffset, (TIntPoint2D{4500, 4200}));
    EXPECT_EQ(rules.ConvertMouseCoord(450, 308), (TAPoint{4500, 4200}));

    test::RecordingCanvas c;
    rules.Paint(c);
    ASSERT_TRUE(TextY(c, " 9000 mm "));
    EXPECT_LT(*TextY(c, " 9000 mm "), 0) << "the width row stands above the paint box";
    // Dragged 200 pixels down, the plan follows by 100: the row comes in.
    rules.RightDown(400, 100);
    EXPECT_TRUE(rules.MouseMove(400, 300, true, {}));
    rules.RightUp();
    c = {};
    rules.Paint(c);
    ASSERT_TRUE(TextY(c, " 9000 mm "));
    EXPECT_GT(*TextY(c, " 9000 mm "), 0);
    // The next showing opens on the room's centre again.
    rules.FormShow();
    EXPECT_EQ(rules.paintboxOffset, (TIntPoint2D{4500, 4200}));
}

TEST_F(Form2DRulesTest, MeasuringRunsAlongTheLargerDifference) {
    Deckungsgleich();
    rules.SetMessModus(MM_Klick1);
    EXPECT_EQ(rules.LabelMess, "0  mm");
    rules.PaintBox1Click(0, 0);
    EXPECT_EQ(rules.MessModus, MM_Mess);
    EXPECT_EQ(rules.LabelMess, "P 2");
    EXPECT_EQ(rules.MessPunkt1, (TAPoint{0, 0}));
    EXPECT_EQ(rules.MessPunkt2, (TAPoint{0, 0}));

    EXPECT_TRUE(rules.MouseMove(300, 100, false, {}));
    EXPECT_EQ(rules.MessPunkt2, (TAPoint{300, 0}));
    EXPECT_EQ(rules.LabelMess, "300 mm");
    rules.MouseMove(100, 100, false, {});  // equal differences keep the y direction
    EXPECT_EQ(rules.MessPunkt2, (TAPoint{0, 100}));
    rules.MouseMove(-40, 250, false, {});
    EXPECT_EQ(rules.MessPunkt2, (TAPoint{0, 250}));
    EXPECT_EQ(rules.LabelMess, "250 mm");

    // A second click ends measuring and keeps the label; further clicks measure nothing.
    rules.PaintBox1Click(500, 500);
    EXPECT_EQ(rules.MessModus, MM_Aus);
    EXPECT_EQ(rules.LabelMess, "250 mm");
    rules.PaintBox1Click(10, 10);
    EXPECT_EQ(rules.MessModus, MM_Aus);
    EXPECT_FALSE(rules.MouseMove(20, 20, false, {}));
    EXPECT_EQ(rules.MessPunkt2, (TAPoint{0, 250}));

    test::OptionsScope zentimeter(TLanguage::Deutsch, 1);
    rules.SetMessModus(MM_Klick1);
    EXPECT_EQ(rules.LabelMess, "0  cm");
}

TEST_F(Form2DRulesTest, OpeningFromThe2DButtonShowsTheLabelButAClickMeasuresNothing) {
    Deckungsgleich();
    rules.SetMessModus(MM_Klick1);  // the main window's 2D button
    rules.FormShow();
    EXPECT_EQ(rules.LabelMess, "0  mm");
    rules.PaintBox1Click(40, 40);
    EXPECT_EQ(rules.MessModus, MM_Aus);
    EXPECT_EQ(rules.MessPunkt1, (TAPoint{}));
    rules.SetMessModus(MM_Klick1);  // Button_Mess
    rules.PaintBox1Click(40, 40);
    EXPECT_EQ(rules.MessModus, MM_Mess);
}

TEST_F(Form2DRulesTest, ARightDragMovesThePlanWithTheMouseAtHalfSpeed) {
    test::ViewServiceFakes view;
    rules.SetPaintBoxSize(900, 600);
    rules.itsScale = 0.1f;
    rules.paintboxOffset = {1000, 1000};
    rules.RightDown(100, 100);
    EXPECT_TRUE(rules.MouseMove(110, 100, true, {300, 200}));
    EXPECT_EQ(rules.paintboxOffset, (TIntPoint2D{950, 1000}));
    // The pointer goes back to where the button went down, on the screen.
    ASSERT_EQ(view.cursor.warps.size(), 1u);
    EXPECT_EQ(view.cursor.warps[0], std::make_pair(400, 300));
    EXPECT_FALSE(rules.mouseMoveReEntered);
    // The pointer back at the press point moves nothing; nor does a move without the button.
    EXPECT_FALSE(rules.MouseMove(100, 100, true, {300, 200}));
    EXPECT_FALSE(rules.MouseMove(130, 120, false, {300, 200}));
    rules.RightUp();
    EXPECT_FALSE(rules.MouseMove(130, 120, true, {300, 200}));
    EXPECT_EQ(rules.paintboxOffset, (TIntPoint2D{950, 1000}));

    // Where the window system refuses to move the pointer, each move counts from the last one.
    view.cursor.refuse = true;
    rules.RightDown(100, 100);
    rules.MouseMove(110, 96, true, {300, 200});
    rules.MouseMove(120, 96, true, {300, 200});
    EXPECT_EQ(rules.paintboxOffset, (TIntPoint2D{850, 1020}));

    // Moves the window makes itself are not seen.
    rules.mouseMoveReEntered = true;
    EXPECT_FALSE(rules.MouseMove(200, 200, true, {300, 200}));
    EXPECT_EQ(rules.paintboxOffset, (TIntPoint2D{850, 1020}));
}

TEST_F(Form2DRulesTest, SixTextObjectsAreTheLimitAndAnEmptiedOneFreesItsSlot) {
    for (std::int32_t n = 1; n <= 6; ++n) TextObjekt[n] = {"T" + std::to_string(n), 100 * n, 50, 1000, 300};
    EXPECT_EQ(TForm2DRules::FreeTextObject(), 0);
    const TIntPoint2D fenster{40, 30};
    rules.TextDialogClosed(2, "", {500, 500, 225, 164}, fenster);
    EXPECT_EQ(TextObjekt[2], (TTextfeld{"", 200, 50, 1000, 300}));  // freed; place and size kept
    EXPECT_EQ(TForm2DRules::FreeTextObject(), 2);
    EXPECT_FALSE(rules.TextButtonVisible(2));
    EXPECT_TRUE(rules.TextButtonVisible(3));
    // The next new object takes slot 2, and its button stands second in the row.
    rules.TextDialogClosed(2, "neu", {500, 500, 225, 164}, fenster);
    EXPECT_TRUE(rules.TextButtonVisible(2));
    EXPECT_EQ(TextButtonRect(1, kForm2DHoehe), (TForm2DRect{65, 685, 120, 30}));
    EXPECT_EQ(TextButtonRect(2, kForm2DHoehe), (TForm2DRect{185, 685, 120, 30}));
    EXPECT_EQ(TextButtonRect(6, 822), (TForm2DRect{665, 785, 120, 30}));
    rules.Ansicht = 1;  // no text buttons in the cornice view
    EXPECT_FALSE(rules.TextButtonVisible(2));
}

TEST_F(Form2DRulesTest, TheDialogStandsOverTheObjectAndMovingItMovesTheObject) {
    Deckungsgleich();
    const TIntPoint2D fenster{40, 30};
    // A new object: the dialog centred on the screen; closed without typing, the object stays free, yet
    // its place under the dialog's corner, width 1000 and height are stored.
    EXPECT_EQ(rules.TextDialogPlace(1, fenster), std::nullopt);
    rules.TextDialogClosed(1, "", {240, 130, 225, 164}, fenster);
    EXPECT_EQ(TextObjekt[1], (TTextfeld{"", 200, 100, 1000, 164}));
    EXPECT_EQ(TForm2DRules::FreeTextObject(), 1);

    rules.TextDialogClosed(1, "Zeile 1\nZeile 2", {240, 130, 225, 164}, fenster);
    EXPECT_EQ(TextObjekt[1].Text, "Zeile 1\r\nZeile 2");  // the breaks as the text objects keep them
    EXPECT_EQ(TextObjektZuMemo(TextObjekt[1].Text), "Zeile 1\nZeile 2");
    EXPECT_EQ(TForm2DRules::TextButtonCaption(1), "Zeile 1 Zeile 2");
    EXPECT_EQ(rules.TextDialogPlace(1, fenster), (TIntPoint2D{240, 130}));
    rules.TextDialogClosed(1, "Zeile 1\r\nZeile 2", {340, 90, 225, 164}, fenster);
    EXPECT_EQ(TextObjekt[1], (TTextfeld{"Zeile 1\r\nZeile 2", 300, 60, 1000, 164}));
}

TEST_F(Form2DRulesTest, TheCornerClicksAtTheLargestScaleShowTheHiddenMessage) {
    rules.SetPaintBoxSize(899, 616);
    rules.TrackBar1Change(0);
    const TIntPoint2D obenLinks{2, 3}, untenRechts{895, 610}, obenRechts{892, 1}, untenLinks{0, 612},
        mitte{400, 300};
    struct Fall {
        const char* name;
        std::vector<TIntPoint2D> klicks;
        std::int32_t danach;
        bool meldung;
    };
    const std::vector<Fall> faelle = {
        {"in turn", {obenLinks, untenRechts, obenRechts, untenLinks}, 0, true},
        {"outside the corners keeps it", {obenLinks, mitte, untenRechts, mitte, obenRechts}, 3, false},
        {"top left twice", {obenLinks, obenLinks}, 0, false},
        {"bottom right out of turn", {obenLinks, untenRechts, untenRechts}, 0, false},
        {"top right out of turn", {obenRechts}, 0, false},
        {"bottom left out of turn keeps it", {obenLinks, untenRechts, untenLinks}, 2, false},
    };
    for (const Fall& f : faelle) {
        rules.EasterEgg = 0;
        bool meldung = false;
        for (const TIntPoint2D& k : f.klicks) meldung = rules.EasterEggClick(k.x, k.y);
        EXPECT_EQ(rules.EasterEgg, f.danach) << f.name;
        EXPECT_EQ(meldung, f.meldung) << f.name;
    }
    rules.EasterEgg = 2;
    rules.TrackBar1Change(1);
    EXPECT_FALSE(rules.EasterEggClick(mitte.x, mitte.y));
    EXPECT_EQ(rules.EasterEgg, 0);  // any click at another slider position
    EXPECT_EQ(EasterEggCaption().size(), 13u);
    EXPECT_EQ(EasterEggText().size(), 39u);
}

TEST_F(Form2DRulesTest, NothingButTheWhiteBoxIsDrawnBeforeStartUpHasFinished) {
    rules.SetPaintBoxSize(899, 616);
    rules.FormShow();
    {
        test::StartedScope noch(false);
        test::RecordingCanvas canvas;
        rules.Paint(canvas);
        EXPECT_EQ(canvas.lines, (std::vector<std::string>{"brush 255,255,255", "rect 0 0 899 616",
                                                          "font Arial 7pt 0,0,0"}));
    }
    test::StartedScope gestartet;
    test::RecordingCanvas grundriss;
    rules.Paint(grundriss);
    EXPECT_FALSE(grundriss.Starting("polygon").empty());  // the walls
    // The cornice view has no cornice here: the customer block alone.
    rules.Ansicht = 1;
    test::RecordingCanvas kranz;
    rules.Paint(kranz);
    EXPECT_TRUE(kranz.Starting("polygon").empty());
}

TEST_F(Form2DRulesTest, BelowThePaintBoxTheControlsKeepTheirDistanceFromTheBottom) {
    EXPECT_EQ(Form2DControlRect(F2C_PaintBox1, 1000, 800), (TForm2DRect{0, 0, 1000, 694}));
    EXPECT_EQ(Form2DControlRect(F2C_Button_Print, 1000, 800), (TForm2DRect{690, 701, 85, 25}));
    EXPECT_EQ(Form2DControlRect(F2C_RGAnsicht, kForm2DBreite, kForm2DHoehe),
              (TForm2DRect{778, 617, 113, 63}));
}

TEST_F(Form2DRulesTest, PictureNamesTakeJpgWhenTheyLackItAndLieInTheExportFolder) {
    test::TempDir dir;
    test::PlatformFakes fakes;
    test::ScriptedFileDialogs dialogs;
    Option.EXPORTPATH = dir.File("Kavento/Export");
    Option.CODE1 = "12";
    EXPECT_EQ(PlanBildZiel("plan.JPG", "/x"), "/x/plan.JPG.jpg");
    EXPECT_EQ(PlanBildZiel("plan", "/x"), "/x/plan.jpg");
    EXPECT_EQ(PlanBildZiel("/y/plan.jpg.bak", "/x"), "/y/plan.jpg.bak");
    EXPECT_TRUE(std::regex_match(PlanBildVorschlag(false), std::regex("12XXX[0-9]{14}_1\\.jpg")))
        << PlanBildVorschlag(false);
    EXPECT_TRUE(std::regex_match(PlanBildVorschlag(true), std::regex("12XXX[0-9]{14}_2\\.jpg")));

    const std::filesystem::path vorher = std::filesystem::current_path();
    dialogs.script = {std::string("plan"), std::nullopt};
    EXPECT_EQ(PlanBildName(true), Option.EXPORTPATH + "/plan.jpg");
    EXPECT_TRUE(std::filesystem::is_directory(Option.EXPORTPATH));
    EXPECT_EQ(std::filesystem::current_path(), vorher);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].save);
    EXPECT_EQ(dialogs.asked[0].request.folder, Option.EXPORTPATH);
    EXPECT_EQ(dialogs.asked[0].request.filter, "KAVENTO Zeichnungen (*.jpg)|*.jpg");
    EXPECT_TRUE(dialogs.asked[0].request.proposedName.ends_with("_2.jpg"));
    EXPECT_EQ(PlanBildName(false), std::nullopt);  // cancelled
}

}  // namespace
}  // namespace kv
