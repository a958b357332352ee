// Number and text conversions, checked under the C locale and under a comma-decimal locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "base/runtime_error.h"
#include "base/text/text_helpers.h"

namespace kv {
namespace {

// Runs every test once under "C" and once under a locale whose decimal point is ",".
class TextHelpersUnderLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (std::string(GetParam()) == "C") {
            ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
            return;
        }
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"}) {
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::string(std::localeconv()->decimal_point) == ",")
                break;
            std::setlocale(LC_ALL, "C");
        }
        if (std::string(std::localeconv()->decimal_point) != ",")
            GTEST_SKIP() << "no comma-decimal locale installed (locale -a)";
        // The locale really reaches the C library: printf writes the comma.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 12.5);
        ASSERT_STREQ(buffer, "12,5");
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

INSTANTIATE_TEST_SUITE_P(Locales, TextHelpersUnderLocale, ::testing::Values("C", "comma"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(TextHelpersUnderLocale, FloatToTextIsFixedPointWithADecimalPoint) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {12.5f, 1, "12.5"},
        {0.1f, 3, "0.100"},
        {-3.0f, 0, "-3"},
        {1234567.0f, 2, "1234567.00"},  // no thousands separator
        {3.0e9f, 0, "3000000000"},      // no exponent
        // Exact binary ties round to the even digit.
        {2.5f, 0, "2"},
        {3.5f, 0, "4"},
        {0.125f, 2, "0.12"},
        {-0.25f, 1, "-0.2"},
        // 1.005 is 1.00499999523... as a float: below the tie.
        {1.005f, 2, "1.00"},
        {0.5f, 0, "0"},
        {0.51f, 0, "1"},
        // A negative value that rounds to zero carries no sign.
        {-0.04f, 1, "0.0"},
        {-0.0f, 2, "0.00"},
        {-0.6f, 0, "-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToText(c.value, c.decimals), c.text)
            << c.value << " with " << c.decimals << " decimals";
}

TEST_P(TextHelpersUnderLocale, FloatToTextRejectsANegativeNumberOfDecimals) {
    EXPECT_THROW(FloatToText(1.0f, -1), ERangeError);
    EXPECT_THROW(FloatToText(1.0f, kFloatTextMaxDecimals + 1), ERangeError);
    // The largest count still holds every digit of the smallest float, 2^-149.
    const std::string tiny = FloatToText(std::numeric_limits<float>::denorm_min(), kFloatTextMaxDecimals);
    EXPECT_EQ(tiny.size(), 2u + kFloatTextMaxDecimals);
    EXPECT_EQ(tiny.substr(tiny.size() - 3), "250");
    EXPECT_EQ(FloatToText(std::numeric_limits<float>::max(), 0).size(), 39u);
}

TEST_P(TextHelpersUnderLocale, TextToFloatTakesTheFirstCommaAsTheDecimalPoint) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12,5", 12.5},   {"12.5", 12.5},     {" 12,5\t", 12.5}, {"+3", 3.0},
        {"-0,25", -0.25}, {"7", 7.0},         {"1e3", 1000.0},   {",5", 0.5},
        {"5.", 5.0},      {"-1,5E-1", -0.15}, {"0", 0.0},        {"000123,4", 123.4},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_TRUE(TryTextToFloat(c.text, value)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        EXPECT_DOUBLE_EQ(TextToFloat(c.text), c.value) << c.text;
    }
    EXPECT_EQ(TextToFloat("12,5"), TextToFloat("12.5"));
}

TEST_P(TextHelpersUnderLocale, TextToFloatOfAnInvalidTextIsZero) {
    const char* const cases[] = {
        "1,234,5",  // only the first comma becomes a point
        "1.234,5",  // a German thousands point is not understood either
        "",        "   ", ",",    "+",     "-",   "abc",       "12a", "1 2",   "+-5",
        "--5",     "++5", "0x10", "1.2.3", "inf", "-infinity", "nan", "1e999", "1e",
    };
    for (const char* text : cases) {
        double value = -99;
        EXPECT_FALSE(TryTextToFloat(text, value)) << text;
        EXPECT_EQ(value, 0.0) << text;
        EXPECT_EQ(TextToFloat(text), 0.0) << text;
    }
}

TEST_P(TextHelpersUnderLocale, IntToTextAndBack) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-5), "-5");
    EXPECT_EQ(IntToText(1234567), "1234567");
    for (std::int32_t v :
         {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, std::numeric_limits<std::int32_t>::max()})
        EXPECT_EQ(TextToInt(IntToText(v)), v);
    EXPECT_EQ(IntToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST_P(TextHelpersUnderLocale, TextToIntReadsBlanksASignAndDigitsUpToTheFirstOther) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"12", 12},
        {"-12a", -12},
        {"  +7", 7},
        {"\t-3", -3},
        {" -0", 0},
        {"12 34", 12},
        {"1.9", 1},
        {"1,9", 1},
        {"007", 7},
        {"5 ", 5},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"00000000000000000042", 42},
    };
    for (const Case& c : cases) {
        std::int32_t value = -99;
        EXPECT_TRUE(TryTextToInt(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
    }
}

TEST_P(TextHelpersUnderLocale, TextToIntWithoutDigitsOrOutOfRangeIsZero) {
    const char* const cases[] = {
        "",
        " ",
        "-",
        "+",
        "abc",
        "a12",
        "+-1",
        "--1",
        "- 1",
        "\xC2\xB2",  // a superscript is no digit here
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "-99999999999999999999x",
    };
    for (const char* text : cases) {
        std::int32_t value = -99;
        EXPECT_FALSE(TryTextToInt(text, value)) << text;
        EXPECT_EQ(value, 0) << text;
        EXPECT_EQ(TextToInt(text), 0) << text;
    }
}

TEST_P(TextHelpersUnderLocale, IsIntegerTextAcceptsNumberCharactersAndHyphens) {
    const char* const yes[] = {
        "0",
        "-5",
        "-",
        "--",
        "1-2",
        "0123456789",
        "\xC2\xB2",                                          // ²
        "\xC2\xB9\xC2\xB2\xC2\xB3\xC2\xBC\xC2\xBD\xC2\xBE",  // ¹²³¼½¾
        "\xE2\x81\xB4\xE2\x82\x89",                          // ⁴₉
        "\xE2\x85\xAB",                                      // Roman numeral twelve
        "\xE2\x91\xA0",                                      // circled one
        "\xEF\xBC\x91\xEF\xBC\x92",                          // fullwidth 12
        "\xD9\xA3",                                          // Arabic-Indic three
        "\xE0\xA5\xA7\xE0\xA5\xA8",                          // Devanagari 12
        "\xF0\x9D\x9F\x8F",                                  // mathematical bold one (beyond 16 bits)
    };
    for (const char* text : yes) EXPECT_TRUE(IsIntegerText(text)) << text;

    const char* const no[] = {
        "",
        "12a",
        "a",
        " 5",
        "5 ",
        "+5",
        "1.5",
        "1,5",
        "/",
        ":",         // neighbours of '0' and '9'
        "\xC2\xB4",  // acute accent, between ³ and ¹
        "\xC2\xB2x",
        "\xB2",          // a Latin-1 byte is not UTF-8
        "\xE2\x85",      // truncated sequence
        "\xE2\x80\x93",  // en dash is not "-"
    };
    for (const char* text : no) EXPECT_FALSE(IsIntegerText(text)) << text;
}

}  // namespace
}  // namespace kv
