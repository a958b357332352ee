// Articles built through the series dispatchers: a Tesk3 wardrobe with drawers, fittings, lamps and doors,
// and the gallery's preview of it; a Tolva2 bed and cupboard with their accessories; an Olvena two-door
// chest with a top unit, and the design bed.
//
// Target: a family's typical article under 2 ms (release build), and so the 300-cm complete wardrobe with a
// full interior in each of its three compartments, the 45-degree corner wardrobe with shelves and lamps,
// and the overbed bridge with towers. Tolva2: the comfort bed with its roll-out box and the two-door
// cupboard with its TV board, each under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/lookups/build_context.h"
#include "seriesmesh/olvena/olvena_mesh.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"

namespace {

kv::TTesk3DataEntry Schrank() {
    kv::TTesk3DataEntry row;
    row.SetModellreihe(70);
    row.SetArtikelname(1);
    row.SetBreiteN(100);
    row.SetBreite(996);
    row.SetHoeheN(236);
    row.SetTiefeN(60);
    row.SetAussenfarbe(2);
    row.SetFarbe(2);
    row.SetFarbe3(26);
    row.SetFront(108);
    row.SetGriff(26);
    row.SetTuerenArt(1);
    row.SetTuerenAnzahl(12);
    row.SetSchubkasten(3);
    row.SetHoehenstufe(1);
    return row;
}

// The Tesk3 accessory table of the list: shelves, a rail, an inner mirror, a swivel tie holder, a cornice
// lamp; published for the benchmark's run.
struct Zubehoer {
    Zubehoer() {
        std::vector<kv::TTesk3Zubehoer> rows;
        for (const int name : {9, 9, 9, 24, 20, 26, 30}) {
            kv::TTesk3Zubehoer row;
            row.SetZubehoername(static_cast<std::uint8_t>(name));
            row.SetBreiteN(100);
            row.SetFarbe(2);
            rows.push_back(row);
        }
        kv::Tesk3ZubehoerArray.Assign(rows);
        for (std::int32_t i = 1; i <= static_cast<std::int32_t>(rows.size()); ++i)
            list.AddZub(i, 1, kv::TMRNix);
    }
    ~Zubehoer() { kv::Tesk3ZubehoerArray.Free(); }
    kv::CZubehoerTesk3 list;
};

// Builds the row again and again through the Tesk3 dispatcher; the polygons of the last build reported.
void RunTesk3(benchmark::State& state, const kv::TTesk3DataEntry& row, const kv::Tesk3ArticleArgs& args) {
    auto mesh = std::make_unique<kv::TMeshData2>();
    kv::ResetBuildContext();
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildTesk3ArticleMesh(*mesh, row, args, box);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
    state.counters["polygons"] = mesh->polygonCount;
}

void BM_Tesk3Wardrobe(benchmark::State& state) {
    const Zubehoer zub;
    const kv::TTesk3DataEntry row = Schrank();
    kv::Tesk3ArticleArgs args{.zub = &zub.list};
    args.lamps.Anzahl = 2;
    args.lamps.Eintrag[1].Position = 250.0;
    args.lamps.Eintrag[2].Position = 750.0;
    RunTesk3(state, row, args);
}
BENCHMARK(BM_Tesk3Wardrobe)->Unit(benchmark::kMicrosecond);

void BM_Tesk3Preview(benchmark::State& state) {
    auto mesh = std::make_unique<kv::TMeshData2>();
    const kv::TTesk3DataEntry row = Schrank();
    for (auto _ : state) {
        kv::BuildTesk3ArticlePreviewMesh(*mesh, row);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
}
BENCHMARK(BM_Tesk3Preview)->Unit(benchmark::kMicrosecond);

// The interior of one compartment, each entry three times in a row so that the complete wardrobe deals one
// of each to every compartment: shelves, a rail, a drawer, hook rail, trouser and tie holders, a utensil and
// a laundry basket, a hanger holder, a small garment holder.
struct Innenausbau {
    Innenausbau() {
        struct Teil {
            int name, breiteN, hoeheN, beschreibung;
        };
        const Teil teile[] = {{9, 100, 0, 4}, {9, 100, 0, 4}, {24, 100, 0, 0}, {34, 100, 20, 0},
                              {17, 0, 0, 0},  {18, 0, 0, 0},  {25, 0, 0, 0},   {38, 0, 0, 0},
                              {87, 0, 0, 0},  {22, 0, 0, 0},  {14, 0, 0, 0},   {16, 100, 0, 0}};
        std::vector<kv::TTesk3Zubehoer> rows;
        for (const Teil& t : teile) {
            kv::TTesk3Zubehoer row;
            row.SetZubehoername(static_cast<std::uint8_t>(t.name));
            row.SetBreiteN(static_cast<std::int16_t>(t.breiteN));
            row.SetHoeheN(static_cast<std::int16_t>(t.hoeheN));
            row.SetTiefeN(58);
            row.SetBeschreibung(static_cast<std::uint8_t>(t.beschreibung));
            row.SetMass2(54);
            row.SetFarbe(2);
            rows.push_back(row);
        }
        kv::Tesk3ZubehoerArray.Assign(rows);
        for (std::int32_t i = 1; i <= static_cast<std::int32_t>(rows.size()); ++i)
            list.AddZub(i, 3, kv::TMRNix);
    }
    ~Innenausbau() { kv::Tesk3ZubehoerArray.Free(); }
    kv::CZubehoerTesk3 list;
};

void BM_Tesk3Komplettschrank(benchmark::State& state) {
    const Innenausbau zub;
    kv::TTesk3DataEntry row = Schrank();
    row.SetModellreihe(1);
    row.SetArtikelname(28);
    row.SetBreiteN(300);
    row.SetBreite(3000);
    row.SetTuerenAnzahl(22);
    row.SetSchubkasten(0);
    row.SetTiefeCode(2);
    RunTesk3(state, row, {.zub = &zub.list});
}
BENCHMARK(BM_Tesk3Komplettschrank)->Unit(benchmark::kMicrosecond);

// The 45-degree corner wardrobe of series 70 with legs of 1000 and 1000, one leaf, its shelves and a
// cornice lamp over it, the list's shelves and lamp.
void BM_Tesk3Eckschrank45(benchmark::State& state) {
    const Zubehoer zub;
    kv::TTesk3DataEntry row = Schrank();
    row.SetArtikelname(2);
    row.SetBreite(1000);
    row.SetBreite2(1000);
    row.SetTiefe(600);
    row.SetTiefe2(600);
    row.SetTuerenAnzahl(2);
    row.SetSchubkasten(0);
    kv::Tesk3ArticleArgs args{.zub = &zub.list};
    args.lamps.Anzahl = 1;
    args.lamps.Eintrag[1].Position = 500.0;
    RunTesk3(state, row, args);
}
BENCHMARK(BM_Tesk3Eckschrank45)->Unit(benchmark::kMicrosecond);

// The 250-cm overbed bridge between two towers, with its cornice, the towers' drawer fronts, the end panel,
// the bridge's leaves and two cornice lamps.
void BM_Tesk3BettenbrueckeMitTuermen(benchmark::State& state) {
    kv::TTesk3DataEntry row = Schrank();
    row.SetArtikelname(12);
    row.SetBreiteN(250);
    row.SetBreite(2500);
    row.SetSchubkasten(1);
    row.SetAusfuehrung(3);
    kv::Tesk3ArticleArgs args;
    args.lamps.Anzahl = 2;
    args.lamps.Eintrag[1].Position = 800.0;
    args.lamps.Eintrag[2].Position = 1700.0;
    RunTesk3(state, row, args);
}
BENCHMARK(BM_Tesk3BettenbrueckeMitTuermen)->Unit(benchmark::kMicrosecond);

// ---- Tolva2 --------------------------------------------------------------------------------------------

// Master rows 1 TV board (kind 129) and 2 roll-out bed box (133), published for the benchmark's run.
struct Tolva2Zubehoer {
    Tolva2Zubehoer() {
        std::vector<kv::TDataZubArrayEntry> rows(2);
        rows[0].SetZubehoername(129);
        rows[0].SetBreiteN(100);
        rows[0].SetHoeheN(40);
        rows[0].SetTiefeN(45);
        rows[0].SetFarbe(11);
        rows[1].SetZubehoername(133);
        kv::DataZubArray.Assign(rows);
    }
    ~Tolva2Zubehoer() { kv::DataZubArray.Free(); }
};

kv::TTolva2DataEntry Tolva2Row(std::uint8_t art, std::int16_t breite, std::int16_t hoehe,
                               std::int16_t tiefe) {
    kv::TTolva2DataEntry row;
    row.SetModellreihe(6);
    row.SetArtikelname(art);
    row.SetBreiteN(breite);
    row.SetAufsatzOffset(static_cast<std::uint16_t>(breite));
    row.SetHoeheN(hoehe);
    row.SetTiefeN(tiefe);
    row.SetLaenge(200);
    row.SetAussenfarbe(11);
    row.SetFarbe(9);
    row.SetFarbe3(2);
    row.SetFront(17);
    row.SetSockel(1);
    return row;
}

// Builds the row through the dispatcher with a list of master row `zubRow`, as often as the run asks.
void BuildTolva2(benchmark::State& state, const kv::TTolva2DataEntry& row, std::int32_t zubRow) {
    const Tolva2Zubehoer tabelle;
    kv::CZubElement zub;
    zub.AddZub(zubRow, 1, kv::TMRNix);
    auto mesh = std::make_unique<kv::TMeshData2>();
    kv::ResetBuildContext();
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildTolva2Mesh(*mesh, row, box, &zub);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
    state.counters["polygons"] = mesh->polygonCount;
}

// A comfort bed 160 x 200 with panelled ends, two drawer blocks and the roll-out bed box.
void BM_Tolva2KomfortBettMitRollbettkasten(benchmark::State& state) {
    BuildTolva2(state, Tolva2Row(7, 160, 90, 200), 2);
}
BENCHMARK(BM_Tolva2KomfortBettMitRollbettkasten)->Unit(benchmark::kMicrosecond);

// A two-door cupboard on feet with bar handles and the TV board on top.
void BM_Tolva2TuerenkommodeMitTVPlatte(benchmark::State& state) {
    kv::TTolva2DataEntry row = Tolva2Row(10, 120, 80, 42);
    row.SetGriff(4);
    row.SetCode121(2);
    BuildTolva2(state, row, 1);
}
BENCHMARK(BM_Tolva2TuerenkommodeMitTVPlatte)->Unit(benchmark::kMicrosecond);

// ---- Olvena ---------------------------------------------------------------------------------------------

// A row of the Olvena table: 100 x 80 x 42 cm, front 180 with bowed handles, on four feet.
kv::TOlvenaDataEntry OlvenaZeile(std::uint8_t kind) {
    kv::TOlvenaDataEntry row;
    row.SetArtikelname(kind);
    row.SetAussenfarbe(2);
    row.SetFarbe(2);
    row.SetFarbe3(2);
    row.SetFront(180);
    row.SetGriff(3);
    row.SetSockel(1);
    row.SetOffset119(100);
    row.SetOffset123(80);
    row.SetOffset127(42);
    return row;
}

// The top unit of the accessory master table, published for the benchmark's run.
struct OlvenaAufsatz {
    OlvenaAufsatz() {
        kv::TDataZubArrayEntry row;
        row.SetZubehoername(121);
        row.SetBreiteN(60);
        row.SetHoeheN(30);
        row.SetTiefeN(40);
        row.SetFarbe(2);
        kv::DataZubArray.Assign(std::vector{row});
        list.AddZub(1, 1, kv::TMROlvena);
    }
    ~OlvenaAufsatz() { kv::DataZubArray.Free(); }
    kv::CZubElement list;
};

void BM_OlvenaTuerenkommodeMitAufsatz(benchmark::State& state) {
    const OlvenaAufsatz zub;
    auto mesh = std::make_unique<kv::TMeshData2>();
    kv::TOlvenaDataEntry row = OlvenaZeile(16);
    row.SetCode110(3);
    row.SetCode112(1);
    kv::ResetBuildContext();
    kv::CurrentBuild().doorOpening = 30.0f;
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildOlvenaMesh(*mesh, row, box, &zub.list);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
    state.counters["polygons"] = mesh->polygonCount;
    kv::ResetBuildContext();
}
BENCHMARK(BM_OlvenaTuerenkommodeMitAufsatz)->Unit(benchmark::kMicrosecond);

void BM_OlvenaDesignbett(benchmark::State& state) {
    auto mesh = std::make_unique<kv::TMeshData2>();
    kv::TOlvenaDataEntry row = OlvenaZeile(1);
    row.SetHoeheN(83);
    row.SetOffset119(160);
    row.SetOffset123(90);
    row.SetOffset127(200);
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildOlvenaMesh(*mesh, row, box, nullptr);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
    state.counters["polygons"] = mesh->polygonCount;
}
BENCHMARK(BM_OlvenaDesignbett)->Unit(benchmark::kMicrosecond);

}  // namespace
