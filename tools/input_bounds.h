// What our tools read whole is bounded: a larger input is none of ours, and is refused before it is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace kv::tools {

// An input's bound and what the refusal calls it.
struct InputBound {
    std::uintmax_t bytes;
    const char* what;
};

// A catalogue file or its readable source: far above the 29 MB of a catalogue file whose tables are all
// full. The planner's loader itself takes a file of any size it gets the memory for.
inline constexpr InputBound kCatalogueInput{std::uintmax_t{512} << 20, "a catalogue file"};

// An input must be a regular file within its bound: a device or a pipe would be read until memory runs
// out, or wait for a writer. A missing file passes, for its reader to name. On false the tool's message
// says why.
inline bool InputFits(std::string_view tool, const std::string& name, const InputBound& bound) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(name, ec);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    if (ec) {
        std::cerr << tool << ": cannot read " << name << ": " << ec.message() << '\n';
        return false;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        std::cerr << tool << ": " << name << " is not a regular file\n";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(name, ec);
    if (!ec && size > bound.bytes) {
        std::cerr << tool << ": " << name << " has " << size << " bytes, more than the "
                  << (bound.bytes >> 20) << " MiB " << bound.what << " may have\n";
        return false;
    }
    return true;
}

}  // namespace kv::tools
