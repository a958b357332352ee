// The accessory window with its preview and the lamp positions dialog as real windows under Xvfb, in the
// running planner on the sample plan: what they show, what the mouse and keys do in them, and what they
// leave in the plan.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/core/selected_element.h"
#include "elements/core/zub_basis.h"
#include "support/mainwin_fixture.h"
#include "support/run_command.h"
#include "ui/dialogs/lampen_pos_window.h"
#include "ui/dialogs/zubehoer_miniwin.h"
#include "ui/dialogs/zubehoer_window.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

using ZubehoerWindowTest = test::MainwinTest;

// The element of slot 1 with that article number; empty when none.
TElement Find(const std::string& artikelnummer) {
    // Only slot 1 is searched, chain by chain and then piece by piece, both counted from 1. If the
    // article number occurs more than once, the piece in the lowest chain wins.
    for (std::uint8_t k = 1; k <= 50; ++k) {
        const TKette& kette = Kojen.Koje[1].Ketten[k];
        if (!kette.used) continue;
        for (std::uint8_t p = 1; p <= kette.ElementCount; ++p)
            if (kette.Elements[p]->SArtikelnummer() == artikelnummer) return {1, k, p, 0, 0};
    }
    // The caller tells a miss from a hit by Koje: a hit has 1 there, and the test stops when it is
    // 0.
    return {};
}

// Hidden windows are among the top-level widgets too, so a preview that is not on screen is still
// found. The test needs this after the accessory window has closed, when it checks that the
// preview is no longer visible.
TForm_zmini* Preview() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* zmini = dynamic_cast<TForm_zmini*>(widget)) return zmini;
    return nullptr;
}

// Compares each pixel with the top left one and stops at the first difference. An empty picture
// never enters the loops and counts as one colour, so a missing preview image fails the test as a
// blank one does.
bool OneColour(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0)) return false;
    return true;
}

// Has to run inside RunPlanner, as it clicks in the main window. The file name is scripted before
// the click because the click itself opens the file dialog and takes its answer.
void LoadSamplePlan(test::ScriptedFileDialogs& dialogs) {
    dialogs.script = {std::string(KV_SAMPLE_PLAN)};
    QTest::mouseClick(Mainwin->findChild<QAbstractButton*>("Button_Load"), Qt::LeftButton);
    EXPECT_EQ(Kojen.Anzahl, 3);
    Kojen.Aktuell = 1;
}

