// Stored blocks written field by field, for the older block versions that no writer of the program
// makes any more: a test spells out an old layout and hands the bytes to today's reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/little_endian.h"
#include "base/text_encoding.h"
#include "base/vector.h"
#include "support/file_bytes.h"

namespace kv::test {

class BlockWriter {
public:
    BlockWriter& Byte(std::uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    BlockWriter& Bool(bool value) { return Byte(value ? 1 : 0); }
    BlockWriter& Int(std::int32_t value) { return Put(value); }
    BlockWriter& Single(float value) { return Put(value); }
    BlockWriter& Double(double value) { return Put(value); }
    // An enumeration block: its version byte and the value as an Integer.
    BlockWriter& Enum(std::uint8_t version, std::int32_t value) { return Byte(version).Int(value); }
    // ShortString: a length byte and the stored (Windows-1252) bytes.
    BlockWriter& Short(std::string_view bytes) {
        Byte(static_cast<std::uint8_t>(bytes.size()));
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // UnicodeString of a UTF-8 text: the count of UTF-16 units, then each unit.
    BlockWriter& Unicode(std::string_view utf8) {
        std::u16string units;
        Utf8ToUtf16(utf8, units);
        Int(static_cast<std::int32_t>(units.size()));
        for (const char16_t unit : units) Put(static_cast<std::uint16_t>(unit));
        return *this;
    }
    // A vector block: version 1, then x, y, z.
    BlockWriter& Vector(const TVector& v) { return Byte(1).Single(v.x).Single(v.y).Single(v.z); }
    BlockWriter& Append(const Bytes& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }

    const Bytes& bytes() const { return bytes_; }

private:
    template <typename T>
    BlockWriter& Put(T value) {
        le::Append<T>(bytes_, value);
        return *this;
    }
    Bytes bytes_;
};

}  // namespace kv::test
