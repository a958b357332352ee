// Every layer's hook table at its stand-ins for the lifetime of a test object, and the tables in
// force before it afterwards.
#pragma once

#include <string>
#include <vector>

#include "base/base_hooks.h"
#include "catalogue/catalogue_hooks.h"
#include "elements/core/elements_hooks.h"
#include "meshbuild/meshbuild_hooks.h"
#include "output/output_hooks.h"
#include "scene/scene_hooks.h"
#include "seriesmesh/seriesmesh_hooks.h"
#include "storage/storage_hooks.h"
#include "ui/model/ui_hooks.h"

namespace kv::test {

class HooksScope {
public:
    HooksScope();
    ~HooksScope();
    HooksScope(const HooksScope&) = delete;
    HooksScope& operator=(const HooksScope&) = delete;

    // Installs recorders of the main window's updates that the element layer asks for and answers the
    // calls in order: "UpdatePinselVerfuegbar(true)", "UpdateSpins", "UpdateList",
    // "UpdateRestMassAnzeige", "DoRenderNextFrame".
    std::vector<std::string>& RecordWindowCalls();
    // Keeps every call of the BuildDataElementMesh stand-in as it records it (lastElementMesh), in order.
    std::vector<ElementMeshCall>& RecordDataElementMeshes();
    // Keeps the reference of every call of ValidateElementZubehoer, in order.
    std::vector<TElement>& RecordZubehoerValidations();
    // Keeps every call of the Palvo line symbol stand-ins as they record them, doors and end panels apart,
    // in order.
    std::vector<PalvoLineSymbolCall>& RecordPalvoSchiebetueren();
    std::vector<PalvoLineSymbolCall>& RecordPalvoWangen();

private:
    BaseHookTable base_;
    StorageHookTable storage_;
    CatalogueHookTable catalogue_;
    SceneHookTable scene_;
    ElementsHookTable elements_;
    MeshbuildHookTable meshbuild_;
    SeriesmeshHookTable seriesmesh_;
    UiHookTable ui_;
    OutputHookTable output_;
    std::vector<std::string> windowCalls_;
    std::vector<ElementMeshCall> dataElementMeshes_;
    std::vector<TElement> zubehoerValidations_;
    std::vector<PalvoLineSymbolCall> palvoSchiebetueren_;
    std::vector<PalvoLineSymbolCall> palvoWangen_;
};

// The element mesh builder in force now, except that the next partition wall it is asked for raises a range
// error in its place, once: a room build that fails half-way. A hook scope puts the builder back.
void NextPartitionWallBuildRaises();

}  // namespace kv::test
