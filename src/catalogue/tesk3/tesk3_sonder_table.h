// The 48 special-manufacture options of the Tesk3 family, built into the program: one per bit of an
// article's allowed set and of an element's chosen set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// The articles an option is meant for, as its name says ("Höhenkürzung 2-trg. Schrank" fits a
// two-door unit only); an option whose name names neither a door count nor a corner wardrobe fits any
// article that allows it.
enum class TSonderFuer : std::uint8_t {
    Jeden,
    Tueren1,             // a unit of one door
    Tueren1OderSchraeg,  // a unit of one door, or a sloped unit (types 4, 37, 43, 44)
    Tueren2,             // of two doors
    Tueren3,             // of three doors
    Tueren4,             // of four doors
    Eckschrank45,        // the 45-degree corner wardrobe (types 2, 40)
    EckschrankBegehbar,  // the walk-in or two-door corner wardrobe (types 3, 45, 46)
    Eckschrank,          // any corner wardrobe (types 2, 3, 38, 39, 40, 45, 46)
};
// By bit, beside Tesk3SonderTabelle.
extern const std::array<TSonderFuer, kTesk3SonderCount> Tesk3SonderFuerTabelle;

struct TTesk3DataEntry;
// The number of doors the door-count code of a Tesk3 row names (its text "1-türig" .. "8-türig"); 0 for
// code 0 and for codes the table does not hold.
std::int32_t Tesk3TuerenAnzahlZahl(std::uint8_t code);
// Whether option `bit` fits the row's kind and door count by Tesk3SonderFuerTabelle.
bool Tesk3SonderPasst(const TTesk3DataEntry& row, int bit);
// The first option the row allows that does not fit it, or none.
std::optional<int> Tesk3SonderUnpassend(const TTesk3DataEntry& row);

}  // namespace kv
