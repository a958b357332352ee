// scenetool room: the fifteen room meshes of a plan slot as the planner builds them.
#include <cstdint>
#include <iostream>
#include <map>
#include <string>

#include "elements/core/element_ref_ops.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_export.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "scene/camera/camera.h"
#include "scene/room/room_geometry.h"
#include "scenetool.h"
#include "storage/storage_hooks.h"

namespace kv::scenetool {
namespace {

// The order is that of the room meshes, which count from 1 while this array counts from 0: mesh 5
// takes entry 4, "wall 1 copy". A change in the mesh order must be repeated here.
constexpr const char* kMeshNames[kRaumMeshCount] = {
    "wall 1",      "wall 2",      "wall 3",      "wall 4",          "wall 1 copy",
    "wall 2 copy", "wall 3 copy", "wall 4 copy", "letter A",        "letter B",
    "letter C",    "letter D",    "ceiling",     "sloped ceilings", "floor and cut-outs"};

// Id 0 stands for no texture. An id without a file name is shown by its number, so id 12 becomes
// "#12" and can still be told apart in the counts.
std::string TextureText(TextureId id) {
    if (!id) return "none";
    const std::string name = StorageHooks().TextureFileName(id.value);
    return name.empty() ? "#" + std::to_string(id.value) : name;
}

std::string Point(const TVector& v) {
    return "(" + FormatMeshNumber(v.x, 1) + ", " + FormatMeshNumber(v.y, 1) + ", " +
           FormatMeshNumber(v.z, 1) + ")";
}

std::string Ref(const TElement& e) {
    return "(" + std::to_string(e.Koje) + "," + std::to_string(e.Kette) + "," + std::to_string(e.Pos) + "," +
           std::to_string(e.Sub) + "," + std::to_string(e.SubSub) + ")";
}

// Expects n from 1 to kRaumMeshCount, since n - 1 indexes the name table.
void PrintMesh(long n, const TMeshData2& mesh) {
    std::cout << "mesh " << n << " " << kMeshNames[n - 1] << ": " << mesh.vertexCount << " vertices, "
              << mesh.polygonCount << " polygons";
    // With no polygons there is nothing to measure or tally, so the line ends after the counts and
    // the box is left out.
    if (mesh.polygonCount == 0) {
        std::cout << '\n';
        return;
    }
    TBoundingbox box;
    MeshGetBoundingbox(box, mesh);
    std::cout << ", box x " << FormatMeshNumber(box.minX, 1) << ".." << FormatMeshNumber(box.maxX, 1) << " y "
              << FormatMeshNumber(box.minY, 1) << ".." << FormatMeshNumber(box.maxY, 1) << " z "
              << FormatMeshNumber(box.minZ, 1) << ".." << FormatMeshNumber(box.maxZ, 1) << '\n';
    // Sorted maps give the same line order on each run, which keeps two reports comparable.
    // Textures are tallied by their text, so different ids with the same file name share one
    // count.
    std::map<std::string, int> textures;
    std::map<int, int> flags;
    // Polygons are numbered from 1, so the last valid index is polygonCount itself.
    for (int p = 1; p <= mesh.polygonCount; ++p) {
        ++textures[TextureText(mesh.polygons[p].texture)];
        ++flags[mesh.polygons[p].flags];
    }
    std::cout << "  textures";
    for (const auto& [name, count] : textures) std::cout << ' ' << name << " x" << count;
    std::cout << "\n  flags";
    for (const auto& [value, count] : flags) {
        static const char* kHex = "0123456789abcdef";
        // Two hex digits cover flag values 0 to 255: 42 gives 42 >> 4 = 2 and 42 & 15 = 10,
        // printed as 0x2a.
        std::cout << " 0x" << kHex[value >> 4] << kHex[value & 15] << " x" << count;
    }
    std::cout << '\n';
}

}  // namespace

// Reports on the meshes in memory and draws nothing. The arguments are settled before the load,
// the view before the build, and the build comes before every read of RaumMeshes, both for the
// printout and for the OBJ file.
int Room(Args args, const std::string& catalogue) {
    bool bad = false;
    const std::optional<std::string> slotText = TakeOption(args, "--slot", bad);
    const std::optional<std::string> viewText = TakeOption(args, "--view", bad);
    const std::optional<std::string> objFile = TakeOption(args, "--obj", bad);
    if (bad || args.size() != 1) return kUsage;
    const std::optional<std::int32_t> slot = slotText ? WholeNumber(*slotText, 1, 3) : std::nullopt;
    const std::optional<std::int32_t> view = viewText ? WholeNumber(*viewText, 0, 5) : std::nullopt;
    if ((slotText && !slot) || (viewText && !view)) return kUsage;
    if (!SceneUmgebung(catalogue) || !PlanLaden(args[0], slot)) return kFailed;

    // PlanLaden has already made a requested slot current, so Aktuell is right with and without
    // --slot.
    const std::int32_t s = Kojen.Aktuell;
    // Both camera globals are set before BuildRoomMeshes runs, so the build sees the chosen view.
    // No --view counts as 0, the free camera; 1 to 5 leave CameraFree false.
    CameraViewType = view.value_or(0);
    CameraFree = CameraViewType == 0;
    BuildRoomMeshes(s);
    TKoje& koje = Kojen.Koje[s];
    const TRaum& room = koje.Raum;
    std::cout << "plan slot " << s << " of " << int(Kojen.Anzahl) << ": room " << room.WIDTH << " x "
              << room.DEPTH << " x " << room.HEIGHT << ", view " << CameraViewType << '\n';
    for (long w = 1; w <= 4; ++w)
        std::cout << "wall line " << w << ": " << Point(room.WandLinien[w].start) << " -> "
                  << Point(room.WandLinien[w].end) << '\n';
    for (long n = 1; n <= kRaumMeshCount; ++n) PrintMesh(n, *koje.RaumMeshes[n]);
    for (long n = 1; n <= 2; ++n) {
        const TTrennwand& wall = room.Trennwaende[n];
        std::cout << "partition wall " << n << ": ";
        if (!wall.present) {
            std::cout << "absent\n";
            continue;
        }
        // A wall marked present can still have a reference that resolves to no object, hence the
        // null check and the series "none".
        const TMorvelElement* element = GetElementObjectOrNull(wall.element);
        std::cout << Ref(wall.element) << " series "
                  << (element ? std::to_string(static_cast<int>(element->Modellreihe)) : std::string("none"))
                  << '\n';
    }

    if (objFile) {
        ScratchMesh all;
        // Leaves out meshes 5 to 8, the wall copies, so that each wall enters the file once; of
        // the fifteen meshes, eleven are appended.
        for (long n = 1; n <= kRaumMeshCount; ++n)
            if (n <= 4 || n > 8) MeshAppend(all, *koje.RaumMeshes[n]);
        std::string error;
        // The report is already printed by now, so a failed save shows only in the error text and
        // the exit status.
        if (!SaveMeshObj(*objFile, all, error)) {
            std::cerr << "scenetool: " << error << '\n';
            return kFailed;
        }
    }
    return kOk;
}

}  // namespace kv::scenetool
