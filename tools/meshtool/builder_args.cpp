// Parsing meshtool's plain-number arguments into the kinds the builders take.
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "builders.h"
#include "elements/core/zub_basis.h"

namespace meshtool {

namespace {

// The whole text as one number of type T; false on anything else (blanks, a trailing unit, overflow).
template <typename T>
bool ParseWhole(const std::string& text, T& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // A lone "+" leaves an empty range here, which the return below refuses like an empty text.
    if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Comparing ptr with last refuses leftovers: "12cm" yields 12 but stops at the "c".
    return ec == std::errc() && ptr == last && first != last;
}

}  // namespace

BuilderArgs::BuilderArgs(std::vector<std::string> names, std::vector<std::string> texts)
    : names_(std::move(names)), texts_(std::move(texts)) {}

const std::string& BuilderArgs::Text(std::size_t i) const {
    // The accessors reach the texts through this check, so a row that reads past its arguments
    // gets an ArgumentError. Indices count from 0 and the message from 1: index 3 with three texts
    // reads "argument 4 of 3".
    if (i >= texts_.size())
        throw ArgumentError("builder reads argument " + std::to_string(i + 1) + " of " +
                            std::to_string(texts_.size()));
    return texts_[i];
}

std::string BuilderArgs::Name(std::size_t i) const {
    return i < names_.size() ? names_[i] : "argument " + std::to_string(i + 1);
}

void BuilderArgs::Fail(std::size_t i, const char* what) const {
    // Text(i) throws its own error for an index out of range, so this message is only formed for
    // an argument that exists.
    throw ArgumentError(Name(i) + ": \"" + Text(i) + "\" is not " + what);
}

std::int32_t BuilderArgs::Int(std::size_t i) const {
    std::int32_t value = 0;
    // "12.5" stops at the point and 2147483648 overflows, so both are refused.
    if (!ParseWhole(Text(i), value)) Fail(i, "a whole number");
    return value;
}

float BuilderArgs::Float(std::size_t i) const {
    float value = 0.0f;
    // from_chars also accepts "inf" and "nan", hence the separate test for a finite value.
    if (!ParseWhole(Text(i), value) || !std::isfinite(value)) Fail(i, "a number");
    return value;
}

bool BuilderArgs::Bool(std::size_t i) const {
    const std::string& text = Text(i);
    if (text == "0") return false;
    if (text == "1") return true;
    // Fail never returns, which is why no return follows it.
    Fail(i, "0 or 1");
}

kv::TextureId BuilderArgs::Texture(std::size_t i) const {
    // Parsing straight into 16 unsigned bits does the range check: 65536 overflows, and a minus
    // sign is not accepted for an unsigned type.
    std::uint16_t value = 0;
    if (!ParseWhole(Text(i), value)) Fail(i, "a texture id (0..65535)");
    return kv::TextureId(value);
}

kv::SegmentCount BuilderArgs::Segments(std::size_t i) const {
    return kv::SegmentCount(Int(i));
}

kv::SweepSteps BuilderArgs::Steps(std::size_t i) const {
    return kv::SweepSteps(Int(i));
}

kv::TVector BuilderArgs::Point(std::size_t i) const {
    // Uses up three arguments, so whatever follows a point starts at i + 3. Braces evaluate left
    // to right, so the first bad coordinate is the one reported.
    return kv::TVector{Float(i), Float(i + 1), Float(i + 2)};
}

std::int32_t InRange(const BuilderArgs& a, std::size_t i, std::int32_t low, std::int32_t high,
                     const char* what) {
    // Int throws first for text that is no whole number, so the range message below is only for
    // real numbers. Both bounds are allowed values.
    const std::int32_t value = a.Int(i);
    if (value < low || value > high)
        throw ArgumentError(a.Name(i) + ": " + std::to_string(value) + " is not " + what);
    return value;
}
std::vector<std::string> ZubEntries(const std::string& text) {
    std::vector<std::string> entries;
    std::istringstream words(text);
    // An empty text gives no entries. "6,,98" gives three, the middle one empty, while the
    // trailing comma of "6," adds none.
    for (std::string word; std::getline(words, word, ',');) entries.push_back(word);
    if (entries.size() > static_cast<std::size_t>(kv::kMaxZubs))
        throw ArgumentError("zub: " + std::to_string(entries.size()) + " entries, an accessory list holds " +
                            std::to_string(kv::kMaxZubs) + " at most");
    return entries;
}

std::uint8_t Byte(const BuilderArgs& a, std::size_t i) {
    // The range has to be checked before the cast, which would turn 256 into 0.
    return static_cast<std::uint8_t>(InRange(a, i, 0, 255, "a byte (0..255)"));
}
std::int16_t Size(const BuilderArgs& a, std::size_t i) {
    return static_cast<std::int16_t>(InRange(a, i, -32768, 32767, "a 16-bit size"));
}
std::uint16_t Word(const BuilderArgs& a, std::size_t i) {
    return static_cast<std::uint16_t>(InRange(a, i, 0, 65535, "a 16-bit code (0..65535)"));
}

}  // namespace meshtool
