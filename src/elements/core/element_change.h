// The change operations of a placed element and of a Palvo accessory: switching to the catalogue row
// that equals the current one in every key field but the changed one, in a check and an apply mode.
#pragma once

#include <cstdint>

#include "catalogue/modellreihe.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/zub_basis.h"
#include "storage/element_ref.h"

namespace kv {

// Every operation answers whether the wanted row exists; with apply it also switches the element (or the
// accessory entry) to it. A refused series or a value without a row changes nothing.

// ---- Element changes ---------------------------------------------------------------------------------

// Main and outer colour.
bool ElementFarbeAendern(const TElement& element, std::int32_t farbe, std::int32_t aussenfarbe, bool apply);
bool ElementFrontAendern(const TElement& element, std::int32_t code, bool apply);
// The handle; a Tesk3 search never takes the other of the handles 2 and 3 in its place.
bool ElementGriffAendern(const TElement& element, std::int32_t code, bool apply);
// The height code (Tesk3) or the height in cm (general series).
bool ElementHoeheAendern(const TElement& element, std::int32_t code, bool apply);
// The depth code (Tesk3, Olvena, Tolva2) or the depth in cm. A Tesk3 element's accessories with a depth
// are found again at the new depth; one without a row there refuses the change.
bool ElementTiefeAendern(const TElement& element, std::int32_t code, bool apply);
bool ElementTuerenartAendern(const TElement& element, std::int32_t code, bool apply);
bool ElementSpiegelAendern(const TElement& element, std::int32_t code, bool apply);
// The plinth code; the Olvena and Tolva2 rows with plinth 1 stand 3 cm higher than the others.
bool ElementSockelAendern(const TElement& element, std::int32_t code, bool apply);
// The width in cm (general series only).
bool ElementBreiteAendern(const TElement& element, std::int32_t code, bool apply);

// The workers: one search each, in the mode asked for. The operations above check first and apply only
// after a successful check.
bool ElementFarbeAendernAusfuehren(const TElement& element, std::int32_t farbe, std::int32_t aussenfarbe,
                                   bool apply);
bool ElementTiefeAendernAusfuehren(const TElement& element, std::int32_t code, bool apply);
bool ElementSockelAendernAusfuehren(const TElement& element, std::int32_t code, bool apply);

// After a sub-element of a series-11 element of type 44, 45 or 46 changed its row from oldIndexID, its
// siblings that still hold that row take the new one and are rebuilt. Any other reference: nothing.
void SubElementIndexAngleichen(const TElement& element, std::int32_t oldIndexID);

// ---- Palvo accessory changes -------------------------------------------------------------------------

// The accessory entry (a row of the Palvo accessory table) of an element of `series`; other series than
// the Palvo ones are refused.
bool ZubFarbeAendern(TModellReihe series, CZubEntry& entry, std::int32_t farbe, bool apply,
                     std::int32_t aussenfarbe);
bool ZubSpiegelAendern(TModellReihe series, CZubEntry& entry, std::int32_t code, bool apply);
bool ZubFarbeAendernAusfuehren(TModellReihe series, CZubEntry& entry, std::int32_t farbe, bool apply,
                               std::int32_t aussenfarbe);
bool ZubSpiegelAendernAusfuehren(TModellReihe series, CZubEntry& entry, std::int32_t code, bool apply);

// ---- The rules, as data ----------------------------------------------------------------------------

// The changes, in the order of their table rows.
enum class TAenderung : std::uint8_t {
    Farbe,
    Front,
    Griff,
    Hoehe,
    Tiefe,
    Tuerenart,
    Spiegel,
    Sockel,
    Breite
};
inline constexpr int kAenderungCount = 9;

// The columns of the field table: the article tables of the families (Tesk3, Olvena, Tolva2, general);
// the family of a series is ArticleTableOfSeries, and series 0 and 78 (TArticleTable::None) have no row
// to change.
inline constexpr int kAenderTabellenCount = 4;

// A field of the key record: byte offset and width (1 or 2 bytes); width 0 for a change the family
// does not make.
struct TAenderFeld {
    std::uint8_t offset = 0;
    std::uint8_t width = 0;
    friend constexpr bool operator==(const TAenderFeld&, const TAenderFeld&) = default;
};
// The fields a change writes: the value, and for the colour the outer colour second.
struct TAenderFelder {
    TAenderFeld wert;
    TAenderFeld aussen;
    friend constexpr bool operator==(const TAenderFelder&, const TAenderFelder&) = default;
};
// The fields of a change in a family's rows; none for TArticleTable::None.
TAenderFelder AenderFelder(TAenderung aenderung, TArticleTable tabelle);

// Whether the change refuses an element of the series (0 and 78 always).
bool AenderungAbgelehnt(TAenderung aenderung, TModellReihe series);

}  // namespace kv
