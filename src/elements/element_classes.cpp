// The element classes of the series, one line each.
#include "elements/element_classes.h"

#include "elements/element_factory.h"
#include "elements/olvena_element.h"
#include "elements/tolva2_element.h"

namespace kv {

void RegisterElementClasses() {
    RegisterElementCreator(TElementKlasse::Olvena, CreateOlvenaElement);
    RegisterElementCreator(TElementKlasse::Tolva2, CreateTolva2Element);
    RegisterElementCreator(TElementKlasse::Brisal, CreateBrisalElement);
    RegisterElementCreator(TElementKlasse::Hamor, CreateHamorElement);
}

}  // namespace kv
