// Placing and deleting on the 3D view without the widget: the double click (the gallery candidate
// placed, a door field added to a marked frame, or the accessory window opened for the element under
// the mouse) and the Delete and F6 keys.
#pragma once

#include "storage/element_ref.h"
#include "ui/model/view/view_input.h"

namespace kv {

// The double click: with a candidate chosen in the gallery it is placed into the current plan slot;
// without one the accessory window opens for the element under the mouse.
void OglViewPanelDblClick(TAnsichtDienste& view);

// Delete and F6: the marked accessory of the one marked element, or every marked element (sub-elements
// before their element). Each deletion is recorded for undo; one that deletes nothing is taken back.
void Entf();

// Deletes one element; a guide rail of the sliding-door line asks first. False when the user declined
// or nothing was deleted.
bool DeleteMarkedElement(const TElement& r);

// After an Ambrix door was placed at `neu`: the next door of its carcass with a higher number, else the
// first numbered door of the elements that follow; empty when there is none.
TElement NaechsteAmbrixTuer(const TElement& neu);

}  // namespace kv
