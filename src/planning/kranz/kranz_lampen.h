// Cornice lamps: the positions every cabinet and piece offers, the automatic choice, the lamps an
// element draws, the distance check, and the article lines of a cornice and its lamps.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/core/article_list.h"
#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

// A lamp is 397 long; its centre must keep this distance from a free or joined end of its piece.
inline constexpr double kLampeLaenge = 397.0;
inline constexpr double kLampeEndabstand = 221.5;
// Neighbouring lamps need this much room between them.
inline constexpr double kLampeZwischenraum = 50.0;

// Adds the lamp positions of the last cabinet, whose Tesk3 article row is `row`, by its article type and
// lamp layout code.
void KranzSchrankLampenErfassen(TKranzSchrankDatenArray& schraenke, const TTesk3DataEntry& row);

// The possible lamp positions of a straight piece over cabinets first..last: the cabinets' own positions
// and the joints between them, measured from the piece start.
void KranzPLampenPositionenSammeln(const TKranzSchrankDatenArray& schraenke, TKranzP& teil,
                                   std::int32_t first, std::int32_t last);
// Drops the possible positions too near a free or joined end (the last entry takes a dropped one's place).
void KranzLampenPositionenFiltern(TKranzP& teil);
// Sorts the possible positions ascending; equal positions keep their order.
void KranzLampenPositionenSortieren(TKranzP& teil);

// Empties the chosen lamps of every piece; LampenAnzahl := 0.
void KranzLampenClear(TKranzObject& kranz);
// Spreads n lamps evenly over the straight and special pieces, each on the possible position nearest to
// its target.
void KranzLampenVerteilen(TKranzObject& kranz, std::int32_t n);
// KranzLampenClear, KranzLampenVerteilen (n), LampenAnzahl := n.
void KranzLampenAutomatisch(TKranzObject& kranz, std::int32_t n);
// Chooses possible position m of piece p (both within their counts, else ERangeError).
void KranzPAddLampe(TKranzObject& kranz, std::int32_t p, std::int32_t m);

// The lamps element `element` draws: the chosen lamps of the pieces that begin over it, Kennung 2 on a
// piece that begins at a corner, else 1. None for a sub-element.
TLampenPos KranzElementLampen(const TKranzObject& kranz, const TElement& element);
// TKFLampenUeberschneidenSich when two neighbouring chosen lamps of a piece stand less than 447 apart.
TKettenFehlerSet KranzLampenAbstandPruefen(const TKranzObject& kranz);

// The article lines of the cornice: its straight pieces by cornice rows of the model, its returns and
// special pieces by their rows, then one lamp set per lamp and one transformer per six lamps begun.
void KranzLampenFillArticleList(const TKranzObject& kranz, TArticleList& list, TArticleList_FlagSet flag,
                                bool fehler);

// The cornice module: puts the element layer's cornice lamp and article-line hooks and the chain
// recalculation's cornice update and lamp check in place, and back.
void KranzModuleInit();
void KranzModuleDone();

}  // namespace kv
