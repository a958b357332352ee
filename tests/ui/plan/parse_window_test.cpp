// The text plan window in the running planner under Xvfb: shown by a click on the logo, docked over the
// Tesk3 panel and following the main window, the sample text pasted and built, a bad line marked bold and
// red (seen in a grab of the screen) until a key is released, and the commission it shows. On a desktop
// with a window manager, the modal forms opened meanwhile lie in front of it and take the dealer's input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QWindow>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "elements/core/plan_record.h"
#include "output/windows/customer_window.h"
#include "planning/file/plan_texts.h"
#include "platform/qt/qt_services.h"
#include "scene/windows/room_window.h"
#include "storage/options.h"
#include "support/mainwin_fixture.h"
#include "support/modal_window.h"
#include "support/run_command.h"
#include "support/window_manager.h"
#include "ui/main_window.h"
#include "ui/plan/parse_window.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

using ParseWindowTest = test::MainwinTest;

TParsewin* ParseWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* w = dynamic_cast<TParsewin*>(widget)) return w;
    return nullptr;
}

// The red pixels of a picture inside a rectangle.
int RotePixel(const QImage& image, const QRect& rect) {
    int n = 0;
    for (int y = std::max(rect.top(), 0); y <= rect.bottom() && y < image.height(); ++y)
        for (int x = std::max(rect.left(), 0); x <= rect.right() && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 180 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
        }
    return n;
}

// The screen as the X server shows it, through import -window root (empty when that cannot run).
QImage Bildschirm(const std::string& file) {
    std::string out;
    if (test::RunCommand("import -window root '" + file + "' 2>&1", out) != 0) return {};
    return QImage(QString::fromStdString(file));
}

// The red pixels in the rectangle of the screen once `fertig` holds for them, or after about five seconds
// (a loaded X server shows a repaint late); -1 when no grab can be made.
// The red pixels of the text as drawn: the screen through import when it shows the text uncovered (other
// window tests may run on the same X server and lie over it), else the text box's own grab.
int RotAufDemBildschirm(const std::string& file, const QRect& rect, const std::function<bool(int)>& fertig,
                        QWidget& text) {
    for (int versuch = 0; versuch < 25; ++versuch) {
        QTest::qWait(200);
        const QImage bild = Bildschirm(file);
        if (bild.isNull()) break;
        if (fertig(RotePixel(bild, rect))) return RotePixel(bild, rect);
    }
    const QImage eigen = text.grab().toImage();
    eigen.save(QString::fromStdString(file));
    return RotePixel(eigen, eigen.rect());
}

