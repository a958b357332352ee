// The series mesh builders' entries in the element layer's hooks.
#include "seriesmesh/series_mesh.h"

#include "elements/core/element_globals.h"
#include "elements/elements_hooks.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/build_context.h"
#include "seriesmesh/olvena/olvena_mesh.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"

namespace kv {

// Connects the element layer to the series mesh builders by assigning two lambdas to the shared
// hook table. Each lambda opens a context scope, writes the door state into the current build and
// then forwards its arguments to its builder, so the scope has to come before the writes.
// Registering again just replaces the two lambdas.
void RegisterSeriesMeshBuilders() {
    ElementsHooks().BuildTesk3ArticleMesh = [](TMeshData2& mesh, const TTesk3DataEntry& row,
                                               const TLampenPos& lamps, const ElementMeshArgs& args,
                                               const MeshCuts& cuts, TBoundingbox& box) {
        const Tesk3BuildContextScope scope;
        CurrentBuild().doorOpening = args.offenheit;
        CurrentBuild().doorsShown = args.doorsShown;
        // The cast yields null when the accessories are absent or of another class, so the builder
        // never receives a wrongly typed list.
        BuildTesk3ArticleMesh(mesh, row,
                              {.lamps = lamps,
                               .flags = args.propertys,
                               .cuts = cuts,
                               .zub = dynamic_cast<const CZubehoerTesk3*>(args.zub)},
                              box);
    };
    ElementsHooks().BuildOlvenaMesh = [](TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box,
                                         const CZubBasis* zub, float offenheit) {
        const BuildContextScope scope;
        CurrentBuild().doorOpening = offenheit;
        // This hook has no doors argument, so the global is read at each call, not at
        // registration.
        CurrentBuild().doorsShown = DoorsShown;
        BuildOlvenaMesh(mesh, row, box, zub);
    };
}

}  // namespace kv
