// The text plan window against full-size tables (60,000 Tesk3 rows, 70,000 general rows, 13,000 rows of
// each accessory table). Targets: the check pass of a 200-line text under 200 ms; the caret-line
// information of a line of a 200-line text (the hint element made and freed) under 20 ms a key.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/articles/article_finder.h"
#include "elements/wiring/element_classes.h"
#include "platform/desktop/message_box.h"
#include "ui/model/plan/text_plan.h"

namespace {

using namespace kv;

constexpr int kTesk3Rows = 60000, kGeneralRows = 70000, kAccessories = 13000, kLines = 200;

// Every question is answered Yes, so that the whole text is checked.
class JaBoxen final : public platform::MessageBoxes {
public:
    platform::MsgResult Show(const std::string&, const std::string&, platform::MsgButtons) override {
        return platform::MsgResult::Yes;
    }
};

void Vorbereiten() {
    static const bool bereit = [] {
        static JaBoxen boxen;
        platform::SetMessageBoxes(&boxen);
        RegisterElementClasses();
        std::vector<TTesk3DataEntry> tesk3(kTesk3Rows);
        for (int i = 0; i < kTesk3Rows; ++i) {
            tesk3[i].SetModellreihe(i % 2 ? 2 : 70);
            tesk3[i].SetArtikelname(1);  // a wardrobe: no value word
            tesk3[i].SetBreiteN(static_cast<std::int16_t>(50 + i % 4 * 50));
            tesk3[i].SetHoeheN(236);
            tesk3[i].SetTiefeN(54);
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
            tesk3Zub[i].SetBreiteN(static_cast<std::int16_t>(50 + i % 4 * 50));
            zub[i].SetModellnummer("Z" + std::to_string(i / 10));
            zub[i].SetArtikelnummer("ZA" + std::to_string(i));
        }
        Tesk3ZubehoerArray.Assign(std::move(tesk3Zub));
        DataZubArray.Assign(std::move(zub));
        return true;
    }();
    (void)bereit;
}

// 200 lines that all pass: Tesk3 elements from the end of the table with a count, their accessories by
// lone article number (read with the context), special manufactures they do not allow are left out, blank
// lines between the runs.
std::vector<std::string> Text() {
    std::vector<std::string> lines;
    for (int i = 0; static_cast<int>(lines.size()) < kLines; ++i) {
        const int t = kTesk3Rows - 1 - i * 38;  // odd rows: series 2, which takes Tesk3 accessories
        lines.push_back("2 T" + std::to_string(t / 20) + " TA" + std::to_string(t));
        const int z = kAccessories - 1 - i * 13;
        lines.push_back("TZ" + std::to_string(z / 10) + " TZA" + std::to_string(z));
        lines.push_back("TZA" + std::to_string(z / 10 * 10));
        lines.push_back("");
    }
    lines.resize(kLines);
    return lines;
}

void BM_CheckPass(benchmark::State& state) {
    Vorbereiten();
    const std::vector<std::string> lines = Text();
    ProcessTextPlan({lines[0]}, false);  // builds the finder's key indexes once
    for (auto _ : state) {
        const TTextPlanErgebnis e = ProcessTextPlan(lines, false);
        if (!e.ok) state.SkipWithError(e.meldung.value_or("a line failed").c_str());
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_CheckPass)->Unit(benchmark::kMillisecond);

// Argument: the line under the caret: 196 the last element line, 198 an accessory read by its number
// alone (it looks back for its context).
void BM_CaretLineInfo(benchmark::State& state) {
    Vorbereiten();
    const std::vector<std::string> lines = Text();
    ProcessTextPlan({lines[0]}, false);
    const auto n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ShowCaretLineInfo(lines, n));
}
BENCHMARK(BM_CaretLineInfo)->Arg(kLines - 4)->Arg(kLines - 2)->Unit(benchmark::kMillisecond);

}  // namespace
