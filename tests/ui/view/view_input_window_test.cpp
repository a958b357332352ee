// Mouse and keys on the real 3D view under Xvfb: a candidate of the gallery placed by double click, the
// new wardrobe dragged with Shift and turned with Shift and the right button, its doors opened by the
// door timer, seen from another wall, saved and opened again, deleted, and brought back by Undo.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMouseEvent>

#include <cmath>
#include <string>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/plan_slots.h"
#include "scene/camera/camera.h"
#include "scene/camera/picking.h"
#include "storage/options.h"
#include "support/mainwin_fixture.h"
#include "support/view_mouse.h"
#include "ui/main_window.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/ui_hooks.h"
#include "ui/model/view/view_input.h"
#include "ui/view/camera_controller.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

using ViewInputWindowTest = test::MainwinTest;
using test::Bewegen;
using test::PunktAuf;

constexpr std::uint8_t kOlvast = 63;

// The one used chain of slot 1, or null.
TKette* EinzigeKette() {
    TKette* found = nullptr;
    for (TKette& k : Kojen.Koje[1].Ketten)
        if (k.used) {
            if (found != nullptr) return nullptr;
            found = &k;
        }
    return found;
}

TEST_F(ViewInputWindowTest, PlaceDragTurnOpenSaveDeleteAndUndo) {
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;  // the real pointer stays out of the test's events
                  GLView* view = Mainwin->View();
                  ASSERT_NO_FATAL_FAILURE(ReiheWaehlen(kOlvast));
                  ASSERT_GT(ArticleAuswahl.Count, 0);
                  Mainwin->Frame();
                  const QImage vorher = GrabSceneImage(*view);

                  // A double click on gallery place 1 places its candidate.
                  const TAuswahlRect& platz = TArticleAuswahlRect[1];
                  const QPoint kandidat(platz.x + platz.width / 2,
                                        view->height() - (platz.y + platz.height / 2));
                  // QTest's double click is the second press alone: the first comes before it.
                  QTest::mouseClick(view, Qt::LeftButton, {}, kandidat);
                  QTest::mouseDClick(view, Qt::LeftButton, {}, kandidat);
                  TKette* kette = EinzigeKette();
                  ASSERT_NE(kette, nullptr);
                  EXPECT_EQ(kette->ElementCount, 1);
                  TElement neu;
                  ElementSet(neu, 1, kette->KettenNr, 1, 0, 0);
                  EXPECT_EQ(MarkedListFirst(), neu);
                  Mainwin->Frame();
                  EXPECT_NE(GrabSceneImage(*view), vorher) << "the room shows the new wardrobe";

                  // Shift-drag: the chain moves with the mouse.
                  const QPoint auf = PunktAuf(view, *kette);
                  ASSERT_GE(auf.x(), 0) << "the wardrobe is nowhere on the view";
                  const TVector start = kette->position.Coord;
                  QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, auf);
                  EXPECT_EQ(MoveMode, 1);
                  for (int i = 1; i <= 4; ++i)
                      Bewegen(view, auf + QPoint(5 * i, 0), Qt::LeftButton, Qt::ShiftModifier);
                  QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, auf + QPoint(20, 0));
                  Bewegen(view, auf + QPoint(20, 0), Qt::NoButton, Qt::NoModifier);
                  EXPECT_NE(kette->position.Coord, start) << "the drag moved it";

                  // Shift with the right button turns it by 90 degrees.
                  const QPoint wieder = PunktAuf(view, *kette);
                  ASSERT_GE(wieder.x(), 0);
                  const float gier = kette->position.gier;
                  QTest::mousePress(view, Qt::RightButton, Qt::ShiftModifier, wieder);
                  QTest::mouseRelease(view, Qt::RightButton, Qt::ShiftModifier, wieder);
                  Bewegen(view, wieder, Qt::NoButton, Qt::NoModifier);
                  if (boxes.shown.empty())
                      EXPECT_FLOAT_EQ(std::fmod(gier - kette->position.gier + 360.0f, 360.0f), 90.0f);
                  else
                      EXPECT_FLOAT_EQ(kette->position.gier, gier) << "a colliding turn is put back";

                  // With DOORANIM the door button opens it to 80 in 40 ticks of the door timer.
                  Option.DOORANIM = true;
                  MarkedListSet(neu);
                  Click("Button_Door");
                  TMorvelElement* e = GetElementObject(neu);
                  ASSERT_NE(e, nullptr);
                  EXPECT_EQ(e->solloffenheit, 80);
                  EXPECT_LT(e->offenheit, 80);
                  // Two a tick: forty ticks to 80. Each tick rebuilds the wardrobe, which is slow under the
                  // sanitizers, so the test watches the first steps and the last ones.
                  EXPECT_TRUE(QTest::qWaitFor([e] { return e->offenheit >= 4; }, 30000));
                  EXPECT_EQ(e->offenheit % 2, 0);
                  e->offenheit = 76;
                  EXPECT_TRUE(QTest::qWaitFor([e] { return e->offenheit == 80; }, 30000)) << e->offenheit;
                  QTest::qWait(300);
                  EXPECT_EQ(e->offenheit, 80) << "it stops at its target";

                  // Another wall's camera shows it from there.
                  const QImage vorne = GrabSceneImage(*view);
                  Mainwin->Cameras().Click(TCameraControl::rc5);
                  Mainwin->Frame();
                  EXPECT_NE(GrabSceneImage(*view), vorne);

                  // Saved and opened again, the wardrobe is there.
                  const std::string datei = dir.File("platziert.tesk3");
                  dialogs.script = {datei};
                  Click("Button_Save");
                  dialogs.script = {datei};
                  Click("Button_Load");
                  kette = EinzigeKette();
                  ASSERT_NE(kette, nullptr);
                  EXPECT_EQ(kette->ElementCount, 1);

                  // Delete removes it, Undo brings it back, Redo removes it again.
                  ElementSet(neu, 1, kette->KettenNr, 1, 0, 0);
                  MarkedListSet(neu);
                  // A right click on the view hands it the keyboard and changes no selection.
                  QTest::mouseClick(view, Qt::RightButton, {}, QPoint(5, 5));
                  QTest::keyClick(view, Qt::Key_Delete);
                  EXPECT_EQ(EinzigeKette(), nullptr);
                  Click("Button_Undo");
                  EXPECT_NE(EinzigeKette(), nullptr);
                  Click("Button_Redo");
                  EXPECT_EQ(EinzigeKette(), nullptr);
              }),
              0);
}

