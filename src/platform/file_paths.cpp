// Mapping of the planner's Windows-style paths onto the Linux file system.
#include "platform/file_paths.h"

namespace kv::platform {

std::string NativePath(std::string_view path) {
    std::string native(path);
    for (char& c : native)
        if (c == '\\') c = '/';
    return native;
}

}  // namespace kv::platform
