// The services of later subsystems and windows that the main window's rules call: the gallery's
// previews, the accessory window, the output's lists and exports and the toolbar's windows. The layer
// that offers one installs it at start-up; until then the least stand-in below answers.
#pragma once

#include <functional>

#include "catalogue/catalogue_rows.h"
#include "mesh/mesh_data.h"

namespace kv {

struct UiHookTable {
    // The gallery's preview of a Tesk3-family article (doors shown and closed); the stand-in leaves the
    // mesh empty.
    std::function<void(TMeshData2& mesh, const TTesk3DataEntry& row)> BuildTesk3ArticlePreviewMesh =
        [](TMeshData2& mesh, const TTesk3DataEntry&) { MeshClear(mesh); };
};

// The hooks in force.
UiHookTable& UiHooks();
// Puts every hook back to its stand-in.
void ResetUiHooks();

}  // namespace kv
