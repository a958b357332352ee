// The article list's check of 1,000 wardrobes: within 1.2x its time before bevels were measured standing.
#include <benchmark/benchmark.h>

#include "app/subsystems.h"
#include "platform/desktop/message_box.h"
#include "process_usage.h"
#include "sample_wardrobes.h"
#include "ui/model/plan/toolbar_commands.h"

namespace {

// The slot is built once a process: each run of the benchmark checks the plan the runs before left, as
// opening the list again does.
const kv::bench::TSchrankBestand& Aufgebaut(const kv::bench::Meldungen& meldungen) {
    static const kv::SubsystemsScope subsystems(kv::SzenenArt::Ohne, kv::TLogDatei::Keine);
    static const kv::bench::TSchrankBestand bestand = [&meldungen] {
        kv::bench::SampleKatalog(KV_SAMPLE_CATALOGUE_SOURCE);
        return kv::bench::SchraenkeAufgestellt(kv::bench::kVollerPlatz, meldungen);
    }();
    return bestand;
}

void BM_ListCheckOfAFullSlot(benchmark::State& state) {
    kv::bench::Meldungen meldungen;
    kv::platform::SetMessageBoxes(&meldungen);
    const kv::bench::TSchrankBestand& bestand = Aufgebaut(meldungen);
    kv::bench::FaultCount faults;
    for (auto _ : state) {
        faults.Start();
        const bool ohneFehler = kv::PlanOhneKettenFehler();
        faults.Stop();
        if (!ohneFehler) state.SkipWithError("the check found a chain error");
    }
    if (meldungen.anzahl != 0) state.SkipWithError("the check showed a message");
    kv::platform::SetMessageBoxes(nullptr);
    faults.Report(state);
    state.counters["wardrobes"] = bestand.schraenke;
    state.counters["bevelled"] = bestand.geschraegt;
}
BENCHMARK(BM_ListCheckOfAFullSlot)->Unit(benchmark::kMillisecond);

}  // namespace
