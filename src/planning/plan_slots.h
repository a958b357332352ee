// The plan slots: three rooms of the current plan. Start-up and a new plan reset them.
// Only what start-up needs stands here; chains and elements join with the planning layer.
#pragma once

#include <cstdint>

#include "base/checked.h"
#include "storage/room_record.h"

namespace kv {

// One plan slot: its room.
struct TKoje {
    TRaum Raum;
    std::uint8_t Nummer = 0;  // slot number 1..3
};

// The three plan slots, the current one and the number in use.
struct TKojen {
    CheckedArray<TKoje, 1, 3> Koje;
    std::uint8_t Aktuell = 1;
    std::uint8_t Anzahl = 1;
};

extern TKojen Kojen;

// Resets the three slots: each room becomes a copy of the options' default room; one slot in
// use, slot 1 current.
void KojenInit();

// Module initialisation: the slots are reset, and the options store slot 1's room from now on.
void PlanSlotsModuleInit();
void PlanSlotsModuleDone();

}  // namespace kv
