// The plan invariant check of the test kit: a sound plan passes, and each broken rule is named.
#include "support/plan_invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/plan_fixture.h"

namespace kv {
namespace {

using test::FakeElement;

// Two slots in use, slot 2 current, chains in both, one with a sub-element and a cornice with lamps.
void SoundPlan(test::PlanScope& plan) {
    Kojen.Anzahl = 2;
    Kojen.Aktuell = 2;
    TKette& kette = plan.FakeChain(1, 3, TMRTesk3Classic, 4);
    plan.Sub(test::Ref(1, 3, 2, 1), std::make_unique<FakeElement>());
    // The counts sit at the highest values the check accepts: the cases below raise 20 sections,
    // 40 lamps and 10 cabinet lamps by one each and expect a failure. The lamps hang on section
    // 20, so the check has to walk as far as the last section.
    kette.Kranz.Teile.Anzahl = 20;
    kette.Kranz.Teile.Teil[20].Lampen.Anzahl = 40;
    kette.Kranz.Schraenke.Anzahl = 1;
    kette.Kranz.Schraenke.Schrank[1].LampenAnzahl = 10;
    plan.FakeChain(2, 50, TMRSelvanRinna, 3);
}

TEST(PlanInvariants, ASoundPlanPasses) {
    test::PlanScope plan;
    EXPECT_TRUE(test::PlanInvariantsHold()) << "the empty plan";
    SoundPlan(plan);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST(PlanInvariants, EachBrokenRuleIsNamed) {
    struct Case {
        const char* rule;
        std::function<void()> breakIt;
    };
    // Taken before a plan is built, so the cases rely on chain 3 of slot 1 staying at the same
    // place in the global Kojen while plans come and go. The lambdas change whatever it holds when
    // they run.
    TKette& kette = Kojen.Koje[1].Ketten[3];
    // The element counts are chosen against the 4 elements of chain (1,3): a count of 5 finds
    // nothing at 5, and a count of 3 leaves element 4 beyond it.
    const Case cases[] = {
        {"plan slots in use", [] { Kojen.Anzahl = 0; }},
        {"current plan slot", [] { Kojen.Aktuell = 3; }},
        {"plan slot 3 is numbered", [] { Kojen.Koje[3].Nummer = 1; }},
        {"is numbered (1,4)", [&] { kette.KettenNr = 4; }},
        {"is numbered (2,3)", [&] { kette.KojeNr = 2; }},
        {"counts 51 elements", [&] { kette.ElementCount = 51; }},
        {"misses its element at 5", [&] { kette.ElementCount = 5; }},
        {"beyond its count", [&] { kette.ElementCount = 3; }},
        {"element 2 calls itself (1,3,2,1,0)", [&] { kette.Elements[2]->ownPosition.Sub = 1; }},
        {"is unused but holds an element at 1", [&] { kette.used = false; }},
        {"cornice bound to (1,0)", [&] { kette.Kranz.KettenNr = 0; }},
        {"21 cornice sections", [&] { kette.Kranz.Teile.Anzahl = 21; }},
        {"section 20 lamps holds 41", [&] { kette.Kranz.Teile.Teil[20].Lampen.Anzahl = 41; }},
        {"section 1 positions holds -1", [&] { kette.Kranz.Teile.Teil[1].LampenPositionen.Anzahl = -1; }},
        {"-1 cornice cabinets", [&] { kette.Kranz.Schraenke.Anzahl = -1; }},
        {"cabinet 1: 11 lamps", [&] { kette.Kranz.Schraenke.Schrank[1].LampenAnzahl = 11; }},
    };
    for (const Case& c : cases) {
        // The scope belongs inside the loop. SoundPlan does not set the number of slot 3, for one,
        // so damage there would otherwise reach the cases that follow.
        test::PlanScope plan;
        SoundPlan(plan);
        c.breakIt();
        const ::testing::AssertionResult result = test::PlanInvariantsHold();
        EXPECT_FALSE(result) << c.rule;
        EXPECT_NE(std::string(result.message()).find(c.rule), std::string::npos) << result.message();
    }
}

TEST(PlanInvariants, AChainCreatedThroughTheFactoryGetsAFakeOfItsSeriesWhereTheSeriesHasAClass) {
    test::PlanScope plan;
    test::FakeCreators creators;
    struct Case {
        TModellReihe series;
        TElementKlasse klasse;
    };
    // Series and class need not share a name: TMRZenta6 is made as a Zenta5.
    const Case cases[] = {{TMRZenta6, TElementKlasse::Zenta5},
                          {TMRMirek, TElementKlasse::Mirek},
                          {TMRIvettaC, TElementKlasse::Ivetta},
                          {TMRPlannerIntern, TElementKlasse::PlannerIntern}};
    std::uint8_t kette = 1;
    for (const Case& c : cases) {
        plan.FakeChain(1, kette, c.series, 0);
        TMorvelElement* made = CreateElementByIndex(test::Ref(1, kette, 1), 5, 600, 2000);
        ASSERT_NE(made, nullptr) << int{c.series};
        EXPECT_EQ(made->Modellreihe, c.series);
        EXPECT_EQ(creators.calls.back().klasse, c.klasse) << int{c.series};
        EXPECT_EQ(creators.calls.back().at, test::Ref(1, kette, 1));
        // The chain was set up with 0 elements and the test counts the new one itself, since the
        // invariant check at the end rejects an element beyond the count.
        Kojen.Koje[1].Ketten[kette].ElementCount = 1;
        ++kette;
    }
    plan.FakeChain(1, kette, TMRWerbemittel, 0);
    EXPECT_EQ(CreateElementByIndex(test::Ref(1, kette, 1), 5, 600, 2000), nullptr)
        << "series 46 has no class";
    // Still the 4 calls of the loop: the series without a class returned null before it reached a
    // creator.
    EXPECT_EQ(creators.calls.size(), std::size(cases));
    EXPECT_TRUE(test::PlanInvariantsHold());
}

}  // namespace
}  // namespace kv
