// The questions every mesh builder asks of an article row: raster heights, the texture of each part,
// the picture of an accessory's front and the texture of each door front.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// Height in mm of the top of raster position n (1 is the highest; a larger n lies lower) for a
// nominal height in cm; 0 for a nominal height without a raster. In some heights positions 1 and 2
// share the top height.
std::int32_t GetRasterHoehe(std::int32_t n, std::int32_t hoeheN);

// The part kinds of GetTeilMaterial (0..20), named for the part each one textures; where several kinds
// share a rule the comment says so.
enum class TTeilArt : std::uint8_t {
    Rueckwand = 0,          // the back panel: the third colour (the carcass decor in series 66)
    Korpus = 1,             // the carcass boards' outer faces: the carcass decor by series
    KorpusInnen = 2,        // the carcass's inner faces, dividers and cover boards: as Rueckwand
    KorpusHauptfarbe = 3,   // a carcass part in the main colour for the series that show it
    Abdeckplatte = 4,       // the top cover, of glass in the glass series
    Sockelblende = 5,       // the plinth strip
    Kranz = 6,              // the cornice: as Korpus
    Fachboden = 7,          // shelves and partitions: the third colour
    FrontInnen = 8,         // the fronts' inner face: the third colour
    FrontOben = 9,          // the top front's face, glass and frosted fronts by description
    Schubkastenfront = 10,  // the lower fronts' face: the drawer fronts
    TuerInnen = 11,         // a door leaf's inner face: the third colour
    Tuer = 12,              // a door leaf's body
    Feld = 13,              // the field of a field door (a panel insert)
    Fuellung = 14,          // a panel insert
    Band = 15,              // the band across a wardrobe door leaf (a panel insert)
    FeldBand = 16,          // the band of a field door (a panel insert)
    KorpusTeil = 17,        // a further carcass part: as Korpus
    AussenfarbeTyp20 = 18,  // element type 20 only: the carcass decor
    FrontOderFarbe = 19,    // element types 38 and 41: the front picture; 40 and 43: the main colour
    FrontOderKorpus = 20,   // element types 38 and 41: the front picture; 39, 40, 42 and 43: as Korpus
};

// Texture id of a part kind of an article, chosen from the row's colours by series, element type,
// description and front.
TextureId GetTeilMaterial(const TDataElementArrayEntry& row, TTeilArt kind);
// The same by the kind's number; 0 for a number outside 0..20.
TextureId GetTeilMaterial(const TDataElementArrayEntry& row, int kind);

// Texture id of the front picture of an accessory (drawers, boxes), chosen by its name code,
// description and width and indexed by its colour; 0 when the accessory has no front picture.
TextureId GetZubehoerTextur(const TDataZubArrayEntry& zub);

// True for the second sub-kind (Ausfuehrung 2) unless the height step is 4.
bool IsAusfuehrung2NotStep4(const TDataElementArrayEntry& row);
inline bool IstBauartZwei(const TDataElementArrayEntry& row) {
    return IsAusfuehrung2NotStep4(row);
}

// Texture id of door front n (1-based) of an article: a decor by series, then mirrors and frosted
// glass by the door count and mirror codes.
TextureId GetFrontTextur(const TDataElementArrayEntry& row, int n);

}  // namespace kv
