// The element the accessory window shows.
#include "elements/selected_element.h"

namespace kv {

TElement SelectedElement;

void SelectedElementReset() {
    SelectedElement = TElement{};
}

}  // namespace kv
