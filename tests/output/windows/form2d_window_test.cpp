// The real 2D window and its text dialog, driven with QTest: texts, the view-dependent controls, the
// least size, measuring, text objects through the dialog, the print, the pictures and the painted view.
#include "output/windows/form2d_window.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "output/windows/textfeld_window.h"
#include "support/kranz_fixture.h"
#include "support/modal_window.h"
#include "support/printed_pages_kit.h"
#include "support/qt_app.h"
#include "support/qt_pictures.h"
#include "support/recording_printer.h"
#include "support/started_scope.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class Form2DWindowTest : public ::testing::Test {
protected:
    Form2DWindowTest() {
        platform::SetMessageBoxes(&boxes);
        scope.plan.Room(1, {2500, 5000, 4000});
        PlanTexteReset();
        haupt.setWindowTitle("Plan Meier - Kavento");
        // The main window is the parent, and its caption, set just above, later serves as the
        // title of the print job.
        form = new TForm2D(&haupt);
        form->SetTextfeld(textfeld);
    }
    ~Form2DWindowTest() override {
        // Deleted by hand before the members go: the form then takes itself off its parent's child
        // list, so haupt does not delete it a second time, and textfeld still exists.
        delete form;
        PlanTexteReset();
        platform::SetMessageBoxes(nullptr);
    }

    void Kranz(std::int32_t n) { test::GeradeKranzKette(scope.plan, n); }
    void Zeigen() {
        form->show();
        // A failed ASSERT in a helper leaves just the helper; the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void Ansicht(int index) { QTest::mouseClick(form->RGAnsichtItems[index], Qt::LeftButton); }
    // Types the text into the dialog once it is up, and closes it.
    void Tippen(const QString& text) {
        // Has to be called before the click that opens the dialog. The text is captured by value
        // because Tippen returns before the callback runs.
        test::WhenModalShown([this, text](QWidget* modal) {
            EXPECT_EQ(modal, &textfeld);
            EXPECT_EQ(textfeld.windowTitle(), "Form_Textfeld");
            textfeld.Memo1->setPlainText(text);
            textfeld.close();
        });
    }
    // Grabbing makes the paint box paint at once, so the picture shows the plan as it is at this
    // moment.
    QImage Bild() { return form->PaintBox1->grab().toImage(); }

    QApplication& app = test::OffscreenApplication();  // before any widget
    test::PrintedPagesScope scope;
    test::StartedScope started;
    test::QtPicturesScope pictures;
    test::RecordingBoxes boxes;
    QWidget haupt;
    TForm_Textfeld textfeld;
    TForm2D* form = nullptr;
};

// Grey runs from 0 to 255; below 100 counts as a drawn line or letter against the white ground.
bool Dunkel(QRgb p) {
    return qGray(p) < 100;
}

TEST_F(Form2DWindowTest, TheTextsFollowTheLanguageAndTheViewChoosesTheButtons) {
    Zeigen();
    EXPECT_EQ(form->windowTitle(), "Grundriss anzeigen");
    EXPECT_EQ(form->RGAnsicht->title(), "Ansicht");
    EXPECT_EQ(form->RGAnsichtItems[0]->text(), "Grundriss");
    EXPECT_EQ(form->RGAnsichtItems[1]->text(), "Kranz");
    EXPECT_EQ(form->Button_Print->text(), "Ausdrucken");
    EXPECT_EQ(form->Bn_JPG->text(), "JPG-Export");
    EXPECT_EQ(form->Button_NewText->text(), "Text");
    EXPECT_TRUE(form->Button_NewText->isVisible());
    EXPECT_FALSE(form->Bn_Lampen->isVisible());
    Ansicht(1);
    EXPECT_FALSE(form->Button_NewText->isVisible());
    EXPECT_TRUE(form->Bn_Lampen->isVisible());
    EXPECT_EQ(form->Bn_Lampen->text(), "Lampenposition");
    form->close();

    // The language is changed while the window is closed; the texts are taken over at the next
    // showing.
    Option.LANGUAGE = TLanguage::English;
    Zeigen();
    EXPECT_EQ(form->windowTitle(), "Show sketch");
    EXPECT_EQ(form->Button_Print->text(), "Print");
    EXPECT_EQ(form->RGAnsichtItems[1]->text(), "cornice");
    EXPECT_TRUE(form->RGAnsichtItems[1]->isChecked());  // the view stays from the last showing
}

TEST_F(Form2DWindowTest, TheWindowKeepsItsLeastSizeAndClosingAsksForAFrame) {
    Zeigen();
    // Far below the least size, which applies to the whole frame and not just the inner area.
    form->resize(300, 200);
    QTest::qWait(20);
    EXPECT_GE(form->frameGeometry().width(), 915);
    EXPECT_GE(form->frameGeometry().height(), 760);
    // The controls below the paint box follow the bottom edge.
    EXPECT_EQ(form->Button_Print->y(), form->height() - (722 - 623));
    EXPECT_EQ(form->PaintBox1->height(), form->height() - 106);
    // Cleared first, so the true below can come from closing alone.
    OpenGlHasToUpdated = false;
    form->close();
    EXPECT_TRUE(OpenGlHasToUpdated);
}

