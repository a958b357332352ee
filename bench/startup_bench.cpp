// The start-up of the real program on a full-size program folder, from ProgramMain to the first frame
// of the 3D view: fresh processes alternate the real texture preloader with a stand-in that reads no
// picture, and the medians show what the pictures cost in time and in peak memory at the drawn view.
// Beside it: single pictures read, converted and uploaded. Needs a display (run it under xvfb-run).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_main.h"
#include "app/subsystems.h"
#include "base/little_endian.h"
#include "base/sys.h"
#include "bench_catalogue.h"
#include "platform/qt/qt_services.h"
#include "process_usage.h"
#include "scene/opengl/gl_layer.h"
#include "scene/opengl/texture_table.h"
#include "scene/textures/texture_manifest.h"
#include "storage/database.h"
#include "storage/rep_writer.h"
#include "ui/main_window.h"
#include "ui/view/gl_view.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPairs = 9;  // runs with and without the pictures, alternating
// The targets: the pictures may cost this much of the start-up's time, and the drawn view this much memory.
constexpr double kTimeRatioTarget = 1.15;
constexpr double kPeakTargetMiB = 200;
// The full-size folder: this many pictures in an archive of about this size.
constexpr std::size_t kPictures = 950;
constexpr std::size_t kArchiveBytes = std::size_t{260} << 20;

