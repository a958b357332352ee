// Lengths in the display unit, article dimension texts and the Tesk3 kind texts.
#include "storage/length_format.h"

#include <array>

#include "base/sys.h"
#include "base/text/text_helpers.h"
#include "storage/options.h"

namespace kv {

namespace {

constexpr std::array<std::string_view, 5> kSuffixes = {" ##", " cm", " mm", " \"", " ft"};

}  // namespace

std::string_view UnitSuffix(int metrics) {
    if (metrics < 0 || metrics >= static_cast<int>(kSuffixes.size())) return {};
    return kSuffixes[static_cast<std::size_t>(metrics)];
}

std::string LengthToText(std::int32_t lengthMm, int decimals) {
    // The products are taken in double and kept as a 32-bit float, the precision the values are shown in.
    const double mm = lengthMm;
    switch (Option.METRICS) {
        case 1:
            return FloatToText(static_cast<float>(mm / 10), decimals);
        case 2:
            return IntToText(lengthMm);
        case 3:
            return FloatToText(static_cast<float>(mm * 0.0393701), 0);
        case 4:
            return FloatToText(static_cast<float>(mm * 0.00328084), decimals);
        default:
            // An unset unit falls back to millimetres for the rest of the run.
            Option.METRICS = 2;
            SysLog(Sys, "Metric-Parameter unerlaubt uninitialisiert");
            return IntToText(lengthMm);
    }
}

std::string FormatLength(std::int32_t lengthMm, bool withSuffix) {
    std::string text = LengthToText(lengthMm, 1);
    if (withSuffix) text += UnitSuffix(Option.METRICS);
    return text;
}

std::string FormatDimensions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    std::string text = LengthToText(a, 0);
    const auto append = [&text](char separator, std::int32_t mm) {
        text += separator;
        text += LengthToText(mm, 0);
    };
    if (b != 0) append('-', b);
    if (c != 0) append('-', c);
    if (d != 0 && d != c) append('/', d);
    text += UnitSuffix(Option.METRICS);
    return text;
}

std::string Tesk3TypKuerzel(std::uint8_t code, bool blank) {
    std::string_view kind;
    switch (code) {
        case 0:
            kind = "(X)";
            break;
        case 1:
            kind = "AE";
            break;
        case 2:
            kind = "ST";
            break;
        case 3:
            kind = "Ab";
            break;
        case 4:
            kind = "F";
            break;
        case 7:
            kind = "li";
            break;
        case 8:
            kind = "Zw";
            break;
        case 10:
            kind = "re";
            break;
        default:
            break;
    }
    std::string text = blank ? " " : "";
    text += kind;
    return text;
}

}  // namespace kv
