// The element the accessory window shows. The window sets it; the accessory fit rules of the element
// layer read it, so the reference lives here, below the window.
#pragma once

#include "storage/element_ref.h"

namespace kv {

// The reference of the shown element; empty while the window shows none.
extern TElement SelectedElement;

// Empties the reference.
void SelectedElementReset();

}  // namespace kv
