// The chain logic of the Tesk3 family: base and add-on versions of the carcasses, closed versions or end
// panels where a run ends, spacer bars beside the sliding-door units, beds inside overbed units, and the
// neighbour combinations the Zenta lines forbid under a cornice.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

// Every logic below leaves a chain that is not in use alone, rebuilds the end panels, closed versions and
// spacer bars from scratch on each run, and adds and removes elements only through the chain operations;
// `weiter` (the caller's reference) follows its element through them.

// The carcass versions, end panels, the move of the chain's origin by the length it gained or lost (only
// while new elements go before the marked one), then the beds. Its own rules report nothing.
TKettenFehlerSet Tesk3KettenLogik(std::int32_t koje, std::int32_t kette, TElement& weiter);
// Tesk3KettenLogik and the spacer bars (again while the spacers change), then the Zenta combination checks
// under a cornice; the union.
TKettenFehlerSet Tesk3ZentaKettenLogik(std::int32_t koje, std::int32_t kette, TElement& weiter);
// Places the spacer bars beside units of type 47 and 63 to 68 and removes those that stand elsewhere.
TKettenFehlerSet Tesk3DistanzleistenLogik(std::int32_t koje, std::int32_t kette, TElement& weiter);
// The beds inside the chain's overbed units with or without a luggage compartment beside them, and the
// places of beds and compartments.
TKettenFehlerSet Tesk3BettenAnpassen(std::int32_t koje, std::int32_t kette);

// The end panel article (row of the Tesk3 table) that closes a carcass of the row; 0 when none.
std::int32_t FindTesk3Abschlussseite(const TTesk3DataEntry& row);
// The spacer bar article for a unit of the row; 0 when none.
std::int32_t FindTesk3Distanzleiste(const TTesk3DataEntry& row);

// Whether a unit of the type (with the option byte +112) beside a unit of type 47 or 63 to 68 takes a
// spacer bar.
bool Tesk3DistanzleisteNoetig(std::int32_t art, std::int32_t option);
// Whether a unit of the type takes up the depth difference to its spacer bar (types 1 and 56).
bool Tesk3MitTiefenausgleich(std::int32_t art);

}  // namespace kv
