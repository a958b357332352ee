// Recalculating a 50-element Tesk3 chain against a full-size Tesk3 table (60,000 rows): the chain logic
// with its version and end panel searches, then the positions and checks that follow it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_order.h"
#include "elements/core/element_factory.h"
#include "elements/core/elements_hooks.h"
#include "elements/wiring/element_classes.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/plan_slots.h"

namespace {

constexpr std::int32_t kTabellenZeilen = 60000;

kv::TTesk3DataEntry Zeile(const std::string& modell, std::uint8_t reihe, std::uint8_t art,
                          std::uint8_t bauart, std::int16_t hoehe, std::uint8_t farbe) {
    kv::TTesk3DataEntry row{};
    row.SetModellnummer(modell);
    row.SetArtikelnummer(modell + "-" + std::to_string(bauart));
    row.SetModellreihe(reihe);
    row.SetArtikelname(art);
    row.SetAusfuehrung(bauart);
    row.SetAussenfarbe(farbe);
    row.SetFarbe(farbe);
    row.SetHoeheCode(static_cast<std::uint8_t>(hoehe / 10));
    row.SetTiefeCode(4);
    row.SetBreiteN(100);
    row.SetHoeheN(hoehe);
    row.SetTiefeN(59);
    row.SetTiefe(590);
    row.SetTiefe2(590);
    row.SetGriff(9);
    return row;
}

// The table: carcass A in all four versions, carcass B (another height) in base and add-on only with its
// end panel, and filler rows of every series and type up to the full size, many of them end panels and
// spacer bars of other models; stored in the table's sort order.
struct Tabelle {
    std::int32_t a = 0, b = 0;  // the add-on rows of A and B
    Tabelle() {
        std::vector<kv::TTesk3DataEntry> rows;
        for (std::uint8_t c = 1; c <= 4; ++c) rows.push_back(Zeile("A", 1, 1, c, 236, 2));
        for (std::uint8_t c = 1; c <= 2; ++c) rows.push_back(Zeile("B", 1, 1, c, 223, 2));
        rows.push_back(Zeile("B", 1, 30, 3, 223, 2));
        for (std::int32_t i = 0; static_cast<std::int32_t>(rows.size()) < kTabellenZeilen; ++i) {
            const auto reihe = static_cast<std::uint8_t>(1 + i % 78);
            const auto art = static_cast<std::uint8_t>(i % 3 == 0 ? 29 + (i / 3) % 6 : (i / 78) % 71);
            rows.push_back(Zeile("F" + std::to_string(i), reihe, art, static_cast<std::uint8_t>(1 + i % 4),
                                 static_cast<std::int16_t>(200 + i % 50),
                                 static_cast<std::uint8_t>(3 + i % 60)));
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const kv::TTesk3DataEntry& x, const kv::TTesk3DataEntry& y) {
                             return kv::Tesk3KeyCompare(x, y) == kv::kCompareLess;
                         });
        kv::Tesk3DataArray.Assign(std::move(rows));
        for (std::int32_t r = 1; r <= kv::Tesk3DataArray.Count(); ++r) {
            const kv::TTesk3DataEntry& row = kv::Tesk3DataArray[r];
            if (row.Ausfuehrung() != 1 || row.Artikelname() != 1) continue;
            if (row.Modellnummer() == "A") a = r;
            if (row.Modellnummer() == "B") b = r;
        }
    }
    ~Tabelle() { kv::Tesk3DataArray.Assign({}); }
    Tabelle(const Tabelle&) = delete;
    Tabelle& operator=(const Tabelle&) = delete;
};

// Chain 1 of slot 1: eight runs of carcasses, A and B in turn (46 carcasses); B's runs close with an end
// panel, so the chain holds 50 elements after each recalculation.
class Kette {
public:
    explicit Kette(const Tabelle& tabelle) : hook_(kv::ElementsHooks().CreateElementByIndex) {
        kv::RegisterElementClasses();
        kv::KettenDiensteInstallieren();
        kv::ElementsHooks().CreateElementByIndex = kv::NewElementByIndex;
        kv::TKoje& koje = kv::Kojen.Koje[1];
        kv::Kojen.Aktuell = 1;
        kv::Kojen.Anzahl = 1;
        koje.Raum.WIDTH = 60000;
        koje.Raum.DEPTH = 10000;
        koje.Raum.HEIGHT = 2500;
        kette_ = &koje.Ketten[1];
        kv::KetteInit(*kette_, kv::TMRTesk3Classic, 1, 1, -1);
        const std::int32_t laeufe[] = {6, 6, 6, 6, 6, 6, 5, 5};
        for (std::size_t lauf = 0; lauf < std::size(laeufe); ++lauf)
            for (std::int32_t i = 0; i < laeufe[lauf]; ++i) {
                kv::TElement neu, weiter;
                kv::KettePlaceElementAt(*kette_,
                                        {.katalogIndex = lauf % 2 == 0 ? tabelle.a : tabelle.b,
                                         .position = kette_->ElementCount + 1},
                                        neu, weiter);
            }
    }
    ~Kette() {
        kv::KetteClear(*kette_);
        kv::ElementsHooks().CreateElementByIndex = hook_;
    }
    Kette(const Kette&) = delete;
    Kette& operator=(const Kette&) = delete;
    kv::TKette& operator*() { return *kette_; }

private:
    decltype(kv::ElementsHookTable::CreateElementByIndex) hook_;
    kv::TKette* kette_ = nullptr;
};

void Tesk3KetteNeuBerechnen(benchmark::State& state) {
    const Tabelle tabelle;
    Kette kette(tabelle);
    kv::TElement weiter{1, 1, 1, 0, 0};
    kv::KetteCalcLogik(*kette, weiter, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kv::KetteCalcLogik(*kette, weiter, true));
    }
    state.counters["elements"] = (*kette).ElementCount;
}
BENCHMARK(Tesk3KetteNeuBerechnen)->Unit(benchmark::kMillisecond);

}  // namespace
