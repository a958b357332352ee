// Tesk3 drawers: the drawer block of an article (two or three drawers behind one front) and the drawer
// accessories of a wardrobe.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// The drawer block of an article row; colours are colour codes (Tesk3TeilFarbe of the row).
struct Tesk3SchubkaestenParams {
    std::uint8_t series = 0;         // +108
    std::int32_t width = 0;          // mm; above 510 the block counts as wide
    std::int32_t depth = 0;          // mm; the front stands at z = depth
    std::uint8_t pictureColour = 0;  // part kind 1 (+92)
    std::uint8_t carcassColour = 0;  // part kind 10 (+94)
    std::uint8_t frontColour = 0;    // part kind 11 (+93)
    TextureId topTexture;            // the top face of the cover board
    std::uint8_t handleCode = 0;     // +95
    std::uint16_t frontCode = 0;     // +90
    std::int32_t count = 2;          // drawers, 1..570 (else ERangeError)
    std::uint8_t part = 0;           // +115: which drawer picture of front code 1
};

// A fresh block 570 high: the front (566 high for the grip-strip handles) with the drawer pictures and one
// handle per drawer, 11 in from the left at z = depth, and the cover board at y 554. A handle code without
// a handle logs "TTesk3Mesh.MakeSchubkaesten: Nicht unterstützter Griff" and the block has none.
void MakeTesk3Schubkaesten(TMeshData2& mesh, const Tesk3SchubkaestenParams& block);

// A fresh drawer body w wide, d deep and h high in the colour's decor, its front (16 thick, 40 in from each
// side, at z = d) showing `front` outside, frosted where `front` is the colour's cross-grain front.
void MakeTesk3Schubkasten(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t h,
                          std::uint8_t colour, TextureId front);

// The drawer accessory of a wardrobe (description 48, 49: 1000 wide at the right; 50, 51: 500 wide in the
// middle) with its filler boards. Any other description leaves the mesh as it was.
void MakeTesk3Schubkastenblock(TMeshData2& mesh, const TTesk3Zubehoer& row);

}  // namespace kv
