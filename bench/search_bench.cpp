// A full-key search of a full-size general article table, beside a linear scan of the same table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_order.h"
#include "catalogue/search/catalogue_search.h"

namespace {

// Times the lookup of a row by its full key in two ways, through FindDataElementEntry and through
// a front-to-back scan of kv::DataElementArray. Both benchmarks call Table() before their timed
// loop, so the first call's building, sorting and publishing stay unmeasured. The returned rows
// supply the keys, so each key sought comes from the table itself.
constexpr int kGeneralRows = 70000;

// The table, filled once in the stored order and kept for every benchmark of the run.
const std::vector<kv::TDataElementArrayEntry>& Table() {
    static const std::vector<kv::TDataElementArrayEntry> rows = [] {
        std::vector<kv::TDataElementArrayEntry> r;
        r.reserve(kGeneralRows);
        for (int i = 0; i < kGeneralRows; ++i) {
            kv::TDataElementArrayEntry row;
            // These three fields count like digits, 78 * 142 = 11076 combinations per colour, so
            // no two rows share all three: i = 69999 gives 34, 45 and 6.
            row.SetModellreihe(static_cast<std::uint8_t>(1 + i % 78));
            row.SetArtikelname(static_cast<std::uint8_t>(i / 78 % 142));
            row.SetAussenfarbe(static_cast<std::uint8_t>(i / 11076 % 65));
            row.SetFront(static_cast<std::uint16_t>(i % 259));
            row.SetBreiteN(static_cast<std::int16_t>(40 + i % 200));
            row.SetHoeheN(static_cast<std::int16_t>(100 + i % 13 * 10));
            row.SetBeschreibung(static_cast<std::uint16_t>(i % 304));
            row.SetArtikelnummer("A" + std::to_string(i));
            r.push_back(row);
        }
        std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
            return kv::CompareDataElementFull(a, b) == kv::kCompareLess;
        });
        kv::DataElementArray.Assign(r);
        return r;
    }();
    return rows;
}

// Keys spread over the table.
constexpr std::size_t kStride = 7919;

void BM_FindDataElementEntry(benchmark::State& state) {
    const auto& rows = Table();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kv::FindDataElementEntry(rows[i]));
        // 7919 shares no factor with 70000, so the walk visits every row once before repeating.
        i = (i + kStride) % rows.size();
    }
}
BENCHMARK(BM_FindDataElementEntry);

void BM_LinearScan(benchmark::State& state) {
    const auto& rows = Table();
    std::size_t i = 0;
    for (auto _ : state) {
        std::int32_t found = 0;
        // Indices start at 1, which leaves 0 free to mean not found yet and ends the scan at the
        // first match.
        for (std::int32_t r = 1; r <= kv::DataElementArray.Count() && found == 0; ++r)
            if (kv::CompareDataElementFull(kv::DataElementArray[r], rows[i]) == kv::kCompareEqual) found = r;
        benchmark::DoNotOptimize(found);
        i = (i + kStride) % rows.size();
    }
}
BENCHMARK(BM_LinearScan);

}  // namespace
