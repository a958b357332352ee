// Every layer's hook table at its stand-ins for the lifetime of a test object.
#include "support/hooks_scope.h"

namespace kv::test {

HooksScope::HooksScope()
    : base_(BaseHooks()), storage_(StorageHooks()), catalogue_(CatalogueHooks()), scene_(SceneHooks()) {
    ResetBaseHooks();
    ResetStorageHooks();
    ResetCatalogueHooks();
    ResetSceneHooks();
}

HooksScope::~HooksScope() {
    BaseHooks() = base_;
    StorageHooks() = storage_;
    CatalogueHooks() = catalogue_;
    SceneHooks() = scene_;
}

}  // namespace kv::test
