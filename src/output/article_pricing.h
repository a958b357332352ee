// Pricing of the article list: every line's total and unit price after its calculation factor, the
// list's sum, and the customer's special discount on it. All amounts are in cents.
#pragma once

#include <cstdint>

#include "elements/core/article_list.h"

namespace kv {

// R(value x factor / 100): the product and the quotient in long double (64-bit mantissa) from the
// factor's exact float value, rounded to the nearest with ties to even. A result outside 32 bits (or a
// factor that is not a number) raises ERangeError.
std::int32_t ApplyCalcFactor(std::int32_t value, float factor);

// A total rounded to whole currency units, ties to even: 250 gives 200, 350 gives 400. ERangeError
// when the result leaves 32 bits.
std::int32_t RoundToWholeUnits(std::int32_t total);

// Prices one line with the factor of its index (Option.CF; an index beyond the table raises
// ERangeError) and the rounding option: a set member totals 0 and keeps its unit price after the
// factor; otherwise quantity x unit price (EIntOverflow beyond 32 bits) after the factor, and the unit
// price after the factor alike (never rounded to whole units).
void ArticleLinePrice(TArticleListItem& line);

// Prices every line 1..count in order and sets the sum of their totals (64 bits).
void ArticleListPrice(TArticleList& list);

// The special discount's range in whole percent, as the customer window takes it: none below, the whole
// price above.
inline constexpr std::int32_t kDiscountMin = 0;
inline constexpr std::int32_t kDiscountMax = 100;
// A discount as the customer window holds it: `percent` brought within kDiscountMin..kDiscountMax. A plan
// from a damaged file may store any Integer; the list, its sum and the printed order take the stored value
// through here, and the plan keeps it as stored.
std::int32_t DiscountPercent(std::int32_t percent);

// The special discount on a sum: sum x percent / 100 in whole cents, rounded toward zero, in 64 bits
// (EIntOverflow when even those do not hold the product).
std::int64_t ArticleListDiscount(std::int64_t sum, std::int32_t percent);

// Whether a line that is not a set member is on request (a total of 0 or less: its price column reads
// "Auf Anfrage"), so that the sum leaves it out and must not read as the whole price.
bool ArticleListHasOnRequest(const TArticleList& list);

}  // namespace kv
