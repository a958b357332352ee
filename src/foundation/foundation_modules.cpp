// The start-up positions of the foundation's modules.
#include "foundation/catalogue_enums.h"
#include "foundation/catalogue_tables.h"
#include "foundation/database.h"
#include "foundation/dimension_tables.h"
#include "foundation/modellreihe.h"
#include "foundation/module_registry.h"
#include "foundation/options.h"
#include "foundation/ram_drive.h"
#include "foundation/rep_file.h"
#include "foundation/sys.h"
#include "foundation/tesk3_zubehoer_finder.h"

namespace kv {

// Hands the registry one entry per foundation module: a position, a name, a start-up function and
// a shut-down function. The functions are only passed on, not called here. Positions rise from 1
// to 25 in call order, with gaps.
void RegisterFoundationModules(ModuleRegistry& registry) {
    registry.Add({1, "Database", DatabaseInit, DatabaseDone});
    // The catalogue table modules: none before the load, freed at the end.
    registry.Add({2, "Catalogue tables", CatalogueTablesFree, CatalogueTablesFree});
    // The null start-up slot means this module supplies only a shut-down function.
    registry.Add({16, "UOption", nullptr, OptionsModuleDone});
    registry.Add({17, "UModellreihe", ModellreiheModuleInit, ModellreiheModuleDone});
    registry.Add({18, "DimensionTables", DimensionTablesModuleInit, DimensionTablesModuleDone});
    registry.Add({20, "URepFile", RepFileModuleInit, RepFileModuleDone});
    registry.Add({22, "USys", SysModuleInit, SysModuleDone});
    registry.Add({23, "URamdrive", RamDriveModuleInit, RamDriveModuleDone});
    // A separate entry from "Database" at position 1, with its own shut-down function and no
    // start-up function.
    registry.Add({24, "UDatabase", nullptr, UDatabaseModuleDone});
    registry.Add({25, "Tesk3ZubehoerFinder", Tesk3ZubehoerFinderModuleInit, Tesk3ZubehoerFinderModuleDone});
}

}  // namespace kv
