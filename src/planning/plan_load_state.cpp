// The one record of a plan load.
#include "planning/plan_load_state.h"

namespace kv {

TPlanLoadState PlanLoadState;

void PlanLoadStateReset() {
    PlanLoadState.busy = false;
    PlanLoadState.replaced.Fill(false);
    PlanLoadState.chainPosesRead = true;
    PlanLoadState.referencesValid = true;
    for (auto& element : PlanLoadState.storedElements) element.reset();
    PlanLoadState.recalcCornices = false;
}

}  // namespace kv
