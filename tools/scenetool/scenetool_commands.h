// The commands of scenetool: each takes the arguments after its name and returns the exit status.
#pragma once

#include <span>
#include <string_view>

namespace kv::scenetool {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// textures [FOLDER]: the start-up texture requests against a program folder.
int TexturesCommand(std::span<const std::string_view> args);

}  // namespace kv::scenetool
