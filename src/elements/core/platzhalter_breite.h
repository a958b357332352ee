// The widths a placeholder of free width allows in the Tesk3, Palvo, Olvena and Tolva2 families.
#pragma once

#include <cstdint>

namespace kv {

// mm; a special size applied to such a placeholder keeps its width within them. The general placeholder
// takes the least alike, but its greatest width is the width it was drawn at.
inline constexpr std::int32_t kPlatzhalterMinBreite = 10;
inline constexpr std::int32_t kPlatzhalterMaxBreite = 10000;

}  // namespace kv
