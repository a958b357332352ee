// The properties dialog over a full-size catalogue: the colour and the front list for 50 marked elements
// (25 Tesk3 wardrobes and 25 general-table wardrobes of many colours and fronts), each under 150 ms a mode
// click; and the loader's accessory check over a full plan slot (50 chains of 20 Tesk3 wardrobes with
// three accessories each) under 20 ms.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/search/find_article_index.h"
#include "catalogue/tesk3/tesk3_zubehoer_finder.h"
#include "elements/core/element_factory.h"
#include "elements/core/marked_elements.h"
#include "elements/core/zub_basis.h"
#include "elements/wiring/element_classes.h"
#include "planning/chains/plan_slots.h"
#include "ui/model/dialogs/eigenschaften_dialog.h"
#include "ui/model/dialogs/zubehoer_validation.h"

namespace {

constexpr int kTesk3Rows = 60000;
constexpr int kTesk3ZubRows = 13000;
constexpr int kGeneralRows = 69950;  // and fifty of one colour: the table's 70,000

// Rows in every colour pair of a few fronts, so that each marked element has many colours to offer.
void Katalog() {
    std::string text;
    text.reserve(std::size_t{28} << 20);
    for (int i = 1; i <= kTesk3Rows; ++i) {
        const int farbe = 1 + i % 64, aussen = 1 + (i / 64) % 64, front = 1 + (i / 4096) % 258;
        text +=
            "tesk3 Modellreihe=1 Tesk3Gruppe=8 Artikelname=1 Ausfuehrung=1 Modellnummer=K" +
            std::to_string(i) + " Artikelnummer=K" + std::to_string(i) +
            "-WS Kennung=Schrank Aussenfarbe=" + std::to_string(aussen) + " Farbe=" + std::to_string(farbe) +
            " Front=" + std::to_string(front) +
            " HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=54 "
            "Tiefe=540 Preis=79900\n";
    }
    for (int i = 1; i <= kTesk3ZubRows; ++i)
        text += "tesk3zub Modellnummer=Z" + std::to_string(i) + " Artikelnummer=Z" + std::to_string(i) +
                "-50 Zubehoername=9 Farbe=2 BreiteN=50 TiefeN=54\n";
    for (int i = 1; i <= kGeneralRows; ++i) {
        const int farbe = 1 + i % 64, aussen = 1 + (i / 64) % 64, front = 1 + (i / 4096) % 258;
        text += "general Modellreihe=29 Artikelname=29 Modellnummer=G" + std::to_string(i) +
                " Artikelnummer=G" + std::to_string(i) + "-WS Aussenfarbe=" + std::to_string(aussen) +
                " Farbe=" + std::to_string(farbe) + " Front=" + std::to_string(front) +
                " BreiteN=100 HoeheN=210 TiefeN=58 Breite=1000\n";
    }
    // Fifty wardrobes of a series in one colour only: each asks all 64 x 64 pairs in vain.
    for (int i = 1; i <= 50; ++i)
        text += "general Modellreihe=40 Artikelname=20 Modellnummer=E" + std::to_string(i) +
                " Artikelnummer=E" + std::to_string(i) +
                "-WS Aussenfarbe=2 Farbe=2 Front=2 BreiteN=" + std::to_string(50 + i) +
                " HoeheN=210 TiefeN=58 Breite=1000\n";
    kv::DataMemContents contents;
    std::string error;
    if (!kv::BuildCatalogueFromSource(text, contents, error)) throw std::runtime_error(error);
    kv::DataMemPublish(std::move(contents));
    kv::FindArticleIndexAufbauen();
}

void Programm() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    kv::RegisterElementClasses();
    Katalog();
    kv::Tesk3ZubehoerFinderModuleInit();
}

kv::TKette& NeueKette(std::int32_t c, kv::TModellReihe series) {
    kv::TKette& kette = kv::Kojen.Koje[1].Ketten[c];
    kette = kv::TKette{};
    kette.used = true;
    kette.Modellreihe = series;
    kette.KojeNr = 1;
    kette.KettenNr = c;
    return kette;
}

void Setzen(kv::TKette& kette, std::int32_t i, kv::TElementKlasse klasse, std::int32_t row) {
    const kv::TElement ref{1, static_cast<std::uint8_t>(kette.KettenNr), static_cast<std::uint8_t>(i), 0, 0};
    auto e = kv::NewElementOfKlasse(klasse, ref, row, 0, 0);
    if (!e) throw std::runtime_error("no element");
    e->ownPosition = ref;
    kette.Elements[i] = std::move(e);
    kette.ElementCount = i;
}

