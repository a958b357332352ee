// The choice cascade of the Quenta panel.
#include "ui/model/panels/quenta/quenta_cascade.h"

#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue_texts.h"
#include "ui/model/panels/pickers/type_menus.h"
#include "ui/model/panels/tolva2/tolva2_cascade.h"

namespace kv {
namespace {

// Narrows the catalogue step by step as the user picks front, height, depth, width and handle, and
// turns the final picks into a search key. Each list function writes the previous pick into
// state.Quenta where there is one, takes a snapshot of the state as a General, and offers the
// codes for which a catalogue search succeeds with the earlier picks fixed. The state is the only
// memory between calls, so the lists have to be filled from front to handle. The key record
// functions read the same state at the end.
struct General {
    std::uint8_t s, k;
    std::int32_t c, d, f, h, t, b;
};

// Copies the values, so a snapshot goes stale as soon as the state changes. Callers that store a
// pick first must take it afterwards, otherwise the search runs with the old value.
General GeneralOf(const TKatPickerState& state, std::uint8_t series) {
    const auto& q = state.Quenta;
    return {series, q.Artikel, q.Farbe1, q.Farbe2, CodeOf(q.Front), q.Hoehe, q.Tiefe, q.Breite};
}

std::string Handle(std::int32_t p) {
    return CodeText(kGriffNamen, p);
}

// The Tolva2-table series list nothing here.
bool ListsNothing(std::uint8_t series, ChoiceList& list) {
    // A true result tells the caller to return at once, before it stores its argument, so the
    // state keeps its values for these series.
    if (!IsTolva2TableSeries(series)) return false;
    list.Clear();
    return true;
}

}  // namespace

void FillQuentaFrontList(TKatPickerState& state, std::uint8_t series, ChoiceList& list) {
    if (ListsNothing(series, list)) return;
    const General g = GeneralOf(state, series);
    FillChoiceList(
        list, 0, 258, [&](std::int32_t f) { return FindDataElemSKCDF(g.s, g.k, g.c, g.d, f); },
        [](std::int32_t f) { return CodeText(kFrontNamen, f); });
    list.SelectPreferred({CodeOf(state.Quenta.Front), 1});
}

void FillQuentaHeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int frontItem,
                          std::int32_t preferredHeight) {
    if (ListsNothing(series, list)) return;
    General g = GeneralOf(state, series);
    // The item is resolved with the first snapshot, which needs only series, type and colours. The
    // lambdas hold g by reference.
    StoreCode(state.Quenta.Front,
              ResolveItem(
                  frontItem, [&](std::int32_t n) { return NthFrontForSKCD(g.s, g.k, g.c, g.d, n); },
                  [&](std::int32_t f) { return FindDataElemSKCDF(g.s, g.k, g.c, g.d, f); }));
    // Taken again because the front has just been stored. With the first snapshot the heights
    // would be those of the front chosen before.
    g = GeneralOf(state, series);
    FillChoiceList(
        list, 0, 300, [&](std::int32_t h) { return FindDataElemSKCDFH(g.s, g.k, g.c, g.d, g.f, h); },
        NumberCaption);
    // A negative preference such as kKeineVorzugshoehe becomes kNoCode. With 229 preferred and 223
    // remembered, 229 is tried first, then 223.
    list.SelectPreferred({preferredHeight < 0 ? kNoCode : preferredHeight, state.Quenta.Hoehe, 223});
}

void FillQuentaDepthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t height) {
    if (ListsNothing(series, list)) return;
    // Stored before the snapshot so that g.h in the search below is the new height.
    state.Quenta.Hoehe = height;
    const General g = GeneralOf(state, series);
    FillChoiceList(
        list, 0, 300, [&](std::int32_t t) { return FindDataElemSKCDFHT(g.s, g.k, g.c, g.d, g.f, g.h, t); },
        NumberCaption);
    list.SelectPreferred({state.Quenta.Tiefe, 200});
}

void FillQuentaWidthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t depth) {
    state.Quenta.Tiefe = depth;
    const General g = GeneralOf(state, series);
    FillChoiceList(
        list, 0, 450,
        [&](std::int32_t b) { return FindDataElemSKCDFHTB(g.s, g.k, g.c, g.d, g.f, g.h, g.t, b); },
        NumberCaption);
    list.SelectPreferred({state.Quenta.Breite, 410});
}

