// A new, empty plan: the plan slots, the options, the stored camera views and the plan counter.
#include "planning/new_plan.h"

#include "planning/plan_slots.h"
#include "storage/database.h"
#include "storage/options.h"

namespace kv {

std::int32_t NewPlanCounter = 1;

void NewPlan(bool /*keepCommission: the commission record joins with the planning layer*/) {
    KojenClearAll();
    KojenInit();
    OptionsStart(Option);
    Option.KORPUS = 0;  // after the options, so every new plan starts with the question
    KameraSlotsClear();
    ++NewPlanCounter;
}

}  // namespace kv