// Two chains of 25 wardrobes, all marked.
void Markiert() {
    Programm();
    kv::KojenClearAll();
    kv::KojenInit();
    kv::TKette& tesk3 = NeueKette(1, kv::TMRTesk3Classic);
    kv::TKette& general = NeueKette(2, kv::TMRFennor);
    for (std::int32_t i = 1; i <= 25; ++i) {
        Setzen(tesk3, i, kv::TElementKlasse::Tesk3, 1 + i * 2311 % kTesk3Rows);
        Setzen(general, i, kv::ElementKlasseOfSeries(kv::TMRFennor), 1 + i * 2617 % kGeneralRows);
    }
    kv::MarkedListClear();
    for (std::int32_t i = 1; i <= 25; ++i) {
        kv::MarkedListAdd({1, 1, static_cast<std::uint8_t>(i), 0, 0});
        kv::MarkedListAdd({1, 2, static_cast<std::uint8_t>(i), 0, 0});
    }
}

// Fifty wardrobes of one colour each, all marked.
void EinfarbigMarkiert() {
    Programm();
    kv::KojenClearAll();
    kv::KojenInit();
    kv::TKette& kette = NeueKette(1, static_cast<kv::TModellReihe>(40));
    kv::MarkedListClear();
    for (std::int32_t i = 1; i <= 50; ++i) {
        Setzen(kette, i, kv::ElementKlasseOfSeries(40), kGeneralRows + i);
        kv::MarkedListAdd({1, 1, static_cast<std::uint8_t>(i), 0, 0});
    }
}

void ModusClick(benchmark::State& state, kv::TEigenschaft modus, void (*markieren)()) {
    markieren();
    kv::TEigenschaftenDialog dialog;
    dialog.FormShow();
    for (auto _ : state) {
        dialog.ModusClick(modus);
        benchmark::DoNotOptimize(dialog.ListBox1().size());
    }
    state.counters["entries"] = static_cast<double>(dialog.ListBox1().size());
}
void BM_ColourList50Marked(benchmark::State& state) {
    ModusClick(state, kv::TEigenschaft::Farbe, Markiert);
}
void BM_FrontList50Marked(benchmark::State& state) {
    ModusClick(state, kv::TEigenschaft::Front, Markiert);
}
void BM_ColourList50MarkedOfOneColour(benchmark::State& state) {
    ModusClick(state, kv::TEigenschaft::Farbe, EinfarbigMarkiert);
}
BENCHMARK(BM_ColourList50MarkedOfOneColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourList50Marked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontList50Marked)->Unit(benchmark::kMillisecond);

// The thread's own processor time: the check's rounds are timed apart from putting the accessories back,
// and apart from the other programs of a shared machine.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Slot 1 full: 50 chains of 20 wardrobes with three accessories, which the check finds no longer fitting
// and takes off; every round puts them back first.
void BM_ValidateAllZubehoerFullSlot(benchmark::State& state) {
    Programm();
    kv::KojenClearAll();
    kv::KojenInit();
    for (std::int32_t c = 1; c <= 50; ++c) {
        kv::TKette& kette = NeueKette(c, kv::TMRTesk3Classic);
        for (std::int32_t i = 1; i <= 20; ++i)
            Setzen(kette, i, kv::TElementKlasse::Tesk3, 1 + (c * 20 + i) * 997 % kTesk3Rows);
    }
    std::int64_t entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::int32_t c = 1; c <= 50; ++c)
            for (std::int32_t i = 1; i <= 20; ++i) {
                kv::CZubBasis& zub = *kv::Kojen.Koje[1].Ketten[c].Elements[i]->theZubehoer;
                zub.DeleteAllZub();
                for (std::int32_t z = 0; z < 3; ++z)
                    zub.AddZub(1 + (c * 20 + i + z * 4001) % kTesk3ZubRows, 1, kv::TMRTesk3Classic);
            }
        state.ResumeTiming();
        const double start = ThreadSeconds();
        kv::ValidateAllZubehoer();
        state.SetIterationTime(ThreadSeconds() - start);
        entries = 0;
        for (std::int32_t c = 1; c <= 50; ++c)
            for (std::int32_t i = 1; i <= 20; ++i)
                entries += kv::Kojen.Koje[1].Ketten[c].Elements[i]->theZubehoer->zubCount;
    }
    state.counters["kept"] = static_cast<double>(entries);
}
BENCHMARK(BM_ValidateAllZubehoerFullSlot)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
