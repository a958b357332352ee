// Reading and writing whole files as byte vectors, for tests of stored layouts.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/little_endian.h"

namespace kv::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadFileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The bytes this process has read from files so far (rchar of /proc/self/io: every read and pread), so
// a test can tell how much of a file a reader took.
inline std::uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

// A stored enumeration block: its version byte, then the value as an Integer.
inline Bytes VersionedBlock(std::uint8_t version, std::int32_t value) {
    Bytes bytes{version};
    le::Append<std::int32_t>(bytes, value);
    return bytes;
}

inline std::string ReadFileText(const std::string& name) {
    const Bytes bytes = ReadFileBytes(name);
    return std::string(bytes.begin(), bytes.end());
}

inline void WriteFileText(const std::string& name, const std::string& text) {
    WriteFileBytes(name, Bytes(text.begin(), text.end()));
}

// A text as UTF-16 bytes of the given order (no byte order mark), as an editor saves it "as Unicode".
inline std::string Utf16Bytes(std::u16string_view text, bool bigEndian) {
    std::string bytes;
    for (const char16_t u : text) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

}  // namespace kv::test
