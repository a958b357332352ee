// The start-up textures as data: every request of the preloader in order, with the place its id
// goes to. The preloader walks the list; tools and tests read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "scene/textures/bitmap_reader.h"

namespace kv {

// Where the id of a request is kept. Single: the single id of that file name in the mesh builders'
// list (SingleTextures). The others name a field or table of the scene or the mesh builders.
enum class TTextureTarget : std::uint8_t {
    Single,
    RoomTextureWall,
    RoomTextureFloor,
    CeilingTexture,
    SlopedCeilingTexture,
    MarkerTextures,      // index 0 "Dreieck.bmp", 1 "Dreieck45.bmp"
    WallObjectTextures,  // index 1..3
    WallLabelTextures,   // index 1..4
    LabelTextures,       // index 0..5
    ColourTextureTable,  // the tables below: index = colour code
    QuerTextur,
    EdgeTextureTable,
    ColourTextureTableSk,
    GlattTextur,
    GlassFrontTextureTable,
    KopfteilPolsterTextur,
    KopfteilDekorTextur,  // row = table 0..7
    DrawerPictureTables,  // row = TDrawerPictureFamily
    PalvoFrontTextur,
    PalvoMilchglasTextur,
    PalvoSk2NebenTextur,
    PalvoSk1NebenTextur,
    PalvoSk2NebenHochTextur,
    PalvoSk2UeberTextur,
    PalvoSk1KleinTextur,
    FrontTextureTable,    // row = colour code, index = front code
    FrontTextureTableSk,  // index = front code, as the two below
    FrontTextureTableBb,
    PanelTextureTable,
    GlassDoorTextures,  // index 0..4
    // Loaded at start-up, but no table keeps the id: no builder reads that picture at that place
    // (row and index say where the request once pointed).
    Unused,
};

// One request of the preloader.
struct TTextureRequest {
    std::uint8_t block;       // 1..4: the splash steps after each block
    std::string_view folder;  // "MATERIAL\", "LABELS\" ...
    std::string_view file;    // compared exactly by the texture table
    TTexturestate kind;
    bool bilinear;
    TTextureTarget target;
    std::uint8_t row;
    std::uint16_t index;
};

inline constexpr std::size_t kStartTextureRequestCount = 948;
inline constexpr std::size_t kStartTextureBlockCount = 4;

// The requests in the order the preloader makes them.
std::span<const TTextureRequest> StartTextureManifest();

// The place a request's id goes to, as the code names it ("ColourTextureTable[2]",
// "FrontTextureTable[2][192]", "Spiegel.bmp" for a single id).
std::string TextureTargetText(const TTextureRequest& request);

}  // namespace kv
