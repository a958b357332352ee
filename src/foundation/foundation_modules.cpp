// The start-up positions of the foundation's modules.
#include "foundation/module_registry.h"

namespace kv {

void RegisterFoundationModules(ModuleRegistry& registry) {
    (void)registry;
}

}  // namespace kv
