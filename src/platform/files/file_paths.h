// Mapping of the planner's Windows-style paths onto the Linux file system.
// The catalogue and the program name files as a Windows user would ("REPS\Data.mem",
// "MATERIAL\Artisan.bmp"): separators are backslashes and letter case does not matter.
#pragma once

#include <string>
#include <string_view>

namespace kv::platform {

// The path with every backslash turned into a slash; nothing else changes.
std::string NativePath(std::string_view path);

// The path as it stands on disk: backslashes become slashes, and each component that does not
// exist exactly as written is matched against its folder's entries regardless of letter case
// (ASCII and Latin-1 letters). From the first component that matches nothing, the rest is kept as
// written, so the result names a file to create or one that does not exist. Relative paths are
// resolved against the current folder and stay relative.
std::string ResolvePath(std::string_view path);

// A regular file or a folder at the path, after resolving it.
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);

// Both texts equal when letter case is ignored (ASCII and Latin-1 letters of UTF-8 text).
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kv::platform
