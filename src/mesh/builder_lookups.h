// The questions every mesh builder asks of an article row: raster heights, the texture of each part,
// the picture of an accessory's front and the texture of each door front.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/mesh_types.h"

namespace kv {

// Height in mm of the top of raster position n (1 is the highest; a larger n lies lower) for a
// nominal height in cm; 0 for a nominal height without a raster. In some heights positions 1 and 2
// share the top height.
std::int32_t GetRasterHoehe(std::int32_t n, std::int32_t hoeheN);

// Texture id of part kind 0..20 of an article (carcass boards, back panel, fronts, door leaves ...),
// chosen from the row's colours by series, element type, description and front; 0 for other kinds.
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
