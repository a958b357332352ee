// The article list's check of 1,000 wardrobes: within 1.2x its time before bevels were measured standing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/subsystems.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "platform/desktop/message_box.h"
#include "process_usage.h"
#include "storage/options.h"
#include "ui/model/plan/toolbar_commands.h"

namespace {

constexpr std::int32_t kKetten = 40;
constexpr std::int32_t kSchraenke = 25;
constexpr kv::TModellReihe kSerie = kv::TMRTesk3Classic;
constexpr const char* kArtikel = "K100-2D-WS";
// Wall A lies at z 0 and the slope reaches 1,500 mm into the room: the chains from 1,600 on stand clear.
constexpr kv::TDachschraege kSchraegeA{.used = true, .kneeHeight = 2000, .slopeLength = 1500};
constexpr float kFreiAb = 1600.0f;
constexpr float kReihenAbstand = 750.0f;

// Every message counted, questions answered Yes: the plan built must show none.
class Meldungen final : public kv::platform::MessageBoxes {
public:
    kv::platform::MsgResult Show(const std::string&, const std::string&,
                                 kv::platform::MsgButtons buttons) override {
        ++anzahl;
        return buttons == kv::platform::MsgButtons::Ok ? kv::platform::MsgResult::Ok
                                                       : kv::platform::MsgResult::Yes;
    }
    int anzahl = 0;
};

// The sample catalogue from its readable source, through the parser cattool builds Data.mem with, and the
// set-ups a load runs after it.
void SampleKatalog() {
    std::ifstream in(KV_SAMPLE_CATALOGUE_SOURCE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    kv::DataMemContents contents;
    std::string error;
    if (!in || !kv::BuildCatalogueFromSource(text.str(), contents, error))
        throw std::runtime_error("sample catalogue: " + error);
    kv::DataMemPublish(std::move(contents));
    kv::DataMemAfterLoad();
}

std::int32_t Zeile(const std::string& artikel) {
    for (std::int32_t i = 1; i <= kv::Tesk3DataArray.Count(); ++i)
        if (kv::Tesk3DataArray[i].Modellreihe() == kSerie && kv::Tesk3DataArray[i].Artikelnummer() == artikel)
            return i;
    throw std::runtime_error(std::string("no sample row ") + artikel);
}

// Slot 1 as a dealer fills it: a 32 x 32 m room with the slope over wall A, taken as Open takes a room,
// then each chain's wardrobes placed one after the other behind the one placed last. Chain 1 stands along
// wall A under the slope, the others further out, each moved to its place once its first wardrobe stands.
void VollerPlatz(Meldungen& meldungen) {
    kv::MarkedListClear();
    kv::KojenClearAll();
    kv::KojenInit();
    kv::TRaum raum = kv::Option.ROOM;
    raum.WIDTH = 32000;
    raum.DEPTH = 32000;
    raum.HEIGHT = 2500;
    raum.Dachschraegen[1] = kSchraegeA;
    kv::TKoje& koje = kv::Kojen.Koje[1];
    koje.Raum = raum;
    std::string grund;
    if (kv::RaumPruefen(1, grund) != kv::TRaumBefund::Rechenbar) throw std::runtime_error("room: " + grund);
    kv::Option.INSERTION = 1;
    const kv::KojePlatzierung platz{.reihe = kSerie, .katalogIndex = Zeile(kArtikel), .einfuegen = 1};
    for (std::int32_t c = 1; c <= kKetten; ++c) {
        kv::MarkedListClear();
        for (std::int32_t i = 1; i <= kSchraenke; ++i) {
            kv::TElement neu;
            // No way back: a placement that fails ends the benchmark.
            kv::KojeNewElement(koje, platz, neu, {});
            if (kv::ElementIsEmpty(neu)) throw std::runtime_error("a wardrobe was not placed");
            if (i == 1) {
                kv::TKette& kette = koje.Ketten[neu.Kette];
                kette.position.Coord.x = 0.0f;
                kette.position.Coord.z = c == 1 ? 0.0f : kFreiAb + static_cast<float>(c - 2) * kReihenAbstand;
                kette.position.gier = 0.0f;
                kv::KetteRecalcPositions(kette);
                kv::KetteRaumAbstandUpdate(kette);
            }
            kv::MarkedListSet(neu);
        }
    }
    kv::MarkedListClear();
    // The check settles what the placing left (the logic picks versions before the fit bevels a piece).
    if (!kv::PlanOhneKettenFehler()) throw std::runtime_error("the full slot has a chain error");
    if (meldungen.anzahl != 0) throw std::runtime_error("building the slot showed a message");
}

// The slot is built once a process: each run of the benchmark checks the plan the runs before left, as
// opening the list again does.
struct Platz {
    std::int32_t schraenke = 0;
    std::int32_t geschraegt = 0;  // pieces the slope bevels
};

const Platz& Aufgebaut(Meldungen& meldungen) {
    static const kv::SubsystemsScope subsystems(kv::SzenenArt::Ohne, kv::TLogDatei::Keine);
    static const Platz platz = [&meldungen] {
        SampleKatalog();
        VollerPlatz(meldungen);
        Platz p;
        for (const kv::TKette& kette : kv::Kojen.Koje[1].Ketten) {
            if (!kette.used) continue;
            p.schraenke += kette.ElementCount;
            for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
                if (kette.Elements[i]->HK_SCH_H > 0) ++p.geschraegt;
        }
        if (p.schraenke != kKetten * kSchraenke || p.geschraegt == 0)
            throw std::runtime_error("the slot does not hold the wardrobes planned");
        return p;
    }();
    return platz;
}

void BM_ListCheckOfAFullSlot(benchmark::State& state) {
    Meldungen meldungen;
    kv::platform::SetMessageBoxes(&meldungen);
    const Platz& platz = Aufgebaut(meldungen);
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
    state.counters["wardrobes"] = platz.schraenke;
    state.counters["bevelled"] = platz.geschraegt;
}
BENCHMARK(BM_ListCheckOfAFullSlot)->Unit(benchmark::kMillisecond);

}  // namespace
