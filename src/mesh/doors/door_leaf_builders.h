// Hinged wardrobe door leaves with their decor, handle and accessory pictures, opened about the hinge.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// Door accessories a leaf carries on its inner side (bits of accessoryFlags).
inline constexpr std::uint8_t kLeafTieHolder = 1;        // tie holder picture at height 1200
inline constexpr std::uint8_t kLeafSwivelHolder = 2;     // swivel garment holder picture at height 1500
inline constexpr std::uint8_t kLeafInnerMirror1330 = 4;  // inner mirror 310 x 1330 at height 500
inline constexpr std::uint8_t kLeafInnerMirror1600 = 8;  // inner mirror 300 x 1600 near the leaf's bottom

// The arguments of a wardrobe door leaf; both leaves take the same. Sizes are millimetres.
struct SchranktuerParams {
    // The article's series; with frontStyle it selects the front decor (bars, stiles, lines).
    std::uint8_t series = 0;
    // Height of the leaf's top edge above the floor. 0 or below: an empty mesh.
    std::int32_t leafTop = 0;
    // The leaf's width. A leaf without width or height gives an empty mesh.
    std::int32_t leafWidth = 0;
    // Opening in degrees; the leaf turns about its hinge toward +z.
    float openAngle = 0.0f;
    // The outer face. It counts as a mirror front when it is the mirror entry (front code 0) of the front
    // colour's row; the face then shows "Spiegel.bmp". 0: no front picture.
    TextureId frontTexture;
    TextureId leafTexture;   // the leaf body (its edges)
    TextureId innerTexture;  // the inner face, the inner strip's inner face and the top strip
    // A 200 high band across the front at 730..930 above the floor; 0 (or frontTexture 0): none.
    TextureId bandTexture;
    // 0: none. Otherwise the leaf grows 22 taller and rises by 52, and a strip 96 high, 4 thick
    // (z -20..-16, y 0..96) stands behind it in innerTexture; this is the strip's face toward the leaf.
    TextureId topStripTexture;
    // The article's front code and colour codes (decor textures).
    std::uint16_t frontStyle = 0;
    std::uint8_t frontColour = 0;
    std::uint8_t carcassColour = 0;
    // The article's handle; placed at the height GetGriffPosition(handleCode, leafTop, handleBase) near
    // the free edge, or left out as the handle table (mesh/handles/handle_table.h) and the leaf ask.
    HandleCode handleCode;
    std::int32_t handleBase = 0;
    // Height of the leaf's lower edge above the floor.
    std::int32_t leafBottom = 0;
    // Left leaf only: a 4 thick strip on the inside of the free edge, over the gap to the next leaf; the
    // handles that would cross it are left out. The right leaf has none and does not read it.
    bool innerStrip = false;
    // A glass leaf (style 1 all glass, style 178 glass between two stiles) without a front face picture.
    bool glassLeaf = false;
    // kLeaf... bits: the accessory pictures on the leaf's inner side.
    std::uint8_t accessoryFlags = 0;
};

// A wardrobe door leaf hinged at its left edge, rebuilt in `result`. Closed (openAngle 0) it covers
// x 0..leafWidth and y leafBottom..leafTop with its outer face at z = 0 facing +z (z -16..0 behind it);
// its decor and handle stand in front of that face.
// The first polygons are the leaf body's (polygon 2 its outer face), then the decor, the top strip,
// the handle and the accessory pictures, in this order.
void MakeSchranktuerLinks(TMeshData2& result, const SchranktuerParams& leaf);

// The mirror twin hinged at its right edge: closed it covers x -leafWidth..0, and it opens the other way,
// also toward +z. It has no inner strip; its handles (the handle table's right column) and a few decor
// offsets differ from the left leaf's, and the accessory pictures are turned to face the other way.
void MakeSchranktuerRechts(TMeshData2& result, const SchranktuerParams& leaf);

}  // namespace kv
