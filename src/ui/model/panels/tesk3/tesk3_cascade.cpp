// The choice cascade of the Tesk3 panel.
#include "ui/model/panels/tesk3/tesk3_cascade.h"

#include <algorithm>
#include <array>

#include "base/code_set.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/tesk3/tesk3_search.h"
#include "catalogue_texts.h"
#include "ui/model/panels/pickers/fixed_labels.h"

namespace kv {
namespace {

// Height codes of 197, 201, 223, 226 and 235 cm, in that order.
constexpr std::array<std::int32_t, 5> kHeightsBySize = {4, 1, 7, 2, 6};
// Marks a slot of the height map, or a chosen height, that stands for no height code.
constexpr std::uint8_t kNoHeight = 255;

// The four leading parts of the Tesk3 key: series, article and the two colours. The searches below
// extend it by one part at a time, in the order front, height, depth, door type, handle.
struct Prefix {
    std::uint8_t s, k;
    std::int32_t c, d;
};

// Built anew in each routine, so article and colours must be in the state before the first list is
// filled.
Prefix PrefixOf(const TKatPickerState& state, std::uint8_t series) {
    return {series, state.Tesk3.Artikel, state.Tesk3.Farbe1, state.Tesk3.Farbe2};
}

// Returns a reference because the height list writes the front through it. Series 3 has a field of
// its own, so moving between it and another series does not overwrite either front.
std::uint16_t& FrontField(TKatPickerState& state, std::uint8_t series) {
    return series == 3 ? state.Tesk3.FrontSerie3 : state.Tesk3.Front;
}

std::int32_t Front(TKatPickerState& state, std::uint8_t series) {
    return CodeOf(FrontField(state, series));
}

}  // namespace

bool Tesk3HeightsBySize(std::uint8_t series) {
    return CodeSet{{13, 15}, 20, {47, 53}, 59, 62, 70}.Contains(series);
}

// Ranked against the current depth when the depth list picks its selection.
std::uint8_t Tesk3DefaultDepthCode(std::uint8_t series) {
    if (CodeSet{{1, 3}, {47, 53}, 62, 70}.Contains(series)) return 2;
    if (CodeSet{{13, 15}, 20, 59}.Contains(series)) return 6;
    return 4;
}

// Leaves the state alone; the chosen front is stored by FillTesk3HeightList. As in all steps here,
// a code is listed only if some row continues the key with it.
void FillTesk3FrontList(TKatPickerState& state, std::uint8_t series, ChoiceList& list) {
    const Prefix p = PrefixOf(state, series);
    FillChoiceList(
        list, 0, 258, [&](std::int32_t f) { return FindTesk3Key5(p.s, p.k, p.c, p.d, f); },
        [](std::int32_t f) { return CodeText(kFrontNamen, f); });
    list.SelectPreferred({Front(state, series), series == 3 ? 180 : 1});
}

// Heights may be listed out of code order, so an item cannot be turned back by counting keys as
// the other steps do. The code of each item is written to HoehenCodes, from which
// FillTesk3DepthList reads it.
void FillTesk3HeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int frontItem) {
    const Prefix p = PrefixOf(state, series);
    StoreCode(FrontField(state, series),
              ResolveItem(
                  frontItem, [&](std::int32_t n) { return NextTesk3KeyValue5(p.s, p.k, p.c, p.d, n); },
                  [&](std::int32_t f) { return FindTesk3Key5(p.s, p.k, p.c, p.d, f); }));
    // Read back after the store, so the heights are tested against the front just chosen.
    const std::int32_t front = Front(state, series);
    const auto exists = [&](std::int32_t h) { return FindTesk3Key6(p.s, p.k, p.c, p.d, front, h); };
    const auto caption = [](std::int32_t h) { return FixedLabel(FixedLabelList::Tesk3Hoehe, h); };
    list.Clear();
    const bool bySize = Tesk3HeightsBySize(series);
    // If codes 1, 2, 3, 4 and 7 exist, this loop adds 4, 1, 7, 2 and the next one adds 3.
    if (bySize)
        for (const std::int32_t h : kHeightsBySize)
            if (exists(h)) list.Add(h, caption(h));
    // Adds the remaining codes in ascending order and skips those the size order has dealt with,
    // so none appears twice. For a series not sized by height, this loop builds the whole list.
    // Codes 0..13 give at most 14 items, which the 14 map slots can hold.
    for (std::int32_t h = 0; h <= 13; ++h) {
        const bool first =
            bySize && std::find(kHeightsBySize.begin(), kHeightsBySize.end(), h) != kHeightsBySize.end();
        if (!first && exists(h)) list.Add(h, caption(h));
    }
    // Items past the list show nothing: their entries must not resolve to a height of another front.
    for (int i = 0; i < 14; ++i)
        state.Tesk3.HoehenCodes[static_cast<std::size_t>(i)] =
            i < list.Count() ? static_cast<std::uint8_t>(list.Item(i).code) : kNoHeight;
    // Both cases try the last height first and then code 2; a series not sized by height has code
    // 5 as a further choice.
    if (bySize)
        list.SelectPreferred({CodeOf(state.Tesk3.HoeheCode), 2});
    else
        list.SelectPreferred({CodeOf(state.Tesk3.HoeheCode), 2, 5});
}

