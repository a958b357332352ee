// Plan symbols of general articles as an element rebuild makes them (Mesh2DArticle), one at a time and
// for a full plan slot placed by their poses.
//
// Targets: any symbol under 20 us; the symbols of a full slot (50 chains of 10 elements) under 10 ms; the
// outline of a room with 20 wall objects under 200 us.
// Later symbol builders add their benchmarks here. The Tesk3-family symbols (Mesh2DTesk3Article) go
// through the same targets; the composed wardrobes, which build one carcass symbol per section, are
// their slowest (about 3 us against 0.7 us for one carcass, release build).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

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
#include "symbol_rows.h"

namespace {

using kv::bench::Row;

// The largest symbols of each kind: a wardrobe of eight leaves, a corner unit, a chest with two leaves.
const std::vector<kv::TDataElementArrayEntry>& Rows() {
    static const std::vector<kv::TDataElementArrayEntry> rows = {
        Row(29, 400, 24), Row(18, 120, 0), Row(20, 120, 12), Row(4, 100, 12), Row(3, 180, 0), Row(26, 60, 2)};
    return rows;
}

void BM_Symbol(benchmark::State& state) {
    kv::Option.NRIN2D = true;
    const kv::TDataElementArrayEntry& row = Rows()[static_cast<std::size_t>(state.range(0))];
    kv::TMesh2D symbol;
    for (auto _ : state) {
        kv::Mesh2DArticle(symbol, row, 50, true);
        benchmark::DoNotOptimize(symbol.QuadCount);
    }
}
BENCHMARK(BM_Symbol)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_FullSlot(benchmark::State& state) {
    kv::Option.NRIN2D = true;
    std::vector<kv::TMesh2D> symbols(500);
    for (auto _ : state) {
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            kv::Mesh2DArticle(symbols[i], Rows()[i % Rows().size()], 0, i % 7 == 0);
            kv::T3DObject pose;
            pose.Coord = {static_cast<float>(i % 10) * 1000.0f, 0.0f, static_cast<float>(i / 10) * 700.0f};
            pose.gier = static_cast<float>(i % 4) * 90.0f;
            kv::Mesh2DPlace(symbols[i], pose);
        }
        benchmark::DoNotOptimize(symbols.data());
    }
}
BENCHMARK(BM_FullSlot)->Unit(benchmark::kMillisecond);

// Tesk3-family rows: a carcass, a hinged wardrobe of three sections, a sliding one of four with end blocks
// and three fronts, a complete wardrobe of three sections, a corner unit and a bed.
struct Tesk3RowShape {
    std::uint8_t series, typ;
    std::int16_t breiteN;
    std::uint8_t tuerArt, tuerAnzahl, beschreibung, schubkasten;
};

kv::TTesk3DataEntry Tesk3Row(const Tesk3RowShape& s) {
    kv::TTesk3DataEntry row{};
    row.SetModellnummer("T300");
    row.SetArtikelnummer("T300-6T-WS");
    row.SetModellreihe(s.series);
    row.SetArtikelname(s.typ);
    row.SetBreiteN(s.breiteN);
    row.SetTiefeN(60);
    row.SetTuerenArt(s.tuerArt);
    row.SetTuerenAnzahl(s.tuerAnzahl);
    row.SetBeschreibung(s.beschreibung);
    row.SetSchubkasten(s.schubkasten);
    row.SetBreite2(1000);
    row.SetTiefe2(600);
    row.SetBreiteN2(200);
    return row;
}

const std::vector<kv::TTesk3DataEntry>& Tesk3Rows() {
    static const std::vector<kv::TTesk3DataEntry> rows = {
        Tesk3Row({1, 6, 100, 1, 12, 0, 0}),   Tesk3Row({7, 56, 300, 1, 12, 0, 0}),
        Tesk3Row({1, 47, 335, 6, 19, 32, 0}), Tesk3Row({1, 28, 300, 1, 22, 0, 3}),
        Tesk3Row({7, 2, 120, 1, 12, 0, 0}),   Tesk3Row({1, 14, 140, 0, 0, 0, 0})};
    return rows;
}

