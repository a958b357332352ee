// The services of later layers that the series mesh builders call: the plan symbols of the Palvo
// sliding-door line's doors and end panels, which the output layer installs at start-up. Until then the
// least stand-ins below clear the symbol and record the call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue/catalogue_rows.h"
#include "elements/core/mesh2d.h"

namespace kv {

// The last call of a Palvo line symbol stand-in, for tests of the line builder.
struct PalvoLineSymbolCall {
    std::int32_t count = 0;  // calls since the table was reset
    TDataElementArrayEntry row;
    std::string artikelnummer;
    std::int32_t breite = 0;        // door width, or panel length
    std::int32_t raumhoehe = 0;     // of a door
    std::int32_t spurversatz = 0;   // of a door: -60 or -36
    bool rechts = false;            // of a panel: LRRechts
    std::int32_t linienbreite = 0;  // of a panel: the x of a right-hand one
};

struct SeriesmeshHookTable {
    // One door or frame of a Palvo sliding-door line in its track (the room height is not drawn).
    std::function<void(TMesh2D& symbol, const TDataElementArrayEntry& row, std::string_view artikelnummer,
                       std::int32_t breite, std::int32_t raumhoehe, std::int32_t spurversatz)>
        Mesh2DPalvoSchiebetuer;
    // One end panel of a Palvo sliding-door line, `laenge` deep, left or right of the line.
    std::function<void(TMesh2D& symbol, const TDataElementArrayEntry& row, std::string_view artikelnummer,
                       std::int32_t laenge, bool rechts, std::int32_t linienbreite)>
        Mesh2DPalvoWange;

    // What the stand-ins were last called with.
    PalvoLineSymbolCall lastPalvoSchiebetuer;
    PalvoLineSymbolCall lastPalvoWange;

    SeriesmeshHookTable();
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   output/symbols/article_symbol.cpp: Mesh2DPalvoSchiebetuer, Mesh2DPalvoWange
// (end of the installs)

// The hooks in force.
SeriesmeshHookTable& SeriesmeshHooks();
// Puts every hook back to its stand-in.
void ResetSeriesmeshHooks();

}  // namespace kv