// A 24-bit bitmap of side x side with a little pattern, bottom-up rows.
std::vector<std::uint8_t> Picture(int side, int seed) {
    const std::size_t stride = std::size_t(side) * 3;
    std::vector<std::uint8_t> file(54 + stride * std::size_t(side));
    file[0] = 'B';
    file[1] = 'M';
    kv::le::Put<std::uint32_t>(file, 2, static_cast<std::uint32_t>(file.size()));
    kv::le::Put<std::uint32_t>(file, 10, 54);
    kv::le::Put<std::uint32_t>(file, 14, 40);
    kv::le::Put<std::int32_t>(file, 18, side);
    kv::le::Put<std::int32_t>(file, 22, side);
    kv::le::Put<std::uint16_t>(file, 26, 1);
    kv::le::Put<std::uint16_t>(file, 28, 24);
    for (std::size_t i = 54; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>((i * 7 + seed) % 251);
    return file;
}

// The sample list's kind of each picture (lower-case path): wood and stone pictures are the big ones.
std::map<std::string, std::string> SampleKinds() {
    std::map<std::string, std::string> kinds;
    std::ifstream in(std::string(KV_SAMPLE_DIR) + "/pictures.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string path, kind;
        if (!(fields >> path >> kind) || path.empty() || path[0] == '#') continue;
        std::transform(path.begin(), path.end(), path.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        kinds[path] = kind;
    }
    return kinds;
}

// The program folder of the runs: the full-size catalogue (about 29 MB), every manifest picture in the
// archive and more pictures to 950 in about 260 MB.
class BenchFolder {
public:
    // In a folder of its own under the temporary folder, removed at the end; or at `keep`, kept.
    explicit BenchFolder(const fs::path& keep = {})
        : root_(keep.empty() ? fs::temp_directory_path() / ("kv-startup-bench-" + std::to_string(getpid()))
                             : keep),
          keep_(!keep.empty()) {
        const fs::path stage = root_ / "stage";
        fs::create_directories(Program() / "REPS");
        const auto kinds = SampleKinds();
        int seed = 0;
        std::size_t total = 0;
        std::set<std::string> written;  // lower case: the archive ignores case, as the path look-up does
        for (const kv::TTextureRequest& request : kv::StartTextureManifest()) {
            std::string path = std::string(request.folder) + std::string(request.file);
            std::string lower = path;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            std::replace(path.begin(), path.end(), '\\', '/');
            const fs::path file = stage / path;
            if (!written.insert(lower).second) continue;
            const auto kind = kinds.find(lower);
            const bool big = kind != kinds.end() && (kind->second == "wood" || kind->second == "stone");
            fs::create_directories(file.parent_path());
            const std::vector<std::uint8_t> bytes = Picture(big ? 512 : 256, ++seed);
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            total += bytes.size();
        }
        // The pictures a start does not load fill the archive to its full size.
        const std::size_t extra = written.size() < kPictures ? kPictures - written.size() : 0;
        const std::size_t each = extra > 0 && total < kArchiveBytes ? (kArchiveBytes - total) / extra : 0;
        const int side = std::max(16, static_cast<int>(std::sqrt(double(each) / 3)) / 4 * 4);
        for (std::size_t i = 0; i < extra; ++i) {
            const fs::path file = stage / "ARCHIV" / ("BILD" + std::to_string(i) + ".BMP");
            fs::create_directories(file.parent_path());
            const std::vector<std::uint8_t> bytes = Picture(side, ++seed);
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        std::string error;
        ok_ = kv::WriteRepArchive(stage.string(), (Program() / "REPS" / "TEXTUREN.rep").string(), error) ==
                  kv::RepWriteStatus::Ok &&
              kv::bench::WriteBenchCatalogue((Program() / "REPS" / "Data.mem").string(), error);
        if (!ok_) std::cerr << "startup_bench: " << error << "\n";
        fs::create_directories(root_ / "home");
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!keep_) fs::remove_all(root_, ec);
    }
    bool ok() const { return ok_; }
    fs::path Program() const { return root_ / "program"; }
    fs::path Home() const { return root_ / "home"; }

private:
    fs::path root_;
    bool keep_ = false;
    bool ok_ = false;
};

// A line of /proc/self/status in KiB ("VmHWM"), or -1.
long StatusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return -1;
}

// What one run measured.
struct Run {
    double ms = -1;       // from ProgramMain to the first frame of the 3D view
    double cpuMs = -1;    // processor time of the run to the first frame (steadier on a busy machine)
    double peakMiB = -1;  // the largest resident size up to the first frame
    double faults = -1;   // minor page faults (fresh pages) of the fresh process up to the first frame
};

// One run in a fresh process, or ms -1.
Run RunOnce(const BenchFolder& folder, bool withPictures) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // The peak starts from what the fork brought along, not from the bench's own past.
        std::ofstream("/proc/self/clear_refs") << "5";
        // The run keeps its options out of the user's own folders.
        setenv("XDG_DATA_HOME", folder.Home().c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder.Home().c_str(), 1);
        kv::StartSubsystems(kv::SzenenArt::GL);
        kv::SetProgramFolder((folder.Program() / "kavento").string());
        Run run;
        const auto start = std::chrono::steady_clock::now();
        kv::ProgramHooks hooks;
        if (!withPictures)
            hooks.loadStartTextures = [](const std::function<void()>& step) {
                for (std::size_t block = 0; block < kv::kStartTextureBlockCount; ++block) step();
            };
        hooks.messageLoop = [&] {
            QElapsedTimer limit;
            limit.start();
            while (kv::Mainwin->View()->FramesDrawn() == 0 && limit.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (kv::Mainwin->View()->FramesDrawn() > 0) {
                run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                             .count();
                run.peakMiB = double(StatusKiB("VmHWM")) / 1024;
                const kv::bench::ProcessUsage usage = kv::bench::SelfUsage();
                run.cpuMs = usage.cpuMs;
                run.faults = double(usage.minorFaults);
            }
        };
        char name[] = "kavento";
        char* argv[] = {name, nullptr};
        kv::ProgramMain(1, argv, hooks);
        const ssize_t written = write(pipeEnds[1], &run, sizeof run);
        _exit(written == sizeof run ? 0 : 1);
    }
    close(pipeEnds[1]);
    Run run;
    if (child < 0 || read(pipeEnds[0], &run, sizeof run) != sizeof run) run = {};
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "median (min .. max)" of the values.
std::string Spread(const std::vector<double>& values, int decimals) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    char text[96];
    std::snprintf(text, sizeof text, "%.*f (%.*f .. %.*f)", decimals, Median(values), decimals, *low,
                  decimals, *high);
    return text;
}

