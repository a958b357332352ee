// Random catalogue rows, depth reductions and special-request flags through the plan symbol dispatchers:
// nothing but a run-time error may escape, and a symbol stays within its 255 quads and 20 arcs. Inputs of
// 206 bytes and more are general rows; shorter ones of 150 bytes and more are Tesk3-family rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/runtime_error.h"
#include "catalogue/catalogue_rows.h"
#include "elements/symbol/mesh2d.h"
#include "output/symbols/article_symbols.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
    kv::TMesh2D symbol;
    try {
        kv::Mesh2DArticle(symbol, row, reduction, (flags & 1) != 0);
    } catch (const kv::ERunTimeError&) {
        return 0;
    }
    if (symbol.QuadCount > 255 || symbol.ArcCount > 20) std::abort();
    return 0;
}
