// The accessory window and the lamp positions dialog over full-size data. Targets: filling the rows of a
// series-1 wardrobe against a full Tesk3 accessory table (13,000 rows, every fit rule asked) under 20 ms;
// filling the lamp tree of a full plan slot (50 chains of 20 straight pieces with 20 positions each) under
// 20 ms.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "elements/core/element_factory.h"
#include "elements/core/plan_record.h"
#include "elements/core/selected_element.h"
#include "elements/wiring/element_classes.h"
#include "planning/chains/plan_slots.h"
#include "planning/kranz/lampen_pos.h"
#include "ui/model/dialogs/lampen_pos_dialog.h"
#include "ui/model/dialogs/zubehoer_auswahl.h"

namespace {

// Two benchmarks prepare the global state that the dialog models read, time repeated fills and
// report the row or node count of the last fill. The wardrobe run publishes a generated catalogue,
// places one element in the plan and selects it before the model is filled; the lamp run needs the
// plan alone. Both share kv::Kojen, so each clears it before and after its work.
constexpr int kTesk3ZubRows = 13000;

// One two-door wardrobe and a full accessory table of many kinds, widths and depths: some hundred fit.
void Katalog() {
    std::string text =
        "tesk3 Modellreihe=1 Tesk3Gruppe=8 Artikelname=1 Ausfuehrung=1 Modellnummer=K100 Artikelnummer=K100 "
        "Kennung=Schrank Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 "
        "Griff=9 BreiteN=100 HoeheN=236 TiefeN=54 Tiefe=540 Preis=79900\n";
    // The different moduli spread the fit properties independently. Row 13000 becomes model Z2,
    // article Z13000, kind 41, Art 8, width 50 and depth 55. Every third row has the wardrobe's
    // own depth of 54.
    for (int i = 1; i <= kTesk3ZubRows; ++i)
        text += "tesk3zub Modellnummer=Z" + std::to_string(i % 97) + " Artikelnummer=Z" + std::to_string(i) +
                " Zubehoername=" + std::to_string(1 + i % 90) + " Art=" + std::to_string(i % 32) +
                " Farbe=2 BreiteN=" + std::to_string(50 * (1 + i % 40)) +
                " TiefeN=" + std::to_string(54 + i % 3) + "\n";
    kv::DataMemContents contents;
    std::string error;
    // A source that does not build stops the run with the builder's message, before anything is
    // published.
    if (!kv::BuildCatalogueFromSource(text, contents, error)) throw std::runtime_error(error);
    kv::DataMemPublish(std::move(contents));
}

void BM_FillRowsOfATesk3Wardrobe(benchmark::State& state) {
    kv::RegisterElementClasses();
    Katalog();
    kv::KojenClearAll();
    kv::KojenInit();
    kv::TKette& kette = kv::Kojen.Koje[1].Ketten[1];
    kette.used = true;
    kette.Modellreihe = kv::TMRTesk3Classic;
    kette.KojeNr = 1;
    kette.KettenNr = 1;
    // Slot 1, chain 1, element 1: the same indices under which the element is stored below, so the
    // selection leads back to it.
    const kv::TElement ref{1, 1, 1, 0, 0};
    kette.Elements[1] = kv::NewElementOfKlasse(kv::TElementKlasse::Tesk3, ref, 1, 0, 0);
    kette.Elements[1]->ownPosition = ref;
    kette.ElementCount = 1;
    // FormShow takes no arguments, so the selection must be in place before the loop.
    kv::SelectedElement = ref;
    kv::TZubehoerAuswahl auswahl;
    for (auto _ : state) {
        auswahl.FormShow();
        benchmark::DoNotOptimize(auswahl.CBCount());
    }
    state.counters["rows"] = static_cast<double>(auswahl.CBCount());
    // The selection is reset before the plan is cleared, so it does not outlive the element it
    // names.
    kv::SelectedElement = {};
    kv::KojenClearAll();
}
BENCHMARK(BM_FillRowsOfATesk3Wardrobe)->Unit(benchmark::kMillisecond);

void BM_FillLampTreeOfAFullSlot(benchmark::State& state) {
    kv::KojenClearAll();
    kv::KojenInit();
    for (std::int32_t c = 1; c <= 50; ++c) {
        kv::TKette& kette = kv::Kojen.Koje[1].Ketten[c];
        kette.used = true;
        kette.hatKranz = true;
        kette.Kranz = kv::TKranzObject{};
        kette.Kranz.Teile.Anzahl = 20;
        for (std::int32_t p = 1; p <= 20; ++p) {
            kv::TKranzP& teil = kette.Kranz.Teile.Teil[p];
            teil.Art = kv::TKranzTeilArt::Gerade;
            for (std::int32_t k = 1; k <= 20; ++k)
                kv::LampenPosAdd(teil.LampenPositionen, static_cast<kv::TLampenArt>(k % 8), 300.0 * k + 0.5);
            // Both lamps sit exactly on offsets from the loop above, those of k = 2 and k = 10.
            kv::LampenPosAdd(teil.Lampen, kv::TLampenArt::MitteTuer, 600.5);
            kv::LampenPosAdd(teil.Lampen, kv::TLampenArt::MitteTuer, 3000.5);
        }
    }
    kv::TLampenPosDialogModel dialog;
    for (auto _ : state) {
        dialog.Fill();
        benchmark::DoNotOptimize(dialog.Knoten().size());
    }
    state.counters["nodes"] = static_cast<double>(dialog.Knoten().size());
    kv::KojenClearAll();
}
BENCHMARK(BM_FillLampTreeOfAFullSlot)->Unit(benchmark::kMillisecond);

}  // namespace
