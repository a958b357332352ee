// The question dialogs, the properties dialog and the options window as real windows under Xvfb, in the
// running planner: keys typed into them, their answers, what they show, and what they hand back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/program_main.h"
#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/planning_hooks.h"
#include "storage/database.h"
#include "storage/options.h"
#include "support/catalogue_fixture.h"
#include "support/mainwin_fixture.h"
#include "ui/dialogs/ed_number_window.h"
#include "ui/dialogs/eigenschaften_window.h"
#include "ui/dialogs/entscheidungs_dialog.h"
#include "ui/dialogs/option_window.h"
#include "ui/main_window.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

using DialogsTest = test::MainwinTest;

// Searches every descendant of the window by object name and by type, so the right name on another
// widget class is also a miss. A miss is recorded under its name and null is returned, since a
// fatal assertion cannot stand in a function that returns a value.
template <typename T = QWidget>
T* Child(QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Asks the number entry with a preset of 100 and does `act` in it.
std::optional<std::int32_t> AskNumber(const std::function<void(QWidget*)>& act) {
    // Armed before the question is asked: the hook returns only with the dialog's answer, so an
    // action armed after it would come too late.
    test::WhenModalShown(act);
    return PlanningHooks().TForm_EdNumber({"Breite", "Bitte geben Sie die Breite ein.", "", 100});
}

// Runs the number entry through each way of leaving it. Accepting gives a number, even for an
// empty field, while every way of cancelling gives nullopt, so the caller can tell a typed nothing
// from a refusal.
TEST_F(DialogsTest, NumberEntryAnswersTypedKeysAndGivesTheKeyboardBack) {
    EXPECT_EQ(
        RunPlanner([&] {
            // Taken before the first dialog. The same count after the last one shows that no typed
            // key leaked through to the main window.
            const int keysBefore = Mainwin->KeysDown();
            // Builds the action for one dialog: type the keys, then press the key that ends it.
            // The inner lambda copies both arguments because it runs after this call has returned.
            const auto type = [&](const char* keys, int last) {
                return [keys, last](QWidget* dialog) {
                    EXPECT_FALSE(MainwinHasKeyboard);
                    auto* edit = Child<QLineEdit>(dialog, "Edit_Number");
                    EXPECT_EQ(edit->selectedText(), "100") << "the preset is selected";
                    // An empty string types nothing, and the preset would then come back as 100.
                    // Delete removes the selected preset first; with other input the first
                    // character typed replaces it.
                    if (*keys == 0) QTest::keyClick(edit, Qt::Key_Delete);
                    QTest::keyClicks(edit, keys);
                    QTest::keyClick(edit, static_cast<Qt::Key>(last));
                };
            };
            // The selected 100 is replaced, not added to, so the answer is 250.
            EXPECT_EQ(AskNumber(type("250", Qt::Key_Return)), 250);
            // The letter does not count: "12a" gives 12. Keypad Enter accepts just as Return does.
            EXPECT_EQ(AskNumber(type("12a", Qt::Key_Enter)), 12);
            // An emptied field that is accepted answers 0, not nullopt.
            EXPECT_EQ(AskNumber(type("", Qt::Key_Return)), 0);
            // Escape drops the typed 250 and does not fall back to the preset either.
            EXPECT_EQ(AskNumber(type("250", Qt::Key_Escape)), std::nullopt);
            EXPECT_EQ(AskNumber([](QWidget* dialog) {
                          EXPECT_EQ(Child<QPushButton>(dialog, "Button_Cancel")->text(), "Abbrechen");
                          QTest::keyClicks(Child<QLineEdit>(dialog, "Edit_Number"), "7");
                          QTest::mouseClick(Child<QPushButton>(dialog, "Button_Cancel"), Qt::LeftButton);
                      }),
                      std::nullopt);
            EXPECT_EQ(AskNumber([](QWidget* dialog) { dialog->close(); }), std::nullopt)
                << "the frame's close button";
            EXPECT_EQ(Mainwin->KeysDown(), keysBefore) << "no key of the dialog reached the main window";
            EXPECT_TRUE(MainwinHasKeyboard);
            // Control for the count above: one key sent straight to the view must raise it by
            // exactly one. Otherwise an unchanged count would prove nothing.
            Mainwin->View()->setFocus();
            QTest::keyClick(Mainwin->View(), Qt::Key_A);
            EXPECT_EQ(Mainwin->KeysDown(), keysBefore + 1);
        }),
        0);
}

// The width question comes up from inside the placing call, so this covers the whole way from the
// typed number to the placed element's width.
TEST_F(DialogsTest, PlacingTheFreeShelfAsksItsWidth) {
    EXPECT_EQ(RunPlanner([&] {
                  // Must be armed before KojeNewElement, which does not return until the width has
                  // been answered.
                  test::WhenModalShown([](QWidget* dialog) {
                      auto* edit = Child<QLineEdit>(dialog, "Edit_Number");
                      QTest::keyClicks(edit, "90");
                      QTest::keyClick(edit, Qt::Key_Return);
                  });
                  KojePlatzierung platz;
                  platz.reihe = TMRTesk3Classic;
                  // The row is found by its article code, so the test does not depend on the order
                  // of the catalogue table.
                  platz.katalogIndex = test::RowOf<TTesk3DataEntry>("K800-MR-WS");
                  TElement result;
                  KojeNewElement(Kojen.Koje[Kojen.Aktuell], platz, result);
                  // Ends the body here when nothing was placed, since the next line reads the
                  // object behind the reference.
                  ASSERT_FALSE(ElementIsEmpty(result));
                  // The entry is in centimetres and the element's width in millimetres: 90 typed
                  // becomes 900.
                  EXPECT_EQ(GetElementObject(result)->Breite(), 900);
              }),
              0);
}

// The left button answers 1 and the right button 2. Closing the frame also answers 2, so a caller
// has no third case to handle.
TEST_F(DialogsTest, DecisionDialogAnswersByButtonAndFrame) {
    EXPECT_EQ(RunPlanner([&] {
                  using enum TEntscheidungsTyp;
                  test::WhenModalShown([](QWidget* dialog) {
                      EXPECT_EQ(dialog->windowTitle(), "Unzulässige Konstruktion");
                      // The question's text is there to be read; a disabled field takes no typing.
                      EXPECT_FALSE(Child<QPlainTextEdit>(dialog, "Memo1")->isEnabled());
                      QTest::mouseClick(Child<QPushButton>(dialog, "ButtonLinks"), Qt::LeftButton);
                  });
                  EXPECT_EQ(PlanningHooks().TEntscheidungsDialog(TETZentaKranzNichtMoeglich), 1);
                  test::WhenModalShown([](QWidget* dialog) {
                      QTest::mouseClick(Child<QPushButton>(dialog, "ButtonRechts"), Qt::LeftButton);
                  });
                  EXPECT_EQ(PlanningHooks().TEntscheidungsDialog(TETZentaKranzNichtMoeglich2), 2);
                  test::WhenModalShown([](QWidget* dialog) {
                      // This question has no title of its own, unlike the first one, so the empty
                      // title is checked as well as the button's caption.
                      EXPECT_EQ(dialog->windowTitle(), "");
                      EXPECT_EQ(Child<QPushButton>(dialog, "ButtonLinks")->text(), "Ja");
                      dialog->close();
                  });
                  EXPECT_EQ(PlanningHooks().TEntscheidungsDialog(TETKranzblendeFuerSchrankwand), 2);
              }),
              0);
}

TEST_F(DialogsTest, TheCodeTypedKeyByKeyOpensTheFactorGridAtTheFifthKey) {
    EXPECT_EQ(RunPlanner([&] {
                  TOption_win& window = *Windows.options;
                  test::WhenModalShown([&](QWidget* dialog) {
                      EXPECT_EQ(dialog, &window);
                      // The size while locked. The window grows only once the code is complete.
                      EXPECT_EQ(window.size(), QSize(791, 296));
                      auto* code = Child<QLineEdit>(dialog, "Edit_Code");
                      const std::string keys = "qemo7";
                      for (std::size_t i = 0; i < keys.size(); ++i) {
                          QTest::keyClick(code, keys[i]);
                          // Checked after every key: hidden for i = 0 to 3, visible at i = 4. A
                          // grid that opened early on part of the code would fail here.
                          EXPECT_EQ(window.FactorArea()->isVisible(), i == 4) << i;
                      }
                      // The new size may arrive only after further events have been handled, so it
                      // is waited for and not read at once.
                      EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(960, 660); }))
                          << "size never became QSize(960, 660)";
                      // Every used factor's label and edit on the factor grid and apart from each other;
                      // the five columns of the first 45 places inside the window, further places
                      // beyond them for the grid to scroll to.
                      std::vector<QRect> rects;
                      // The scroll area's content, not its visible part: places that must be
                      // scrolled to still have a position in it.
                      QWidget* grid = window.FactorArea()->widget();
                      for (int i = 0; i < kCalcFactorCount; ++i) {
                          const TCalcEntry& row = window.Model().CalcFactors[static_cast<std::size_t>(i)];
                          if (!row.used) continue;
                          for (QWidget* w : {static_cast<QWidget*>(window.FactorLabel(i)),
                                             static_cast<QWidget*>(window.FactorEdit(i))}) {
                              ASSERT_NE(w, nullptr) << i;
                              EXPECT_TRUE(w->isVisible()) << i;
                              // Mapped into the grid's coordinates, so that labels and edits can
                              // be compared with one another whatever their direct parent is.
                              const QRect r(w->mapTo(grid, QPoint(0, 0)), w->size());
                              EXPECT_TRUE(grid->rect().contains(r)) << i;
                              // Place 45 must still be visible without scrolling; from place 46 on
                              // it is enough to lie on the grid.
                              if (row.place <= 45)
                                  EXPECT_TRUE(window.rect().contains(
                                      QRect(w->mapTo(&window, QPoint(0, 0)), w->size())))
                                      << i;
                              // Each rectangle is compared with those collected before it and then
                              // added, which covers every pair once: the third is held against the
                              // first and the second.
                              for (const QRect& other : rects) EXPECT_FALSE(r.intersects(other)) << i;
                              rects.push_back(r);
                          }
                          EXPECT_TRUE(window.FactorLabel(i)->text().startsWith("Faktor ")) << i;
                          // The size hint is the width the text needs. A label narrower than that
                          // would cut it.
                          EXPECT_LE(window.FactorLabel(i)->sizeHint().width(), window.FactorLabel(i)->width())
                              << window.FactorLabel(i)->text().toStdString() << " is cut";
                      }
                      // At least two factors with a label and an edit each. Without this the loop
                      // would also pass when no row is used.
                      EXPECT_GE(rects.size(), 4u);
                      window.grab().save(QString::fromStdString(dir.File("options.png")));
                      // Esc closes it as its button does; should it not, the button ends the test.
                      QTest::keyClick(dialog, Qt::Key_Escape);
                      // Runs in the window's own modal loop a second later. If Esc has closed the
                      // window it does nothing; otherwise it records the failure and closes the
                      // window, because exec() would never return.
                      QTimer::singleShot(1000, &window, [&] {
                          if (!window.isVisible()) return;
                          ADD_FAILURE() << "Esc left the options window open";
                          QTest::mouseClick(Child<QPushButton>(&window, "Button1"), Qt::LeftButton);
                      });
                  });
                  window.exec();
                  EXPECT_TRUE(MainwinHasKeyboard);
              }),
              0);
}

