// The doors of the plan without their buttons: open or close the marked elements' doors (all of them
// when nothing is marked), hide or show every door, and the door timer that moves each opening toward
// its target.
#pragma once

#include <cstdint>

#include "storage/element_ref.h"

namespace kv {

// The opening a door command gives: 80 open, 0 closed.
inline constexpr std::int32_t kTuerOffen = 80;
// A toggle's target before the first element decided it.
inline constexpr std::int32_t kTuerUnentschieden = -1;

// Every element, sub-element and sub-sub-element of the current slot (element before its
// sub-elements) that is marked, or all of them with nothing marked, gets the target the first one
// decides: closed when its target was open, else open.
void Button_DoorClick();
// One element of the door command; `w` is decided by the first element (kTuerUnentschieden before).
void ToggleDoor(const TElement& r, std::int32_t& w);
// Doors shown or hidden in every element, and every slot rebuilt. Answers whether doors are shown now.
bool Button_DoorHideClick();

// Every 50 ms with DOORANIM, after start-up and not while a loaded plan is rebuilt: a step for every
// element of the current slot.
void TimerAnimationTimer();
// Opening and target kept within -100..100; an opening off its target moves 2 toward it (never past)
// and the element is rebuilt.
void DoorAnimationStep(const TElement& r);

}  // namespace kv