TEST_F(Form2DWindowTest, TheShowHookOpensInMeasuringModeWithThePrintButtonAsTold) {
    InstallForm2D(*form);
    bool gesehen = false;
    // Queued ahead of the blocking Show2DWindow call. The flag gesehen proves that the callback
    // ran; without it the checks inside could be skipped unnoticed.
    test::WhenModalShown([&](QWidget* modal) {
        gesehen = modal == form;
        EXPECT_FALSE(form->Button_Print->isEnabled());
        EXPECT_EQ(form->Label_Mess->text(), "0  mm");
        EXPECT_EQ(form->Rules().MessModus, MM_Aus);
        EXPECT_EQ(form->Rules().paintboxOffset, (TIntPoint2D{2500, 3200}));  // the room's centre, 1200 lower
        // A click measures nothing until Button_Mess is pressed; then two clicks measure.
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
        EXPECT_EQ(form->Rules().MessModus, MM_Aus);
        QTest::mouseClick(form->Button_Mess, Qt::LeftButton);
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
        EXPECT_EQ(form->Rules().MessModus, MM_Mess);
        // The first point is set and the label now asks for the second.
        EXPECT_EQ(form->Label_Mess->text(), "P 2");
        QTest::mouseMove(form->PaintBox1, QPoint(300, 110));
        const QString laenge = form->Label_Mess->text();  // 200 pixels at 0.0878 along x
        // 200 / 0.0878 is about 2277.9, so either rounding passes. The 10 pixels across do not
        // count: the slanted distance would give about 2281.
        EXPECT_TRUE(laenge == "2278 mm" || laenge == "2279 mm") << laenge.toStdString();
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(300, 110));
        // The second click ends measuring but leaves the length on display.
        EXPECT_EQ(form->Rules().MessModus, MM_Aus);
        EXPECT_EQ(form->Label_Mess->text(), laenge);
        form->close();
    });
    // The argument false is what disables the print button checked above.
    UiHooks().Show2DWindow(false);
    EXPECT_TRUE(gesehen);
    // Takes the form out of the hook before the fixture deletes it.
    RemoveForm2D();
}

TEST_F(Form2DWindowTest, TextObjectsAreTypedInTheDialogAndGetTheirButtons) {
    Zeigen();
    Tippen("Fenster\nbleibt frei");
    QTest::mouseClick(form->Button_NewText, Qt::LeftButton);
    // The dialog's line break is stored as carriage return and line feed, shown as a space on the
    // button and turned back when the dialog opens again.
    EXPECT_EQ(TextObjekt[1].Text, "Fenster\r\nbleibt frei");
    EXPECT_EQ(TextObjekt[1].Width, 1000);
    EXPECT_TRUE(form->TextButton[1]->isVisible());
    EXPECT_EQ(form->TextButton[1]->text(), "Fenster bleibt frei");
    EXPECT_EQ(form->TextButton[1]->geometry(), QRect(65, form->Button_NewText->y(), 120, 30));
    // Reopened from its button, the dialog shows the text; emptied, the slot is free again.
    test::WhenModalShown([this](QWidget*) {
        EXPECT_EQ(textfeld.Memo1->toPlainText(), "Fenster\nbleibt frei");
        textfeld.Memo1->clear();
        textfeld.close();
    });
    QTest::mouseClick(form->TextButton[1], Qt::LeftButton);
    // An empty text marks the slot as free, which also hides its button.
    EXPECT_EQ(TextObjekt[1].Text, "");
    EXPECT_FALSE(form->TextButton[1]->isVisible());
}

TEST_F(Form2DWindowTest, PrintingSwitchesMeasuringOffAndPrintsUnderTheMainWindowsCaption) {
    test::RecordingPrinter printer;
    test::PrinterScope printerScope(printer);
    Zeigen();
    // Measuring is switched on first, so the print has something to switch off.
    form->SetMessModus(MM_Mess);
    QTest::mouseClick(form->Button_Print, Qt::LeftButton);
    EXPECT_EQ(form->Rules().MessModus, MM_Aus);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, "Plan Meier - Kavento");
    EXPECT_EQ(printer.jobs[0].pages, 1);
    // The printer now declines, so the job count must stay at one.
    printer.answer = false;
    QTest::mouseClick(form->Button_Print, Qt::LeftButton);
    EXPECT_EQ(printer.jobs.size(), 1u);
}

