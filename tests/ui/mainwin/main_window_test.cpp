// The main window in a real window under Xvfb, started by ProgramMain: caption, resize clamp, the frame
// gate, the keyboard hand-over, the camera buttons, undo and redo, the event guard, closing and new plans
// (seen from inside their room), and a plan opened, switched through its slots and saved again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "planning/file/new_plan.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "scene/camera/camera.h"
#include "scene/room/room_form.h"
#include "scene/scene_hooks.h"
#include "storage/database.h"
#include "storage/options.h"
#include "support/file_bytes.h"
#include "support/mainwin_fixture.h"
#include "support/modal_window.h"
#include "support/platform_fakes.h"
#include "support/run_command.h"
#include "support/shots.h"
#include "support/view_mouse.h"
#include "ui/main_window.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/ui_hooks.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

using MainWindowTest = test::MainwinTest;

QString Winkelausschnitt() {
    return Mainwin->findChild<QGroupBox*>("GroupBoxWinkelAusSchnitt")->title();
}

bool Checked(const char* name) {
    return Mainwin->findChild<QAbstractButton*>(name)->isChecked();
}

TEST_F(MainWindowTest, CaptionResizeFramesCamerasAndUndo) {
    EXPECT_EQ(RunPlanner([&] {
                  EXPECT_EQ(Mainwin->windowTitle().toStdString(),
                            "Morvel KAVENTO Version 22.0.2.2 - FULL - Neuer Plan 2");

                  // The window never gets smaller than 1024 x 786.
                  Mainwin->resize(1200, 900);
                  EXPECT_TRUE(QTest::qWaitFor([&] { return Mainwin->size() == QSize(1200, 900); }))
                      << "size never became QSize(1200, 900)";
                  Mainwin->resize(900, 700);
                  EXPECT_TRUE(QTest::qWaitFor([&] { return Mainwin->size() == QSize(1024, 786); }))
                      << "size never became QSize(1024, 786)";
                  EXPECT_EQ(ViewLayout[2].height, Mainwin->frameGeometry().height() / 3 + 30);
                  EXPECT_EQ(ViewLayout[1].y, ViewLayout[2].height + 70);
                  EXPECT_EQ(Mainwin->GetTesk3PanelPos(),
                            Component<QWidget>("PanelTesk3")->mapToGlobal(QPoint(0, 0)));

                  // Hidden panels give the whole client area to the 3D picture; the buttons on the view
                  // bring them back.
                  Click("Bn_HideUI");
                  EXPECT_TRUE(Component<QWidget>("MenuPanel")->isHidden());
                  EXPECT_TRUE(Component<QWidget>("UIPanel")->isHidden());
                  EXPECT_FALSE(Component<QWidget>("Panel_1_Button")->isHidden());
                  EXPECT_EQ(ViewLayout[1].x, 0);
                  EXPECT_EQ(ViewLayout[1].y, 0);
                  EXPECT_EQ(ViewLayout[1].width, Mainwin->Client()->width() * Mainwin->devicePixelRatio());
                  Click("Bn_ShowUI");
                  EXPECT_FALSE(Component<QWidget>("MenuPanel")->isHidden());
                  EXPECT_FALSE(Component<QWidget>("PanelTesk3")->isHidden());
                  EXPECT_TRUE(Component<QWidget>("PanelPalvo")->isHidden());
                  EXPECT_EQ(ViewLayout[1].y, ViewLayout[2].height + 70);

                  // Idle ticks draw nothing; five requests in one interval draw one frame.
                  Mainwin->Frame();
                  const int before = Mainwin->View()->FramesDrawn();
                  QTest::qWait(200);
                  Mainwin->Frame();
                  EXPECT_EQ(Mainwin->View()->FramesDrawn(), before);
                  EXPECT_EQ(Winkelausschnitt(), "Winkelausschnitt");
                  for (int i = 0; i < 5; ++i) DoRenderNextFrame();
                  Mainwin->Frame();
                  EXPECT_EQ(Mainwin->View()->FramesDrawn(), before + 1);
                  EXPECT_EQ(Winkelausschnitt(), "Winkelausschnitt !");
                  Mainwin->Frame();
                  EXPECT_EQ(Mainwin->View()->FramesDrawn(), before + 1);
                  EXPECT_EQ(Winkelausschnitt(), "Winkelausschnitt");

                  // The room form's close at start-up chose the camera.
                  EXPECT_TRUE(Checked("r_160"));
                  EXPECT_TRUE(Checked("rc3"));
                  EXPECT_TRUE(Checked("KamerasaveButton1"));
                  Kojen.Koje[1].Raum.WIDTH = 4000;
                  Kojen.Koje[1].Raum.DEPTH = 3000;
                  Click("rc1");
                  EXPECT_FLOAT_EQ(CameraPose.Coord.x, 10.0f);
                  EXPECT_FLOAT_EQ(CameraPose.Coord.z, 1500.0f);
                  EXPECT_FLOAT_EQ(CameraPose.gier, 270.0f);
                  Click("rc4");
                  EXPECT_FLOAT_EQ(CameraPose.Coord.x, 3990.0f);
                  EXPECT_FLOAT_EQ(CameraPose.Coord.z, 2990.0f);
                  const auto positionsEnabled = [](bool enabled) {
                      for (const char* name : {"rc1", "rc2", "rc3", "rc4", "rc5", "rc6", "rc7", "rc8"})
                          EXPECT_EQ(Mainwin->findChild<QRadioButton*>(name)->isEnabled(), enabled) << name;
                  };
                  for (const char* view : {"rc_2dside", "r_160", "r_250"}) {
                      Click("rc2D");
                      positionsEnabled(false);
                      Click(view);
                      positionsEnabled(true);
                  }

                  // Undo and Redo are enabled just when the ring allows.
                  QToolButton* undo = Component<QToolButton>("Button_Undo");
                  QToolButton* redo = Component<QToolButton>("Button_Redo");
                  EXPECT_FALSE(undo->isEnabled());
                  EXPECT_FALSE(redo->isEnabled());
                  PlanerUndo.AddElement();
                  EXPECT_TRUE(undo->isEnabled());
                  EXPECT_FALSE(redo->isEnabled());
                  Click("Button_Undo");
                  EXPECT_EQ(undo->isEnabled(), PlanerUndo.UndoMoeglich());
                  EXPECT_TRUE(redo->isEnabled());
                  Click("Button_Redo");
                  EXPECT_TRUE(undo->isEnabled());
                  EXPECT_FALSE(redo->isEnabled());

                  // A run-time error in a toolbar handler shows its box once; the next click works.
                  const std::size_t shown = boxes.shown.size();
                  dialogs.whenShown = [&] {
                      dialogs.whenShown = nullptr;
                      throw ERangeError();
                  };
                  // Open asks its question first, then the dialog throws.
                  Click("Button_Load");
                  EXPECT_EQ(boxes.shown.size(), shown + 2);
                  Click("Button_Load");
                  EXPECT_EQ(dialogs.asked.size(), 2u);
                  EXPECT_EQ(boxes.shown.size(), shown + 3) << "only the question";
              }),
              0);
}

