// Tests of the plan record: the chain error set's bits and the ownership of element objects.
#include "elements/core/plan_record.h"

#include <gtest/gtest.h>

#include "support/plan_fixture.h"

namespace kv {
namespace {

// Checks two rules of the plan record: an error occupies the bit that its ordinal names in the
// chain error set, and destroying a slot frees the elements below it. The first test sends sample
// errors through Include, Contains and Exclude, each on a fresh set; the second counts live
// objects.
TEST(KettenFehlerSet, BitNHoldsTheValueOfOrdinalN) {
    struct Case {
        TKettenFehler fehler;
        std::uint32_t bit;
    };
    for (const Case& c :
         {Case{TKettenFehler::TKFRaummasse, 1u << 0}, Case{TKettenFehler::TKFZentaKranz, 1u << 1},
          Case{TKettenFehler::TKFNoSonder, 1u << 10}, Case{TKettenFehler::TKFInstabil, 1u << 15},
          Case{TKettenFehler::TKFGriffLeistenfehlen, 1u << 25}}) {
        TKettenFehlerSet set;
        set.Include(c.fehler);
        EXPECT_EQ(set.bits, c.bit);
        EXPECT_TRUE(set.Contains(c.fehler));
        set.Exclude(c.fehler);
        EXPECT_TRUE(set.Empty());
    }
    // Ordinals start at 0, so the last one, 25, plus one is the count, 26.
    EXPECT_EQ(static_cast<int>(TKettenFehler::TKFGriffLeistenfehlen) + 1, kKettenFehlerCount);
}

TEST(PlanRecord, AChainOwnsItsElementsAndTheirSubElements) {
    struct Counted : test::TestElement {
        explicit Counted(int& alive) : alive_(alive) { ++alive_; }
        ~Counted() override { --alive_; }
        int& alive_;
    };
    // Must outlive the slot in the inner block, since the destructors run there still write
    // through their reference to it.
    int alive = 0;
    {
        TKoje koje;
        koje.Ketten[50].Elements[1] = std::make_unique<Counted>(alive);
        koje.Ketten[50].Elements[1]->SubElements[25] = std::make_unique<Counted>(alive);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace kv
