// The gallery previews' turn and camera, and which top-view symbol an element carries: tables of
// series groups and element types.
#pragma once

#include <cstdint>

#include "base/vector.h"

namespace kv {

// The series groups the previews tell apart.
enum class TPreviewGroup : std::uint8_t {
    None,     // no turn, the camera unchanged
    General,  // rows of the general table
    Tesk3,    // rows of the Tesk3 table
    Olvena,
    Palvo,
    Tolva2,
};
// The group of a series code (0..78; others: General, as the catch-all of the camera table).
TPreviewGroup PreviewCameraGroup(std::int32_t series);
// The group whose table the yaw reads: None, General or Tesk3.
TPreviewGroup PreviewYawGroup(std::int32_t series);

// The yaw (degrees) by which a gallery preview of article row `index` of the series is turned; 0 for
// an index below 1. Also what decides the top-view symbol (not 0: Dreieck45.bmp).
std::int32_t PreviewYawAngle(std::int32_t series, std::int32_t index);

// The camera of a preview: x, y, z and pitch for the selected series and entry (row index, the first
// Integer of its option block).
struct TPreviewCamera {
    float x = 0.0f;
    float y = 900.0f;
    float z = 4000.0f;
    float nick = 0.0f;
};
TPreviewCamera PreviewCameraFor(std::int32_t series, std::int32_t index, std::int32_t optionWidth);

}  // namespace kv
