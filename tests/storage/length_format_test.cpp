// Lengths in the display unit, article dimension texts and the Tesk3 kind texts.
#include "storage/length_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/sys.h"
#include "storage/options.h"
#include "support/log_file.h"
#include "support/platform_fakes.h"

namespace kv {
namespace {

// Keeps the options' unit as it was, and the log inside a temporary folder.
class LengthFormatTest : public ::testing::Test {
protected:
    LengthFormatTest() : savedMetrics(Option.METRICS) {}
    // Restoring matters even for tests that only format, because FormatLength itself changes
    // Option.METRICS when it finds an invalid unit.
    ~LengthFormatTest() override { Option.METRICS = savedMetrics; }

    // Lines of the log file equal to text; the file is emptied afterwards.
    long LogLines(const std::string& text) const { return log.TakeLines(text); }

    std::uint8_t savedMetrics;
    test::LogFileScope log;
};

TEST_F(LengthFormatTest, FormatLengthInEachUnit) {
    struct Case {
        std::uint8_t metrics;
        std::int32_t mm;
        const char* withSuffix;
        const char* without;
    };
    // Lengths come in as millimetres. 1234 / 10 is 123.4 cm, 1234 / 25.4 is 48.58 and rounds to 49
    // inches, and 1234 / 304.8 is 4.049, shown as 4.0 feet.
    const Case cases[] = {
        {1, 1234, "123.4 cm", "123.4"}, {2, 1234, "1234 mm", "1234"}, {3, 1234, "49 \"", "49"},
        {4, 1234, "4.0 ft", "4.0"},     {1, -5, "-0.5 cm", "-0.5"},   {2, -5, "-5 mm", "-5"},
        {1, 0, "0.0 cm", "0.0"},        {3, 25, "1 \"", "1"},         {4, 3048, "10.0 ft", "10.0"},
    };
    for (const Case& c : cases) {
        Option.METRICS = c.metrics;
        EXPECT_EQ(FormatLength(c.mm, true), c.withSuffix) << int(c.metrics);
        EXPECT_EQ(FormatLength(c.mm, false), c.without) << int(c.metrics);
    }
}

TEST_F(LengthFormatTest, LengthToTextHonoursDecimalsExceptForInches) {
    Option.METRICS = 1;
    EXPECT_EQ(LengthToText(1234, 0), "123");
    EXPECT_EQ(LengthToText(1234, 2), "123.40");
    Option.METRICS = 3;
    // Inches stay whole although two decimals are asked for.
    EXPECT_EQ(LengthToText(1234, 2), "49");
    Option.METRICS = 4;
    EXPECT_EQ(LengthToText(1234, 2), "4.05");
    Option.METRICS = 2;
    // Millimetres gain no decimals either, even when three are requested.
    EXPECT_EQ(LengthToText(1234, 3), "1234");
}

// The unit texts are the same under the C locale and a comma-decimal one; a length with a fixed number
// of decimals rounds a tie to the even neighbour.
TEST_F(LengthFormatTest, UnitTextsAreTheSameUnderTheCAndACommaLocale) {
    struct Case {
        std::uint8_t metrics;
        std::string (*text)();
        const char* expected;
    };
    // Each text is made by a function, not stored as a string, because it must be formatted after
    // the loop has set the unit and the locale. The ties are 122.5 cm, which gives 122, and 123.5
    // cm, which gives 124.
    const Case cases[] = {
        {1, [] { return FormatLength(1234, true); }, "123.4 cm"},
        {2, [] { return FormatLength(1234, true); }, "1234 mm"},
        {3, [] { return FormatLength(1234, true); }, "49 \""},
        {4, [] { return FormatLength(1234, true); }, "4.0 ft"},
        {1, [] { return LengthToText(1225, 0); }, "122"},
        {1, [] { return LengthToText(1235, 0); }, "124"},
        {4, [] { return LengthToText(1234, 2); }, "4.05"},
        {2, [] { return FormatDimensions(600, 2000, 580, 400); }, "600-2000-580/400 mm"},
        {0, [] { return FormatLength(1234, true); }, "1234 mm"},
    };
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // A null result means that the locale is not installed and the old one is still active.
        // The test fails but goes on, so the locale is restored at the end.
        if (std::setlocale(LC_NUMERIC, locale) == nullptr) {
            ADD_FAILURE() << "no locale " << locale;
            continue;
        }
        for (const Case& c : cases) {
            Option.METRICS = c.metrics;
            const std::string text = c.text();
            EXPECT_EQ(text, c.expected) << locale << ", METRICS " << int(c.metrics);
        }
        // Only the last row, with METRICS 0, logs. Taking the lines empties the file, so each
        // locale counts its own.
        EXPECT_EQ(LogLines("Metric-Parameter unerlaubt uninitialisiert"), 1) << locale;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(LengthFormatTest, AnUnsetUnitIsLoggedOnceAndBecomesMillimetres) {
    for (std::uint8_t bad : {std::uint8_t(0), std::uint8_t(5), std::uint8_t(255)}) {
        Option.METRICS = bad;
        EXPECT_EQ(FormatLength(1234, true), "1234 mm") << int(bad);
        // The correction is written back to the options, which is why the second call below adds
        // no further log line.
        EXPECT_EQ(Option.METRICS, 2);
        EXPECT_EQ(FormatLength(99, true), "99 mm");
        EXPECT_EQ(LogLines("Metric-Parameter unerlaubt uninitialisiert"), 1) << int(bad);
    }
}

TEST_F(LengthFormatTest, DimensionText) {
    Option.METRICS = 2;
    // Called only to empty the log, so that the count at the end covers this test alone.
    LogLines("");
    // An equal third and fourth value is shown once; a differing fourth follows a slash. Zero
    // values after the first are left out, while the first is shown even when it is 0.
    EXPECT_EQ(FormatDimensions(600, 2000, 580, 580), "600-2000-580 mm");
    EXPECT_EQ(FormatDimensions(600, 2000, 580, 400), "600-2000-580/400 mm");
    EXPECT_EQ(FormatDimensions(600, 0, 0, 0), "600 mm");
    EXPECT_EQ(FormatDimensions(600, 0, 580, 0), "600-580 mm");
    EXPECT_EQ(FormatDimensions(600, 0, 0, 400), "600/400 mm");
    EXPECT_EQ(FormatDimensions(0, 0, 0, 0), "0 mm");
    Option.METRICS = 1;
    // 605 mm is 60.5 cm, a tie that goes to the even 60.
    EXPECT_EQ(FormatDimensions(605, 2000, 580, 400), "60-200-58/40 cm");
    Option.METRICS = 0;
    EXPECT_EQ(FormatDimensions(600, 2000, 0, 0), "600-2000 mm");
    // Several numbers were formatted with the invalid unit, yet it is reported once.
    EXPECT_EQ(LogLines("Metric-Parameter unerlaubt uninitialisiert"), 1);
}

// Code 0 has a visible marker of its own, whereas a code above 4 gives no suffix at all. The other
// suffixes bring their leading blank with them.
TEST(UnitSuffix, ByCode) {
    EXPECT_EQ(UnitSuffix(0), " ##");
    EXPECT_EQ(UnitSuffix(1), " cm");
    EXPECT_EQ(UnitSuffix(2), " mm");
    EXPECT_EQ(UnitSuffix(3), " \"");
    EXPECT_EQ(UnitSuffix(4), " ft");
    EXPECT_EQ(UnitSuffix(5), "");
}

TEST(Tesk3TypKuerzel, KindTextsWithAndWithoutBlank) {
    struct Case {
        std::uint8_t code;
        const char* text;
    };
    const Case cases[] = {{0, "(X)"}, {1, "AE"}, {2, "ST"}, {3, "Ab"},  {4, "F"}, {5, ""},  {6, ""},
                          {7, "li"},  {8, "Zw"}, {9, ""},   {10, "re"}, {11, ""}, {255, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(Tesk3TypKuerzel(c.code, false), c.text) << int(c.code);
        // The blank is put in front even when the kind has no text, so code 5 gives a single blank
        // and not an empty string.
        EXPECT_EQ(Tesk3TypKuerzel(c.code, true), std::string(" ") + c.text) << int(c.code);
    }
}

}  // namespace
}  // namespace kv
