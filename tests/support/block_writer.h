// Stored blocks written field by field, for the older block versions that no writer of the program
// makes any more: a test spells out an old layout and hands the bytes to today's reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/little_endian.h"
#include "base/text_encoding.h"
#include "base/vector.h"
#include "catalogue/modellreihe.h"
#include "storage/room_record.h"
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
    // A series block of today's version.
    BlockWriter& Serie(std::int32_t series) { return Enum(kModellReiheVersion, series); }
    // The head of an entry of the flat element list of plan-slot blocks 1 to 8: its number, its series and
    // the three texts (UTF-8), as ShortStrings of Windows-1252 bytes in slot versions 1 and 2.
    BlockWriter& AltEintrag(std::uint8_t slotVersion, std::int32_t nummer, std::int32_t series,
                            std::string_view model, std::string_view article, std::string_view third = {}) {
        Int(nummer).Serie(series);
        for (const std::string_view text : {model, article, third})
            if (slotVersion <= 2)
                Short(Utf8ToCp1252(text));
            else
                Unicode(text);
        return *this;
    }
    // The room block of a version (5..8) as that version stored it, field by field. Wall objects without a
    // hinge side are stored in their first version where the room block is older than 8.
    BlockWriter& Raum(std::uint8_t version, const TRaum& r, std::string_view wand, std::string_view boden) {
        Byte(version).Int(r.HEIGHT).Int(r.WIDTH).Int(r.DEPTH).Int(r.SCHEMA);
        for (const TRaumEcke& e : r.Ecken) Bool(e.used).Int(e.width).Int(e.depth).Int(e.x).Int(e.z);
        for (const TTrennwand& t : r.Trennwaende)
            Byte(1)
                .Bool(t.present)
                .Byte(1)
                .Int(t.distanceA)
                .Int(t.distanceB)
                .Int(t.distanceC)
                .Int(t.distanceD);
        for (const TDing& d : r.Dinge) {
            const bool hinge = version == 8 || d.hingeSide != 0;
            Byte(hinge ? 2 : 1).Enum(1, d.kind).Byte(d.wall).Int(d.width).Int(d.depth).Int(d.height);
            Int(d.sideDistance).Int(d.floorHeight).Int(d.backDistance);
            if (hinge) Byte(d.hingeSide);
        }
        if (version == 5)
            Short(wand).Short(boden);
        else
            Unicode(wand).Unicode(boden);
        for (const TWandLinie& l : r.WandLinien) Vector(l.start).Vector(l.end);
        for (const TDachschraege& s : r.Dachschraegen) {
            if (version == 8) Byte(1);
            Bool(s.used).Int(s.kneeHeight).Int(s.slopeLength);
        }
        if (version < 7) Bool(true);
        Vector(r.LampPos);
        if (version < 8) Int(77);
        return *this;
    }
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
