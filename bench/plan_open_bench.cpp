// Opening a plan in a fresh process, as a dealer does: `plantool check --meshes` loads the plan through the
// planner's loader and rebuilds every mesh. A full slot of 1,000 Tesk3 wardrobes (50 chains of 20, three
// accessories each) against the same catalogue with a one-wardrobe plan; the CPU time and the peak memory
// of each child are the figures, with its minor page faults beside them. Targets: the full slot under 0.5 s
// of CPU and under 120 MiB peak, and the memory the plan adds, per placed element, under 40 KiB. Beside it
// the memory figure that the tool shows for each sample plan of the build (its meshes and plan symbols per
// element), also under 40 KiB. In the same process: one undo step on the full slot (the snapshot read back,
// every mesh rebuilt), under 30 ms.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/file/data_mem_writer.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_factory.h"
#include "elements/core/zub_basis.h"
#include "elements/wiring/element_classes.h"
#include "meshbuild/element_mesh.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/kranz/kranz_record.h"
#include "process_usage.h"
#include "seriesmesh/dispatch/series_mesh.h"
#include "storage/ram_drive.h"
#include "undo_step.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTesk3Rows = 2000;
constexpr int kTesk3ZubRows = 500;

// The catalogue source: wardrobes with real meshes and their accessories.
std::string KatalogQuelle() {
    std::string text;
    for (int i = 1; i <= kTesk3Rows; ++i)
        text += "tesk3 Modellreihe=1 Tesk3Gruppe=8 Artikelname=1 Ausfuehrung=1 Modellnummer=K" +
                std::to_string(i) + " Artikelnummer=K" + std::to_string(i) +
                "-WS Kennung=Schrank Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 "
                "TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=54 Tiefe=540 Preis=79900\n";
    for (int i = 1; i <= kTesk3ZubRows; ++i)
        text += "tesk3zub Modellnummer=Z" + std::to_string(i) + " Artikelnummer=Z" + std::to_string(i) +
                "-50 Zubehoername=9 Farbe=2 BreiteN=50 TiefeN=54\n";
    return text;
}

// Chain c of slot 1: n wardrobes with three accessories each.
void Kette(std::int32_t c, std::int32_t n) {
    kv::TKette& kette = kv::Kojen.Koje[1].Ketten[c];
    kette.used = true;
    kette.Modellreihe = kv::TMRTesk3Classic;
    kette.KojeNr = 1;
    kette.KettenNr = c;
    kv::KranzInit(kette.Kranz, 1, c);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t row = 1 + (c * 20 + i) * 97 % kTesk3Rows;
        auto e = kv::NewElementOfKlasse(kv::TElementKlasse::Tesk3, kv::TElement{}, row, 0, 0);
        e->ownPosition = {1, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(i), 0, 0};
        for (std::int32_t z = 0; z < 3; ++z)
            e->theZubehoer->AddZub(1 + (row + z * 131) % kTesk3ZubRows, 1, kv::TMRTesk3Classic);
        kette.Elements[i] = std::move(e);
    }
    kette.ElementCount = n;
}

void Plan(std::int32_t ketten, std::int32_t proKette) {
    kv::KojenClearAll();
    kv::KojenInit();
    for (std::int32_t c = 1; c <= ketten; ++c) Kette(c, proKette);
}

struct Dateien {
    fs::path ordner;
    std::string katalog, vollerPlan, einPlan;
    // The folder goes when the benchmark ends.
    ~Dateien() {
        std::error_code ec;
        if (!ordner.empty()) fs::remove_all(ordner, ec);
    }
};

// The catalogue published and the classes and builders in place, once.
void Programm() {
    static const bool fertig = [] {
        kv::DataMemContents contents;
        std::string error;
        if (!kv::BuildCatalogueFromSource(KatalogQuelle(), contents, error)) throw std::runtime_error(error);
        kv::DataMemPublish(std::move(contents));
        kv::RamDriveModuleInit();
        kv::RegisterElementClasses();
        kv::RegisterElementMeshBuilders();
        kv::RegisterSeriesMeshBuilders();
        kv::FindArticleIndexAufbauen();
        return true;
    }();
    (void)fertig;
}

// The catalogue file and the two plans, written once into a folder of their own by a child process: a
// spawned tool's peak memory counts the peak of the process that spawned it, which must stay small.
const Dateien& Vorbereiten() {
    static Dateien out;
    static const bool fertig = [] {
        out.ordner = fs::temp_directory_path() / ("kv-plan-open-" + std::to_string(::getpid()));
        fs::create_directories(out.ordner);
        out.katalog = (out.ordner / "Data.mem").string();
        out.vollerPlan = (out.ordner / "voll.tesk3").string();
        out.einPlan = (out.ordner / "eins.tesk3").string();
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("no fork");
        if (pid == 0) {
            try {
                kv::DataMemContents contents;
                std::string error;
                const bool ok = kv::BuildCatalogueFromSource(KatalogQuelle(), contents, error) &&
                                kv::WriteDataMem(out.katalog, contents, error);
                Programm();
                Plan(50, 20);
                const bool voll = ok && kv::SavePlan(out.vollerPlan, false);
                Plan(1, 1);
                ::_exit(voll && kv::SavePlan(out.einPlan, false) ? 0 : 1);
            } catch (...) {
                ::_exit(1);
            }
        }
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the catalogue and the plans cannot be written");
        return true;
    }();
    (void)fertig;
    return out;
}

