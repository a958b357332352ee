// Series articles built through their dispatchers: a Tesk3 wardrobe with drawers, fittings, lamps and
// doors, and the gallery's preview of it; an Olvena two-door chest with a top unit, and the design bed.
//
// Target: a family's typical article under 2 ms (release build), and so the 300-cm complete wardrobe with a
// full interior in each of its three compartments.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/bounding_box.h"
#include "mesh/build_context.h"
#include "mesh/mesh_data.h"
#include "seriesmesh/olvena/olvena_mesh.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"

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

void BM_Tesk3Wardrobe(benchmark::State& state) {
    const Zubehoer zub;
    auto mesh = std::make_unique<kv::TMeshData2>();
    const kv::TTesk3DataEntry row = Schrank();
    kv::Tesk3ArticleArgs args{.zub = &zub.list};
    args.lamps.Anzahl = 2;
    args.lamps.Eintrag[1].Position = 250.0;
    args.lamps.Eintrag[2].Position = 750.0;
    kv::ResetBuildContext();
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildTesk3ArticleMesh(*mesh, row, args, box);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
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
    auto mesh = std::make_unique<kv::TMeshData2>();
    kv::TTesk3DataEntry row = Schrank();
    row.SetModellreihe(1);
    row.SetArtikelname(28);
    row.SetBreiteN(300);
    row.SetBreite(3000);
    row.SetTuerenAnzahl(22);
    row.SetSchubkasten(0);
    row.SetTiefeCode(2);
    kv::ResetBuildContext();
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildTesk3ArticleMesh(*mesh, row, {.zub = &zub.list}, box);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
    state.counters["polygons"] = mesh->polygonCount;
}
BENCHMARK(BM_Tesk3Komplettschrank)->Unit(benchmark::kMicrosecond);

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
