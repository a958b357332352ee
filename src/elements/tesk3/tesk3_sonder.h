// The special-manufacture options a Tesk3 element uses: the set of option bits, the bits each operation
// switches, and the option block of the element record.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

#include "catalogue/catalogue_rows.h"
#include "catalogue/tesk3/tesk3_sonder_table.h"

namespace kv {

class TFile;

// Bit n set: option n of Tesk3SonderTabelle is in use (or, read from a row, allowed).
using TTesk3SonderSet = std::bitset<kTesk3SonderCount>;

// Version byte of the option block the element writes; version 1 is read as well.
inline constexpr std::uint8_t kTesk3SonderVersion = 2;

// The bits each operation switches. Bits 21 and 23 belong to several groups; an operation sets or clears
// only the bits of its own group.
namespace Tesk3SonderGruppe {
inline constexpr std::array<int, 4> kSockel = {0, 1, 2, 3};
inline constexpr std::array<int, 9> kHoehe = {4, 5, 6, 7, 8, 9, 10, 11, 23};
inline constexpr std::array<int, 10> kBreite = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
inline constexpr std::array<int, 12> kTiefe = {21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
inline constexpr std::array<int, 3> kWinkel = {21, 23, 47};
inline constexpr int kBlendeBreite = 22;  // width cut of an adjustment shield of custom width
inline constexpr int kSeitlichVon = 34, kSeitlichBis = 39;
inline constexpr int kHintenVon = 40, kHintenBis = 46;
}  // namespace Tesk3SonderGruppe

// The options the article of the row allows (its six bytes at +130).
TTesk3SonderSet Tesk3SonderErlaubt(const TTesk3DataEntry& row);
// Whether the row allows one of the bits.
bool Tesk3SonderErlaubtEines(const TTesk3DataEntry& row, std::span<const int> bits);

// Writes version 2: the count of set bits, then per set bit in ascending order the model and article
// number texts of its table row. False at the first failed write.
bool Tesk3SonderSave(const TTesk3SonderSet& sonder, TFile& f);
// Reads version 1 (ShortStrings) or 2 (UnicodeStrings) into an emptied set. Each pair sets one bit: the
// lowest bit with those texts that is not yet set, an allowed one before the others; a pair that names
// no free row is passed over. False on another version, a negative count, or at the first failed read
// (the bits read so far stay).
bool Tesk3SonderLoad(TTesk3SonderSet& sonder, const TTesk3SonderSet& erlaubt, TFile& f);

}  // namespace kv
