// A new, empty plan, and the plan's name for the window caption.
#include "planning/file/new_plan.h"

#include "base/text/six_language.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "storage/database.h"
#include "storage/options.h"

namespace kv {
namespace {

constexpr SixLanguageRow kNeuerPlan = {"Neuer Plan",   "New plan",  "Nieuw plan",
                                       "Nouveau plan", "Novi plan", "Új terv"};

}  // namespace

std::int32_t NewPlanCounter = 1;

void NewPlan(bool keepCommission) {
    MarkedListClear();
    KojenClearAll();
    KojenInit();
    // One room now, whatever the buttons showed: the New command's and the text plan's alike.
    PlanningHooks().UpdateKojenButtons(Kojen.Anzahl);
    OptionsStart(Option);
    PlanningHooks().BuildRoomMeshes(Kojen.Aktuell);
    // The delivery date stays.
    if (!keepCommission)
        for (std::int32_t i = 1; i <= 6; ++i) Komission.Text[i].clear();
    MemoArtikelliste.clear();
    SpecialDiscount = 0;
    PlanerUndo.ResetUndo();
    Option.KORPUS = 0;  // after the options, so every new plan starts with the question
    KameraSlotsClear();
    PlanFileName.clear();
    ++NewPlanCounter;
    PlanningHooks().RefreshCaption();
}

std::string GetPlanName() {
    if (!PlanFileName.empty()) return PlanFileName;
    return std::string(LanguageText(kNeuerPlan, Option.LANGUAGE)) + " " + std::to_string(NewPlanCounter);
}

}  // namespace kv