TEST_F(Form2DWindowTest, PicturesAreSavedUnderTheChosenNameWithJpgAppended) {
    test::ScriptedFileDialogs dialogs;
    Option.CODE1 = "12";
    Zeigen();
    // The ending is compared with its case, so .JPG is not accepted as .jpg and a second ending is
    // added.
    dialogs.script = {std::string("plan.JPG")};
    QTest::mouseClick(form->Bn_JPG, Qt::LeftButton);
    EXPECT_TRUE(fs::exists(Option.EXPORTPATH + "/plan.JPG.jpg"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // The customer code 12 is filled up with X to five places. The ending tells the views apart:
    // _1 for the floor plan, _2 for the cornice.
    EXPECT_TRUE(dialogs.asked[0].request.proposedName.starts_with("12XXX"));
    EXPECT_TRUE(dialogs.asked[0].request.proposedName.ends_with("_1.jpg"));

    Kranz(3);
    Ansicht(1);
    dialogs.script = {std::string("kranz")};
    QTest::mouseClick(form->Bn_JPG, Qt::LeftButton);
    EXPECT_TRUE(fs::exists(Option.EXPORTPATH + "/kranz.jpg"));
    EXPECT_TRUE(dialogs.asked[1].request.proposedName.ends_with("_2.jpg"));
    // No override cursor may remain after an export, whether it succeeded or, as below, failed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A picture that cannot be written shows the error; the hourglass is gone and the window stays.
    dialogs.script = {Option.EXPORTPATH + "/fehlt/k.jpg"};
    // The folder fehlt does not exist, so writing fails after the dialog has already accepted the
    // name.
    QTest::mouseClick(form->Bn_JPG, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("k.jpg"), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Form2DWindowTest, TheFloorPlanShowsDarkWallsAroundTheMiddleOnWhite) {
    Zeigen();
    const QImage bild = Bild();
    const int w = bild.width(), h = bild.height();
    ASSERT_EQ(w, form->PaintBox1->width());
    // The room 5000 x 4000 at 0.0878 around the paint box's middle: walls left and right of it.
    const int mitte = h / 2 + 20;
    int dunkelLinks = 0, dunkelRechts = 0;
    // Half the room is 2500 * 0.0878, about 220 pixels, so the walls lie well outside the 50
    // pixels left out on either side of the middle.
    for (int x = 0; x < w / 2 - 50; ++x) dunkelLinks += Dunkel(bild.pixel(x, mitte));
    for (int x = w / 2 + 50; x < w; ++x) dunkelRechts += Dunkel(bild.pixel(x, mitte));
    EXPECT_GT(dunkelLinks, 0);
    EXPECT_GT(dunkelRechts, 0);
    EXPECT_FALSE(Dunkel(bild.pixel(w / 2, mitte)));  // the empty room
    EXPECT_FALSE(Dunkel(bild.pixel(20, 20)));
    EXPECT_FALSE(Dunkel(bild.pixel(w - 20, h - 20)));
    // The dimension texts stand on white boxes above the room, and the slider's zoom shrinks the room.
    int texte = 0;
    for (int y = 0; y < h / 2 - 100; ++y)
        for (int x = w / 2 - 30; x < w / 2 + 30; ++x) texte += Dunkel(bild.pixel(x, y));
    EXPECT_GT(texte, 0);
    // No dark pixel may remain more than 80 pixels left of the middle, so the scale has to fall
    // below 80 / 2500 = 0.032.
    form->TrackBar1->setValue(10);
    const QImage klein = Bild();
    int dunkelKlein = 0;
    for (int x = 0; x < w / 2 - 80; ++x) dunkelKlein += Dunkel(klein.pixel(x, mitte));
    EXPECT_EQ(dunkelKlein, 0);  // the walls moved toward the middle
}

TEST_F(Form2DWindowTest, TheCorniceViewShowsThePiecesAndOpensTheLampDialog) {
    int lampen = 0;
    // The hook is replaced by a counter, so the click can be checked without a real lamp dialog.
    UiHooks().ShowLampenPosDialog = [&lampen] { ++lampen; };
    Zeigen();
    Ansicht(1);
    // Taken in the cornice view before there are pieces, as the ground for comparison.
    const QImage leer = Bild();
    Kranz(3);
    const QImage kranz = Bild();
    int anders = 0;
    for (int y = 0; y < kranz.height(); y += 2)
        for (int x = 0; x < kranz.width(); x += 2)
            anders += Dunkel(kranz.pixel(x, y)) != Dunkel(leer.pixel(x, y));
    EXPECT_GT(anders, 50);
    EXPECT_FALSE(Dunkel(kranz.pixel(20, kranz.height() - 20)));
    QTest::mouseClick(form->Bn_Lampen, Qt::LeftButton);
    EXPECT_EQ(lampen, 1);
}

}  // namespace
}  // namespace kv
