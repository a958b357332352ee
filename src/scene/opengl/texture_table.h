// The texture table: up to 1600 pictures by id (0 stands for none), each read from disk or the
// texture archive, reduced, converted by its kind and uploaded into the GL context once. Textures
// stay until the program ends.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "scene/textures/bitmap_reader.h"

namespace kv {

inline constexpr std::uint16_t kMaxTextures = 1600;

// Where a texture's picture was found.
enum class TTextureOrigin : std::uint8_t { Missing, Disk, Archive };

// One texture record.
struct TTextur {
    std::int32_t hoehe = 0;   // height in pixels after reduction; 0 while nothing was read
    std::int32_t breite = 0;  // width in pixels after reduction
    TTexturestate TextureState = tx_solid;
    std::uint16_t next = 0;      // kept at 0
    std::uint32_t pixels = 0;    // the GL texture name; 0 while not uploaded
    std::uint16_t sequence = 0;  // kept at 0
    std::uint8_t count = 0;      // kept at 0
    // The file name exactly as requested (no folder): the look-up key. Empty while not in use. A
    // picture that was not found keeps its name too, so later requests find the same id and a room
    // saved with it keeps its picture's name.
    std::string filename;
    std::uint8_t amrt = 0, amgt = 0, ambt = 0;  // always 0
    bool bilineart = false;                     // linear filtering, else nearest texel
    // Ours: where the picture came from and its size in the file, for the tools and the log.
    TTextureOrigin origin = TTextureOrigin::Missing;
    TBitmapSize fileSize;
    // Ours: a picture found and checked, whose texels are read and handed to the driver only when a
    // drawing first asks for its GL name; where it was found and the level it was asked for.
    bool uploadWaiting = false;
    std::string repository;
    std::string path;
    std::uint8_t level = 0;
};

// The table (record 0 is "no texture": 2 x 2, solid, linear, never loaded) and the highest id handed
// out so far, which only grows.
extern std::array<TTextur, kMaxTextures + 1> Textur;
extern std::int32_t TextureCount;

// Empties the names of records 1..1600 (the main window's creation, before the GL context).
void InitTextureTable();
// The id of the picture named file (compared exactly; the folder plays no part), loading it into a
// new record when no record has that name. The first request fixes kind, filter and level. 0 for an
// empty name, and for a name beyond the 1600 the table holds (with a log line).
std::int32_t TextureIdByName(std::string_view folder, std::string_view file, TTexturestate kind,
                             bool bilinear, std::uint8_t level);
// Finds folder + file (else the bare file), checks its header and fills record id with its size;
// its texels follow at the first TextureGLName while the GL layer is loaded.
void LoadTexture(std::uint16_t id, const std::string& repository, const std::string& folder,
                 const std::string& file, TTexturestate kind, bool bilinear, std::uint8_t level);

// The GL name of a texture id for drawing with it; 0 for an id without a picture or beyond the
// table. The first call for a picture reads its texels, as the start found them, and uploads them; a
// picture unreadable by then stays without a texture (with a log line), as a missing one.
std::uint32_t TextureGLName(std::uint16_t id);
// The file name of a texture id; empty for an id not in use or beyond the table.
std::string TextureFileName(std::int32_t id);
// Empties every record, prepares record 0 and sets the count to 0 (the GL layer's initialisation
// and finalisation, and tests).
void TextureTableClear();
// Makes the table answer the storage layer's texture hooks (options and room records).
void InstallTextureHooks();

}  // namespace kv
