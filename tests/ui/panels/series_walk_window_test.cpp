// Every series of the series box on a fresh profile, in the real window under Xvfb: each item is chosen
// in turn, shows its series' own panel with a filled gallery and no error, and the first candidate of
// the gallery is placed by double click and deleted again; a placed piece takes typed special sizes, and
// placing takes the panel's cornice choice.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>
#include <set>
#include <string>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "planning/chains/plan_slots.h"
#include "support/mainwin_fixture.h"
#include "support/view_mouse.h"
#include "ui/main_window.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/series_selection.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

using SeriesWalkWindowTest = test::MainwinTest;

constexpr const char* kPanelNames[] = {"PanelTesk3",  "PanelPalvo",   "PanelTolva2",
                                       "PanelQuenta", "PanelSpezial", "PanelAmbrix"};

// The elements of the current plan slot.
int ElementeDerKoje() {
    int n = 0;
    for (const TKette& k : Kojen.Koje[Kojen.Aktuell].Ketten)
        if (k.used) n += k.ElementCount;
    return n;
}

// A click and a double click on gallery place 1: its candidate is chosen and placed.
void PlaceFirstCandidate(GLView* view) {
    Mainwin->Frame();
    ASSERT_EQ(TArticleAuswahlRect[1].entry, 1);
    test::ErstenKandidatenPlatzieren(view);
}

TEST_F(SeriesWalkWindowTest, EverySeriesOpensItsOwnPanelAndPlacesItsFirstCandidate) {
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;  // the real pointer stays out of the test's events
                  GLView* view = Mainwin->View();
                  auto* reihe = Component<QComboBox>("CB_Reihe");
                  ASSERT_NE(reihe, nullptr);
                  const TSeriesCombo& combo = SeriesPanels().combo;
                  ASSERT_EQ(reihe->count(), static_cast<int>(combo.items.size()));
                  // Every series the catalogue offers has an item of its own.
                  std::set<int> offered;
                  for (int s = 1; s <= 77; ++s)
                      if (SeriesAvailability.available[static_cast<std::size_t>(s)]) offered.insert(s);
                  std::set<int> listed;
                  for (const std::uint8_t s : combo.items) listed.insert(s);
                  EXPECT_EQ(listed, offered);
                  ASSERT_FALSE(offered.empty());

                  for (int item = 0; item < reihe->count(); ++item) {
                      const std::uint8_t series = combo.items[static_cast<std::size_t>(item)];
                      SCOPED_TRACE("series " + std::to_string(series));
                      boxes.shown.clear();
                      reihe->setCurrentIndex(item);
                      emit reihe->activated(item);
                      EXPECT_EQ(AktModellReihe, series);
                      EXPECT_EQ(reihe->currentIndex(), item);
                      for (const auto& b : boxes.shown) ADD_FAILURE() << b.text;

                      // Its own panel, and no other: the data-driven panel hands Fennor's default kinds to
                      // the Spezial panel.
                      const TSeriesPanel route = SeriesRoute(series).panel;
                      int shown = 0;
                      for (int p = 0; p < 6; ++p) {
                          if (!Component<QWidget>(kPanelNames[p])->isVisible()) continue;
                          ++shown;
                          const auto panel = static_cast<TSeriesPanel>(p + 1);
                          EXPECT_TRUE(panel == route ||
                                      (route == TSeriesPanel::Quenta && panel == TSeriesPanel::Spezial))
                              << kPanelNames[p];
                      }
                      EXPECT_EQ(shown, 1);
                      EXPECT_GT(ArticleAuswahl.Count, 0) << "an empty gallery";
                      if (ArticleAuswahl.Count == 0) continue;
                      for (int i = 1; i <= ArticleAuswahl.Count; ++i)
                          EXPECT_EQ(ArticleAuswahl.Entry(i).series, series) << i;

                      // The first candidate goes into the empty room.
                      MarkedListClear();
                      ASSERT_EQ(ElementeDerKoje(), 0);
                      PlaceFirstCandidate(view);
                      // Alone in an empty room large enough for it, the piece stands inside the room: a
                      // collision or room-size message, like any other box, is a fault.
                      for (const auto& b : boxes.shown) ADD_FAILURE() << b.text;
                      EXPECT_EQ(ElementeDerKoje(), 1);
                      const TElement neu = MarkedListFirst();
                      ASSERT_FALSE(ElementIsEmpty(neu));
                      const TMorvelElement* e = GetElementObject(neu);
                      ASSERT_NE(e, nullptr);
                      EXPECT_EQ(e->Modellreihe, ArticleAuswahl.Entry(1).series);

                      // Delete takes it away again for the next series.
                      QTest::keyClick(view, Qt::Key_Delete);
                      EXPECT_EQ(ElementeDerKoje(), 0);
                  }
              }),
              0);
}

