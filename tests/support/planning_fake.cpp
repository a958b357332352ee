// The scripted main window of the planning tests.
#include "support/planning_fake.h"

#include <algorithm>

#include "elements/core/element_factory.h"
#include "elements/core/plan_record.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/planer_undo.h"

namespace kv::test {

// Fills the global hook tables with lambdas that log calls, answer from queues or keep the last
// button state. The three tables are copied before anything is changed, and the destructor copies
// them back, so nested fakes must end in reverse order. The lambdas hold this, so the hooks must
// not outlive the object.
PlanningFake::PlanningFake() : hooks_(PlanningHooks()), seams_(PlanningSeams()), elements_(ElementsHooks()) {
    ResetPlanningSeams();
    KettenDiensteInstallieren();
    // sub-elements come from the registered creators, as after start-up
    ElementsHooks().CreateElementByIndex = NewElementByIndex;
    PlanningHookTable& h = PlanningHooks();
    h.TForm_EdNumber = [this](const EdNumberFrage& frage) {
        calls.emplace_back("TForm_EdNumber");
        fragen.push_back(frage);
        // A queued empty answer also cancels, but it is used up; an empty queue goes on
        // cancelling.
        if (zahlen.empty()) return std::optional<std::int32_t>();
        const std::optional<std::int32_t> antwort = zahlen.front();
        zahlen.pop_front();
        return antwort;
    };
    h.TEntscheidungsDialog = [this](TEntscheidungsTyp typ) {
        calls.push_back("TEntscheidungsDialog(" + std::to_string(static_cast<int>(typ)) + ")");
        if (entscheidungen.empty()) return 0;
        const std::int32_t antwort = entscheidungen.front();
        entscheidungen.pop_front();
        return antwort;
    };
    h.Button_UndoClick = [this] {
        // Logged before the undo runs, so calls that the undo itself causes follow it in the list.
        calls.emplace_back("Button_UndoClick");
        PlanerUndo.UndoLastAction();
    };
    h.TakeBackLastAction = [this] {
        calls.emplace_back("TakeBackLastAction");
        return PlanerUndo.TakeBackLastAction();
    };
    // Button states are kept, not logged, so they do not show up when a test compares calls.
    h.UpdateKojenButtons = [this](std::int32_t anzahl) { kojenKnoepfe = {anzahl, Kojen.Aktuell}; };
    h.Button_Undo_Enabled = [this](bool enabled) { undoButton = enabled; };
    h.Button_Redo_Enabled = [this](bool enabled) { redoButton = enabled; };
    h.Group_Align_Enabled = [this](bool enabled) {
        calls.emplace_back(std::string("Group_Align_Enabled(") + (enabled ? "true" : "false") + ")");
    };
    h.DoRenderNextFrame = [this] { calls.emplace_back("DoRenderNextFrame"); };
    h.UpdateRestMassAnzeige = [this] { calls.emplace_back("UpdateRestMassAnzeige"); };
    h.CameraGier = [this] { return cameraGier; };
}

PlanningFake::~PlanningFake() {
    PlanningHooks() = hooks_;
    PlanningSeams() = seams_;
    ElementsHooks() = elements_;
}

// Matches the whole entry: "TEntscheidungsDialog(2)" is found only with its argument.
int PlanningFake::Count(const std::string& name) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

}  // namespace kv::test
