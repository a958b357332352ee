// The special sizes in the running planner on a desktop with a window manager, typed through the X server:
// under a sloped ceiling, a wardrobe beside a piece that cannot be bevelled there takes a typed height as
// typed, a height the bevel already takes orders nothing, and the rows show the wardrobe as a fresh click
// does, also after it is dragged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <array>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/palvo/palvo_element.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "scene/windows/dach_window.h"
#include "scene/windows/room_window.h"
#include "support/mainwin_fixture.h"
#include "support/modal_window.h"
#include "support/platform_fakes.h"
#include "support/sample_placing.h"
#include "support/shots.h"
#include "support/view_mouse.h"
#include "support/window_manager.h"
#include "ui/main_window.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/plan/toolbar_commands.h"
#include "ui/model/ui_hooks.h"
#include "ui/plan/parse_window.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

constexpr std::uint8_t kTesk5 = 70;
constexpr std::array<const char*, 5> kEdits = {"Edit_H", "Edit_T", "Edit_B", "Edit_S", "Edit_Z"};

class SpecialSizesOnDesktopTest : public test::MainwinTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.Ready()) << "Xvfb, openbox and xprop run";
        MainwinTest::SetUp();
    }

    // The series box on TESK 5: the Tesk3 panel shows and follows the marked list.
    static void Tesk5() { ReiheWaehlen(kTesk5); }
    // The article alone in the gallery, placed by a click and a double click on its place; a made-to-measure
    // shelf asks its width: 80. The sample's K series are no item of the series box (a text plan brings
    // them): the panel stays, and the series is the row's, as its gallery would set it.
    static void Platzieren(const char* artikelnummer) {
        if (std::string(artikelnummer) == "K800-MR-WS")
            test::WhenModalShown([](QWidget* frage) {
                auto* zahl = frage->findChild<QLineEdit*>("Edit_Number");
                ASSERT_NE(zahl, nullptr);
                zahl->setText("80");
                QTest::mouseClick(frage->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
            });
        const test::SampleArticle a = test::SampleArticleNumbered(artikelnummer);
        AktModellReihe = static_cast<std::uint8_t>(a.series);
        ArticleAuswahlClear(ArticleAuswahl);
        ArticleAuswahlAdd(ArticleAuswahl, a.series, a.row, "", "", "");
        UiHooks().SBArticleAuswahlChange();
        GLView* view = Mainwin->View();
        Mainwin->Frame();
        ASSERT_EQ(TArticleAuswahlRect[1].entry, 1);
        test::ErstenKandidatenPlatzieren(view);
    }
    // A click into the edit and its text replaced, through the X server; the typed text waits for the
    // apply timer.
    static void Tippen(const char* edit, const std::string& text) {
        const auto* widget = Component<QLineEdit>(edit);
        const QPoint mitte = widget->mapToGlobal(widget->rect().center());
        EXPECT_TRUE(test::XClick(mitte.x(), mitte.y()));
        EXPECT_TRUE(test::XKeys("ctrl+a"));
        EXPECT_TRUE(test::XType(text));
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget->text().toStdString() == text; }, 5000));
    }
    // Enter applies the typed rows and stops the timer.
    static void Enter() {
        const auto* timer = Mainwin->findChild<QTimer*>("TimerSpinedit");
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(test::XKeys("Return"));
        EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 5000));
    }
    static std::array<std::string, 5> Zeilen() {
        std::array<std::string, 5> texte;
        for (std::size_t i = 0; i < kEdits.size(); ++i)
            texte[i] = Component<QLineEdit>(kEdits[i])->text().toStdString();
        return texte;
    }

    // "Raumplaner" from the toolbar, its fields typed (empty ones left as they are), the slope over wall A
    // ticked with its knee height and length when given, and OK.
    static void Raumplaner(const char* breite, const char* tiefe, const char* hoehe,
                           const char* knie = nullptr, const char* laenge = nullptr) {
        const auto tippen = [](QWidget* fenster, const char* name, const char* text) {
            auto* edit = fenster->findChild<QLineEdit*>(name);
            ASSERT_NE(edit, nullptr) << name;
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->selectAll();
            QTest::keyClicks(edit, text);
        };
        QTimer::singleShot(0, [&] {
            QWidget* form = Form_Room;
            ASSERT_NE(form, nullptr);
            for (const auto& [name, text] : {std::pair{"EditBreite", breite}, std::pair{"EditTiefe", tiefe},
                                             std::pair{"EditHoehe", hoehe}})
                if (*text != '\0') tippen(form, name, text);
            if (knie != nullptr) {
                QTimer::singleShot(0, [&] {
                    QWidget* dach = Form_Dach;
                    ASSERT_NE(dach, nullptr);
                    tippen(dach, "Edit1", knie);
                    tippen(dach, "Edit2", laenge);
                    QTest::mouseClick(dach->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
                });
                QTest::mouseClick(form->findChild<QWidget*>("CBDachA"), Qt::LeftButton);
            }
            QTest::mouseClick(form->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
        });
        Click("Button_RoomNew");
    }
    // The rows of the piece as a click on it shows them.
    static std::array<std::string, 5> ZeilenVon(const TElement& ref) {
        MarkedListSet(ref);
        ElementsHooks().UpdateSpins();
        QApplication::processEvents();
        return Zeilen();
    }

    test::WindowManagerDisplay desktop;
};

// The dealer's steps: a new plan, the room with its slopes, the piece that cannot be bevelled, the wardrobe
// right of it, a click on the wardrobe; the depth typed and Enter, then the height and Enter, or both rows
// and one Enter.
TEST_F(SpecialSizesOnDesktopTest, AHeightTypedAfterAPieceThatCannotBeBevelledIsOrderedAsTyped) {
    const struct {
        const char* erster;
        const char* zweiter;
        std::int32_t breite;
        TDachschraege wandA, wandC;
        const char* tiefe;
        bool einEnter;
    } faelle[] = {
        {"T630-3D-WS", "T610-2D-WS", 4500, {true, 1800, 1200}, {true, 1000, 1200}, "500", false},
        {"T630-3D-WS", "T610-2D-WS", 4500, {true, 1800, 1200}, {true, 1000, 1200}, "500", true},
        {"K800-MR-WS", "K100-2D-WS", 5000, {true, 2000, 1500}, {}, "580", false},
        {"K800-MR-WS", "K100-2D-WS", 5000, {true, 2000, 1500}, {}, "580", true},
    };
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;  // the real pointer stays out of the view's events
                  ASSERT_NO_FATAL_FAILURE(Tesk5());
                  for (const auto& f : faelle) {
                      SCOPED_TRACE(std::string(f.zweiter) + (f.einEnter ? ", one Enter" : ", two Enters"));
                      boxes.answer = platform::MsgResult::No;
                      Click("Button_New");
                      test::DachRaum(f.breite, f.wandA, f.wandC);
                      Click("Radio_after");  // right of the piece marked
                      ASSERT_NO_FATAL_FAILURE(Platzieren(f.erster));
                      ASSERT_NO_FATAL_FAILURE(Platzieren(f.zweiter));
                      const TElement zweiter = MarkedListFirst();
                      // Behind the first, or behind the end panel the slope asks between them.
                      ASSERT_EQ(zweiter.Pos, Kojen.Koje[1].Ketten[zweiter.Kette].ElementCount);
                      const TKette& kette = Kojen.Koje[1].Ketten[zweiter.Kette];
                      MarkedListSet(zweiter);

                      Tippen("Edit_T", f.tiefe);
                      if (!f.einEnter) ASSERT_NO_FATAL_FAILURE(Enter());
                      Tippen("Edit_H", "2000");
                      ASSERT_NO_FATAL_FAILURE(Enter());
                      // An end panel coming before the wardrobe leaves it at the chain's end.
                      TElement stueck = zweiter;
                      stueck.Pos = static_cast<std::uint8_t>(kette.ElementCount);
                      TMorvelElement* e = GetElementObject(stueck);
                      ASSERT_NE(e, nullptr);
                      EXPECT_TRUE(e->SArtikelnummer().starts_with(f.zweiter)) << e->SArtikelnummer();
                      EXPECT_EQ(e->Hoehe(), 2000);
                      EXPECT_EQ(std::to_string(e->Tiefe1()), f.tiefe);
                      const std::vector<std::string> zeilen = test::KuerzungsLines();
                      EXPECT_THAT(zeilen, ::testing::Contains("9P06 Höhenkürzung 2-trg. Schrank; 2000 mm"));
                      EXPECT_THAT(zeilen,
                                  ::testing::Contains(std::string("9P25 Tiefenkürzung 2-trg. Schrank; ") +
                                                      f.tiefe + " mm"));
                      const std::array<std::string, 5> gezeigt = Zeilen();
                      EXPECT_EQ(gezeigt[0], "2000");
                      MarkedListClear();
                      MarkedListSet(stueck);
                      EXPECT_EQ(gezeigt, Zeilen()) << "a fresh click shows the same";
                  }
              }),
              0);
}

