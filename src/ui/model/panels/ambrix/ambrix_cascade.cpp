// The choice cascade of the Ambrix panel.
#include "ui/model/panels/ambrix/ambrix_cascade.h"

#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue_texts.h"
#include "ui/model/panels/tolva2/tolva2_cascade.h"

namespace kv {

// The type is kept in the state because the height list and the key record read it from there
// instead of taking it as a parameter. Farbe1 is only read here, so an earlier colour stays
// selected if the new type offers it.
void FillAmbrixColourList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::uint8_t type) {
    state.Quenta.Artikel = type;
    FillChoiceList(
        list, 0, 64, [&](std::int32_t c) { return FindDataElemSKC(series, type, c); },
        [](std::int32_t c) { return CodeText(kFarbNamen, c); });
    list.SelectPreferred({CodeOf(state.Quenta.Farbe1), 2, 14});
}

// Storing the type here is what MakeAmbrixFrontKeyRecord later relies on. The remembered front is
// tried before the default.
void FillAmbrixFrontList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::uint8_t type) {
    state.Quenta.Artikel = type;
    FillChoiceList(
        list, 0, 258, [&](std::int32_t f) { return FindDataElemSKF(series, type, f); },
        [](std::int32_t f) { return CodeText(kFrontNamen, f); });
    list.SelectPreferred({CodeOf(state.Quenta.Front), 256});
}

// Needs the type stored by FillAmbrixColourList, and must itself run before MakeAmbrixKeyRecord,
// which reads the colour stored here.
void FillAmbrixHeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int colourItem) {
    const std::uint8_t type = state.Quenta.Artikel;
    StoreCode(state.Quenta.Farbe1,
              ResolveItem(
                  colourItem, [&](std::int32_t n) { return NthColour1ForSK(series, type, n); },
                  [&](std::int32_t c) { return FindDataElemSKC(series, type, c); }));
    // Read back only after the store, so the heights are filtered by the colour just resolved, not
    // the previous one.
    const std::int32_t colour = CodeOf(state.Quenta.Farbe1);
    FillChoiceList(
        list, 0, 300, [&](std::int32_t h) { return FindDataElemSKCH(series, type, colour, h); },
        NumberCaption);
    list.SelectPreferred({state.Quenta.Hoehe, 222});
}

// The key carries the four fields that the carcass walk of the gallery compares: series, type,
// first colour and height.
std::int32_t MakeAmbrixKeyRecord(TKatPickerState& state, std::uint8_t series, int heightItem,
                                 TDataElementArrayEntry& key) {
    const std::uint8_t type = state.Quenta.Artikel;
    const std::int32_t colour = CodeOf(state.Quenta.Farbe1);
    // Both lookups use the same series, type and colour as the height list, so the item is
    // resolved among the heights that were offered.
    state.Quenta.Hoehe = ResolveItem(
        heightItem, [&](std::int32_t n) { return NthHeightForSKC(series, type, colour, n); },
        [&](std::int32_t h) { return FindDataElemSKCH(series, type, colour, h); });
    // Clears whatever the caller's record held, so fields not set below stay zero in the key.
    key = TDataElementArrayEntry{};
    key.SetModellreihe(series);
    key.SetArtikelname(type);
    key.SetAussenfarbe(state.Quenta.Farbe1);
    key.SetHoeheN(KeySize(state.Quenta.Hoehe));
    return state.Quenta.Hoehe;
}

// The counterpart for doors: neither colour nor height enters the key, and the gallery's door walk
// takes the height from the first row it finds.
std::int32_t MakeAmbrixFrontKeyRecord(TKatPickerState& state, std::uint8_t series, int frontItem,
                                      TDataElementArrayEntry& key) {
    const std::uint8_t type = state.Quenta.Artikel;
    StoreCode(state.Quenta.Front,
              ResolveItem(
                  frontItem, [&](std::int32_t n) { return NthFrontForSK(series, type, n); },
                  [&](std::int32_t f) { return FindDataElemSKF(series, type, f); }));
    key = TDataElementArrayEntry{};
    key.SetModellreihe(series);
    key.SetArtikelname(type);
    key.SetFront(state.Quenta.Front);
    return CodeOf(state.Quenta.Front);
}

}  // namespace kv
