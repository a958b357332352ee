// Wardrobe bodies of the general catalogue built straight through the body builder, with a full interior.
//
// Target: under 2 ms each (release build): the four-door body with drawer block, interior, mirrors and
// lamps, the seven-door body of option 23 with a full interior, the six-door body in sixths with its
// middle drawer block and a full interior, the six-compartment sliding-door wardrobe of 400 cm with a
// full interior, and every road of the road table and every row of the sliding-door and the five- and
// six-door choice tables once (the counter "slowest_ms" names the slowest one's time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "cabinet/layout_table.h"
#include "cabinet/schrank_element.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/lookups/build_context.h"

namespace {

kv::TDataElementArrayEntry Row(std::uint8_t kind, std::uint8_t option, std::int16_t breiteN) {
    kv::TDataElementArrayEntry row;
    row.SetModellreihe(40);
    row.SetArtikelname(29);
    row.SetTuerenArt(kind);
    row.SetTuerenAnzahl(option);
    row.SetSchubkasten(18);
    row.SetBreite(2000);
    row.SetHoehe(2230);
    row.SetTiefe(600);
    row.SetTiefe2(600);
    row.SetBreiteN(breiteN);
    row.SetHoeheN(223);
    row.SetTiefeN(60);
    row.SetFarbe(2);
    row.SetAussenfarbe(2);
    row.SetGriff(9);
    return row;
}

// The accessory table of a full interior, published for the benchmark's run, and a set of it.
struct VollesSet {
    VollesSet() {
        const int kinds[][3] = {{9, 100, 0},   {9, 100, 0},  {9, 100, 0},  {27, 100, 0}, {27, 100, 0},
                                {38, 100, 20}, {1, 100, 0},  {26, 100, 0}, {83, 100, 0}, {5, 100, 0},
                                {185, 50, 0},  {154, 50, 0}, {186, 50, 0}, {187, 50, 0}, {15, 0, 0},
                                {20, 0, 0},    {21, 0, 0},   {23, 0, 0},   {23, 0, 0},   {30, 0, 0}};
        std::vector<kv::TDataZubArrayEntry> rows;
        for (const auto& k : kinds) {
            kv::TDataZubArrayEntry zub;
            zub.SetModellreihe(40);
            zub.SetZubehoername(static_cast<std::uint8_t>(k[0]));
            zub.SetBreiteN(static_cast<std::uint16_t>(k[1]));
            zub.SetHoeheN(static_cast<std::int16_t>(k[2]));
            zub.SetFarbe(2);
            rows.push_back(zub);
        }
        kv::TDataZubArrayEntry lampen;
        lampen.SetZubehoername(54);
        lampen.SetBeschreibung(18);
        rows.push_back(lampen);
        for (std::size_t i = 1; i <= rows.size(); ++i)
            set.AddZub(static_cast<std::int32_t>(i), 1, kv::TModellReihe(40));
        kv::DataZubArray.Assign(std::move(rows));
    }
    ~VollesSet() { kv::DataZubArray.Assign({}); }
    kv::CZubElement set;
};

// The row built again and again with the full interior.
void BuildLoop(benchmark::State& state, const kv::TDataElementArrayEntry& row) {
    VollesSet zub;
    auto mesh = std::make_unique<kv::TMeshData2>();
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildSchrankElement(*mesh, row, zub.set, box);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
}

void BM_SchrankVierTuerig(benchmark::State& state) {
    BuildLoop(state, Row(1, 20, 200));
}
BENCHMARK(BM_SchrankVierTuerig);

// Option 23: four fixed compartments, three middle sides, the full interior and seven hinged leaves.
void BM_SchrankOption23(benchmark::State& state) {
    kv::TDataElementArrayEntry row = Row(1, 23, 316);
    row.SetBreite(3166);
    BuildLoop(state, row);
}
BENCHMARK(BM_SchrankOption23);

// The six-compartment sliding-door wardrobe S (400 cm, series 38) with the full interior.
void BM_Schiebetuer400S(benchmark::State& state) {
    kv::TDataElementArrayEntry row = Row(3, 12, 400);
    row.SetModellreihe(38);
    row.SetArtikelname(28);
    row.SetSchubkasten(0);
    row.SetBreite(4000);
    BuildLoop(state, row);
}
BENCHMARK(BM_Schiebetuer400S);

// Option 22 in sixths: type 47 with block code 7 (the block across the middle two), four compartments,
// three middle sides, the full interior and six hinged leaves.
void BM_SchrankSechstel(benchmark::State& state) {
    kv::TDataElementArrayEntry row = Row(1, 22, 226);
    row.SetArtikelname(47);
    row.SetSchubkasten(7);
    row.SetBreite(2266);
    BuildLoop(state, row);
}
BENCHMARK(BM_SchrankSechstel);

// A row that the row of a choice table takes: its first width, series, model and type (a width of no
// row, series 40, model 0 and type 29 where it takes every one).
kv::TDataElementArrayEntry WahlRow(std::uint8_t kind, const kv::LayoutWahl& wahl) {
    kv::TDataElementArrayEntry row = Row(kind, 12, wahl.breiteN.anzahl ? wahl.breiteN.werte[0] : 182);
    if (wahl.serien.anzahl) row.SetModellreihe(static_cast<std::uint8_t>(wahl.serien.werte[0]));
    if (wahl.modell.anzahl) row.SetBeschreibung(static_cast<std::uint16_t>(wahl.modell.werte[0]));
    if (wahl.typ.anzahl) row.SetArtikelname(static_cast<std::uint8_t>(wahl.typ.werte[0]));
    if (wahl.option80.anzahl) row.SetTuerenAnzahl(static_cast<std::uint8_t>(wahl.option80.werte[0]));
    if (wahl.block83.anzahl) row.SetSchubkasten(static_cast<std::uint8_t>(wahl.block83.werte[0]));
    row.SetBreite(static_cast<std::int16_t>(row.BreiteN() * 10));
    return row;
}

// One row per road of the road table (each kind and selector value), one per row of the sliding-door
// wardrobes' and the five- and six-door wardrobes' choice tables, and one that no road takes.
std::vector<kv::TDataElementArrayEntry> RoadRows() {
    std::vector<kv::TDataElementArrayEntry> rows;
    for (const kv::LayoutWahl& wahl : kv::LayoutWahlen(kv::LayoutFamilie::Art3))
        rows.push_back(WahlRow(3, wahl));
    for (const kv::LayoutWahl& wahl : kv::LayoutWahlen(kv::LayoutFamilie::Option21und22))
        rows.push_back(WahlRow(1, wahl));
    for (const kv::Weg& weg : kv::Wege())
        for (std::uint8_t a = 0; a < weg.artAnzahl; ++a) {
            if (weg.feld == kv::Wahlfeld::Jedes) rows.push_back(Row(weg.arten[a], 20, 200));
            for (std::uint8_t v = 0; v < weg.wertAnzahl; ++v)
                rows.push_back(weg.feld == kv::Wahlfeld::BreiteN
                                   ? Row(weg.arten[a], 20, weg.werte[v])
                                   : Row(weg.arten[a], static_cast<std::uint8_t>(weg.werte[v]), 200));
        }
    rows.push_back(Row(9, 20, 200));
    return rows;
}

void BM_SchrankAlleWege(benchmark::State& state) {
    VollesSet zub;
    auto mesh = std::make_unique<kv::TMeshData2>();
    const std::vector<kv::TDataElementArrayEntry> rows = RoadRows();
    std::vector<double> summe(rows.size(), 0.0);  // ms per road over all iterations
    kv::TBoundingbox box;
    for (auto _ : state)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            kv::BuildSchrankElement(*mesh, rows[i], zub.set, box);
            benchmark::DoNotOptimize(mesh->polygonCount);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            summe[i] += took.count();
        }
    state.counters["roads"] = static_cast<double>(rows.size());
    // The slowest road's mean time of one build.
    state.counters["slowest_ms"] =
        *std::max_element(summe.begin(), summe.end()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SchrankAlleWege);

}  // namespace
