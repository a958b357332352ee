// The gallery's double click in the real main window, the sample plan open: from the double click on a
// gallery candidate to the first drawn and flushed frame that shows the placed piece, median under
// 100 ms on two cores. Beside it: the placing alone (the handler's own time), the frame with its flush,
// and the minor page faults of each double click. Needs a display (run it under xvfb-run).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/program_main.h"
#include "app/subsystems.h"
#include "elements/core/plan_record.h"
#include "platform/platform.h"
#include "process_usage.h"
#include "storage/database.h"
#include "support/platform_fakes.h"
#include "ui/main_window.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/plan/plan_commands.h"
#include "ui/view/gl_view.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 11;
constexpr double kTargetMs = 100;
constexpr std::uint8_t kOlvast = 63;

double Ms(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// The events of this long: what an earlier click started is drawn, and the render timer is idle.
void Settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int Pieces() {
    int count = 0;
    for (const kv::TKette& kette : kv::Kojen.Koje[kv::Kojen.Aktuell].Ketten)
        if (kette.used) count += kette.ElementCount;
    return count;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "median (min .. max)".
std::string Spread(const std::vector<double>& values, int decimals) {
    if (values.empty()) return "-";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    char text[96];
    std::snprintf(text, sizeof text, "%.*f (%.*f .. %.*f)", decimals, Median(values), decimals, *low,
                  decimals, *high);
    return text;
}

struct Figures {
    std::vector<double> total, placing, wait, frame, faults, frames;
    bool ok = false;
};

// When the view's next paint begins (the frame's drawing, then the window's flush).
class PaintStart final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && timer != nullptr && at < 0) at = Ms(*timer);
        return QObject::eventFilter(watched, event);
    }
    const QElapsedTimer* timer = nullptr;
    double at = -1;
};

void Measure(Figures& f, kv::test::ScriptedFileDialogs& dialogs) {
    if (!QTest::qWaitForWindowExposed(kv::Mainwin)) return;
    kv::GLView* view = kv::Mainwin->View();
    // The sample plan's furnished first slot: the frame draws its room and pieces.
    dialogs.script = {std::string(KV_SAMPLE_PLAN)};
    auto* laden = kv::Mainwin->findChild<QAbstractButton*>("Button_Load");
    if (laden == nullptr) return;
    QTest::mouseClick(laden, Qt::LeftButton);
    if (kv::Kojen.Anzahl != 3) return;
    auto* reihe = kv::Mainwin->findChild<QComboBox*>("CB_Reihe");
    const int olvast = kv::SeriesPanels().combo.ModellReiheID[kOlvast];
    if (reihe == nullptr || olvast < 0) return;
    reihe->setCurrentIndex(olvast);
    emit reihe->activated(olvast);
    if (kv::ArticleAuswahl.Count == 0) return;
    const kv::TAuswahlRect& platz = kv::TArticleAuswahlRect[1];
    const QPoint kandidat(platz.x + platz.width / 2, view->height() - (platz.y + platz.height / 2));
    Settle(500);
    PaintStart paint;
    view->installEventFilter(&paint);
    for (int run = 0; run < kRuns; ++run) {
        // The first press of the double click selects the candidate; a person's double click comes long
        // after the last frame.
        QTest::mouseClick(view, Qt::LeftButton, {}, kandidat);
        Settle(300);
        const int before = Pieces();
        const int drawn = view->FramesDrawn();
        const long faults = kv::bench::SelfUsage().minorFaults;
        QElapsedTimer timer;
        timer.start();
        paint.timer = &timer;
        paint.at = -1;
        QTest::mouseDClick(view, Qt::LeftButton, {}, kandidat);
        const double placed = Ms(timer);
        while (view->FramesDrawn() == drawn && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double total = Ms(timer);
        const long faulted = kv::bench::SelfUsage().minorFaults - faults;
        paint.timer = nullptr;
        const double begun = paint.at;
        if (Pieces() != before + 1 || view->FramesDrawn() == drawn || begun < 0) return;
        Settle(300);
        // The frame alone with the piece, drawn and flushed at once.
        kv::DoRenderNextFrame();
        QElapsedTimer frame;
        frame.start();
        const int vorher = view->FramesDrawn();
        kv::Mainwin->Frame();
        f.frame.push_back(Ms(frame));
        f.frames.push_back(view->FramesDrawn() - vorher);
        f.total.push_back(total);
        f.placing.push_back(placed);
        f.wait.push_back(begun - placed);
        f.faults.push_back(double(faulted));
        kv::Button_UndoClick();
        Settle(300);
    }
    f.ok = true;
}

}  // namespace

int main() {
    const fs::path dir = fs::temp_directory_path() / ("kv-dblclick-bench-" + std::to_string(getpid()));
    kv::test::FixedFolders folders;
    kv::test::RecordingBoxes boxes;
    kv::test::ScriptedFileDialogs dialogs;
    folders.appData = (dir / "home").string() + "/";
    folders.documents = (dir / "docs").string() + "/";
    fs::create_directories(folders.appData);
    fs::create_directories(dir / "runtime");
    fs::permissions(dir / "runtime", fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
    const fs::path program = dir / "program";
    fs::create_directories(program / "REPS");
    for (const char* file : {"REPS/Data.mem", "REPS/TEXTUREN.rep"})
        fs::copy_file(fs::path(KV_SAMPLE_PROGRAM_FOLDER) / file, program / file);
    kv::platform::SetShellFolders(&folders);
    kv::StartSubsystems(kv::SzenenArt::GL);
    kv::SetProgramFolder((program / "kavento").string());
    Figures f;
    kv::ProgramHooks hooks;
    hooks.messageBoxes = &boxes;
    hooks.fileDialogs = &dialogs;
    hooks.messageLoop = [&] { Measure(f, dialogs); };
    char name[] = "kavento";
    char* argv[] = {name, nullptr};
    kv::ProgramMain(1, argv, hooks);
    kv::EndSubsystems();
    kv::platform::SetShellFolders(nullptr);
    fs::remove_all(dir);
    if (!f.ok) {
        std::fprintf(stderr, "gallery_dblclick_bench: no piece placed and drawn (is there a display?)\n");
        return 1;
    }
    std::printf("gallery double click, %zu runs, median (min .. max):\n", f.total.size());
    std::printf("  to the first flushed frame with the piece: %s ms (under %.0f)\n",
                Spread(f.total, 1).c_str(), kTargetMs);
    std::printf("  the placing alone (the handler):           %s ms\n", Spread(f.placing, 1).c_str());
    std::printf("  from the placing to the frame's paint:     %s ms\n", Spread(f.wait, 1).c_str());
    std::printf("  a frame with the piece, drawn and flushed: %s ms\n", Spread(f.frame, 1).c_str());
    std::printf("  frames a Frame() call draws:               %s\n", Spread(f.frames, 0).c_str());
    std::printf("  minor page faults of the double click:     %s\n", Spread(f.faults, 0).c_str());
    return 0;
}
