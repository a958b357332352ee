// The services of later subsystems and windows that the main window's rules call: the gallery's
// previews, the accessory window, the output's lists and exports and the toolbar's windows. The layer
// that offers one installs it at start-up; until then the least stand-in below answers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "catalogue/catalogue_rows.h"
#include "mesh/mesh_data.h"

namespace kv {

struct UiHookTable {
    // The number of candidates in the article gallery. Stand-in: an empty gallery.
    std::function<std::int32_t()> GalerieAnzahl = [] { return 0; };
    // Fills the 14 gallery text boxes with page n (from 1) of the gallery. Stand-in: nothing to show.
    std::function<void(std::int32_t page)> ArticleAuswahlShowPage = [](std::int32_t) {};
    // The gallery's preview of a Tesk3-family article (doors shown and closed); the stand-in leaves the
    // mesh empty.
    std::function<void(TMeshData2& mesh, const TTesk3DataEntry& row)> BuildTesk3ArticlePreviewMesh =
        [](TMeshData2& mesh, const TTesk3DataEntry&) { MeshClear(mesh); };
    // The 2D window's pictures for the text plan window: the floor plan and the cornice plan of the
    // current slot as JPEG under the name. Stand-ins: no pictures are written.
    std::function<void(const std::string& file)> ExportGrundriss = [](const std::string&) {};
    std::function<void(const std::string& file)> ExportKranz = [](const std::string&) {};
    // Shows the room form modally. Stand-in: returns at once, as if cancelled.
    std::function<void()> ShowRoomForm = [] {};
};

// The hooks in force.
UiHookTable& UiHooks();
// Puts every hook back to its stand-in.
void ResetUiHooks();

}  // namespace kv