// Presses and releases a key at the widget, as the window system delivers it.
void Key(QWidget* widget, int key, bool repeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(widget, &release);
}

// Resizing the view makes the GL widget draw a frame at once; that frame has the layout's viewports
// already. With a stand-in viewport there, the screen kept it after a window manager had maximised the
// window, until the room form's opening drew the view anew with the right one.
TEST_F(MainWindowTest, TheFrameDrawnAtAResizeHasTheLayoutsViewport) {
    EXPECT_EQ(RunPlanner([&] {
                  // Only the resize draws.
                  const QList<QTimer*> timers = Mainwin->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
                  for (QTimer* timer : timers) timer->stop();
                  for (const QSize size : {QSize(1300, 950), QSize(1100, 800)}) {
                      const int frames = Mainwin->View()->FramesDrawn();
                      Mainwin->resize(size);
                      ASSERT_TRUE(QTest::qWaitFor([&] { return Mainwin->size() == size; }));
                      ASSERT_TRUE(QTest::qWaitFor([&] { return Mainwin->View()->FramesDrawn() > frames; }));
                      const qreal ratio = Mainwin->devicePixelRatioF();
                      EXPECT_EQ(ViewLayout[1].width, std::lround(Mainwin->View()->width() * ratio));
                      EXPECT_EQ(ViewLayout[1].y, ViewLayout[2].height + 70);
                      EXPECT_EQ(Mainwin->View()->FrameViewport(), ViewLayout[1]) << size.width();
                  }
                  for (QTimer* timer : timers) timer->start();
              }),
              0);
}

