// The start-up registration of the element classes: the factory takes the place of the stand-in, with
// the creator of every element class.
#include "elements/wiring/element_classes.h"

#include <gtest/gtest.h>

#include <memory>

#include "elements/core/element_factory.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/planner_intern_element.h"
#include "elements/general/data_series_elements.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/plan_fixture.h"

namespace kv {
namespace {

TEST(ElementClasses, StartUpMakesElementsThroughTheFactory) {
    test::HooksScope hooks;
    test::PlanScope plan;
    plan.catalogue.Publish(
        "general Modellreihe=37 Modellnummer=D100 Artikelnummer=D100-2T-WS Artikelname=29\n");
    // Three chains, one per case: a series with catalogue data, the planner's own series, and one
    // without a class.
    plan.Chain(1, 1, TMRDonsaExtra, 0);
    plan.Chain(1, 2, TMRPlannerIntern, 0);
    plan.Chain(1, 3, TMRNix, 0);
    const auto create = [](const TElement& at) { return ElementsHooks().CreateElementByIndex(at, 1, 0, 0); };
    EXPECT_EQ(create(test::Ref(1, 1, 1)), nullptr) << "the stand-in";
    {
        // The inner braces end this registration before the last check.
        const test::ElementClassesScope classes;
        // The temporary pointer lives until the end of the statement, so the cast result is still
        // valid when compared.
        EXPECT_NE(dynamic_cast<TJastelTelvaDonsaElement*>(create(test::Ref(1, 1, 1)).get()), nullptr);
        const std::unique_ptr<TMorvelElement> wand = create(test::Ref(1, 2, 1));
        // Stops the test on null, as wand is dereferenced next.
        ASSERT_NE(dynamic_cast<TPlannerInternElement*>(wand.get()), nullptr);
        EXPECT_EQ(wand->indexID, TPIOWand1);
        EXPECT_EQ(wand->ownPosition, test::Ref(1, 2, 1));
        EXPECT_EQ(create(test::Ref(1, 3, 1)), nullptr) << "a series without a class";
    }
    EXPECT_EQ(create(test::Ref(1, 1, 1)), nullptr) << "the scope puts the stand-in back";
}

}  // namespace
}  // namespace kv
