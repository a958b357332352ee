// The flags of the element layer that the main window sets and every element's mesh building reads.
#include "elements/core/element_globals.h"

#include "elements/core/selected_element.h"

namespace kv {

bool DoorsShown = true;

void ResetElementGlobals() {
    DoorsShown = true;
    SelectedElementReset();
}

}  // namespace kv
