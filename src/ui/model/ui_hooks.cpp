// The services of later subsystems that the main window's rules call, and their stand-ins.
#include "ui/model/ui_hooks.h"

#include "base/sys.h"
#include "mesh/core/bounding_box.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

void PreviewStandInBox(TMeshData2& mesh, std::int32_t breite, std::int32_t hoehe, std::int32_t tiefe,
                       std::uint8_t farbe) {
    TBoundingbox box;
    box.maxX = static_cast<float>(breite);
    box.maxY = static_cast<float>(hoehe);
    box.maxZ = static_cast<float>(tiefe);
    MeshMakeStandInBox(mesh, box, ColourTexture(farbe));
}

void SaveScreenJpegStandIn(const platform::RgbPicture&, const std::string& nameStem, std::int32_t,
                           std::int32_t, std::int32_t) {
    SysLog(Sys, "SaveScreenJpeg: kein Bildexport installiert (" + nameStem + ")");
}

UiHookTable& UiHooks() {
    static UiHookTable hooks;
    return hooks;
}

void ResetUiHooks() {
    // Overwrites the table in place, so references obtained from UiHooks() earlier stay valid.
    UiHooks() = UiHookTable{};
}

}  // namespace kv
