// The one text form of an amount in cents.
#include "elements/articles/price_text.h"

#include <cstdlib>

namespace kv {

std::string PriceToStr(std::int32_t cents) {
    // In 64 bits, so that the most negative amount has an absolute value too.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(cents)));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, 1, ',');
    return cents < 0 ? "-" + digits : digits;
}

}  // namespace kv
