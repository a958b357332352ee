// Opening a plan whose room cannot be built, or whose room the room fit, the placing beside its corner
// cut-outs or the floor plan cannot reckon with, with the subsystems started as the planner starts them: the
// file is refused as any unreadable file is, and the plan shown before it stays. The plans of rooms with a
// corner cut-out and with a partition wall under a sloped ceiling, and of rooms with fields at the Integer
// limits, as the plan file fuzz target's seeds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/tfile_buffer.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/plan_load_state.h"
#include "planning/planning_seams.h"
#include "scene/room/room_form.h"
#include "storage/database.h"
#include "storage/options.h"
#include "storage/room_record.h"
#include "support/camera_scope.h"
#include "support/file_bytes.h"
#include "support/floor_plan_kit.h"
#include "support/golden.h"
#include "support/plan_file_fixture.h"
#include "support/plan_invariants.h"
#include "support/sample_placing.h"

namespace kv {
namespace {

using PlanRoomBuildTest = test::SamplePlacingTest;

// Before the room form bounded them, a partition wall could stand 20 km from wall A. Its placement while
// the room is built raises; the room build runs in every load, and in every way back a load takes.
TEST_F(PlanRoomBuildTest, APlanWhosePartitionWallCannotBePlacedIsRefusedAndThePlanShownStays) {
    Kojen.Koje[1].Raum.Trennwaende[1] = {.present = true, .distanceA = 20000000};
    const std::string datei = dir.File("trennwand.tesk3");
    const test::Bytes gespeichert = test::PlanDateiSchreiben(datei);

    NewEmptyPlan();
    ASSERT_FALSE(ElementIsEmpty(PlaceByDoubleClick(test::SampleArticleNumbered("K100-2D-WS"))));
    TakeShown();
    const test::PlanStand vorher = test::PlanJetzt();
    const std::int32_t schritte = PlanerUndo.itsUndoCount;

    // Counted, never put back: a plan taken while the load builds its rooms holds the wall that fails, and
    // putting it back would load and place it again, without end.
    int genommen = 0;
    PlanningSeams().PlanStandNehmen = [&genommen] {
        ++genommen;
        return std::function<bool()>([] { return false; });
    };
    EXPECT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Fehlgeschlagen);
    ASSERT_EQ(genommen, 0) << "the load took a plan to go back to while it built its rooms";