// The used factors' edits, by place.
std::vector<QLineEdit*> FactorEditsByPlace(TOption_win& window) {
    // The place goes first in the pair so that sorting follows the position on the grid; the row
    // number alone does not give that order.
    std::vector<std::pair<std::int32_t, QLineEdit*>> edits;
    for (int i = 0; i < kCalcFactorCount; ++i)
        if (window.Model().CalcFactors[static_cast<std::size_t>(i)].used)
            edits.emplace_back(window.Model().CalcFactors[static_cast<std::size_t>(i)].place,
                               window.FactorEdit(i));
    // Pairs compare by their first member, so places 3, 1, 2 come out as 1, 2, 3.
    std::sort(edits.begin(), edits.end());
    std::vector<QLineEdit*> result;
    for (const auto& [place, edit] : edits) result.push_back(edit);
    return result;
}

// The widget Tab (or Shift+Tab) leads to from `from`.
QWidget* TabFrom(QWidget* window, QWidget* from, bool back = false) {
    // Sets the starting point anew on each call, so one check does not depend on where the last
    // one left the focus.
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    // Asks the window for its focus child, not the application, so the answer holds even when the
    // window is not the active one.
    return window->focusWidget();
}

// As a dealer sets the factors: each unlock shows every field; Enter in the code field leaves the window
// open; typing the factors and Tab through the grid (and on past its end) never reaches the code field,
// so the code stays what it was.
TEST_F(DialogsTest, EveryUnlockShowsTheFactorsAndTabNeverLeadsFromThemIntoTheCode) {
    // The same window object is shown twice, because the second unlock must work on what closing
    // the first showing left behind. The Tab checks run in the second showing only.
    EXPECT_EQ(RunPlanner([&] {
                  TOption_win& window = *Windows.options;
                  for (int runde = 1; runde <= 2; ++runde) {
                      test::WhenModalShown([&](QWidget* dialog) {
                          auto* code = Child<QLineEdit>(dialog, "Edit_Code");
                          // Return in a dialog's line edit normally presses the default button.
                          // Here it must not close the window before the code has been typed.
                          QTest::keyClick(code, Qt::Key_Return);
                          EXPECT_TRUE(window.isVisible()) << "Enter while locked, showing " << runde;
                          QTest::keyClicks(code, "qemo7");
                          // The factor fields exist to be checked only once the code has been
                          // accepted.
                          ASSERT_TRUE(window.Model().CalcCodeActive);
                          // Both Enter keys are tried again now that the code is complete, since
                          // the unlocked window could treat them differently.
                          QTest::keyClick(code, Qt::Key_Enter);
                          QTest::keyClick(code, Qt::Key_Return);
                          EXPECT_TRUE(window.isVisible()) << "Enter while unlocked, showing " << runde;
                          const std::vector<QLineEdit*> edits = FactorEditsByPlace(window);
                          EXPECT_EQ(edits.size(), 22u) << "the sample's available series";
                          for (QLineEdit* edit : edits) {
                              ASSERT_NE(edit, nullptr);
                              EXPECT_TRUE(edit->isVisible())
                                  << edit->objectName().toStdString() << ", showing " << runde;
                          }
                          if (runde == 2) {
                              window.grab().save(QString::fromStdString(dir.File("options_unlocked.png")));
                              // Neither way round does Tab lead from a factor into the code field; from the
                              // code field it reaches the factors before the OK button.
                              for (QLineEdit* edit : edits) {
                                  // Tab and Shift+Tab are tried from every factor, not just the
                                  // first and last, because a wrong link could sit anywhere in the
                                  // order.
                                  EXPECT_NE(TabFrom(dialog, edit), code) << edit->objectName().toStdString();
                                  EXPECT_NE(TabFrom(dialog, edit, true), code)
                                      << edit->objectName().toStdString();
                              }
                              QWidget* w = code;
                              bool ok = false;
                              // The limit of 40 ends the walk if the first factor is never
                              // reached; the check after the loop then fails instead of the test
                              // running on for ever.
                              for (int tab = 0; tab < 40 && w != edits.front(); ++tab) {
                                  w = TabFrom(dialog, w);
                                  // Stays true once the walk has stepped on the OK button, however
                                  // far it goes afterwards.
                                  ok = ok || w == Child<QPushButton>(dialog, "Button1");
                              }
                              EXPECT_EQ(w, edits.front());
                              EXPECT_FALSE(ok) << "the OK button before the factors";
                              // "100" and Tab through the grid, and three times more past its end.
                              edits.front()->setFocus(Qt::TabFocusReason);
                              // With 22 factors this makes 25 rounds. The last three type into
                              // whatever takes the focus after the grid, which is where the code
                              // field could be hit.
                              for (std::size_t k = 0; k < edits.size() + 3; ++k) {
                                  QWidget* focus = dialog->focusWidget();
                                  // Selecting first makes "100" replace the old value. It would
                                  // also overwrite the code, so a wrong Tab order cannot go
                                  // unnoticed. Other widgets have no text to select and just get
                                  // the keys.
                                  if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->selectAll();
                                  QTest::keyClicks(focus, "100");
                                  QTest::keyClick(focus, Qt::Key_Tab);
                              }
                              EXPECT_EQ(code->text().toStdString(), "qemo7");
                          }
                          // Closes by the button, which hands the typed factors over to Option;
                          // they are read after exec() has returned.
                          QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
                      });
                      window.exec();
                  }
                  EXPECT_EQ(Option.CODECALC, "qemo7");
                  // Closing must release every row, so that the next showing starts from none.
                  for (int i = 0; i < kCalcFactorCount; ++i)
                      if (window.Model().CalcFactors[static_cast<std::size_t>(i)].used)
                          ADD_FAILURE() << "row " << i << " kept after closing";
                  // Two of the factors stand for the rest: both were given 100 on the way through
                  // the grid.
                  EXPECT_FLOAT_EQ(Option.CF[CF_TESK5], 100.0f);
                  EXPECT_FLOAT_EQ(Option.CF[CF_Sonder], 100.0f);
              }),
              0);
}

