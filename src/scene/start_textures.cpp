// The start-up texture preloader behind the splash.
#include "scene/start_textures.h"

#include "base/sys.h"
#include "storage/database.h"
#include "storage/storage_hooks.h"

namespace kv {

std::int32_t RoomTextureWall = 0;
std::int32_t RoomTextureFloor = 0;

namespace {

constexpr const char* kMaterial = "MATERIAL\\";

// The texture table answers through the storage hook until its loader joins, so that these ids and
// the room textures the options ask for come from one table.
std::int32_t Request(const char* folder, const char* file) {
    return StorageHooks().TextureIdByName(folder, file, 0, 1, 0);
}

}  // namespace

void LoadStartTextures(const std::function<void()>& step) {
    SysForceDir(Sys, ProgramFolder);

    // Block 1: the room and the pictures every room needs.
    RoomTextureWall = Request("MATERIAL\\TEXTUREN\\RAUM\\WAND\\", "Wand.bmp");
    RoomTextureFloor = Request("MATERIAL\\TEXTUREN\\RAUM\\BODEN\\", "Boden.bmp");
    for (const char* file : {"Spiegel.bmp", "decke3.bmp", "dachschraege.bmp", "Fenster.bmp", "Heizung.bmp",
                             "Tür.bmp", "Platzhalter.bmp"})
        Request(kMaterial, file);
    step();
    // Block 2: the labels of the walls.
    for (const char* file : {"_A.bmp", "_B.bmp", "_C.bmp", "_D.bmp"}) Request("LABELS\\", file);
    step();
    // Block 3: the carcass colours; block 4: accessories and parts. Their tables join with the
    // texture table and the mesh builders.
    step();
    step();
}

}  // namespace kv
