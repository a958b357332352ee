// Loading a full-size catalogue file through the loader, beside a plain read of the same file into memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_source.h"
#include "catalogue/data_mem.h"
#include "catalogue/data_mem_writer.h"
#include "storage/rep_file.h"

namespace {

constexpr int kGeneralRows = 70000;
constexpr int kTesk3Rows = 60000;
constexpr int kTesk3Accessories = 13000;

// The file, written once with the catalogue writer and removed at the end.
class BenchCatalogue {
public:
    BenchCatalogue()
        : folder_(std::filesystem::temp_directory_path() /
                  ("kv-catalogue-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
        auto c = std::make_unique<kv::DataMemContents>();
        for (int i = 0; i < kGeneralRows; ++i) {
            kv::TDataElementArrayEntry row;
            row.SetModellreihe(static_cast<std::uint8_t>(29 + i % 48));
            row.SetArtikelname(static_cast<std::uint8_t>(i % 142));
            row.SetModellnummer("M" + std::to_string(i / 10));
            row.SetArtikelnummer("A" + std::to_string(i));
            row.SetFront(static_cast<std::uint16_t>(i % 259));
            row.SetBreiteN(static_cast<std::int16_t>(40 + i % 200));
            row.SetPreis(10000 + i);
            c->DataElements.push_back(row);
        }
        for (int i = 0; i < kTesk3Rows; ++i) {
            kv::TTesk3DataEntry row;
            row.SetModellreihe(static_cast<std::uint8_t>(i % 2 ? 64 : 70));
            row.SetArtikelname(static_cast<std::uint8_t>(i % 71));
            row.SetTesk3Gruppe(static_cast<std::uint8_t>(i % 12));
            row.SetArtikelnummer("T" + std::to_string(i));
            row.SetFront(static_cast<std::uint16_t>(i % 259));
            row.SetBreiteN(static_cast<std::int16_t>(50 + i % 250));
            c->Tesk3Data.push_back(row);
        }
        for (int i = 0; i < kTesk3Accessories; ++i) {
            kv::TTesk3Zubehoer row;
            row.SetArtikelnummer("Z" + std::to_string(i));
            row.SetArt(static_cast<std::uint8_t>(i % 32));
            c->Tesk3Zubehoer.push_back(row);
        }
        kv::SortCatalogueTables(*c);
        std::string error;
        ok_ = kv::FillCatalogueBlocks(*c, {}, error) && kv::WriteDataMem(File(), *c, error);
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
