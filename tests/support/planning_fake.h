// The scripted main window of the planning tests: installs the planning layer's hooks, answers the number
// entry and the decision dialog from queues, records every call, and puts the chain services and the
// element factory into the element layer's hooks for its lifetime. The planning seams are back at their
// defaults meanwhile (the placement rules, the chain logics, the room fit and the cornice services), so a
// test scripts the ones it needs.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "elements/core/elements_hooks.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"

namespace kv::test {

class PlanningFake {
public:
    PlanningFake();
    ~PlanningFake();
    PlanningFake(const PlanningFake&) = delete;
    PlanningFake& operator=(const PlanningFake&) = delete;

    // Answers of the number entry in order; nothing (or an empty queue) is Cancel.
    std::deque<std::optional<std::int32_t>> zahlen;
    // Answers of the decision dialog in order; an empty queue answers 0.
    std::deque<std::int32_t> entscheidungen;
    // The camera's heading.
    float cameraGier = 0.0f;

    // Every call by name, in order: "TForm_EdNumber", "TEntscheidungsDialog(n)" with the type's ordinal,
    // "Button_UndoClick", "TakeBackLastAction", "Group_Align_Enabled(true|false)", "DoRenderNextFrame",
    // "UpdateRestMassAnzeige". The undo and the take-back run the undo ring as the main window does.
    std::vector<std::string> calls;
    // The Undo and Redo buttons as the undo ring last set them; both disabled at first.
    bool undoButton = false;
    bool redoButton = false;
    // What each number entry showed.
    std::vector<EdNumberFrage> fragen;
    // The plan-slot buttons as the last call left them: the number of slots they show and the slot whose
    // button is down (the current one at the call); 0 and 0 before any call.
    struct KojenKnoepfe {
        std::int32_t anzahl = 0;
        std::int32_t gedrueckt = 0;
        friend bool operator==(const KojenKnoepfe&, const KojenKnoepfe&) = default;
        friend void PrintTo(const KojenKnoepfe& k, std::ostream* out) {
            *out << k.anzahl << " shown, " << k.gedrueckt << " down";
        }
    };
    KojenKnoepfe kojenKnoepfe;

    // The calls of one name.
    int Count(const std::string& name) const;

private:
    PlanningHookTable hooks_;
    PlanningSeamTable seams_;
    ElementsHookTable elements_;
};

}  // namespace kv::test