TEST_F(DialogsTest, AFactorThatIsNoNumberKeepsTheOptionsWindowOpen) {
    EXPECT_EQ(RunPlanner([&] {
                  TOption_win& window = *Windows.options;
                  test::WhenModalShown([&](QWidget* dialog) {
                      QTest::keyClicks(Child<QLineEdit>(dialog, "Edit_Code"), "qemo7");
                      // The same constant picks the edit, the model's row and the entry in
                      // Option.CF, so all three can be compared directly.
                      QLineEdit* sonder = window.FactorEdit(CF_Sonder);
                      ASSERT_NE(sonder, nullptr);
                      sonder->selectAll();
                      QTest::keyClicks(sonder, "abc");
                      QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
                      EXPECT_TRUE(window.isVisible());
                      // Exactly one message, and checked before it is read: with none there is no
                      // first entry.
                      ASSERT_EQ(boxes.shown.size(), 1u);
                      EXPECT_NE(boxes.shown[0].text.find("Faktor Sonderanfertigung"), std::string::npos);
                      // The model remembers which factor was refused.
                      EXPECT_EQ(window.Model().actMarkedKalkEdit, CF_Sonder);
                      sonder->selectAll();
                      // A decimal comma is accepted: "95,5" is stored as 95.5. With a valid number
                      // the second click closes the window, and exec() returns.
                      QTest::keyClicks(sonder, "95,5");
                      QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
                  });
                  window.exec();
                  EXPECT_FLOAT_EQ(Option.CF[CF_Sonder], 95.5f);
              }),
              0);
}

