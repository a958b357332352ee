// Mapping of the planner's Windows-style paths onto the Linux file system.
#pragma once

#include <string>
#include <string_view>

namespace kv::platform {

// The path as the file system takes it: every backslash becomes a slash.
std::string NativePath(std::string_view path);

}  // namespace kv::platform
