// The services of higher layers that the planning layer calls, and the table of the planning seams.
#include "planning/planning_hooks.h"

#include "planning/planning_seams.h"

namespace kv {

PlanningHookTable& PlanningHooks() {
    static PlanningHookTable hooks;
    return hooks;
}

void ResetPlanningHooks() {
    PlanningHooks() = PlanningHookTable{};
}

PlanningSeamTable& PlanningSeams() {
    static PlanningSeamTable seams;
    return seams;
}

void ResetPlanningSeams() {
    PlanningSeams() = PlanningSeamTable{};
}

}  // namespace kv
