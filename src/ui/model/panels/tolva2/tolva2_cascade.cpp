// The choice cascade of the Tolva2 panel.
#include "ui/model/panels/tolva2/tolva2_cascade.h"

#include "base/checked.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue/search/picker_queries.h"
#include "catalogue_texts.h"
#include "ui/model/panels/pickers/fixed_labels.h"
#include "ui/model/panels/pickers/type_menus.h"

namespace kv {
namespace {

using U8 = std::uint8_t;

// Cuts a code down to the byte the Tolva2 lookups take; fronts bypass it because their range
// exceeds 255.
U8 B(std::int32_t code) {
    return static_cast<U8>(code);
}

// The key prefix for the Tolva2 table. It reads Art, Sockel and TiefeCode, while General reads
// DataArtikel, DataSockel and DataTiefe; Farbe1, Farbe2, Front and Griff are shared by both paths.
struct Chosen {
    U8 s, kind, c, d;
    std::uint16_t front;
    U8 plinth, depth;
};

// The series comes from the caller, not from the state, so all steps of one cascade must be given
// the same series or they will query different rows.
Chosen ChosenOf(const TKatPickerState& state, std::uint8_t series) {
    const auto& t = state.Tolva2;
    return {series, t.Art, t.Farbe1, t.Farbe2, t.Front, t.Sockel, t.TiefeCode};
}

// The general table's codes of the panel's other series.
struct General {
    // The codes from the colours onward are 32 bits wide, since a depth here is a plain number up
    // to 300 and would not fit a byte.
    std::uint8_t s, k;
    std::int32_t c, d, f, o, t;
};

General GeneralOf(const TKatPickerState& state, std::uint8_t series) {
    const auto& t = state.Tolva2;
    return {series, t.DataArtikel, t.Farbe1, t.Farbe2, CodeOf(t.Front), CodeOf(t.DataSockel), t.DataTiefe};
}

}  // namespace

// A signed 16-bit field holds up to 32767, so the listed depths up to 300 pass unchanged.
std::int16_t KeySize(std::int32_t size) {
    return CheckedNarrow<std::int16_t>(size);
}

// Both kinds of series offer the same code range with the same captions; only the lookup that
// decides whether a front is listed differs.
void FillTolva2PanelFrontList(TKatPickerState& state, std::uint8_t series, ChoiceList& list) {
    const auto caption = [](std::int32_t f) { return CodeText(kFrontNamen, f); };
    if (IsTolva2TableSeries(series)) {
        const Chosen k = ChosenOf(state, series);
        FillChoiceList(
            list, 0, 258,
            [&](std::int32_t f) {
                return FindTolva2Key5(k.s, k.kind, k.c, k.d, static_cast<std::uint16_t>(f));
            },
            caption);
    } else {
        const General g = GeneralOf(state, series);
        FillChoiceList(
            list, 0, 258, [&](std::int32_t f) { return FindDataElemSKCDF(g.s, g.k, g.c, g.d, f); }, caption);
    }
    list.SelectPreferred({CodeOf(state.Tolva2.Front), 1});
}

// One pass in list order, where a later match overwrites an earlier one. With codes 3, 5, 7, 9 and
// 3 remembered, index 0 is taken and then replaced by index 1 for code 5; with 9 remembered, index
// 3 replaces index 1. With codes 3, 7 and 3 remembered, index 0 stays, because 7 only fills an
// empty choice. The result depends on the codes being ascending.
int Tolva2PlinthSelection(const ChoiceList& list, std::int32_t remembered) {
    int selected = -1;
    for (int i = 0; i < list.Count(); ++i) {
        const std::int32_t code = list.Item(i).code;
        if (code == 5) selected = i;
        if (code == 7 && selected < 0) selected = i;
        if (code == remembered) selected = i;
    }
    // Without a match the first entry is chosen. An empty list also gives 0, so the result doesn't
    // prove that an entry exists.
    return selected < 0 ? 0 : selected;
}

// Stores the resolved front in the same state field on both paths, then lists the plinths that
// exist for it. The plinths themselves are numbered differently per path and remembered in
// separate fields.
void FillTolva2PanelPlinthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int frontItem) {
    if (IsTolva2TableSeries(series)) {
        Chosen k = ChosenOf(state, series);
        StoreCode(
            state.Tolva2.Front,
            ResolveItem(
                frontItem, [&](std::int32_t n) { return NextTolva2KeyValue5(k.s, k.kind, k.c, k.d, n); },
                [&](std::int32_t f) {
                    return FindTolva2Key5(k.s, k.kind, k.c, k.d, static_cast<std::uint16_t>(f));
                }));
        // Taken again because k.front still holds the front from before the store.
        k = ChosenOf(state, series);
        FillChoiceList(
            list, 0, 10, [&](std::int32_t p) { return FindTolva2Key6(k.s, k.kind, k.c, k.d, k.front, B(p)); },
            [](std::int32_t p) { return CodeText(kTolva2Sockel, p); });
        // Selects by index, since the choice depends on the order of the codes and can't be
        // written as a plain list of preferred codes.
        list.Select(Tolva2PlinthSelection(list, CodeOf(state.Tolva2.Sockel)));
        return;
    }
    General g = GeneralOf(state, series);
    StoreCode(state.Tolva2.Front,
              ResolveItem(
                  frontItem, [&](std::int32_t n) { return NthFrontForSKCD(g.s, g.k, g.c, g.d, n); },
                  [&](std::int32_t f) { return FindDataElemSKCDF(g.s, g.k, g.c, g.d, f); }));
    // Refreshes g.f, which the plinth lookup below uses.
    g = GeneralOf(state, series);
    FillChoiceList(
        list, 0, 45, [&](std::int32_t o) { return FindDataElemSKCDFO(g.s, g.k, g.c, g.d, g.f, o); },
        [](std::int32_t o) { return CodeText(kSockelNamen, o); });
    list.SelectPreferred({CodeOf(state.Tolva2.DataSockel)});
}

