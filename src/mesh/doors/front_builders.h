// Door fronts of the body builders: a stack of equal fronts with their handles, single hinged door
// leaves, and the depth and door height the body builders ask before they build doors and interiors.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// The arguments of a stack of fronts.
struct FrontenParams {
    std::uint8_t series = 0;  // one handle only for the series listed in the code
    std::int32_t height = 0;  // the whole stack
    std::int32_t width = 0;
    std::int32_t count = 0;      // the fronts
    TextureId faceTexture;       // the top front's outer face
    TextureId lowerFaceTexture;  // the lower fronts' outer face
    TextureId innerTexture;      // the inner faces
    TextureId bodyTexture;       // the edges
    HandleCode handleCode;
    std::int32_t extraBottom = 0;  // added to the lowest front's height
};

// A stack of `count` equal fronts, one above the other, each with the handle of handleCode, rebuilt in
// `result`. The fronts are 16 thick and lie across x 0..width, their outer face at z = 0 facing +z
// (z -16..0) and their handles in front of it; the stack starts at y = 0.
// - Pitch M = (height - extraBottom) div count. Each board is M + 1 high (M - 3 for the strip handles
//   of codes 8, 9, 49, 50 and 56, whose strip covers the top edge); with extraBottom > 0 and more than
//   one front the lowest board is M + extraBottom + 1 high.
// - The top front shows faceTexture on its outer face, every lower front lowerFaceTexture; the inner
//   face is innerTexture, the rest bodyTexture.
// - One handle centred on the width for the series listed in the code and for fronts up to 750 wide,
//   two at a quarter and three quarters of the width otherwise (only the handles that can be doubled).
// A count of 0 or below gives an empty result.
void MakeFronten(TMeshData2& result, const FrontenParams& fronts);

// The arguments of a single hinged door leaf; both leaves take the same.
struct TuerParams {
    std::uint8_t series = 0;  // some series place the code-4 handle higher up
    std::int32_t height = 0;
    std::int32_t width = 0;
    float openAngle = 0.0f;  // 0: closed
    TextureId frontTexture;  // the outer face
    TextureId bodyTexture;   // the edges
    TextureId innerTexture;  // the inner face
    HandleCode handleCode;
    // Left leaf only: a 4 thick strip on the inside of the free edge. The right leaf does not read it.
    bool innerStrip = false;
};

// A hinged door leaf height high and width wide, 16 thick, hinged at its left edge, with the handle of
// handleCode near its free edge, opened by openAngle degrees (0: closed, lying across x 0..width at
// z -8..8 with its outer face toward +z; 90: standing along +z). The outer face shows frontTexture,
// the inner face innerTexture, the edges bodyTexture. innerStrip adds a 4 thick strip on the inside of
// the free edge.
void MakeTuerLinks(TMeshData2& result, const TuerParams& leaf);
// The leaf hinged at its right edge: closed across x 16 - width .. 16, its outer face showing
// frontTexture once (stretched over the face), opened the other way.
void MakeTuerRechts(TMeshData2& result, const TuerParams& leaf);

// The depth left for interior accessories of an article: its depth less 34 for the nominal depths
// 40, 41 and 45 cm, less 83 for 54, 59, 60, 62, 63, 64, 67, 69 and 70 cm, and 100 for every other
// nominal depth.
std::int32_t GetZubehoerTiefe(const TDataElementArrayEntry& row);
// The same from the article's second depth.
std::int32_t GetZubehoerTiefe2(const TDataElementArrayEntry& row);
// The height of a door leaf of the article: its height less 96.
std::int32_t GetTuerhoehe(const TDataElementArrayEntry& row);

}  // namespace kv
