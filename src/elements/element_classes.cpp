// The element classes of the series, one line each.
#include "elements/element_classes.h"

#include <memory>

#include "elements/element_factory.h"
#include "elements/elements_hooks.h"
#include "elements/olvena_element.h"
#include "elements/planner_intern_element.h"
#include "elements/tesk3_element.h"
#include "elements/tolva2_element.h"

namespace kv {

namespace {

// A creator gets the place first and the row index second, while the constructor takes them the
// other way round. The last two numbers have no name because this class uses neither.
std::unique_ptr<TMorvelElement> CreatePlannerInternElement(const TElement& at, std::int32_t index,
                                                           std::int32_t, std::int32_t) {
    return std::make_unique<TPlannerInternElement>(index, at);
}

}  // namespace

void RegisterElementClasses() {
    RegisterElementCreator(TElementKlasse::Tesk3, CreateTesk3Element);
    RegisterElementCreator(TElementKlasse::Olvena, CreateOlvenaElement);
    RegisterElementCreator(TElementKlasse::Tolva2, CreateTolva2Element);
    RegisterElementCreator(TElementKlasse::Brisal, CreateBrisalElement);
    RegisterElementCreator(TElementKlasse::Hamor, CreateHamorElement);
    RegisterElementCreator(TElementKlasse::PlannerIntern, CreatePlannerInternElement);
    // Through this hook the element layer makes elements by way of the factory, without naming the
    // classes registered above.
    ElementsHooks().CreateElementByIndex = NewElementByIndex;
}

}  // namespace kv