// Resolves the plinth into Sockel or DataSockel depending on the path, so switching between the
// two kinds of series doesn't overwrite the other's plinth.
void FillTolva2PanelDepthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int plinthItem) {
    if (IsTolva2TableSeries(series)) {
        Chosen k = ChosenOf(state, series);
        StoreCode(state.Tolva2.Sockel,
                  ResolveItem(
                      plinthItem,
                      [&](std::int32_t n) { return NextTolva2KeyValue6(k.s, k.kind, k.c, k.d, k.front, n); },
                      [&](std::int32_t p) { return FindTolva2Key6(k.s, k.kind, k.c, k.d, k.front, B(p)); }));
        k = ChosenOf(state, series);
        FillChoiceList(
            list, 0, 5,
            [&](std::int32_t t) { return FindTolva2Key7(k.s, k.kind, k.c, k.d, k.front, k.plinth, B(t)); },
            [](std::int32_t t) { return FixedLabel(FixedLabelList::Tolva2Tiefe, t); });
        list.SelectPreferred({CodeOf(state.Tolva2.TiefeCode), 3});
        return;
    }
    General g = GeneralOf(state, series);
    StoreCode(state.Tolva2.DataSockel,
              ResolveItem(
                  plinthItem, [&](std::int32_t n) { return NthOpt85ForSKCDF(g.s, g.k, g.c, g.d, g.f, n); },
                  [&](std::int32_t o) { return FindDataElemSKCDFO(g.s, g.k, g.c, g.d, g.f, o); }));
    // Needed so that g.o is the plinth just stored; the depths are looked up under it.
    g = GeneralOf(state, series);
    // In the general table the depth is its own code, so the candidates are the numbers themselves
    // and the caption is just the number.
    FillChoiceList(
        list, 0, 300, [&](std::int32_t t) { return FindDataElemSKCDFOT(g.s, g.k, g.c, g.d, g.f, g.o, t); },
        NumberCaption);
    list.SelectPreferred({state.Tolva2.DataTiefe, 200});
}

