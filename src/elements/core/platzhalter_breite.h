// The widths a placeholder of free width allows, in every family.
#pragma once

#include <cstdint>

namespace kv {

// mm; a special size applied to a placeholder keeps its width within them.
inline constexpr std::int32_t kPlatzhalterMinBreite = 10;
inline constexpr std::int32_t kPlatzhalterMaxBreite = 10000;

}  // namespace kv