// Under the slope a height above the wardrobe's full one is corrected, and one between its bevelled and its
// full height asks for a cut the bevel already takes: either way the row shows the wardrobe as a fresh
// click does, in red, no cut is ordered, and the height it shows typed again orders nothing.
TEST_F(SpecialSizesOnDesktopTest, AHeightTheWardrobeCannotTakeShowsItAsItStandsAndOrdersNothing) {
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;
                  ASSERT_NO_FATAL_FAILURE(Tesk5());
                  for (const char* getippt : {"2600", "2300"}) {
                      SCOPED_TRACE(getippt);
                      boxes.answer = platform::MsgResult::No;
                      Click("Button_New");
                      test::DachRaum(4500, {true, 1800, 1200});
                      ASSERT_NO_FATAL_FAILURE(Platzieren("T610-2D-WS"));
                      const TElement stueck = MarkedListFirst();
                      ASSERT_NE(GetElementObject(stueck), nullptr);
                      const std::vector<std::string> kuerzungen = test::KuerzungsLines();
                      const std::array<std::string, 5> frisch = Zeilen();
                      ASSERT_EQ(frisch[0], "2201");
                      const std::int32_t schritte = PlanerUndo.itsUndoCount;

                      Tippen("Edit_H", getippt);
                      EXPECT_TRUE(test::XKeys("Return"));
                      const auto* hoehe = Component<QLineEdit>("Edit_H");
                      EXPECT_TRUE(QTest::qWaitFor(
                          [&] {
                              return hoehe->text().toStdString() == frisch[0] &&
                                     !hoehe->styleSheet().isEmpty();
                          },
                          5000))
                          << "the wardrobe as it stands, in red: " << hoehe->text().toStdString();
                      EXPECT_EQ(test::KuerzungsLines(), kuerzungen) << "no height cut ordered";
                      EXPECT_EQ(PlanerUndo.itsUndoCount, schritte) << "nothing changed, nothing to undo";
                      test::KeepScreenShot(std::string("special-sizes-height-") + getippt);
                      // The correction applies once more, and the row then shows plain.
                      const auto* timer = Mainwin->findChild<QTimer*>("TimerSpinedit");
                      EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 5000));
                      EXPECT_EQ(Zeilen(), frisch);
                      EXPECT_TRUE(hoehe->styleSheet().isEmpty());

                      Tippen("Edit_H", frisch[0]);
                      ASSERT_NO_FATAL_FAILURE(Enter());
                      EXPECT_EQ(test::KuerzungsLines(), kuerzungen) << "no height cut ordered";
                      EXPECT_EQ(Zeilen(), frisch);
                      MarkedListClear();
                      MarkedListSet(stueck);
                      EXPECT_EQ(Zeilen(), frisch) << "a fresh click shows the same";
                  }
              }),
              0);
}