// The route for types whose width follows directly on the height: the search leaves the depth out,
// and state.Quenta.Tiefe stays as it was.
void FillQuentaWidthListByHeight(TKatPickerState& state, std::uint8_t series, ChoiceList& list,
                                 std::int32_t height) {
    state.Quenta.Hoehe = height;
    const General g = GeneralOf(state, series);
    FillChoiceList(
        list, 0, 450, [&](std::int32_t b) { return FindDataElemSKCDFHB(g.s, g.k, g.c, g.d, g.f, g.h, b); },
        NumberCaption);
    list.SelectPreferred({state.Quenta.Breite, 91});
}

void FillQuentaHandleList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t depth) {
    if (ListsNothing(series, list)) return;
    state.Quenta.Tiefe = depth;
    const General g = GeneralOf(state, series);
    FillChoiceList(
        list, 0, 81,
        [&](std::int32_t p) { return FindDataElemSKCDFHTP(g.s, g.k, g.c, g.d, g.f, g.h, g.t, p); }, Handle);
    list.SelectPreferred({CodeOf(state.Quenta.Griff), 3});
}

// Counterpart of FillQuentaHandleList that fixes the width instead of the depth, so g.b takes the
// place of g.t in the search.
void FillQuentaHandleListByWidth(TKatPickerState& state, std::uint8_t series, ChoiceList& list,
                                 std::int32_t width) {
    state.Quenta.Breite = width;
    const General g = GeneralOf(state, series);
    FillChoiceList(
        list, 0, 81,
        [&](std::int32_t p) { return FindDataElemSKCDFHBP(g.s, g.k, g.c, g.d, g.f, g.h, g.b, p); }, Handle);
    list.SelectPreferred({CodeOf(state.Quenta.Griff), 3});
}

void MakeQuentaKeyRecord(const TKatPickerState& state, std::uint8_t series, TDataElementArrayEntry& key) {
    const auto& q = state.Quenta;
    // Clears whatever the caller's record held, so handle and width are zero unless a caller sets
    // them after this function.
    key = TDataElementArrayEntry{};
    key.SetModellreihe(series);
    key.SetArtikelname(q.Artikel);
    key.SetAussenfarbe(q.Farbe1);
    key.SetFarbe(q.Farbe2);
    key.SetFront(q.Front);
    key.SetHoeheN(KeySize(q.Hoehe));
    key.SetTiefeN(KeySize(q.Tiefe));
}

std::int32_t MakeQuentaKeyRecordHandle(TKatPickerState& state, std::uint8_t series, int handleItem,
                                       TDataElementArrayEntry& key) {
    const General g = GeneralOf(state, series);
    // Resolved under the same front, height and depth as FillQuentaHandleList uses, so that the
    // item number refers to that list.
    StoreCode(
        state.Quenta.Griff,
        ResolveItem(
            handleItem,
            [&](std::int32_t n) { return NthOpt87ForSKCDFHT(g.s, g.k, g.c, g.d, g.f, g.h, g.t, n); },
            [&](std::int32_t p) { return FindDataElemSKCDFHTP(g.s, g.k, g.c, g.d, g.f, g.h, g.t, p); }));
    MakeQuentaKeyRecord(state, series, key);
    // Has to follow MakeQuentaKeyRecord, which resets the whole record and would wipe the handle.
    key.SetGriff(state.Quenta.Griff);
    return CodeOf(state.Quenta.Griff);
}

std::int32_t MakeQuentaKeyRecordWidth(TKatPickerState& state, std::uint8_t series, int widthItem,
                                      TDataElementArrayEntry& key) {
    const General g = GeneralOf(state, series);
    // Unlike front and handle, the width is kept as a plain number, so it is assigned without
    // StoreCode. The new value is then written to the key as well as returned.
    state.Quenta.Breite = ResolveItem(
        widthItem, [&](std::int32_t n) { return NthWidthForSKCDFHT(g.s, g.k, g.c, g.d, g.f, g.h, g.t, n); },
        [&](std::int32_t b) { return FindDataElemSKCDFHTB(g.s, g.k, g.c, g.d, g.f, g.h, g.t, b); });
    MakeQuentaKeyRecord(state, series, key);
    key.SetBreiteN(KeySize(state.Quenta.Breite));
    return state.Quenta.Breite;
}

std::uint8_t QuentaChosenType(const TKatPickerState& state) {
    return state.Quenta.Artikel;
}

}  // namespace kv
