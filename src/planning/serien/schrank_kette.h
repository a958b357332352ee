// The chain logic of the wardrobe series with general-table articles: spacer bars beside the type 28
// wardrobes (Quenta and the data-driven series), the cornice flag and the posts check of the Selvan corner
// wardrobes, the distance strips of corner wardrobes, the base and add-on versions of Ivetta, and the
// passe-partout sides last.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

// Every logic leaves a chain that is not in use alone, rebuilds its spacer bars from scratch on each run,
// and adds and removes elements only through the chain operations; `weiter` (the caller's reference)
// follows its element through them.

// Quenta A and B: spacer bars beside type 28 wardrobes; reports nothing.
TKettenFehlerSet QuentaKettenLogik(std::int32_t koje, std::int32_t kette, TElement& weiter);
// Selvan: the cornice flag of corner wardrobes beside framed units; TKFStollenBenoetigt for a corner
// wardrobe beside a type 28 wardrobe without posts.
TKettenFehlerSet SelvanKettenLogik(std::int32_t koje, std::int32_t kette, TElement& weiter);
// The data-driven series: spacer bars anew, the distance strips of corner wardrobes, spacer bars beside
// corner wardrobes and type 29 wardrobes next to type 28 ones, then the passe-partout sides.
TKettenFehlerSet DataKettenLogik(std::int32_t koje, std::int32_t kette, TElement& weiter);
// Ivetta: base (version 2) or add-on (version 1) rows, then the passe-partout sides.
TKettenFehlerSet IvettaKettenLogik(std::int32_t koje, std::int32_t kette, TElement& weiter);

// The Quenta spacer bar for a unit of the row: same series and front colour, a height within 1 cm; 0 when
// none.
std::int32_t FindQuentaDistanzleiste(const TDataElementArrayEntry& row);
// The spacer bar of the data-driven series for the row: same series and height, the first of the row's
// carcass colour, else the last; 0 when none.
std::int32_t FindDataDistanzleiste(const TDataElementArrayEntry& row);

// Whether a Quenta unit of the type beside a type 28 wardrobe takes a spacer bar.
bool QuentaDistanzleisteNoetig(std::int32_t art);
// Whether a Quenta unit of the type takes up the depth difference to its spacer bar.
bool QuentaMitTiefenausgleich(std::int32_t art);

}  // namespace kv
