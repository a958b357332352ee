// The Palvo builders: rebuilding a sliding-door line of three doors with its rail and end panels, and a
// shelf unit with eight accessories stacked from the floor and from the top.
//
// Target: each under 2 ms (release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/core/plan_record.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "seriesmesh/palvo/palvo_linie.h"
#include "seriesmesh/palvo/palvo_schrank.h"

namespace {

kv::TDataElementArrayEntry Zeile(std::uint8_t art, std::int16_t breite, std::int16_t tiefe) {
    kv::TDataElementArrayEntry row;
    row.SetModellreihe(5);
    row.SetArtikelname(art);
    row.SetFarbe(2);
    row.SetAussenfarbe(2);
    row.SetFront(2);
    row.SetBreite(breite);
    row.SetHoehe(2300);
    row.SetTiefe(tiefe);
    row.SetBreiteN(static_cast<std::int16_t>(breite / 10));
    row.SetHoeheN(230);
    row.SetTiefeN(static_cast<std::int16_t>(tiefe / 10));
    return row;
}

// The catalogue rows (1 rail, 2 door, 3 end panel, 4 shelf panel) and Palvo accessories 1..8 for the run.
struct Katalog {
    Katalog() {
        kv::DataElementArray.Assign(
            {Zeile(55, 10, 100), Zeile(10, 1000, 40), Zeile(53, 20, 600), Zeile(51, 970, 400)});
        std::vector<kv::TPalvoDataZubehoerEntry> zub;
        for (const int art : {22, 7, 7, 4, 4, 13, 8, 1}) {
            kv::TPalvoDataZubehoerEntry row;
            row.SetZubehoername(static_cast<std::uint8_t>(art));
            row.SetFarbe(2);
            row.SetHoeheN(20);
            row.SetTiefeN(38);
            row.SetBreiteN(art == 1 ? 5 : 97);
            zub.push_back(row);
        }
        kv::PalvoZubehoerArray.Assign(zub);
    }
    ~Katalog() {
        kv::DataElementArray.Free();
        kv::PalvoZubehoerArray.Free();
    }
};

// Chain 1 of slot 1: the rail of 2400, three doors and two end panels.
struct Linie {
    Linie() {
        kv::Kojen.Koje[1].Raum.HEIGHT = 2500;
        kv::TKette& kette = kv::Kojen.Koje[1].Ketten[1];
        kette.used = true;
        kette.Modellreihe = kv::TMRPalvo;
        kette.KojeNr = 1;
        kette.KettenNr = 1;
        const std::int32_t zeilen[] = {1, 2, 2, 2, 3, 3};
        for (const std::int32_t zeile : zeilen) {
            const std::int32_t p = ++kette.ElementCount;
            const kv::TElement ref{1, 1, static_cast<std::uint8_t>(p), 0, 0};
            auto e = std::make_unique<kv::TPalvoElement>(zeile, zeile == 1 ? 108 : 1000, 2300, ref);
            e->ownPosition = ref;
            kette.Elements[p] = std::move(e);
        }
        kette.Elements[1]->custombreite = 2400;
        kette.Elements[1]->offenheit = 40;
        dynamic_cast<kv::TPalvoElement&>(*kette.Elements[6]).Seite = kv::LRRechts;
    }
    ~Linie() {
        kv::TKette& kette = kv::Kojen.Koje[1].Ketten[1];
        for (std::int32_t p = 1; p <= kette.ElementCount; ++p) kette.Elements[p].reset();
        kette.ElementCount = 0;
        kette.used = false;
    }
};

void BM_PalvoLinie(benchmark::State& state) {
    const Katalog katalog;
    const Linie linie;
    for (auto _ : state) {
        kv::BuildPalvoElementMeshes({1, 1, 1, 0, 0});
        benchmark::DoNotOptimize(kv::Kojen.Koje[1].Ketten[1].Elements[2]->ElementMesh->polygonCount);
    }
}
BENCHMARK(BM_PalvoLinie)->Unit(benchmark::kMicrosecond);

void BM_PalvoSchrankMitAchtZubehoeren(benchmark::State& state) {
    const Katalog katalog;
    kv::CZubehoerPalvo zub;
    for (std::int32_t i = 1; i <= 8; ++i) zub.AddZub(i, 1, kv::TMRPalvo);
    auto mesh = std::make_unique<kv::TMeshData2>();
    const kv::TDataElementArrayEntry row = Zeile(51, 970, 400);
    kv::TBoundingbox box;
    for (auto _ : state) {
        // Every build places the accessories afresh, as a new unit does.
        for (std::int32_t i = 1; i <= zub.zubCount; ++i) zub.Entry(i).yPos = -1;
        kv::BuildPalvoSchrank(*mesh, nullptr, row, box,
                              {.W = 970, .Ht = 2300, .Hn = 2300, .wangenTyp = kv::TTRW97}, &zub);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
}
BENCHMARK(BM_PalvoSchrankMitAchtZubehoeren)->Unit(benchmark::kMicrosecond);

}  // namespace
