// Conversions between numbers and texts with the planner's own rules, independent of the process locale.
#include "base/text/text_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "base/runtime_error.h"
#include "base/text_encoding.h"

namespace kv {
namespace {

// Turns numbers into texts and texts into numbers, and tests whether a text is made of number
// characters. The test decodes UTF-8 one code point at a time and finds each by binary search in a
// sorted table of ranges. Each parser has a Try form that reports success and a plain form that
// returns just the value, so a plain 0 may be a real zero or an invalid text.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

// The code points of the general categories Nd, Nl and No (Unicode 14), as sorted disjoint ranges.
constexpr CodePointRange kNumberRanges[] = {
    {0x0030, 0x0039},   {0x00B2, 0x00B3},   {0x00B9, 0x00B9},   {0x00BC, 0x00BE},   {0x0660, 0x0669},
    {0x06F0, 0x06F9},   {0x07C0, 0x07C9},   {0x0966, 0x096F},   {0x09E6, 0x09EF},   {0x09F4, 0x09F9},
    {0x0A66, 0x0A6F},   {0x0AE6, 0x0AEF},   {0x0B66, 0x0B6F},   {0x0B72, 0x0B77},   {0x0BE6, 0x0BF2},
    {0x0C66, 0x0C6F},   {0x0C78, 0x0C7E},   {0x0CE6, 0x0CEF},   {0x0D58, 0x0D5E},   {0x0D66, 0x0D78},
    {0x0DE6, 0x0DEF},   {0x0E50, 0x0E59},   {0x0ED0, 0x0ED9},   {0x0F20, 0x0F33},   {0x1040, 0x1049},
    {0x1090, 0x1099},   {0x1369, 0x137C},   {0x16EE, 0x16F0},   {0x17E0, 0x17E9},   {0x17F0, 0x17F9},
    {0x1810, 0x1819},   {0x1946, 0x194F},   {0x19D0, 0x19DA},   {0x1A80, 0x1A89},   {0x1A90, 0x1A99},
    {0x1B50, 0x1B59},   {0x1BB0, 0x1BB9},   {0x1C40, 0x1C49},   {0x1C50, 0x1C59},   {0x2070, 0x2070},
    {0x2074, 0x2079},   {0x2080, 0x2089},   {0x2150, 0x2182},   {0x2185, 0x2189},   {0x2460, 0x249B},
    {0x24EA, 0x24FF},   {0x2776, 0x2793},   {0x2CFD, 0x2CFD},   {0x3007, 0x3007},   {0x3021, 0x3029},
    {0x3038, 0x303A},   {0x3192, 0x3195},   {0x3220, 0x3229},   {0x3248, 0x324F},   {0x3251, 0x325F},
    {0x3280, 0x3289},   {0x32B1, 0x32BF},   {0xA620, 0xA629},   {0xA6E6, 0xA6EF},   {0xA830, 0xA835},
    {0xA8D0, 0xA8D9},   {0xA900, 0xA909},   {0xA9D0, 0xA9D9},   {0xA9F0, 0xA9F9},   {0xAA50, 0xAA59},
    {0xABF0, 0xABF9},   {0xFF10, 0xFF19},   {0x10107, 0x10133}, {0x10140, 0x10178}, {0x1018A, 0x1018B},
    {0x102E1, 0x102FB}, {0x10320, 0x10323}, {0x10341, 0x10341}, {0x1034A, 0x1034A}, {0x103D1, 0x103D5},
    {0x104A0, 0x104A9}, {0x10858, 0x1085F}, {0x10879, 0x1087F}, {0x108A7, 0x108AF}, {0x108FB, 0x108FF},
    {0x10916, 0x1091B}, {0x109BC, 0x109BD}, {0x109C0, 0x109CF}, {0x109D2, 0x109FF}, {0x10A40, 0x10A48},
    {0x10A7D, 0x10A7E}, {0x10A9D, 0x10A9F}, {0x10AEB, 0x10AEF}, {0x10B58, 0x10B5F}, {0x10B78, 0x10B7F},
    {0x10BA9, 0x10BAF}, {0x10CFA, 0x10CFF}, {0x10D30, 0x10D39}, {0x10E60, 0x10E7E}, {0x10F1D, 0x10F26},
    {0x10F51, 0x10F54}, {0x10FC5, 0x10FCB}, {0x11052, 0x1106F}, {0x110F0, 0x110F9}, {0x11136, 0x1113F},
    {0x111D0, 0x111D9}, {0x111E1, 0x111F4}, {0x112F0, 0x112F9}, {0x11450, 0x11459}, {0x114D0, 0x114D9},
    {0x11650, 0x11659}, {0x116C0, 0x116C9}, {0x11730, 0x1173B}, {0x118E0, 0x118F2}, {0x11950, 0x11959},
    {0x11C50, 0x11C6C}, {0x11D50, 0x11D59}, {0x11DA0, 0x11DA9}, {0x11FC0, 0x11FD4}, {0x12400, 0x1246E},
    {0x16A60, 0x16A69}, {0x16AC0, 0x16AC9}, {0x16B50, 0x16B59}, {0x16B5B, 0x16B61}, {0x16E80, 0x16E96},
    {0x1D2E0, 0x1D2F3}, {0x1D360, 0x1D378}, {0x1D7CE, 0x1D7FF}, {0x1E140, 0x1E149}, {0x1E2F0, 0x1E2F9},
    {0x1E8C7, 0x1E8CF}, {0x1E950, 0x1E959}, {0x1EC71, 0x1ECAB}, {0x1ECAD, 0x1ECAF}, {0x1ECB1, 0x1ECB4},
    {0x1ED01, 0x1ED2D}, {0x1ED2F, 0x1ED3D}, {0x1F100, 0x1F10C}, {0x1FBF0, 0x1FBF9},
};

// The binary search needs this order: each range runs upwards and starts above the end of the one
// before. A range added in the wrong place, or sharing a code point with its neighbour, stops the
// build.
constexpr bool RangesSortedAndDisjoint() {
    for (std::size_t i = 0; i < std::size(kNumberRanges); ++i) {
        if (kNumberRanges[i].first > kNumberRanges[i].last) return false;
        if (i > 0 && kNumberRanges[i - 1].last >= kNumberRanges[i].first) return false;
    }
    return true;
}
static_assert(RangesSortedAndDisjoint());

// For 0x00BA the search passes the range ending at 0x00B9 and stops at 0x00BC..0x00BE, which
// starts above it, so the answer is false.
bool IsUnicodeNumber(char32_t cp) {
    // The first range whose last code point is not below cp is the only one that can hold it.
    const auto* it = std::lower_bound(std::begin(kNumberRanges), std::end(kNumberRanges), cp,
                                      [](const CodePointRange& r, char32_t c) { return r.last < c; });
    return it != std::end(kNumberRanges) && it->first <= cp;
}

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Accepts more than TryTextToInt converts: a superscript two passes here but is no digit there.
bool IsIntegerText(std::string_view text) {
    if (text.empty()) return false;
    for (std::size_t pos = 0; pos < text.size();) {
        // DecodeUtf8 moves pos on even for a malformed byte, so the loop needs no step of its own.
        // Its negative result is caught before the cast below could turn it into a huge code
        // point.
        const long cp = DecodeUtf8(text, pos);
        if (cp < 0) return false;
        if (cp != '-' && !IsUnicodeNumber(static_cast<char32_t>(cp))) return false;
    }
    return true;
}

std::string FloatToText(float value, int decimals) {
    // Checked before the buffer size is computed: a negative count cast to std::size_t would ask
    // for an enormous string.
    if (decimals < 0 || decimals > kFloatTextMaxDecimals) throw ERangeError();
    // Sign, 39 integer digits of FLT_MAX, point and the decimals fit with room to spare.
    std::string text(48 + static_cast<std::size_t>(decimals), '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value),
                                      std::chars_format::fixed, decimals);
    // to_chars writes no terminator; result.ptr marks the end, and the unused rest of the buffer
    // is cut off.
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    // A negative value that rounds to zero shows as zero: "-0.0" would read as a different number.
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

bool TryTextToFloat(std::string_view text, double& value) {
    value = 0;
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    std::string number(text.substr(first, last - first));
    // "1,5" becomes "1.5", while "1,234,5" becomes "1.234,5" and fails the end check below.
    if (const auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
    // from_chars takes a "-" but no "+".
    std::size_t start = 0;
    if (!number.empty() && number[0] == '+') {
        // Without this test, skipping the plus would let "+-5" through as -5.
        if (number.size() > 1 && number[1] == '-') return false;
        start = 1;
    }
    // Reached by an empty text, one of blanks only and a lone "+".
    if (start == number.size()) return false;
    const char* begin = number.data() + start;
    const char* end = number.data() + number.size();
    double parsed = 0;
    const auto result = std::from_chars(begin, end, parsed, std::chars_format::general);
    // The parse must reach the end, so "12a" fails although 12 was read. "1e999" comes back with
    // an error code, but "inf" parses without one and needs the finite test.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

double TextToFloat(std::string_view text) {
    double value = 0;
    TryTextToFloat(text, value);
    return value;
}

std::string IntToText(std::int32_t value) {
    // The longest result, "-2147483648", has 11 characters, so the buffer always suffices.
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

bool TryTextToInt(std::string_view text, std::int32_t& value) {
    value = 0;
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    // Steps over one sign of either kind; a second one is no digit, so "--5" ends as invalid.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    // Accumulate the magnitude; 2^31 is the largest one that fits (as a negative value).
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    bool tooLarge = false;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        anyDigit = true;
        // Past the limit, digits are still skipped but no longer added, so a long run of them
        // cannot overflow the 64-bit magnitude.
        if (!tooLarge) {
            magnitude = magnitude * 10 + (text[pos] - '0');
            tooLarge = magnitude > kLimit;
        }
    }
    // 2147483648 equals kLimit: with a minus it is the smallest std::int32_t and is accepted,
    // without one it is just above the largest and is refused.
    if (!anyDigit || tooLarge || (!negative && magnitude == kLimit)) return false;
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

std::int32_t TextToInt(std::string_view text) {
    std::int32_t value = 0;
    TryTextToInt(text, value);
    return value;
}

}  // namespace kv
