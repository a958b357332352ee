// The toolbar's plan commands headless: the file-name rule, open and save through scripted dialogs, the
// question before a plan goes, the new plan, what a room switch leaves the side panel, and where the
// camera stands after another room came on screen.
#include "ui/model/plan/plan_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/new_plan.h"
#include "planning/file/plan_texts.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "scene/camera/camera.h"
#include "scene/camera/camera_presets.h"
#include "scene/room/room_form.h"
#include "scene/room/room_geometry.h"
#include "storage/options.h"
#include "support/camera_room.h"
#include "support/camera_scope.h"
#include "support/file_bytes.h"
#include "support/plan_file_fixture.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"
#include "ui/model/mainwin/mainwin_texts.h"
#include "ui/model/ui_hooks.h"
#include "ui/model/view/special_sizes.h"

namespace kv {
namespace {

TEST(PlanDateiName, AppendsTheExtensionUnlessTheNameHoldsItAnywhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"plan", "plan.tesk3"},
        {"/a/b/plan.tesk3", "/a/b/plan.tesk3"},
        {"a.tesk3.alt", "a.tesk3.alt"},
        {"a.tesk", "a.tesk.tesk3"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(PlanDateiName(name), expected) << name;
}

class PlanCommandsTest : public test::PlanFileTest {
protected:
    PlanCommandsTest() {
        fakes.folders.appData = dir.Path().string() + "/data/";
        fakes.folders.documents = dir.Path().string() + "/docs/";
        std::filesystem::create_directories(fakes.folders.appData + "Kavento-22022");
        Option.PLANPATH = dir.Path().string() + "/plans/neu";
        PlanningHooks().UpdateKojenButtons = [this](std::int32_t anzahl) { kojenButtons.push_back(anzahl); };
        BuildRichPlan();
    }
    ~PlanCommandsTest() override { MarkedListClear(); }

    std::string InPlans(const std::string& name) const { return Option.PLANPATH + "/" + name; }

    test::TempDir dir;
    test::PlatformFakes fakes;
    test::ScriptedFileDialogs dialogs;
    std::vector<std::int32_t> kojenButtons;
};

TEST_F(PlanCommandsTest, SaveCreatesThePlanFolderAndAppendsTheExtension) {
    const std::string folder = Option.PLANPATH;
    const std::filesystem::path current = std::filesystem::current_path();
    dialogs.script = {InPlans("kunde")};
    MarkedListSet({1, 1, 1, 0, 0});
    EXPECT_TRUE(Button_saveClick());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].save);
    EXPECT_EQ(dialogs.asked[0].request.folder, folder);
    EXPECT_EQ(dialogs.asked[0].request.filter, "KAVENTO Planungen (*.tesk3)|*.tesk3");
    EXPECT_EQ(dialogs.asked[0].request.proposedName, "");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/kunde.tesk3"));
    EXPECT_EQ(Option.PLANPATH, folder);
    EXPECT_EQ(std::filesystem::current_path(), current) << "the current folder never changes";
    EXPECT_FALSE(MarkedListIsEmpty()) << "the marked elements stay marked";
}

TEST_F(PlanCommandsTest, OpenLoadsTheNameWithTheExtensionAndClearsTheMarks) {
    std::filesystem::create_directories(dir.Path() / "other");
    const std::string file = dir.Path().string() + "/other/kunde.tesk3";
    ASSERT_TRUE(SavePlan(file, false));
    const auto before = test::PlanAbbild();
    dialogs.script = {dir.Path().string() + "/other/kunde"};
    MarkedListSet({1, 1, 1, 0, 0});
    const std::optional<TPlanLadeErgebnis> e = Button_LoadClick();
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(*e, TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(test::PlanAbbild(), before);
    EXPECT_EQ(PlanFileName, file);
    EXPECT_EQ(Option.PLANPATH, dir.Path().string() + "/other");
    EXPECT_TRUE(MarkedListIsEmpty());
    EXPECT_FALSE(dialogs.asked[0].save);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "plans/neu")) << "made before the dialog opened";
}

