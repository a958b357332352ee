// Pricing the article list: factors in long double with ties to even, whole-unit rounding, set
// members, overflow and range errors, the 64-bit sum and the special discount.
#include "output/article_pricing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/runtime_error.h"
#include "base/text/price_text.h"
#include "support/listing_element.h"
#include "support/options_scope.h"

namespace kv {
namespace {

using test::ArticleLine;

// Checks how a single article line and a whole list are priced, and how a percentage discount is
// taken from a sum. Most cases go through Priced, which writes the factor and the rounding switch
// into the global Option, builds a line and has ArticleLinePrice fill in its total and factored
// unit price. The result depends on Option as it stands at the call, so the fixture first sets
// each factor to 100, which leaves amounts unchanged.
class ArticlePricingTest : public ::testing::Test {
protected:
    // Every factor at 100 but the one a case sets.
    ArticlePricingTest() {
        for (int i = 0; i < kCalcFactorCount; ++i) Option.CF[i] = 100.0f;
    }
    TArticleListItem Priced(std::int32_t quantity, std::int32_t unit, float factor, bool doRound = false) {
        Option.CF[CF_Zenta1] = factor;
        Option.DOROUND = doRound;
        TArticleListItem line = ArticleLine("M", "A", quantity, unit, CF_Zenta1);
        ArticleLinePrice(line);
        return line;
    }
    // As a member it is constructed before the constructor's body runs, so the scope is already in
    // place when the factors are overwritten.
    test::OptionsScope options;
};

TEST_F(ArticlePricingTest, TheFactorAppliesToTheWholeAmountWithTiesToEven) {
    struct Case {
        std::int32_t quantity, unit;
        float factor;
        bool doRound;
        std::int32_t total, unitAfter;
    };
    // The factor is a percentage of quantity times unit price: 3 x 1001 = 3003, half of it 1501.5,
    // gives 1502, whereas rounding the unit price first would give 3 x 500 = 1500. 500 at exactly
    // 112.7 would be 563.5 and go to the even 564, but the float lies just below 112.7, hence 563.
    const Case cases[] = {
        {3, 1001, 50.0f, false, 1502, 500},  // 1501.5 and 500.5 go to even
        {3, 1001, 50.0f, true, 1500, 500},   // the unit price is not rounded to whole units
        {1, 500, 85.3f, false, 427, 427},    // the float's exact value lies above the tie
        {1, 500, 112.7f, false, 563, 563},       {1, 500, 93.3f, false, 467, 467},
        {7, 12345, 100.0f, false, 86415, 12345}, {1, 0, 77.0f, false, 0, 0},
        {2, -1001, 50.0f, false, -1001, -500},
    };
    for (const Case& c : cases) {
        const TArticleListItem line = Priced(c.quantity, c.unit, c.factor, c.doRound);
        EXPECT_EQ(line.lineTotal, c.total) << c.quantity << " x " << c.unit << " at " << c.factor;
        EXPECT_EQ(line.factoredUnitPrice, c.unitAfter) << c.quantity << " x " << c.unit << " at " << c.factor;
    }
}

TEST_F(ArticlePricingTest, WholeUnitsRoundTiesToEven) {
    // A whole unit is 100: 250 is 2.5 units and goes to the even 2, while 350 is 3.5 and goes to
    // 4.
    const std::int32_t totals[][2] = {{149, 100}, {150, 200},   {151, 200},   {250, 200},
                                      {350, 400}, {1250, 1200}, {-250, -200}, {0, 0}};
    for (const auto& t : totals) EXPECT_EQ(Priced(1, t[0], 100.0f, true).lineTotal, t[1]) << t[0];
}

TEST_F(ArticlePricingTest, ASetMemberCostsNothingAndKeepsItsUnitPriceAfterTheFactor) {
    TArticleListItem line = ArticleLine("", "", 4, 2500);
    line.notPriced = true;
    // Stale values show what pricing writes: the total must be reset to 0, the unit price left
    // alone.
    line.lineTotal = 999;
    line.factoredUnitPrice = 1234;
    ArticleLinePrice(line);
    EXPECT_EQ(line.lineTotal, 0);
    EXPECT_EQ(line.factoredUnitPrice, 1234);
}

TEST_F(ArticlePricingTest, OverflowAndRangeAreRunTimeErrors) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // 2 x (kMax / 2 + 1) is 2147483648, one past the 32-bit maximum, so the product overflows even
    // at a factor of 100.
    EXPECT_THROW(Priced(2, kMax / 2 + 1, 100.0f), EIntOverflow);
    EXPECT_NO_THROW(Priced(1, kMax, 100.0f));
    EXPECT_THROW(Priced(1, kMax, 101.0f), ERangeError);  // the total leaves 32 bits
    EXPECT_THROW(Priced(1, 100, std::numeric_limits<float>::quiet_NaN()), ERangeError);
    TArticleListItem line = ArticleLine("M", "A", 1, 100);
    // One past the last valid index, as the factors run from 0 to kCalcFactorCount - 1.
    line.calcFactorIndex = static_cast<TCalcFactorIndex>(kCalcFactorCount);
    EXPECT_THROW(ArticleLinePrice(line), ERangeError);
}

TEST_F(ArticlePricingTest, TheSumAddsEveryTotalIn64Bits) {
    TArticleList list;
    // Three such lines make 6,000,000,000, which no 32-bit sum could hold; the member's 2 x 500
    // must add nothing.
    constexpr std::int32_t kUnit = 2'000'000'000;
    for (int i = 0; i < 3; ++i) ArticleListLine(list, ArticleListAdd(list)) = ArticleLine("M", "A", 1, kUnit);
    TArticleListItem& member = ArticleListLine(list, ArticleListAdd(list));
    member = ArticleLine("", "", 2, 500);
    member.notPriced = true;
    ArticleListPrice(list);
    EXPECT_EQ(list.sum, 3 * std::int64_t{kUnit});
    EXPECT_EQ(PriceToStr(list.sum), "60000000,00");
}

TEST(ArticleListDiscount, WholeCentsTowardZero) {
    struct Case {
        std::int64_t sum;
        std::int32_t percent;
        std::int64_t discount;
    };
    // 3 percent of 999 is 29.97, cut to 29, and of -999 it is -29.97, cut to -29 rather than
    // floored to -30.
    const Case cases[] = {
        {10000, 3, 300}, {999, 3, 29},  {-999, 3, -29},
        {0, 50, 0},      {12345, 0, 0}, {6'000'000'000, 10, 600'000'000},
    };
    for (const Case& c : cases) EXPECT_EQ(ArticleListDiscount(c.sum, c.percent), c.discount) << c.sum;
    // The discount itself would fit into 64 bits; it is the sum times 3 that does not.
    EXPECT_THROW(ArticleListDiscount(std::numeric_limits<std::int64_t>::max() / 2, 3), EIntOverflow);
}

}  // namespace
}  // namespace kv
