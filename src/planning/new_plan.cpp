// A new, empty plan: the plan slots, the options, the stored camera views and the plan counter.
#include "planning/new_plan.h"

#include "elements/marked_elements.h"
#include "planning/plan_file.h"
#include "planning/plan_slots.h"
#include "planning/plan_texts.h"
#include "planning/planning_hooks.h"
#include "storage/database.h"
#include "storage/options.h"

namespace kv {

std::int32_t NewPlanCounter = 1;

void NewPlan(bool keepCommission) {
    MarkedListClear();
    KojenClearAll();
    KojenInit();
    OptionsStart(Option);
    PlanningHooks().BuildRoomMeshes(Kojen.Aktuell);
    // The delivery date stays.
    if (!keepCommission)
        for (std::int32_t i = 1; i <= 6; ++i) Komission.Text[i].clear();
    PlanFileReset();
    Option.KORPUS = 0;  // after the options, so every new plan starts with the question
    KameraSlotsClear();
    ++NewPlanCounter;
    PlanningHooks().RefreshCaption();
}

}  // namespace kv