// Open takes the plan on screen away as New does: the same question first, and Cancel keeps everything.
TEST_F(PlanCommandsTest, OpenAsksBeforeThePlanGoesAndItsCancelKeepsEverything) {
    const std::string file = dir.File("kunde.tesk3");
    SpecialDiscount = 3;
    ASSERT_TRUE(SavePlan(file, false));
    PlanFileName.clear();
    SpecialDiscount = 8;  // the plan on screen is not the file's
    const auto before = test::PlanAbbild();
    const std::string folder = Option.PLANPATH;
    MarkedListSet({1, 1, 1, 0, 0});

    boxes.answer = platform::MsgResult::Cancel;
    dialogs.script = {file};
    EXPECT_FALSE(Button_LoadClick().has_value());
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Vor dem Schließen speichern?"});
    EXPECT_TRUE(dialogs.asked.empty()) << "Cancel opens no dialog";
    EXPECT_EQ(test::PlanAbbild(), before);
    EXPECT_EQ(SpecialDiscount, 8);
    EXPECT_EQ(PlanFileName, "");
    EXPECT_EQ(Option.PLANPATH, folder);
    EXPECT_FALSE(MarkedListIsEmpty());

    boxes.answer = platform::MsgResult::No;
    EXPECT_EQ(Button_LoadClick(), std::optional(TPlanLadeErgebnis::Geladen));
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Vor dem Schließen speichern?"});
    EXPECT_EQ(SpecialDiscount, 3);
    EXPECT_EQ(PlanFileName, file);

    // Yes saves the plan on screen before the file chosen replaces it.
    SpecialDiscount = 9;
    boxes.answer = platform::MsgResult::Yes;
    dialogs.script = {InPlans("vorher"), file};
    EXPECT_EQ(Button_LoadClick(), std::optional(TPlanLadeErgebnis::Geladen));
    ASSERT_EQ(dialogs.asked.size(), 3u);
    EXPECT_TRUE(dialogs.asked[1].save);
    EXPECT_FALSE(dialogs.asked[2].save);
    EXPECT_EQ(SpecialDiscount, 3);
    ASSERT_EQ(LoadPlan(PlanLoadState, InPlans("vorher.tesk3"), false), TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(SpecialDiscount, 9);
}

TEST_F(PlanCommandsTest, RoomRecordsASnapshotShowsTheFormAndClearsTheMarks) {
    PlanerUndo.ResetUndo();
    MarkedListSet({1, 1, 1, 0, 0});
    int shown = 0;
    UiHooks().ShowRoomForm = [&] {
        ++shown;
        EXPECT_EQ(PlanerUndo.itsUndoCount, 1) << "the snapshot comes before the form";
        EXPECT_FALSE(MarkedListIsEmpty());
    };
    Button_RoomClick();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(MarkedListIsEmpty());
}

TEST_F(PlanCommandsTest, ACancelledDialogChangesNothing) {
    const std::string folder = Option.PLANPATH;
    EXPECT_FALSE(Button_LoadClick().has_value());
    EXPECT_FALSE(Button_saveClick());
    EXPECT_EQ(Option.PLANPATH, folder);
    EXPECT_TRUE(PlanFileName.empty());
}

TEST_F(PlanCommandsTest, OnlyNoOrASaveThatWorkedLetThePlanGo) {
    // A file where the save wants a folder: the save fails for every user.
    test::WriteFileText(dir.File("plainfile"), "x");
    struct Case {
        const char* name;
        platform::MsgResult answer;
        std::optional<std::string> dialog;
        bool goes;
        bool saved;
    };
    const Case cases[] = {
        {"Cancel", platform::MsgResult::Cancel, std::nullopt, false, false},
        {"No", platform::MsgResult::No, std::nullopt, true, false},
        {"Yes, dialog cancelled", platform::MsgResult::Yes, std::nullopt, false, false},
        {"Yes, save failed", platform::MsgResult::Yes, dir.File("plainfile") + "/plan", false, false},
        {"Yes, saved", platform::MsgResult::Yes, InPlans("plan"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.answer = c.answer;
        dialogs.script = {c.dialog};
        dialogs.asked.clear();
        EXPECT_EQ(SpeichernVorVerlassen(), c.goes);
        EXPECT_EQ(dialogs.asked.size(), c.answer == platform::MsgResult::Yes ? 1u : 0u);
        EXPECT_EQ(std::filesystem::exists(InPlans("plan.tesk3")), c.saved);
        const std::vector<std::string> shown = TakeShown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0], "Vor dem Schließen speichern?");
    }
}

TEST_F(PlanCommandsTest, NewPlanAnsweredNoLeavesOneSlotAndEmptyTexts) {
    TextObjekt[2] = {"Fenster", 100, 200, 1000, 300};
    const std::int32_t counter = NewPlanCounter;
    boxes.answer = platform::MsgResult::No;
    EXPECT_TRUE(Button_NewClick());
    EXPECT_EQ(Kojen.Anzahl, 1);
    EXPECT_EQ(Kojen.Aktuell, 1);
    EXPECT_EQ(kojenButtons, std::vector<std::int32_t>{1});
    EXPECT_EQ(TextObjekt[2], (TTextfeld{"", 100, 200, 1000, 300})) << "positions and sizes stay";
    EXPECT_EQ(NewPlanCounter, counter + 1);
    EXPECT_EQ(test::PlanAbbild().size(), 0u);
}

TEST_F(PlanCommandsTest, NewPlanAnsweredCancelKeepsEverything) {
    TextObjekt[1].Text = "Fenster";
    const auto before = test::PlanAbbild();
    boxes.answer = platform::MsgResult::Cancel;
    EXPECT_FALSE(Button_NewClick());
    EXPECT_EQ(Kojen.Anzahl, 3);
    EXPECT_EQ(TextObjekt[1].Text, "Fenster");
    EXPECT_EQ(test::PlanAbbild(), before);
    EXPECT_TRUE(kojenButtons.empty());
}

// The wall-distance labels as the window shows them.
std::vector<std::string> RestMassTexte(const TRestMassAnzeige& anzeige) {
    std::vector<std::string> texte;
    for (const TRestMassLabel& label : anzeige.labels)
        texte.push_back(label.text + (label.rot ? " (rot)" : ""));
    return texte;
}

// The side panel as the window wires it, for the object's lifetime: the special sizes and the wall
// distances follow every change of the marks.
class Seitenleiste {
public:
    Seitenleiste() : vorher_(ElementsHooks()) {
        ElementsHooks().UpdateSpins = [this] { rows.UpdateSpins(); };
        ElementsHooks().UpdateRestMassAnzeige = [this] { restMass = RestMassAnzeige(); };
    }
    ~Seitenleiste() { ElementsHooks() = vorher_; }
    Seitenleiste(const Seitenleiste&) = delete;
    Seitenleiste& operator=(const Seitenleiste&) = delete;

    TSonderMasse rows;
    TRestMassAnzeige restMass;

private:
    ElementsHookTable vorher_;
};

// A piece marked in one room, then another room's button: the side panel (wall distances and special
// sizes, refreshed as the window refreshes them) shows what it shows with nothing marked, and sizes typed
// then change no piece of any room.
TEST_F(PlanCommandsTest, ARoomSwitchLeavesNoPieceOfAnotherRoomToShowOrEdit) {
    Seitenleiste panel;
    const TSonderMasse& rows = panel.rows;
    const TRestMassAnzeige& restMass = panel.restMass;
    MarkedListClear();
    const std::vector<std::string> nichtsMarkiert = RestMassTexte(restMass);
    const std::pair<TSonderZeile, const char*> getippt[] = {
        {TSonderZeile::Hoehe, "2000"}, {TSonderZeile::Tiefe, "400"},  {TSonderZeile::Breite, "800"},
        {TSonderZeile::Sockel, "30"},  {TSonderZeile::Abstand, "36"},
    };
    const struct {
        std::uint8_t von;
        TElement piece;
        std::uint8_t nach;
    } cases[] = {
        {2, test::Ref(2, 2, 2), 1},
        {3, test::Ref(3, 1, 1), 1},
        {2, test::Ref(2, 7, 1), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << int{c.von} << " to " << int{c.nach});
        KojenSetCurrent(c.von);
        MarkedListSet(c.piece);
        ASSERT_NE(RestMassTexte(restMass), nichtsMarkiert) << "the marked piece's distances are shown";

        Button_KojeClick(c.nach);
        EXPECT_EQ(Kojen.Aktuell, c.nach);
        EXPECT_TRUE(MarkedListIsEmpty());
        EXPECT_EQ(RestMassTexte(restMass), nichtsMarkiert);
        for (const TSonderZeile z : kSonderZeilenFolge) {
            EXPECT_FALSE(rows.Zeile(z).enabled);
            EXPECT_EQ(rows.Zeile(z).text, "0");
        }

        const test::PlanStand vorher = test::PlanJetzt();
        for (const auto& [z, text] : getippt) panel.rows.SpinEditChange(z, text);
        panel.rows.SpinEditKeyPress(TSonderZeile::Hoehe, '\r');
        panel.rows.Bn_ZClick();
        EXPECT_EQ(test::PlanJetzt(), vorher) << "no piece of any room changed";
    }
}

TEST_F(PlanCommandsTest, TheButtonOfTheRoomOnScreenKeepsItsMarks) {
    KojenSetCurrent(2);
    MarkedListSetWithZub(test::Ref(2, 2, 1), 1);
    Button_KojeClick(2);
    EXPECT_EQ(MarkedListCount(), 1);
    EXPECT_EQ(MarkedListFirst(), test::Ref(2, 2, 1));
    EXPECT_EQ(MarkedListZubNr(), 1);
}

// The camera as the program wires it to the commands, the free camera at eye height, a plan file whose
// rooms 1 and 2 are 4000 x 3000, and new plans of 5000 x 4000.
class CameraAfterCommandsTest : public PlanCommandsTest {
protected:
    CameraAfterCommandsTest() {
        UiHooks().CameraIntoRoom = [] { CameraIntoRoom(); };
        Option.ROOM.WIDTH = 5000;
        Option.ROOM.DEPTH = 4000;
        for (std::uint8_t koje : {1, 2}) {
            Kojen.Koje[koje].Raum.WIDTH = 4000;
            Kojen.Koje[koje].Raum.DEPTH = 3000;
        }
        EXPECT_TRUE(SavePlan(file, false));
        boxes.answer = platform::MsgResult::No;
    }

    // The saved plan on screen with room 1 of width x depth, seen from where `button` puts the free
    // camera in it.
    void ViewRoomOne(std::int32_t width, std::int32_t depth, TCameraControl button) const {
        ASSERT_EQ(LoadPlan(PlanLoadState, file, false), TPlanLadeErgebnis::Geladen);
        Kojen.Koje[1].Raum.WIDTH = width;
        Kojen.Koje[1].Raum.DEPTH = depth;
        CameraPresetApply(TCameraControl::r_160);
        CameraPresetApply(button);
    }

    // The pose a click on the position button that is down gives in the room now on screen.
    static T3DObject PoseOfTheButtonDown() {
        const T3DObject now = CameraPose;
        CameraPresetApply(KameraPosition);
        const T3DObject placed = CameraPose;
        CameraPose = now;
        return placed;
    }

    // The room form on the current room, its floor plan `preset` with E1 and E2 as typed, closed with OK.
    void Raumformular(std::int32_t preset, const char* e1, const char* e2) {
        Button_RoomClick();
        TRoomFormFelder felder = form.FormShow();
        form.Button_MoreRoomsClick();
        form.SpeedButtonPClick(preset);
        felder.EditE[1] = e1;
        felder.EditE[2] = e2;
        ASSERT_TRUE(form.FormClose(true, felder));
    }

    // The free camera at "1,60m" on the floor of the room on screen, at least 10 mm clear of its cut-outs.
    static void FreiVonDenAusschnitten(const std::string& schritt) {
        SCOPED_TRACE(schritt);
        const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
        const TVector& p = CameraPose.Coord;
        EXPECT_TRUE(CameraFree);
        EXPECT_TRUE(CameraOnRoomFloor(p.x, p.z, room));
        EXPECT_GE(test::BlockClearance(room, p.x, p.z), 10.0f - 0.01f) << p.x << " / " << p.z;
        EXPECT_EQ(p.y, 1600.0f);
    }

    test::CameraScope camera;
    TRoomForm form;
    const std::string file = dir.File("zwei-raeume.tesk3");
};

enum class Befehl { NeuePlanung, Laden, Raum2 };

void Ausfuehren(Befehl befehl, test::ScriptedFileDialogs& dialogs, const std::string& file) {
    switch (befehl) {
        case Befehl::NeuePlanung:
            ASSERT_TRUE(Button_NewClick());
            break;
        case Befehl::Laden:
            dialogs.script = {file};
            ASSERT_EQ(Button_LoadClick(), std::optional(TPlanLadeErgebnis::Geladen));
            break;
        case Befehl::Raum2:
            Button_KojeClick(2);
            break;
    }
}

// From 2.5 m outside a 9000 x 6500 room's wall C (preset C) or another place outside the room that comes
// next, the camera goes where a click on the button that is down puts it; a camera standing inside the
// next room stays where it is.
TEST_F(CameraAfterCommandsTest, AfterNewOpenAndARoomButtonOnlyACameraOutsideTheRoomIsPlaced) {
    const struct {
        const char* name;
        Befehl befehl;
        std::int32_t width, depth;
        TCameraControl button;
        bool placed;
    } cases[] = {
        {"New after preset C", Befehl::NeuePlanung, 9000, 6500, TCameraControl::rc3, true},
        {"Open after position 5", Befehl::Laden, 9000, 6500, TCameraControl::rc5, true},
        {"room 2 after position 2", Befehl::Raum2, 9000, 6500, TCameraControl::rc2, true},
        {"New from a smaller room", Befehl::NeuePlanung, 3000, 2000, TCameraControl::rc3, false},
        {"Open from a smaller room", Befehl::Laden, 3000, 2000, TCameraControl::rc4, false},
        {"room 2 from a smaller room", Befehl::Raum2, 3000, 2000, TCameraControl::rc6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewRoomOne(c.width, c.depth, c.button);
        const T3DObject before = CameraPose;

        Ausfuehren(c.befehl, dialogs, file);
        const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
        ASSERT_LT(room.WIDTH, 9000) << "another room is on screen";
        EXPECT_TRUE(CameraFree);
        EXPECT_EQ(KameraPosition, c.button);
        if (c.placed) {
            EXPECT_EQ(CameraPose, PoseOfTheButtonDown());
            EXPECT_TRUE(CameraOnRoomFloor(CameraPose.Coord.x, CameraPose.Coord.z, room));
            EXPECT_EQ(CameraPose.Coord.y, 1600.0f);
        } else {
            EXPECT_EQ(CameraPose, before);
        }
    }
    // Preset C of the new plan's room: its wall C's middle, 10 mm inside.
    ViewRoomOne(9000, 6500, TCameraControl::rc3);
    ASSERT_TRUE(Button_NewClick());
    EXPECT_EQ(CameraPose.Coord.x, static_cast<float>(Kojen.Koje[1].Raum.WIDTH) / 2.0f);
    EXPECT_EQ(CameraPose.Coord.z, static_cast<float>(Kojen.Koje[1].Raum.DEPTH - 10));
}

// The floor of room 2 (4000 x 3000) runs from wall line to wall line: a camera on a line stays where it
// is; one a millimetre beyond a line, or in the block of a corner cut-out, is placed.
TEST_F(CameraAfterCommandsTest, TheWallLinesBelongToTheFloor) {
    const struct {
        float x, z;
        bool placed;
    } cases[] = {
        {0.0f, 3000.0f, false},   {4000.0f, 3000.0f, false}, {2000.0f, 3000.0f, false},
        {4000.0f, 10.0f, false},  {300.0f, 200.0f, true},    {-1.0f, 1500.0f, true},
        {4001.0f, 1500.0f, true}, {2000.0f, -1.0f, true},    {2000.0f, 3001.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " / " << c.z);
        ViewRoomOne(9000, 6500, TCameraControl::rc3);
        Kojen.Koje[2].Raum.Ecken[1] = TRaumEcke{.used = true, .width = 1000, .depth = 800, .x = 0, .z = 0};
        Kojen.Koje[2].Raum.Dachschraegen = {};  // no ceiling comes down to the eye
        CameraPose.Coord.x = c.x;
        CameraPose.Coord.z = c.z;
        CameraPose.gier = 33.0f;
        const T3DObject before = CameraPose;

        Button_KojeClick(2);
        if (c.placed)
            EXPECT_EQ(CameraPose, PoseOfTheButtonDown());
        else
            EXPECT_EQ(CameraPose, before);
    }
}

// Undo and redo bring back a plan whose room may be smaller than the one the camera stood in: the room
// form's OK puts the camera at wall C of a 9,00 x 6,50 room, its undo brings back 5,00 x 4,00; a room
// made 3,00 x 3,00 and undone, seen from position C, comes back by redo. Each time the camera goes where
// the button that is down puts it, on the room's floor.
TEST_F(CameraAfterCommandsTest, UndoAndRedoShowTheRoomFromInside) {
    const auto raumformular = [&](const char* breite, const char* tiefe) {
        Button_RoomClick();
        TRoomFormFelder felder = form.FormShow();
        felder.EditBreite = breite;
        felder.EditTiefe = tiefe;
        ASSERT_TRUE(form.FormClose(true, felder));
    };
    const auto aufDemBoden = [](const char* schritt) {
        SCOPED_TRACE(schritt);
        const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
        EXPECT_TRUE(CameraFree);
        EXPECT_EQ(KameraPosition, TCameraControl::rc3);
        EXPECT_EQ(CameraPose, PoseOfTheButtonDown());
        EXPECT_TRUE(CameraOnRoomFloor(CameraPose.Coord.x, CameraPose.Coord.z, room));
    };
    KojenSetCurrent(1);
    Kojen.Koje[1].Raum.WIDTH = 5000;
    Kojen.Koje[1].Raum.DEPTH = 4000;
    PlanerUndo.ResetUndo();
    CameraPresetApply(TCameraControl::r_160);

    raumformular("9,00", "6,50");
    ASSERT_EQ(Kojen.Koje[1].Raum.WIDTH, 9000);
    ASSERT_GT(CameraPose.Coord.z, 4000.0f) << "the camera stands beyond the old room's wall C";
    Button_UndoClick();
    ASSERT_EQ(Kojen.Koje[1].Raum.WIDTH, 5000);
    aufDemBoden("undo of 9,00 x 6,50");

    raumformular("3,00", "3,00");
    Button_UndoClick();
    ASSERT_EQ(Kojen.Koje[1].Raum.DEPTH, 4000);
    CameraPresetApply(TCameraControl::rc3);
    Button_RedoClick();
    ASSERT_EQ(Kojen.Koje[1].Raum.WIDTH, 3000);
    aufDemBoden("redo of 3,00 x 3,00");

    // A camera inside the room stays where the user put it.
    CameraPose.Coord.x = 1000.0f;
    CameraPose.Coord.z = 500.0f;
    const T3DObject drinnen = CameraPose;
    Button_UndoClick();
    ASSERT_EQ(Kojen.Koje[1].Raum.WIDTH, 5000);
    EXPECT_EQ(CameraPose, drinnen);
}

// "2D" and "Wand" stay as they are; the free camera they keep comes back inside the new room.
TEST_F(CameraAfterCommandsTest, AFixedViewStaysAndKeepsAFreeCameraInsideTheNewRoom) {
    const std::pair<TCameraControl, std::int32_t> views[] = {{TCameraControl::rc2D, 1},
                                                             {TCameraControl::rc_2dside, 2}};
    for (const auto& [view, viewType] : views) {
        SCOPED_TRACE(viewType);
        ViewRoomOne(9000, 6500, TCameraControl::rc3);
        CameraPresetApply(view);
        const T3DObject fixed = CameraPose;

        ASSERT_TRUE(Button_NewClick());
        EXPECT_FALSE(CameraFree);
        EXPECT_EQ(CameraViewType, viewType);
        EXPECT_EQ(CameraPose, fixed);

        CameraPresetApply(TCameraControl::r_160);
        EXPECT_EQ(CameraPose, PoseOfTheButtonDown());
    }
}

// The room form's OK makes a cut-out where position C stands (preset 5, corner 4 of 3,00 x 1,00), and undo
// brings one back around the camera at the corner beside it (corner 1 of 2,00 x 1,50): each time the
// camera stands on the room's floor clear of the cut-out.
TEST_F(CameraAfterCommandsTest, TheCameraStandsOutsideACornerCutOutAfterTheFormAndUndo) {
    KojenSetCurrent(1);
    TRaum& raum = Kojen.Koje[1].Raum;
    raum.WIDTH = 5000;
    raum.DEPTH = 4000;
    raum.Dachschraegen = {};  // the corner's own place lies below the eye
    PlanerUndo.ResetUndo();
    CameraPresetApply(TCameraControl::r_160);

    Raumformular(5, "3,00", "1,00");
    ASSERT_TRUE(raum.Ecken[4].used);
    FreiVonDenAusschnitten("preset 5");

    Raumformular(2, "2,00", "1,50");
    ASSERT_TRUE(raum.Ecken[1].used);
    Raumformular(1, "0", "0");
    ASSERT_FALSE(raum.Ecken[1].used);
    CameraPresetApply(TCameraControl::rc8);
    ASSERT_EQ(CameraPose.Coord.x, 10.0f);
    Button_UndoClick();
    ASSERT_TRUE(raum.Ecken[1].used) << "the cut-out is back";
    FreiVonDenAusschnitten("undo of preset 1");
    Button_RedoClick();
    Button_UndoClick();
    FreiVonDenAusschnitten("undo again");
}

// Preset 5 with E1 3,00 and E2 2,50 cuts x 0..3,00, z 1,50..4,00 out of a 5,00 x 4,00 x 2,50 room, and its
// centre with it. The form's OK, each position at "1,60m", an Open of that plan and an undo back into it,
// each from position C of the room without the cut-out, leave the camera clear of the cut-out.
TEST_F(CameraAfterCommandsTest, TheCameraStandsClearOfACutOutOverTheRoomsCentre) {
    KojenSetCurrent(1);
    TRaum& raum = Kojen.Koje[1].Raum;
    raum.HEIGHT = 2500;
    raum.WIDTH = 5000;
    raum.DEPTH = 4000;
    raum.Dachschraegen = {};
    PlanerUndo.ResetUndo();
    CameraPresetApply(TCameraControl::r_160);
    CameraPresetApply(TCameraControl::rc3);

    Raumformular(5, "3,00", "2,50");
    ASSERT_EQ(raum.Ecken[4], (TRaumEcke{.used = true, .width = 3000, .depth = 2500, .x = 0, .z = 1500}));
    FreiVonDenAusschnitten("the form's OK");
    for (const TCameraControl button :
         {TCameraControl::rc1, TCameraControl::rc2, TCameraControl::rc3, TCameraControl::rc4,
          TCameraControl::rc5, TCameraControl::rc6, TCameraControl::rc7, TCameraControl::rc8}) {
        CameraPresetApply(button);
        FreiVonDenAusschnitten("rc" + std::to_string(static_cast<int>(button) + 1));
    }
    const std::string mitAusschnitt = dir.File("ausschnitt.tesk3");
    ASSERT_TRUE(SavePlan(mitAusschnitt, false));

    Raumformular(1, "0", "0");
    CameraPresetApply(TCameraControl::rc3);
    dialogs.script = {mitAusschnitt};
    ASSERT_EQ(Button_LoadClick(), std::optional(TPlanLadeErgebnis::Geladen));
    ASSERT_TRUE(raum.Ecken[4].used);
    FreiVonDenAusschnitten("Open");

    Raumformular(1, "0", "0");
    CameraPresetApply(TCameraControl::rc3);
    Button_UndoClick();
    ASSERT_TRUE(raum.Ecken[4].used) << "the cut-out is back";
    FreiVonDenAusschnitten("undo");
}

}  // namespace
}  // namespace kv
