// Door commands and the door timer.
#include "ui/model/view/view_doors.h"

#include <algorithm>

#include "base/startup_state.h"
#include "elements/core/element_globals.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "planning/chains/plan_slots.h"
#include "planning/plan_load_state.h"
#include "storage/options.h"

namespace kv {
namespace {

// Door commands write a target, and a timer walks each opening toward it. In every element
// solloffenheit is the target and offenheit the present opening. With DOORANIM on, a command sets
// the target alone and the timer's steps bring the opening after it; with it off the command sets
// both. Command and timer share one walk over the current slot.
constexpr std::int32_t kTuerGrenze = 100;
constexpr std::int32_t kTuerSchritt = 2;

// Runs `f` on every element of the current slot's used chains with its reference, each element before
// its sub-elements and each sub-element before its own.
template <typename F>
void JedesElement(F&& f) {
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    for (std::int32_t c = 1; c <= 50; ++c) {
        TKette& k = koje.Ketten[c];
        if (!k.used) continue;
        for (std::int32_t i = 1; i <= k.ElementCount; ++i) {
            TMorvelElement* e = k.Elements[i].get();
            if (e == nullptr) continue;
            TElement r;
            ElementSet(r, k.KojeNr, k.KettenNr, i, 0, 0);
            f(r, *e);
            for (std::int32_t j = 1; j <= e->SubElementCount; ++j) {
                TMorvelElement* sub = e->SubElements[j].get();
                if (sub == nullptr) continue;
                r.Sub = static_cast<std::uint8_t>(j);
                // The reference is reused for all sub-elements: after a first one with two
                // sub-sub-elements SubSub still holds 2, and the next sub-element would be
                // reported as one of its own children.
                r.SubSub = 0;
                f(r, *sub);
                for (std::int32_t s = 1; s <= sub->SubElementCount; ++s) {
                    TMorvelElement* subSub = sub->SubElements[s].get();
                    if (subSub == nullptr) continue;
                    r.SubSub = static_cast<std::uint8_t>(s);
                    f(r, *subSub);
                }
            }
        }
    }
}

void Schritt(TMorvelElement& e) {
    e.offenheit = std::clamp(e.offenheit, -kTuerGrenze, kTuerGrenze);
    e.solloffenheit = std::clamp(e.solloffenheit, -kTuerGrenze, kTuerGrenze);
    // A door at rest ends here, so the timer rebuilds only meshes that move. The last step is cut
    // at the target: from 79 toward 80 the opening becomes 80, not 81.
    if (e.offenheit == e.solloffenheit) return;
    if (e.offenheit < e.solloffenheit)
        e.offenheit = std::min(e.offenheit + kTuerSchritt, e.solloffenheit);
    else
        e.offenheit = std::max(e.offenheit - kTuerSchritt, e.solloffenheit);
    e.BuildMeshes();
}

}  // namespace

void Button_DoorClick() {
    std::int32_t w = kTuerUnentschieden;
    const bool alle = MarkedListIsEmpty();
    JedesElement([&](const TElement& r, TMorvelElement&) {
        if (alle || MarkedListContains(r)) ToggleDoor(r, w);
    });
}

void ToggleDoor(const TElement& r, std::int32_t& w) {
    TMorvelElement* e = GetElementObject(r);
    if (e == nullptr) return;
    // The target decides, not the opening, so a click while doors still swing open closes them.
    // The caller's `w` keeps the decision for the elements that follow.
    if (w == kTuerUnentschieden) w = e->solloffenheit != 0 ? 0 : kTuerOffen;
    e->solloffenheit = w;
    if (!Option.DOORANIM) e->offenheit = w;
    e->BuildMeshes();
}

bool Button_DoorHideClick() {
    DoorsShown = !DoorsShown;
    KojenBuildMeshes();
    return DoorsShown;
}

void TimerAnimationTimer() {
    if (!Option.DOORANIM || !PlannerStarted || PlanLoadState.busy) return;
    JedesElement([](const TElement&, TMorvelElement& e) { Schritt(e); });
}

void DoorAnimationStep(const TElement& r) {
    if (TMorvelElement* e = GetElementObject(r)) Schritt(*e);
}

}  // namespace kv
