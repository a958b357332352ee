// Loading a full-size catalogue file through the loader, beside a plain read of the same file into memory,
// and the load in fresh processes.
// Target: the load, with its index building, within 6 times the plain read in the same run
// (BM_LoadAgainstPlainRead's ratio; each iteration times both, one after the other, in CPU time of this
// thread, so that other work on the machine does not count).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_catalogue.h"
#include "catalogue/file/data_mem.h"
#include "process_usage.h"
#include "storage/rep_file.h"

namespace {

// The file, written once with the catalogue writer and removed at the end.
class BenchCatalogue {
public:
    BenchCatalogue()
        : folder_(std::filesystem::temp_directory_path() /
                  ("kv-catalogue-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
        std::string error;
        ok_ = kv::bench::WriteBenchCatalogue(File(), error);
    }
    ~BenchCatalogue() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    bool ok() const { return ok_; }
    std::string Folder() const { return folder_.string() + "/"; }
    std::string File() const { return Folder() + "Data.mem"; }
    std::int64_t Size() const { return static_cast<std::int64_t>(std::filesystem::file_size(File())); }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};

const BenchCatalogue& Catalogue() {
    static const BenchCatalogue catalogue;
    return catalogue;
}

void BM_DataMemLoad(benchmark::State& state) {
    const BenchCatalogue& file = Catalogue();
    if (!file.ok()) return state.SkipWithError("the catalogue cannot be written");
    kv::RepositoryFolder = file.Folder();
    kv::DataFileName = "Data.mem";
    kv::bench::FaultCount faults;
    for (auto _ : state) {
        faults.Start();
        const bool ok = kv::DataMemLoad();
        faults.Stop();
        if (!ok) return state.SkipWithError("load");
    }
    state.SetBytesProcessed(state.iterations() * file.Size());
    faults.Report(state);
}

// The whole file into memory; false when it cannot be read.
bool PlainRead(const BenchCatalogue& file) {
    const std::int64_t size = file.Size();
    std::ifstream in(file.File(), std::ios::binary);
    std::vector<char> bytes(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    benchmark::DoNotOptimize(bytes.data());
    return static_cast<bool>(in);
}

void BM_PlainRead(benchmark::State& state) {
    const BenchCatalogue& file = Catalogue();
    if (!file.ok()) return state.SkipWithError("the catalogue cannot be written");
    kv::bench::FaultCount faults;
    for (auto _ : state) {
        faults.Start();
        const bool ok = PlainRead(file);
        faults.Stop();
        if (!ok) return state.SkipWithError("read");
    }
    state.SetBytesProcessed(state.iterations() * file.Size());
    faults.Report(state);
}

// The load's time, with the plain read's beside it: the ratio of their sums is the figure.
void BM_LoadAgainstPlainRead(benchmark::State& state) {
    const BenchCatalogue& file = Catalogue();
    if (!file.ok()) return state.SkipWithError("the catalogue cannot be written");
    kv::RepositoryFolder = file.Folder();
    kv::DataFileName = "Data.mem";
    const auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    double laden = 0.0, lesen = 0.0;
    kv::bench::FaultCount faults;
    for (auto _ : state) {
        const double t0 = cpu();
        if (!PlainRead(file)) return state.SkipWithError("read");
        const double t1 = cpu();
        faults.Start();
        const bool ok = kv::DataMemLoad();
        faults.Stop();
        if (!ok) return state.SkipWithError("load");
        const double t2 = cpu();
        lesen += t1 - t0;
        laden += t2 - t1;
        state.SetIterationTime(t2 - t1);
    }
    state.counters["plain_read_ms"] = 1000.0 * lesen / static_cast<double>(state.iterations());
    state.counters["ratio"] = laden / lesen;
    faults.Report(state);  // of the loads
}

// The load as a start-up sees it: in a fresh process, whose pages are all fresh. The child's CPU time is
// the figure, its minor faults and its peak resident size beside it.
void BM_DataMemLoadFreshProcess(benchmark::State& state) {
    const BenchCatalogue& file = Catalogue();
    if (!file.ok()) return state.SkipWithError("the catalogue cannot be written");
    kv::RepositoryFolder = file.Folder();
    kv::DataFileName = "Data.mem";
    kv::bench::ProcessUsage child;
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The peak starts from what the fork brought along.
            std::ofstream("/proc/self/clear_refs") << "5";
            _exit(kv::DataMemLoad() ? 0 : 1);
        }
        int status = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            return state.SkipWithError("the load in a fresh process failed");
        child = kv::bench::UsageOf(usage);
        state.SetIterationTime(child.cpuMs / 1000.0);
    }
    state.counters["minor_faults"] = double(child.minorFaults);  // of the last run
    state.counters["peak_MiB"] = child.peakMiB;
}

// The fresh processes first, before this process holds a loaded catalogue of its own.
BENCHMARK(BM_DataMemLoadFreshProcess)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataMemLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAgainstPlainRead)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
