// Conversions between numbers and texts with the planner's own rules, independent of the process locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// True when the UTF-8 text is not empty and every character is "-" or a Unicode number character
// (general categories Nd, Nl, No: decimal digits of every script, superscripts and subscripts,
// vulgar fractions, Roman numerals, circled and fullwidth digits...). So "-", "--" and "1-2" pass;
// the caller's conversion decides what they mean. A malformed UTF-8 sequence makes it false.
bool IsIntegerText(std::string_view text);

// The largest number of decimals FloatToText writes: enough for every digit of a float's exact value.
inline constexpr int kFloatTextMaxDecimals = 150;

// Fixed-point text of value with exactly `decimals` decimals, "." as separator, no thousands separator,
// no leading blanks. The value is rounded from its exact binary value; an exact binary tie goes to the
// even digit (2.5 -> "2", -0.25 -> "-0.2"), while 1.005 is below its decimal tie as a float and gives
// "1.00". A result whose digits are all zero has no sign ("0.0", never "-0.0"). Infinity and NaN give
// "inf", "-inf" and "nan". decimals outside 0..kFloatTextMaxDecimals raises ERangeError.
std::string FloatToText(float value, int decimals);

// Converts a decimal number that may use "," or "." as its decimal point: the first "," becomes "."
// (later commas stay, so "1,234,5" is not a number). Leading and trailing blanks (space, tab) and one
// leading "+" or "-" are accepted, as are an exponent ("1e3") and the forms ".5" and "5.". A text that is
// not such a number, or whose value is not finite in a double ("inf", "nan", "1e999"), is invalid:
// TryTextToFloat then returns false and sets value to 0.
bool TryTextToFloat(std::string_view text, double& value);
// TryTextToFloat's value; 0 for an invalid text.
double TextToFloat(std::string_view text);

// Decimal text, "-" for negatives, no separators.
std::string IntToText(std::int32_t value);

// Reads leading blanks (space, tab), at most one sign, then the decimal digits 0..9, and stops at the
// first character that is not a digit, keeping what it has read: "-12a" gives -12, " +7 " gives 7.
// No digit at all, or a value outside the 32-bit range, makes the text invalid: TryTextToInt then
// returns false and sets value to 0.
bool TryTextToInt(std::string_view text, std::int32_t& value);
// TryTextToInt's value; 0 for an invalid text.
std::int32_t TextToInt(std::string_view text);

}  // namespace kv
