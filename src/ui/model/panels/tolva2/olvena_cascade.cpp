// The choice cascade of Olvena.
#include "ui/model/panels/tolva2/olvena_cascade.h"

#include "catalogue/catalogue_text.h"
#include "catalogue/search/picker_queries.h"
#include "catalogue_texts.h"
#include "ui/model/panels/pickers/fixed_labels.h"

namespace kv {
namespace {

using U8 = std::uint8_t;

// Keeps only the low eight bits, so it suits the plinth, depth and handle codes, whose lists end
// at 81 or below. Front codes run past 255 and are cast to 16 bits instead; through this function
// 257 would become 1.
U8 B(std::int32_t code) {
    return static_cast<U8>(code);
}

// The state's codes as the Olvena queries take them (a no-code byte stays 255, which no row has).
struct Chosen {
    U8 kind, c, d;
    std::uint16_t front;
    U8 plinth, depth;
};

// Returns a copy that doesn't follow later writes to the state. The values are matched to the
// fields by position, and nearly all are bytes, so a swapped pair would still compile.
Chosen ChosenOf(const TKatPickerState& state) {
    const auto& o = state.Olvena;
    return {o.Art, o.Farbe1, o.Farbe2, o.Front, o.Sockel, o.TiefeCode};
}

}  // namespace

// Tests each front against the kind and the two colour codes already in the state, so those three
// must be set before this first step.
void FillOlvenaFrontList(TKatPickerState& state, std::uint8_t /*series*/, ChoiceList& list) {
    const Chosen k = ChosenOf(state);
    FillChoiceList(
        list, 0, 258,
        [&](std::int32_t f) { return FindOlvenaKey4(k.kind, k.c, k.d, static_cast<std::uint16_t>(f)); },
        [](std::int32_t f) { return CodeText(kFrontNamen, f); });
    list.SelectPreferred({CodeOf(state.Olvena.Front), 1});
}

// Commits the choice made in the previous list before filling its own, as the depth and handle
// steps do too. The steps therefore have to run in the order front, plinth, depth, handle, key
// record.
void FillOlvenaPlinthList(TKatPickerState& state, std::uint8_t /*series*/, ChoiceList& list, int frontItem) {
    Chosen k = ChosenOf(state);
    StoreCode(
        state.Olvena.Front,
        ResolveItem(
            frontItem, [&](std::int32_t n) { return NextOlvenaKeyValue4(k.kind, k.c, k.d, n); },
            [&](std::int32_t f) { return FindOlvenaKey4(k.kind, k.c, k.d, static_cast<std::uint16_t>(f)); }));
    // The front just stored is not in the earlier copy; without this second read the plinths would
    // be looked up for the previous front.
    k = ChosenOf(state);
    FillChoiceList(
        list, 0, 2, [&](std::int32_t p) { return FindOlvenaKey5(k.kind, k.c, k.d, k.front, B(p)); },
        [](std::int32_t p) { return CodeText(kOlvenaSockel, p); });
    list.SelectPreferred({CodeOf(state.Olvena.Sockel), 2});
}

void FillOlvenaDepthList(TKatPickerState& state, std::uint8_t /*series*/, ChoiceList& list, int plinthItem) {
    Chosen k = ChosenOf(state);
    StoreCode(
        state.Olvena.Sockel,
        ResolveItem(
            plinthItem, [&](std::int32_t n) { return NextOlvenaKeyValue5(k.kind, k.c, k.d, k.front, n); },
            [&](std::int32_t p) { return FindOlvenaKey5(k.kind, k.c, k.d, k.front, B(p)); }));
    // Read again so that k.plinth is the plinth stored above, which the six-part lookup below
    // needs.
    k = ChosenOf(state);
    FillChoiceList(
        list, 0, 5, [&](std::int32_t t) { return FindOlvenaKey6(k.kind, k.c, k.d, k.front, k.plinth, B(t)); },
        [](std::int32_t t) { return FixedLabel(FixedLabelList::OlvenaTiefe, t); });
    list.SelectPreferred({CodeOf(state.Olvena.TiefeCode), 3});
}

// The last list: its lookup uses the whole chain of codes, so an outdated front, plinth or depth
// in the state would change which handles are offered.
void FillOlvenaHandleList(TKatPickerState& state, std::uint8_t /*series*/, ChoiceList& list, int depthItem) {
    Chosen k = ChosenOf(state);
    StoreCode(state.Olvena.TiefeCode,
              ResolveItem(
                  depthItem,
                  [&](std::int32_t n) { return NextOlvenaKeyValue6(k.kind, k.c, k.d, k.front, k.plinth, n); },
                  [&](std::int32_t t) { return FindOlvenaKey6(k.kind, k.c, k.d, k.front, k.plinth, B(t)); }));
    k = ChosenOf(state);
    FillChoiceList(
        list, 0, 81,
        [&](std::int32_t g) { return FindOlvenaKey7(k.kind, k.c, k.d, k.front, k.plinth, k.depth, B(g)); },
        [](std::int32_t g) { return CodeText(kGriffNamen, g); });
    list.SelectPreferred({CodeOf(state.Olvena.Griff), 3});
}

std::uint8_t MakeOlvenaKeyRecord(TKatPickerState& state, std::uint8_t /*series*/, int handleItem,
                                 TOlvenaDataEntry& key) {
    // One copy is enough here, because the handle being resolved is not one of its fields.
    const Chosen k = ChosenOf(state);
    StoreCode(state.Olvena.Griff,
              ResolveItem(
                  handleItem,
                  [&](std::int32_t n) {
                      return NextOlvenaKeyValue7(k.kind, k.c, k.d, k.front, k.plinth, k.depth, n);
                  },
                  [&](std::int32_t g) {
                      return FindOlvenaKey7(k.kind, k.c, k.d, k.front, k.plinth, k.depth, B(g));
                  }));
    const auto& o = state.Olvena;
    // Clears whatever the caller's record held, so fields outside the seven set below don't keep
    // old values.
    key = TOlvenaDataEntry{};
    key.SetArtikelname(o.Art);
    key.SetAussenfarbe(o.Farbe1);
    key.SetFarbe(o.Farbe2);
    key.SetFront(o.Front);
    key.SetSockel(o.Sockel);
    key.SetTiefeCode(o.TiefeCode);
    key.SetGriff(o.Griff);
    return o.Griff;
}

}  // namespace kv
