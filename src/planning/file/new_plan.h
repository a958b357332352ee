// A new, empty plan: the plan slots, the options, the commission, the undo ring, the stored camera views
// and the plan counter; and the plan's name for the window caption.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// Counts the plans begun; the first plan after start-up is number 2.
extern std::int32_t NewPlanCounter;

// Puts the planning state back to an empty plan of one room, the plan-slot buttons shown for it.
// keepCommission keeps the customer lines; the delivery date stays either way. The free text objects are the
// caller's.
void NewPlan(bool keepCommission);

// The plan's name for the caption: the file name, or the new-plan text of the language and the counter.
std::string GetPlanName();

}  // namespace kv
