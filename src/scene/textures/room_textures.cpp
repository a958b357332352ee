// The pictures of the room meshes, by name through the texture table.
#include "scene/textures/room_textures.h"

#include <array>

#include "storage/storage_hooks.h"

namespace kv {

namespace {

// Turns the room's wall letters, wall objects and ceilings into texture ids: each function picks a
// folder and file name, and ByName resolves the pair through the storage hook.
constexpr const char* kMaterial = "MATERIAL\\";

TextureId ByName(const char* folder, const char* file) {
    const std::int32_t id = StorageHooks().TextureIdByName(folder, file, 0, 1, 0);
    // An id outside 1..65535 becomes kNoTexture; with the cast alone, 65537 would wrap to 1 and
    // name another texture.
    return id > 0 && id <= 0xFFFF ? TextureId(static_cast<std::uint16_t>(id)) : kNoTexture;
}

}  // namespace

TextureId WallLabelTexture(std::int32_t wall) {
    constexpr std::array<const char*, 4> kNames = {"_A.bmp", "_B.bmp", "_C.bmp", "_D.bmp"};
    // The range check keeps the index below inside the array: wall 3 reads index 2, "_C.bmp".
    if (wall < 1 || wall > 4) return kNoTexture;
    return ByName("LABELS\\", kNames[static_cast<std::size_t>(wall - 1)]);
}

TextureId WallObjectTexture(std::int32_t kind) {
    constexpr std::array<const char*, 3> kNames = {"Fenster.bmp", "Heizung.bmp", "Tür.bmp"};
    if (kind < 1 || kind > 3) return kNoTexture;
    return ByName(kMaterial, kNames[static_cast<std::size_t>(kind - 1)]);
}

TextureId CeilingTexture() {
    return ByName(kMaterial, "decke3.bmp");
}

TextureId SlopedCeilingTexture() {
    return ByName(kMaterial, "dachschraege.bmp");
}

}  // namespace kv
