// Element meshes built as a placed element builds them (BuildDataElementMesh), one benchmark per family
// of builders, and the gallery's pair preview.
//
// Targets: a small piece (a handle) under 0.1 ms; every element, the largest wardrobe with its interior
// included, under 2 ms. Each family's step adds its benchmark here.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/core/fennor_schrank.h"
#include "elements/core/plan_record.h"
#include "elements/zubehoer/zub_element.h"
#include "elements/zubehoer/zub_kinds.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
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

// A frame bed on rod-bundle feet with two bed boxes, two magazine trays, function drawers and its trims.
void BM_Rahmenbett(benchmark::State& state) {
    std::vector<kv::TDataZubArrayEntry> rows;
    auto add = [&rows](std::uint8_t kind, std::uint16_t breiteN, std::int16_t hoeheN, std::int16_t tiefeN) {
        kv::TDataZubArrayEntry zub;
        zub.SetModellnummer("Z" + std::to_string(rows.size() + 1));
        zub.SetModellreihe(29);
        zub.SetZubehoername(kind);
        zub.SetFarbe(9);
        zub.SetBreiteN(breiteN);
        zub.SetHoeheN(hoeheN);
        zub.SetTiefeN(tiefeN);
        rows.push_back(zub);
    };
    add(6, 80, 30, 90);
    add(6, 80, 30, 90);
    add(98, 0, 0, 0);
    add(98, 0, 0, 0);
    add(172, 60, 40, 0);
    const std::vector<kv::TDataZubArrayEntry> saved = kv::DataZubArray.CopyRows();
    kv::DataZubArray.Assign(std::move(rows));
    kv::CZubElement zub;
    for (std::int32_t i = 1; i <= 5; ++i) zub.AddZub(i, 1, kv::TMRFennor);
    kv::TDataElementArrayEntry row = Row(3, 19);
    row.SetSockel(8);
    row.SetBreite(1600);
    row.SetHoehe(400);
    row.SetTiefe(2150);
    auto mesh = std::make_unique<kv::TMeshData2>();
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildDataElementMesh(*mesh, row, {.zub = &zub, .doorsShown = true, .offenheit = 0.0f}, {}, box);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
    kv::DataZubArray.Assign(std::vector<kv::TDataZubArrayEntry>(saved));
}
BENCHMARK(BM_Rahmenbett);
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

// ---- Corner wardrobes ------------------------------------------------------------------------------------

namespace {

// Accessory master rows of these kinds (class byte, width in cm, code byte), published as the table for the
// run and held once each by the set.
class CornerAccessories {
public:
    struct Kind {
        std::uint8_t klasse;
        std::uint16_t breiteN = 100;
        std::uint8_t code = 5;
    };
    explicit CornerAccessories(std::initializer_list<Kind> kinds) : saved_(kv::DataZubArray.CopyRows()) {
        std::vector<kv::TDataZubArrayEntry> rows;
        for (const Kind& kind : kinds) {
            kv::TDataZubArrayEntry zub;
            zub.SetModellnummer("Z" + std::to_string(rows.size() + 1));
            zub.SetZubehoername(kind.klasse);
            zub.SetBreiteN(kind.breiteN);
            zub.SetHoeheN(20);
            zub.SetBeschreibung(kind.code);
            zub.SetFarbe(2);
            rows.push_back(zub);
            set.AddZub(static_cast<std::int32_t>(rows.size()), 1, kv::TModellReihe{13});
        }
        kv::DataZubArray.Assign(std::move(rows));
    }
    ~CornerAccessories() { kv::DataZubArray.Assign(std::move(saved_)); }
    CornerAccessories(const CornerAccessories&) = delete;
    CornerAccessories& operator=(const CornerAccessories&) = delete;

    kv::CZubElement set;

private:
    std::vector<kv::TDataZubArrayEntry> saved_;
};

kv::TDataElementArrayEntry CornerRow(std::uint8_t typ, std::uint8_t series) {
    kv::TDataElementArrayEntry row = Row(typ, 0);
    row.SetModellreihe(series);
    row.SetBreite(1200);
    row.SetBreite2(1200);
    row.SetTiefe2(600);
    row.SetBreiteN(120);
    return row;
}

void BuildCorner(benchmark::State& state, const kv::TDataElementArrayEntry& row, kv::CZubElement& zub,
                 const kv::TLampenPos& lampen) {
    auto mesh = std::make_unique<kv::TMeshData2>();
    kv::TBoundingbox box;
    for (auto _ : state) {
        kv::BuildElementMesh(*mesh, row, {.lampen = &lampen, .zub = &zub, .doorsShown = true}, box);
        benchmark::DoNotOptimize(mesh->polygonCount);
    }
}

}  // namespace

// The two-door corner wardrobe of door kind 15 (four leaves) with the drawer zone, a full interior,
// lighting and two lamps.
void BM_Eckschrank2trg(benchmark::State& state) {
    kv::TDataElementArrayEntry row = CornerRow(19, 13);
    row.SetTuerenAnzahl(15);
    row.SetSchubkasten(10);
    CornerAccessories zub({{213, 100, 146},
                           {38, 45},
                           {202},
                           {210},
                           {209},
                           {187},
                           {211},
                           {83},
                           {81},
                           {5},
                           {201},
                           {21},
                           {21},
                           {29},
                           {20},
                           {42},
                           {43},
                           {53},
                           {27},
                           {48},
                           {47},
                           {17},
                           {17},
                           {30},
                           {18},
                           {23},
                           {54, 100, 17}});
    kv::TLampenPos lampen;
    lampen.Anzahl = 2;
    lampen.Eintrag[1] = {300.0, 1};
    lampen.Eintrag[2] = {300.0, 2};
    BuildCorner(state, row, zub.set, lampen);
}
BENCHMARK(BM_Eckschrank2trg);

// The walk-in corner wardrobe of group C with a middle side and its corner shelves, the drawer block, hanging
// accessories and lighting.
void BM_BegehbarerEckschrank(benchmark::State& state) {
    const kv::TDataElementArrayEntry row = CornerRow(20, 13);
    CornerAccessories zub({{51, 50, 25}, {50, 49}, {50, 49}, {48}, {47}, {1},          {83}, {83},
                           {29},         {29},     {20},     {42}, {52}, {41},         {3},  {43},
                           {53},         {13},     {45},     {46}, {17}, {54, 100, 18}});
    kv::TLampenPos lampen;
    lampen.Anzahl = 2;
    lampen.Eintrag[1] = {300.0, 1};
    lampen.Eintrag[2] = {900.0, 1};
    BuildCorner(state, row, zub.set, lampen);
}
BENCHMARK(BM_BegehbarerEckschrank);
