// Whether a Tesk3 accessory fits a Tesk3 article: the rule the accessory window, the accessory check
// after loading and the parser window ask, and the two questions built on it.
#pragma once

#include <cstdint>

namespace kv {

// True when Tesk3 accessory row `zubehoer` fits Tesk3 article row `artikel` by the accessory's kind
// (+109) and the article's type (+110), comparing sizes in cm (equal, or either 0, unless a rule asks
// for equality). A complete wardrobe (type 28) takes only accessories of kinds 6, 19 and 20 that fit one
// of its two compartments; one whose width has no compartments takes none. Kind 4 asks the element the
// accessory window shows (CountTesk3ZubehoerOfKind). A row the loaded tables do not hold is an
// ERangeError. Writes nothing: a bed box's width comes from the catalogue load
// (Tesk3BettkastenBreitenInit).
bool Tesk3ZubehoerPasstZuArtikel(std::int32_t artikel, std::int32_t zubehoer);

// True when some Tesk3 accessory row of that name code (+108) fits the article; the rows are tried from
// the first and the first that fits ends the search.
bool HasPassendesTesk3Zubehoer(std::int32_t artikel, std::uint8_t zubehoername);

// The entries of that name code in the accessory list of the element the accessory window shows
// (SelectedElement). Only entries of series 1 to 3 have a Tesk3 accessory row (a row the loaded table
// does not hold is an ERangeError); entries of other series count nowhere. 0 while the window shows no
// element or none stands at its reference.
std::int32_t CountTesk3ZubehoerOfKind(std::uint8_t zubehoername);

}  // namespace kv
