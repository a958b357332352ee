// The partition walls as a dealer uses them, with the planner's own classes and builders: each stands where
// its own room's distances put it, beside furniture, in every room, after the room form, an Open and every
// view type; a file with a released wall far away opens; a room build that fails after the room form puts
// the plan back as the form found it.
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

    // Room 1's form shows the released wall's 20 km and refuses it at OK, whether its button is up or not.
    KojenSetCurrent(1);
    const test::PlanStand vorher = test::PlanJetzt();
    TRoomFormFelder felder = form.FormShow();
    EXPECT_FALSE(felder.SpeedButtonWall[1]);
    EXPECT_EQ(felder.EditWand[1][1], "20000.00");
    EXPECT_FALSE(form.FormClose(true, felder));
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Ungültige Eingabe"});
    EXPECT_EQ(felder.EditWand[1][1], "32.76");
    EXPECT_TRUE(form.Offen());
    EXPECT_EQ(test::PlanJetzt(), vorher);
    EXPECT_TRUE(test::PartitionWallsStandAsTyped());
    form.FormClose(false, felder);
    EXPECT_EQ(test::ReadFileBytes(datei), gespeichert);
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