// Types into an edit of the special sizes as a user does: a click into it first (the main window keeps
// the keys until then), then the text over the old one and Enter.
void Tippen(QLineEdit* edit, const char* text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The piece the series box starts with, placed from its gallery, takes a typed height and a distance from
// the wall at Enter.
TEST_F(SeriesWalkWindowTest, AGalleryPieceTakesATypedHeightAndDistance) {
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;
                  GLView* view = Mainwin->View();
                  ASSERT_GT(ArticleAuswahl.Count, 0);
                  PlaceFirstCandidate(view);
                  const TElement neu = MarkedListFirst();
                  ASSERT_FALSE(ElementIsEmpty(neu));
                  TMorvelElement* e = GetElementObject(neu);
                  ASSERT_NE(e, nullptr);

                  auto* hoehe = Component<QLineEdit>("Edit_H");
                  const std::int32_t voll = e->Hoehe();
                  EXPECT_EQ(hoehe->text(), QString::number(voll));
                  ASSERT_TRUE(hoehe->isEnabled()) << "the piece can be shortened: " << e->SArtikelnummer();
                  Tippen(hoehe, std::to_string(voll - 200).c_str());
                  e = GetElementObject(neu);
                  EXPECT_EQ(e->Hoehe(), voll - 200);
                  EXPECT_EQ(hoehe->text(), QString::number(voll - 200));
                  EXPECT_EQ(hoehe->styleSheet(), "") << "accepted as typed";

                  auto* abstand = Component<QLineEdit>("Edit_Z");
                  ASSERT_TRUE(abstand->isEnabled());
                  const float z = e->pos3D.Coord.z;
                  Tippen(abstand, "100");
                  e = GetElementObject(neu);
                  EXPECT_EQ(e->posModyUser.Coord.z, 100.0f);
                  EXPECT_FLOAT_EQ(std::fabs(e->pos3D.Coord.z - z), 100.0f) << "the piece moved off the wall";
                  EXPECT_EQ(abstand->text(), "100");
                  for (const auto& b : boxes.shown) ADD_FAILURE() << b.text;
              }),
              0);
}

// The cornice choice of the Tesk3 panel goes with every placing: the panel's own after it was set up, and
// what its cornice menu chose.
TEST_F(SeriesWalkWindowTest, PlacingTakesTheCorniceChoiceOfThePanel) {
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;
                  GLView* view = Mainwin->View();
                  for (const std::int32_t wahl : {0, 4, -1}) {
                      SCOPED_TRACE(wahl);
                      MarkedListClear();
                      SeriesPanels().Tesk3KranzChange(wahl);
                      ASSERT_GT(ArticleAuswahl.Count, 0);
                      PlaceFirstCandidate(view);
                      const TElement neu = MarkedListFirst();
                      ASSERT_FALSE(ElementIsEmpty(neu));
                      EXPECT_EQ(KetteGetKranz(Kojen.Koje[neu.Koje].Ketten[neu.Kette]), wahl);
                      QTest::keyClick(view, Qt::Key_Delete);
                  }
              }),
              0);
}

}  // namespace
}  // namespace kv
