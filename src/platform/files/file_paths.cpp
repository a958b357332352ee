// Mapping of the planner's Windows-style paths onto the Linux file system.
#include "platform/files/file_paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace kv::platform {
namespace {

// Lower-case form for comparison: A-Z and the Latin-1 capitals (U+00C0..U+00DE but for the
// multiplication sign) fold to their small letters; all other bytes stay.
std::string Folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // U+00C0..U+00DE are encoded C3 80..C3 9E; their small letters are C3 A0..C3 BE.
            const auto next = static_cast<unsigned char>(text[i + 1]);
            out += static_cast<char>(c);
            out += static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of the folder whose name equals the wanted one regardless of case; empty when none.
// Of several such entries the smallest name wins, so the choice never depends on folder order.
std::string MatchInFolder(const std::string& folder, std::string_view wanted) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    const std::string key = Folded(wanted);
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != ".." && Folded(name) == key) matches.emplace_back(name);
    }
    ::closedir(dir);
    if (matches.empty()) return {};
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string NativePath(std::string_view path) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return Folded(a) == Folded(b);
}

std::string ResolvePath(std::string_view path) {
    const std::string native = NativePath(path);
    if (native.empty() || Exists(native)) return native;

    std::string resolved = native.front() == '/' ? "/" : "";
    std::size_t pos = resolved.size();
    while (pos < native.size()) {
        const std::size_t slash = native.find('/', pos);
        const std::size_t end = slash == std::string::npos ? native.size() : slash;
        const std::string_view component = std::string_view(native).substr(pos, end - pos);
        const std::string folder = resolved;
        if (!component.empty() && component != "." && component != ".." &&
            !Exists(folder + std::string(component))) {
            const std::string match = MatchInFolder(folder, component);
            if (match.empty()) return folder + native.substr(pos);  // the rest as written
            resolved += match;
        } else {
            resolved += component;
        }
        if (slash == std::string::npos) break;
        resolved += '/';
        pos = slash + 1;
    }
    return resolved;
}

bool FileExists(std::string_view path) {
    struct stat st {};
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
    struct stat st {};
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace kv::platform
