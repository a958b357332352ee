// The one start-up of the subsystems that the planner and every tool share.
#include "app/subsystems.h"

#include "base/module_registry.h"
#include "cabinet/schrank_element.h"
#include "catalogue/wiring/catalogue_modules.h"
#include "elements/core/elements_hooks.h"
#include "elements/wiring/element_classes.h"
#include "meshbuild/element_mesh.h"
#include "output/article_export.h"
#include "output/article_list_build.h"
#include "output/plan2d/plan_pictures.h"
#include "output/plan2d/plan_print.h"
#include "output/symbols/article_symbols.h"
#include "planning/planning_hooks.h"
#include "planning/wiring/planning_modules.h"
#include "platform/files/replace_file.h"
#include "platform/heap.h"
#include "scene/opengl/gl_layer.h"
#include "scene/opengl/texture_table.h"
#include "scene/services/scene_services.h"
#include "seriesmesh/dispatch/series_mesh.h"
#include "seriesmesh/olvena/olvena_mesh.h"
#include "seriesmesh/palvo/palvo_linie.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"
#include "storage/options.h"
#include "storage/storage_hooks.h"
#include "storage/storage_modules.h"
#include "ui/model/dialogs/zubehoer_validation.h"
#include "ui/model/ui_hooks.h"

namespace kv {

void InstallProgramBuilders() {
    RegisterElementClasses();
    RegisterElementMeshBuilders();
    RegisterSeriesMeshBuilders();
    RegisterCabinetBodyBuilder();
    RegisterSymbolBuilders();
    UiHookTable& ui = UiHooks();
    ui.BuildTesk3ArticlePreviewMesh = BuildTesk3ArticlePreviewMesh;
    ui.BuildTolva2PreviewMesh = BuildTolva2PreviewMesh;
    ui.BuildPalvoPreviewMesh = BuildPalvoPreviewMesh;
    ui.BuildOlvenaPreviewMesh = BuildOlvenaPreviewMesh;
    ui.BuildPreviewElementMesh = BuildPreviewElementMesh;
    ui.BuildPreviewFennorMesh = BuildPreviewFennorMesh;
    ui.ExportGrundriss = [](const std::string& file) { ExportGrundriss(file); };
    ui.ExportKranz = [](const std::string& file) { ExportKranz(file); };
    ui.KojeFillArticleList = KojeFillArticleList;
    ui.ArticleListExportText = ArticleListExportText;
    // Loads and changes check the accessories; a load checks that the floor plan can draw its rooms.
    PlanningHooks().ValidateAllZubehoer = [] { ValidateAllZubehoer(); };
    PlanningHooks().GrundrissRaumBauen = [](const TRaum& raum) { SkizzeRaumBauen(raum); };
    ElementsHooks().ValidateElementZubehoer = [](const TElement& element) {
        ValidateElementZubehoer(element);
    };
}

void RegisterProgramModules() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterBaseModules(Modules());
    RegisterStorageModules(Modules());
    RegisterCatalogueModules(Modules());
    RegisterPlanningModules(Modules());
    Modules().Add({21, "OpenGL layer", GLLayerModuleInit, GLLayerModuleDone});
}

void StartSubsystems(SzenenArt art, TLogDatei log) {
    platform::IgnoreFileSizeSignal();
    // Before the first plan, so that every plan step reuses the memory of the one before.
    platform::KeepFreedHeapForReuse();
    // Read by the log's own module initialisation, the first of the modules.
    Sys.logDatei = log;
    RegisterProgramModules();
    Modules().InitializeAll();
    InstallProgramBuilders();
    // New plans, loads and view changes build the rooms; new chains face the camera.
    InstallSceneServices();
    if (art == SzenenArt::GL) {
        // Options, room records and the preloader share the one texture table.
        InstallTextureHooks();
    } else {
        StartOptionsDefaults();
    }
}

void StartOptionsDefaults() {
    OptionsLoad("", Option);
}

void EndSubsystems() {
    Modules().FinalizeAll();
    const StorageHookTable standIns;
    StorageHooks().TextureIdByName = standIns.TextureIdByName;
    StorageHooks().TextureFileName = standIns.TextureFileName;
}

}  // namespace kv
