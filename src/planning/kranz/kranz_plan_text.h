// The cornice plan of a chain as text and as an SVG picture, for the plan tool and the tests: every
// piece with its kind, ends, lengths, article and chosen lamps, and the symbol the cornice plan draws.
#pragma once

#include <string>
#include <string_view>

#include "elements/core/plan_record.h"
#include "elements/symbol/mesh2d_text.h"

namespace kv {

// The names of the piece kinds and end kinds ("Gerade", "Rueckspruenge" ... and "Frei", "Stoss" ...).
std::string_view KranzTeilArtName(TKranzTeilArt art);
std::string_view KranzEndeName(TKranzEnde ende);

// The pieces of the cornice in walk order: a line per piece ("piece n: kind, ends left-right, length,
// second length of a return pair or bed-bridge end piece, article or "-", chosen lamps"), then its
// symbol as canonical text and its height. Walks the cornice from its first piece.
std::string KranzPlanText(TKranzObject& kranz);

// Draws the cornice's pieces into the picture one below the other, 500 apart, as the cornice page does.
void KranzPlanSvg(TKranzObject& kranz, Mesh2DSvg& svg);

// The gap the cornice page leaves below every piece.
inline constexpr std::int32_t kKranzPlanAbstand = 500;

}  // namespace kv