std::string SampleText() {
    std::ifstream in(KV_SAMPLE_DIR "/text-plan.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Elemente() {
    int n = 0;
    for (TKette& k : Kojen.Koje[1].Ketten) n += k.used ? k.ElementCount : 0;
    return n;
}

TEST_F(ParseWindowTest, TheLogoShowsItDockedAndItBuildsMarksAndShowsTheCommission) {
    boxes.answer = platform::MsgResult::Yes;
    EXPECT_EQ(RunPlanner([&] {
                  Komission.Text[1] = "Müller";
                  Komission.Text[6] = "K-42";
                  Option.CODE1 = "12345";
                  Click("ImageLogo");
                  TParsewin* w = ParseWindow();
                  ASSERT_NE(w, nullptr);
                  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
                  QWidget* panel = Mainwin->findChild<QWidget*>("PanelTesk3");
                  ASSERT_NE(panel, nullptr);
                  const auto docked = [&] {
                      QApplication::processEvents();
                      EXPECT_EQ(w->geometry().topLeft(), panel->mapToGlobal(QPoint(0, 0)));
                      EXPECT_EQ(w->width(), panel->width());
                      const QWidget* client = Mainwin->Client();
                      EXPECT_EQ(w->geometry().bottom() + 1,
                                client->mapToGlobal(QPoint(0, client->height())).y());
                  };
                  docked();
                  Mainwin->move(Mainwin->pos() + QPoint(40, 30));
                  QTest::qWait(200);
                  docked();

                  EXPECT_EQ(w->Labels[0]->text().toStdString(), "Müller");
                  EXPECT_EQ(w->Labels[5]->text().toStdString(), "K-42");
                  EXPECT_EQ(w->Label_Kundennummer->text().toStdString(), "Morvel KundenNr: 12345");
                  EXPECT_EQ(w->GroupKommission->title().toStdString(), "Kommission");

                  // Pasted as plain text, shown with "Anzeigen".
                  QApplication::clipboard()->setText(QString::fromStdString(SampleText()));
                  QTest::mouseClick(w->RTF->viewport(), Qt::LeftButton);
                  w->RTF->paste();
                  QTest::mouseClick(w->Bn_Execute, Qt::LeftButton);
                  EXPECT_EQ(w->L_Error->text().toStdString(), "Planungseingabe abgearbeitet");
                  const TRaum& raum = Kojen.Koje[1].Raum;
                  EXPECT_EQ(raum.WIDTH, 9000);
                  EXPECT_EQ(raum.DEPTH, 6500);
                  EXPECT_EQ(raum.HEIGHT, 3500);
                  EXPECT_GE(Elemente(), 5);
                  QTest::qWait(300);  // a few render ticks
                  const QImage gebaut = Mainwin->View()->grabFramebuffer();

                  // A bad line turns bold and red; a released key clears it.
                  w->RTF->setPlainText("K100 K100-2D-WS\nNIX DA");
                  QTest::mouseClick(w->Bn_Execute, Qt::LeftButton);
                  EXPECT_EQ(w->L_Error->text().toStdString(), "Unbekannter Artikel");
                  ASSERT_TRUE(w->aLineIsMarked);
                  const QTextBlock block = w->RTF->document()->findBlockByNumber(1);
                  EXPECT_EQ(block.begin().fragment().charFormat().fontWeight(), QFont::Bold);
                  EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));
                  const QRect text(w->RTF->viewport()->mapToGlobal(QPoint(0, 0)), w->RTF->viewport()->size());
                  const int rot = RotAufDemBildschirm(
                      dir.File("marked.png"), text, [](int n) { return n > 20; }, *w->RTF->viewport());
                  if (rot >= 0) EXPECT_GT(rot, 20) << "the marked line is red on the screen";
                  QTest::keyClick(w->RTF, Qt::Key_Home, Qt::ControlModifier);
                  EXPECT_FALSE(w->aLineIsMarked);
                  const int danach = RotAufDemBildschirm(
                      dir.File("plain.png"), text, [](int n) { return n == 0; }, *w->RTF->viewport());
                  if (danach >= 0) EXPECT_EQ(danach, 0) << "and no longer after a key";
                  EXPECT_NE(w->L_Error->text().toStdString(), "Unbekannter Artikel")
                      << "the caret line's information follows the key";
                  // The same room from the same camera without the text's elements: the wardrobes were drawn.
                  boxes.answer = platform::MsgResult::No;  // the built plan need not be saved
                  w->RTF->clear();
                  QTest::mouseClick(w->Bn_Execute, Qt::LeftButton);
                  EXPECT_EQ(Elemente(), 0);
                  QTest::qWait(300);
                  const QImage leer = Mainwin->View()->grabFramebuffer();
                  ASSERT_EQ(gebaut.size(), leer.size());
                  int anders = 0;
                  for (int y = 0; y < leer.height(); y += 2)
                      for (int x = 0; x < leer.width(); x += 2)
                          anders += gebaut.pixel(x, y) != leer.pixel(x, y) ? 1 : 0;
                  EXPECT_GT(anders, 2000) << "the built elements change the picture of the room";
                  w->close();
              }),
              0);
}

TEST_F(ParseWindowTest, TheSaveQuestionOfAnzeigenStandsInFrontOfTheWindow) {
    EXPECT_EQ(RunPlanner([&] {
                  Click("ImageLogo");
                  TParsewin* w = ParseWindow();
                  ASSERT_NE(w, nullptr);
                  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
                  w->RTF->setPlainText("K100 K100-2D-WS");
                  boxes.answer = platform::MsgResult::No;
                  QTest::mouseClick(w->Bn_Execute, Qt::LeftButton);
                  ASSERT_GE(Elemente(), 1);

                  // Now the plan on screen holds elements: "Anzeigen" asks to save it, in a real box.
                  platform::QtMessageBoxes real;
                  platform::SetMessageBoxes(&real);
                  bool gefragt = false;
                  test::WhenModalShown([&](QWidget* box) {
                      gefragt = true;
                      const bool vorn = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                      EXPECT_TRUE(vorn) << "a box under a window that stays on top is hidden by it";
                      ASSERT_NE(box->windowHandle(), nullptr);
                      EXPECT_EQ(box->windowHandle()->transientParent(), w->windowHandle())
                          << "the box belongs to the window that asked";
                      QTest::qWait(300);
                      Bildschirm(dir.File("frage.png"));
                      auto* nein = qobject_cast<QMessageBox*>(box)->button(QMessageBox::No);
                      ASSERT_NE(nein, nullptr);
                      QTest::mouseClick(nein, Qt::LeftButton);
                  });
                  QTest::mouseClick(w->Bn_Execute, Qt::LeftButton);
                  platform::SetMessageBoxes(&boxes);
                  EXPECT_TRUE(gefragt);
                  w->close();
              }),
              0);
}

