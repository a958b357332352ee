// The services of later layers that the element mesh builders call: the wardrobe body of the cabinet
// layer. That layer installs it at start-up; until then the least stand-in below answers.
#pragma once

#include <functional>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class CZubElement;

struct MeshbuildHookTable {
    // The wardrobe body (carcass, cornice, interior from the accessory set, doors) of a general row. The
    // dispatcher has cleared mesh and box and set the build context's doors flag and door opening; the
    // builder sets the box itself. The stand-in builds one box of the row's width x depth x height in
    // the carcass decor (part material 1) and sets the box from it.
    std::function<void(TMeshData2& mesh, const TDataElementArrayEntry& row, CZubElement& zub,
                       TBoundingbox& box)>
        BuildSchrankElement;

    MeshbuildHookTable();
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   cabinet/schrank_element.cpp: BuildSchrankElement
// (end of the installs)

// The hooks in force.
MeshbuildHookTable& MeshbuildHooks();
// Puts every hook back to its stand-in.
void ResetMeshbuildHooks();

}  // namespace kv