// Two wardrobes under the slope, the first one clicked: its rows show its bevelled height. The chain dragged
// with Shift and the left button toward the dealer, out from under the slope: the rows show the wardrobe as
// it now stands, as a fresh click does.
TEST_F(SpecialSizesOnDesktopTest, TheRowsShowTheWardrobeAsItStandsAfterADrag) {
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;  // the real pointer stays out of the view's events
                  ASSERT_NO_FATAL_FAILURE(Tesk5());
                  boxes.answer = platform::MsgResult::No;
                  Click("Button_New");
                  test::DachRaum(5000, {true, 2000, 1500});
                  Click("Radio_after");
                  ASSERT_NO_FATAL_FAILURE(Platzieren("K100-2D-WS"));
                  ASSERT_NO_FATAL_FAILURE(Platzieren("K100-2D-WS"));
                  const TElement erster = test::Ref(1, MarkedListFirst().Kette, 1);
                  MarkedListSet(erster);
                  ASSERT_EQ(Zeilen()[0], "2187");
                  TMorvelElement* e = GetElementObject(erster);
                  ASSERT_NE(e, nullptr);

                  GLView* view = Mainwin->View();
                  Mainwin->Frame();
                  const QPoint auf = test::PunktAuf(view, Kojen.Koje[1].Ketten[erster.Kette]);
                  ASSERT_GE(auf.x(), 0) << "the wardrobe is nowhere on the view";
                  QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, auf);
                  for (int i = 1; i <= 40; ++i)
                      test::Bewegen(view, auf + QPoint(0, 10 * i), Qt::LeftButton, Qt::ShiftModifier);
                  QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, auf + QPoint(0, 400));
                  ASSERT_EQ(e->HK_SCH_H, 0) << "out from under the slope: " << e->pos3D.Coord.z;
                  const auto* hoehe = Component<QLineEdit>("Edit_H");
                  EXPECT_TRUE(QTest::qWaitFor([&] { return hoehe->text().toStdString() == "2352"; }, 5000))
                      << hoehe->text().toStdString();
                  test::KeepScreenShot("special-sizes-after-drag");
                  const std::array<std::string, 5> gezeigt = Zeilen();
                  MarkedListClear();
                  MarkedListSet(erster);
                  EXPECT_EQ(gezeigt, Zeilen()) << "a fresh click shows the same";
              }),
              0);
}

