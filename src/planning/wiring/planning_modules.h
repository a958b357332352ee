// The start-up positions of the planning layer's modules.
#pragma once

#include "base/module_registry.h"

namespace kv {

void RegisterPlanningModules(ModuleRegistry& registry);

}  // namespace kv
