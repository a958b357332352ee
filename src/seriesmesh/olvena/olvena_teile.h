// The parts the Olvena builders share: the colour of a part kind, back panel, tilted shoe shelf, foot, the
// two handles, drawer fronts, the two door leaves, the top unit, and the decor numbers of a front code.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// Part kinds of OlvenaTeilFarbe, as the carcass builders use them.
enum class TOlvenaTeil : std::uint8_t {
    Rueckwand = 0,
    SeiteAussen = 1,
    SeiteInnen = 2,
    Deckel = 3,
    DeckelUnten = 4,
    Boden = 5,
    BodenOben = 6,
    Sockel = 7,
    Fachboden = 9,  // shelves and dividers
    FrontInnen = 10,
    Schubkastenfront = 11,
    TuerInnen = 12,
    Tuer = 13,
};

// The colour byte of a part kind (0..255): kinds 0, 2, 4, 6, 9, 10, 12 take +94, kinds 1, 3, 5, 7, 8, 14
// +92, kinds 11 and 13 +93, any other kind 0.
std::uint8_t OlvenaTeilFarbe(const TOlvenaDataEntry& row, std::uint8_t part);
inline std::uint8_t OlvenaTeilFarbe(const TOlvenaDataEntry& row, TOlvenaTeil part) {
    return OlvenaTeilFarbe(row, static_cast<std::uint8_t>(part));
}
// The same byte as the carcass boards use it: its low 7 bits.
inline std::uint8_t OlvenaKorpusFarbe(const TOlvenaDataEntry& row, TOlvenaTeil part) {
    return OlvenaTeilFarbe(row, part) & 127;
}

// The sizes every builder but the placeholder reads, in mm: +119, +123 and +127 (cm) times 10.
struct OlvenaMasse {
    std::int32_t w = 0, h = 0, d = 0;
};
OlvenaMasse OlvenaMasseVon(const TOlvenaDataEntry& row);

// The door value of the current build in degrees, 0 closed (the build context's).
float OlvenaOffenheit();

// Decor numbers of the fronts and leaves that a front code (+90) gives: drawer fronts, the left and right
// half fronts, a full-width door and the left and right door of two. Codes 178, 95, 144, 180 and 181 have
// decors of their own; any other code gives 0 throughout.
struct OlvenaDekore {
    std::uint8_t fronten = 0;        // dF
    std::uint8_t frontenLinks = 0;   // dFL
    std::uint8_t frontenRechts = 0;  // dFR
    std::uint8_t tuer = 0;           // dD
    std::uint8_t tuerLinks = 0;      // dL
    std::uint8_t tuerRechts = 0;     // dR
};
OlvenaDekore OlvenaDekorNachFront(std::uint16_t front);

// The picture on the outer face of a drawer front of that decor and colour A: the colour's "_sk" picture,
// the Sanremo picture (decor 3, colour 9 only), frosted glass or none; the two-handle fronts read their
// own column.
TextureId OlvenaFrontDekor(std::uint8_t decor, std::uint8_t colourA, bool zweiGriffe);

// Every builder below starts its mesh afresh; colours are colour codes (FarbTextur entries).

// The 4-mm back panel: x 16..width - 16, y bottom + 16..height - 16, z 0..4.
void OlvenaRueckwand(TMeshData2& mesh, std::int32_t height, std::int32_t width, std::int32_t bottom,
                     std::uint8_t colour);
// The wire shoe shelf with its 50-high lip at the front, tipped 20 degrees so that the front lies lower.
void OlvenaSchuhablage(TMeshData2& mesh, std::int32_t width, std::int32_t depth);
// A foot 82 high, radius 20, in 8 segments, brushed aluminium, standing on the origin.
void OlvenaFuss(TMeshData2& mesh);
// The bowed handle and the bar handle, lying along x from -57.5 to 57.5 and standing out along +z.
void OlvenaGriffBogen(TMeshData2& mesh);
void OlvenaGriffStange(TMeshData2& mesh);
// The handle of a handle code: 3 bowed, 4 bar, any other none (an empty mesh); false for none.
bool OlvenaGriff(TMeshData2& mesh, std::uint8_t handle);

// A stack of drawer fronts.
struct OlvenaFrontenArgs {
    std::int32_t height = 0;  // of the whole stack; each front is height div n high
    std::int32_t width = 0;
    std::int32_t n = 1;  // fronts; none below 1
    std::uint8_t decor = 0;
    std::uint8_t colourA = 0;  // body, and the decor's colour
    std::uint8_t colourB = 0;  // inner face
    std::uint8_t handle = 0;   // handle code
};
// n fronts 16 thick over x 0..width, z -16..0 with the decor face at z = 0, the first from y = 0 and each
// further one a float step height / n higher; each front carries the handle of the code in its middle.
// A front of a size below 1 is left out with its handles.
void OlvenaFronten(TMeshData2& mesh, const OlvenaFrontenArgs& args);
// The same with two handles per front, at a quarter and three quarters of the width, and the two-handle
// decor column.
void OlvenaFrontenZweiGriffe(TMeshData2& mesh, const OlvenaFrontenArgs& args);

// A door leaf.
struct OlvenaTuerArgs {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::uint8_t decor = 0;
    std::uint8_t colourA = 0;  // body and outer face
    std::uint8_t colourB = 0;  // inner face
    std::uint8_t handle = 0;   // handle code
    bool rebate = false;       // the left leaf's strip that covers the gap to a right leaf
};
// The leaf hinged at its left edge, turned about the vertical line x = 0, z = 0 by 90 - the door value:
// closed it spans x -8..width - 8 and z -8..8 with its outer face at z = 8.
void OlvenaTuerLinks(TMeshData2& mesh, const OlvenaTuerArgs& args);
// The leaf hinged at its right edge (no rebate strip), turned by the door value - 90: closed it spans
// x -(width - 8)..8 and z -8..8 with its outer face at z = 8.
void OlvenaTuerRechts(TMeshData2& mesh, const OlvenaTuerArgs& args);

// The top unit of an accessory master row (kind 121) that stands on a cabinet; the box is the mesh's.
void MakeOlvenaAufsatz(TMeshData2& mesh, const TDataZubArrayEntry& zub, TBoundingbox& box);

}  // namespace kv
