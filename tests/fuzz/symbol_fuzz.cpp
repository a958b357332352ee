// Random catalogue rows, depth reductions and special-request flags through the plan symbol dispatchers;
// inputs that start with a tag byte take the other builders: 'O' an Olvena row, 'T' a Tolva2 row, 'P' a
// Palvo body with an accessory list (and the line's door, panel and a Fennor front), 'R' a random room.
// Untagged inputs of 206 bytes and more are general rows; shorter ones of 150 bytes and more are
// Tesk3-family rows. Nothing but a run-time error may escape, and a symbol stays within its 255 quads and
// 20 arcs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/mesh2d.h"
#include "elements/palvo/zub_palvo.h"
#include "output/symbols/article_symbols.h"
#include "output/symbols/olvena_tolva2_symbols.h"
#include "output/symbols/palvo_fennor_symbols.h"
#include "output/symbols/room_symbol.h"
#include "output/symbols/tesk3/tesk3_symbols.h"
#include "storage/options.h"

namespace {

// 141 row bytes, 4 bytes of width reduction, 4 of depth reduction, 1 byte of flags as below.
int Tesk3Input(const std::uint8_t* data) {
    kv::TTesk3DataEntry row{};
    std::memcpy(row.bytes.data(), data, kv::TTesk3DataEntry::Size);
    std::int32_t breite = 0, tiefe = 0;
    std::memcpy(&breite, data + kv::TTesk3DataEntry::Size, sizeof breite);
    std::memcpy(&tiefe, data + kv::TTesk3DataEntry::Size + 4, sizeof tiefe);
    const std::uint8_t flags = data[kv::TTesk3DataEntry::Size + 8];
    kv::Option.NRIN2D = (flags & 2) != 0;
    kv::TMesh2D symbol;
    try {
        kv::Mesh2DTesk3Article(symbol, row, row.Artikelnummer(), breite, tiefe, (flags & 1) != 0);
    } catch (const kv::ERunTimeError&) {
        return 0;
    }
    if (symbol.QuadCount > 255 || symbol.ArcCount > 20) std::abort();
    return 0;
}

// Reads the input front to back; past its end every value is 0.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::int32_t Int() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    template <typename Row>
    Row Take() {
        Row row{};
        for (std::uint8_t& b : row.bytes) b = Byte();
        return row;
    }
    std::string_view Rest() {
        const std::size_t from = at < size ? at : size;
        at = size;
        return {reinterpret_cast<const char*>(data + from), size - from};
    }
};

void Check(const kv::TMesh2D& symbol) {
    if (symbol.QuadCount > 255 || symbol.ArcCount > 20) std::abort();
}

void Palvo(Bytes& in, kv::TMesh2D& symbol) {
    const auto row = in.Take<kv::TDataElementArrayEntry>();
    const std::int32_t breite = in.Int();
    // A small accessory table of every kind, sizes from the input; entries may point past it.
    std::vector<kv::TPalvoDataZubehoerEntry> rows(28);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].SetZubehoername(static_cast<std::uint8_t>(i));
        rows[i].SetBreiteN(static_cast<std::int16_t>(in.Byte()));
        rows[i].SetTiefeN(static_cast<std::int16_t>(in.Byte() * 2));
    }
    kv::PalvoZubehoerArray.Assign(rows);
    kv::CZubehoerPalvo zub;
    const int count = in.Byte() % 41;
    for (int i = 0; i < count; ++i) zub.AddZub(in.Byte() % 32, 1, kv::TMRPalvo);
    const bool withList = (in.Byte() & 1) != 0;
    try {
        kv::Mesh2DPalvoSchrank(symbol, row, "PW", breite, withList ? &zub : nullptr);
    } catch (const kv::ERunTimeError&) {
    }
    Check(symbol);
    try {
        kv::Mesh2DPalvoSchiebetuer(symbol, row, "PT", in.Int(), 2500, in.Int());
    } catch (const kv::ERunTimeError&) {
    }
    Check(symbol);
    try {
        kv::Mesh2DPalvoWange(symbol, row, "PE", in.Int(), (in.Byte() & 1) != 0, in.Int());
    } catch (const kv::ERunTimeError&) {
    }
    Check(symbol);
    kv::Mesh2DFennorTuer(symbol, row, in.Rest(), in.Int(), in.Int());
    Check(symbol);
}

void Room(Bytes& in) {
    kv::TRaum room;
    kv::RaumDefaults(room);
    room.WIDTH = in.Int();
    room.DEPTH = in.Int();
    for (kv::TRaumEcke& ecke : room.Ecken)
        ecke = {(in.Byte() & 1) != 0, in.Int(), in.Int(), in.Int(), in.Int()};
    for (kv::TDing& ding : room.Dinge) {
        ding.kind = static_cast<kv::TThingObjects>(in.Byte() % 4);
        ding.wall = in.Byte() % 6;
        ding.width = in.Int();
        ding.depth = in.Int();
        ding.sideDistance = in.Int();
        ding.backDistance = in.Int();
        ding.hingeSide = in.Byte() % 5;
    }
    std::vector<kv::TMesh2D> symbols;
    try {
        kv::Mesh2DRaum(symbols, room);
    } catch (const kv::ERunTimeError&) {
        return;
    }
    for (const kv::TMesh2D& symbol : symbols) Check(symbol);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Bytes in{data + 1, size - 1};
    kv::TMesh2D symbol;
    switch (data[0]) {
        case 'O':
            kv::Option.NRIN2D = (in.Byte() & 1) != 0;
            try {
                const auto row = in.Take<kv::TOlvenaDataEntry>();
                kv::Mesh2DOlvenaArticle(symbol, row, in.Rest());
            } catch (const kv::ERunTimeError&) {
            }
            Check(symbol);
            return 0;
        case 'T':
            kv::Option.NRIN2D = (in.Byte() & 1) != 0;
            kv::Mesh2DTolva2Article(symbol, in.Take<kv::TTolva2DataEntry>(), in.Rest());
            Check(symbol);
            return 0;
        case 'P':
            kv::Option.NRIN2D = (in.Byte() & 1) != 0;
            Palvo(in, symbol);
            return 0;
        case 'R':
            Room(in);
            return 0;
        default:
            break;
    }
    if (size >= kv::TTesk3DataEntry::Size + 9 && size < kv::TDataElementArrayEntry::Size + 5)
        return Tesk3Input(data);
    // 201 row bytes, 4 bytes of reduction, 1 byte of flags (special request, numbers shown).
    if (size < kv::TDataElementArrayEntry::Size + 5) return 0;
    kv::TDataElementArrayEntry row{};
    std::memcpy(row.bytes.data(), data, kv::TDataElementArrayEntry::Size);
    std::int32_t reduction = 0;
    std::memcpy(&reduction, data + kv::TDataElementArrayEntry::Size, sizeof reduction);
    const std::uint8_t flags = data[kv::TDataElementArrayEntry::Size + 4];
    kv::Option.NRIN2D = (flags & 2) != 0;
    try {
        kv::Mesh2DArticle(symbol, row, reduction, (flags & 1) != 0);
    } catch (const kv::ERunTimeError&) {
        return 0;
    }
    Check(symbol);
    return 0;
}
