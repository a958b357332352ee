// The element classes the program knows, registered with the element factory at start-up.
#include "elements/element_classes.h"

#include "elements/element_factory.h"
#include "elements/elements_hooks.h"

namespace kv {

void RegisterElementClasses() {
    // One line per class with a creator, as the classes come.
    ElementsHooks().CreateElementByIndex = NewElementByIndex;
}

}  // namespace kv
