// The one text form of an amount in cents.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// The amount with a decimal comma and two decimals, "-" before a negative one, no thousands
// separator: 5 gives "0,05", 123456 "1234,56", -12345 "-123,45". Independent of the process locale.
// 64 bits wide, so that a list's sum fits.
std::string PriceToStr(std::int64_t cents);

}  // namespace kv