// For a Tolva2 series the depth argument is a list item that still has to be resolved to a code;
// for the others it is already the value and is stored as it is.
void FillTolva2PanelHandleList(TKatPickerState& state, std::uint8_t series, ChoiceList& list,
                               std::int32_t depth) {
    const auto caption = [](std::int32_t p) { return CodeText(kGriffNamen, p); };
    if (IsTolva2TableSeries(series)) {
        Chosen k = ChosenOf(state, series);
        StoreCode(state.Tolva2.TiefeCode,
                  ResolveItem(
                      depth,
                      [&](std::int32_t n) {
                          return NextTolva2KeyValue7(k.s, k.kind, k.c, k.d, k.front, k.plinth, n);
                      },
                      [&](std::int32_t t) {
                          return FindTolva2Key7(k.s, k.kind, k.c, k.d, k.front, k.plinth, B(t));
                      }));
        k = ChosenOf(state, series);
        FillChoiceList(
            list, 0, 81,
            [&](std::int32_t p) {
                return FindTolva2Key8(k.s, k.kind, k.c, k.d, k.front, k.plinth, k.depth, B(p));
            },
            caption);
    } else {
        // Must come before GeneralOf, which copies the depth into g.t; in the other order the
        // handles would be listed for the previous depth.
        state.Tolva2.DataTiefe = depth;
        const General g = GeneralOf(state, series);
        FillChoiceList(
            list, 0, 81,
            [&](std::int32_t p) { return FindDataElemSKCDFOTP(g.s, g.k, g.c, g.d, g.f, g.o, g.t, p); },
            caption);
    }
    list.SelectPreferred({CodeOf(state.Tolva2.Griff), 3});
}

// Reads front, plinth and depth from the state as the earlier steps left them and resolves only
// the handle, so the handle list must have been filled for the same series beforehand.
std::uint8_t MakeTolva2KeyRecord(TKatPickerState& state, std::uint8_t series, int handleItem,
                                 TTolva2DataEntry& key) {
    const Chosen k = ChosenOf(state, series);
    StoreCode(state.Tolva2.Griff,
              ResolveItem(
                  handleItem,
                  [&](std::int32_t n) {
                      return NextTolva2KeyValue8(k.s, k.kind, k.c, k.d, k.front, k.plinth, k.depth, n);
                  },
                  [&](std::int32_t p) {
                      return FindTolva2Key8(k.s, k.kind, k.c, k.d, k.front, k.plinth, k.depth, B(p));
                  }));
    // A reference, not a copy, so t.Griff below is the handle that was just stored.
    const auto& t = state.Tolva2;
    key = TTolva2DataEntry{};
    key.SetModellreihe(series);
    key.SetArtikelname(t.Art);
    key.SetAussenfarbe(t.Farbe1);
    key.SetFarbe(t.Farbe2);
    key.SetFront(t.Front);
    key.SetSockel(t.Sockel);
    key.SetTiefeCode(t.TiefeCode);
    key.SetGriff(t.Griff);
    return t.Griff;
}

// The counterpart for the general table. It relies on DataTiefe having been set by the handle list
// step, since no depth is passed in here.
std::uint8_t MakeTolva2PanelKeyRecord(TKatPickerState& state, std::uint8_t series, int handleItem,
                                      TDataElementArrayEntry& key) {
    const General g = GeneralOf(state, series);
    StoreCode(
        state.Tolva2.Griff,
        ResolveItem(
            handleItem,
            [&](std::int32_t n) { return NthOpt87ForSKCDFOT(g.s, g.k, g.c, g.d, g.f, g.o, g.t, n); },
            [&](std::int32_t p) { return FindDataElemSKCDFOTP(g.s, g.k, g.c, g.d, g.f, g.o, g.t, p); }));
    const auto& t = state.Tolva2;
    // Resets the whole row first, so fields that are not part of the key start from their defaults
    // rather than from the caller's earlier contents.
    key = TDataElementArrayEntry{};
    key.SetModellreihe(series);
    key.SetArtikelname(t.DataArtikel);
    key.SetAussenfarbe(t.Farbe1);
    key.SetFarbe(t.Farbe2);
    key.SetFront(t.Front);
    key.SetSockel(t.DataSockel);
    // The depth goes in as a number, not a code. If it doesn't fit 16 bits the range error arises
    // here, when the handle is already stored in the state and the key is only partly filled.
    key.SetTiefeN(KeySize(t.DataTiefe));
    key.SetGriff(t.Griff);
    return t.Griff;
}

}  // namespace kv
