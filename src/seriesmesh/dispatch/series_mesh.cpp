// The series mesh builders' entries in the element layer's hooks.
#include "seriesmesh/dispatch/series_mesh.h"

#include "elements/core/element_globals.h"
#include "elements/core/elements_hooks.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "elements/tesk3/zub_tesk3.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/lookups/build_context.h"
#include "seriesmesh/olvena/olvena_mesh.h"
#include "seriesmesh/palvo/palvo_linie.h"
#include "seriesmesh/palvo/palvo_schrank.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"

namespace kv {

// Fills five function slots of the object that ElementsHooks() returns, so that callers holding
// only the hooks reach the series builders. Four slots take capture-free lambdas that adapt
// arguments: they narrow accessory or element pointers, or pack loose values into a builder's
// argument struct. The Tesk3, Tolva2 and Olvena lambdas also write the door state into
// CurrentBuild() before the call, because it is not among the builders' parameters.
void RegisterSeriesMeshBuilders() {
    ElementsHooks().BuildTesk3ArticleMesh = [](TMeshData2& mesh, const TTesk3DataEntry& row,
                                               const TLampenPos& lamps, const ElementMeshArgs& args,
                                               const MeshCuts& cuts, TBoundingbox& box) {
        // Has to stand before the two assignments: the scope puts the previous door state back
        // when the lambda returns, also when the builder throws.
        const Tesk3BuildContextScope scope;
        CurrentBuild().doorOpening = args.offenheit;
        CurrentBuild().doorsShown = args.doorsShown;
        BuildTesk3ArticleMesh(mesh, row,
                              {.lamps = lamps,
                               .flags = args.propertys,
                               .cuts = cuts,
                               .zub = dynamic_cast<const CZubehoerTesk3*>(args.zub)},
                              box);
    };
    ElementsHooks().BuildTolva2Mesh = [](TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                                         const CZubBasis* zub, float offenheit) {
        const BuildContextScope scope;
        CurrentBuild().doorOpening = offenheit;
        // The signature of this hook has no doors flag, so the global switch is read at each call,
        // not once at registration.
        CurrentBuild().doorsShown = DoorsShown;
        // A null accessory and one of another class both arrive as null, so the builder cannot
        // tell them apart.
        BuildTolva2Mesh(mesh, row, box, dynamic_cast<const CZubElement*>(zub));
    };
    ElementsHooks().BuildOlvenaMesh = [](TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box,
                                         const CZubBasis* zub, float offenheit) {
        const BuildContextScope scope;
        CurrentBuild().doorOpening = offenheit;
        CurrentBuild().doorsShown = DoorsShown;
        // Handed on as the base pointer, without a cast: the cabinet builder reads the list
        // through CZubBasis.
        BuildOlvenaMesh(mesh, row, box, zub);
    };
    ElementsHooks().BuildPalvoElementMeshes = BuildPalvoElementMeshes;
    ElementsHooks().BuildPalvoSchrank = [](TMeshData2& mesh, TMorvelElement& element,
                                           const TDataElementArrayEntry& row, CZubBasis& zub,
                                           const PalvoSchrankArgs& args, TBoundingbox& box) {
        // Casting pointers instead of references makes a mismatched element or accessory arrive as
        // null rather than throw std::bad_cast.
        BuildPalvoSchrank(mesh, dynamic_cast<TPalvoElement*>(&element), row, box,
                          {.W = args.breite,
                           .Ht = args.hoehe,
                           .Hn = args.hoeheRechts,
                           .wangenTyp = static_cast<TPalvoRegalWange>(args.regalWangenTyp)},
                          dynamic_cast<CZubehoerPalvo*>(&zub));
    };
}

}  // namespace kv
