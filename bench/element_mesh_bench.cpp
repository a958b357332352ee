// Element meshes built as a placed element builds them (BuildDataElementMesh), one benchmark per family
// of builders, and the gallery's pair preview.
//
// Targets: a small piece (a handle) under 0.1 ms; every element, the largest wardrobe with its interior
// included, under 2 ms. Each family's step adds its benchmark here.
#include <benchmark/benchmark.h>

#include <memory>

#include "elements/zub_element.h"
#include "mesh/bounding_box.h"
#include "mesh/mesh_data.h"
#include "meshbuild/element_mesh.h"

namespace {

kv::TDataElementArrayEntry Row(std::uint8_t typ, std::uint16_t modell) {
    kv::TDataElementArrayEntry row;
    row.SetModellreihe(29);
    row.SetArtikelname(typ);
    row.SetBeschreibung(modell);
    row.SetBreite(1000);
    row.SetHoehe(2230);
    row.SetTiefe(600);
    row.SetBreiteN(300);
    row.SetHoeheN(223);
    row.SetTiefeN(60);
    row.SetFarbe(2);
    return row;
}

void BuildPlaced(benchmark::State& state, const kv::TDataElementArrayEntry& row) {
    auto mesh = std::make_unique<kv::TMeshData2>();
    kv::CZubElement zub;
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildDataElementMesh(*mesh, row, {.zub = &zub, .doorsShown = true, .offenheit = 0.0f},
                                 {.tiefenkuerzung = 20}, box);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
}

// The bowed handle with its two caps.
void BM_Griff(benchmark::State& state) {
    BuildPlaced(state, Row(116, 256));
}
BENCHMARK(BM_Griff);

// The five turned strips of a 3-metre sliding-door front.
void BM_Griffleisten(benchmark::State& state) {
    BuildPlaced(state, Row(118, 245));
}
BENCHMARK(BM_Griffleisten);

// The gallery preview of a bedside table shown as a pair.
void BM_VorschauPaar(benchmark::State& state) {
    auto mesh = std::make_unique<kv::TMeshData2>();
    const kv::TDataElementArrayEntry row = Row(4, 219);
    for (auto _ : state) {
        kv::BuildPreviewElementMesh(*mesh, row);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
}
BENCHMARK(BM_VorschauPaar);

}  // namespace

namespace {

// A chest of five drawers between a pair of doors (drawer code 14, arrangement 12) with four shelves.
void BM_Kommode(benchmark::State& state) {
    kv::TDataElementArrayEntry row = Row(11, 1);
    row.SetModellreihe(37);
    row.SetBreite(1500);
    row.SetHoehe(800);
    row.SetTiefe(420);
    row.SetBreiteN(150);
    row.SetHoeheN(80);
    row.SetSchubkasten(14);
    row.SetTuerenAnzahl(12);
    row.SetZusatz(4);
    row.SetGriff(19);
    BuildPlaced(state, row);
}
BENCHMARK(BM_Kommode);

// A shelf unit with three drawers, a full-depth shelf and three more shelves (interior kind 8).
void BM_Regal(benchmark::State& state) {
    kv::TDataElementArrayEntry row = Row(23, 0);
    row.SetBreite(800);
    row.SetHoehe(2000);
    row.SetTiefe(400);
    row.SetHoeheN(201);
    row.SetTiefeN(40);
    row.SetSchubkasten(8);
    BuildPlaced(state, row);
}
BENCHMARK(BM_Regal);

}  // namespace
