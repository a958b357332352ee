// Tesk3 handles: the height of a handle on a door leaf and the handle meshes of the Tesk3 doors and fronts.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// The position flags the article builders hand the door builders: A is the row's Schubkasten (+115) set,
// B comes with the 570-high door, C and D with the door above it.
struct Tesk3GriffFlags {
    bool A = false;
    bool B = false;
    bool C = false;
    bool D = false;
};

// The height of a handle's lower end above the leaf's lower edge by handle code, or -1 for no handle.
// ref is the reference height the article builders pass through (789 less an offset of theirs). Where
// several flags are set they apply in the order A, B, C, D and the last one decides.
std::int32_t Tesk3GriffPosition(std::uint8_t code, std::int32_t leafHeight, std::int32_t ref,
                                const Tesk3GriffFlags& flags);

// Every handle is built upright in a fresh mesh: its length along y from y = 0, its feet on the leaf face
// (z = 0), reaching out along +z. Side::Right (the side flag set: a left-hinged leaf) and Side::Left move
// the finished handle along x to the leaf's free edge, by the amounts each builder states.

// A bowed 215 bar on two feet; -30 / +25.
void MakeTesk3GriffBogen215(TMeshData2& mesh, Side side);
// A straight 215 bar at z 20 on two feet; -30 / +25.
void MakeTesk3GriffStange215(TMeshData2& mesh, Side side);
// A 215 flat bar on a base plate; -30 / +25.
void MakeTesk3GriffLeiste215(TMeshData2& mesh, Side side);
// The flat bar in three parts: aluminium ends around a middle piece in the colour's decor; -30 / +25.
void MakeTesk3GriffDreiteilig(TMeshData2& mesh, Side side, std::uint8_t colour);
// The bowed and the straight 215 handles with end caps; -4 / -1.
void MakeTesk3GriffBogen215Kappen(TMeshData2& mesh, Side side);
void MakeTesk3GriffStange215Kappen(TMeshData2& mesh, Side side);
// The flat and the three-part bars laid crosswise.
void MakeTesk3GriffLeiste215Quer(TMeshData2& mesh);
void MakeTesk3GriffDreiteiligQuer(TMeshData2& mesh, std::uint8_t colour);
// A bowed 115 bar and a 250 bar, both laid crosswise.
void MakeTesk3GriffBogen115(TMeshData2& mesh);
void MakeTesk3Griff250(TMeshData2& mesh);
// A knob, and a shell handle let into the leaf.
void MakeTesk3Knopf(TMeshData2& mesh);
void MakeTesk3Muschelgriff(TMeshData2& mesh);
// The short handles by code: codes 29 (flat bar) and 30 (three-part) / codes 26, 27, 43, 73, 74, 75, 76
// (flat bars in chrome, aluminium, graphite, white) and 44 (three-part); other codes leave the mesh
// empty and unmoved.
void MakeTesk3GriffKurzCode(TMeshData2& mesh, Side side, std::uint8_t colour, std::uint8_t code);
void MakeTesk3GriffKurz(TMeshData2& mesh, Side side, std::uint8_t colour, std::uint8_t code);
// The 900 handles by code: round rods on two feet (moved (-40, 50, 0) on either side) or flat bars
// (-30 / +25); a code without a design of its own gets the chrome rod.
void MakeTesk3GriffLang(TMeshData2& mesh, Side side, std::uint8_t colour, std::uint8_t code);
// The 900 handles of the folding doors: flat bars (43, 44) or rods with end caps (26, 27, 34, 47, 48);
// moved (-4, 50, 0) with the side flag, (-1, 50, 0) without; other codes build nothing.
void MakeTesk3GriffLangGebogen(TMeshData2& mesh, Side side, std::uint8_t colour, std::uint8_t code);

}  // namespace kv
