// The Olvena beds (kinds 1 to 7): the futon bed and its design model, framed beds with head and foot
// ends, comfort beds with arched panels; side rails, mattress and cushions.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

// The height code (+98) of the futon bed that is built as the design bed.
inline constexpr std::int16_t kOlvenaDesignbettHoehe = 83;

// Kind 1 with height code 83 builds BuildOlvenaDesignBett, every other kind BuildOlvenaStandardBett; the
// bed is then moved along z so that it starts at z = 0, and the box is taken after the move.
void BuildOlvenaBett(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box);
// The beds themselves, appended to the mesh where they were made (before the final move).
void BuildOlvenaDesignBett(TMeshData2& mesh, const TOlvenaDataEntry& row);
void BuildOlvenaStandardBett(TMeshData2& mesh, const TOlvenaDataEntry& row);

// A cushion in a fresh mesh: 10 high at its ends, arched up to `height` in the middle, spanning x 0..width
// and z -length..0.
void MakeOlvenaKissen(TMeshData2& mesh, std::int32_t length, std::int32_t width, std::int32_t height);

}  // namespace kv
