// The cornice plan of the current plan slot: the pieces of every cornice chain one below the other, with
// the customer block and title before each chain, and pages of seven pieces for the pictures.
#pragma once

#include <cstdint>

#include "catalogue/modellreihe.h"
#include "output/plan2d/form2dp.h"
#include "output/plan2d/grundriss.h"
#include "platform/drawing/canvas.h"

namespace kv {

// Pieces on one page of the cornice pictures.
inline constexpr std::int32_t kKranzTeileJeSeite = 7;

// Whether chains of the series take part in the cornice plan.
bool IstKranzSerie(TModellReihe serie);

// What the cornice plan writes besides the pieces, and which pieces.
struct TOberkranzInhalt {
    bool kundenblock = false;  // the customer block before each cornice chain
    bool titel = false;        // the title before each cornice chain
    std::int32_t seite = 0;    // 0 every piece, else only pieces (seite - 1) x 7 + 1 .. seite x 7
};

// Draws the cornice plan onto the canvas, whose font the caller has set, and answers the number of
// pieces of all cornice chains, whatever the page. Resets and walks every cornice chain's pieces; changes
// nothing else of the plan. A current slot outside 1..3 raises ERangeError.
std::int32_t DrawOberkranz(TForm2DP& context, platform::Canvas& canvas, const TPlanAnsicht& ansicht,
                           const TOberkranzInhalt& inhalt);

}  // namespace kv
