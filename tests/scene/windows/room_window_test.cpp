// The room form and its dialogs in the running planner under Xvfb, driven by mouse and keyboard: a room
// made and saved, the same made and cancelled, dialogs closed by their frame, lengths and walls refused, a
// room build that fails after OK, and every dialog's texts fitting their controls in German and Hungarian.
#include "scene/windows/room_window.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "elements/core/plan_record.h"
#include "planning/file/planer_undo.h"
#include "scene/opengl/texture_table.h"
#include "scene/room/room_geometry.h"
#include "scene/scene_hooks.h"
#include "scene/textures/room_textures.h"
#include "scene/windows/dach_window.h"
#include "scene/windows/ding_window.h"
#include "scene/windows/wall_object_window.h"
#include "storage/options.h"
#include "support/file_bytes.h"
#include "support/hooks_scope.h"
#include "support/mainwin_fixture.h"
#include "support/modal_window.h"
#include "support/plan_invariants.h"
#include "support/run_command.h"
#include "support/shots.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

class RoomWindowTest : public test::MainwinTest {
protected:
    void SetUp() override {
        MainwinTest::SetUp();
        // The room picture folders lie on disk beside the program, where the picture dialog opens.
        std::filesystem::copy(std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/MATERIAL", program + "/MATERIAL",
                              std::filesystem::copy_options::recursive);
    }

