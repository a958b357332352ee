// The flags of the element layer that the main window sets and every element's mesh building reads.
#pragma once

namespace kv {

// Doors are built: the main window's hide-doors button toggles it, and the element classes hand it to
// the element and series mesh builders. True at start-up.
extern bool DoorsShown;

// Every flag back to its start-up value, and no element shown in the accessory window (for tests).
void ResetElementGlobals();

}  // namespace kv
