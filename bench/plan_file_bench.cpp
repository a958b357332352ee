// Reading a full plan slot from the RAM drive: 50 chains of 20 Tesk3 wardrobes with accessories, over a
// catalogue of 70,000 general rows and full Tesk3 tables, each element found again by its texts. The
// target: the read under 100 ms, and the whole load with the wardrobes' real meshes under 300 ms; the mesh
// rebuild after the read is reported beside it.
// And one undo snapshot of three rooms of 20 chains of 10 wardrobes: the plan file written to the RAM
// drive under 5 ms, with one undo (the snapshot read back and every mesh rebuilt) beside it.
// And a dealer's save to disk (the plan put together, read back and built as Open would, then put in the
// file's place): a room of 40 wardrobes under 100 ms, the full slot beside it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/tfile.h"
#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_factory.h"
#include "elements/core/zub_basis.h"
#include "elements/wiring/element_classes.h"
#include "meshbuild/element_mesh.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_blocks.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/kranz/kranz_record.h"
#include "process_usage.h"
#include "seriesmesh/dispatch/series_mesh.h"
#include "storage/ram_drive.h"
#include "undo_step.h"

namespace {

constexpr int kTesk3Rows = 60000;
constexpr int kTesk3ZubRows = 13000;
constexpr int kGeneralRows = 70000;
constexpr const char* kSnapshot = "bench.undo";

// The catalogue as source lines, published once.
void Katalog() {
    std::string text;
    text.reserve(std::size_t{24} << 20);
    for (int i = 1; i <= kTesk3Rows; ++i)
        text += "tesk3 Modellreihe=1 Tesk3Gruppe=8 Artikelname=1 Ausfuehrung=1 Modellnummer=K" +
                std::to_string(i) + " Artikelnummer=K" + std::to_string(i) +
                "-WS Kennung=Schrank Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 "
                "TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=54 Tiefe=540 Preis=79900\n";
    for (int i = 1; i <= kTesk3ZubRows; ++i)
        text += "tesk3zub Modellnummer=Z" + std::to_string(i) + " Artikelnummer=Z" + std::to_string(i) +
                "-50 Zubehoername=9 Farbe=2 BreiteN=50 TiefeN=54\n";
    for (int i = 1; i <= kGeneralRows; ++i) {
        const int series = 8 + i % 30;  // series of the general table
        text += "general Modellreihe=" + std::to_string(series) + " Artikelname=20 Modellnummer=G" +
                std::to_string(i) + " Artikelnummer=G" + std::to_string(i) + "-WS Breite=1000\n";
    }
    kv::DataMemContents contents;
    std::string error;
    if (!kv::BuildCatalogueFromSource(text, contents, error)) throw std::runtime_error(error);
    kv::DataMemPublish(std::move(contents));
    kv::FindArticleIndexAufbauen();
}

// Chain c of slot s: n wardrobes, each with `zubehoer` accessories.
void Kette(std::int32_t s, std::int32_t c, std::int32_t n, std::int32_t zubehoer) {
    kv::TKette& kette = kv::Kojen.Koje[s].Ketten[c];
    kette.used = true;
    kette.Modellreihe = kv::TMRTesk3Classic;
    kette.KojeNr = static_cast<std::uint8_t>(s);
    kette.KettenNr = c;
    kv::KranzInit(kette.Kranz, s, c);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t row = 1 + (((s - 1) * 50 + c) * 20 + i) * 997 % kTesk3Rows;
        auto e = kv::NewElementOfKlasse(kv::TElementKlasse::Tesk3, kv::TElement{}, row, 0, 0);
        e->ownPosition = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(c),
                          static_cast<std::uint8_t>(i), 0, 0};
        for (std::int32_t z = 0; z < zubehoer; ++z)
            e->theZubehoer->AddZub(1 + (row + z * 4001) % kTesk3ZubRows, 1, kv::TMRTesk3Classic);
        kette.Elements[i] = std::move(e);
    }
    kette.ElementCount = n;
}

