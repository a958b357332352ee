// The one record of a plan load, shared by the block readers, the plan file and undo.
#pragma once

#include <memory>

#include "base/checked.h"
#include "elements/core/morvel_element.h"

namespace kv {

// The elements-changed note of a load is the element layer's ElementsChangedOnLoad.
struct TPlanLoadState {
    bool busy = false;  // a loaded plan is being rebuilt: no door animation, no plan elements drawn
    // Per stored element number of the old slot blocks: built from its table's default row.
    CheckedArray<bool, 1, 100> replaced;
    bool chainPosesRead = true;   // false: every chain's pose comes from its first element afterwards
    bool referencesValid = true;  // false: every element reference is renumbered afterwards
    // Elements of the old slot blocks waiting to be attached to their chains.
    CheckedArray<std::unique_ptr<TMorvelElement>, 1, 100> storedElements;
    bool recalcCornices = false;  // every cornice is computed again afterwards (an old cabinet kind was read)
};

extern TPlanLoadState PlanLoadState;

// The state a load begins with (and the reset for tests): nothing replaced or waiting, nothing to do
// afterwards, not busy.
void PlanLoadStateReset();

}  // namespace kv
