// The routes that change a room or its pieces, each through the handlers the main window calls and each
// ending where the window's handler returns: placing a wardrobe by the gallery's double click, a Shift drag
// of a chain, a height typed into the special-size rows and applied with Enter, and the room form's OK with
// another room height; beside them the list's check of the same room. In a dealer's room of 40 wardrobes
// and in the full slot of 1,000, lower than the wardrobes, the first chain of each bevelled under a sloped
// ceiling, with a shelf and its end panel and a one-door wardrobe beside them.
// Targets: a drag, an apply or a placing under 100 ms in the room of 40; on the full slot each within 1.5x
// its cost before the routes ended with the chain check, and the room form's OK at most one check of its
// room more.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/subsystems.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/file/planer_undo.h"
#include "platform/platform.h"
#include "process_usage.h"
#include "sample_wardrobes.h"
#include "scene/room/room_form.h"
#include "storage/database.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/view/hint_window.h"
#include "ui/model/view/special_sizes.h"
#include "ui/model/view/view_input.h"
#include "ui/model/view/view_placing.h"

namespace {

using kv::bench::TSchrankPlatz;

// The 3D view of 800 x 600 pixels over a gallery strip of 100: the pick answers the piece the benchmark
// points at, and the question after a drag that leaves a chain not fitting is counted and answered "leave
// it".
class Ansicht final : public kv::TAnsichtDienste {
public:
    kv::TAnsichtPick PickAtMouse(bool) override { return pick; }
    kv::TPunkt CursorPos() override { return maus; }
    kv::TPunkt ClientToScreen(kv::TPunkt p) override { return p; }
    std::int32_t ViewHeight() override { return 600; }
    std::int32_t PanelHeight() override { return 700; }
    kv::TVector CameraHorizontalDir() override { return {0.0f, 0.0f, -1.0f}; }
    void SetViewCursor(std::int32_t) override {}
    std::int32_t Verschiebefrage() override {
        ++fragen;
        return kv::kVerschiebungLassen;
    }
    void Screenshot() override {}
    std::int32_t KranzWahl() override { return -1; }
    std::int32_t AmbrixArtikelTag() override { return 0; }

