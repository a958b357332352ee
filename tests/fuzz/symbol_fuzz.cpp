// Random catalogue rows, depth reductions and special-request flags through the plan symbol dispatcher:
// nothing but a run-time error may escape, and a symbol stays within its 255 quads and 20 arcs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/runtime_error.h"
#include "catalogue/catalogue_rows.h"
#include "elements/symbol/mesh2d.h"
#include "output/symbols/article_symbols.h"
#include "storage/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
