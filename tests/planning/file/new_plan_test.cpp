// The new plan: what it empties, what it keeps, the options read again, and the plan's name.
#include "planning/file/new_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/sys.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "storage/database.h"
#include "storage/options.h"
#include "support/file_bytes.h"
#include "support/log_file.h"
#include "support/plan_file_fixture.h"
#include "support/plan_invariants.h"

namespace kv {
namespace {

// The hooks write into one shared list, so a test can check both the order of the callbacks and
// the state each one saw.
class NewPlanTest : public test::PlanFileTest {
protected:
    // NewPlanCounter is a global that the tests overwrite, so its value is taken here and put back
    // by the destructor.
    NewPlanTest() : counter(NewPlanCounter) {
        // The settings file the new plan reads: millimetres become centimetres, a carcass answer is kept.
        test::WriteFileBytes(SysUserFolder() + "options.ini",
                             test::Bytes(kOptionen.begin(), kOptionen.end()));
        // METRICS is noted at the moment of the call: "METRICS 1" can only appear if the options
        // were read before the room was built.
        PlanningHooks().BuildRoomMeshes = [this](std::int32_t koje) {
            calls.push_back("room " + std::to_string(koje) + " METRICS " + std::to_string(Option.METRICS));
        };
        PlanningHooks().RefreshCaption = [this] { calls.push_back("caption " + GetPlanName()); };
    }
    ~NewPlanTest() override { NewPlanCounter = counter; }

    // Both values differ from the 3 the test sets beforehand, and KORPUS=2 also differs from the
    // expected 0, so neither a leftover nor the file's value can pass for it.
    static constexpr std::string_view kOptionen =
        "[GENERAL]\r\nVERSION=22.0.2.2\r\nMETRICS=1\r\nKORPUS=2\r\n";
    test::LogFileScope log;
    std::int32_t counter;
    std::vector<std::string> calls;
};

TEST_F(NewPlanTest, EmptiesThePlanAndKeepsWhatItMust) {
    for (const bool keepCommission : {false, true}) {
        SCOPED_TRACE(keepCommission ? "keeping the commission" : "a new customer");
        BuildRichPlan();
        const TKomission kommission = Komission;
        const auto texte = TextObjekt;
        MarkedListSet(test::Ref(2, 2, 1));
        PlanFileName = "alt.tesk3";
        Option.METRICS = 3;
        Option.KORPUS = 3;
        // Gives the undo ring recorded steps, so that the zero count expected after NewPlan means
        // something.
        PlanerUndo.ResetUndo();
        PlanerUndo.AddElement();
        PlanerUndo.MoveElement(test::Ref(2, 2, 1));
        NewPlanCounter = 5;
        // Without this the second pass would still hold the two entries of the first.
        calls.clear();

        NewPlan(keepCommission);

        // Texts 1 to 6 follow the flag; text 7 stays in both passes.
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(Komission.Text[i], keepCommission ? kommission.Text[i] : "") << i;
        EXPECT_EQ(Komission.Text[7], kommission.Text[7]);
        EXPECT_EQ(Option.METRICS, 1) << "the options are read again";
        EXPECT_EQ(Option.KORPUS, 0) << "whatever the settings file holds";
        EXPECT_EQ(MemoArtikelliste, "");
        EXPECT_EQ(SpecialDiscount, 0);
        for (const TKameraSave& view : KameraSlots) EXPECT_FALSE(view.IsSet);
        EXPECT_EQ(PlanFileName, "");
        EXPECT_EQ(TextObjekt, texte);
        EXPECT_EQ(MarkedElements.Count, 0);
        EXPECT_EQ(Kojen.Anzahl, 1);
        EXPECT_EQ(Kojen.Aktuell, 1);
        EXPECT_TRUE(test::PlanAbbild().empty());
        EXPECT_TRUE(test::PlanInvariantsHold());
        // the room after the options, the caption last with the plan's new number
        EXPECT_EQ(calls, (std::vector<std::string>{"room 1 METRICS 1", "caption Neuer Plan 6"}));
        EXPECT_EQ(NewPlanCounter, 6);

        EXPECT_EQ(PlanerUndo.itsUndoCount, 0);
        EXPECT_EQ(PlanerUndo.itsActUndo, 1);
        EXPECT_FALSE(fake.undoButton);
        EXPECT_FALSE(fake.redoButton);
        EXPECT_FALSE(PlanerUndo.UndoLastAction());
        EXPECT_FALSE(PlanerUndo.RedoLastUndo());
        EXPECT_TRUE(test::UndoRingHolds(PlanerUndo, fake));
        // the first drag of the new plan records
        PlanerUndo.MoveElement(test::Ref(2, 2, 1));
        // The same reference was moved before NewPlan, so a count going from 0 to 1 shows that
        // this move is not taken as a continuation of the earlier one.
        EXPECT_EQ(PlanerUndo.itsUndoCount, 1);
    }
}

TEST_F(NewPlanTest, TheFirstPlanAfterStartUpIsNumberTwo) {
    // NewPlan raises the counter before the name is formed, hence 1 gives "Neuer Plan 2".
    NewPlanCounter = 1;  // as the program starts
    NewPlan(false);
    EXPECT_EQ(GetPlanName(), "Neuer Plan 2");
    // No new plan is made here: GetPlanName picks the wording at each call, and the number stays
    // 2.
    Option.LANGUAGE = TLanguage::English;
    EXPECT_EQ(GetPlanName(), "New plan 2");
    // A file name takes precedence over the numbered name and comes back whole, path included.
    PlanFileName = "/home/kunde/Planungen/Bad.tesk3";
    EXPECT_EQ(GetPlanName(), "/home/kunde/Planungen/Bad.tesk3");
}

}  // namespace
}  // namespace kv
