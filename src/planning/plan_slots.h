// The plan slots: three rooms of the current plan. Start-up and a new plan reset them.
// The record itself belongs to the element layer, which resolves references against it.
#pragma once

#include <cstdint>

#include "elements/plan_record.h"

namespace kv {

// Resets the three slots: each room becomes a copy of the options' default room; one slot in
// use, slot 1 current.
void KojenInit();

// Module initialisation: the slots are reset, and the options store slot 1's room from now on.
void PlanSlotsModuleInit();
void PlanSlotsModuleDone();

}  // namespace kv
