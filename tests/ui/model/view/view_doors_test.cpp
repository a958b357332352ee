// The door command, hiding the doors and the door timer over a plan of fake elements.
#include "ui/model/view/view_doors.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/startup_state.h"
#include "elements/core/element_globals.h"
#include "elements/core/marked_elements.h"
#include "planning/plan_load_state.h"
#include "storage/options.h"
#include "support/placing_fixture.h"

namespace kv {
namespace {

using test::FakeElement;
using test::Ref;

// The constructor lays out chain 1 with two elements, the second holding one sub-element, and
// chain 2 with a single element, so a test can tell marked from unmarked and top-level from nested
// doors.
class DoorsTest : public test::PlacingTest {
protected:
    DoorsTest() {
        plan.FakeChain(1, 1, TMRTuvikA, 2);
        plan.FakeChain(1, 2, TMRTuvikA, 1);
        plan.Sub(Ref(1, 1, 2, 1), std::make_unique<FakeElement>(TMRTuvikA));
        PlannerStarted = true;
        Option.DOORANIM = true;
    }
    // These are globals that outlive the fixture. Without the reset, a test that hides the doors
    // or sets the busy flag would change the start of the next one.
    ~DoorsTest() override {
        PlannerStarted = false;
        PlanLoadState.busy = false;
        DoorsShown = true;
    }
    FakeElement& E(int kette, int pos, int sub = 0) { return plan.Fake(Ref(1, kette, pos, sub)); }
    // Counts the entries in the fake's call log. Tests compare it before and after a step, as
    // earlier steps may already have built the element.
    static int Builds(const FakeElement& e) {
        return static_cast<int>(std::count(e.calls.begin(), e.calls.end(), "BuildMeshes"));
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) TimerAnimationTimer();
    }
};

// Marking runs against plan order on purpose: element 2, still closed, is marked first. If marking
// order decided, both would open to 80 instead of closing to 0.
TEST_F(DoorsTest, TheFirstMarkedElementVisitedDecidesForAll) {
    E(1, 1).solloffenheit = 80;  // the first visited is open: both close
    E(2, 1).solloffenheit = 80;  // not marked: stays
    MarkedListAdd(Ref(1, 1, 2));
    MarkedListAdd(Ref(1, 1, 1));
    Button_DoorClick();
    EXPECT_EQ(E(1, 1).solloffenheit, 0);
    EXPECT_EQ(E(1, 2).solloffenheit, 0);
    EXPECT_EQ(E(2, 1).solloffenheit, 80);
    EXPECT_EQ(E(1, 1).offenheit, 0) << "with DOORANIM the timer moves it";

    // With nothing marked the click covers the whole plan, sub-element included. E(1, 1) now has
    // target 0, so all go to 80.
    MarkedListClear();
    Option.DOORANIM = false;
    Button_DoorClick();
    for (FakeElement* e : {&E(1, 1), &E(1, 2), &E(1, 2, 1), &E(2, 1)}) {
        EXPECT_EQ(e->solloffenheit, 80);
        EXPECT_EQ(e->offenheit, 80) << "without DOORANIM the door jumps";
    }
}

TEST_F(DoorsTest, TheTimerStepsTwoTowardTheTargetAndNeverPast) {
    FakeElement& e = E(1, 1);
    e.offenheit = 79;
    e.solloffenheit = 80;
    Ticks(1);
    EXPECT_EQ(e.offenheit, 80);
    // 39 ticks of 2 give 78, and the 40th lands on 80.
    e.offenheit = 0;
    Ticks(39);
    EXPECT_EQ(e.offenheit, 78);
    Ticks(1);
    EXPECT_EQ(e.offenheit, 80);
    const int builds = Builds(e);
    Ticks(5);
    EXPECT_EQ(Builds(e), builds) << "a door at its target is not rebuilt";
    // Its target is still 0, so this also covers the closing direction.
    E(1, 2, 1).offenheit = 10;
    Ticks(1);
    EXPECT_EQ(E(1, 2, 1).offenheit, 8) << "sub-elements move too";
}

TEST_F(DoorsTest, AnOpeningOf150SettlesAt100AfterOneTick) {
    FakeElement& e = E(1, 1);
    e.offenheit = e.solloffenheit = 150;
    Ticks(1);
    EXPECT_EQ(e.offenheit, 100);
    const int builds = Builds(e);
    Ticks(3);
    EXPECT_EQ(Builds(e), builds);
}

// Each condition is blocked alone, with the one before it restored. A single check at the end is
// enough, since any step taken would have left the opening above 0.
TEST_F(DoorsTest, NoStepWhileAPlanLoadsBeforeStartUpOrWithoutDooranim) {
    FakeElement& e = E(1, 1);
    e.solloffenheit = 80;
    PlanLoadState.busy = true;
    Ticks(1);
    PlanLoadState.busy = false;
    PlannerStarted = false;
    Ticks(1);
    PlannerStarted = true;
    Option.DOORANIM = false;
    Ticks(1);
    EXPECT_EQ(e.offenheit, 0);
}

TEST_F(DoorsTest, HidingTheDoorsRebuildsEverySlot) {
    const int builds = Builds(E(2, 1));
    EXPECT_FALSE(Button_DoorHideClick());
    EXPECT_FALSE(DoorsShown);
    EXPECT_GT(Builds(E(2, 1)), builds);
    EXPECT_TRUE(Button_DoorHideClick());
}

}  // namespace
}  // namespace kv
