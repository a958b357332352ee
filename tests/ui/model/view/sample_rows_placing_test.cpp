// Every row of the sample catalogue placed alone into an empty room by a double click, as a dealer does:
// the plan the planner then shows is saved, opened again and is the same plan, saved alike; a placement
// that is refused leaves the plan as it was; a piece placed stands in the room without the collision
// warning, but for the few that are not made to stand alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "planning/file/plan_file.h"
#include "planning/plan_load_state.h"
#include "support/sample_placing.h"
#include "ui/model/view/view_texts.h"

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

// The rows that rightly draw the collision warning when placed alone into the empty room. Two are top
// units for a chest, built centred on their place so that they stand on the middle of the chest below
// them: alone at the wall a new run starts at, their left half stands in the wall. The Tesk3 double unit
// is built to stand in front of its partner, back by its depth and 100 mm: alone, it stands in the wall.
// The Olvena design bed's corner fittings reach 4 mm past its rail at x = 0, into that wall.
const std::set<std::string> kNichtAlleinStehend = {
    "OL108-AS-WS",   // Olvena top cabinet for a chest (kind 8)
    "OL202-160-WS",  // Olvena design bed (kind 1, height code 83)
    "T536-DK-WS",    // Tesk3 double unit (type 36)
    "TV314-AF-SO",   // Tolva2 top unit for chests (kind 14)
};

TEST_F(SampleRowsPlacingTest, EveryRowPlacedAloneStandsInTheEmptyRoom) {
    const std::string warnung = AnsichtText(TAnsichtText::EinfuegenNichtMoeglich);
    std::set<std::string> gewarnt;
    for (const test::SampleArticle& a : test::SampleArticles()) {
        SCOPED_TRACE(test::SampleArticleName(a));
        NewEmptyPlan();
        PlaceByDoubleClick(a);
        const std::vector<std::string> gezeigt = TakeShown();
        if (std::find(gezeigt.begin(), gezeigt.end(), warnung) == gezeigt.end()) continue;
        gewarnt.insert(a.artikelnummer);
        EXPECT_TRUE(kNichtAlleinStehend.contains(a.artikelnummer))
            << "the collision warning in an empty room";
    }
    // The list names no row that stands alone after all.
    EXPECT_EQ(gewarnt, kNichtAlleinStehend);
}

}  // namespace
}  // namespace kv
