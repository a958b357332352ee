// The passe-partout sides of a wardrobe wall: the step of the chain logic that puts them at the ends,
// removes those that cannot stand and sets their depth; the cornice panels they lean on; and the search
// for a catalogue row in another height.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "catalogue/modellreihe.h"
#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

// How the sides' depth offset follows the cornice panel beside them.
enum class PassepartoutTiefe : std::uint8_t {
    Daten,   // the panel's nominal depth x 10 - 200
    Ivetta,  // the panel's depth minus the side's, plus the panel's own offset
};

// Which cornice panels KranzblendenErgaenzen accepts.
enum class KranzblendenTabelle : std::uint8_t {
    Daten,   // chain series 21..28 and 63
    Ivetta,  // chain series 40..45 and 56
};
// The table of a chain series (the data-driven one for every series but the Ivetta ones).
KranzblendenTabelle KranzblendenTabelleFuer(TModellReihe reihe);
// The version byte (+72) of the cornice panel a wardrobe type takes by that table; -1 for none. Types 29,
// 30 and 107 also need a panel of their width. The second table holds every pair a panel fits.
std::int32_t KranzblendenVersion(KranzblendenTabelle tabelle, std::int32_t art);

// The sides (type 138) to the two ends of the chain; a side without a cornice panel beside it, a single
// side, sides in the middle and sides whose height no row fits are removed, each with its error. Two equal
// sides are a set; their depth offsets follow the neighbouring panels. When the height check removed a
// side, the series' chain logic runs once more (never from inside that run) and its errors are added.
// `element` stays on the same element (empty when that was removed).
TKettenFehlerSet PassepartoutSeitenLogik(TKette& kette, TElement& element, PassepartoutTiefe tiefe);

// Gives every element of the chain without a cornice panel the first fitting panel of its series and
// carcass colour (placed onto it as the marked element). True when every element has one afterwards.
bool KranzblendenErgaenzen(TKoje& koje, TKette& kette, KranzblendenTabelle tabelle);

// The row equal to `row` on series, model number, type, +73, +78, the three colours, width and depth
// codes, with height code `hoehe`: the last such row of the table; 0 when none.
std::int32_t FindDataArtikelMitHoehe(const TDataElementArrayEntry& row, std::int32_t hoehe);

}  // namespace kv
