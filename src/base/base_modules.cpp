// The start-up positions of the base library's modules.
#include "base/module_registry.h"
#include "base/sys.h"

namespace kv {

void RegisterBaseModules(ModuleRegistry& registry) {
    registry.Add({22, "USys", SysModuleInit, SysModuleDone});
}

}  // namespace kv
