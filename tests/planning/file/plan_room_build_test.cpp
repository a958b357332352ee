// Opening a plan whose room cannot be built, with the subsystems started as the planner starts them: the
// file is refused as any unreadable file is, and the plan shown before it stays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/plan_record.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/plan_load_state.h"
#include "planning/planning_seams.h"
#include "support/file_bytes.h"
#include "support/plan_file_fixture.h"
#include "support/sample_placing.h"

namespace kv {
namespace {

using PlanRoomBuildTest = test::SamplePlacingTest;

// Before the room form bounded them, a partition wall could stand 20 km from wall A. Its placement while
// the room is built raises; the room build runs in every load, and in every way back a load takes.
TEST_F(PlanRoomBuildTest, APlanWhosePartitionWallCannotBePlacedIsRefusedAndThePlanShownStays) {
    Kojen.Koje[1].Raum.Trennwaende[1] = {.present = true, .distanceA = 20000000};
    const std::string datei = dir.File("trennwand.tesk3");
    ASSERT_TRUE(SavePlan(datei, false));
    const test::Bytes gespeichert = test::ReadFileBytes(datei);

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

}  // namespace
}  // namespace kv
