// The services of later layers that the series mesh builders call, and their stand-ins.
#include "seriesmesh/seriesmesh_hooks.h"

namespace kv {

// Holds the replaceable plan-symbol functions in one shared table, whose default entries clear the
// symbol and note their arguments in that same table.
SeriesmeshHookTable::SeriesmeshHookTable() {
    Mesh2DPalvoSchiebetuer = [](TMesh2D& symbol, const TDataElementArrayEntry& row,
                                std::string_view artikelnummer, std::int32_t breite, std::int32_t raumhoehe,
                                std::int32_t spurversatz) {
        // The table is looked up at call time: a reset assigns from a temporary table, so a
        // captured `this` would dangle.
        PalvoLineSymbolCall& call = SeriesmeshHooks().lastPalvoSchiebetuer;
        call = {call.count + 1, row, std::string(artikelnummer), breite, raumhoehe, spurversatz, false, 0};
        Mesh2DClear(symbol);
    };
    Mesh2DPalvoWange = [](TMesh2D& symbol, const TDataElementArrayEntry& row, std::string_view artikelnummer,
                          std::int32_t laenge, bool rechts, std::int32_t linienbreite) {
        PalvoLineSymbolCall& call = SeriesmeshHooks().lastPalvoWange;
        // The panel length goes into the record's breite; the door-only fields become 0.
        call = {call.count + 1, row, std::string(artikelnummer), laenge, 0, 0, rechts, linienbreite};
        Mesh2DClear(symbol);
    };
}

SeriesmeshHookTable& SeriesmeshHooks() {
    static SeriesmeshHookTable hooks;
    return hooks;
}

void ResetSeriesmeshHooks() {
    // Replaces the whole table, so the recorded calls and their counts are cleared too.
    SeriesmeshHooks() = SeriesmeshHookTable{};
}

}  // namespace kv