    // Runs `body` once the next modal dialog is up (the caller then opens it).
    static void WhenOpen(std::function<void()> body) { QTimer::singleShot(0, std::move(body)); }
    template <typename T>
    static T* Child(QWidget* window, const char* name) {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static void ClickIn(QWidget* window, const char* name) {
        if (auto* w = Child<QWidget>(window, name)) QTest::mouseClick(w, Qt::LeftButton);
    }
    // Replaces an edit field's text by typing.
    static void Type(QWidget* window, const char* name, const char* text) {
        auto* edit = Child<QLineEdit>(window, name);
        if (!edit) return;
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // The room the tests make: preset 3 with a cut-out of E3 0.80 and E4 1.20, 5.5 m wide; a window on wall
    // C 1.5 m from its start; a slope over wall B; the floor picture Parkett_Eiche.bmp. The form then
    // closes by `closing` (a button's name).
    void MakeRoom(const char* closing) {
        QWidget* form = Form_Room;
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(MainwinHasKeyboard);
        ClickIn(form, "Button_MoreRooms");
        ClickIn(form, "SpeedButtonP3");
        Type(form, "EditBreite", "5,5");
        Type(form, "EditE3", "0.8");
        Type(form, "EditE4", "1.2");

        WhenOpen([] {
            QWidget* chooser = FormWandobjekt;
            EXPECT_TRUE(chooser->isVisible());
            WhenOpen([] {
                QWidget* ding = Form_Ding;
                EXPECT_TRUE(ding->isVisible());
                Type(ding, "Edit1", "1,5");
                ClickIn(ding, "Button1");
            });
            ClickIn(chooser, "Bn_NewFenster");
            QLabel* picture = Child<QLabel>(chooser, "IMG1");
            QTest::qWait(20);
            EXPECT_TRUE(picture->isVisible());
            EXPECT_EQ(picture->property("Tag").toInt(), 1);
            ClickIn(chooser, "BnOK");
        });
        ClickIn(form, "BObjekteC");

        WhenOpen([] {
            QWidget* dach = Form_Dach;
            EXPECT_TRUE(dach->isVisible());
            Type(dach, "Edit1", "2,2");
            Type(dach, "Edit2", "1");
            QTest::keyClick(Child<QLineEdit>(dach, "Edit2"), Qt::Key_Return);
        });
        ClickIn(form, "CBDachB");
        EXPECT_TRUE(Child<QCheckBox>(form, "CBDachB")->isChecked());

        dialogs.script = {program + "/MATERIAL/TEXTUREN/RAUM/BODEN/Parkett_Eiche.bmp"};
        ClickIn(form, "Button_Boden");
        ClickIn(form, closing);
    }

    std::string Dump(const std::string& plan) {
        std::string out;
        EXPECT_EQ(test::RunCommand(std::string(KV_PLANTOOL_PATH) + " dump " + plan + " 2>&1", out), 0) << out;
        return out;
    }
};

TEST_F(RoomWindowTest, OkKeepsTheRoomMadeByMouseAndKeyboardInTheSavedPlanAndTheViewDrawsItsWindow) {
    const std::string plan = dir.File("raum");
    EXPECT_EQ(RunPlanner([&] {
                  WhenOpen([&] { MakeRoom("Button_OK"); });
                  Click("Button_RoomNew");
                  EXPECT_TRUE(MainwinHasKeyboard);
                  EXPECT_FALSE(Form_Room->isVisible());
                  const TRaum& room = Kojen.Koje[1].Raum;
                  EXPECT_EQ(room.WIDTH, 5500);
                  // The window stands in wall C's mesh, which the form rebuilt.
                  const TMeshData2& wallC = *Kojen.Koje[1].RaumMeshes[3];
                  int windowQuads = 0;
                  for (int p = 1; p <= wallC.polygonCount; ++p)
                      windowQuads += wallC.polygons[p].texture == WallObjectTexture(TTOFenster);
                  EXPECT_GT(windowQuads, 0);
                  // Seen from the middle of wall A, the view shows wall C with the window, and without it
                  // another picture.
                  Click("rc7");
                  SceneHooks().DoRenderNextFrame();
                  const QImage mitFenster = Mainwin->View()->grabFramebuffer();
                  Kojen.Koje[1].Raum.Dinge[1].kind = TTONotSet;
                  BuildRoomMeshes(1);
                  SceneHooks().DoRenderNextFrame();
                  EXPECT_NE(Mainwin->View()->grabFramebuffer(), mitFenster);
                  Kojen.Koje[1].Raum.Dinge[1].kind = TTOFenster;
                  BuildRoomMeshes(1);
                  SaveAs(plan);
                  CloseWithoutSaving();
              }),
              0);
    const std::string out = Dump(plan + ".tesk3");
    EXPECT_NE(out.find("room 5500 x "), std::string::npos) << out;
    EXPECT_NE(out.find("schema 3, walls \"Wand.bmp\", floor \"Parkett_Eiche.bmp\""), std::string::npos)
        << out;
    EXPECT_NE(out.find("corner 2: 1200 x 800 at 4300, 0"), std::string::npos) << out;
    EXPECT_NE(out.find("slope 2: knee 2200, length 1000"), std::string::npos) << out;
    EXPECT_NE(out.find("object 1: window on wall 3, side 1500, back 0, 1000 x 50 x 1200, floor 800, hinge 0"),
              std::string::npos)
        << out;
}

TEST_F(RoomWindowTest, CancelLeavesTheSavedPlanByteForByte) {
    const std::string before = dir.File("vorher"), after = dir.File("nachher");
    EXPECT_EQ(RunPlanner([&] {
                  // A first showing that changes nothing fills the camera memories as every close does.
                  WhenOpen([] { ClickIn(Form_Room, "Button_Cancel"); });
                  Click("Button_RoomNew");
                  SaveAs(before);
                  WhenOpen([&] {
                      ClickIn(Form_Room, "Button_NEWKOJE");
                      EXPECT_EQ(Kojen.Anzahl, 2);
                      MakeRoom("Button_Cancel");
                  });
                  Click("Button_RoomNew");
                  EXPECT_EQ(Kojen.Anzahl, 1);
                  EXPECT_TRUE(MainwinHasKeyboard);
                  SaveAs(after);
                  CloseWithoutSaving();
              }),
              0);
    EXPECT_EQ(test::ReadFileBytes(before + ".tesk3"), test::ReadFileBytes(after + ".tesk3"));
}

TEST_F(RoomWindowTest, DialogsClosedByTheirFrameWriteTheirFieldsAndGiveTheKeyboardBack) {
    EXPECT_EQ(RunPlanner([&] {
                  WhenOpen([&] {
                      WhenOpen([&] {
                          Type(Form_Dach, "Edit1", "1,8");
                          Form_Dach->close();
                      });
                      ClickIn(Form_Room, "CBDachA");
                      EXPECT_FALSE(Child<QCheckBox>(Form_Room, "CBDachA")->isChecked());
                      const TDachschraege& slope = Kojen.Koje[Kojen.Aktuell].Raum.Dachschraegen[1];
                      EXPECT_FALSE(slope.used);
                      EXPECT_EQ(slope.kneeHeight, 1800);
                      WhenOpen([&] {
                          WhenOpen([&] { Form_Ding->close(); });
                          ClickIn(FormWandobjekt, "Bn_NewTuer");
                          EXPECT_EQ(Kojen.Koje[Kojen.Aktuell].Raum.Dinge[1].height, 2000);
                          FormWandobjekt->close();
                      });
                      ClickIn(Form_Room, "BObjekteA");
                      EXPECT_FALSE(MainwinHasKeyboard);

                      // A picture that loads nothing keeps the room's; one from elsewhere is asked for by
                      // its full path.
                      TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
                      const std::int32_t boden = room.BodenTextur;
                      test::WriteFileBytes(dir.File("kaputt.bmp"), {'B', 'M', 1, 2, 3});
                      dialogs.script = {dir.File("kaputt.bmp")};
                      ClickIn(Form_Room, "Button_Boden");
                      EXPECT_EQ(room.BodenTextur, boden);
                      const std::string fremd = dir.File("Nuss.bmp");
                      std::filesystem::copy_file(program + "/MATERIAL/TEXTUREN/RAUM/BODEN/Parkett_Nuss.bmp",
                                                 fremd);
                      dialogs.script = {fremd};
                      ClickIn(Form_Room, "Button_Boden");
                      EXPECT_EQ(TextureFileName(room.BodenTextur), fremd);
                      ASSERT_EQ(dialogs.asked.size(), 2u);
                      EXPECT_EQ(std::filesystem::path(dialogs.asked[0].request.folder),
                                std::filesystem::path(program + "/MATERIAL/TEXTUREN/RAUM/BODEN/"));

                      // A length that does not fit: the range error, nothing applied, the form stays.
                      const std::int32_t hoehe = room.HEIGHT;
                      Type(Form_Room, "EditHoehe", "99999999");
                      ClickIn(Form_Room, "Button_OK");
                      ASSERT_FALSE(boxes.shown.empty());
                      EXPECT_EQ(boxes.shown.back().text, "Range check error");
                      EXPECT_TRUE(Form_Room->isVisible());
                      EXPECT_EQ(room.HEIGHT, hoehe);
                      Form_Room->close();
                  });
                  Click("Button_RoomNew");
                  EXPECT_TRUE(MainwinHasKeyboard);
                  EXPECT_EQ(Kojen.Koje[1].Raum.Dinge[1].kind, TTONotSet) << "closing by the frame cancels";
                  CloseWithoutSaving();
              }),
              0);
}

// A typed height the room cannot be drawn with: OK refuses it as the number entries do (the field shows
// the limit, "Ungültige Eingabe", the form stays, the room keeps its height); a sound one is then applied.
// The same in the wall-object dialog.
TEST_F(RoomWindowTest, AnAbsurdLengthIsRefusedAndASoundOneThenApplied) {
    EXPECT_EQ(RunPlanner([&] {
                  WhenOpen([&] {
                      const TRaum& room = Kojen.Koje[1].Raum;
                      const std::int32_t hoehe = room.HEIGHT;
                      Type(Form_Room, "EditHoehe", "30000");
                      ClickIn(Form_Room, "Button_OK");
                      ASSERT_FALSE(boxes.shown.empty());
                      EXPECT_EQ(boxes.shown.back().text, "Ungültige Eingabe");
                      EXPECT_TRUE(Form_Room->isVisible());
                      EXPECT_EQ(Child<QLineEdit>(Form_Room, "EditHoehe")->text(), "32.76");
                      EXPECT_EQ(room.HEIGHT, hoehe);
                      test::KeepShot(Form_Room, "room_form_refused");

                      WhenOpen([&] {
                          WhenOpen([&] {
                              Type(Form_Ding, "Edit3", "20000");
                              ClickIn(Form_Ding, "Button1");
                              EXPECT_EQ(boxes.shown.back().text, "Ungültige Eingabe");
                              EXPECT_TRUE(Form_Ding->isVisible());
                              EXPECT_EQ(Child<QLineEdit>(Form_Ding, "Edit3")->text(), "32.76");
                              Type(Form_Ding, "Edit3", "20");
                              ClickIn(Form_Ding, "Button1");
                              EXPECT_FALSE(Form_Ding->isVisible());
                          });
                          ClickIn(FormWandobjekt, "Bn_NewFenster");
                          ClickIn(FormWandobjekt, "BnOK");
                      });
                      ClickIn(Form_Room, "BObjekteA");
                      EXPECT_EQ(room.Dinge[1].width, 20000);

                      Type(Form_Room, "EditHoehe", "3");
                      ClickIn(Form_Room, "Button_OK");
                      EXPECT_FALSE(Form_Room->isVisible());
                  });
                  Click("Button_RoomNew");
                  const TRaum& room = Kojen.Koje[1].Raum;
                  EXPECT_EQ(room.HEIGHT, 3000);
                  // The walls stand at the new height.
                  const TMeshData2& wallA = *Kojen.Koje[1].RaumMeshes[1];
                  float top = 0;
                  for (int v = 1; v <= wallA.vertexCount; ++v) top = std::max(top, wallA.vertices[v].y);
                  EXPECT_EQ(top, 3000.0f);
                  CloseWithoutSaving();
              }),
              0);
}

// A width typed below zero is refused ("Ungültige Eingabe", the form stays, the room keeps its width) and
// its field shows again what it held; so does a distance typed 40 m into wall H, pressed for the typing and
// released again. Wall V given no length is refused by its name. Wall H pressed then stands where its
// field was set back to, not 32.76 m away.
TEST_F(RoomWindowTest, ANegativeWidthAndAFarDistanceAreRefusedAndTheirFieldsShowWhatTheyHeld) {
    EXPECT_EQ(
        RunPlanner([&] {
            TRaum& room = Kojen.Koje[1].Raum;
            room.Trennwaende[1] = {};
            room.Trennwaende[2] = {
                .present = false, .distanceA = 1500, .distanceB = 2000, .distanceC = 500, .distanceD = 2900};
            const std::int32_t breite = room.WIDTH;
            ASSERT_GT(breite, 4900);
            WhenOpen([&] {
                auto text = [](const char* name) {
                    return Child<QLineEdit>(Form_Room, name)->text().toStdString();
                };
                Type(Form_Room, "EditBreite", "-5,00");
                ClickIn(Form_Room, "Button_OK");
                ASSERT_FALSE(boxes.shown.empty());
                EXPECT_EQ(boxes.shown.back().text, "Ungültige Eingabe");
                EXPECT_TRUE(Form_Room->isVisible());
                EXPECT_EQ(text("EditBreite"), MeterText(breite));
                EXPECT_EQ(room.WIDTH, breite);

                ClickIn(Form_Room, "SpeedButtonWallH");
                Type(Form_Room, "EditHA", "40");
                ClickIn(Form_Room, "SpeedButtonWallH");
                EXPECT_FALSE(Child<QLineEdit>(Form_Room, "EditHA")->isEnabled());
                boxes.shown.clear();
                ClickIn(Form_Room, "Button_OK");
                ASSERT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(boxes.shown[0].text, "Ungültige Eingabe");
                EXPECT_TRUE(Form_Room->isVisible());
                EXPECT_EQ(text("EditHA"), "1.50");
                EXPECT_EQ(room.Trennwaende[2].distanceA, 1500);
                test::KeepShot(Form_Room, "room_form_set_back");

                ClickIn(Form_Room, "SpeedButtonWallV");
                Type(Form_Room, "EditVB", "3");
                Type(Form_Room, "EditVD", "3");
                boxes.shown.clear();
                ClickIn(Form_Room, "Button_OK");
                ASSERT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(boxes.shown[0].text,
                          "Die Zwischenwand V passt mit diesen Abständen nicht in den Raum.");
                EXPECT_TRUE(Form_Room->isVisible());
                EXPECT_EQ(text("EditVB"), "3");
                EXPECT_EQ(room.Trennwaende[1].distanceB, 0);
                test::KeepScreenShot("room_form_wall_refused");

                ClickIn(Form_Room, "SpeedButtonWallV");
                ClickIn(Form_Room, "SpeedButtonWallH");
                boxes.shown.clear();
                ClickIn(Form_Room, "Button_OK");
                EXPECT_TRUE(boxes.shown.empty());
                EXPECT_FALSE(Form_Room->isVisible());
                if (Form_Room->isVisible()) ClickIn(Form_Room, "Button_Cancel");
            });
            Click("Button_RoomNew");
            EXPECT_EQ(room.WIDTH, breite);
            EXPECT_TRUE(room.Trennwaende[2].present);
            EXPECT_EQ(room.Trennwaende[2].distanceA, 1500);
            EXPECT_FALSE(room.Trennwaende[1].present);
            EXPECT_TRUE(test::PartitionWallsStandAsTyped());
            CloseWithoutSaving();
        }),
        0);
}

// Two rooms with a partition wall each, room 2 shown. A room build that fails after OK (here in room 1's
// wall, whose room is not shown): the error is shown once, the form closes, the keyboard is back, and the
// plan is the plan the form found, its saved file byte for byte, with the one undo step the room button
// recorded, and each wall in its room.
TEST_F(RoomWindowTest, ARoomBuildThatFailsAfterOkShowsItsErrorOnceAndLeavesThePlanAsTheFormFoundIt) {
    const std::string before = dir.File("vorher"), after = dir.File("nachher");
    EXPECT_EQ(RunPlanner([&] {
                  WhenOpen([] {
                      ClickIn(Form_Room, "SpeedButtonWallV");
                      Type(Form_Room, "EditVA", "1");
                      Type(Form_Room, "EditVC", "2,9");
                      Type(Form_Room, "EditVD", "1,5");
                      ClickIn(Form_Room, "Button_NEWKOJE");
                      ClickIn(Form_Room, "Button_OK");
                  });
                  Click("Button_RoomNew");
                  ASSERT_EQ(Kojen.Anzahl, 2);
                  ASSERT_EQ(Kojen.Aktuell, 2);
                  ASSERT_TRUE(test::PartitionWallsStandAsTyped());
                  SaveAs(before);
                  const std::int32_t schritte = PlanerUndo.itsUndoCount;

                  WhenOpen([] {
                      Type(Form_Room, "EditBreite", "6");
                      ClickIn(Form_Room, "SpeedButtonWallH");
                      test::NextPartitionWallBuildRaises();
                      ClickIn(Form_Room, "Button_OK");
                      // A form left open here would hold the test: it is told so and closed.
                      EXPECT_FALSE(Form_Room->isVisible());
                      if (Form_Room->isVisible()) ClickIn(Form_Room, "Button_Cancel");
                  });
                  boxes.shown.clear();
                  Click("Button_RoomNew");
                  EXPECT_TRUE(MainwinHasKeyboard);
                  ASSERT_EQ(boxes.shown.size(), 1u);
                  EXPECT_EQ(boxes.shown[0].text, "Range check error");
                  EXPECT_EQ(PlanerUndo.itsUndoCount, schritte + 1);
                  EXPECT_EQ(Kojen.Aktuell, 2);
                  EXPECT_TRUE(test::PartitionWallsStandAsTyped());
                  test::KeepScreenShot("room_build_failed_after_ok");
                  SaveAs(after);
                  CloseWithoutSaving();
              }),
              0);
    EXPECT_EQ(test::ReadFileBytes(before + ".tesk3"), test::ReadFileBytes(after + ".tesk3"));
}

// A door typed 20 m wide on a 5 m wall: its picture keeps the preview's scale and shows in the preview,
// and the side panel (between the buttons and OK, where the help text stands) is painted as it was before
// the door. The window's own painting is compared, not the screen, which the other windows of a test run
// may cover.
TEST_F(RoomWindowTest, AWallObjectWiderThanItsWallStaysInsideThePreview) {
    EXPECT_EQ(RunPlanner([&] {
                  TRaum& room = Kojen.Koje[1].Raum;
                  room.WIDTH = 5000;
                  room.HEIGHT = 2500;
                  for (std::int32_t slot = 1; slot <= 20; ++slot) room.Dinge[slot].kind = TTONotSet;
                  WhenOpen([&] {
                      test::WhenModalShown([&](QWidget* chooser) {
                          ASSERT_EQ(chooser, FormWandobjekt);
                          const QRect bevel = FormWandobjekt->Bevel1->geometry();
                          const int top = Child<QWidget>(chooser, "Bn_NewHeizung")->geometry().bottom() + 1;
                          const QRect panel(bevel.right() + 1, top, chooser->width() - bevel.right() - 1,
                                            Child<QWidget>(chooser, "BnOK")->geometry().top() - top);
                          const QImage vorher = chooser->grab().toImage();
                          WhenOpen([] {
                              Type(Form_Ding, "Edit3", "20");
                              ClickIn(Form_Ding, "Button1");
                          });
                          ClickIn(chooser, "Bn_NewTuer");
                          ASSERT_EQ(room.Dinge[1].width, 20000);
                          // g = 0.1072: the wall 536 x 268 at (80, 154), the door 2144 x 214 on its floor.
                          QLabel* tuer = Child<QLabel>(chooser, "IMG1");
                          EXPECT_TRUE(tuer->isVisible());
                          EXPECT_EQ(tuer->mapTo(chooser, QPoint(0, 0)), QPoint(80, 208));
                          EXPECT_EQ(tuer->size(), QSize(2144, 214));
                          const QImage nachher = chooser->grab().toImage();
                          test::KeepShot(chooser, "wall_object_wider_than_wall");
                          EXPECT_TRUE(nachher.copy(bevel) != vorher.copy(bevel)) << "the door shows";
                          EXPECT_TRUE(nachher.copy(panel) == vorher.copy(panel))
                              << "the side panel is untouched";
                          ClickIn(chooser, "BnOK");
                      });
                      ClickIn(Form_Room, "BObjekteA");
                      ClickIn(Form_Room, "Button_Cancel");
                  });
                  Click("Button_RoomNew");
                  CloseWithoutSaving();
              }),
              0);
}

// A text that its control cuts off: a label wider than its box (or, wrapped, taller), a button's text
// wider than the button less its margins, a check box or radio item narrower than its box and text.
std::vector<std::string> ClippedTexts(QWidget* window) {
    std::vector<std::string> clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window)) continue;
        const QRect box = label->contentsRect();
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(box.width()) <= box.height()
                              : label->fontMetrics().horizontalAdvance(label->text()) <= box.width();
        if (!fits) clipped.push_back(label->text().toStdString());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window)) continue;
        const bool item = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        const int needed =
            item ? button->sizeHint().width()
                 : button->fontMetrics().horizontalAdvance(QString(button->text()).replace("&&", "&")) + 8;
        if (needed > button->width()) clipped.push_back(button->text().toStdString());
    }
    return clipped;
}