// When the view's paints begin, from a clock started by the test: a frame's drawing can take long
// (softpipe under the sanitizers), its start is what the render timer decides.
class PaintBegins final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) begins.push_back(clock.elapsed());
        return QObject::eventFilter(watched, event);
    }
    QElapsedTimer clock;
    std::vector<qint64> begins;
};

// A double click while the render timer idles is drawn at once, not at the timer's next tick; a second
// one within the interval waits for the tick, and each request is drawn once.
TEST_F(MainWindowTest, ADoubleClickIsDrawnAtOnceWhenNoFrameCameWithinTheInterval) {
    EXPECT_EQ(RunPlanner([&] {
                  GLView* view = Mainwin->View();
                  RenderTimerInterval = 1500;
                  Mainwin->UpdateAfterOptionsLoad();
                  // Quiet until no frame came for longer than the interval.
                  for (int i = 0, vorher = -1; i < 5 && view->FramesDrawn() != vorher; ++i) {
                      vorher = view->FramesDrawn();
                      QTest::qWait(1600);
                  }
                  // The timer starts its interval anew: no tick comes within 1500 ms of the first click.
                  Mainwin->UpdateAfterOptionsLoad();
                  PaintBegins paints;
                  view->installEventFilter(&paints);
                  paints.clock.start();
                  const QPoint mitte(view->width() / 2, view->height() / 3);
                  // QTest's double click is the second press alone: the first, which asks for the frame,
                  // comes before it.
                  QTest::mouseClick(view, Qt::LeftButton, {}, mitte);
                  QTest::mouseDClick(view, Qt::LeftButton, {}, mitte);
                  EXPECT_TRUE(QTest::qWaitFor([&] { return !paints.begins.empty(); }, 1400));
                  ASSERT_EQ(paints.begins.size(), 1u);
                  // The timer may fire a twentieth of its interval early.
                  EXPECT_LT(paints.begins[0], 1000) << "drawn before the tick";
                  // A frame came within the interval: the next waits for the tick, which the brought-forward
                  // frame put an interval after the first click at the earliest.
                  QTest::mouseClick(view, Qt::LeftButton, {}, mitte);
                  QTest::mouseDClick(view, Qt::LeftButton, {}, mitte);
                  EXPECT_TRUE(QTest::qWaitFor([&] { return paints.begins.size() > 1; }, 5000));
                  QTest::qWait(300);
                  ASSERT_EQ(paints.begins.size(), 2u) << "one frame for each request";
                  EXPECT_GE(paints.begins[1], 1400) << "drawn before the tick, a frame within the interval";
                  view->removeEventFilter(&paints);
                  RenderTimerInterval = 50;
                  Mainwin->UpdateAfterOptionsLoad();
              }),
              0);
}

// The text box under a gallery place shows its caption broken only where a word ends, whole: every
// row one block of its own that the box does not break again, and every row inside the box.
TEST_F(MainWindowTest, GalleryCaptionsBreakOnlyWhereAWordEnds) {
    EXPECT_EQ(RunPlanner([&] {
                  UiHooks().SetArticleMemo(1, "180x210x72 cm", "2-türig;Startelement",
                                           "Abschlusselement;3 SK");
                  auto* memo = Mainwin->findChild<QTextEdit*>("Memo1");
                  ASSERT_NE(memo, nullptr);
                  std::string joined;
                  int rows = 0;
                  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
                      ASSERT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
                      EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
                          << block.text().toStdString() << " is centred";
                      EXPECT_LE(block.layout()->lineAt(0).naturalTextWidth(), memo->viewport()->width())
                          << block.text().toStdString();
                      joined += block.text().toStdString() + "|";
                      ++rows;
                  }
                  EXPECT_GE(rows, 3) << joined;
                  // Rows are joined by "|": a word broken across rows would not be found whole.
                  for (const char* word : {"2-türig;", "Startelement", "Abschlusselement;", "180x210x72"})
                      EXPECT_NE(joined.find(word), std::string::npos) << word << " in " << joined;
                  EXPECT_EQ(joined.find("2-|"), std::string::npos) << joined;
                  // Every row fits the box's height.
                  EXPECT_LE(memo->document()->size().height(), memo->viewport()->height() + 1) << joined;
              }),
              0);
}

