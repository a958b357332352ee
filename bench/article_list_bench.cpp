// The article list: a full slot's list built, merged into sets and priced (a repaint of the article
// list window rebuilds it; target under 2 ms), and the set search over 500 units of one article with
// nine set rows of 2..10 units at n x the unit price (target under 5 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/catalogue_tables.h"
#include "elements/core/plan_record.h"
#include "output/article_list_build.h"
#include "output/article_sets.h"
#include "storage/options.h"
#include "support/listing_element.h"

namespace {

constexpr std::int32_t kKetten = 19;
constexpr std::int32_t kElemente = 10;  // each lists one line: 190, and the set lines

// Nine set rows for the article A/A-<n> (n = 0..3): 2..10 units at n x 100.
void SetRows(std::int32_t articles) {
    std::vector<kv::TSetDataEntry> rows;
    for (std::int32_t a = 0; a < articles; ++a)
        for (std::int32_t units = 2; units <= 10; ++units) {
            kv::TSetDataEntry row;
            row.SetModellnummer("SET");
            row.SetArtikelnummer("SET-" + std::to_string(a) + "-" + std::to_string(units));
            row.SetKomponenteModellnummer("A");
            row.SetKomponenteArtikelnummer("A-" + std::to_string(a));
            row.SetKomponente(units);
            row.SetPreis(units * 100);
            rows.push_back(row);
        }
    kv::SetDataArray.Assign(std::move(rows));
}

// Slot 1: 19 chains of 10 elements; every fifth line is one of four articles that have sets, the
// others are articles of their own. Cleared again when the benchmark ends.
class Plan {
public:
    Plan() {
        kv::Kojen.Aktuell = 1;
        for (int i = 0; i < kv::kCalcFactorCount; ++i) kv::Option.CF[i] = 87.5f;
        SetRows(4);
        for (std::int32_t k = 1; k <= kKetten; ++k) {
            kv::TKette& kette = kv::Kojen.Koje[1].Ketten[k];
            kette.used = true;
            kette.ElementCount = kElemente;
            for (std::int32_t p = 1; p <= kElemente; ++p) {
                auto element = std::make_unique<kv::test::ListingElement>();
                element->ownPosition =
                    kv::TElement{1, static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(p), 0, 0};
                const std::int32_t n = (k - 1) * kElemente + p;
                element->lines = {
                    n % 5 == 0 ? kv::test::ArticleLine("A", "A-" + std::to_string(n % 4), 1 + n % 3, 100)
                               : kv::test::ArticleLine("M" + std::to_string(n), "ART-" + std::to_string(n),
                                                       1 + n % 2, 1000 + n)};
                kette.Elements[p] = std::move(element);
            }
        }
    }
    ~Plan() {
        for (std::int32_t k = 1; k <= kKetten; ++k) kv::Kojen.Koje[1].Ketten[k] = kv::TKette{};
        kv::SetDataArray.Free();
    }
};

void BM_FullSlotList(benchmark::State& state) {
    Plan plan;
    kv::TArticleList list;
    for (auto _ : state) {
        kv::KojeFillArticleList(list, {kv::ALF_Screen});
        benchmark::DoNotOptimize(list.sum);
    }
    state.counters["lines"] = list.count;
}
BENCHMARK(BM_FullSlotList)->Unit(benchmark::kMillisecond);

void BM_SetSearch500Units(benchmark::State& state) {
    SetRows(1);
    kv::TArticleList list;
    for (auto _ : state) {
        list = kv::TArticleList{};
        kv::ArticleListLine(list, kv::ArticleListAdd(list)) = kv::test::ArticleLine("A", "A-0", 500, 100);
        kv::SetManagerRun(list);
        benchmark::DoNotOptimize(list.count);
    }
    kv::SetDataArray.Free();
}
BENCHMARK(BM_SetSearch500Units)->Unit(benchmark::kMillisecond);

}  // namespace
