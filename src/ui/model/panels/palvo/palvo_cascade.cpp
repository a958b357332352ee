// The choice cascade of the Palvo panel.
#include "ui/model/panels/palvo/palvo_cascade.h"

#include <algorithm>
#include <array>

#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue_texts.h"
#include "ui/model/panels/tolva2/tolva2_cascade.h"

namespace kv {
namespace {

// Offers the heights and plinths that the catalogue has for the chosen kind and colours, and
// builds the search key for the gallery. The functions pass the choice along in state.Palvo: the
// plinth list first stores the height selected in the height list, and the key record first stores
// the selected plinth. They must therefore run in the order height, plinth, key, with kind and
// colours already in the state.
constexpr std::array<std::uint8_t, 11> kTypesWithoutHeight = {4,   10,  12,  32,  51, 108,
                                                              109, 110, 111, 112, 114};
constexpr std::uint8_t kTypeOnePlinth = 51;

struct General {
    std::uint8_t s, k;
    std::int32_t c, d, h;
};

// A snapshot by value: it does not follow later changes of the state and has to be taken again
// after one.
General GeneralOf(const TKatPickerState& state, std::uint8_t series) {
    const auto& p = state.Palvo;
    return {series, p.Artikel, p.Farbe1, p.Farbe2, p.Hoehe};
}

}  // namespace

bool PalvoTypeWithoutHeight(std::uint8_t type) {
    return std::find(kTypesWithoutHeight.begin(), kTypesWithoutHeight.end(), type) !=
           kTypesWithoutHeight.end();
}

void FillPalvoHeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list) {
    list.Clear();
    if (series == 55) {
        const General g = GeneralOf(state, series);
        FillChoiceList(
            list, 0, 300, [&](std::int32_t h) { return FindDataElemSKCDH(g.s, g.k, g.c, g.d, h); },
            NumberCaption);
        // The height chosen before is tried first, and 222 serves when it is not on offer.
        list.SelectPreferred({state.Palvo.Hoehe, 222});
    }
    // Comes after the series test and replaces its result, so type 10 shows "-" even in series 55.
    if (PalvoTypeWithoutHeight(state.Palvo.Artikel)) {
        list.Clear();
        list.Add(kNoCode, "-");
        list.Select(0);
    }
}

void FillPalvoPlinthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int heightItem) {
    General g = GeneralOf(state, series);
    state.Palvo.Hoehe = ResolveItem(
        heightItem, [&](std::int32_t n) { return NthHeightForSKCD(g.s, g.k, g.c, g.d, n); },
        [&](std::int32_t h) { return FindDataElemSKCDH(g.s, g.k, g.c, g.d, h); });
    // Taken again because the height has just been stored; with the old snapshot the plinths would
    // be looked up for the previous height.
    g = GeneralOf(state, series);
    const auto caption = [](std::int32_t o) { return CodeText(kSockelNamen, o); };
    // Returns before the table is asked for plinths, but after the height is resolved, which the
    // key record still needs.
    if (state.Palvo.Artikel == kTypeOnePlinth) {
        list.Clear();
        list.Add(0, caption(0));
        list.Select(0);
        return;
    }
    FillChoiceList(
        list, 0, 45, [&](std::int32_t o) { return FindDataElemSKCDHO(g.s, g.k, g.c, g.d, g.h, o); }, caption);
    // The stored plinth is kept if the new height offers it, otherwise option 1 is preferred.
    list.SelectPreferred({CodeOf(state.Palvo.Sockel), 1});
}

std::int32_t MakePalvoKeyRecord(TKatPickerState& state, std::uint8_t series, int plinthItem,
                                TDataElementArrayEntry& key) {
    // One snapshot is enough here, as the plinth stored next is not part of it.
    const General g = GeneralOf(state, series);
    StoreCode(state.Palvo.Sockel,
              ResolveItem(
                  plinthItem, [&](std::int32_t n) { return NthOpt85ForSKCDH(g.s, g.k, g.c, g.d, g.h, n); },
                  [&](std::int32_t o) { return FindDataElemSKCDHO(g.s, g.k, g.c, g.d, g.h, o); }));
    const auto& p = state.Palvo;
    // Clears whatever the caller's record held, so that fields not set below are zero in the
    // search.
    key = TDataElementArrayEntry{};
    key.SetModellreihe(series);
    key.SetArtikelname(p.Artikel);
    key.SetAussenfarbe(p.Farbe1);
    key.SetFarbe(p.Farbe2);
    key.SetHoeheN(KeySize(p.Hoehe));
    key.SetSockel(p.Sockel);
    return CodeOf(p.Sockel);
}

}  // namespace kv