void FillTesk3DepthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int heightItem) {
    // The range check covers an item of -1 as well as one past the map. Unused slots hold
    // kNoHeight, so an item past the list ends in the same value.
    state.Tesk3.HoeheCode = heightItem >= 0 && heightItem < 14
                                ? state.Tesk3.HoehenCodes[static_cast<std::size_t>(heightItem)]
                                : kNoHeight;
    const Prefix p = PrefixOf(state, series);
    const std::int32_t front = Front(state, series);
    const std::int32_t height = CodeOf(state.Tesk3.HoeheCode);
    FillChoiceList(
        list, 0, 9, [&](std::int32_t t) { return FindTesk3Key7(p.s, p.k, p.c, p.d, front, height, t); },
        [](std::int32_t t) { return FixedLabel(FixedLabelList::Tesk3Tiefe, t); });
    const std::int32_t byDefault = Tesk3DefaultDepthCode(series);
    const std::int32_t current = CodeOf(state.Tesk3.TiefeCode);
    // The depth picked through RememberTesk3Depth is tried first, then the smaller and the larger
    // of default and current code. With default 4 and current 2 the order after the picked one is
    // 2, 4. Without a current depth both places hold the default.
    const std::int32_t lower = current == kNoCode ? byDefault : std::min(byDefault, current);
    const std::int32_t upper = current == kNoCode ? byDefault : std::max(byDefault, current);
    list.SelectPreferred({CodeOf(state.Tesk3.TiefeCodeGewaehlt), lower, upper});
}

namespace {

// Changes nothing in the state, so both routines that take a depth item can share it. Front and
// height must already be stored.
std::int32_t ResolveDepth(TKatPickerState& state, std::uint8_t series, int depthItem) {
    const Prefix p = PrefixOf(state, series);
    const std::int32_t front = Front(state, series);
    const std::int32_t height = CodeOf(state.Tesk3.HoeheCode);
    return ResolveItem(
        depthItem, [&](std::int32_t n) { return NextTesk3KeyValue7(p.s, p.k, p.c, p.d, front, height, n); },
        [&](std::int32_t t) { return FindTesk3Key7(p.s, p.k, p.c, p.d, front, height, t); });
}

}  // namespace

void RememberTesk3Depth(TKatPickerState& state, std::uint8_t series, int depthItem) {
    // TiefeCodeGewaehlt changes only here, while TiefeCode is rewritten each time the door types
    // are filled. That keeps a picked depth preferred even after another front or height, lacking
    // it, has forced a different one.
    const std::int32_t depth = ResolveDepth(state, series, depthItem);
    if (depth != kNoCode) state.Tesk3.TiefeCodeGewaehlt = static_cast<std::uint8_t>(depth);
}

