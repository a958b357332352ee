// Tesk3 hinged door leaves with their front pictures, applied strips, handles and the pictures of the
// door-mounted accessories on their inner face.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"
#include "seriesmesh/tesk3/doors/tesk3_griffe.h"

namespace kv {

// A leaf V wide and H high, from the article row: series (+108), inner colour (+94), front colour
// (+93), front code (+90), handle code (+95), mirror (+116).
struct Tesk3DrehtuerParams {
    std::uint8_t series = 0;
    std::int32_t H = 0;
    std::int32_t V = 0;
    std::uint8_t innerColour = 0;
    std::uint8_t frontColour = 0;
    std::uint16_t frontCode = 0;
    std::uint8_t handleCode = 0;
    std::int32_t ref = 0;        // the handle's reference height, also where the accessory pictures hang
    bool mirror = false;         // the front shows the mirror where its design has one
    bool plinth = false;         // the leaf stands 74 higher over a plinth panel
    bool stripLeaf = false;      // the leaf carries the overlap strip at its free edge
    bool glass = false;          // a glass leaf
    Tesk3GriffFlags flags;       // A, B, C, D of Tesk3GriffPosition; A also picks strips and handles
    bool tieHolder = false;      // swivel tie holder on the inner face
    bool innerMirror = false;    // inner mirror
    bool garmentHolder = false;  // swivel garment holder
    float offenheit = 0.0f;      // the door value in degrees, 0 closed
};

// The leaf hinged at its left edge (x 0..V before the hinge move) and the one hinged at its right edge
// (x -V..0). The hinge line lies 8 in from the hinged edge, in the middle of the leaf's 16 thickness; the
// leaf turns about it by the door value. A fresh mesh; H or V below 1 leaves it empty.
void MakeTesk3TuerfrontLinks(TMeshData2& mesh, const Tesk3DrehtuerParams& leaf);
void MakeTesk3TuerfrontRechts(TMeshData2& mesh, const Tesk3DrehtuerParams& leaf);

// The accessory pictures, each fresh, standing up from y 0 in the plane z = 0: the tie holder 310 wide and
// 270 high ("krawattenhalter.bmp"), the garment holder 200 x 350 ("garderobenhalter_sw.bmp"), the inner
// mirror 310 x 1330 ("Spiegel.bmp").
void MakeTesk3KrawattenhalterBild(TMeshData2& mesh);
void MakeTesk3GarderobenhalterBild(TMeshData2& mesh);
void MakeTesk3InnenspiegelBild(TMeshData2& mesh);

}  // namespace kv
