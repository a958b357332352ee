// Handle builders of door leaves and fronts, and the rule that gives a handle its height on a leaf.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// Every handle builder rebuilds `result` from empty as an upright handle at its own origin: the bar
// runs along y, stands out toward +z and is at most 20 wide along x. Sizes are millimetres; the
// metal is brushed aluminium (ColourTextureTable entry 3) unless a builder says otherwise. A piece
// whose size comes out zero or negative is left out.
//
// The side says on which side of the edge it is placed at the handle stands: Side::Right (the flag
// set; a left-hinged leaf's free edge) moves the whole handle 30 toward -x, Side::Left 25 toward +x.
// The 900 rod handle moves -25/+25, the round-rod door handles -40/+25. The arched handles turn
// toward their side instead of moving. The crosswise ("Quer") handles lie with their bar along x and
// take a side only for their callers' sake.

// Feet 12 x 20 x 15 at y 0 and 200 and a 215 bar 12 x 12 at z 20: x 0..12, y 0..215, z 0..32 before
// the side move.
void MakeGriff215(TMeshData2& result, Side side);
// A flat 215 handle: a plate 5 x 15 x 210 and a bar 5 deep, 20 wide at z 16 (x 0..20, z 0..21).
void MakeGriff215Flach(TMeshData2& result, Side side);
// A bowed 215 bar over two feet 5 x 15 x 15 at y 1 and 199.
void MakeGriff215Bogen(TMeshData2& result, Side side);
// Appends the aluminium bar of the bowed handles, `length` long, 5 wide and 15 deep, bulging 5 to each
// side and from -22 to 12 in depth over 7 segments.
void AppendBowedHandleBar(TMeshData2& mesh, std::int32_t length);
// The flat 215 handle in two materials: a plate in the colour's decor, and a bar of aluminium ends
// 25 long around a 165 middle piece in the colour (x 0..20, y 0..215, z 0..26).
void MakeGriff215Farbe(TMeshData2& result, Side side, std::uint8_t colour);
// Feet 10 x 20 x 10 at y 0 and 235 and a 250 bar 10 x 10 at z 20.
void MakeGriff250(TMeshData2& result, Side side);
// Feet 5 x 40 x 15 at y 0 and 415 and a 430 bar 5 x 5 at z 40.
void MakeGriff430(TMeshData2& result, Side side);
// A 900 rod of radius 6 at z 40 before a back plate 700 high and an end plate at y 875..900.
void MakeStangengriff900(TMeshData2& result, Side side);

// The bowed 215 handle laid crosswise: x -107.5..107.5.
void MakeGriff215BogenQuer(TMeshData2& result, Side side);
// The two-material 215 handle laid crosswise with `texture` in place of the colour: x -110..105,
// y -20..0, z 0..26.
void MakeGriff215FarbeQuer(TMeshData2& result, Side side, TextureId texture);
// The same shape in one material: aluminium, "Chrom.bmp" or "schwarz.bmp".
void MakeGriff215AluQuer(TMeshData2& result, Side side);
void MakeGriff215ChromQuer(TMeshData2& result, Side side);
void MakeGriff215SchwarzQuer(TMeshData2& result, Side side);
// A 115 bar crosswise on two feet: x -57.5..57.5, y -2..3, z 0..25.
void MakeGriff115Quer(TMeshData2& result);
// A 250 bar crosswise on two feet: x -125..125, y -2..8, z 0..30.
void MakeGriff250Quer(TMeshData2& result);

// The arched handle: a curved strip 200 long (y 0..200) leaning from x = 3 out to the handle's side
// (toward -x for Side::Right, +x for Side::Left) on a base 200 x 18 x 2 at x 0..2, z -16..2. Codes 7
// and 8 build it in aluminium, code 56 in the "Artisan" decor (ColourTextureTable entry 12); every
// other code leaves the result empty.
void MakeBogengriff(TMeshData2& result, Side side, HandleCode code);
// The arched handle all in "Chrom.bmp", all in aluminium, or with a chrome arc on an aluminium base.
void MakeBogengriffChrom(TMeshData2& result, Side side);
void MakeBogengriffStandard(TMeshData2& result, Side side);
void MakeBogengriffStandardChrom(TMeshData2& result, Side side);
// The aluminium arched handle laid crosswise: z -100..100.
void MakeBogengriffQuer(TMeshData2& result);

// The 900 door handles. Codes 26, 27, 43: a plate and a flat bar (x 0..20, y 0..900, z 0..21);
// code 44: the plate and a bar with 25 long ends (y 0..925, z 0..26); both move -30/+25. Codes 34, 47,
// 76 ("alpinweiss"), 36, 37, 48, 75 ("graphit") and 53, 54, 55 (aluminium): a rod of radius 10 at
// z 40 on two feet at y 25 and 875, moved -40/+25. Every other code leaves the result empty.
void MakeTuergriff900(TMeshData2& result, Side side, HandleCode code);
// The short round-rod door handle: a rod 300 long of radius 10 at z 40 on feet at y 25 and 275,
// moved -40/+25; codes 26, 27 in aluminium, 34, 47, 76 "alpinweiss", 36, 37, 48, 75 "graphit"; every
// other code leaves the result empty.
void MakeTuergriff250(TMeshData2& result, Side side, HandleCode code);

// A handle strip along x: an L profile of a plate length x 40 x 4 and a lip length x 4 x 8 at y -8,
// z 36 (x 0..length, y -8..4, z 0..40), in the given texture. A length of 0 or below gives nothing.
void MakeGriffleiste(TMeshData2& result, std::int32_t length, TextureId texture);
// A knob of aluminium: a disc of radius 18 against the leaf, a neck and an upright round cap
// (z 0 up to about 45).
void MakeKnopf(TMeshData2& result);

// The height of a handle on a hinged leaf whose top edge is at leafTop, from the base height the
// leaf builder passes, by handle code; -1 for a code without a handle there (also when the leaf is
// too low for the handle).
std::int32_t GetGriffPosition(HandleCode code, std::int32_t leafTop, std::int32_t base);

}  // namespace kv
