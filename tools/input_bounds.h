// What our tools read whole is bounded: a larger input is none of ours, and is refused before it is read.
#pragma once

#include <cstdint>

namespace kv::tools {

// A catalogue file or its readable source: far above the 29 MB of a catalogue file whose tables are all
// full. The planner's loader itself takes a file of any size it gets the memory for.
inline constexpr std::uintmax_t kMaxCatalogueSize = std::uintmax_t{512} << 20;

}  // namespace kv::tools
