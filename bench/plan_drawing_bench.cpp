// The floor plan and the cornice plan drawn as a pan repaints them and as the pictures are made.
//
// Targets: a full slot's floor plan (50 chains of 10 elements with catalogue symbols, 20 wall objects) onto
// a 1024 x 768 picture under 40 ms, since a pan repaints it at every mouse move; the same on the recording
// canvas (the drawing's own work, no pixels) under 5 ms; 20 cornice pieces onto a 1024 x 800 picture
// under 10 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "catalogue/catalogue_rows.h"
#include "elements/core/plan_record.h"
#include "output/plan2d/grundriss.h"
#include "output/plan2d/oberkranz.h"
#include "output/plan2d/plan_pictures.h"
#include "output/symbols/article_symbols.h"
#include "platform/qt/qt_canvas.h"
#include "storage/options.h"
#include "support/recording_canvas.h"
#include "support/test_element.h"
#include "symbol_rows.h"

namespace {

using kv::bench::Row;

// Slot 1: a room of 12 x 9 m with 20 windows, radiators and doors, and 50 chains of 10 wardrobes and
// chests, each with its symbol and numbers; one chain faulty, so part of the plan is red.
void VolleKoje() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    kv::Option.NRIN2D = true;
    kv::Option.METRICS = 2;
    kv::Kojen.Aktuell = 1;
    kv::Kojen.Anzahl = 1;
    kv::TKoje& koje = kv::Kojen.Koje[1];
    koje.Nummer = 1;
    kv::TRaum& raum = koje.Raum;
    raum.WIDTH = 12000;
    raum.DEPTH = 9000;
    raum.HEIGHT = 2500;
    for (long k = 1; k <= 20; ++k) {
        kv::TDing& ding = raum.Dinge[k];
        ding.kind = static_cast<kv::TThingObjects>(1 + k % 3);
        ding.wall = static_cast<std::uint8_t>(1 + k % 4);
        ding.width = 900;
        ding.depth = 200;
        ding.height = 1200;
        ding.sideDistance = static_cast<std::int32_t>(200 + 400 * (k / 4));
        ding.hingeSide = static_cast<std::uint8_t>(k % 4);
    }
    raum.Dachschraegen[1] = {true, 1200, 1500};
    const kv::TDataElementArrayEntry rows[] = {Row(29, 200, 4), Row(20, 120, 12), Row(26, 60, 2)};
    for (long c = 1; c <= 50; ++c) {
        kv::TKette& kette = koje.Ketten[c];
        kette.used = true;
        kette.ElementCount = 10;
        kette.RaumAbstand.MinX = 1100;
        kette.RaumAbstand.MaxX = 11000 + static_cast<std::int32_t>(c);
        kette.RaumAbstand.MinZ = static_cast<std::int32_t>((c % 12) * 700);
        kette.RaumAbstand.MaxZ = kette.RaumAbstand.MinZ + 600;
        if (c == 7) kette.Fehler.Include(kv::TKettenFehler::TKFRaummasse);
        for (long e = 1; e <= 10; ++e) {
            // No 3D mesh (350 KB each): the plan reads the symbol only.
            auto element = std::make_unique<kv::test::TestElement>(kv::test::TestElement::Leicht{});
            element->Element2DMesh = std::make_unique<kv::TMesh2D>();
            kv::Mesh2DArticle(*element->Element2DMesh, rows[(c + e) % 3], 0, e == 3);
            element->pos3D.Coord = {static_cast<float>(e * 1100), 0.0f, static_cast<float>((c % 12) * 700)};
            element->pos3D.gier = static_cast<float>((c % 4) * 90);
            kette.Elements[e] = std::move(element);
        }
    }
}

// A picture with its font as the exports set it (cell height in pixels).
std::unique_ptr<kv::platform::QtPicture> Bild(std::int32_t w, std::int32_t h, std::int32_t schrift) {
    kv::platform::EnsureOffscreenApplication();
    auto bild = std::make_unique<kv::platform::QtPicture>(w, h);
    kv::platform::CanvasFont font = bild->GetCanvas().Font();
    font.pixels = schrift;
    bild->GetCanvas().SetFont(font);
    return bild;
}

void BM_GrundrissBild(benchmark::State& state) {
    VolleKoje();
    const auto bild = Bild(kv::kGrundrissBildBreite, kv::kGrundrissBildHoehe, 10);
    const kv::TPlanAnsicht ansicht = kv::PlanBildAnsicht(1024, 768, 0.07f);
    kv::TForm2DP context;
    for (auto _ : state) kv::DrawGrundriss(context, bild->GetCanvas(), ansicht, true);
}
BENCHMARK(BM_GrundrissBild)->Unit(benchmark::kMillisecond);

void BM_GrundrissAufzeichnung(benchmark::State& state) {
    VolleKoje();
    const kv::TPlanAnsicht ansicht = kv::PlanBildAnsicht(1024, 768, 0.07f);
    kv::TForm2DP context;
    kv::test::RecordingCanvas canvas;
    for (auto _ : state) {
        canvas.lines.clear();
        canvas.written.clear();
        kv::DrawGrundriss(context, canvas, ansicht, true);
        benchmark::DoNotOptimize(canvas.lines.size());
    }
}
BENCHMARK(BM_GrundrissAufzeichnung)->Unit(benchmark::kMillisecond);

void BM_OberkranzBild(benchmark::State& state) {
    kv::Kojen.Aktuell = 2;
    kv::Kojen.Koje[2].Nummer = 2;
    kv::TKette& kette = kv::Kojen.Koje[2].Ketten[1];
    kette.used = true;
    kette.Modellreihe = kv::TMRZenta1;
    kette.Kranz.Teile.Anzahl = 20;
    for (long n = 1; n <= 20; ++n) kette.Kranz.Teile.Teil[n].Laenge = 400.0 + 50.0 * static_cast<double>(n);
    const auto bild = Bild(kv::kKranzBildBreite, kv::kKranzBildHoehe, 14);
    const kv::TPlanAnsicht ansicht = kv::PlanBildAnsicht(1024, 800, 0.09f);
    kv::TForm2DP context;
    for (auto _ : state)
        benchmark::DoNotOptimize(kv::DrawOberkranz(context, bild->GetCanvas(), ansicht, {true, true, 0}));
    kv::Kojen.Aktuell = 1;
}
BENCHMARK(BM_OberkranzBild)->Unit(benchmark::kMillisecond);

}  // namespace