// In an attic room lower than the wardrobe the fit cuts it to the room and bevels it under the slope. The
// room height typed, which the bevel hides, shows the wardrobe as it stands, in red, and leaves the plan as
// it was, its cut to the room kept and its mesh under the ceiling, with no undo step.
TEST_F(SpecialSizesOnDesktopTest, InALowRoomTheHeightTheBevelHidesLeavesThePlanAsItWas) {
    EXPECT_EQ(
        RunPlanner([&] {
            test::ViewServiceFakes fakes;
            fakes.cursor.refuse = true;
            ASSERT_NO_FATAL_FAILURE(Tesk5());
            boxes.answer = platform::MsgResult::No;
            Click("Button_New");
            test::DachRaum(4500, 2300, {TDachschraege{true, 1800, 1200}, {}, {}, {}});
            ASSERT_NO_FATAL_FAILURE(Platzieren("T610-2D-WS"));
            const TMorvelElement* e = GetElementObject(MarkedListFirst());
            ASSERT_NE(e, nullptr);
            ASSERT_GT(e->HK_SCH_H, e->HK_HK);
            ASSERT_GT(e->HK_HK, 0);
            PlanerUndo.ResetUndo();
            const TPlanStand vorher;
            const std::array<std::string, 5> frisch = Zeilen();

            Tippen("Edit_H", "2300");
            EXPECT_TRUE(test::XKeys("Return"));
            const auto* hoehe = Component<QLineEdit>("Edit_H");
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return hoehe->text().toStdString() == frisch[0] && !hoehe->styleSheet().isEmpty(); },
                5000))
                << "the wardrobe as it stands, in red: " << hoehe->text().toStdString();
            test::KeepScreenShot("special-sizes-low-room");
            // The correction applies once more and changes nothing either.
            const auto* timer = Mainwin->findChild<QTimer*>("TimerSpinedit");
            EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 5000));
            EXPECT_EQ(Zeilen(), frisch);
            EXPECT_TRUE(vorher.WieJetzt()) << "the plan as it was";
            EXPECT_FALSE(PlanerUndo.UndoMoeglich());
            e = GetElementObject(MarkedListFirst());
            EXPECT_LE(e->BBox3D.maxY, 2300.5f);
        }),
        0);
}

