// The choice cascade of the Fennor panel.
#include "ui/model/panels/spezial/fennor_cascade.h"

#include <algorithm>
#include <array>

#include "base/runtime_error.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue_texts.h"
#include "elements/fennor/fennor_element.h"

namespace kv {
namespace {

constexpr std::uint8_t kKorpusArt = 68;   // the made-to-measure carcass
constexpr std::uint8_t kTuerArt = 10;     // a door front
constexpr std::uint8_t kOptionGlas = 21;  // the door option whose glass and mirror colours are refused
constexpr std::array<std::uint8_t, 14> kRefusedUnderGlas = {40, 43, 44, 46, 49, 50, 52,
                                                            53, 54, 55, 56, 60, 62, 63};

bool IsFennor(std::uint8_t series) {
    return series == 29 || series == 30;
}

template <typename State>
auto& TableOf(State& state, int listNumber) {
    if (listNumber != 1 && listNumber != 2) throw ERangeError();
    return listNumber == 1 ? state.Fennor.Liste1 : state.Fennor.Liste2;
}

std::string ColourName(std::int32_t c) {
    return CodeText(kFarbNamen, c);
}

// The door options the width allows, in the order they are yielded.
template <typename Visit>
void ForEachOption(std::int32_t width, Visit visit) {
    for (std::uint8_t option = FennorGriffZulaessig(width, 0); option != 0;
         option = FennorGriffZulaessig(width, option + 1))
        visit(option);
}

}  // namespace

bool FennorFrontColourAllowed(std::uint8_t colour, std::uint8_t option) {
    if (colour == 0 || colour == 14) return false;
    if (option == 0) return true;
    if (colour == 21) return false;
    return option != kOptionGlas ||
           std::find(kRefusedUnderGlas.begin(), kRefusedUnderGlas.end(), colour) == kRefusedUnderGlas.end();
}

void FillFennorHeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list) {
    if (!IsFennor(series)) return;
    FillChoiceList(
        list, 150, 250, [&](std::int32_t h) { return FindDataElemSKH(series, kKorpusArt, h); },
        NumberCaption);
    list.SelectPreferred({state.Fennor.Hoehe, 229});
}

void FillFennorWidthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t height) {
    if (!IsFennor(series)) return;
    state.Fennor.Hoehe = height;
    FillChoiceList(
        list, 1, 400, [&](std::int32_t b) { return FindDataElemSKHB(series, kKorpusArt, height, b); },
        NumberCaption);
    list.SelectPreferred({state.Fennor.Breite, 226});
}

void FillFennorCarcassColourList(TKatPickerState& state, std::uint8_t series, ChoiceList& list,
                                 std::int32_t height, std::int32_t width) {
    if (!IsFennor(series)) return;
    state.Fennor.Breite = width;
    FillChoiceList(
        list, 0, 64, [&](std::int32_t c) { return FindDataElemSKCHB(series, kKorpusArt, c, height, width); },
        ColourName);
    list.SelectPreferred({CodeOf(state.Fennor.Korpus), 2});
}

void FillFennorFrontColourList(TKatPickerState& state, std::uint8_t series, int listNumber, ChoiceList& list,
                               std::int32_t height, std::int32_t width, int carcassItem) {
    if (!IsFennor(series)) return;
    auto& table = TableOf(state, listNumber);
    StoreCode(state.Fennor.Korpus,
              ResolveItem(
                  carcassItem,
                  [&](std::int32_t n) { return NthColour1ForSKHB(series, kKorpusArt, height, width, n); },
                  [&](std::int32_t c) { return FindDataElemSKCHB(series, kKorpusArt, c, height, width); }));
    const std::int32_t korpus = CodeOf(state.Fennor.Korpus);
    list.Clear();
    table.Fill(-1);
    const std::int32_t remembered = listNumber == 1 ? state.Fennor.Front1 : state.Fennor.Front2;
    bool selected = false;
    const auto add = [&](std::int32_t colour) {
        const int index = list.Count();
        list.Add(colour, ColourName(colour));
        table[colour] = index;
        if (colour == remembered) {
            list.Select(index);
            selected = true;
        }
    };
    const auto offer = [&](std::int32_t colour, std::uint8_t option) {
        if (colour < 0 || colour > 64) return;
        if (!FennorFrontColourAllowed(static_cast<std::uint8_t>(colour), option) || table[colour] >= 0)
            return;
        add(colour);
        // List 2 starts on the carcass colour (series 29) or colour 53 (series 30).
        if (listNumber == 2 && !selected && colour == (series == 29 ? korpus : 53)) {
            list.Select(list.Count() - 1);
            selected = true;
        }
    };
    if (series == 30 && listNumber == 1) {
        if (korpus != kNoCode) add(korpus);
        list.Select(0);
        return;
    }
    ForEachOption(width, [&](std::uint8_t option) {
        if (series == 29) {
            for (std::int32_t c = 0; c <= 64; ++c)
                if (FindDataElemSKDU(series, kTuerArt, c, option)) offer(c, option);
            for (std::int32_t f = 0; f <= 258; ++f)
                if (FindDataElemSKFU(series, kTuerArt, f, option)) offer(FennorOptionCode(f), option);
        } else {
            for (std::int32_t c = 1; c <= 64; ++c)
                if (FindDataElemSKCDU(series, kTuerArt, korpus, c, option)) offer(c, option);
        }
    });
    if (!selected) list.Select(0);
}

void FillFennorHandleList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t height,
                          std::int32_t width) {
    if (!IsFennor(series)) return;
    state.Fennor.Breite = width;
    const std::int32_t korpus = CodeOf(state.Fennor.Korpus);
    FillChoiceList(
        list, 0, 81,
        [&](std::int32_t p) { return FindDataElemSKCHPB(series, kKorpusArt, korpus, height, p, width); },
        [](std::int32_t p) { return CodeText(kGriffNamen, p); });
    list.SelectPreferred({CodeOf(state.Fennor.Griff), 19});
}

std::uint8_t NthFennorCarcassColour(std::uint8_t series, std::int32_t height, std::int32_t width, int n) {
    return static_cast<std::uint8_t>(NthColour1ForSKHB(series, kKorpusArt, height, width, n));
}

std::uint8_t FennorFrontColourAt(const TKatPickerState& state, int listNumber, int item) {
    const auto& table = TableOf(state, listNumber);
    for (std::int32_t c = 0; c <= 64; ++c)
        if (table[c] == item) return static_cast<std::uint8_t>(c);
    return 0;
}

std::uint8_t NthFennorHandle(const TKatPickerState& state, std::uint8_t series, std::int32_t height,
                             std::int32_t width, int n) {
    const std::int32_t korpus = CodeOf(state.Fennor.Korpus);
    int seen = 0;
    for (std::int32_t p = 0; p <= 81; ++p) {
        if (!FindDataElemSKCHPB(series, kKorpusArt, korpus, height, p, width)) continue;
        if (seen++ == n) return static_cast<std::uint8_t>(p);
    }
    return 0;
}

void SetFennorFrontsAndHandle(TKatPickerState& state, std::uint8_t front1, std::uint8_t front2,
                              std::uint8_t handle) {
    state.Fennor.Front1 = front1;
    state.Fennor.Front2 = front2;
    state.Fennor.Griff = handle;
}

}  // namespace kv