TEST_F(RoomWindowTest, EveryDialogsTextsFitInGermanAndHungarian) {
    // Pictures of the dialogs are kept for a look by eye when asked for.
    EXPECT_EQ(RunPlanner([&] {
                  for (const TLanguage language : {TLanguage::Deutsch, TLanguage::Ungarisch}) {
                      Option.LANGUAGE = language;
                      const std::string suffix = language == TLanguage::Deutsch ? "_de" : "_hu";
                      auto look = [&](QWidget* window, const char* name) {
                          QTest::qWait(50);
                          EXPECT_TRUE(ClippedTexts(window).empty())
                              << name << suffix << ": " << testing::PrintToString(ClippedTexts(window));
                          test::KeepShot(window, name + suffix);
                      };
                      Kojen.Koje[1].Raum.Dinge[1] = {
                          .kind = TTOTuer, .wall = 1, .width = 900, .height = 2000};
                      Kojen.Koje[1].Raum.Dinge[2] = {.kind = TTOFenster,
                                                     .wall = 1,
                                                     .width = 1200,
                                                     .height = 1200,
                                                     .sideDistance = 2000,
                                                     .floorHeight = 800};
                      WhenOpen([&] {
                          look(Form_Room, "room_form_presets");
                          WhenOpen([&] {
                              look(Form_Dach, "dach_wall_b");
                              Form_Dach->close();
                          });
                          ClickIn(Form_Room, "CBDachB");
                          WhenOpen([&] {
                              look(Form_Dach, "dach_wall_d");
                              Form_Dach->close();
                          });
                          ClickIn(Form_Room, "CBDachD");
                          WhenOpen([&] {
                              look(FormWandobjekt, "wall_objects");
                              WhenOpen([&] {
                                  look(Form_Ding, "wall_object_door");
                                  Form_Ding->close();
                              });
                              QTest::mouseDClick(Child<QLabel>(FormWandobjekt, "IMG1"), Qt::LeftButton);
                              FormWandobjekt->close();
                          });
                          ClickIn(Form_Room, "BObjekteA");
                          Form_Room->close();
                      });
                      Kojen.Koje[1].Raum.SCHEMA = 4;
                      Click("Button_RoomNew");
                      Kojen.Koje[1].Raum.SCHEMA = 1;
                      WhenOpen([&] {
                          look(Form_Room, "room_form_plain");
                          Form_Room->close();
                      });
                      Click("Button_RoomNew");
                  }
                  CloseWithoutSaving();
              }),
              0);
}

}  // namespace
}  // namespace kv