TEST_F(MainWindowTest, KeysReachTheViewAfterAPressInItOnly) {
    EXPECT_EQ(RunPlanner([&] {
                  GLView* view = Mainwin->View();
                  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(30, 40));
                  EXPECT_TRUE(MainwinHasKeyboard);
                  // The view's own last mouse position, not the system cursor's.
                  const qreal scale = view->devicePixelRatioF();
                  const TCursorPos cursor = SceneHooks().CalcCursorPos();
                  EXPECT_EQ(cursor.x, static_cast<int>(30 * scale));
                  EXPECT_EQ(cursor.y, static_cast<int>(40 * scale));
                  const int down = Mainwin->KeysDown(), up = Mainwin->KeysUp();
                  QTest::keyClick(view, Qt::Key_Left);
                  QTest::keyClick(view, Qt::Key_Delete);
                  EXPECT_EQ(Mainwin->KeysDown(), down + 2) << "each key once";
                  EXPECT_EQ(Mainwin->KeysUp(), up + 2);
                  // A held key: its repeats come as key downs, the releases between them as nothing.
                  QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
                  QApplication::sendEvent(view, &press);
                  Key(view, Qt::Key_Up, true);
                  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
                  QApplication::sendEvent(view, &release);
                  EXPECT_EQ(Mainwin->KeysDown(), down + 4);
                  EXPECT_EQ(Mainwin->KeysUp(), up + 3);

                  // Typing into a control of the right-hand panel stays there (the size edits: the
                  // toolbar window test).
                  auto* combo = Component<QComboBox>("CB_Reihe");
                  QTest::mouseClick(combo, Qt::LeftButton);
                  combo->hidePopup();
                  QTest::keyClick(combo, Qt::Key_Delete);
                  EXPECT_EQ(Mainwin->KeysDown(), down + 4) << "nothing reached the view";

                  // A press into a series panel gives the keyboard back.
                  QTest::mouseClick(Component<QWidget>("PanelTesk3"), Qt::LeftButton);
                  QTest::keyClick(view, Qt::Key_Right);
                  EXPECT_EQ(Mainwin->KeysDown(), down + 5);
              }),
              0);
}

TEST_F(MainWindowTest, ClosingAndNewPlansKeepThePlanUnlessItWasSavedOrGivenUp) {
    const std::string plans = dir.File("plans");
    std::filesystem::create_directories(plans);
    test::WriteFileText(dir.File("plainfile"), "x");
    EXPECT_EQ(RunPlanner([&] {
                  const QString caption = Mainwin->windowTitle();
                  // Yes with a cancelled dialog, a save that fails, and Cancel keep window and plan.
                  boxes.answer = platform::MsgResult::Yes;
                  dialogs.script = {std::nullopt, dir.File("plainfile") + "/plan"};
                  Mainwin->close();
                  Mainwin->close();
                  boxes.answer = platform::MsgResult::Cancel;
                  Mainwin->close();
                  EXPECT_TRUE(Mainwin->isVisible());
                  EXPECT_EQ(dialogs.asked.size(), 2u);
                  EXPECT_EQ(NewPlanCounter, 2);

                  // New answered No: one slot, no slot buttons, the next plan number.
                  Kojen.Anzahl = 3;
                  Kojen.Aktuell = 2;
                  PlanningHooks().UpdateKojenButtons(3);
                  EXPECT_FALSE(Component<QToolButton>("Button_Koje3")->isHidden());
                  boxes.answer = platform::MsgResult::No;
                  Click("Button_New");
                  EXPECT_EQ(Kojen.Anzahl, 1);
                  EXPECT_EQ(Kojen.Aktuell, 1);
                  for (const char* name : {"Button_Koje1", "Button_Koje2", "Button_Koje3"})
                      EXPECT_TRUE(Component<QToolButton>(name)->isHidden()) << name;
                  EXPECT_EQ(Mainwin->windowTitle().toStdString(),
                            "Morvel KAVENTO Version 22.0.2.2 - FULL - Neuer Plan 3");
                  EXPECT_NE(Mainwin->windowTitle(), caption);

                  // Yes with a save closes.
                  boxes.answer = platform::MsgResult::Yes;
                  dialogs.script = {plans + "/ende"};
                  Mainwin->close();
                  EXPECT_FALSE(Mainwin->isVisible());
              }),
              0);
    EXPECT_TRUE(std::filesystem::is_regular_file(plans + "/ende.tesk3"));
}