struct Lauf {
    double cpuSekunden = 0.0;
    double spitzeMiB = 0.0;
    long fehlseiten = 0;  // minor page faults: fresh pages
    std::string ausgabe;
};

// One fresh plantool process; its output, CPU time and peak resident memory. Spawned, not forked: a
// forked child's peak would count the memory of this process, which holds a plan of its own.
Lauf Plantool(const std::vector<std::string>& args) {
    int rohr[2];
    if (::pipe(rohr) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
    std::vector<char*> argv{const_cast<char*>(KV_PLANTOOL)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int fehler = ::posix_spawn(&pid, KV_PLANTOOL, &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) throw std::runtime_error("plantool does not start");
    ::close(rohr[1]);
    Lauf lauf;
    char puffer[4096];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        lauf.ausgabe.append(puffer, std::size_t(n));
    ::close(rohr[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("plantool failed:\n" + lauf.ausgabe);
    const kv::bench::ProcessUsage kind = kv::bench::UsageOf(usage);
    lauf.cpuSekunden = kind.cpuMs / 1000.0;
    lauf.spitzeMiB = kind.peakMiB;
    lauf.fehlseiten = kind.minorFaults;
    return lauf;
}

Lauf Oeffnen(const std::string& plan, const std::string& katalog) {
    return Plantool({"check", plan, "--meshes", "--catalogue", katalog});
}

// The figure `plantool check --meshes` shows: KiB per element.
double ProElementKiB(const std::string& ausgabe) {
    const std::string marke = "KiB per element";
    const std::size_t ende = ausgabe.find(marke);
    if (ende == std::string::npos) return -1.0;
    std::size_t anfang = ausgabe.rfind(", ", ende);
    anfang = anfang == std::string::npos ? 0 : anfang + 2;
    return std::strtod(ausgabe.c_str() + anfang, nullptr);
}

// Each iteration opens the full slot and the one-wardrobe plan in fresh processes; the time shown is the
// full slot's CPU time.
void BM_OpenFullSlotFreshProcess(benchmark::State& state) {
    const Dateien& d = Vorbereiten();
    Lauf voll, eins;
    for (auto _ : state) {
        voll = Oeffnen(d.vollerPlan, d.katalog);
        eins = Oeffnen(d.einPlan, d.katalog);
        state.SetIterationTime(voll.cpuSekunden);
    }
    state.counters["peak_MiB"] = voll.spitzeMiB;
    state.counters["minor_faults"] = double(voll.fehlseiten);
    state.counters["small_plan_minor_faults"] = double(eins.fehlseiten);
    state.counters["small_plan_peak_MiB"] = eins.spitzeMiB;
    state.counters["KiB_per_element"] = (voll.spitzeMiB - eins.spitzeMiB) * 1024.0 / 999.0;
    state.counters["meshes_KiB_per_element"] = ProElementKiB(voll.ausgabe);
}
BENCHMARK(BM_OpenFullSlotFreshProcess)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The memory figure of the sample plans of the build, as `plantool check --meshes` shows it.
void BM_SamplePlansMeshMemory(benchmark::State& state) {
    double summe = 0.0, fehlseiten = 0.0;
    for (auto _ : state) {
        summe = 0.0;
        for (const char* plan : {KV_SAMPLE_PLAN, KV_SERIES_PLAN}) {
            const Lauf lauf = Oeffnen(plan, KV_SAMPLE_CATALOGUE);
            state.SetIterationTime(lauf.cpuSekunden);
            summe += ProElementKiB(lauf.ausgabe);
            fehlseiten = double(lauf.fehlseiten);
        }
    }
    state.counters["meshes_KiB_per_element"] = summe / 2.0;
    state.counters["minor_faults"] = fehlseiten;  // of the last run, whose time is shown
}
BENCHMARK(BM_SamplePlansMeshMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A change recorded on the full slot, then taken back: the snapshot read back and every mesh rebuilt.
void BM_UndoStepFullSlot(benchmark::State& state) {
    Programm();
    Plan(50, 20);
    kv::KojenBuildMeshes();
    kv::bench::UndoSchritte(state);
}
BENCHMARK(BM_UndoStepFullSlot)->Unit(benchmark::kMillisecond);

}  // namespace
