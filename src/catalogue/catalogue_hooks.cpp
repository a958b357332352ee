// The services of higher layers that the catalogue layer calls.
#include "catalogue/catalogue_hooks.h"

namespace kv {

CatalogueHookTable& CatalogueHooks() {
    static CatalogueHookTable hooks;
    return hooks;
}

void ResetCatalogueHooks() {
    CatalogueHooks() = CatalogueHookTable{};
}

}  // namespace kv
