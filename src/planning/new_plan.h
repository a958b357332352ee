// A new, empty plan: the plan slots, the options, the stored camera views and the plan counter.
#pragma once

#include <cstdint>

namespace kv {

// Counts the plans begun; the first plan after start-up is number 2.
extern std::int32_t NewPlanCounter;

// Puts the planning state back to an empty plan. keepCommission keeps the customer lines.
void NewPlan(bool keepCommission);

}  // namespace kv
