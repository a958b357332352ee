// The start-up positions of the catalogue layer's modules.
#include "catalogue/wiring/catalogue_modules.h"

#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue/tesk3/tesk3_zubehoer_finder.h"

namespace kv {

void RegisterCatalogueModules(ModuleRegistry& registry) {
    // The catalogue table modules: none before the load, freed at the end.
    registry.Add({2, "Catalogue tables", CatalogueTablesFree, CatalogueTablesFree});
    registry.Add({17, "UModellreihe", ModellreiheModuleInit, ModellreiheModuleDone});
    registry.Add({18, "DimensionTables", DimensionTablesModuleInit, DimensionTablesModuleDone});
    registry.Add({24, "UDatabase", nullptr, UDatabaseModuleDone});
    registry.Add({25, "Tesk3ZubehoerFinder", Tesk3ZubehoerFinderModuleInit, Tesk3ZubehoerFinderModuleDone});
}

}  // namespace kv
