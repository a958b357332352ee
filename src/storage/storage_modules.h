// The start-up positions of the storage layer's modules.
#pragma once

#include "base/module_registry.h"

namespace kv {

void RegisterStorageModules(ModuleRegistry& registry);

}  // namespace kv
