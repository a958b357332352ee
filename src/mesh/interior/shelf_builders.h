// Shelves, pull-outs and baskets of a wardrobe interior, and the carcass pieces the body builders place:
// back panel, 52-high front strips and the pieces of a cornice.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// Every builder rebuilds `result` from empty at a local origin (x across the width to the right, y up,
// z through the depth toward the front: z = depth is the front face) and leaves placing it to the
// caller; a piece learns where it belongs only from its size arguments. Sizes are millimetres. A piece
// whose size comes out zero or negative is left out rather than built inside out; the other pieces of
// the builder stay. Textures are read from the texture tables (mesh/lookups/texture_tables.h).

// ---- Shelves, pull-outs and baskets ----------------------------------------------------------------------

// The clothes lift over the width: two graphite brackets 250 high at x 0..50 and width - 50..width,
// aluminium uprights and a top bar at y 840, a centre pole and graphite cubes (x 0..width, y 0..865,
// z -90..90).
void MakeKleiderlift(TMeshData2& result, std::int32_t width);
// The same lift with its top bar at `height` and the brackets and cubes in `bracket`.
void MakeKleiderlift(TMeshData2& result, std::int32_t width, std::int32_t height, TextureId bracket);
// Appends the swivel cross of the rotating basket at y: aluminium arms 20 high and `depth` deep round the
// y axis, reaching 334 from it, turned 45 degrees.
void AppendDrehkreuz(TMeshData2& result, std::int32_t y, std::int32_t depth);
// The rotating basket around the y axis: a pole from y = 0 to height, a swivel cross near its top
// (arms reaching 334 from the pole, turned 45 degrees), up to crossCount further crosses 300 apart and
// then up to basketCount round baskets 300 apart below them, as far as they stay above y = 0.
void MakeDrehkorb(TMeshData2& result, std::int32_t height, std::int32_t crossCount, std::int32_t basketCount);
// A round wire basket of the radius around the y axis, from y = 0 to height, with a wire bottom and
// an aluminium hub 40 high; `segments` steps around the ring.
void MakeRundkorb(TMeshData2& result, std::int32_t radius, std::int32_t height, SegmentCount segments);
// The ring of the round basket in the texture, closed at the bottom or (capOnTop) at the top like a
// tray, with the same hub.
void MakeRundschale(TMeshData2& result, std::int32_t radius, std::int32_t height, SegmentCount segments,
                    TextureId texture, bool capOnTop);
// A wire shelf width x depth at y = 0, seen from both sides, with a 50-high grid edge at z = depth;
// the picture repeats once per 250 mm across and once per 100 mm in depth (rounded, plus a little).
void MakeGitterboden(TMeshData2& result, std::int32_t width, std::int32_t depth);
// Appends the wire shelf's two faces alone (width x depth at y = 0, facing up and down, the picture
// repeated as on the shelf); nothing for a size below 1.
void AppendGitterbodenFlaechen(TMeshData2& result, std::int32_t width, std::int32_t depth);
// A pull-out shelf: a 22 board (width - 16) x (depth - 16) in the texture, a 70-high back rail and two
// 70-high grille sides.
void MakeAuszugsboden(TMeshData2& result, std::int32_t width, std::int32_t depth, TextureId texture);
// The glass shelf: a 22 board (width - 16) x (depth - 16) in the glass picture. The last argument is
// not read.
void MakeGlasfachboden(TMeshData2& result, std::int32_t width, std::int32_t depth, std::uint8_t unused = 0);
// The top closing shelf: a 16 board (width - 16) x (depth - 16) in the interior decor. The last
// argument is not read.
void MakeAbschlussboden(TMeshData2& result, std::int32_t width, std::int32_t depth, std::uint8_t unused = 0);
// The same board in the glass picture. The last argument is not read.
void MakeAbschlussbodenGlas(TMeshData2& result, std::int32_t width, std::int32_t depth,
                            std::uint8_t unused = 0);
// A 22 shelf width x depth in the texture with a back rail and two aluminium shoe rods 100 above it
// at a third of the depth and 100 further forward, on four brackets.
void MakeFachbodenSchuhhalter(TMeshData2& result, std::int32_t width, std::int32_t depth, TextureId texture);
// The trouser pull-out: two aluminium frames, a runner from z = 32 to depth - 132 and seven chrome rods
// 266 long across the depth.
void MakeHosenauszug(TMeshData2& result, std::int32_t width, std::int32_t depth);
// The trouser pull-out with a shelf: three aluminium runners, a 16 board at y = 60 and seven chrome
// rods from z = 32 to depth - 32.
void MakeHosenauszugMitFachboden(TMeshData2& result, std::int32_t width, std::int32_t depth);
// The keyboard pull-out, 600 x 300: two 40-high sides and a 16 board between them, all in the texture.
void MakeTastaturauszug(TMeshData2& result, TextureId texture);

// ---- Carcass and cornice pieces
// ----------------------------------------------------------------------------

// The 4 mm back panel: x 0..width, y bottom..top, z 0..4.
void MakeRueckwand(TMeshData2& result, std::int32_t width, std::int32_t top, std::int32_t bottom,
                   TextureId texture);
// The front strip, 52 high and 16 deep: x 0..width, z depth - 16..depth (depth 0 gives the form a
// caller turns into a side strip).
void MakeBlende52(TMeshData2& result, std::int32_t width, std::int32_t depth, TextureId texture);
// The front strip from z to z + 16 whose end at x = width is shifted by skew along z.
void MakeBlende52Schraeg(TMeshData2& result, std::int32_t width, std::int32_t z, std::int32_t skew,
                         TextureId texture);
// The skewed front strip with a mitred end (MeshMakeBoxSkewedMitred), from z.
void MakeBlende52Gehrung(TMeshData2& result, std::int32_t width, std::int32_t z, std::int32_t skew,
                         TextureId texture);
// The cornice side at x 0..16, y..y + 35: with full from z = 0 to length + 55, else only the 75 from
// length - 20 to length + 55.
void MakeKranzSeite(TMeshData2& result, std::int32_t length, std::int32_t y, TextureId texture, bool full);
// The cornice board over the width: x 16..16 + width, y..y + 35, z depth - 20..depth + 55.
void MakeKranzBlende(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t y,
                     TextureId texture);
// The cornice board whose front runs from depthLeft at x = 16 to depthRight at x = 16 + width.
void MakeKranzBlendeSchraeg(TMeshData2& result, std::int32_t depthLeft, std::int32_t depthRight,
                            std::int32_t width, std::int32_t y, TextureId texture);
// The mitred cornice corner piece, 35 high at y, over the outline (0, depthA - 20), (xB + 20, zB),
// (xB - 55, zB), (0, depthA + 55) in (x, z), moved 16 along x. An outline that turns the other way
// (or has no area) is left out.
void MakeKranzEckstueck(TMeshData2& result, std::int32_t depthA, std::int32_t zB, std::int32_t xB,
                        std::int32_t y, TextureId texture);

}  // namespace kv
