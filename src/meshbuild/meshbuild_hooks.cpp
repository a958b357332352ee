// The services of later layers that the element mesh builders call, and their stand-ins.
#include "meshbuild/meshbuild_hooks.h"

#include "mesh/lookups/builder_lookups.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

MeshbuildHookTable::MeshbuildHookTable() {
    BuildSchrankElement = [](TMeshData2& mesh, const TDataElementArrayEntry& row, CZubElement&,
                             TBoundingbox& box) {
        MeshMakeBox(mesh, row.Breite(), row.Tiefe(), row.Hoehe(), GetTeilMaterial(row, TTeilArt::Korpus));
        MeshGetBoundingbox(box, mesh);
    };
}

MeshbuildHookTable& MeshbuildHooks() {
    static MeshbuildHookTable hooks;
    return hooks;
}

void ResetMeshbuildHooks() {
    MeshbuildHooks() = MeshbuildHookTable{};
}

}  // namespace kv
