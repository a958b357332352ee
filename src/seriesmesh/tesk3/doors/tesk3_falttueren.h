// Tesk3 folding doors: two panels, each half the opening wide, folded by the door value.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "seriesmesh/tesk3/doors/tesk3_griffe.h"

namespace kv {

// The pictures of a folding door's two panels.
struct Tesk3FrontBilder {
    bool split = false;       // the mirror is shared between the panels as halves
    TextureId mirrorPicture;  // always "Spiegel.bmp"
    bool halfFlag = false;    // the picture is shared between the panels as halves
    TextureId picture;        // the front picture
};

// The front pictures of a folding door. side (4 left, 5 right) changes nothing. T56 below means the
// article type is 5 or 6, T1213 that it is 12 or 13.
Tesk3FrontBilder Tesk3FrontTexturen(std::uint8_t side, std::uint8_t series, std::uint16_t frontCode,
                                    std::uint8_t frontColour, std::uint8_t type);

// A folding door of an opening W wide and H high, from the article row: series (+108), inner colour (+94),
// front colour (+93), front code (+90), handle code (+95), article type (+110).
struct Tesk3TuerParams {
    std::int32_t H = 0;
    std::int32_t W = 0;
    std::uint8_t series = 0;
    std::uint8_t innerColour = 0;
    std::uint8_t frontColour = 0;
    std::uint16_t frontCode = 0;
    std::uint8_t handleCode = 0;
    std::int32_t ref = 0;   // the handle's reference height (Tesk3GriffPosition)
    std::uint8_t P = 0;     // how a picture is shared: 1..3 put the mirror on one or both panels
    Tesk3GriffFlags flags;  // A, B, C, D of Tesk3GriffPosition; A also picks handle designs
    std::uint8_t type = 0;
    float offenheit = 0.0f;  // the door value in degrees, 0 closed
};

// The door hinged at the left edge of its opening (panels from x -8 toward +x) and the one hinged at
// the right edge (toward -x). The hinge line is the vertical through the origin. A fresh mesh; H or
// W / 2 below 1 leaves it empty.
void MakeTesk3TuerLinks(TMeshData2& mesh, const Tesk3TuerParams& door);
void MakeTesk3TuerRechts(TMeshData2& mesh, const Tesk3TuerParams& door);

}  // namespace kv
