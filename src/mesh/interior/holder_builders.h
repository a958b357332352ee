// Holders and picture accessories: photographs of small wardrobe fittings on flat rectangles, stood up or
// folded into box shapes, and the small garment holder built of tubes.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"

namespace kv {

// Every builder rebuilds `result` from empty at a local origin (x across the width, y up, z toward the
// front) and leaves placing it to the caller, except the Place... builders, which put their part
// where it belongs in a body of the given width and depth. A picture is one textured quad that shows
// its bitmap once unless stated; the bitmaps are the single pictures of mesh/lookups/texture_tables.h.

// ---- Stood-up pictures -------------------------------------------------------------------------------

// The hook rail picture, 30 high and 340 deep, standing in the plane x = 0 (z 0..340).
void MakeHakenleiste(TMeshData2& result);
// The scarf holder picture, 400 high and 340 deep, standing in the plane x = 0.
void MakeSchalhalter(TMeshData2& result);
// The door-mounted tie holder picture, 310 wide and 270 high, in the plane z = 0 facing the front.
void MakeKrawattenhalterTuer(TMeshData2& result);
// The door-mounted swivel garment holder picture, 200 wide and 350 high, in the plane z = 0.
void MakeGarderobenhalterSchwenkTuer(TMeshData2& result);
// The inner mirrors of a door leaf, 310 x 1330 and 300 x 1600, in the plane z = 0.
void MakeInnenspiegel1330(TMeshData2& result);
void MakeInnenspiegel1600(TMeshData2& result);
// The tie and belt holder: two pictures 460 deep (z 0..460), the belt picture lying flat and the tie
// picture upright at x = 0. Code 4 shows the belt picture turned over (facing down, x -1..99); any
// other code shows it facing up at x -100..0.
void MakeKrawattenGuertelhalter(TMeshData2& result, std::uint8_t code);
// The trouser holder: two pictures 460 deep (z 0..460) over x -220..0 and y -35..35.
void MakeHosenhalter(TMeshData2& result);

// ---- Placed in a body ----------------------------------------------------------------------------------

// The hook rail at x = 5 and z = depth - 360 .. depth - 20; with count 2 or more a second one at
// x = width - 5. A count below 2 (also 0) gives the one rail: callers ask only when they have one.
void PlaceHakenleiste(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t count);
// The trouser holder turned over at x = 5 .. 225 and z = depth - 480 .. depth - 20; with count 2 or
// more a second one turned back at x = width - 235 .. width - 15.
void PlaceHosenhalter(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t count);
// The tie holder: an aluminium bar 32 x 32 over the depth (x 0..32) with the hook rail picture, three
// times along its length, lying at y = 16 over x 20..52; with count 2 or more the same turned over at
// x = width - 52 .. width.
void MakeKrawattenhalter(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t count);

// ---- Folded pictures -------------------------------------------------------------------------------------

// The utensil basket: four pictures folded into an open box over x -80..0, y -95..5, z 12..382.
void MakeUtensilienkorb(TMeshData2& result);
// Two utensil baskets, the second 100 above the first.
void MakeUtensilienkorb2(TMeshData2& result);
// The pull-out pictures of a body of the given depth; width and height are taken and not read, the
// pictures have fixed sizes. Laundry basket: x 12..224, y -95..305, z depth - 262 .. depth + 38.
void MakeWaeschekorb(TMeshData2& result, std::int32_t unusedWidth, std::int32_t depth,
                     std::int32_t unusedHeight = 0);
// Side pull-out: x -228..-16, y -95..305, z depth - 252 .. depth + 48.
void MakeSeitlicherAuszug(TMeshData2& result, std::int32_t unusedWidth, std::int32_t depth,
                          std::int32_t unusedHeight = 0);
// Basket pull-out with three basket pictures: x -200..12, y -75..325, z depth - 324 .. depth - 12.
void MakeKoerbeAuszug(TMeshData2& result, std::int32_t unusedWidth, std::int32_t depth,
                      std::int32_t unusedHeight = 0);
// Shoe pull-out: the basket pull-out with the shoe pictures on its front and its three shelves.
void MakeSchuhablageAuszug(TMeshData2& result, std::int32_t unusedWidth, std::int32_t depth,
                           std::int32_t unusedHeight = 0);

// ---- Tubes
// ---------------------------------------------------------------------------------------------------

// The small garment holder, all aluminium: a disc and a rod at y = -530 reaching to x = -220, a bent
// tube down to an upright rod from y = -317 to 0 at x = -15, a second bent tube and a slanted rod.
void MakeGarderobenhalterKlein(TMeshData2& result);

}  // namespace kv
