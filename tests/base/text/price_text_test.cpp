// The text form of amounts in cents.
#include "base/text/price_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

namespace kv {
namespace {

// Checks that PriceToStr writes a signed 64-bit count of cents with a decimal comma, two decimals
// and no thousands separator. Both tests walk the same table, first under the locale in force and
// then, where it is installed, under a German one.
struct PriceCase {
    std::int64_t cents;
    const char* text;
};
constexpr PriceCase kPriceCases[] = {
    {0, "0,00"},
    {5, "0,05"},
    {99, "0,99"},
    {100, "1,00"},
    {123, "1,23"},
    {123456, "1234,56"},
    {-5, "-0,05"},
    {-99, "-0,99"},
    {-100, "-1,00"},
    {-12345, "-123,45"},
    {std::numeric_limits<std::int32_t>::max(), "21474836,47"},
    {std::numeric_limits<std::int32_t>::min(), "-21474836,48"},
    // A list's sum is 64 bits wide.
    {std::int64_t{1} << 40, "10995116277,76"},
    {std::numeric_limits<std::int64_t>::max(), "92233720368547758,07"},
    {std::numeric_limits<std::int64_t>::min(), "-92233720368547758,08"},
};

TEST(PriceToStr, ACommaBeforeTheLastTwoDigits) {
    for (const PriceCase& c : kPriceCases) EXPECT_EQ(PriceToStr(c.cents), c.text) << c.cents;
}

TEST(PriceToStr, TheSameUnderACommaLocale) {
    // Copied into a string, because a later setlocale call may overwrite the buffer it returned.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no comma-decimal locale";
    // Collected first and compared after the old locale is back, so failure messages are not
    // printed under the German one.
    std::string texts[std::size(kPriceCases)];
    for (std::size_t i = 0; i < std::size(kPriceCases); ++i) texts[i] = PriceToStr(kPriceCases[i].cents);
    std::setlocale(LC_ALL, saved.c_str());
    for (std::size_t i = 0; i < std::size(kPriceCases); ++i) EXPECT_EQ(texts[i], kPriceCases[i].text);
}

}  // namespace
}  // namespace kv
