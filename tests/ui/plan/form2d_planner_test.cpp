// The 2D window in the running planner on the sample plan, under Xvfb: the bedroom's floor plan and its
// cornice, a text object typed in the dialog, the cornice sketch printed to a PDF and its picture, and the
// text object kept by undo, save and load.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "output/windows/form2d_window.h"
#include "output/windows/textfeld_window.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "planning/file/planer_undo.h"
#include "platform/drawing/printer.h"
#include "platform/qt/qt_printer.h"
#include "support/file_bytes.h"
#include "support/mainwin_fixture.h"
#include "support/run_command.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

using Form2DPlannerTest = test::MainwinTest;

int DunklePunkte(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
    return n;
}

// Types the text into the text dialog once it is up, and closes it.
void Tippen(const QString& text) {
    test::WhenModalShown([text](QWidget* modal) {
        auto* dialog = dynamic_cast<TForm_Textfeld*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->Memo1->setPlainText(text);
        dialog->close();
    });
}

TEST_F(Form2DPlannerTest, TheBedroomItsCorniceTheSketchAndTheTextObjectOfTheSamplePlan) {
    const std::string pdf = dir.File("kranz.pdf");
    const std::string plan = dir.File("mit-text");
    std::string exportFolder;
    EXPECT_EQ(RunPlanner([&] {
                  dialogs.script = {std::string(KV_SAMPLE_PLAN)};
                  Click("Button_Load");
                  ASSERT_EQ(Kojen.Anzahl, 3);
                  Kojen.Aktuell = 1;
                  exportFolder = Option.EXPORTPATH;
                  bool gesehen = false;
                  test::WhenModalShown([&](QWidget* modal) {
                      auto* form = dynamic_cast<TForm2D*>(modal);
                      ASSERT_NE(form, nullptr);
                      gesehen = true;
                      EXPECT_EQ(form->windowTitle(), "Grundriss anzeigen");
                      EXPECT_TRUE(form->Button_Print->isEnabled());
                      const QImage grundriss = form->PaintBox1->grab().toImage();
                      EXPECT_GT(DunklePunkte(grundriss), 2000);  // walls, wardrobes, dimension chains

                      Tippen("Hallo Welt");
                      QTest::mouseClick(form->Button_NewText, Qt::LeftButton);
                      EXPECT_TRUE(form->TextButton[1]->isVisible());

                      QTest::mouseClick(form->RGAnsichtItems[1], Qt::LeftButton);
                      const QImage kranz = form->PaintBox1->grab().toImage();
                      EXPECT_NE(kranz, grundriss);
                      EXPECT_GT(DunklePunkte(kranz), 100);  // the Zenta 1 cornice pieces

                      platform::Printer& planer = platform::GetPrinter();
                      platform::QtPdfPrinter drucker(pdf);
                      platform::SetPrinter(&drucker);
                      QTest::mouseClick(form->Button_Print, Qt::LeftButton);
                      platform::SetPrinter(&planer);

                      dialogs.script = {std::string("kranz")};
                      QTest::mouseClick(form->Bn_JPG, Qt::LeftButton);
                      QTest::mouseClick(form->RGAnsichtItems[0], Qt::LeftButton);
                      form->close();
                  });
                  UiHooks().Show2DWindow(true);
                  EXPECT_TRUE(gesehen);
                  EXPECT_EQ(TextObjekt[1].Text, "Hallo Welt");

                  // An undo snapshot holds the text objects, and so does the plan file.
                  PlanerUndo.AddElement();
                  TextObjekt[1].Text.clear();
                  Click("Button_Undo");
                  EXPECT_EQ(TextObjekt[1].Text, "Hallo Welt");
                  dialogs.script = {plan};
                  Click("Button_Save");
                  boxes.answer = platform::MsgResult::No;
                  Click("Button_New");
                  EXPECT_EQ(TextObjekt[1].Text, "");
                  dialogs.script = {plan + ".tesk3"};
                  Click("Button_Load");
                  EXPECT_EQ(TextObjekt[1].Text, "Hallo Welt");
                  test::WhenModalShown([](QWidget* modal) {
                      auto* form = dynamic_cast<TForm2D*>(modal);
                      ASSERT_NE(form, nullptr);
                      EXPECT_TRUE(form->TextButton[1]->isVisible());
                      EXPECT_EQ(form->TextButton[1]->text(), "Hallo Welt");
                      form->close();
                  });
                  UiHooks().Show2DWindow(true);
                  Mainwin->close();
              }),
              0);
    EXPECT_TRUE(std::filesystem::is_regular_file(exportFolder + "/kranz.jpg")) << exportFolder;
    ASSERT_EQ(test::ReadFileText(pdf).rfind("%PDF", 0), 0u);
    std::string out;
    if (test::RunCommand("pdftotext " + pdf + " -", out) != 0) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(out.find("Kranzblendenskizze"), std::string::npos) << out;
    EXPECT_NE(out.find("Familie Müller"), std::string::npos) << out;
}