TEST_F(ZubehoerWindowTest, TheMirekWardrobesAccessoriesTickPreviewCountAndApply) {
    std::int32_t tag = 0;
    EXPECT_EQ(RunPlanner([&] {
                  LoadSamplePlan(dialogs);
                  // The selection is set before the window opens and read again after it closes,
                  // to find the wardrobe whose accessories are counted.
                  SelectedElement = Find("M100-2D-LE");
                  ASSERT_NE(SelectedElement.Koje, 0);
                  // The checks in the callback run only if a modal window appears. Without this
                  // flag a window that never opened would leave them all unrun and unnoticed.
                  bool shown = false;
                  test::WhenModalShown([&](QWidget* modal) {
                      shown = true;
                      auto* win = dynamic_cast<TZubehoer_win*>(modal);
                      ASSERT_NE(win, nullptr);
                      EXPECT_EQ(win->windowTitle(), "Zubehör");
                      EXPECT_EQ(win->size(), QSize(680, 889));
                      int rows = 0;
                      for (int i = 1; i <= kZubRowCount; ++i) rows += win->CB(i)->isHidden() ? 0 : 1;
                      ASSERT_EQ(rows, 5);
                      int ohneBild = 0;
                      for (int i = 1; i <= rows; ++i) {
                          QCheckBox* box = win->CB(i);
                          // No caption is cut at the window's width.
                          EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
                          EXPECT_LE(box->geometry().right(), win->Scroll()->viewport()->width());
                          // Check boxes and edits are counted from 1, Rows() from 0, hence i - 1.
                          // The row with tag 99 is the one for which the preview is expected to
                          // hide.
                          if (win->Model().Rows()[static_cast<std::size_t>(i - 1)].Tag == 99) ohneBild = i;
                      }
                      ASSERT_NE(ohneBild, 0);
                      // Takes the first row that is not ohneBild: 2 when ohneBild is 1, otherwise
                      // 1. The five rows asserted above make sure that row 2 exists.
                      const int mitBild = ohneBild == 1 ? 2 : 1;
                      tag = win->Model().Rows()[static_cast<std::size_t>(mitBild - 1)].Tag;
                      QCheckBox* box = win->CB(mitBild);
                      // A point 6 pixels from the left edge at half height aims at the tick
                      // square. Ticking the row must enable its count and start it at 1.
                      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                      EXPECT_TRUE(win->ED(mitBild)->isEnabled());
                      EXPECT_EQ(win->ED(mitBild)->text(), "1");

                      TForm_zmini* zmini = Preview();
                      ASSERT_NE(zmini, nullptr);
                      // The pointer enters the row. Where the window system reports the enter depends on
                      // its timing (without a window manager the pointer's enter may never come), so the
                      // row also gets the enter event the pointer makes.
                      const auto betreten = [](QCheckBox* row) {
                          const QPoint at(40, row->height() / 2);
                          QTest::mouseMove(row, at);
                          // The event takes the same point three times: in the row, in its window
                          // and on the screen. sendEvent delivers it at once and does not take
                          // ownership, so it can live on the stack.
                          QEnterEvent enter(at, row->mapTo(row->window(), at), row->mapToGlobal(at));
                          QCoreApplication::sendEvent(row, &enter);
                      };
                      betreten(box);
                      EXPECT_TRUE(QTest::qWaitFor([&] { return zmini->isVisible(); }, 30000));
                      EXPECT_TRUE(zmini->HasPicture());
                      EXPECT_FALSE(OneColour(zmini->Image1()->pixmap().toImage()));
                      // The preview stands 2 pixels to the right of the window's frame: a frame at
                      // x 100 and 680 wide would put it at x 782.
                      EXPECT_EQ(zmini->x(), win->frameGeometry().left() + win->frameGeometry().width() + 2);
                      betreten(win->CB(ohneBild));
                      EXPECT_TRUE(QTest::qWaitFor([&] { return !zmini->isVisible(); }, 30000));

                      QLineEdit* edit = win->ED(mitBild);
                      QTest::mouseClick(edit, Qt::LeftButton);
                      // The typed digits replace the "1" only because it is selected. The edit
                      // then turns 25 into 19, the number of pieces expected in the plan below.
                      edit->selectAll();
                      QTest::keyClicks(edit, "25");
                      EXPECT_EQ(edit->text(), "19");
                      // Escape ends the modal window, and the count typed before it is still
                      // expected in the plan afterwards.
                      QTest::keyClick(edit, Qt::Key_Escape);
                  });
                  UiHooks().ShowZubehoerWindow();
                  EXPECT_TRUE(shown);
                  const TMorvelElement* mirek = GetElementObject(SelectedElement);
                  ASSERT_NE(mirek, nullptr);
                  int count = 0;
                  // A quantity is kept as that many entries with the same zIndex, counted from 1
                  // to zubCount, so 19 pieces of the row's tag are 19 matches.
                  for (std::int32_t i = 1; i <= mirek->theZubehoer->zubCount; ++i)
                      count += mirek->theZubehoer->Entry(i).zIndex == tag ? 1 : 0;
                  EXPECT_EQ(count, 19);
                  EXPECT_FALSE(Preview()->isVisible());
                  boxes.answer = platform::MsgResult::No;
                  Mainwin->close();
              }),
              0);
}