// A shelf and two wardrobes along the slope, checked by the article list: the end panel the slope asks
// stands between them. The chain dragged a little with Shift and the left button, the question answered
// "keep": the end panel stays, and the chain stands as the list's check makes it.
TEST_F(SpecialSizesOnDesktopTest, ADraggedChainKeepsTheEndPanelTheListOrders) {
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;
                  ASSERT_NO_FATAL_FAILURE(Tesk5());
                  boxes.answer = platform::MsgResult::No;
                  Click("Button_New");
                  test::DachRaum(5000, {true, 1500, 1000});
                  Click("Radio_after");
                  for (const char* artikel : {"K800-MR-WS", "K100-2D-WS", "K100-2D-WS"})
                      ASSERT_NO_FATAL_FAILURE(Platzieren(artikel));
                  const TKette& kette = Kojen.Koje[1].Ketten[MarkedListFirst().Kette];
                  const auto artikel = [&kette] {
                      std::vector<std::string> a;
                      for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
                          a.push_back(kette.Elements[i]->SArtikelnummer());
                      return a;
                  };
                  PlanOhneKettenFehler();
                  ASSERT_THAT(artikel(), ::testing::Contains("K290-AS-WS"));

                  GLView* view = Mainwin->View();
                  Mainwin->Frame();
                  const QPoint auf = test::PunktAuf(view, kette);
                  ASSERT_GE(auf.x(), 0) << "the chain is nowhere on the view";
                  bool gefragt = false;
                  test::WhenModalShown([&gefragt](QWidget* frage) {
                      gefragt = frage->objectName() == "TVerschiebefrage";
                      QTest::mouseClick(frage->findChild<QPushButton*>("Bn_Lassen"), Qt::LeftButton);
                  });
                  const float vorher = kette.position.Coord.z;
                  QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, auf);
                  for (int i = 1; i <= 3; ++i)
                      test::Bewegen(view, auf + QPoint(0, 2 * i), Qt::LeftButton, Qt::ShiftModifier);
                  QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, auf + QPoint(0, 6));
                  ASSERT_GT(kette.position.Coord.z, vorher) << "dragged toward the dealer";
                  EXPECT_TRUE(gefragt) << "the question whether it stays";
                  test::KeepScreenShot("dragged-chain-end-panel");
                  const std::vector<std::string> gezogen = artikel();
                  EXPECT_THAT(gezogen, ::testing::Contains("K290-AS-WS"));
                  PlanOhneKettenFehler();
                  EXPECT_EQ(gezogen, artikel()) << "as the list's check makes the chain";
              }),
              0);
}

