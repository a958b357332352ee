// Lengths as display texts in the unit the options choose, article dimension texts and the short
// kind texts of Tesk3 articles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// The unit suffix of a METRICS code: 0 " ##", 1 " cm", 2 " mm", 3 " \"", 4 " ft"; empty for other codes.
std::string_view UnitSuffix(int metrics);

// The length in the current display unit (Option.METRICS), without suffix: 1 centimetres and 4 feet with
// `decimals` decimals, 2 millimetres and 3 inches as whole numbers. Any other METRICS code is logged
// ("Metric-Parameter unerlaubt uninitialisiert"), set to 2, and the length written in millimetres.
std::string LengthToText(std::int32_t lengthMm, int decimals);
// LengthToText with 1 decimal, followed by the unit suffix when withSuffix is true.
std::string FormatLength(std::int32_t lengthMm, bool withSuffix);
// The dimension text of an article line: a, then "-" b and "-" c where not 0, "/" d where not 0 and
// not equal to c, then the unit suffix. Every length is written with 0 decimals.
std::string FormatDimensions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
// The short kind text of a Tesk3 article (its Ausfuehrung code), with one blank before it when
// blank is true (also before an empty text).
std::string Tesk3TypKuerzel(std::uint8_t code, bool blank);

}  // namespace kv