TEST_F(ZubehoerWindowTest, TheLampDialogShowsTheCorniceAndOkKeepsTheTickedLamps) {
    // The name has no extension; the saved file is looked for below with ".tesk3" added.
    const std::string copy = dir.File("lampen");
    EXPECT_EQ(RunPlanner([&] {
                  LoadSamplePlan(dialogs);
                  bool shown = false;
                  test::WhenModalShown([&](QWidget* modal) {
                      shown = true;
                      auto* dialog = dynamic_cast<TLampenPosDialog*>(modal);
                      ASSERT_NE(dialog, nullptr);
                      // The form's controls where its table puts them, the tree following a larger form.
                      EXPECT_EQ(dialog->size(), QSize(414, 613));
                      struct Platz {
                          const char* name;
                          QRect rect;
                      };
                      // The table leaves a margin of 8 in the 414 x 613 form: the tree ends at 8 +
                      // 398 = 406, the buttons at 567 + 38 = 605.
                      const std::vector<Platz> plaetze{{"TreeView", {8, 8, 398, 553}},
                                                       {"ButtonOK", {8, 567, 129, 38}},
                                                       {"ButtonAutomatisch", {143, 567, 129, 38}},
                                                       {"ButtonCancel", {278, 567, 129, 38}}};
                      for (const Platz& p : plaetze)
                          EXPECT_EQ(dialog->findChild<QWidget*>(p.name)->geometry(), p.rect) << p.name;
                      EXPECT_TRUE(dialog->findChild<QPushButton*>("ButtonOK")->isDefault());
                      dialog->grab().save(QString::fromStdString(dir.File("lampen.png")));
                      // 100 more each way makes the tree 498 x 653, while the button only moves
                      // down, from 567 to 667, and keeps its x and its size.
                      dialog->resize(514, 713);
                      EXPECT_EQ(dialog->findChild<QWidget*>("TreeView")->geometry(), QRect(8, 8, 498, 653));
                      EXPECT_EQ(dialog->findChild<QWidget*>("ButtonCancel")->geometry(),
                                QRect(278, 667, 129, 38));
                      QTreeWidget* tree = dialog->Tree();
                      // Without the recursive flag only top-level items are searched, which are
                      // the chains; their pieces and lamps lie below them.
                      const auto found = tree->findItems("Schrankwand Nr.: 3", Qt::MatchExactly);
                      ASSERT_EQ(found.size(), 1);
                      QTreeWidgetItem* kette = found[0];
                      ASSERT_GE(kette->childCount(), 1);
                      QTreeWidgetItem* teil = kette->child(0);
                      EXPECT_EQ(teil->text(0), "Kranz Gerade");
                      std::vector<QTreeWidgetItem*> ticked;
                      for (int i = 0; i < teil->childCount(); ++i)
                          if (teil->child(i)->checkState(0) == Qt::Checked) ticked.push_back(teil->child(i));
                      ASSERT_EQ(ticked.size(), 2u);
                      // checkState() would give Unchecked for an item without a check box as well.
                      // The raw data is invalid only when the chain's row has no box at all.
                      EXPECT_EQ(kette->data(0, Qt::CheckStateRole), QVariant());
                      // One of the two ticked lamps goes, so OK must leave exactly one in the
                      // plan.
                      ticked[0]->setCheckState(0, Qt::Unchecked);
                      QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
                  });
                  UiHooks().ShowLampenPosDialog();
                  EXPECT_TRUE(shown);
                  EXPECT_EQ(Kojen.Koje[1].Ketten[3].kranzArt, 1);
                  dialogs.script = {copy};
                  QTest::mouseClick(Mainwin->findChild<QAbstractButton*>("Button_Save"), Qt::LeftButton);
                  boxes.answer = platform::MsgResult::No;
                  Mainwin->close();
              }),
              0);
    ASSERT_TRUE(std::filesystem::is_regular_file(copy + ".tesk3"));
    std::string out;
    // The plan tool reads the saved file, so this checks what was stored and not just what the
    // planner held in memory. Its error output is joined to the normal output, so that a failed
    // check below can show it.
    EXPECT_EQ(test::RunCommand(std::string(KV_PLANTOOL_PATH) + " cornice " + copy + ".tesk3 --catalogue " +
                                   program + "/REPS/Data.mem 2>&1",
                               out),
              0);
    EXPECT_NE(out.find("slot 1 chain 3: Zenta 1, cornice of"), std::string::npos) << out;
    // Two ticked lamps less the one unticked in the dialog.
    EXPECT_NE(out.find("1 lamps asked for"), std::string::npos) << out;
}

}  // namespace
}  // namespace kv
