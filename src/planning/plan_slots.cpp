// The plan slots: three rooms of the current plan.
#include "planning/plan_slots.h"

#include "storage/options.h"
#include "storage/storage_hooks.h"

namespace kv {

// Resets the shared plan slots at start-up and for a new plan, and lends slot 1's room to the
// storage layer through a hook until PlanSlotsModuleDone puts the default back.
void KojenInit() {
    for (long n = 1; n <= 3; ++n) {
        Kojen.Koje[n].Raum = Option.ROOM;
        Kojen.Koje[n].Nummer = static_cast<std::uint8_t>(n);
    }
    Kojen.Aktuell = 1;
    Kojen.Anzahl = 1;
}

void PlanSlotsModuleInit() {
    KojenInit();
    StorageHooks().PlanSlot1Room = []() -> const TRaum* { return &Kojen.Koje[1].Raum; };
}

void PlanSlotsModuleDone() {
    StorageHooks().PlanSlot1Room = StorageHookTable{}.PlanSlot1Room;
    Kojen = TKojen{};
}

}  // namespace kv
