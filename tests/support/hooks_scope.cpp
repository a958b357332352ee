// Every layer's hook table at its stand-ins for the lifetime of a test object.
#include "support/hooks_scope.h"

#include <memory>

#include "base/runtime_error.h"

namespace kv::test {

// Copies nine global hook tables, resets them, and writes the copies back on destruction, so that
// hooks changed in between do not outlast the object. The Record methods swap single hooks for
// lambdas that append to vectors held by the scope, and hand out references to those vectors.
// NextPartitionWallBuildRaises stands outside the class but changes the same element table, and so
// relies on a live scope to be undone.
HooksScope::HooksScope()
    : base_(BaseHooks()),
      storage_(StorageHooks()),
      catalogue_(CatalogueHooks()),
      scene_(SceneHooks()),
      elements_(ElementsHooks()),
      meshbuild_(MeshbuildHooks()),
      seriesmesh_(SeriesmeshHooks()),
      ui_(UiHooks()),
      output_(OutputHooks()) {
    ResetBaseHooks();
    ResetStorageHooks();
    ResetCatalogueHooks();
    ResetSceneHooks();
    ResetElementsHooks();
    ResetMeshbuildHooks();
    ResetSeriesmeshHooks();
    ResetUiHooks();
    ResetOutputHooks();
}

HooksScope::~HooksScope() {
    // Assigning whole tables also drops the recorder lambdas, which hold this scope's address and
    // must not be called once it is gone.
    BaseHooks() = base_;
    StorageHooks() = storage_;
    CatalogueHooks() = catalogue_;
    SceneHooks() = scene_;
    ElementsHooks() = elements_;
    MeshbuildHooks() = meshbuild_;
    SeriesmeshHooks() = seriesmesh_;
    UiHooks() = ui_;
    OutputHooks() = output_;
}

std::vector<std::string>& HooksScope::RecordWindowCalls() {
    ElementsHookTable& hooks = ElementsHooks();
    hooks.UpdatePinselVerfuegbar = [this](bool available) {
        windowCalls_.push_back(std::string("UpdatePinselVerfuegbar(") + (available ? "true" : "false") + ")");
    };
    hooks.UpdateSpins = [this] { windowCalls_.emplace_back("UpdateSpins"); };
    hooks.UpdateList = [this] { windowCalls_.emplace_back("UpdateList"); };
    hooks.UpdateRestMassAnzeige = [this] { windowCalls_.emplace_back("UpdateRestMassAnzeige"); };
    hooks.DoRenderNextFrame = [this] { windowCalls_.emplace_back("DoRenderNextFrame"); };
    // The reference stays good while the scope lives and shows later calls too; a test may clear
    // it between steps.
    return windowCalls_;
}

std::vector<ElementMeshCall>& HooksScope::RecordDataElementMeshes() {
    ElementsHookTable& hooks = ElementsHooks();
    hooks.BuildDataElementMesh = [this, standIn = ElementsHookTable{}.BuildDataElementMesh](
                                     TMeshData2& mesh, const TDataElementArrayEntry& row,
                                     const ElementMeshArgs& args, const MeshCuts& cuts,
                                     std::int32_t griffIndex, TBoundingbox& box) {
        // Runs before the copy below, which reads what this call has just left in lastElementMesh;
        // the other way round would keep the previous call.
        standIn(mesh, row, args, cuts, griffIndex, box);
        dataElementMeshes_.push_back(ElementsHooks().lastElementMesh);
    };
    return dataElementMeshes_;
}

std::vector<TElement>& HooksScope::RecordZubehoerValidations() {
    // Nothing is forwarded: the recorder replaces the validation hook outright.
    ElementsHooks().ValidateElementZubehoer = [this](const TElement& element) {
        zubehoerValidations_.push_back(element);
    };
    return zubehoerValidations_;
}

std::vector<PalvoLineSymbolCall>& HooksScope::RecordPalvoSchiebetueren() {
    SeriesmeshHooks().Mesh2DPalvoSchiebetuer = [this, standIn = SeriesmeshHookTable{}.Mesh2DPalvoSchiebetuer](
                                                   TMesh2D& symbol, const TDataElementArrayEntry& row,
                                                   std::string_view artikelnummer, std::int32_t breite,
                                                   std::int32_t raumhoehe, std::int32_t spurversatz) {
        standIn(symbol, row, artikelnummer, breite, raumhoehe, spurversatz);
        palvoSchiebetueren_.push_back(SeriesmeshHooks().lastPalvoSchiebetuer);
    };
    return palvoSchiebetueren_;
}

std::vector<PalvoLineSymbolCall>& HooksScope::RecordPalvoWangen() {
    SeriesmeshHooks().Mesh2DPalvoWange = [this, standIn = SeriesmeshHookTable{}.Mesh2DPalvoWange](
                                             TMesh2D& symbol, const TDataElementArrayEntry& row,
                                             std::string_view artikelnummer, std::int32_t laenge, bool rechts,
                                             std::int32_t linienbreite) {
        standIn(symbol, row, artikelnummer, laenge, rechts, linienbreite);
        palvoWangen_.push_back(SeriesmeshHooks().lastPalvoWange);
    };
    return palvoWangen_;
}

void NextPartitionWallBuildRaises() {
    // Wraps whatever builder is in force, so one installed earlier still gets the calls that do
    // not raise.
    auto bauen = ElementsHooks().BuildElementMesh;
    // The flag sits behind a shared pointer so that copies of the lambda, as when the table is
    // copied, disarm together.
    ElementsHooks().BuildElementMesh = [bauen, scharf = std::make_shared<bool>(true)](
                                           TMeshData2& mesh, const TDataElementArrayEntry& row,
                                           const ElementMeshArgs& args, TBoundingbox& box) {
        // Rows of other series pass through and leave the flag armed. It is cleared before the
        // throw, so the next wall builds normally; after two calls of this function, the first two
        // walls raise.
        if (*scharf && row.Modellreihe() == TMRPlannerIntern) {
            *scharf = false;
            throw ERangeError();
        }
        bauen(mesh, row, args, box);
    };
}

}  // namespace kv::test