// The actions are nested, and each is armed just before the click that opens its dialog: options,
// then support window, then print options. The innermost one also closes the options window, which
// lets the outer exec() return.
TEST_F(DialogsTest, SupportWindowAndPrintOptionsHangOffTheOptionsWindow) {
    EXPECT_EQ(
        RunPlanner([&] {
            TOption_win& window = *Windows.options;
            // Starts from false, so that the true at the end can only come from the click in the
            // print options.
            Option.PRINT3DFULL = false;
            test::WhenModalShown([&](QWidget* options) {
                test::WhenModalShown([&](QWidget* credits) {
                    const QString text = Child<QLabel>(credits, "Memo1")->text();
                    EXPECT_TRUE(text.contains("22.0.2.2")) << text.toStdString();
                    EXPECT_TRUE(text.contains(QString::fromStdString(SysUserFolder() + "Debugfile.log")));
                    EXPECT_EQ(credits->width(), 254);
                    // A double click on the picture unfolds the window from 254 to 645 wide and
                    // brings the second text into view.
                    QTest::mouseDClick(Child<QLabel>(credits, "Image1"), Qt::LeftButton);
                    EXPECT_EQ(credits->width(), 645);
                    EXPECT_TRUE(Child<QLabel>(credits, "Memo2")->text().contains("LGPL"));
                    // Closed before the print options are opened, so that these come up over the
                    // options window alone.
                    credits->close();
                    test::WhenModalShown([&](QWidget* print) {
                        auto* box = Child<QCheckBox>(print, "CB_Fullpage");
                        EXPECT_EQ(box->text(), "Ganze Seite");
                        box->click();
                        QTest::mouseClick(Child<QPushButton>(print, "Button_OK"), Qt::LeftButton);
                        // Pressed only after the print options have been accepted, as the last
                        // step of the whole chain.
                        QTest::mouseClick(Child<QPushButton>(options, "Button1"), Qt::LeftButton);
                    });
                    QTest::mouseClick(Child<QPushButton>(options, "Bn_Printoptions"), Qt::LeftButton);
                });
                QTest::mouseClick(Child<QPushButton>(options, "Button2"), Qt::LeftButton);
            });
            window.exec();
            EXPECT_TRUE(Option.PRINT3DFULL);
        }),
        0);
}

