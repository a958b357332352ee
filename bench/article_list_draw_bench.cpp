// The article list window's paint: a list of 200 lines built and drawn onto a QPainter picture as
// tall as the list (the paint box grows to it), through a new canvas each time as the window's first
// paint after a change makes one, under 8 ms. The window's own paint of that list, as a
// repaint of the scrolled box asks for it (its 449 visible lines of pixels; the list and the box
// unchanged), under 8 ms. The same drawing
// on the recording canvas shows the layout's own share.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "elements/core/plan_record.h"
#include "output/article_list_draw.h"
#include "output/windows/article_list_window.h"
#include "platform/qt/qt_canvas.h"
#include "process_usage.h"
#include "storage/options.h"
#include "support/listing_element.h"
#include "support/recording_canvas.h"

namespace {

constexpr std::int32_t kZeilen = 200;

// Slot 1: one chain of 20 elements listing ten lines each. Cleared again when the benchmark ends.
class Plan {
public:
    Plan() {
        kv::Kojen.Aktuell = 1;
        for (int i = 0; i < kv::kCalcFactorCount; ++i) kv::Option.CF[i] = 100.0f;
        kv::TKette& kette = kv::Kojen.Koje[1].Ketten[1];
        kette.used = true;
        kette.ElementCount = kZeilen / 10;
        for (std::int32_t p = 1; p <= kette.ElementCount; ++p) {
            auto element = std::make_unique<kv::test::ListingElement>();
            element->ownPosition = kv::TElement{1, 1, static_cast<std::uint8_t>(p), 0, 0};
            for (std::int32_t i = 0; i < 10; ++i) {
                const std::int32_t n = (p - 1) * 10 + i;
                kv::TArticleListItem line = kv::test::ArticleLine(
                    "M" + std::to_string(n), "ART-" + std::to_string(n), 1 + n % 3, 1000 + n);
                line.text = "Kleiderschrank Drehtüren " + std::to_string(n);
                line.dimensionText = "B 100 cm H 216 cm T 60 cm";
                line.extraText = "Front weiß, Griffe Edelstahl";
                element->lines.push_back(line);
            }
            kette.Elements[p] = std::move(element);
        }
    }
    ~Plan() { kv::Kojen.Koje[1].Ketten[1] = kv::TKette{}; }
};

// Widgets on the offscreen platform (before anything else makes a QGuiApplication).
void OffscreenWidgets() {
    if (QCoreApplication::instance()) return;
    static int argc = 3;
    static char name[] = "article-list-bench";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, platformOption, offscreen, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

void BM_PaintTwoHundredLines(benchmark::State& state) {
    Plan plan;
    OffscreenWidgets();
    kv::TArticleList list;
    kv::test::RecordingCanvas messen;
    const std::int32_t height = kv::DrawArticleList(list, messen, 809, 449, {}) + 20 * 200;
    QImage picture(809, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    kv::platform::CanvasFont font;
    font.pixels = 11;
    kv::bench::FaultCount faults;
    for (auto _ : state) {
        faults.Start();
        // Nothing measured by an earlier paint is known to this one.
        kv::platform::QtCanvas canvas(painter);
        canvas.SetFont(font);
        benchmark::DoNotOptimize(kv::DrawArticleList(list, canvas, 809, height, {}));
        faults.Stop();
    }
    state.counters["lines"] = list.count;
    faults.Report(state);
}
BENCHMARK(BM_PaintTwoHundredLines)->Unit(benchmark::kMillisecond);

void BM_WindowPaintTwoHundredLines(benchmark::State& state) {
    Plan plan;
    OffscreenWidgets();
    kv::TForm_articlelist window;
    if (!window.Rules().FormShow()) return state.SkipWithError("nothing to list");
    kv::TArticleList list;
    kv::test::RecordingCanvas messen;
    const std::int32_t height = kv::DrawArticleList(list, messen, 809, 449, {});
    window.PaintBox1->setFixedSize(809, height);
    // The scroll area shows 449 of its pixels; a repaint after a scroll paints them, here in the middle.
    QImage target(809, 449, QImage::Format_RGB32);
    const QRegion sichtbar(0, height / 2, 809, 449);
    for (auto _ : state) window.PaintBox1->render(&target, QPoint(), sichtbar);
    state.counters["lines"] = list.count;
}
BENCHMARK(BM_WindowPaintTwoHundredLines)->Unit(benchmark::kMillisecond);

void BM_LayoutTwoHundredLines(benchmark::State& state) {
    Plan plan;
    kv::TArticleList list;
    kv::test::RecordingCanvas canvas;
    for (auto _ : state) {
        canvas.lines.clear();
        canvas.written.clear();
        benchmark::DoNotOptimize(kv::DrawArticleList(list, canvas, 809, 449, {}));
    }
}
BENCHMARK(BM_LayoutTwoHundredLines)->Unit(benchmark::kMillisecond);

}  // namespace