// The planner on a desktop with a window manager, which keeps a window that stays on top over the others,
// and input through the X server: a click reaches the window on top at its point.
class ParseWindowOnDesktopTest : public test::MainwinTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.Ready()) << "Xvfb, openbox and xprop run";
        MainwinTest::SetUp();
    }

    // The text plan window shown by the logo, exposed.
    static TParsewin* TextPlanWindow() {
        Click("ImageLogo");
        TParsewin* w = ParseWindow();
        EXPECT_NE(w, nullptr);
        if (w != nullptr) EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        QTest::qWait(300);  // the window manager places it
        return w;
    }
    // Once the window manager has placed the modal window and given it the keyboard.
    static void Bereit(QWidget* modal) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        QTest::qWait(300);
    }
    static QPoint Mitte(const QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }
    static void KlickX(const QWidget* widget) {
        const QPoint p = Mitte(widget);
        EXPECT_TRUE(test::XClick(p.x(), p.y())) << "xdotool runs";
    }
    // Replaces an edit field's text: a click into it and keys through the X server.
    static void TippeX(const QWidget* edit, const std::string& text) {
        KlickX(edit);
        QTest::qWait(100);
        EXPECT_TRUE(test::XKeys("ctrl+a"));
        EXPECT_TRUE(test::XType(text));
        QTest::qWait(100);
    }
    // Waits for the modal window to close after its closing click; closes it (as Cancel) when the input
    // did not reach it, so that the run goes on.
    static void Geschlossen(QDialog* modal) {
        if (QTest::qWaitFor([&] { return !modal->isVisible(); }, 15000)) return;
        ADD_FAILURE() << "the click on the closing button did not reach the form";
        modal->reject();
    }
    // The window manager's state of a window names that it stays on top.
    static bool ObenAuf(const QWidget* window) {
        std::string out;
        test::RunCommand("xprop -id " + std::to_string(window->winId()) + " _NET_WM_STATE 2>&1", out);
        return out.find("_NET_WM_STATE_ABOVE") != std::string::npos;
    }

    test::WindowManagerDisplay desktop;
};

// The room form opens from the toolbar while the text plan window lies over the Tesk3 panel: a width typed
// into "Breite" and a click on "Übernehmen" reach the form, and the text plan window then stays on top again
// where it was.
TEST_F(ParseWindowOnDesktopTest, TheRoomFormOpensInFrontOfIt) {
    EXPECT_EQ(
        RunPlanner([&] {
            TParsewin* w = TextPlanWindow();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(ObenAuf(w));
            const QRect platz = w->geometry();
            ASSERT_NE(Kojen.Koje[1].Raum.WIDTH, 4300);
            test::WhenModalShown([&](QWidget*) {
                TForm_Room* form = Form_Room;
                ASSERT_NE(form, nullptr);
                Bereit(form);
                EXPECT_TRUE(platz.contains(Mitte(form->EditBreite)) && platz.contains(Mitte(form->Button_OK)))
                    << "the form opens with its width and its closing button where the text plan window lies";
                TippeX(form->EditBreite, "4,3");
                KlickX(form->Button_OK);
                Geschlossen(form);
            });
            Click("Button_RoomNew");
            EXPECT_EQ(Kojen.Koje[1].Raum.WIDTH, 4300);
            QTest::qWait(300);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->geometry(), platz);
            EXPECT_TRUE(ObenAuf(w)) << "the text plan window stays on top again";
            w->close();
        }),
        0);
}

// The customer window, opened by the text plan window's own button: a line typed and "OK" reach it.
TEST_F(ParseWindowOnDesktopTest, TheCustomerWindowOpensInFrontOfIt) {
    EXPECT_EQ(RunPlanner([&] {
                  TParsewin* w = TextPlanWindow();
                  ASSERT_NE(w, nullptr);
                  const QRect platz = w->geometry();
                  test::WhenModalShown([&](QWidget* modal) {
                      auto* kunde = dynamic_cast<TCustomerwin*>(modal);
                      ASSERT_NE(kunde, nullptr);
                      Bereit(kunde);
                      // The third line, not the first, which has the keyboard when the window opens.
                      EXPECT_TRUE(platz.contains(Mitte(kunde->Edits[3])))
                          << "the window opens with the line where the text plan window lies";
                      TippeX(kunde->Edits[3], "Wien");
                      KlickX(kunde->Button1);
                      Geschlossen(kunde);
                  });
                  QTest::mouseClick(w->Bn_Kommission, Qt::LeftButton);
                  EXPECT_EQ(Komission.Text[3], "Wien");
                  EXPECT_EQ(Komission.Text[1], "");
                  EXPECT_EQ(w->Labels[2]->text().toStdString(), "Wien");
                  QTest::qWait(300);
                  EXPECT_EQ(w->geometry(), platz);
                  EXPECT_TRUE(ObenAuf(w));
                  w->close();
              }),
              0);
}

}  // namespace
}  // namespace kv
