// Hinged wardrobe door leaves with their decor, handle and accessory pictures, opened about the hinge.
#pragma once

#include <cstdint>

#include "mesh/mesh_data.h"
#include "mesh/mesh_types.h"

namespace kv {

// Door accessories a leaf carries on its inner side (bits of accessoryFlags).
inline constexpr std::uint8_t kLeafTieHolder = 1;        // tie holder picture at height 1200
inline constexpr std::uint8_t kLeafSwivelHolder = 2;     // swivel garment holder picture at height 1500
inline constexpr std::uint8_t kLeafInnerMirror1330 = 4;  // inner mirror 310 x 1330 at height 500
inline constexpr std::uint8_t kLeafInnerMirror1600 = 8;  // inner mirror 300 x 1600 near the leaf's bottom

// A wardrobe door leaf hinged at its left edge, rebuilt in `result`. Closed (openAngle 0) it covers
// x 0..leafWidth and y leafBottom..leafTop with its outer face at z = 0 facing +z (z -16..0 behind it);
// its decor and handle stand in front of that face. Sizes are millimetres.
// - series:         the article's series; with frontStyle it selects the front decor (bars, stiles, lines).
// - leafTop:        height of the leaf's top edge above the floor. 0 or below: an empty mesh.
// - leafWidth:      the leaf's width. A leaf without width or height gives an empty mesh.
// - openAngle:      opening in degrees; the leaf turns about its hinge toward +z.
// - frontTexture:   the outer face. It counts as a mirror front when it is the mirror entry (front code 0)
//                   of the front colour's row; the face then shows "Spiegel.bmp". 0: no front picture.
// - leafTexture:    the leaf body (its edges).
// - innerTexture:   the inner face, the inner strip's inner face and the top strip.
// - bandTexture:    a 200 high band across the front at 730..930 above the floor; 0 (or frontTexture 0):
//                   none.
// - topStripTexture: 0: none. Otherwise the leaf grows 22 taller and rises by 52, and a strip 96 high,
//                   4 thick (z -20..-16, y 0..96) stands behind it in innerTexture; this is the strip's
//                   face toward the leaf.
// - frontStyle, frontColour, carcassColour: the article's front code and colour codes (decor textures).
// - handleCode:     the article's handle; placed at the height GetGriffPosition(handleCode, leafTop,
//                   handleBase) near the free edge, or left out as the code and the leaf ask.
// - unused:         passed by callers, not read.
// - leafBottom:     height of the leaf's lower edge above the floor.
// - innerStrip:     a 4 thick strip on the inside of the free edge, over the gap to the next leaf; the
//                   handles that would cross it are left out.
// - glassLeaf:      a glass leaf (style 1 all glass, style 178 glass between two stiles) without a front
//                   face picture.
// - accessoryFlags: kLeaf... bits: the accessory pictures on the leaf's inner side.
// The first polygons are the leaf body's (polygon 2 its outer face), then the decor, the top strip,
// the handle and the accessory pictures, in this order.
void MakeSchranktuerLinks(TMeshData2& result, std::uint8_t series, std::int32_t leafTop,
                          std::int32_t leafWidth, float openAngle, TextureId frontTexture,
                          TextureId leafTexture, TextureId innerTexture, TextureId bandTexture,
                          TextureId topStripTexture, std::uint16_t frontStyle, std::uint8_t frontColour,
                          std::uint8_t carcassColour, HandleCode handleCode, std::uint8_t unused,
                          std::int32_t handleBase, std::int32_t leafBottom, bool innerStrip, bool glassLeaf,
                          std::uint8_t accessoryFlags);

// The mirror twin hinged at its right edge: closed it covers x -leafWidth..0, and it opens the other way,
// also toward +z. It has no inner strip; its handle table and a few decor offsets differ from the left
// leaf's, and the accessory pictures are turned to face the other way.
void MakeSchranktuerRechts(TMeshData2& result, std::uint8_t series, std::int32_t leafTop,
                           std::int32_t leafWidth, float openAngle, TextureId frontTexture,
                           TextureId leafTexture, TextureId innerTexture, TextureId bandTexture,
                           TextureId topStripTexture, std::uint16_t frontStyle, std::uint8_t frontColour,
                           std::uint8_t carcassColour, HandleCode handleCode, std::uint8_t unused,
                           std::int32_t handleBase, std::int32_t leafBottom, bool glassLeaf,
                           std::uint8_t accessoryFlags);

}  // namespace kv