// The Palvo shelf sides reach a dealer through the text plan, built in its 3.50 m room; "Raumplaner" then
// makes the room 5.00 x 4.00 x 2.50 with the slope over wall A (1.50 / 1.50): the view, the rows and the
// list agree on the 1500 the slope leaves the sides.
TEST_F(SpecialSizesOnDesktopTest, PalvoSidesFromTheTextPlanStandUnderTheSlopeAsItLeavesThem) {
    EXPECT_EQ(RunPlanner([&] {
                  boxes.answer = platform::MsgResult::No;
                  Click("ImageLogo");
                  TParsewin* text = nullptr;
                  for (QWidget* widget : QApplication::topLevelWidgets())
                      if (auto* w = dynamic_cast<TParsewin*>(widget)) text = w;
                  ASSERT_NE(text, nullptr);
                  ASSERT_TRUE(QTest::qWaitForWindowExposed(text));
                  text->RTF->setPlainText("PW PW-51-97");
                  QTest::mouseClick(text->Bn_Execute, Qt::LeftButton);
                  ASSERT_EQ(text->L_Error->text().toStdString(), "Planungseingabe abgearbeitet");
                  text->close();
                  ASSERT_EQ(Kojen.Koje[1].Raum.HEIGHT, 3500);

                  ASSERT_NO_FATAL_FAILURE(Raumplaner("5,00", "4,00", "2,50", "1,50", "1,50"));
                  const TRaum& raum = Kojen.Koje[1].Raum;
                  ASSERT_EQ(raum.HEIGHT, 2500);
                  ASSERT_TRUE(raum.Dachschraegen[1].used);
                  const TKette& kette = Kojen.Koje[1].Ketten[1];
                  ASSERT_EQ(kette.ElementCount, 2);
                  for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
                      const TMorvelElement& seite = *kette.Elements[i];
                      SCOPED_TRACE(i);
                      EXPECT_NEAR(seite.BBox3D.maxY, 1500.0f, 6.5f) << "the view";
                      EXPECT_GT(seite.BBox3D.maxY, 1000.0f);
                  }
                  EXPECT_EQ(ZeilenVon(test::Ref(1, 1, 1))[0], "1500") << "the rows";
                  const std::vector<std::string> liste = test::PricedListLines();
                  EXPECT_THAT(liste, ::testing::Contains(::testing::HasSubstr("Höhe 1500"))) << "the list";
                  EXPECT_THAT(liste, ::testing::Not(::testing::Contains(::testing::HasSubstr("Höhe 500"))));
                  EXPECT_THAT(liste, ::testing::Not(::testing::Contains(::testing::HasSubstr("Höhe -"))));
                  Mainwin->Frame();
                  test::KeepScreenShot("palvo-sides-under-slope");
              }),
              0);
}

// A K100 under the slope over wall A (1.50 / 1.00) in a 2.80 room; "Raumplaner" makes the room 2.30, which
// cuts it, and 2.80 again: the bevel hides the cut, and the list orders none.
TEST_F(SpecialSizesOnDesktopTest, ARoomRaisedAgainOrdersNoCutTheBevelHides) {
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;
                  ASSERT_NO_FATAL_FAILURE(Tesk5());
                  boxes.answer = platform::MsgResult::No;
                  Click("Button_New");
                  test::DachRaum(5000, 2800, {TDachschraege{true, 1500, 1000}, {}, {}, {}});
                  ASSERT_NO_FATAL_FAILURE(Platzieren("K100-2D-WS"));
                  const TElement k100 = MarkedListFirst();
                  const std::array<std::string, 5> frisch = ZeilenVon(k100);
                  ASSERT_NO_FATAL_FAILURE(Raumplaner("", "", "2,30"));
                  ASSERT_THAT(test::KuerzungsLines(), ::testing::Contains(::testing::StartsWith("9P06")))
                      << "the lower room cuts the wardrobe";
                  ASSERT_NO_FATAL_FAILURE(Raumplaner("", "", "2,80"));
                  EXPECT_THAT(test::KuerzungsLines(),
                              ::testing::Not(::testing::Contains(::testing::StartsWith("9P06"))));
                  EXPECT_EQ(GetElementObject(k100)->HK_HK, 0);
                  EXPECT_EQ(ZeilenVon(k100), frisch) << "the rows as placed";
                  Mainwin->Frame();
                  test::KeepScreenShot("k100-room-raised-again");
              }),
              0);
}

}  // namespace
}  // namespace kv