// A room of 9000 x 6500 seen from its wall C's middle, then New: the new room is seen from where the
// button that is down puts the camera in it, not from outside its wall C.
TEST_F(MainWindowTest, ANewPlanAfterALargeRoomIsSeenFromInside) {
    EXPECT_EQ(RunPlanner([&] {
                  Kojen.Koje[1].Raum.WIDTH = 9000;
                  Kojen.Koje[1].Raum.DEPTH = 6500;
                  Click("rc3");
                  ASSERT_EQ(CameraPose.Coord.z, 6490.0f);
                  boxes.answer = platform::MsgResult::No;
                  Click("Button_New");
                  const TRaum& room = Kojen.Koje[1].Raum;
                  ASSERT_LT(room.DEPTH, 6490);
                  EXPECT_TRUE(Checked("rc3"));
                  EXPECT_EQ(CameraPose.Coord.x, static_cast<float>(room.WIDTH) / 2.0f);
                  EXPECT_EQ(CameraPose.Coord.z, static_cast<float>(room.DEPTH - 10));
                  EXPECT_EQ(CameraPose.Coord.y, 1600.0f);
                  CloseWithoutSaving();
              }),
              0);
}

// True when every pixel has the colour of the first.
bool OneColour(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0)) return false;
    return true;
}

TEST_F(MainWindowTest, TheSamplePlanOpensSwitchesSlotsAndSavesClean) {
    const std::string copy = dir.File("kopie");
    EXPECT_EQ(RunPlanner([&] {
                  dialogs.script = {std::string(KV_SAMPLE_PLAN)};
                  Click("Button_Load");
                  EXPECT_EQ(Kojen.Anzahl, 3);
                  for (const char* name : {"Button_Koje1", "Button_Koje2", "Button_Koje3"})
                      EXPECT_FALSE(Component<QToolButton>(name)->isHidden()) << name;
                  EXPECT_NE(Mainwin->windowTitle().indexOf("sample-plan"), -1);
                  const QImage slot1 = Mainwin->View()->grabFramebuffer();
                  // A piece of room 1 marked as a click in the view marks it: the side panel shows it.
                  std::uint8_t kette = 1;
                  while (kette < 50 && !Kojen.Koje[1].Ketten[kette].used) ++kette;
                  MarkedListAdd({.Koje = 1, .Kette = kette, .Pos = 1});
                  MarkedListChanged();
                  QLineEdit* hoehe = Component<QLineEdit>("Edit_H");
                  EXPECT_TRUE(hoehe->isEnabled());
                  EXPECT_NE(Component<QLabel>("L_left")->text().indexOf(" m"), -1);
                  test::KeepScreenShot("marked-in-room-1");

                  Click("Button_Koje3");
                  EXPECT_EQ(Kojen.Aktuell, 3);
                  EXPECT_TRUE(Checked("Button_Koje3"));
                  const QImage slot3 = Mainwin->View()->grabFramebuffer();
                  // The view draws the plan: each slot its own scene.
                  EXPECT_FALSE(OneColour(slot1)) << "the 3D view draws no scene";
                  EXPECT_NE(slot1, slot3);
                  // Room 1's piece is no longer on screen: nothing of it is shown, and a size typed now
                  // reaches no piece of any room.
                  EXPECT_TRUE(MarkedListIsEmpty());
                  EXPECT_EQ(Component<QLabel>("L_left")->text().indexOf(" m"), -1);
                  EXPECT_FALSE(hoehe->isEnabled());
                  test::KeepScreenShot("room-3-after-the-switch");
                  SaveAs(dir.File("vorher"));
                  hoehe->setText("2000");
                  QTest::keyClick(hoehe, Qt::Key_Return);
                  QTest::qWait(1700);

                  SaveAs(copy);
                  CloseWithoutSaving();
              }),
              0);
    ASSERT_TRUE(std::filesystem::is_regular_file(copy + ".tesk3"));
    EXPECT_TRUE(test::ReadFileBytes(copy + ".tesk3") == test::ReadFileBytes(dir.File("vorher") + ".tesk3"))
        << "a size typed after the room switch changed the plan";
    std::string out;
    EXPECT_EQ(test::RunCommand(std::string(KV_PLANTOOL_PATH) + " check " + copy + ".tesk3 --catalogue " +
                                   program + "/REPS/Data.mem 2>&1",
                               out),
              0)
        << out;
}

