// The rules of the Spezial panel (PanelSpezial) of the made-to-measure Fennor cabinets: the selection the
// panel's lists make, and the gallery of the cabinet row once for every valid option combination.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "elements/core/fennor_schrank.h"

namespace kv {

// One candidate: the cabinet row, the option block it is placed with, and its three lines.
struct TSpezialKandidat {
    std::int32_t index = 0;
    TFennorElementSchrank optionen{};
    std::string line1, line2, line3;
    friend bool operator==(const TSpezialKandidat&, const TSpezialKandidat&) = default;
};

// The panel's choices as a selection, its option slot counter at 0.
struct TSpezialWahl {
    std::uint8_t series = 0;
    std::int32_t hoehe = 0, breite = 0;  // cm
    std::uint8_t korpus = 0, front1 = 0, front2 = 0, griff = 0;
};
TFennorElementSchrank SpezialSelection(const TSpezialWahl& wahl);

// The cabinet row of the selection with the selection unchanged, then once more for every further valid
// option combination. No cabinet row: no candidates, and a line in the log.
std::vector<TSpezialKandidat> SpezialGalleryCandidates(const TFennorElementSchrank& auswahl);

}  // namespace kv
