// The toolbar's window commands and the special sizes on the real main window under Xvfb: the size edits
// keep their keys, a typed height shortens the marked sample wardrobe after the pause and is saved with
// the plan, and the options window's language change shows the splash once and every text anew.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program_main.h"
#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/new_plan.h"
#include "planning/file/plan_blocks.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "planning/file/planer_undo.h"
#include "platform/qt/qt_services.h"
#include "scene/windows/splash_window.h"
#include "storage/database.h"
#include "storage/options.h"
#include "support/catalogue_fixture.h"
#include "support/file_size_limit.h"
#include "support/mainwin_fixture.h"
#include "support/modal_window.h"
#include "support/plan_file_fixture.h"
#include "ui/main_window.h"
#include "ui/model/mainwin/mainwin_texts.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/ui_hooks.h"
#include "ui/model/view/special_sizes.h"
#include "ui/view/gl_view.h"
#include "ui/view/sonder_controller.h"

namespace kv {
namespace {

using ToolbarWindowTest = test::MainwinTest;

// The sample wardrobe K100-2D-WS alone in chain 1 of slot 1, built and placed; its reference.
TElement PlaceWardrobe() {
    TKette& kette = Kojen.Koje[1].Ketten[1];
    kette = TKette{};
    kette.used = true;
    kette.Modellreihe = TMRTesk3Classic;
    kette.KettenNr = 1;
    kette.KojeNr = 1;
    kette.ElementCount = 1;
    const TElement ref{1, 1, 1, 0, 0};
    kette.Elements[1] = NewElementOfKlasse(ElementKlasseOfSeries(TMRTesk3Classic), ref,
                                           test::RowOf<TTesk3DataEntry>("K100-2D-WS"), 0, 0);
    // Numbered as a chain placed in slot 1 is, its cornice too.
    KetteNummerieren(kette, 1, 1);
    KojenUpdateElement(ref, true);
    return ref;
}

TEST_F(ToolbarWindowTest, TheHeightEditKeepsItsKeysAndShortensTheMarkedWardrobeAfterThePause) {
    const std::string file = dir.File("kurz.tesk3");
    std::int32_t gekuerzt = 0;
    EXPECT_EQ(RunPlanner([&] {
                  const TElement ref = PlaceWardrobe();
                  MarkedListSet(ref);
                  auto* edit = Component<QLineEdit>("Edit_H");
                  const std::int32_t voll = GetElementObject(ref)->Hoehe();
                  ASSERT_EQ(edit->text(), QString::number(voll)) << "marking shows the sizes";
                  ASSERT_TRUE(edit->isEnabled());
                  EXPECT_TRUE(Component<QLabel>("Label12")->isEnabled());

                  QTest::mouseClick(Mainwin->View(), Qt::LeftButton, {}, QPoint(5, 5));
                  MarkedListSet(ref);
                  QTest::mouseClick(edit, Qt::LeftButton);
                  EXPECT_FALSE(MainwinHasKeyboard);
                  QTest::keyClick(edit, Qt::Key_Home);
                  QTest::keyClick(edit, Qt::Key_Delete);
                  EXPECT_EQ(edit->text(), QString::number(voll).mid(1)) << "Delete took a digit";
                  EXPECT_EQ(Kojen.Koje[1].Ketten[1].ElementCount, 1) << "and no element";

                  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                  QTest::keyClicks(edit, "2000");
                  EXPECT_TRUE(QTest::qWaitFor([&] { return GetElementObject(ref)->Hoehe() != voll; }, 15000));
                  gekuerzt = GetElementObject(ref)->Hoehe();
                  EXPECT_LT(gekuerzt, voll);
                  EXPECT_EQ(edit->text(), QString::number(gekuerzt));
                  Mainwin->grab().save(QString::fromStdString(dir.File("sizes.png")));

                  dialogs.script = {file};
                  Click("Button_Save");
                  MarkedListClear();
                  EXPECT_EQ(edit->text(), "0");
                  EXPECT_FALSE(edit->isEnabled());
                  dialogs.script = {file};
                  Click("Button_Load");
                  const TMorvelElement* geladen = GetElementObjectOrNull(ref);
                  ASSERT_NE(geladen, nullptr);
                  EXPECT_EQ(const_cast<TMorvelElement*>(geladen)->Hoehe(), gekuerzt)
                      << "the saved plan holds it";
                  boxes.answer = platform::MsgResult::No;
                  Mainwin->close();
              }),
              0);
}

TEST_F(ToolbarWindowTest, OptionsWithALanguageChangeShowTheSplashOnceAndEveryTextAnew) {
    EXPECT_EQ(RunPlanner([&] {
                  // Counts the splash's showings from here on.
                  struct Zaehler : QObject {
                      int shows = 0;
                      bool eventFilter(QObject*, QEvent* event) override {
                          if (event->type() == QEvent::Show) ++shows;
                          return false;
                      }
                  } splash;
                  Windows.splash->installEventFilter(&splash);
                  ASSERT_EQ(Component<QAbstractButton>("Button_Help")->toolTip(), "Hilfe");
                  test::WhenModalShown([&](QWidget* dialog) {
                      dialog->findChild<QRadioButton*>("Radio_language_2")->click();
                      QTest::mouseClick(dialog->findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
                  });
                  Click("Button_OptionsNew");
                  EXPECT_EQ(splash.shows, 1);
                  EXPECT_FALSE(Windows.splash->isVisible());
                  ASSERT_EQ(Option.LANGUAGE, TLanguage::English);
                  int geprueft = 0;
                  for (const FormShowText& t : FormShowTexte()) {
                      const QString name =
                          QString::fromUtf8(t.component.data(), static_cast<int>(t.component.size()));
                      QWidget* widget = Mainwin->findChild<QWidget*>(name);
                      if (widget == nullptr) continue;
                      const QString expected = QString::fromStdString(MainwinText(t.text));
                      QString shown = widget->toolTip();
                      if (t.ziel == TTextZiel::Caption) {
                          if (auto* group = qobject_cast<QGroupBox*>(widget))
                              shown = group->title();
                          else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                              shown = button->text();
                          else if (auto* label = qobject_cast<QLabel*>(widget))
                              shown = label->text();
                      }
                      EXPECT_EQ(shown, expected) << name.toStdString();
                      ++geprueft;
                  }
                  EXPECT_GE(geprueft, 40);
                  EXPECT_EQ(Component<QAbstractButton>("Bn_Z")->text(),
                            QString::fromStdString(MainwinText(TMainwinText::Abstand)));

                  // Back to German: the mode changes again.
                  test::WhenModalShown([&](QWidget* dialog) {
                      dialog->findChild<QRadioButton*>("Radio_language_0")->click();
                      QTest::mouseClick(dialog->findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
                  });
                  Click("Button_OptionsNew");
                  EXPECT_EQ(splash.shows, 2);
                  EXPECT_EQ(Component<QAbstractButton>("Button_Help")->toolTip(), "Hilfe");
                  Windows.splash->removeEventFilter(&splash);
              }),
              0);
}

TEST_F(ToolbarWindowTest, OpenTakesANameTypedWithoutItsExtension) {
    const std::string file = dir.File("kunde.tesk3");
    EXPECT_EQ(RunPlanner([&] {
                  PlaceWardrobe();
                  dialogs.script = {file};
                  Click("Button_Save");
                  NewPlan(false);
                  ASSERT_FALSE(Kojen.Koje[1].Ketten[1].used);
                  Option.PLANPATH = dir.Path().string();

                  // The real dialog: the name is typed without its extension and Enter pressed.
                  platform::QtFileDialogs real;
                  platform::SetFileDialogs(&real);
                  QString refused;
                  test::WhenModalShown([&](QWidget* dialog) {
                      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                      ASSERT_NE(name, nullptr);
                      QTest::keyClicks(name, "kunde");
                      dialog->grab().save(QString::fromStdString(dir.File("open.png")));
                      QTimer::singleShot(500, [&, dialog] {
                          // A dialog that checks the name itself answers with a box of its own.
                          if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                              refused = box->text();
                              box->close();
                              dialog->close();
                          }
                      });
                      QTest::keyClick(name, Qt::Key_Return);
                  });
                  Click("Button_Load");
                  platform::SetFileDialogs(&dialogs);
                  EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
                  EXPECT_TRUE(Kojen.Koje[1].Ketten[1].used) << "the plan kunde.tesk3 is loaded";
                  EXPECT_EQ(Option.PLANPATH, dir.Path().string());
                  boxes.answer = platform::MsgResult::No;
                  Mainwin->close();
              }),
              0);
}

// Open asks the question New and Close ask; after the file came in, Undo gives back the plan before it
// as it stood, under its own name, and Redo the file's: the caption never names another plan's file.
// Once for a new plan with one change, once for a saved plan with several since its save.
TEST_F(ToolbarWindowTest, OpenAsksFirstAndUndoGivesThePlanBeforeItsOwnName) {
    const std::string file = dir.File("kunde.tesk3"), eigen = dir.File("eigen.tesk3");
    EXPECT_EQ(RunPlanner([&] {
                  dialogs.script = {file};
                  Click("Button_Save");
                  NewPlan(false);
                  const QString neu = Mainwin->windowTitle();
                  ASSERT_FALSE(neu.contains("kunde"));
                  PlanerUndo.AddElement();  // as a placement does
                  const TElement ref = PlaceWardrobe();

                  boxes.shown.clear();
                  boxes.answer = platform::MsgResult::Cancel;
                  dialogs.script = {file};
                  dialogs.asked.clear();
                  Click("Button_Load");
                  ASSERT_EQ(boxes.shown.size(), 1u);
                  EXPECT_EQ(boxes.shown[0].text, "Vor dem Schließen speichern?");
                  EXPECT_TRUE(dialogs.asked.empty()) << "Cancel keeps everything";
                  EXPECT_TRUE(Kojen.Koje[1].Ketten[1].used);
                  EXPECT_EQ(Mainwin->windowTitle(), neu);

                  const test::PlanStand mitSchrank = test::PlanJetzt();
                  boxes.answer = platform::MsgResult::No;
                  Click("Button_Load");
                  EXPECT_EQ(boxes.shown.size(), 2u);
                  EXPECT_FALSE(Kojen.Koje[1].Ketten[1].used) << "kunde.tesk3 is empty";
                  EXPECT_TRUE(Mainwin->windowTitle().endsWith(QString::fromStdString(file)));
                  const test::PlanStand kunde = test::PlanJetzt();

                  Click("Button_Undo");
                  EXPECT_EQ(Mainwin->windowTitle(), neu) << "the plan before the file is unsaved";
                  EXPECT_EQ(test::PlanJetzt(), mitSchrank) << "with its wardrobe";
                  EXPECT_TRUE(Component("Button_Undo")->isEnabled()) << "the placement can be undone still";
                  Click("Button_Redo");
                  EXPECT_TRUE(Mainwin->windowTitle().endsWith(QString::fromStdString(file)));
                  EXPECT_EQ(test::PlanJetzt(), kunde);

                  // The wardrobe plan saved, then moved, its room widened, its customer named (no undo
                  // step of its own) and the wardrobe deleted.
                  Click("Button_Undo");
                  dialogs.script = {eigen};
                  Click("Button_Save");
                  const QString eigenTitel = Mainwin->windowTitle();
                  ASSERT_TRUE(eigenTitel.endsWith(QString::fromStdString(eigen)));
                  PlanerUndo.MoveElement(ref);
                  Kojen.Koje[1].Ketten[1].position.Coord.x += 300.0f;
                  PlanerUndo.RoomChanged();
                  Kojen.Koje[1].Raum.WIDTH += 500;
                  KojenBuildRoomMeshes();  // as the room form does
                  Komission.Text[1] = "Frau Öztürk";
                  const test::PlanStand vorLoeschen = test::PlanJetzt();
                  PlanerUndo.DeleteElement();
                  KojeDeleteElement(Kojen.Koje[1], ref);
                  const test::PlanStand geaendert = test::PlanJetzt();

                  dialogs.script = {file};
                  Click("Button_Load");
                  EXPECT_EQ(test::PlanJetzt(), kunde);
                  Click("Button_Undo");
                  EXPECT_EQ(Mainwin->windowTitle(), eigenTitel);
                  EXPECT_EQ(test::PlanJetzt(), geaendert) << "the deletion is not lost";
                  Click("Button_Redo");
                  EXPECT_EQ(test::PlanJetzt(), kunde);
                  Click("Button_Undo");
                  Click("Button_Undo");
                  EXPECT_EQ(test::PlanJetzt(), vorLoeschen) << "the steps before the open stay";
                  EXPECT_EQ(Mainwin->windowTitle(), eigenTitel);
                  Mainwin->close();
              }),
              0);
}

// A save that the system refuses half-way (here: beyond the file-size limit, as a full disk does) shows
// "Fehler beim Speichern" with the file and the system's reason below it, and logs the reason.
TEST_F(ToolbarWindowTest, AFailedSaveShowsAndLogsWhy) {
    const std::string file = dir.File("voll.tesk3");
    EXPECT_EQ(RunPlanner([&] {
                  PlaceWardrobe();
                  MemoArtikelliste.assign(20000, 'x');  // a plan well beyond the limit below
                  std::error_code ec;
                  const std::uintmax_t log = std::filesystem::file_size(SysLogFileName(), ec);
                  boxes.shown.clear();
                  dialogs.script = {file};
                  {
                      const test::FileSizeLimit eng(static_cast<rlim_t>((ec ? 0 : log) + 4096));
                      Click("Button_Save");
                  }

                  const std::string why = "cannot write " + file + ": File too large";
                  ASSERT_EQ(boxes.shown.size(), 1u);
                  EXPECT_EQ(boxes.shown[0].text, "Fehler beim Speichern\n" + why);
                  EXPECT_EQ(boxes.shown[0].caption, "");
                  EXPECT_FALSE(std::filesystem::exists(file));
                  EXPECT_TRUE(Mainwin->windowTitle().endsWith("Fehler beim Speichern"));
                  std::ifstream in(SysLogFileName());
                  int zeilen = 0;
                  for (std::string zeile; std::getline(in, zeile);) zeilen += zeile == "SavePlan: " + why;
                  EXPECT_EQ(zeilen, 1);
                  boxes.answer = platform::MsgResult::No;
                  Mainwin->close();
              }),
              0);
}

// Opens the combo box's list and clicks the item, as the dealer does.
void ChooseItem(QComboBox* combo, int index) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
}

// The current item of every combo box of a series panel.
std::vector<std::string> PanelChoices(const char* panel) {
    std::vector<std::string> choices;
    for (const QComboBox* combo : Mainwin->findChild<QWidget*>(panel)->findChildren<QComboBox*>())
        choices.push_back((combo->objectName() + "=" + combo->currentText()).toStdString());
    return choices;
}

// The main window's show step runs after the options window: it sets the series panels' choices back as
// at the first show, and the series itself stays chosen. Nothing of the plan changes.
TEST_F(ToolbarWindowTest, OptionsOkSetsTheSeriesPanelsChoicesBack) {
    EXPECT_EQ(RunPlanner([&] {
                  PlaceWardrobe();
                  const std::vector<test::ElementAbbild> plan = test::PlanAbbild();
                  const int olvast = SeriesPanels().combo.ModellReiheID[63];
                  ASSERT_GE(olvast, 0);
                  ChooseItem(Component<QComboBox>("CB_Reihe"), olvast);
                  ASSERT_EQ(AktModellReihe, 63);
                  const std::vector<std::string> anfang = PanelChoices("PanelQuenta");
                  const std::int32_t anfangHoehe = KatPickerState.Quenta.Hoehe;
                  QComboBox* hoehe = Component<QComboBox>("CB_Quenta_Hoehe");
                  ASSERT_GE(hoehe->count(), 2);
                  const int anders = hoehe->currentIndex() == 0 ? 1 : 0;
                  // As a click into its list does (the list opens beyond the small Xvfb screen).
                  hoehe->setCurrentIndex(anders);
                  emit hoehe->activated(anders);
                  ASSERT_NE(PanelChoices("PanelQuenta"), anfang);
                  ASSERT_NE(KatPickerState.Quenta.Hoehe, anfangHoehe);

                  test::WhenModalShown([](QWidget* dialog) {
                      QTest::mouseClick(dialog->findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
                  });
                  Click("Button_OptionsNew");
                  EXPECT_EQ(AktModellReihe, 63);
                  EXPECT_EQ(KatPickerState.Quenta.Hoehe, anfangHoehe);
                  EXPECT_EQ(PanelChoices("PanelQuenta"), anfang);
                  EXPECT_EQ(test::PlanAbbild(), plan) << "no plan data is lost";
              }),
              0);
}

// The 2D window, opened from the toolbar, gives the keyboard back when it closes: F12 saves the picture
// of the 3D view without a click into it first.
TEST_F(ToolbarWindowTest, F12WorksRightAfterThe2DWindow) {
    EXPECT_EQ(RunPlanner([&] {
                  int aufnahmen = 0;
                  const auto gespeichert = UiHooks().SaveScreenJpeg;
                  UiHooks().SaveScreenJpeg = [&](const platform::RgbPicture&, const std::string&,
                                                 std::int32_t, std::int32_t, std::int32_t) { ++aufnahmen; };
                  bool gezeigt = false;
                  test::WhenModalShown([&](QWidget* dialog) {
                      gezeigt = true;
                      dialog->close();
                  });
                  Click("Button_2DNew");
                  EXPECT_TRUE(gezeigt);
                  QTest::keyClick(Mainwin->View(), Qt::Key_F12);
                  EXPECT_EQ(aufnahmen, 1);
                  UiHooks().SaveScreenJpeg = gespeichert;
              }),
              0);
}

}  // namespace
}  // namespace kv
