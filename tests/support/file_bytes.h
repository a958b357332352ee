// Reading and writing whole files as byte vectors, for tests of stored layouts.
#pragma once

#include <algorithm>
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

// A saved plan's bytes with the one room stored as `hoehe` x `breite` x `tiefe` (its first three sizes, in
// the room record's order) made `neu` wide, as a room form leaves a room after its pieces were placed;
// false, the bytes unchanged, unless exactly one room is stored with those sizes.
inline bool RaumBreiteSetzen(Bytes& plan, std::int32_t hoehe, std::int32_t breite, std::int32_t tiefe,
                             std::int32_t neu) {
    Bytes groessen, neue;
    for (const std::int32_t wert : {hoehe, breite, tiefe}) le::Append<std::int32_t>(groessen, wert);
    for (const std::int32_t wert : {hoehe, neu, tiefe}) le::Append<std::int32_t>(neue, wert);
    const auto raum = std::search(plan.begin(), plan.end(), groessen.begin(), groessen.end());
    if (raum == plan.end() ||
        std::search(raum + 1, plan.end(), groessen.begin(), groessen.end()) != plan.end())
        return false;
    std::copy(neue.begin(), neue.end(), raum);
    return true;
}

// A saved plan's bytes with the special discount made `neu`: the Integer stored right after the
// commission, whose last field (the delivery date) reads `lieferdatum` (ASCII). False, the bytes
// unchanged, unless exactly one such field is stored.
inline bool SonderrabattSetzen(Bytes& plan, std::string_view lieferdatum, std::int32_t neu) {
    Bytes feld;
    le::Append<std::int32_t>(feld, static_cast<std::int32_t>(lieferdatum.size()));
    for (const char c : lieferdatum) le::Append<std::uint16_t>(feld, static_cast<std::uint8_t>(c));
    const auto at = std::search(plan.begin(), plan.end(), feld.begin(), feld.end());
    if (at == plan.end() || std::search(at + 1, plan.end(), feld.begin(), feld.end()) != plan.end())
        return false;
    const auto rabatt = static_cast<std::size_t>(at - plan.begin()) + feld.size();
    if (rabatt + 4 > plan.size()) return false;
    le::Put<std::int32_t>(plan, rabatt, neu);
    return true;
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
