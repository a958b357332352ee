// Placing by double click and the door timer over a full plan slot (50 chains of 20 wardrobes).
// Targets: placing a wardrobe into a 20-wardrobe chain, from the undo snapshot to the legality check,
// under 20 ms; one door-timer tick with no door moving under 50 us.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/startup_state.h"
#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/wiring/element_classes.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/planer_undo.h"
#include "storage/options.h"
#include "storage/ram_drive.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/view/view_doors.h"
#include "ui/model/view/view_input.h"
#include "ui/model/view/view_placing.h"

namespace {

// Times two UI entry points against plan state held in kv globals. VollerPlatz calls Programm,
// which loads a one-article catalogue once per process, and then rebuilds slot 1 from nothing. The
// placing benchmark sends a double click through the Ansicht stub and takes the new wardrobe out
// again with the clock stopped, so each pass starts from a chain of 20. The door benchmark runs
// the timer handler over the same plan.
constexpr std::int32_t kKetten = 50;
constexpr std::int32_t kSchraenke = 20;
constexpr kv::TModellReihe kSerie = kv::TMRTuvikA;

// Nothing under the mouse, no cornice.
class Ansicht final : public kv::TAnsichtDienste {
public:
    kv::TAnsichtPick PickAtMouse(bool) override { return {}; }
    kv::TPunkt CursorPos() override { return {}; }
    kv::TPunkt ClientToScreen(kv::TPunkt p) override { return p; }
    std::int32_t ViewHeight() override { return 0; }
    std::int32_t PanelHeight() override { return 0; }
    // A horizontal unit vector along -z.
    kv::TVector CameraHorizontalDir() override { return {0.0f, 0.0f, -1.0f}; }
    void SetViewCursor(std::int32_t) override {}
    std::int32_t Verschiebefrage() override { return 2; }
    void Screenshot() override {}
    std::int32_t KranzWahl() override { return -1; }
    std::int32_t AmbrixArtikelTag() override { return 0; }
};

void Programm() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    kv::RamDriveModuleInit();
    kv::RegisterElementClasses();
    kv::KettenDiensteInstallieren();
    // The N fields hold a tenth of the others: BreiteN 50 goes with Breite 500.
    const std::string text =
        "general Modellreihe=24 Modellnummer=T Artikelnummer=T-1 Artikelname=1 BreiteN=50 Breite=500 "
        "HoeheN=200 Hoehe=2000 TiefeN=60 Tiefe=600\n";
    kv::DataMemContents contents;
    std::string error;
    if (!kv::BuildCatalogueFromSource(text, contents, error)) throw std::runtime_error(error);
    // Publishing moves contents away and has to come before the index is built, which takes no
    // argument and so works on the published tables.
    kv::DataMemPublish(std::move(contents));
    kv::FindArticleIndexAufbauen();
}

// Slot 1: 50 chains of 20 wardrobes of 500 in a room large enough, each chain on its own row.
void VollerPlatz() {
    Programm();
    // The library may call a benchmark function several times while it settles the iteration
    // count, so chains of an earlier call must go first.
    kv::KojenClearAll();
    kv::KojenInit();
    kv::TKoje& koje = kv::Kojen.Koje[1];
    // Twenty wardrobes from x = 100 end at 100 + 20 * 500 = 10100, and a 21st at 10600, still
    // inside 12000.
    koje.Raum.WIDTH = 12000;
    koje.Raum.DEPTH = kKetten * 800;
    koje.Raum.HEIGHT = 2500;
    for (std::int32_t c = 1; c <= kKetten; ++c) {
        kv::TKette& kette = koje.Ketten[c];
        kv::KetteInit(kette, kSerie, 1, c, -1);
        // Rows start 800 apart and the wardrobes are 600 deep, which leaves 200 between them;
        // chain 50 starts at 39200 of 40000.
        kette.position.Coord = {100.0f, 0.0f, static_cast<float>((c - 1) * 800)};
        for (std::int32_t i = 1; i <= kSchraenke; ++i) {
            const kv::TElement ref{1, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(i), 0, 0};
            auto e = kv::NewElementOfKlasse(kv::ElementKlasseOfSeries(kSerie), ref, 1, 0, 0);
            if (!e) throw std::runtime_error("no element");
            e->ownPosition = ref;
            kette.Elements[i] = std::move(e);
            // Raised only once the place is filled, so the count never covers an empty entry.
            kette.ElementCount = i;
        }
        kv::KetteRecalcPositions(kette);
    }
}

void BM_PlaceIntoAFullSlot(benchmark::State& state) {
    VollerPlatz();
    Ansicht ansicht;
    kv::Option.INSERTION = 1;
    kv::AktModellReihe = kSerie;
    kv::ArticleAuswahlClear(kv::ArticleAuswahl);
    kv::ArticleAuswahl.Count = 1;
    kv::ArticleAuswahl.Entry(1).index = 1;
    const kv::TElement letzter{1, 1, kSchraenke, 0, 0};
    for (auto _ : state) {
        state.PauseTiming();
        // Keeps undo steps from piling up over the passes.
        kv::PlanerUndo.ResetUndo();
        // Needed on every pass, because placing leaves the mark on the new wardrobe, which is then
        // deleted.
        kv::MarkedListSet(letzter);
        kv::ArticleAuswahl.SelectedEntry = 1;
        kv::ArticleAuswahl.SelectedArticle = 1;
        state.ResumeTiming();
        kv::OglViewPanelDblClick(ansicht);
        state.PauseTiming();
        const kv::TElement neu = kv::MarkedListFirst();
        // A double click that placed nothing would otherwise count as a very fast pass.
        if (kv::Kojen.Koje[1].Ketten[1].ElementCount != kSchraenke + 1)
            throw std::runtime_error("not placed");
        kv::KetteDeleteElement(kv::Kojen.Koje[1].Ketten[1], neu);
        // The clock must run again here, since the next pass begins by pausing it.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaceIntoAFullSlot)->Unit(benchmark::kMillisecond);

void BM_DoorTickNothingMoving(benchmark::State& state) {
    VollerPlatz();
    kv::Option.DOORANIM = true;
    kv::PlannerStarted = true;
    for (auto _ : state) kv::TimerAnimationTimer();
    // The flag is global and would outlast this benchmark.
    kv::PlannerStarted = false;
}
BENCHMARK(BM_DoorTickNothingMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
