// The pieces that more than one series family builds alike: the comfort beds' head-board profile, the
// 4-mm back panel, the board on legs that stands on a cupboard and the bar handle. The pillow of the
// series beds is the general beds' MakeKissen (meshbuild/beds/bett_teile.h).
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "mesh/shapes/mesh_profiles.h"

namespace kv {

// Where the upholstered head and foot boards of the comfort beds lie in their 512 x 256 picture: the
// eight points of the upper and lower edge, x evenly from 10 to 499.
const TTexturProfil& KomfortbettProfil();

// A back panel 4 thick: x 16..width - 16, y foot + 16..height - 16, z 0..4. A fresh mesh.
void MakeSerienRueckwand(TMeshData2& mesh, std::int32_t height, std::int32_t width, std::int32_t foot,
                         TextureId texture);

// A board on four legs that stands on a cupboard (a TV board, a top unit), from its accessory master row:
// width +96, height +98, depth +100 in cm. The 16-thick top lies flat with its upper face at the height
// and its front edge bowed out 50 at the middle (z 0..depth); four aluminium legs of radius 30, 80 in from
// the sides, 80 from the back and 130 from the front. A fresh mesh; box := its box.
void MakeSerienAufsatz(TMeshData2& mesh, const TDataZubArrayEntry& zub, TBoundingbox& box);

// Which colour byte of a row a part kind takes.
enum class TTeilFarbByte : std::uint8_t { Keins, Aussen, Farbe, Farbe3 };

// Part kinds 0..14: kinds 0, 2, 4, 6, 9, 10, 12 take Farbe3 (+94), kinds 1, 3, 5, 7, 8, 14 Aussenfarbe
// (+92), kinds 11 and 13 Farbe (+93); kinds beyond take no colour.
inline constexpr std::array<TTeilFarbByte, 15> kTeilFarbByte{
    TTeilFarbByte::Farbe3, TTeilFarbByte::Aussen, TTeilFarbByte::Farbe3, TTeilFarbByte::Aussen,
    TTeilFarbByte::Farbe3, TTeilFarbByte::Aussen, TTeilFarbByte::Farbe3, TTeilFarbByte::Aussen,
    TTeilFarbByte::Aussen, TTeilFarbByte::Farbe3, TTeilFarbByte::Farbe3, TTeilFarbByte::Farbe,
    TTeilFarbByte::Farbe3, TTeilFarbByte::Farbe,  TTeilFarbByte::Aussen,
};

// The colour code of a part kind of a row with the three colour bytes (the Tesk3 and Olvena rows); 0 for a
// kind beyond the table.
template <typename Row>
std::uint8_t SerienTeilFarbe(const Row& row, std::uint8_t kind) {
    if (kind >= kTeilFarbByte.size()) return 0;
    switch (kTeilFarbByte[kind]) {
        case TTeilFarbByte::Aussen:
            return row.Aussenfarbe();
        case TTeilFarbByte::Farbe:
            return row.Farbe();
        case TTeilFarbByte::Farbe3:
            return row.Farbe3();
        case TTeilFarbByte::Keins:
            break;
    }
    return 0;
}

// An aluminium bar handle `length` long (115 or 230) on two 15-wide feet at its ends, standing 20 out along
// +z, lying along x centred on x = 0, moved `y` up (-2 for Tolva2, 0 for Olvena). A fresh mesh.
void MakeSerienStangengriff(TMeshData2& mesh, std::int32_t length, float y);

}  // namespace kv
