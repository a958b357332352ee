// Loading a full-size catalogue file through the loader, beside a plain read of the same file into memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_catalogue.h"
#include "catalogue/data_mem.h"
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
    for (auto _ : state)
        if (!kv::DataMemLoad()) return state.SkipWithError("load");
    state.SetBytesProcessed(state.iterations() * file.Size());
}

void BM_PlainRead(benchmark::State& state) {
    const BenchCatalogue& file = Catalogue();
    if (!file.ok()) return state.SkipWithError("the catalogue cannot be written");
    const std::int64_t size = file.Size();
    for (auto _ : state) {
        std::ifstream in(file.File(), std::ios::binary);
        std::vector<char> bytes(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(size));
        benchmark::DoNotOptimize(bytes.data());
        if (!in) return state.SkipWithError("read");
    }
    state.SetBytesProcessed(state.iterations() * file.Size());
}

BENCHMARK(BM_DataMemLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