    // The planner's own way back in place.
    ResetPlanningSeams();
    TakeShown();
    EXPECT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Fehlgeschlagen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Fehler beim Laden"});
    EXPECT_EQ(test::PlanJetzt(), vorher);
    EXPECT_EQ(PlanerUndo.itsUndoCount, schritte);
    EXPECT_EQ(test::ReadFileBytes(datei), gespeichert);
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// What a room field at the Integer limits does to the plan that holds it: refused at the load, or taken.
struct Grenzraum {
    const char* name;
    std::function<void(TRaum&)> setzen;  // on the default room of a new plan
    bool abgelehnt;
    const char* seed = nullptr;  // the file joins the plan file fuzz corpus under this name
};

using PlanRoomLimits = test::SamplePlacingTest;

TEST_F(PlanRoomLimits, ARoomTheFitOrTheFloorPlanCannotReckonWithIsRefusedAndAnyOtherWorks) {
    const auto schraege = [](std::int32_t wand, std::int32_t knie, std::int32_t laenge) {
        return [=](TRaum& r) { r.Dachschraegen[wand] = {true, knie, laenge}; };
    };
    const auto ecke = [](TRaumEcke e) { return [=](TRaum& r) { r.Ecken[2] = e; }; };
    const auto fenster = [](std::uint8_t wand, std::int32_t breite, std::int32_t seite) {
        return [=](TRaum& r) {
            r.Dinge[1] = {.kind = TTOFenster,
                          .wall = wand,
                          .width = breite,
                          .depth = 100,
                          .height = 1200,
                          .sideDistance = seite,
                          .floorHeight = 900};
        };
    };
    const std::vector<Grenzraum> faelle = {
        {"knee least", schraege(1, kMin, 1500), true, "slope_knee_least_integer.tesk3"},
        {"knee greatest", schraege(1, kMax, 1500), true},
        // A slope without length brings no ceiling down: nothing reckons with it, the floor plan included.
        {"slope length least on wall A", schraege(1, 1200, kMin), false},
        {"slope length least on wall C", schraege(3, 1200, kMin), false},
        {"slope length greatest", schraege(1, 1200, kMax), false},
        {"corner width least", ecke({true, kMin, 800, 8000, 0}), true, "corner_width_least_integer.tesk3"},
        {"corner depth least", ecke({true, 1000, kMin, 4000, 0}), true},
        {"corner x least", ecke({true, 1000, 800, kMin, 0}), true},
        {"corner z least", ecke({true, 1000, 800, 4000, kMin}), true},
        // The first chain starts this width off the room's right wall when the alignment is right.
        {"corner width greatest", ecke({true, kMax, 800, 4000, 0}), true},
        {"corner x greatest", ecke({true, 1000, 800, kMax, 0}), false},
        {"room sizes greatest", [](TRaum& r) { r.HEIGHT = r.WIDTH = r.DEPTH = kMax; }, true,
         "room_of_the_greatest_integers.tesk3"},
        {"room height least", [](TRaum& r) { r.HEIGHT = kMin; }, true},
        {"window wider than any line", fenster(1, kMax, 500), true},
        {"window far along wall B", fenster(2, 1000, kMin), true, "window_far_along_its_wall.tesk3"},
        // What older planners leave beside a room, none of it in use: taken as before.
        {"unused with any values",
         [](TRaum& r) {
             r.Dachschraegen[2] = {false, kMin, kMin};
             r.Dachschraegen[3] = {true, kMin, 0};  // no length: no ceiling
             r.Ecken[3] = {false, kMin, kMax, kMin, kMax};
             r.Dinge[2] = {.kind = TTONotSet, .wall = 1, .width = kMax, .sideDistance = kMin};
             r.Trennwaende[2] = {.present = false, .distanceA = kMax, .distanceB = kMin};
         },
         false},
        // The steepest slope the room form makes: its ceiling reaches far above the room, and it opens.
        {"steepest slope the form makes",
         [](TRaum& r) {
             r.WIDTH = r.DEPTH = r.HEIGHT = 32760;
             r.Dachschraegen[1] = {true, -32760, 1};
         },
         false},
        {"sound room",
         [](TRaum& r) {
             r.Ecken[1] = {true, 1000, 800, 0, 0};
         },
         false},
    };
    const std::string datei = dir.File("grenze.tesk3");
    for (const Grenzraum& fall : faelle) {
        SCOPED_TRACE(fall.name);
        NewEmptyPlan();
        fall.setzen(Kojen.Koje[1].Raum);
        SavedAsSeed(datei, KV_PLAN_CORPUS, fall.seed);
        if (!OpenedOverAPlan(datei, fall.abgelehnt)) continue;
        EXPECT_NO_THROW(PlaceByDoubleClick(test::SampleArticleNumbered("K050-1D-WS")));
        for (const std::string& text : TakeShown()) {
            EXPECT_EQ(text.find("Range check error"), std::string::npos);
            EXPECT_EQ(text.find("Integer overflow"), std::string::npos);
        }
        EXPECT_NO_THROW(test::GrundrissUndSkizze());
    }
}

// The bits of a Single NaN, as a damaged file holds them in an Integer field.
constexpr std::int32_t kNaNBits = 0x7FC00000;

// The first chain of an empty room starts off the walls beside the corner cut-out its alignment and the
// camera pick, by the cut-out's width along x or its depth along z. A cut-out that puts that start beyond
// what the pieces' meshes take fails every placement there, so the file is refused at Open: the plan shown
// stays and the file is untouched. The cut-out's place is not reckoned with there, and a cut-out the room
// form makes opens and places under the alignment that meets it.
TEST_F(PlanRoomLimits, ACornerCutOutNoChainCanStartBesideIsRefusedAndAnyOtherPlaces) {
    struct Eckfall {
        const char* name;
        std::int32_t nummer;  // the cut-out 1..4
        TRaumEcke ecke;
        bool abgelehnt;
        std::uint8_t align;  // the alignment and the camera's yaw under which the first chain meets it
        float gier;
        const char* seed = nullptr;  // the file joins the plan file fuzz corpus under this name
        std::int32_t raumMass = 0;   // the room's width and depth; 0: the new plan's
    };
    const std::vector<Eckfall> faelle = {
        // The steps: corner 1 of the new plan's room used, its width the greatest Integer.
        {"1 width greatest", 1, {true, kMax, 800, 0, 0}, true, 1, 0.0f, "corner_start_beyond_reach.tesk3"},
        {"1 width NaN bits", 1, {true, kNaNBits, 800, 0, 0}, true, 1, 0.0f},
        {"1 depth greatest", 1, {true, 1000, kMax, 0, 0}, true, 2, 90.0f},
        {"1 depth NaN bits", 1, {true, 1000, kNaNBits, 0, 0}, true, 2, 90.0f},
        {"2 width greatest", 2, {true, kMax, 800, 4000, 0}, true, 2, 0.0f},
        {"2 depth NaN bits", 2, {true, 1000, kNaNBits, 4000, 0}, true, 1, 270.0f},
        {"3 width NaN bits", 3, {true, kNaNBits, 800, 4000, 3200}, true, 1, 180.0f},
        {"3 depth greatest", 3, {true, 1000, kMax, 4000, 3200}, true, 2, 270.0f},
        {"4 width NaN bits", 4, {true, kNaNBits, 800, 0, 3200}, true, 2, 180.0f},
        {"4 depth greatest", 4, {true, 1000, kMax, 0, 3200}, true, 1, 90.0f},
        {"1 x greatest", 1, {true, 1000, 800, kMax, 0}, false, 1, 0.0f},
        {"1 x NaN bits", 1, {true, 1000, 800, kNaNBits, 0}, false, 1, 0.0f},
        {"1 z greatest", 1, {true, 1000, 800, 0, kMax}, false, 2, 90.0f},
        {"1 z NaN bits", 1, {true, 1000, 800, 0, kNaNBits}, false, 2, 90.0f},
        // At the room form's limits: a start at the far wall of a room as large as the form makes it, and
        // one as far beyond it.
        {"1 at the form's limits", 1, {true, 32760, 32760, 0, 0}, false, 1, 0.0f, nullptr, 32760},
        {"3 at the form's limits", 3, {true, -32760, -32760, 65520, 65520}, false, 2, 270.0f, nullptr, 32760},
    };
    const std::string datei = dir.File("ecke.tesk3");
    for (const Eckfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        NewEmptyPlan();
        TRaum& raum = Kojen.Koje[1].Raum;
        if (fall.raumMass != 0) raum.WIDTH = raum.DEPTH = fall.raumMass;
        raum.Ecken[fall.nummer] = fall.ecke;
        SavedAsSeed(datei, KV_PLAN_CORPUS, fall.seed);
        if (!OpenedOverAPlan(datei, fall.abgelehnt)) continue;
        EXPECT_EQ(Kojen.Koje[1].Raum.Ecken[fall.nummer], fall.ecke);
        const test::CameraScope kamera;
        Option.ALIGN = fall.align;
        CameraPose.gier = fall.gier;
        EXPECT_FALSE(ElementIsEmpty(PlaceByDoubleClick(test::SampleArticleNumbered("K050-1D-WS"))));
        for (const std::string& text : TakeShown()) {
            EXPECT_EQ(text.find("Range check error"), std::string::npos);
            EXPECT_EQ(text.find("Integer overflow"), std::string::npos);
        }
    }
}

// The room blocks of the slots in use, as the plan file holds them.
std::vector<test::Bytes> Raeume() {
    std::vector<test::Bytes> raeume;
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s) {
        TFile_Buffer f;
        f.OpenForWrite();
        EXPECT_TRUE(RaumSave(Kojen.Koje[s].Raum, f)) << "room " << s;
        raeume.push_back(std::move(f.bytes));
    }
    return raeume;
}

class PlanRoomSeeds : public test::SamplePlacingTest {
protected:
    // The room form with the preset chosen (0: left as it is) and its fields changed by `aendern`, closed
    // with OK.
    void RoomByForm(std::int32_t preset, const std::function<void(TRoomFormFelder&)>& aendern) {
        TRoomFormFelder felder = form.FormShow();
        if (preset != 0) form.SpeedButtonPClick(preset);
        aendern(felder);
        ASSERT_TRUE(form.FormClose(true, felder));
        EXPECT_TRUE(TakeShown().empty());
    }
    // The Tesk5 wardrobe of the steps by a double click; where it stands.
    T3DObject Wardrobe() {
        const TElement ref = PlaceByDoubleClick(test::SampleArticleNumbered("T630-3D-WS"));
        EXPECT_FALSE(ElementIsEmpty(ref));
        return ElementIsEmpty(ref) ? T3DObject{} : GetElementObject(ref)->pos3D;
    }