TEST_F(DialogsTest, ThePropertiesDialogShowsItsResultUnclippedInGermanAndHungarian) {
    EXPECT_EQ(RunPlanner([&] {
                  // Builds a chain of one element in slot 1 directly, without the placing rules,
                  // and returns the reference to mark it by. The chain number k must differ
                  // between calls, or the second would overwrite the first.
                  const auto place = [](TModellReihe series, const char* artikel, std::uint8_t k) {
                      TKette& kette = Kojen.Koje[1].Ketten[k];
                      // Clears the chain first, so that nothing of an earlier plan is left in the
                      // fields not set below.
                      kette = TKette{};
                      kette.used = true;
                      kette.Modellreihe = series;
                      kette.KettenNr = k;
                      kette.KojeNr = 1;
                      kette.ElementCount = 1;
                      // Slot 1, chain k, element 1: elements count from 1, which fits ElementCount
                      // = 1 and Elements[1] below.
                      const TElement ref{1, k, 1, 0, 0};
                      kette.Elements[1] =
                          NewElementOfKlasse(ElementKlasseOfSeries(static_cast<std::uint8_t>(series)), ref,
                                             test::RowOf<TTesk3DataEntry>(artikel), 0, 0);
                      // The element carries its own reference, which must agree with the place it
                      // is stored in.
                      kette.Elements[1]->ownPosition = ref;
                      return ref;
                  };
                  // Two elements of different series are marked together, so the dialog has to
                  // deal with a mixed selection.
                  MarkedListSet(place(TMRTesk3Classic, "K100-2D-WS", 1));
                  MarkedListAdd(place(static_cast<TModellReihe>(64), "100-2D-RI", 2));
                  for (const TLanguage language : {TLanguage::Deutsch, TLanguage::Ungarisch}) {
                      // Set before the window is shown, so that its texts come up in this
                      // language.
                      Option.LANGUAGE = language;
                      TForm_Eigenschaften& window = *Windows.eigenschaften;
                      test::WhenModalShown([&](QWidget* dialog) {
                          Child<QRadioButton>(dialog, "RB_Front")->click();
                          auto* list = Child<QListWidget>(dialog, "ListBox1");
                          int drei = -1;
                          // The row is searched by its code because position and code need not
                          // agree. The model's index serves as the widget's row, so both lists
                          // must keep the same order.
                          for (std::size_t i = 0; i < window.Model().ListBox1().size(); ++i)
                              if (window.Model().ListBox1()[i].code == 3) drei = static_cast<int>(i);
                          ASSERT_GE(drei, 0);
                          list->setCurrentRow(drei);
                          auto* label = Child<QLabel>(dialog, "LB_Error");
                          // The label must show the model's text, and the next check rules out
                          // that both are merely empty.
                          EXPECT_EQ(label->text().toStdString(), window.Model().LB_Error());
                          EXPECT_FALSE(label->text().isEmpty());
                          // Word-wrapped, the whole text fits the label's height at its width.
                          EXPECT_TRUE(QTest::qWaitFor([&] { return label->isVisible(); }));
                          // Fails when the wrapped text needs more lines than the label has room
                          // for, which a longer translation can cause.
                          EXPECT_GE(label->height(), label->heightForWidth(label->width()));
                          EXPECT_TRUE(dialog->rect().contains(
                              QRect(label->mapTo(dialog, QPoint(0, 0)), label->size())));
                          // The language's number is part of the name, so the second picture does
                          // not replace the first.
                          dialog->grab().save(QString::fromStdString(
                              dir.File("properties" + std::to_string(static_cast<int>(language)) + ".png")));
                          QTest::mouseClick(Child<QPushButton>(dialog, "Bn_Close"), Qt::LeftButton);
                      });
                      window.Zeigen();
                  }
                  // Language and marked list are global and outlive this window, so both are put
                  // back for whatever runs next.
                  Option.LANGUAGE = TLanguage::Deutsch;
                  MarkedListClear();
              }),
              0);
}

}  // namespace
}  // namespace kv
