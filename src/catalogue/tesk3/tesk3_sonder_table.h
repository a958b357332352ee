// The 48 special-manufacture options of the Tesk3 family, built into the program: one per bit of an
// article's allowed set and of an element's chosen set.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kv {

// One option row.
struct TTesk3SonderEntry {
    std::string_view modellnummer;   // model number text of the option's article line
    std::string_view artikelnummer;  // article number text of the option's article line
    std::int32_t minimum;            // smallest size in mm a shortening by this option leaves (0 = no limit)
    std::int32_t preis;              // unit price in cents
    std::int32_t reserved;           // always 0
};

inline constexpr int kTesk3SonderCount = 48;

// The rows, indexed by bit 0..47. Some rows share their text keys (16/28, 17/29, 21/23, 34/40, 35/43,
// 38/46); row 39 has empty keys and price 0.
extern const std::array<TTesk3SonderEntry, kTesk3SonderCount> Tesk3SonderTabelle;

// Row k of the table; k outside 0..47 raises ERangeError.
const TTesk3SonderEntry& Tesk3Sonder(int k);

}  // namespace kv
