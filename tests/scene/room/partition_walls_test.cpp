// The partition walls as a dealer uses them, with the planner's own classes and builders: each stands where
// its own room's distances put it, beside furniture, in every room, after the room form, an Open and every
// view type; a file with a released wall far away opens and takes an unchanged OK; the room form refuses
// rooms and walls that cannot exist; a room build that fails after the room form puts the plan back as the
// form found it.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/plan_load_state.h"
#include "scene/camera/camera.h"
#include "scene/room/room_form.h"
#include "scene/room/room_geometry.h"
#include "storage/database.h"
#include "storage/options.h"
#include "storage/storage_hooks.h"
#include "support/camera_scope.h"
#include "support/file_bytes.h"
#include "support/hooks_scope.h"
#include "support/plan_file_fixture.h"
#include "support/plan_invariants.h"
#include "support/sample_placing.h"

namespace kv {
namespace {

// A partition wall's four distance fields as the room form shows them (metres, to A, B, C and D).
using Abstaende = std::array<const char*, 4>;

void Eintragen(TRoomFormFelder& felder, long wand, const Abstaende& abstaende) {
    for (long n = 1; n <= 4; ++n) felder.EditWand[wand][n] = abstaende[static_cast<std::size_t>(n - 1)];
}

std::vector<TElement> Markiert() {
    std::vector<TElement> refs;
    for (std::int32_t i = 1; i <= MarkedElements.Count; ++i) refs.push_back(MarkedElements.Elements[i]);
    return refs;
}

class PartitionWalls : public test::SamplePlacingTest {
protected:
    // The room form of the slot shown, both partition-wall buttons and their fields as given (a wall
    // without distances stays up), closed with OK.
    void WallsByForm(const std::optional<Abstaende>& v, const std::optional<Abstaende>& h) {
        TRoomFormFelder felder = form.FormShow();
        form.SpeedButtonWallClick(v.has_value(), h.has_value());
        if (v) Eintragen(felder, 1, *v);
        if (h) Eintragen(felder, 2, *h);
        ASSERT_TRUE(form.FormClose(true, felder));
        EXPECT_TRUE(TakeShown().empty());
    }
    // The room form shown and left with OK, nothing changed.
    void OkUnchanged() {
        TRoomFormFelder felder = form.FormShow();
        ASSERT_TRUE(form.FormClose(true, felder));
    }
    // Every view type and back to the free camera, each rebuilding the room shown, walls checked after each.
    void EveryViewType() {
        for (std::int32_t v = 1; v <= 5; ++v) {
            CameraSetViewType(v);
            EXPECT_TRUE(test::PartitionWallsStandAsTyped()) << "view type " << v;
        }
        CameraRestoreFree();
        EXPECT_TRUE(test::PartitionWallsStandAsTyped()) << "free camera";
    }
    // Saved to disk and opened again: the file opens without a message.
    void SaveAndOpen(const std::string& name) {
        const std::string datei = dir.File(name);
        ASSERT_TRUE(SavePlan(datei, false));
        NewEmptyPlan();
        ASSERT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Geladen);
        EXPECT_TRUE(TakeShown().empty());
    }
    test::CameraScope camera;
    TRoomForm form;
};

// Room 5000 x 4000 with a wardrobe at wall A: wall V at A 1.00, B 0.00, C 2.90, D 1.50 (x 1500..5000,
// z 1000..1100) and wall H at A 1.50, B 2.00, C 0.50, D 2.90 (x 2900..3000, z 1500..3500).
TEST_F(PartitionWalls, TwoWallsBesideAWardrobeStandWhereTheirDistancesPutThemWhateverTheViewOrAlignment) {
    ASSERT_EQ(Kojen.Koje[1].Raum.WIDTH, 5000);
    ASSERT_EQ(Kojen.Koje[1].Raum.DEPTH, 4000);
    ASSERT_FALSE(ElementIsEmpty(PlaceByDoubleClick(test::SampleArticleNumbered("K100-2D-WS"))));
    TakeShown();

    WallsByForm(Abstaende{"1.00", "0.00", "2.90", "1.50"}, Abstaende{"1.50", "2.00", "0.50", "2.90"});
    EXPECT_TRUE(test::PartitionWallsStandAsTyped()) << "placed";
    OkUnchanged();
    EXPECT_TRUE(test::PartitionWallsStandAsTyped()) << "after an OK with nothing changed";
    SaveAndOpen("zwei-waende.tesk3");
    EXPECT_TRUE(test::PartitionWallsStandAsTyped()) << "after save and Open";
    EveryViewType();

    // A new chain's start follows the alignment and the camera's heading; a wall's never does.
    for (const std::uint8_t align : {0, 1, 2})
        for (const float gier : {0.0f, 90.0f, 180.0f, 270.0f}) {
            Option.ALIGN = align;
            CameraPose.gier = gier;
            BuildRoomMeshes(1);
            EXPECT_TRUE(test::PartitionWallsStandAsTyped()) << "ALIGN " << int{align} << ", yaw " << gier;
        }
}

// The sample plan's furnished rooms 2 (5000 x 4500) and 3 (5000 x 4000, in another wall picture) get walls
// through the room form of each; every room is rebuilt by each OK and by the Open, with another room shown.
TEST_F(PartitionWalls, WallsInFurnishedRooms2And3OfTheSamplePlanEachStandInTheirOwnRoom) {
    ASSERT_EQ(LoadPlan(PlanLoadState, KV_SAMPLE_PLAN, false), TPlanLadeErgebnis::Geladen);
    ASSERT_EQ(Kojen.Anzahl, 3);
    TakeShown();
    Kojen.Koje[3].Raum.WandTextur =
        StorageHooks().TextureIdByName(kRaumWandBildOrdner, "Backstein.bmp", 0, 1, 0);
    ASSERT_NE(Kojen.Koje[3].Raum.WandTextur, Kojen.Koje[2].Raum.WandTextur);

    KojenSetCurrent(2);
    WallsByForm(Abstaende{"1.00", "0.00", "3.40", "1.50"}, std::nullopt);
    EXPECT_TRUE(test::PartitionWallsStandAsTyped()) << "room 2 placed";
    KojenSetCurrent(3);
    WallsByForm(Abstaende{"2.00", "0.50", "1.90", "3.00"}, Abstaende{"0.50", "3.00", "0.50", "1.90"});
    EXPECT_TRUE(test::PartitionWallsStandAsTyped()) << "room 3 placed, every room rebuilt";
    KojenSetCurrent(1);
    OkUnchanged();
    EXPECT_TRUE(test::PartitionWallsStandAsTyped()) << "after an OK in room 1 with nothing changed";
    SaveAndOpen("beispiel-waende.tesk3");
    EXPECT_TRUE(test::PartitionWallsStandAsTyped()) << "after save and Open";
    for (const std::int32_t slot : {2, 3}) {
        SCOPED_TRACE(slot);
        KojenSetCurrent(slot);
        EveryViewType();
    }
}

// A plan saved by a planner that let a released wall keep a distance of 20 km: room 1 with wall V released
// at A 20000 m, room 2 a copy of it with wall V pressed at A 1.00. Saved with room 2 shown, as its OK left
// it.
TEST_F(PartitionWalls, AFileWithAReleasedWallFarAwayOpensEachRoomFromItsOwnRecord) {
    ASSERT_FALSE(ElementIsEmpty(PlaceByDoubleClick(test::SampleArticleNumbered("K100-2D-WS"))));
    TakeShown();
    Kojen.Koje[1].Raum.Trennwaende[1] = {.present = false, .distanceA = 20000000};
    Kojen.Anzahl = 2;
    Kojen.Koje[2].Raum = Kojen.Koje[1].Raum;
    Kojen.Koje[2].Raum.Trennwaende[1] = {.present = true, .distanceA = 1000};
    Kojen.Aktuell = 2;
    KojenBuildRoomMeshes();
    const std::string datei = dir.File("freigegeben.tesk3");
    ASSERT_TRUE(SavePlan(datei, false));
    const test::Bytes gespeichert = test::ReadFileBytes(datei);

    NewEmptyPlan();
    ASSERT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    ASSERT_EQ(Kojen.Anzahl, 2);
    EXPECT_TRUE(Kojen.Koje[2].Raum.Trennwaende[1].present);
    EXPECT_TRUE(test::PartitionWallsStandAsTyped())
        << "room 2's wall from room 2, room 1's released wall unbuilt";

    // Room 1's form shows the released wall's 20 km in its greyed field and takes an OK that changes
    // nothing; pressed, the wall's field can be edited, and the distance is refused where it stands.
    KojenSetCurrent(1);
    TRoomFormFelder felder = form.FormShow();
    form.FormClose(false, felder);  // a first showing fills the camera memories as every close does
    felder = form.FormShow();
    EXPECT_FALSE(felder.SpeedButtonWall[1]);
    EXPECT_EQ(felder.EditWand[1][1], "20000.00");
    const test::PlanStand vorher = test::PlanJetzt();
    form.SpeedButtonWallClick(true, false);
    const test::PlanStand gedrueckt = test::PlanJetzt();
    EXPECT_FALSE(form.FormClose(true, felder));
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Ungültige Eingabe"});
    EXPECT_EQ(felder.EditWand[1][1], "20000.00");
    EXPECT_EQ(test::PlanJetzt(), gedrueckt);
    form.SpeedButtonWallClick(false, false);
    EXPECT_TRUE(form.FormClose(true, felder));
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_FALSE(form.Offen());
    EXPECT_EQ(test::PlanJetzt(), vorher);
    EXPECT_TRUE(test::PartitionWallsStandAsTyped());
    EXPECT_EQ(test::ReadFileBytes(datei), gespeichert);
}

// What the room form refuses in a furnished room 5.00 x 4.00 x 2.50 with wall V standing at A 1.00, B 0.00,
// C 2.90, D 1.50 and wall H released at A 1.50, B 2.00, C 0.50, D 2.90: a room without width, depth or
// height, a standing wall its distances leave no length or thickness (also in a room copy made narrower),
// a distance typed beyond the limit or below 0, on a released wall too (it would stand there once pressed),
// and a corner cut-out typed below 0. Each time the message shows, the form
// stays, the plan is the plan the OK or the further room found, its file byte for byte, a refused length
// shows what its field held and the others what was typed; Cancel leaves the plan as the form found it.
TEST_F(PartitionWalls, TheRoomFormRefusesRoomsAndWallsThatCannotExistAndChangesNothing) {
    ASSERT_FALSE(ElementIsEmpty(PlaceByDoubleClick(test::SampleArticleNumbered("K100-2D-WS"))));
    TakeShown();
    WallsByForm(Abstaende{"1.00", "0.00", "2.90", "1.50"}, std::nullopt);
    Kojen.Koje[1].Raum.Trennwaende[2] = {
        .present = false, .distanceA = 1500, .distanceB = 2000, .distanceC = 500, .distanceD = 2900};
    OkUnchanged();
    ASSERT_TRUE(test::PartitionWallsStandAsTyped());
    const test::PlanStand start = test::PlanJetzt();

    const std::string ungueltig = "Ungültige Eingabe";
    const std::string wandV = "Die Zwischenwand V passt mit diesen Abständen nicht in den Raum.";
    const std::string wandH = "Die Zwischenwand H passt mit diesen Abständen nicht in den Raum.";
    using Text = std::string& (*)(TRoomFormFelder&);
    const Text breite = [](TRoomFormFelder& f) -> std::string& { return f.EditBreite; };
    const Text tiefe = [](TRoomFormFelder& f) -> std::string& { return f.EditTiefe; };
    const Text hoehe = [](TRoomFormFelder& f) -> std::string& { return f.EditHoehe; };
    const Text e1 = [](TRoomFormFelder& f) -> std::string& { return f.EditE[1]; };
    const Text e2 = [](TRoomFormFelder& f) -> std::string& { return f.EditE[2]; };
    const Text e3 = [](TRoomFormFelder& f) -> std::string& { return f.EditE[3]; };
    const Text e4 = [](TRoomFormFelder& f) -> std::string& { return f.EditE[4]; };
    const Text va = [](TRoomFormFelder& f) -> std::string& { return f.EditWand[1][1]; };
    const Text vb = [](TRoomFormFelder& f) -> std::string& { return f.EditWand[1][2]; };
    const Text vc = [](TRoomFormFelder& f) -> std::string& { return f.EditWand[1][3]; };
    const Text vd = [](TRoomFormFelder& f) -> std::string& { return f.EditWand[1][4]; };
    const Text ha = [](TRoomFormFelder& f) -> std::string& { return f.EditWand[2][1]; };
    const Text hb = [](TRoomFormFelder& f) -> std::string& { return f.EditWand[2][2]; };
    const Text hc = [](TRoomFormFelder& f) -> std::string& { return f.EditWand[2][3]; };
    const Text hd = [](TRoomFormFelder& f) -> std::string& { return f.EditWand[2][4]; };
    struct Fall {
        const char* name;
        std::vector<std::pair<Text, const char*>> typed;  // fields and what is typed into them
        bool pressH = false;                              // wall H's button pressed first
        bool copyFirst = false;                           // "Weiteren Raum hinzufügen" pressed first, taken
        bool byNewKoje = false;                           // refused by "Weiteren Raum hinzufügen", not by OK
        std::string message;
        Text shownField = nullptr;  // the refused field, and what it shows then
        const char* shown = nullptr;
        std::int32_t preset = 0;  // the preset button pressed first
    };
    const std::vector<Fall> faelle = {
        {"width 0", {{breite, "0"}}, false, false, false, ungueltig, breite, "5.00"},
        {"width -5.00", {{breite, "-5.00"}}, false, false, false, ungueltig, breite, "5.00"},
        {"depth 0", {{tiefe, "0,00"}}, false, false, false, ungueltig, tiefe, "4.00"},
        {"depth -0.01", {{tiefe, "-0.01"}}, false, false, false, ungueltig, tiefe, "4.00"},
        {"height 0", {{hoehe, "0"}}, false, false, false, ungueltig, hoehe, "2.50"},
        {"height -2.50 at a further room", {{hoehe, "-2.50"}}, false, false, true, ungueltig, hoehe, "2.50"},
        {"wall V B 3.00 D 3.00", {{vb, "3.00"}, {vd, "3.00"}}, false, false, false, wandV},
        {"wall V across the room's depth", {{vc, "3.00"}}, false, false, false, wandV},
        {"wall V B 5.00 at a further room", {{vb, "5"}}, false, false, true, wandV},
        {"wall H pressed, A + C the depth", {{ha, "2"}, {hc, "2"}}, true, false, false, wandH},
        {"a room 1.50 wide", {{breite, "1.50"}}, false, false, false, wandV},
        {"the room copy made 1.40 wide", {{breite, "1,4"}}, false, true, false, wandV},
        {"the room 3.90 deep at a further room", {{tiefe, "3.90"}}, false, false, true, wandV},
        {"wall H released, A 40", {{ha, "40"}}, false, false, false, ungueltig, ha, "1.50"},
        {"wall H released, C -40 at a further room",
         {{hc, "-40"}},
         false,
         false,
         true,
         ungueltig,
         hc,
         "0.50"},
        {"wall V standing, C 32.77", {{vc, "32.77"}}, false, false, false, ungueltig, vc, "2.90"},
        {"preset 2, corner 1 -1.00 x 0.80",
         {{e1, "-1,00"}, {e2, "0,80"}},
         false,
         false,
         false,
         ungueltig,
         e1,
         "0.00",
         2},
        {"preset 2, corner 1 1.00 x -0.80 at a further room",
         {{e1, "1,00"}, {e2, "-0,80"}},
         false,
         false,
         true,
         ungueltig,
         e2,
         "0.00",
         2},
        {"preset 6, corner 3 -0.01 wide",
         {{e3, "0.50"}, {e4, "-0.01"}},
         false,
         false,
         false,
         ungueltig,
         e4,
         "0.00",
         6},
        {"preset 3, corner 2 -0.50 deep",
         {{e3, "-0.5"}, {e4, "0.50"}},
         false,
         false,
         false,
         ungueltig,
         e3,
         "0.00",
         3},
        {"wall V standing, A -0.50", {{va, "-0,50"}}, false, false, false, ungueltig, va, "1.00"},
        {"wall V standing, B -0.20", {{vb, "-0,20"}}, false, false, false, ungueltig, vb, "0.00"},
        {"wall V standing, C -0.001", {{vc, "-0,001"}}, false, false, true, ungueltig, vc, "2.90"},
        {"wall V standing, D -1", {{vd, "-1"}}, false, false, false, ungueltig, vd, "1.50"},
        {"wall H released, A -0.50", {{ha, "-0.50"}}, false, false, false, ungueltig, ha, "1.50"},
        {"wall H pressed, A -0.50", {{ha, "-0.50"}}, true, false, false, ungueltig, ha, "1.50"},
        {"wall H pressed, B -0.20", {{hb, "-0.2"}}, true, false, true, ungueltig, hb, "2.00"},
        {"wall H pressed, C -3", {{hc, "-3"}}, true, false, false, ungueltig, hc, "0.50"},
        {"wall H pressed, D -0.01", {{hd, "-0.01"}}, true, false, false, ungueltig, hd, "2.90"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TRoomFormFelder felder = form.FormShow();
        if (fall.pressH) form.SpeedButtonWallClick(true, true);
        if (fall.preset != 0) form.SpeedButtonPClick(fall.preset);
        if (fall.copyFirst) ASSERT_TRUE(form.Button_NEWKOJEClick(felder));
        for (const auto& [field, text] : fall.typed) field(felder) = text;
        const test::PlanStand vorher = test::PlanJetzt();
        EXPECT_FALSE(fall.byNewKoje ? form.Button_NEWKOJEClick(felder) : form.FormClose(true, felder));
        EXPECT_EQ(TakeShown(), std::vector<std::string>{fall.message});
        EXPECT_TRUE(form.Offen());
        EXPECT_EQ(test::PlanJetzt(), vorher);
        for (const auto& [field, text] : fall.typed)
            EXPECT_EQ(field(felder), field == fall.shownField ? fall.shown : text);
        form.FormClose(false, felder);
        EXPECT_EQ(test::PlanJetzt(), start);
        EXPECT_TRUE(test::PartitionWallsStandAsTyped());
    }

    // Wall H's distance that was refused is back at what the room holds: pressed, the wall stands there.
    TRoomFormFelder felder = form.FormShow();
    felder.EditWand[2][1] = "40";
    EXPECT_FALSE(form.FormClose(true, felder));
    EXPECT_EQ(TakeShown(), std::vector<std::string>{ungueltig});
    form.SpeedButtonWallClick(true, true);
    EXPECT_TRUE(form.FormClose(true, felder));
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_EQ(Kojen.Koje[1].Raum.Trennwaende[2].distanceA, 1500);
    EXPECT_TRUE(test::PartitionWallsStandAsTyped());
}

// Two furnished rooms with walls and the wardrobe marked; the room button records its undo step, then the
// form opens. Whatever raises while the rooms are built after OK, or while the camera steps build the room
// shown after Cancel, the plan comes back as the form found it: file, marks, room shown, undo steps, and
// each wall once in its own room.
TEST_F(PartitionWalls, ARoomBuildThatRaisesAfterTheRoomFormPutsThePlanBackAsTheFormFoundIt) {
    const TElement schrank = PlaceByDoubleClick(test::SampleArticleNumbered("K100-2D-WS"));
    ASSERT_FALSE(ElementIsEmpty(schrank));
    TakeShown();
    {
        TRoomFormFelder felder = form.FormShow();
        form.SpeedButtonWallClick(true, false);
        Eintragen(felder, 1, {"1.00", "0.00", "2.90", "1.50"});
        ASSERT_TRUE(form.Button_NEWKOJEClick(felder));
        ASSERT_TRUE(form.FormClose(true, felder));
    }
    KojenSetCurrent(1);
    MarkedListSet(schrank);
    ASSERT_TRUE(test::PartitionWallsStandAsTyped());

    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        PlanerUndo.RoomChanged();
        const test::PlanStand vorher = test::PlanJetzt();
        const std::vector<TElement> markiert = Markiert();
        const std::int32_t schritte = PlanerUndo.itsUndoCount, redo = PlanerUndo.itsRedoCount;

        TRoomFormFelder felder = form.FormShow();
        form.SpeedButtonWallClick(true, true);
        felder.EditBreite = "6.00";
        Eintragen(felder, 2, {"2.00", "0.50", "1.90", "0.50"});
        ASSERT_TRUE(form.Button_NEWKOJEClick(felder));
        test::NextPartitionWallBuildRaises();
        EXPECT_THROW(form.FormClose(ok, felder), ERangeError);

        EXPECT_EQ(test::PlanJetzt(), vorher);
        EXPECT_EQ(Markiert(), markiert);
        EXPECT_EQ(Kojen.Aktuell, 1);
        EXPECT_EQ(PlanerUndo.itsUndoCount, schritte);
        EXPECT_EQ(PlanerUndo.itsRedoCount, redo);
        EXPECT_TRUE(test::PartitionWallsStandAsTyped());
        EXPECT_TRUE(test::PlanInvariantsHold());
        EXPECT_FALSE(form.Offen());
        EXPECT_TRUE(MainwinHasKeyboard);
        EXPECT_TRUE(TakeShown().empty()) << "the error is the caller's to show";
    }
}

}  // namespace
}  // namespace kv
