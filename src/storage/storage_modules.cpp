// The start-up positions of the storage layer's modules.
#include "storage/storage_modules.h"

#include "storage/database.h"
#include "storage/options.h"
#include "storage/ram_drive.h"
#include "storage/rep_file.h"

namespace kv {

// Enters four storage modules in the registry, each with a position number, a name and a pair of
// routines; UOption has null for the first routine and brings only the second.
void RegisterStorageModules(ModuleRegistry& registry) {
    registry.Add({1, "Database", DatabaseInit, DatabaseDone});
    registry.Add({16, "UOption", nullptr, OptionsModuleDone});
    registry.Add({20, "URepFile", RepFileModuleInit, RepFileModuleDone});
    registry.Add({23, "URamdrive", RamDriveModuleInit, RamDriveModuleDone});
}

}  // namespace kv
