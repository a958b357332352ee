// The per-series placement rules: which articles become parts of the marked element, which get a start
// pose, a size or a place of their own, and which are refused with a message, before the ordinary insertion.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/catalogue_rows.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

struct KettenPlatzierung;

// The messages and prompts of the rules (rows of the RegelMeldungen table), and three of the placement's
// own table that the rules share.
enum class RegelText : int {
    KeineFuehrungsschiene,
    KeineRegalwange,
    KopfteilVorhanden,
    KeinBett,
    MassregalCaption,
    BreiteZwischen,
    Und,
    CmEin,
    RahmenVorhanden,
    NachtkommodeVorhanden,
    KeinSchrankFuerNachtkommode,
    BettOhnePaneele,
    PaneeleVorhanden,
    KeinKombiHier,
    KombiNurBei200Oder300,
    HoeheCaption,
    HoeheZwischen,
    MmEin,
    HoeheRaster,
    SpiegelgriffEnthalten,
    PassepartoutsVorhanden,
    PassepartoutsPassenNicht,
    KeinPassepartoutLinks,
    KeinPassepartoutRechts,
    PassepartoutsOhneMarkierung,
    KranzblendeVorhanden,
    BettVorhanden,
    KeineBettenbruecke,
    // from the placement's table
    KeinPassenderSchrank,
    KeineDrehtuer,
    // no message
    Keine,
};

// The text in the current language; empty for Keine.
std::string RegelMeldung(RegelText text);
// Shows it in a message box with an empty caption and an OK button (nothing for Keine).
void ZeigeRegelMeldung(RegelText text);

// The per-series placement rules, the stand-in of the seam KettenSerienRegeln (planning_seams.h).
bool SerienRegelnAnwenden(TKette& kette, KettenPlatzierung& platz, TElement& weiter, TElement& neu);

// ---- Shared by the rule files ----------------------------------------------------------------------------

// The general-table row of a placed element of a series whose articles are general rows; null for none.
const TDataElementArrayEntry* AllgemeineZeile(const TMorvelElement* element);
// The element's general row's type (+71); -1 without such a row.
std::int32_t AllgemeineArt(const TMorvelElement* element);
// The single marked element: exactly one marked, it resolves, and its series is `reihe`; null otherwise.
TMorvelElement* EinzigMarkiert(TModellReihe reihe, TElement& ref);
// Whether the element has a sub-element of one of the types.
bool HatSubElement(TMorvelElement& element, std::initializer_list<std::int32_t> arten);
// Attaches the article to `halter`; the new sub-element's number (0 when none was made: 25 sub-elements,
// or no element class), rebuilt, with its reference in `sub`.
std::int32_t Anhaengen(TMorvelElement& halter, std::int32_t katalogIndex, std::int32_t userBreite,
                       TElement& sub);

// The rules of the data-driven families and of Fennor that do more than a table row (pairs, doors,
// handles, handle strips, passe-partouts, Fennor cabinets); true leaves the ordinary insertion to the
// caller. In serien_regeln_daten.cpp.
bool DatenRegeln(TKette& kette, KettenPlatzierung& platz, TElement& weiter, TElement& neu);
bool FennorRegeln(TKette& kette, KettenPlatzierung& platz, TElement& weiter, TElement& neu);
// The pair piece: at the marked element's place and after it, naming each other; false when nothing of
// the article's series is marked in this chain.
bool PaarPlatzieren(TKette& kette, const KettenPlatzierung& platz, TElement& weiter, TElement& neu);

}  // namespace kv