    TRoomForm form;
};

// Each seed is the plan of its steps: opened, its rooms and pieces are the ones the steps made (the chain
// errors the file keeps are left aside, so that a seed stays one input whatever the room fit says of it).
// KV_UPDATE_GOLDEN=1 writes them afresh.
TEST_F(PlanRoomSeeds, TheFuzzSeedsHoldACornerCutOutAndAPartitionWallUnderASlope) {
    struct Saat {
        const char* name;
        std::function<void()> schritte;
    };
    const std::vector<Saat> saaten = {
        // Corner 1 cut out, 1.00 wide and 0.80 deep; the first piece starts beside it.
        {"corner_cut_out_touched.tesk3",
         [&] {
             RoomByForm(2, [](TRoomFormFelder& f) {
                 f.EditBreite = "5.00", f.EditTiefe = "4.00", f.EditE[1] = "1.00", f.EditE[2] = "0.80";
             });
             EXPECT_EQ(AktuellerRaum().Ecken[1], (TRaumEcke{.used = true, .width = 1000, .depth = 800}));
             EXPECT_EQ(Wardrobe().Coord.x, 1000.0f);
         }},
        // A wardrobe, partition wall V and a sloped ceiling over wall A.
        {"partition_wall_under_slope.tesk3",
         [&] {
             Wardrobe();
             RoomByForm(0, [this](TRoomFormFelder& f) {
                 f.EditBreite = "5.00", f.EditTiefe = "4.00", f.EditHoehe = "2.50";
                 form.SpeedButtonWallClick(true, false);
                 f.EditWand[1][1] = "0.00", f.EditWand[1][2] = "2.40";
                 f.EditWand[1][3] = "1.00", f.EditWand[1][4] = "2.50";
                 f.CBDach[1] = form.CBDachClickAll(1, true, [] {
                     TDachFormFelder dach = DachFormShow(1);
                     dach.Edit1 = "1.20", dach.Edit2 = "1.50";
                     return DachFormClose(1, dach) ? 1 : 2;
                 });
             });
             EXPECT_EQ(AktuellerRaum().Dachschraegen[1], (TDachschraege{true, 1200, 1500}));
             EXPECT_TRUE(test::PartitionWallsStandAsTyped());
         }},
    };
    for (const Saat& saat : saaten) {
        SCOPED_TRACE(saat.name);
        NewEmptyPlan();
        saat.schritte();
        const std::vector<test::Bytes> raeume = Raeume();
        const std::vector<test::ElementAbbild> stuecke = test::PlanAbbild();
        const std::string seed = std::string(KV_PLAN_CORPUS) + "/" + saat.name;
        if (std::getenv(test::kUpdateGoldenVariable) != nullptr) ASSERT_TRUE(SavePlan(seed, false));

        NewEmptyPlan();
        ASSERT_EQ(LoadPlan(PlanLoadState, seed, false), TPlanLadeErgebnis::Geladen)
            << "rewrite with " << test::kUpdateGoldenVariable << "=1";
        EXPECT_TRUE(TakeShown().empty());
        EXPECT_EQ(Raeume(), raeume);
        EXPECT_EQ(test::PlanAbbild(), stuecke);
    }
}

}  // namespace
}  // namespace kv