    kv::TAnsichtPick pick;
    kv::TPunkt maus{400, 300};
    int fragen = 0;
};

// The per-user folder in a fresh temporary folder, so that the room form's OK writes its options there.
class TempOrdner final : public kv::platform::ShellFolders {
public:
    TempOrdner() {
        std::string muster = (std::filesystem::temp_directory_path() / "route-check-XXXXXX").string();
        if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("no temporary folder");
        ordner_ = muster + "/";
        kv::platform::SetShellFolders(this);
    }
    ~TempOrdner() override {
        kv::platform::SetShellFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    std::string AppDataPath() override { return ordner_; }
    std::string DocumentsPath() override { return ordner_; }

private:
    std::string ordner_;
};

// The subsystems once a process, and slot 1 built anew only when another room is asked for: every route
// below leaves the room as it found it, or toggles it between two states it measures alike.
const kv::bench::TSchrankBestand& Raum(const TSchrankPlatz& platz, const kv::bench::Meldungen& meldungen) {
    static const TempOrdner ordner;
    static const kv::SubsystemsScope subsystems(kv::SzenenArt::Ohne, kv::TLogDatei::Keine);
    static const bool katalog = (kv::bench::SampleKatalog(KV_SAMPLE_CATALOGUE_SOURCE), true);
    static const TSchrankPlatz* aufgebaut = nullptr;
    static kv::bench::TSchrankBestand bestand;
    (void)katalog;
    if (aufgebaut != &platz) {
        aufgebaut = nullptr;
        bestand = kv::bench::SchraenkeAufgestellt(platz, meldungen);
        aufgebaut = &platz;
    }
    return bestand;
}

// Messages counted for the whole of a benchmark, fault counts beside its time, and the room's figures.
class Lauf {
public:
    Lauf(benchmark::State& state, const TSchrankPlatz& platz) : state_(state) {
        kv::platform::SetMessageBoxes(&meldungen_);
        bestand_ = Raum(platz, meldungen_);
    }
    ~Lauf() {
        if (meldungen_.anzahl != 0) Fehler("the route showed a message");
        kv::platform::SetMessageBoxes(nullptr);
        faults.Report(state_);
        state_.counters["wardrobes"] = bestand_.schraenke;
        state_.counters["bevelled"] = bestand_.geschraegt;
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // Each iteration: timing paused, the route prepared, then timed between Los and Halt, then checked.
    // Los starts from an empty undo ring, so that every route records its step.
    void Los() {
        kv::PlanerUndo.ResetUndo();
        faults.Start();
        state_.ResumeTiming();
    }
    void Halt() {
        state_.PauseTiming();
        faults.Stop();
    }
    // A route that did not do what it should ends the benchmark with an error, never a figure.
    void Fehler(const char* was) {
        if (!fehler_) state_.SkipWithError(was);
        fehler_ = true;
    }

    kv::bench::FaultCount faults;

private:
    benchmark::State& state_;
    kv::bench::Meldungen meldungen_;
    kv::bench::TSchrankBestand bestand_;
    bool fehler_ = false;
};

kv::TKette& Kette1() {
    return kv::Kojen.Koje[1].Ketten[1];
}

kv::TElement Schrank(std::int32_t kette, std::int32_t pos) {
    kv::TElement r;
    kv::ElementSet(r, 1, kette, pos, 0, 0);
    return r;
}

// The list's check of the room: the unit the room form's OK is measured in.
void BM_ListCheck(benchmark::State& state, const TSchrankPlatz& platz) {
    Lauf lauf(state, platz);
    for (auto _ : state) {
        lauf.faults.Start();
        const bool ohneFehler = kv::PlanOhneKettenFehler();
        lauf.faults.Stop();
        if (!ohneFehler) lauf.Fehler("the check found a chain error");
    }
}

// A wardrobe placed behind the last one of the bevelled chain, chosen in the gallery (its place pressed)
// and double-clicked; then taken out again, and the chain checked, untimed.
void BM_Place(benchmark::State& state, const TSchrankPlatz& platz) {
    Lauf lauf(state, platz);
    Ansicht ansicht;
    kv::ArticleAuswahlClear(kv::ArticleAuswahl);
    kv::ArticleAuswahl.Count = 1;
    kv::ArticleAuswahl.Entry(1).series = kv::bench::kSampleSerie;
    kv::ArticleAuswahl.Entry(1).index = kv::bench::SampleZeile();
    kv::TArticleAuswahlRect[1] = {.x = 10, .y = 10, .width = 80, .height = 80, .entry = 1};
    const kv::TPunkt galerie{50, ansicht.PanelHeight() - 50};
    kv::AktModellReihe = kv::bench::kSampleSerie;
    kv::Option.INSERTION = 1;
    const kv::TElement letzter = Schrank(1, platz.schraenke);
    const kv::TElement erwartet = Schrank(1, platz.schraenke + 1);
    for (auto _ : state) {
        state.PauseTiming();
        kv::MarkedListSet(letzter);
        lauf.Los();
        kv::OglViewPanelMouseDown(ansicht, kv::TMausKnopf::Links, {.left = true}, galerie.x, galerie.y);
        kv::OglViewPanelDblClick(ansicht);
        lauf.Halt();
        const kv::TElement neu = kv::MarkedListFirst();
        if (Kette1().ElementCount != platz.schraenke + 1 || !(neu == erwartet)) {
            lauf.Fehler("the wardrobe was not placed behind the last one");
            break;
        }
        kv::KetteDeleteElement(Kette1(), neu);
        kv::MarkedListClear();
        kv::KetteCalcLogik(Kette1(), kv::TElement{}, true);
        state.ResumeTiming();
    }
}

// A Shift drag of a chain by 100 mm along wall A in five mouse moves, pressed on its fifth wardrobe: away
// from the wall's end and back in turn. The cursor is held where the drag began, so the window system's
// move that puts it back follows each move. The bevelled chain does not fit the room as it stands, so the
// drag asks whether to leave it; the dealer leaves it.
void Ziehen(benchmark::State& state, const TSchrankPlatz& platz, std::int32_t kette) {
    constexpr std::int32_t kSchritte = 5;
    constexpr std::int32_t kPixel = 4;  // 20 mm a move at 5 mm a pixel
    constexpr float kWeg = 100.0f;
    Lauf lauf(state, platz);
    Ansicht ansicht;
    ansicht.pick.element = Schrank(kette, 5);
    const kv::TShiftState gedrueckt{.shift = true, .left = true};
    const kv::TPunkt p = ansicht.maus;
    const kv::TVector& ort = kv::Kojen.Koje[1].Ketten[kette].position.Coord;
    for (auto _ : state) {
        state.PauseTiming();
        const float vorher = ort.x;
        const std::int32_t richtung = vorher < kWeg / 2 ? 1 : -1;
        lauf.Los();
        kv::OglViewPanelMouseDown(ansicht, kv::TMausKnopf::Links, gedrueckt, p.x, p.y);
        for (std::int32_t i = 1; i <= kSchritte; ++i) {
            kv::OglViewPanelMouseMove(ansicht, gedrueckt, p.x + richtung * kPixel, p.y);
            if (kv::IgnoreNextMouseMove) kv::OglViewPanelMouseMove(ansicht, gedrueckt, p.x, p.y);
        }
        kv::OglViewPanelMouseUp(ansicht, kv::TMausKnopf::Links, gedrueckt, p.x, p.y);
        lauf.Halt();
        if (std::abs(ort.x - vorher - static_cast<float>(richtung) * kWeg) > 0.5f) {
            lauf.Fehler("the chain did not move by the drag");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["questions"] =
        benchmark::Counter(static_cast<double>(ansicht.fragen), benchmark::Counter::kAvgIterations);
}

void BM_DragUnderSlope(benchmark::State& state, const TSchrankPlatz& platz) {
    Ziehen(state, platz, 1);
}

void BM_DragFree(benchmark::State& state, const TSchrankPlatz& platz) {
    Ziehen(state, platz, 2);
}

// A height typed into the special-size row of the bevelled chain's fifth wardrobe and applied with Enter:
// two heights below the slope's knee in turn, so that the piece takes each as typed and the bevel goes.
void BM_ApplyHeight(benchmark::State& state, const TSchrankPlatz& platz) {
    constexpr std::int32_t kHoehen[2] = {1900, 1800};
    Lauf lauf(state, platz);
    kv::TSonderMasse sonder;
    const kv::TElement schrank = Schrank(1, 5);
    for (auto _ : state) {
        state.PauseTiming();
        kv::MarkedListSet(schrank);
        sonder.UpdateSpins();
        const std::int32_t hoehe =
            sonder.Zeile(kv::TSonderZeile::Hoehe).wert == kHoehen[0] ? kHoehen[1] : kHoehen[0];
        lauf.Los();
        sonder.SpinEditChange(kv::TSonderZeile::Hoehe, std::to_string(hoehe));
        sonder.SpinEditKeyPress(kv::TSonderZeile::Hoehe, '\r');
        lauf.Halt();
        kv::TMorvelElement* e = kv::GetElementObjectOrNull(schrank);
        const kv::TSonderZeileAnzeige& zeile = sonder.Zeile(kv::TSonderZeile::Hoehe);
        if (e == nullptr || e->Hoehe() != hoehe || zeile.wert != hoehe || zeile.korrigiert) {
            lauf.Fehler("the height was not taken");
            break;
        }
        state.ResumeTiming();
    }
}

// The room form opened (untimed) and closed with OK after the room height was typed: the scene's 2.30 m
// and 2.20 m in turn, both lower than the wardrobes.
void BM_RoomFormOk(benchmark::State& state, const TSchrankPlatz& platz) {
    Lauf lauf(state, platz);
    kv::TRoomForm form;
    for (auto _ : state) {
        state.PauseTiming();
        kv::TRoomFormFelder felder = form.FormShow();
        constexpr std::int32_t kRaum = kv::bench::kRaumHoehe;
        const std::int32_t hoehe = kv::AktuellerRaum().HEIGHT == kRaum ? kRaum - 100 : kRaum;
        felder.EditHoehe = kv::MeterText(hoehe);
        lauf.Los();
        const bool zu = form.FormClose(true, felder);
        lauf.Halt();
        if (!zu || kv::AktuellerRaum().HEIGHT != hoehe) {
            lauf.Fehler("the room height was not taken");
            break;
        }
        state.ResumeTiming();
    }
}

// Each room's benchmarks together, so that each room is built once a process.
#define KV_ROUTES(raum, einheit)                                                \
    BENCHMARK_CAPTURE(BM_ListCheck, raum, kv::bench::raum)->Unit(einheit);      \
    BENCHMARK_CAPTURE(BM_Place, raum, kv::bench::raum)->Unit(einheit);          \
    BENCHMARK_CAPTURE(BM_DragUnderSlope, raum, kv::bench::raum)->Unit(einheit); \
    BENCHMARK_CAPTURE(BM_DragFree, raum, kv::bench::raum)->Unit(einheit);       \
    BENCHMARK_CAPTURE(BM_ApplyHeight, raum, kv::bench::raum)->Unit(einheit);    \
    BENCHMARK_CAPTURE(BM_RoomFormOk, raum, kv::bench::raum)->Unit(einheit)

KV_ROUTES(kRaumVon40, benchmark::kMicrosecond);
KV_ROUTES(kVollerPlatz, benchmark::kMillisecond);

}  // namespace