void FillTesk3DoorTypeList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int depthItem) {
    // Stored even when nothing resolves, unlike in RememberTesk3Depth, because the door types must
    // not be listed for an outdated depth.
    StoreCode(state.Tesk3.TiefeCode, ResolveDepth(state, series, depthItem));
    const Prefix p = PrefixOf(state, series);
    const std::int32_t front = Front(state, series);
    const std::int32_t height = CodeOf(state.Tesk3.HoeheCode);
    const std::int32_t depth = CodeOf(state.Tesk3.TiefeCode);
    FillChoiceList(
        list, 0, 7,
        [&](std::int32_t a) { return FindTesk3Key8(p.s, p.k, p.c, p.d, front, height, depth, a); },
        [](std::int32_t a) { return CodeText(kTesk3TuerenArten, a); });
    list.SelectPreferred({CodeOf(state.Tesk3.TuerenArt), 1});
}

void FillTesk3HandleList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int doorTypeItem) {
    // Front, height and depth come from the earlier steps; only the door type is resolved here.
    const Prefix p = PrefixOf(state, series);
    const std::int32_t front = Front(state, series);
    const std::int32_t height = CodeOf(state.Tesk3.HoeheCode);
    const std::int32_t depth = CodeOf(state.Tesk3.TiefeCode);
    StoreCode(
        state.Tesk3.TuerenArt,
        ResolveItem(
            doorTypeItem,
            [&](std::int32_t n) { return NextTesk3KeyValue8(p.s, p.k, p.c, p.d, front, height, depth, n); },
            [&](std::int32_t a) { return FindTesk3Key8(p.s, p.k, p.c, p.d, front, height, depth, a); }));
    // Taken after the store, so the handles belong to the door type just chosen.
    const std::int32_t door = CodeOf(state.Tesk3.TuerenArt);
    FillChoiceList(
        list, 0, 81,
        [&](std::int32_t g) { return FindTesk3Key9(p.s, p.k, p.c, p.d, front, height, depth, door, g); },
        [](std::int32_t g) { return CodeText(kGriffNamen, g); });
    list.SelectPreferred({CodeOf(state.Tesk3.Griff)});
}

// Last step of the cascade: the handle item is resolved against the full key so far, stored, and
// the whole key is then copied from the state into the record.
std::uint8_t MakeTesk3KeyRecord(TKatPickerState& state, std::uint8_t series, int handleItem,
                                TTesk3DataEntry& key) {
    const Prefix p = PrefixOf(state, series);
    const std::int32_t front = Front(state, series);
    const std::int32_t height = CodeOf(state.Tesk3.HoeheCode);
    const std::int32_t depth = CodeOf(state.Tesk3.TiefeCode);
    const std::int32_t door = CodeOf(state.Tesk3.TuerenArt);
    StoreCode(state.Tesk3.Griff,
              ResolveItem(
                  handleItem,
                  [&](std::int32_t n) {
                      return NextTesk3KeyValue9(p.s, p.k, p.c, p.d, front, height, depth, door, n);
                  },
                  [&](std::int32_t g) {
                      return FindTesk3Key9(p.s, p.k, p.c, p.d, front, height, depth, door, g);
                  }));
    // Wipes whatever the caller's record held, so the fields outside the key are zero.
    key = TTesk3DataEntry{};
    key.SetModellreihe(series);
    key.SetArtikelname(state.Tesk3.Artikel);
    key.SetAussenfarbe(state.Tesk3.Farbe1);
    key.SetFarbe(state.Tesk3.Farbe2);
    // Goes through FrontField so that series 3 contributes its own front.
    key.SetFront(FrontField(state, series));
    key.SetHoeheCode(state.Tesk3.HoeheCode);
    key.SetTiefeCode(state.Tesk3.TiefeCode);
    key.SetTuerenArt(state.Tesk3.TuerenArt);
    key.SetGriff(state.Tesk3.Griff);
    return state.Tesk3.Griff;
}

}  // namespace kv
