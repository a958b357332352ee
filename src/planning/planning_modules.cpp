// The start-up positions of the planning layer's modules.
#include "planning/planning_modules.h"

#include "planning/plan_slots.h"

namespace kv {

void RegisterPlanningModules(ModuleRegistry& registry) {
    registry.Add({11, "Plan slots", PlanSlotsModuleInit, PlanSlotsModuleDone});
}

}  // namespace kv
