// The fixture of the placing and recalculating tests: every hook at its stand-in, the scripted main window
// with the chain services installed, an empty plan whose slot 1 is a 4000 x 5000 room, fake elements for
// every element class, the options in German, and message boxes that record what they show.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/message_box.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/plan_invariants.h"
#include "support/planning_fake.h"
#include "support/platform_fakes.h"

namespace kv::test {

class PlacingTest : public ::testing::Test {
protected:
    PlacingTest() {
        platform::SetMessageBoxes(&boxes);
        plan.Room(1, {.height = 2500, .width = 4000, .depth = 5000});
        Option.INSERTION = 1;
        Option.ALIGN = 1;
    }
    ~PlacingTest() override { platform::SetMessageBoxes(nullptr); }

    // The texts of the message boxes shown, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const RecordingBoxes::Shown& box : boxes.shown) texts.push_back(box.text);
        return texts;
    }

    HooksScope hooks;
    OptionsScope options;
    PlanScope plan{1};
    PlanningFake fake;
    FakeCreators creators;
    RecordingBoxes boxes;
};

}  // namespace kv::test
