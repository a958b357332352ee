// The element classes the program knows, registered with the element factory at start-up.
#include "elements/element_classes.h"

#include <memory>

#include "elements/element_factory.h"
#include "elements/elements_hooks.h"
#include "elements/planner_intern_element.h"

namespace kv {

void RegisterElementClasses() {
    // One line per class with a creator, as the classes come.
    RegisterElementCreator(TElementKlasse::PlannerIntern,
                           [](const TElement& at, std::int32_t index, std::int32_t, std::int32_t) {
                               return std::make_unique<TPlannerInternElement>(index, at);
                           });
    ElementsHooks().CreateElementByIndex = NewElementByIndex;
}

}  // namespace kv