TEST_F(ViewInputWindowTest, F12WritesThePictureOfTheMainWindowsClient) {
    EXPECT_EQ(RunPlanner([&] {
                  struct Aufnahme {
                      std::int32_t width, height, sceneWidth, sceneHeight;
                      std::string stem;
                  };
                  std::vector<Aufnahme> aufnahmen;
                  const auto gespeichert = UiHooks().SaveScreenJpeg;
                  UiHooks().SaveScreenJpeg = [&](const platform::RgbPicture& scene, const std::string& stem,
                                                 std::int32_t width, std::int32_t start,
                                                 std::int32_t height) {
                      EXPECT_EQ(start, 1);
                      aufnahmen.push_back({width, height, scene.width, scene.height, stem});
                  };
                  Mainwin->Frame();
                  Mainwin->FormKeyDown(Qt::Key_F12, Qt::NoModifier);
                  UiHooks().SaveScreenJpeg = gespeichert;

                  ASSERT_EQ(aufnahmen.size(), 1u);
                  const Aufnahme& a = aufnahmen[0];
                  EXPECT_EQ(a.width, Mainwin->width());
                  EXPECT_EQ(a.height, Mainwin->height());
                  // The scene picture is the smaller 3D view; the rest of the client is written black.
                  EXPECT_EQ(a.sceneWidth, Mainwin->View()->width());
                  EXPECT_EQ(a.sceneHeight, Mainwin->View()->height());
                  EXPECT_LT(a.sceneWidth, a.width);
                  EXPECT_EQ(a.stem, Option.EXPORTPATH + "/screenshot_");
              }),
              0);
}

}  // namespace
}  // namespace kv
