// The element the accessory window shows.
#include "elements/core/selected_element.h"

namespace kv {

TElement SelectedElement;

void SelectedElementReset() {
    SelectedElement = TElement{};
}

}  // namespace kv