// Dark pixels in the rows from `von` up to `bis` (not included) of the picture.
int DunkleZeilenPunkte(const QImage& bild, int von, int bis) {
    int n = 0;
    for (int y = von; y < bis; ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
    return n;
}

// The top row of the room's top wall: the first of eight rows dark at a quarter, half and three quarters
// of the width (a dimension line is one row thin); the picture's height when there is none.
int WandOben(const QImage& bild) {
    const auto dunkel = [&](int y) {
        for (const int x : {bild.width() / 4, bild.width() / 2, bild.width() * 3 / 4})
            if (qGray(bild.pixel(x, y)) >= 100) return false;
        return true;
    };
    for (int y = 0; y + 8 <= bild.height(); ++y) {
        int n = 0;
        while (n < 8 && dunkel(y + n)) ++n;
        if (n == 8) return y;
    }
    return bild.height();
}

// A right-button drag over the paint box from `von` to `nach`.
void Ziehen(QWidget* box, QPoint von, QPoint nach) {
    QTest::mousePress(box, Qt::RightButton, {}, von);
    QMouseEvent zug(QEvent::MouseMove, QPointF(nach), box->mapToGlobal(QPointF(nach)), Qt::NoButton,
                    Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(box, &zug);
    QTest::mouseRelease(box, Qt::RightButton, {}, von);
}

// Every showing opens a 9 x 6 m room on its centre 1200 mm lower: at the start zoom the dimension rows
// above the room stand above the paint box, and a drag down brings them in.
TEST_F(Form2DPlannerTest, TheFloorPlanOfA9By6RoomOpensOnItsCentreAndPanningBringsInTheTopRows) {
    EXPECT_EQ(RunPlanner([&] {
                  TRaum& raum = Kojen.Koje[1].Raum;
                  raum.WIDTH = 9000;
                  raum.DEPTH = 6000;
                  KojenBuildRoomMeshes();
                  int gesehen = 0;
                  const auto offen = [&](QWidget* modal) {
                      auto* form = dynamic_cast<TForm2D*>(modal);
                      ASSERT_NE(form, nullptr);
                      ++gesehen;
                      EXPECT_EQ(form->Rules().paintboxOffset, (TIntPoint2D{4500, 4200}));
                      // The width row and the extent row stand above the paint box: above the wall only
                      // the ends of the rows' marks.
                      const QImage vorher = form->PaintBox1->grab().toImage();
                      const int wand = WandOben(vorher);
                      EXPECT_LT(wand, 60);
                      EXPECT_LT(DunkleZeilenPunkte(vorher, 0, wand), 100) << "the rows above the wall";
                      // Dragged 200 pixels down, the plan follows by 100: both rows come in.
                      Ziehen(form->PaintBox1, QPoint(400, 100), QPoint(400, 300));
                      EXPECT_EQ(form->Rules().paintboxOffset, (TIntPoint2D{4500, 4200 - 1139}));
                      const QImage nachher = form->PaintBox1->grab().toImage();
                      EXPECT_NEAR(WandOben(nachher), wand + 100, 1);
                      EXPECT_GT(DunkleZeilenPunkte(nachher, 0, WandOben(nachher)), 1000)
                          << "the rows above the wall";
                      form->close();
                  };
                  test::WhenModalShown(offen);
                  Click("Button_2DNew");
                  test::WhenModalShown(offen);  // panned last time, it opens on the centre again
                  Click("Button_2DNew");
                  EXPECT_EQ(gesehen, 2);
              }),
              0);
}

}  // namespace
}  // namespace kv
