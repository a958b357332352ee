// Every layer's hook table at its stand-ins for the lifetime of a test object, and the tables in
// force before it afterwards.
#pragma once

#include "base/base_hooks.h"
#include "catalogue/catalogue_hooks.h"
#include "scene/scene_hooks.h"
#include "storage/storage_hooks.h"

namespace kv::test {

class HooksScope {
public:
    HooksScope();
    ~HooksScope();
    HooksScope(const HooksScope&) = delete;
    HooksScope& operator=(const HooksScope&) = delete;

private:
    BaseHookTable base_;
    StorageHookTable storage_;
    CatalogueHookTable catalogue_;
    SceneHookTable scene_;
};

}  // namespace kv::test
