// The article finder against full-size tables (60,000 Tesk3 rows, 70,000 general rows, 13,000 of each
// accessory table). Targets: a 50-line text executed from the top under 50 ms; the hint of the last line
// of that text, with its look-back, under 5 ms. The key index is built once per table and not measured
// (the first search after a catalogue load builds it).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/articles/article_finder.h"

namespace {

using namespace kv;

constexpr int kTesk3Rows = 60000, kGeneralRows = 70000, kAccessories = 13000;

void FillTables() {
    static const bool filled = [] {
        std::vector<TTesk3DataEntry> tesk3(kTesk3Rows);
        for (int i = 0; i < kTesk3Rows; ++i) {
            tesk3[i].SetModellreihe(i % 2 ? 2 : 70);
            tesk3[i].SetArtikelname(static_cast<std::uint8_t>(i % 71));
            tesk3[i].SetModellnummer("T" + std::to_string(i / 20));
            tesk3[i].SetArtikelnummer("TA" + std::to_string(i));
        }
        Tesk3DataArray.Assign(std::move(tesk3));
        std::vector<TDataElementArrayEntry> general(kGeneralRows);
        for (int i = 0; i < kGeneralRows; ++i) {
            general[i].SetModellreihe(static_cast<std::uint8_t>(29 + i % 30));
            general[i].SetModellnummer("M" + std::to_string(i / 10));
            general[i].SetArtikelnummer("A" + std::to_string(i));
        }
        DataElementArray.Assign(std::move(general));
        std::vector<TTesk3Zubehoer> tesk3Zub(kAccessories);
        std::vector<TDataZubArrayEntry> zub(kAccessories);
        for (int i = 0; i < kAccessories; ++i) {
            tesk3Zub[i].SetModellnummer("TZ" + std::to_string(i / 10));
            tesk3Zub[i].SetArtikelnummer("TZA" + std::to_string(i));
            zub[i].SetModellnummer("Z" + std::to_string(i / 10));
            zub[i].SetArtikelnummer("ZA" + std::to_string(i));
        }
        Tesk3ZubehoerArray.Assign(std::move(tesk3Zub));
        DataZubArray.Assign(std::move(zub));
        return true;
    }();
    (void)filled;
}

// A text of 50 lines: elements with their numbers, lone article numbers read with context, accessories
// and lines that name nothing (the slowest: every search walks to the end).
std::vector<std::string> Text() {
    std::vector<std::string> lines;
    for (int i = 0; lines.size() < 50; ++i) {
        const int g = 60000 + i * 97;
        lines.push_back("2 M" + std::to_string(g / 10) + " A" + std::to_string(g));
        lines.push_back("A" + std::to_string(g / 10 * 10 + 1));
        lines.push_back("Z" + std::to_string(i) + " ZA" + std::to_string(i * 10));
        lines.push_back("NOTHING" + std::to_string(i));
        lines.push_back("3 UNKNOWN " + std::to_string(i));
    }
    return lines;
}

void BM_ExecuteText(benchmark::State& state) {
    FillTables();
    const std::vector<std::string> lines = Text();
    TArticelFinder finder;
    TArticelFinderResult result;
    std::uint8_t status = 0;
    ArticelFinderParseLine(finder, lines[0], "", result, status);  // builds the indexes
    for (auto _ : state) {
        ArticelFinderReset(finder);
        for (const std::string& line : lines) ArticelFinderFindWithContext(finder, line, status, result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ExecuteText)->Unit(benchmark::kMillisecond);

void BM_HintWithLookBack(benchmark::State& state) {
    FillTables();
    std::vector<std::string> lines = Text();
    lines.push_back("NOWHERE");  // found nowhere: the look-back runs until both wishes end
    const TArticelFinder finder;
    TArticelFinderResult result;
    std::uint8_t status = 0;
    ArticelFinderParseLine(finder, lines[0], "", result, status);
    for (auto _ : state) {
        ArticelFinderFind(finder, lines, static_cast<std::int32_t>(lines.size()) - 1, result, status);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_HintWithLookBack)->Unit(benchmark::kMillisecond);

// The first search after a load: it builds the key index of every big table (a one-off cost).
void BM_IndexBuild(benchmark::State& state) {
    FillTables();
    TArticelFinderResult result;
    for (auto _ : state) {
        // A new generation of each big table makes the next search rebuild its index.
        state.PauseTiming();
        Tesk3DataArray.Assign(Tesk3DataArray.CopyRows());
        DataElementArray.Assign(DataElementArray.CopyRows());
        state.ResumeTiming();
        benchmark::DoNotOptimize(ArticelFinderFindByNumbers({}, "NONE", "NONE", result));
    }
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond);

}  // namespace
