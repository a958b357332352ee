// Element meshes built as a placed element builds them (BuildDataElementMesh), one benchmark per family
// of builders, and the gallery's pair preview.
//
// Targets: a small piece (a handle) under 0.1 ms; every element, the largest wardrobe with its interior
// included, under 2 ms. Each family's step adds its benchmark here.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/fennor_schrank.h"
#include "elements/zub_element.h"
#include "elements/zub_kinds.h"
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

// A construction frame with three door fields, each noting its polygons in its entry.
void BM_KonstruktionsrahmenDreiFelder(benchmark::State& state) {
    std::vector<kv::TDataZubArrayEntry> felder(3);
    kv::CZubElement zub;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        felder[i].SetZubehoername(kv::kZubArtTuerfeld);
        felder[i].SetFarbe2(static_cast<std::uint8_t>(9 + i));
        zub.AddZub(static_cast<std::int32_t>(i) + 1, 1, 0, kv::TMRFennor);
    }
    kv::DataZubArray.Assign(std::move(felder));
    kv::TDataElementArrayEntry row = Row(32, 0);
    row.SetModellreihe(kv::TMRPalvo);
    auto mesh = std::make_unique<kv::TMeshData2>();
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildElementMesh(*mesh, row, {.zub = &zub, .doorsShown = true, .offenheit = 0.0f}, box);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
    kv::DataZubArray.Free();
}
BENCHMARK(BM_KonstruktionsrahmenDreiFelder);

// The gallery preview of a Fennor carcass with its three fronts.
void BM_FennorDreiFronten(benchmark::State& state) {
    kv::TDataElementArrayEntry row = Row(68, 0);
    row.SetBreite(3160);
    const kv::TFennorElementSchrank schrank{.Breite = 316, .Muster = 10};
    auto mesh = std::make_unique<kv::TMeshData2>();
    for (auto _ : state) {
        kv::BuildPreviewFennorMesh(*mesh, schrank, row);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
}
BENCHMARK(BM_FennorDreiFronten);

}  // namespace
