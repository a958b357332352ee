// The chain door check of the Ambrix wardrobes (series 65 and 71): one base element per run of carcasses,
// one door kind per side of the corner carcass, sliding doors only on the first carcass of a side and in
// the widths the side allows, doors of the carcass height, a handle on every hinged door and one handle
// strip per side of sliding doors. What cannot be made valid is removed, reported, or both.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

// A carcass as the composition rule sees it: base (Ausfuehrung 2) or add-on (1) and its width.
struct AmbrixKorpusTyp {
    std::uint8_t ausfuehrung = 0;  // 2 base, 1 add-on; 0 for no carcass
    std::int16_t breiteN = 0;      // cm
    friend bool operator==(const AmbrixKorpusTyp&, const AmbrixKorpusTyp&) = default;
};

// Whether a sliding run of side width W (cm) may start at carcass `e` with the carcasses `vorher` before it
// (nearest first) or, failing that, `nachher` after it (nearest first).
bool AmbrixZusammenstellungPasst(std::int32_t W, AmbrixKorpusTyp e, std::span<const AmbrixKorpusTyp> vorher,
                                 std::span<const AmbrixKorpusTyp> nachher);
// The nominal width (cm) of sliding door n (1..4) on a side of width W (cm); 0 for no target.
std::int32_t AmbrixSchwebetuerBreite(std::int32_t W, std::int32_t n);
// The handle strip's code (its Ausfuehrung byte) for a side of width W (cm); `spezial` when the side carries
// an admitted special sliding door. 0 for another width.
std::uint8_t AmbrixGriffleistenCode(std::int32_t W, bool spezial);

// The message of a sliding run whose carcasses do not match its width, in the current language.
std::string AmbrixZusammenstellungText();

// The chain check of chain `kette` of plan slot `koje` (series 65 and 71) for the chain dispatcher;
// `element` (the element whose change started it) is not read. An unused chain answers the empty set and
// changes nothing. Removals go through the chain's removal, the refusals through a message box.
TKettenFehlerSet UpdateKettenTueren(std::int32_t koje, std::int32_t kette, const TElement& element);

}  // namespace kv