void BM_Tesk3Symbol(benchmark::State& state) {
    kv::Option.NRIN2D = true;
    const kv::TTesk3DataEntry& row = Tesk3Rows()[static_cast<std::size_t>(state.range(0))];
    kv::TMesh2D symbol;
    for (auto _ : state) {
        kv::Mesh2DTesk3Article(symbol, row, row.Artikelnummer(), 0, 50, true);
        benchmark::DoNotOptimize(symbol.QuadCount);
    }
}
BENCHMARK(BM_Tesk3Symbol)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The Olvena, Tolva2, Palvo and Fennor builders at their largest: a corner console with its leaf, a
// cupboard with two leaves, a bed, a Palvo body with a full accessory list, a Palvo door and panel, a
// Fennor front with both arrows.
void BM_SeriesSymbol(benchmark::State& state) {
    kv::Option.NRIN2D = true;
    kv::TOlvenaDataEntry olvena{};
    olvena.SetModellnummer("OL109");
    olvena.SetBreiteN(100);
    olvena.SetTiefeN(60);
    olvena.SetOffset119(100);
    olvena.SetCode110(1);
    olvena.SetCode111(5);
    kv::TTolva2DataEntry tolva2{};
    tolva2.SetModellnummer("TV300");
    tolva2.SetArtikelname(3);
    tolva2.SetBreiteN(166);
    tolva2.SetTiefeN(206);
    tolva2.SetAufsatzOffset(166);
    tolva2.SetLaenge(200);
    std::vector<kv::TPalvoDataZubehoerEntry> zubRows(5);
    const std::uint8_t kinds[] = {kv::PalvoZubehoerFachboden, kv::PalvoZubehoerSchubkasteneinsatz,
                                  kv::PalvoZubehoerKleiderstange, kv::PalvoZubehoerKleiderlift,
                                  kv::PalvoZubehoerEckstollen};
    for (std::size_t i = 0; i < zubRows.size(); ++i) {
        zubRows[i].SetZubehoername(kinds[i]);
        zubRows[i].SetBreiteN(5);
        zubRows[i].SetTiefeN(45);
    }
    kv::PalvoZubehoerArray.Assign(zubRows);
    kv::CZubehoerPalvo zub;
    for (std::int32_t i = 0; i < 40; ++i) zub.AddZub(1 + i % 5, 1, kv::TMRPalvo);
    const kv::TDataElementArrayEntry& row = Rows()[0];
    kv::TMesh2D symbol;
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0:
                olvena.SetArtikelname(9);
                kv::Mesh2DOlvenaArticle(symbol, olvena, "OL109-EK-WS");
                break;
            case 1:
                olvena.SetArtikelname(12);
                olvena.SetCode110(3);
                kv::Mesh2DOlvenaArticle(symbol, olvena, "OL120-SK-WS");
                break;
            case 2:
                kv::Mesh2DTolva2Article(symbol, tolva2, "TV300-160-SO");
                break;
            case 3:
                kv::Mesh2DPalvoSchrank(symbol, row, "PW-51", 800, &zub);
                break;
            case 4:
                kv::Mesh2DPalvoSchiebetuer(symbol, row, "PT-19", 900, 2500, -36);
                kv::Mesh2DPalvoWange(symbol, row, "PE-53", 600, true, 2700);
                break;
            default:
                kv::Mesh2DFennorTuer(symbol, row, "FT-181-WS", 2, 3);
        }
        benchmark::DoNotOptimize(symbol.QuadCount);
    }
    kv::PalvoZubehoerArray.Assign({});
}
BENCHMARK(BM_SeriesSymbol)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// A room of 6 x 5 m with its four corner blocks and 20 wall objects, doors among them.
void BM_RoomOutline(benchmark::State& state) {
    kv::TRaum room;
    kv::RaumDefaults(room);
    room.WIDTH = 6000;
    room.DEPTH = 5000;
    for (kv::TRaumEcke& ecke : room.Ecken) ecke = {true, 400, 400, 0, 0};
    std::int32_t k = 0;
    for (kv::TDing& ding : room.Dinge) {
        const auto wall = static_cast<std::uint8_t>(1 + k % 4);
        ding = {k % 3 == 0   ? kv::TTOTuer
                : k % 3 == 1 ? kv::TTOFenster
                             : kv::TTOHeizung,
                wall,
                900 + 100 * (k % 5),
                120,
                2000,
                500 + 250 * (k / 4),
                0,
                0,
                static_cast<std::uint8_t>(k % 4)};
        ++k;
    }
    std::vector<kv::TMesh2D> symbols;
    for (auto _ : state) {
        kv::Mesh2DRaum(symbols, room);
        benchmark::DoNotOptimize(symbols.data());
    }
}
BENCHMARK(BM_RoomOutline)->Unit(benchmark::kMicrosecond);

}  // namespace
