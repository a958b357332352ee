// Tesk3 articles built through the series dispatcher: a wardrobe with drawers, fittings, lamps and doors,
// and the gallery's preview of it.
//
// Target: a family's typical article under 2 ms (release build). The wardrobe's interior layout is a later
// builder's; here the list's shelves, rail and lamps already pass the working copy and its analysis.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/bounding_box.h"
#include "mesh/build_context.h"
#include "mesh/mesh_data.h"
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

}  // namespace