// One picture read from disk, converted and uploaded into a real context: a 512 x 512 one, a
// 64 x 64 one followed by 3 GiB that are no part of it, and the largest one taken (16384 x 16384).
// The big files are sparse: their pixels and tails take no disk space. peak_MiB is the largest
// resident size while the benchmark ran.
void BM_LoadOnePicture(benchmark::State& state) {
    const auto side = static_cast<int>(state.range(0));
    const auto tail = static_cast<std::uint64_t>(state.range(1)) << 20;
    // main's application object lives on; a function-local one would outlive Qt's own statics at exit.
    static kv::platform::QtGLPlatform binding;
    kv::platform::SetGLPlatform(&binding);
    kv::GLLayerModuleInit();
    if (!kv::InitGLContext(nullptr, 64, 64, 32)) return state.SkipWithError("no OpenGL context");
    const fs::path folder = fs::temp_directory_path() / ("kv-startup-bench-one-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::vector<std::uint8_t> bytes = Picture(std::min(side, 512), 1);
    if (side > 512) {
        bytes.resize(54);
        kv::le::Put<std::int32_t>(bytes, 18, side);
        kv::le::Put<std::int32_t>(bytes, 22, side);
    }
    std::ofstream(folder / "bild.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    fs::resize_file(folder / "bild.bmp", 54 + std::uint64_t(side) * std::uint64_t(side) * 3 + tail);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    std::ofstream("/proc/self/clear_refs") << "5";
    for (auto _ : state) {
        kv::TextureTableClear();
        if (kv::TextureGLName(
                static_cast<std::uint16_t>(kv::TextureIdByName("", "bild.bmp", kv::tx_solid, true, 0))) == 0)
            return state.SkipWithError("not uploaded");
    }
    state.counters["peak_MiB"] = double(StatusKiB("VmHWM")) / 1024;
    fs::current_path(previous);
    fs::remove_all(folder);
    kv::ShutdownGL();
    kv::platform::SetGLPlatform(nullptr);
}
BENCHMARK(BM_LoadOnePicture)->Args({512, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOnePicture)->Args({64, 3072})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadOnePicture)->Args({16384, 0})->Unit(benchmark::kMillisecond)->Iterations(1);

// The same picture read from memory and converted, without the file and the upload.
void BM_PrepareOne512Picture(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = Picture(512, 1);
    for (auto _ : state) {
        kv::TPreparedPicture picture;
        std::string fault;
        if (!kv::PrepareTexturePicture(bytes, kv::tx_solid, 0, picture, fault))
            return state.SkipWithError("read");
        benchmark::DoNotOptimize(picture.pixels.packed.data());
    }
}
BENCHMARK(BM_PrepareOne512Picture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // `startup_bench --write-folder DIR` writes the full-size folder under DIR (DIR/program/REPS), keeps it
    // and runs nothing, so that the program itself can be started on it.
    if (argc == 3 && std::string(argv[1]) == "--write-folder") {
        const BenchFolder folder(fs::absolute(argv[2]));
        if (!folder.ok()) return 1;
        std::printf("written: %s\n", folder.Program().c_str());
        return 0;
    }
    {
        const BenchFolder folder;
        if (!folder.ok()) return 1;
        std::vector<double> with, without, ratio, cpuRatio, peakWith, peakWithout, faultsWith, faultsWithout,
            cpuWith;
        for (int i = 0; i < kPairs; ++i) {
            const Run b = RunOnce(folder, false);
            const Run a = RunOnce(folder, true);
            if (a.ms < 0 || b.ms < 0) {
                std::cerr << "startup_bench: a run did not reach its first frame (is there a display?)\n";
                return 1;
            }
            with.push_back(a.ms);
            without.push_back(b.ms);
            ratio.push_back(a.ms / b.ms);
            cpuRatio.push_back(a.cpuMs / b.cpuMs);
            cpuWith.push_back(a.cpuMs);
            peakWith.push_back(a.peakMiB);
            peakWithout.push_back(b.peakMiB);
            faultsWith.push_back(a.faults);
            faultsWithout.push_back(b.faults);
        }
        std::printf("start-up to the first frame, %d fresh processes each, median (min .. max):\n", kPairs);
        std::printf("  with the start-up pictures:  %s ms\n", Spread(with, 1).c_str());
        std::printf("  with a loader reading none:  %s ms\n", Spread(without, 1).c_str());
        std::printf("  ratio, pair by pair:         %s (under %.2f)\n", Spread(ratio, 3).c_str(),
                    kTimeRatioTarget);
        std::printf("  processor time ratio:        %s\n", Spread(cpuRatio, 3).c_str());
        std::printf("  processor time with them:    %s ms\n", Spread(cpuWith, 1).c_str());
        std::printf("peak resident memory at the drawn view:\n");
        std::printf("  with the start-up pictures:  %s MiB (under %.0f)\n", Spread(peakWith, 1).c_str(),
                    kPeakTargetMiB);
        std::printf("  with a loader reading none:  %s MiB\n", Spread(peakWithout, 1).c_str());
        std::printf("minor page faults (fresh pages) of the process to the first frame:\n");
        std::printf("  with the start-up pictures:  %s\n", Spread(faultsWith, 0).c_str());
        std::printf("  with a loader reading none:  %s\n", Spread(faultsWithout, 0).c_str());
    }
    // Made after the fresh processes: each of them makes its own.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
