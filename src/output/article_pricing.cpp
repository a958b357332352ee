// Pricing of the article list: factors, rounding, the sum and the special discount.
#include "output/article_pricing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/checked.h"
#include "base/runtime_error.h"
#include "storage/options.h"

namespace kv {
namespace {

// To the nearest integer, ties to even, under the default rounding mode; NaN and values beyond 32 bits
// are range errors rather than an undefined conversion.
std::int32_t RoundToInt32(long double value) {
    const long double rounded = std::nearbyintl(value);
    // Written as a negated range test so that NaN is caught: each comparison with NaN is false,
    // and the negation then raises the error.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max()))
        throw ERangeError();
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

std::int32_t ApplyCalcFactor(std::int32_t value, float factor) {
    return RoundToInt32(static_cast<long double>(value) * static_cast<long double>(factor) / 100.0L);
}

std::int32_t RoundToWholeUnits(std::int32_t total) {
    const std::int64_t units = RoundToInt32(static_cast<long double>(total) / 100.0L);
    // The product is formed in 64 bits and only then narrowed: 1250 becomes 12.5, then 12 units,
    // then 1200.
    return CheckedNarrow<std::int32_t>(units * 100);
}

void ArticleLinePrice(TArticleListItem& line) {
    // Set members leave before the factor table is read; their cost is carried by the set line
    // that replaced them.
    if (line.notPriced) {
        line.lineTotal = 0;
        return;
    }
    const float factor = Option.CF[line.calcFactorIndex];
    // Multiplying before the factor keeps it to one rounding: 3 x 333 at factor 50 is 499.5, so
    // 500, while rounding the unit price first would give 166 x 3 = 498.
    const std::int32_t amount = CheckedMul(line.quantity, line.unitPrice);
    line.lineTotal = ApplyCalcFactor(amount, factor);
    line.factoredUnitPrice = ApplyCalcFactor(line.unitPrice, factor);
    if (Option.DOROUND) line.lineTotal = RoundToWholeUnits(line.lineTotal);
}

void ArticleListPrice(TArticleList& list) {
    list.sum = 0;
    for (std::int32_t n = 1; n <= list.count; ++n) {
        TArticleListItem& line = list.lines[n];
        ArticleLinePrice(line);
        // Adds the totals as rounded, so the sum matches the lines: with whole units on, two lines
        // of 250 give 200 + 200 = 400.
        list.sum = CheckedAdd<std::int64_t>(list.sum, line.lineTotal);
    }
}

bool ArticleListHasOnRequest(const TArticleList& list) {
    for (std::int32_t n = 1; n <= list.count; ++n) {
        const TArticleListItem& line = list.lines[n];
        if (!line.notPriced && line.lineTotal <= 0) return true;
    }
    return false;
}

std::int32_t DiscountPercent(std::int32_t percent) {
    return std::clamp(percent, kDiscountMin, kDiscountMax);
}

std::int64_t ArticleListDiscount(std::int64_t sum, std::int32_t percent) {
    // Multiplied first, since percent / 100 in integers would be 0 for everything below 100: 999
    // at 10 percent is 9990 / 100 = 99.
    return CheckedMul<std::int64_t>(sum, percent) / 100;
}

}  // namespace kv
