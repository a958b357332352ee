// The one text form of an amount in cents.
#include "base/text/price_text.h"

#include <cstdint>

namespace kv {

std::string PriceToStr(std::int64_t cents) {
    // Unsigned, so that the most negative amount has an absolute value too.
    const std::uint64_t magnitude =
        cents < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, 1, ',');
    return cents < 0 ? "-" + digits : digits;
}

}  // namespace kv