// A save shows nothing of the plan it reads back: the marked piece of the sample plan keeps its wall
// distances, its sizes in the side panel and its mark.
TEST_F(MainWindowTest, ASaveLeavesTheMarkedPiecesWallDistancesShown) {
    EXPECT_EQ(RunPlanner([&] {
                  dialogs.script = {std::string(KV_SAMPLE_PLAN)};
                  Click("Button_Load");
                  std::uint8_t kette = 1;
                  while (kette < 50 && !Kojen.Koje[1].Ketten[kette].used) ++kette;
                  MarkedListSet({.Koje = 1, .Kette = kette, .Pos = 1});
                  const auto angezeigt = [] {
                      std::vector<std::string> texte;
                      for (const char* name : {"L_left", "L_right", "L_fore", "L_behind"})
                          texte.push_back(Component<QLabel>(name)->text().toStdString());
                      for (const char* name : {"Edit_H", "Edit_T", "Edit_B"})
                          texte.push_back(Component<QLineEdit>(name)->text().toStdString());
                      return texte;
                  };
                  const std::vector<std::string> vorher = angezeigt();
                  for (std::size_t i = 0; i < 4; ++i)
                      ASSERT_NE(vorher[i].find(" m"), std::string::npos) << vorher[i];
                  const TMarkedElements markiert = MarkedElements;

                  boxes.shown.clear();
                  SaveAs(dir.File("gespeichert"));
                  ASSERT_TRUE(std::filesystem::is_regular_file(dir.File("gespeichert") + ".tesk3"));
                  for (const auto& box : boxes.shown) ADD_FAILURE() << box.text;
                  EXPECT_EQ(angezeigt(), vorher);
                  ASSERT_EQ(MarkedElements.Count, markiert.Count);
                  EXPECT_EQ(MarkedListFirst(), markiert.Elements[1]);
                  CloseWithoutSaving();
              }),
              0);
}

