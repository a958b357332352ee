// Every row of the sample catalogue placed alone into an empty room by a double click, as a dealer does:
// the plan the planner then shows is saved, opened again and is the same plan, saved alike; a placement
// that is refused leaves the plan as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "planning/file/plan_file.h"
#include "planning/plan_load_state.h"
#include "support/sample_placing.h"

namespace kv {
namespace {

using SampleRowsPlacingTest = test::SamplePlacingTest;

constexpr const char* kDatei = "sweep.tesk3";

TEST_F(SampleRowsPlacingTest, EveryRowPlacedAloneIsSavedAndOpensAsTheSamePlan) {
    const std::vector<test::SampleArticle> artikel = test::SampleArticles();
    ASSERT_GT(artikel.size(), 300u) << "the sample catalogue's article rows";
    int platziert = 0;
    for (const test::SampleArticle& a : artikel) {
        SCOPED_TRACE(test::SampleArticleName(a));
        NewEmptyPlan();
        const std::string leer = test::PlanDump();
        const TElement neu = PlaceByDoubleClick(a);
        TakeShown();  // what placing said is the series walk's concern; here the plan counts
        if (ElementIsEmpty(neu)) {
            // Refused, with or without its message: nothing changed.
            EXPECT_EQ(test::PlanDump(), leer);
            continue;
        }
        ++platziert;
        EXPECT_GE(ElementCount(), 1);
        const std::string gezeigt = test::PlanDump();
        if (!SavePlan(kDatei, true)) {
            ADD_FAILURE() << "the plan shown cannot be saved:\n" << gezeigt;
            continue;
        }
        const test::Bytes gespeichert = test::RamFileBytes(kDatei);
        if (LoadPlan(PlanLoadState, kDatei, true) != TPlanLadeErgebnis::Geladen) {
            ADD_FAILURE() << "the plan saved does not open:\n" << gezeigt;
            continue;
        }
        EXPECT_EQ(TakeShown(), std::vector<std::string>{}) << "opening the plan";
        EXPECT_EQ(test::PlanDump(), gezeigt);
        ASSERT_TRUE(SavePlan(kDatei, true));
        EXPECT_EQ(test::RamFileBytes(kDatei), gespeichert) << "saved again after opening";
    }
    EXPECT_GT(platziert, 250) << "most rows stand alone";
}

}  // namespace
}  // namespace kv
