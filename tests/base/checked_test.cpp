// Checked arrays with a base index, checked integer arithmetic, and the version texts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "base/checked.h"
#include "base/program_version.h"

namespace kv {
namespace {

// Drives arrays indexed from a base of their own, integer arithmetic that throws where plain int
// would overflow, rounding to a 32-bit integer, and the two version texts. Each check probes the
// last accepted value and its first refused neighbour, so a limit moved by one shows up.
TEST(CheckedArray, IndexesFromItsBaseAndRejectsTheRest) {
    CheckedArray<int, 1, 50> oneBased{};
    oneBased[1] = 7;
    oneBased[50] = 9;
    EXPECT_EQ(oneBased.data()[0], 7);
    EXPECT_EQ(oneBased.data()[49], 9);
    EXPECT_THROW(oneBased[0], ERangeError);
    EXPECT_THROW(oneBased[51], ERangeError);

    const CheckedArray<int, 0, 92> zeroBased{};
    EXPECT_EQ(zeroBased.size(), 93u);
    EXPECT_NO_THROW(zeroBased[0]);
    EXPECT_THROW(zeroBased[-1], ERangeError);
    EXPECT_THROW(zeroBased[93], ERangeError);
}

TEST(CheckedArray, RangeErrorCarriesTheUsersText) {
    CheckedArray<int, 1, 3> a{};
    // Caught by hand because the text is compared as well as the type; FAIL() ends the test if the
    // write goes through.
    try {
        a[4] = 1;
        FAIL();
    } catch (const ERunTimeError& e) {
        EXPECT_STREQ(e.what(), "Range check error");
    }
}

TEST(CheckedIntegers, OverflowIsARunTimeError) {
    EXPECT_EQ(CheckedAdd<std::int32_t>(INT_MAX - 1, 1), INT_MAX);
    EXPECT_THROW(CheckedAdd<std::int32_t>(INT_MAX, 1), EIntOverflow);
    EXPECT_THROW(CheckedSub<std::int32_t>(INT_MIN, 1), EIntOverflow);
    EXPECT_THROW(CheckedMul<std::int32_t>(65536, 65536), EIntOverflow);
    // 46340 squared is 2147395600, just under INT_MAX, while 65536 squared is 2^32, whose low 32
    // bits are all zero.
    EXPECT_EQ(CheckedMul<std::int32_t>(-46340, 46340), -2147395600);
    // The quotient would be 2147483648, one more than INT_MAX.
    EXPECT_THROW(CheckedDiv<std::int32_t>(INT_MIN, -1), EIntOverflow);
    EXPECT_THROW(CheckedDiv<std::int32_t>(1, 0), ERunTimeError);
    EXPECT_EQ(CheckedDiv<std::int32_t>(-7, 2), -3);  // truncates toward zero
    EXPECT_EQ(CheckedNarrow<std::uint8_t>(255), 255);
    EXPECT_THROW(CheckedNarrow<std::uint8_t>(256), ERangeError);
    EXPECT_THROW(CheckedNarrow<std::int16_t>(-40000), ERangeError);
}

TEST(CheckedIntegers, RoundingGoesToTheNearestEvenAndRefusesWhatNoIntegerHolds) {
    struct Case {
        double value;
        std::int32_t rounded;
    };
    // Halves show the rule: 210.5 goes down to 210 and 211.5 up to 212, both even.
    const Case cases[] = {{209.6, 210}, {210.5, 210}, {211.5, 212},
                          {-0.5, 0},    {-1.5, -2},   {2147483647.0, INT_MAX}};
    for (const Case& c : cases) EXPECT_EQ(CheckedRound(c.value), c.rounded) << c.value;
    for (const double bad : {2147483648.0, -2147483649.0, std::nan(""), HUGE_VAL})
        EXPECT_THROW(CheckedRound(bad), ERangeError) << bad;
}

TEST(ProgramVersion, TextAndSuffix) {
    EXPECT_EQ(GetProgramVersion(), "22.0.2.2");
    EXPECT_EQ(GetVersionSuffix(), "-22022");
}

}  // namespace
}  // namespace kv
