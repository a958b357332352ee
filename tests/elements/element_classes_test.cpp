// The start-up registration of the element classes: the factory takes the place of the stand-in.
#include "elements/element_classes.h"

#include <gtest/gtest.h>

#include <memory>

#include "elements/element_factory.h"
#include "elements/elements_hooks.h"
#include "support/hooks_scope.h"
#include "support/plan_fixture.h"

namespace kv {
namespace {

// Checks that element creation goes through a replaceable hook. Before RegisterElementClasses the
// hook returns null for a valid chain; afterwards the same call reaches the factory, which picks
// the creator by the chain's series.
TEST(ElementClasses, StartUpMakesElementsThroughTheFactory) {
    test::HooksScope hooks;
    test::PlanScope plan;
    plan.Chain(1, 1, TMRDonsaExtra, 0);
    // Registered before the first call, so the null there comes from the hook and not from a class
    // that lacks a creator.
    const test::CreatorScope creator(TElementKlasse::JastelTelvaDonsa,
                                     [](const TElement&, std::int32_t, std::int32_t, std::int32_t) {
                                         return std::make_unique<test::TestElement>();
                                     });
    EXPECT_EQ(ElementsHooks().CreateElementByIndex(test::Ref(1, 1, 1), 5, 0, 0), nullptr) << "the stand-in";

    RegisterElementClasses();
    EXPECT_NE(ElementsHooks().CreateElementByIndex(test::Ref(1, 1, 1), 5, 0, 0), nullptr);
    plan.Chain(1, 2, TMRNix, 0);
    EXPECT_EQ(ElementsHooks().CreateElementByIndex(test::Ref(1, 2, 1), 5, 0, 0), nullptr)
        << "a series without a class";
}

}  // namespace
}  // namespace kv
