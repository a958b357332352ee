// The plan slots: three rooms of the current plan.
#include "planning/plan_slots.h"

#include "storage/options.h"
#include "storage/service_hooks.h"

namespace kv {

TKojen Kojen;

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
    Hooks().PlanSlot1Room = []() -> const TRaum* { return &Kojen.Koje[1].Raum; };
}

void PlanSlotsModuleDone() {
    Hooks().PlanSlot1Room = []() -> const TRaum* { return nullptr; };
    Kojen = TKojen{};
}

}  // namespace kv
