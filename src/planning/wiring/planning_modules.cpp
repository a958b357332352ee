// The start-up positions of the planning layer's modules.
#include "planning/wiring/planning_modules.h"

#include "planning/chains/plan_slots.h"
#include "planning/file/planer_undo.h"
#include "planning/kranz/kranz_lampen.h"
#include "planning/plan_load_state.h"
#include "planning/room/kollision.h"
#include "planning/room/room_fit.h"

namespace kv {

void RegisterPlanningModules(ModuleRegistry& registry) {
    registry.Add({11, "Plan slots", PlanSlotsModuleInit, PlanSlotsModuleDone});
    // Elements a failed load left waiting are freed at the end with the rest of the plan.
    registry.Add({11, "Plan load state", PlanLoadStateReset, PlanLoadStateReset});
    registry.Add({11, "Room fit", RoomFitReset, RoomFitReset});
    registry.Add({11, "Collision table", KollisionsTabelleReset, KollisionsTabelleReset});
    registry.Add({11, "Undo", PlanerUndoModuleReset, PlanerUndoModuleReset});
    // The element layer draws the cornice lamps and lists the cornice articles through its hooks.
    registry.Add({11, "Cornices", KranzModuleInit, KranzModuleDone});
}

}  // namespace kv