// The drive, the element classes and the catalogue, once.
void Programm() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    kv::RamDriveModuleInit();
    kv::RegisterElementClasses();
    kv::RegisterElementMeshBuilders();
    kv::RegisterSeriesMeshBuilders();  // the Tesk3 wardrobes with their real meshes
    Katalog();
}

// Slot 1 full: 50 chains of 20 wardrobes, each with three accessories; written to the RAM drive.
void Plan() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    Programm();
    kv::KojenClearAll();
    kv::KojenInit();
    for (std::int32_t c = 1; c <= 50; ++c) Kette(1, c, 20, 3);
    if (!kv::SavePlan(kSnapshot, true)) throw std::runtime_error("the plan cannot be written");
}

// Three rooms, each with 20 chains of 10 wardrobes with two accessories, their meshes built.
void UndoPlan() {
    Programm();
    kv::KojenClearAll();
    kv::KojenInit();
    kv::Kojen.Anzahl = 3;
    for (std::int32_t s = 1; s <= 3; ++s)
        for (std::int32_t c = 1; c <= 20; ++c) Kette(s, c, 10, 2);
    kv::KojenBuildMeshes();
    kv::PlanerUndo.ResetUndo();
}

void BM_ReadFullPlanSlot(benchmark::State& state) {
    Plan();
    for (auto _ : state) {
        state.PauseTiming();
        kv::KojenClearAll();
        kv::KojenInit();
        state.ResumeTiming();
        kv::TFile_RAM f;
        std::string version;
        std::uint8_t body = 0;
        const bool ok = f.OpenFileForRead(kSnapshot, true) && f.GetShortString(version) && f.GetByte(body) &&
                        kv::KojenLoad(kv::Kojen, f);
        f.CloseFile();
        if (!ok) state.SkipWithError("the plan does not read");
    }
}
BENCHMARK(BM_ReadFullPlanSlot)->Unit(benchmark::kMillisecond);

void BM_MeshRebuildAfterRead(benchmark::State& state) {
    Plan();
    for (auto _ : state) kv::KojenBuildMeshes();
}
BENCHMARK(BM_MeshRebuildAfterRead)->Unit(benchmark::kMillisecond);

// The whole load as undo runs it: the plan kept aside, the read, the finish with its rebuild.
void BM_LoadPlanWhole(benchmark::State& state) {
    Plan();
    for (auto _ : state)
        if (kv::LoadPlan(kv::PlanLoadState, kSnapshot, true) != kv::TPlanLadeErgebnis::Geladen)
            state.SkipWithError("the plan does not load");
}
BENCHMARK(BM_LoadPlanWhole)->Unit(benchmark::kMillisecond);

void BM_UndoSnapshot(benchmark::State& state) {
    UndoPlan();
    for (auto _ : state)
        if (!kv::PlanerUndo.PlanerUndoSave()) state.SkipWithError("the snapshot cannot be written");
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

// A change recorded, then taken back: the snapshot read back and the plan rebuilt.
void BM_UndoStep(benchmark::State& state) {
    UndoPlan();
    kv::bench::UndoSchritte(state);
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond);

// Slot 1 with `ketten` chains of `laenge` wardrobes (three accessories each), its meshes built, saved to a
// file on disk as the dealer's Save does, over the same file each time.
void BM_SaveToDisk(benchmark::State& state, std::int32_t ketten, std::int32_t laenge) {
    Programm();
    kv::KojenClearAll();
    kv::KojenInit();
    for (std::int32_t c = 1; c <= ketten; ++c) Kette(1, c, laenge, 3);
    kv::KojenBuildMeshes();
    const std::string datei = (std::filesystem::temp_directory_path() / "kv-plan-file-bench.tesk3").string();
    kv::bench::FaultCount faults;
    for (auto _ : state) {
        faults.Start();
        if (!kv::SavePlan(datei, false)) state.SkipWithError("the plan cannot be saved");
        faults.Stop();
    }
    faults.Report(state);
    std::filesystem::remove(datei);
}
BENCHMARK_CAPTURE(BM_SaveToDisk, room_of_40, 4, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveToDisk, full_slot, 50, 20)->Unit(benchmark::kMillisecond);

}  // namespace
