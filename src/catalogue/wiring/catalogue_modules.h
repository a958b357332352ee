// The start-up positions of the catalogue layer's modules.
#pragma once

#include "base/module_registry.h"

namespace kv {

void RegisterCatalogueModules(ModuleRegistry& registry);

}  // namespace kv
