// One undo snapshot of a plan of three rooms with 20 chains of 10 Tesk3 wardrobes each: the plan file
// written to the RAM drive, target under 5 ms; one undo (the snapshot read back and every mesh rebuilt)
// reported beside it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "catalogue/catalogue_source.h"
#include "catalogue/data_mem.h"
#include "catalogue/find_article_index.h"
#include "elements/element_classes.h"
#include "elements/element_factory.h"
#include "elements/zub_basis.h"
#include "meshbuild/element_mesh.h"
#include "planning/kranz_record.h"
#include "planning/plan_slots.h"
#include "planning/planer_undo.h"
#include "storage/ram_drive.h"

namespace {

// The row number and accessory formulas in Plan wrap at these counts, so changing one changes
// which articles the wardrobes share.
constexpr int kTesk3Rows = 400;
constexpr int kTesk3ZubRows = 100;

void Katalog() {
    std::string text;
    for (int i = 1; i <= kTesk3Rows; ++i)
        text += "tesk3 Modellreihe=1 Tesk3Gruppe=8 Artikelname=1 Ausfuehrung=1 Modellnummer=K" +
                std::to_string(i) + " Artikelnummer=K" + std::to_string(i) +
                "-WS Kennung=Schrank Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 "
                "TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=54 Tiefe=540 Preis=79900\n";
    for (int i = 1; i <= kTesk3ZubRows; ++i)
        text += "tesk3zub Modellnummer=Z" + std::to_string(i) + " Artikelnummer=Z" + std::to_string(i) +
                "-50 Zubehoername=9 Farbe=2 BreiteN=50 TiefeN=54\n";
    kv::DataMemContents contents;
    std::string error;
    // A source text that does not parse stops the run with the parser's own message, before
    // anything is published.
    if (!kv::BuildCatalogueFromSource(text, contents, error)) throw std::runtime_error(error);
    kv::DataMemPublish(std::move(contents));
    // The index call takes no rows as argument, so it comes after the publish that puts them in
    // place.
    kv::FindArticleIndexAufbauen();
}

// Three rooms, each with 20 chains of 10 wardrobes with two accessories each.
void Plan() {
    // Both benchmarks call this, and the library may call each of them several times while it
    // settles the iteration count. The flag keeps it to one build, so they work on the same plan.
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    // Drive, classes and builders come first, because the elements created below and the mesh
    // build at the end depend on them.
    kv::RamDriveModuleInit();
    kv::RegisterElementClasses();
    kv::RegisterElementMeshBuilders();
    Katalog();
    kv::KojenInit();
    kv::Kojen.Anzahl = 3;
    for (std::int32_t s = 1; s <= 3; ++s)
        for (std::int32_t c = 1; c <= 20; ++c) {
            kv::TKette& kette = kv::Kojen.Koje[s].Ketten[c];
            kette.used = true;
            kette.Modellreihe = kv::TMRTesk3Classic;
            kette.KojeNr = static_cast<std::uint8_t>(s);
            kette.KettenNr = c;
            kv::KranzInit(kette.Kranz, s, c);
            for (std::int32_t i = 1; i <= 10; ++i) {
                // The bracket runs through 600 consecutive numbers, 211 to 810. As 97 shares no
                // factor with 400, any 400 in a row give different rows, then they repeat. Chain 1
                // of room 1, wardrobe 1: 211 * 97 % 400 = 67, so row 68.
                const std::int32_t row = 1 + (s * 200 + c * 10 + i) * 97 % kTesk3Rows;
                auto e = kv::NewElementOfKlasse(kv::TElementKlasse::Tesk3, kv::TElement{}, row, 0, 0);
                e->ownPosition = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(c),
                                  static_cast<std::uint8_t>(i), 0, 0};
                // Row 68 gets accessories 69 and 100; the step of 31 keeps the two different.
                for (std::int32_t z = 0; z < 2; ++z)
                    e->theZubehoer->AddZub(1 + (row + z * 31) % kTesk3ZubRows, 1, kv::TMRTesk3Classic);
                // The chain owns the element from here and `e` is empty, so position and
                // accessories are set before.
                kette.Elements[i] = std::move(e);
            }
            kette.ElementCount = 10;
        }
    kv::KojenBuildMeshes();
}

void BM_UndoSnapshot(benchmark::State& state) {
    Plan();
    // Reset once, outside the timed loop, so the saves of one run follow each other without a
    // reset between them.
    kv::PlanerUndo.ResetUndo();
    for (auto _ : state)
        if (!kv::PlanerUndo.PlanerUndoSave()) state.SkipWithError("the snapshot cannot be written");
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

// A change recorded, then taken back: the snapshot read back and the plan rebuilt.
void BM_UndoStep(benchmark::State& state) {
    Plan();
    for (auto _ : state) {
        // Untimed: each round starts from an emptied history with one recorded change, so the
        // timed call has exactly that one to take back.
        state.PauseTiming();
        kv::PlanerUndo.ResetUndo();
        kv::PlanerUndo.AddElement();
        state.ResumeTiming();
        if (!kv::PlanerUndo.TakeBackLastAction()) state.SkipWithError("the undo failed");
    }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond);

}  // namespace