// A partition wall standing 0.50 beyond wall C of a room made smaller, marked in the view: the side panel
// shows its chain's distances and greys the rows and "Abstand", and Delete in the view takes nothing.
TEST_F(MainWindowTest, AMarkedPartitionWallIsNeitherMovedNorDeleted) {
    EXPECT_EQ(RunPlanner([&] {
                  TRaum& raum = Kojen.Koje[1].Raum;
                  raum.Trennwaende[1] = {
                      .present = true, .distanceA = 3500, .distanceC = 400, .distanceD = 1500};
                  raum.DEPTH = 3000;
                  KojenBuildRoomMeshes();
                  const TElement wand = raum.Trennwaende[1].element;
                  ASSERT_NE(GetElementObjectOrNull(wand), nullptr);
                  SaveAs(dir.File("vorher"));
                  // The keyboard to the view by a press on an empty spot of it, then the wall marked.
                  GLView* view = Mainwin->View();
                  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(30, 40));
                  MarkedListSet(wand);
                  EXPECT_NE(Component<QLabel>("L_behind")->text().indexOf("-0"), -1)
                      << Component<QLabel>("L_behind")->text().toStdString();
                  for (const char* name : {"Edit_H", "Edit_T", "Edit_B", "Edit_S", "Edit_Z"})
                      EXPECT_FALSE(Component<QLineEdit>(name)->isEnabled()) << name;
                  EXPECT_FALSE(Component<QAbstractButton>("Bn_Z")->isEnabled());
                  test::KeepScreenShot("partition-wall-marked");

                  const int down = Mainwin->KeysDown();
                  QTest::keyClick(view, Qt::Key_Delete);
                  ASSERT_EQ(Mainwin->KeysDown(), down + 1) << "Delete reached the view";
                  EXPECT_NE(GetElementObjectOrNull(wand), nullptr) << "the wall is gone";
                  EXPECT_TRUE(boxes.shown.empty());
                  SaveAs(dir.File("nachher"));
                  CloseWithoutSaving();
              }),
              0);
    EXPECT_TRUE(test::ReadFileBytes(dir.File("nachher") + ".tesk3") ==
                test::ReadFileBytes(dir.File("vorher") + ".tesk3"))
        << "Delete changed the plan";
}

// The plan-slot buttons as the toolbar shows them, 1 to 3: "-" hidden, "o" shown, "X" shown and down.
std::string KojenKnoepfe() {
    std::string out;
    for (const char* name : {"Button_Koje1", "Button_Koje2", "Button_Koje3"}) {
        const auto* button = Mainwin->findChild<QToolButton*>(name);
        out += button->isHidden() ? '-' : button->isChecked() ? 'X' : 'o';
    }
    return out;
}

// Undo and redo keep the room on screen, and its button stays down; the room form edits that room.
TEST_F(MainWindowTest, UndoAndRedoInRoomThreeLeaveItsButtonDown) {
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;  // the real pointer stays out of the test's events
                  dialogs.script = {std::string(KV_SAMPLE_PLAN)};
                  Click("Button_Load");
                  ASSERT_EQ(Kojen.Anzahl, 3);
                  Click("Button_Koje3");
                  ASSERT_EQ(KojenKnoepfe(), "ooX");

                  // A wardrobe of gallery place 1 placed by a double click in room 3.
                  constexpr std::uint8_t kOlvast = 63;
                  ASSERT_NO_FATAL_FAILURE(ReiheWaehlen(kOlvast));
                  ASSERT_GT(ArticleAuswahl.Count, 0);
                  GLView* view = Mainwin->View();
                  const std::int32_t vorher = Stuecke(3);
                  test::ErstenKandidatenPlatzieren(view);
                  ASSERT_EQ(Stuecke(3), vorher + 1);

                  Click("Button_Undo");
                  EXPECT_EQ(Stuecke(3), vorher);
                  EXPECT_EQ(Kojen.Aktuell, 3);
                  EXPECT_EQ(KojenKnoepfe(), "ooX") << "after Undo";
                  test::KeepScreenShot("undo-in-room-3");
                  Click("Button_Redo");
                  EXPECT_EQ(Stuecke(3), vorher + 1);
                  EXPECT_EQ(Kojen.Aktuell, 3);
                  EXPECT_EQ(KojenKnoepfe(), "ooX") << "after Redo";

                  // The room form shows room 3's width (room 1 is 4.50 m wide).
                  std::string breite;
                  test::WhenModalShown([&breite](QWidget* form) {
                      breite = form->findChild<QLineEdit*>("EditBreite")->text().toStdString();
                      QTest::mouseClick(form->findChild<QPushButton*>("Button_Cancel"), Qt::LeftButton);
                  });
                  Click("Button_RoomNew");
                  EXPECT_EQ(breite, MeterText(Kojen.Koje[3].Raum.WIDTH));
                  EXPECT_NE(breite, MeterText(Kojen.Koje[1].Raum.WIDTH));
                  EXPECT_EQ(KojenKnoepfe(), "ooX") << "after the room form";
                  CloseWithoutSaving();
              }),
              0);
}

}  // namespace
}  // namespace kv
