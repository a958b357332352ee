// The choice cascade of the Fennor panel.
#include "ui/model/panels/spezial/fennor_cascade.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue_texts.h"
#include "elements/fennor/fennor_element.h"

namespace kv {
namespace {

// Offers, for the panel, the values that carcass rows of the catalogue really hold, each step
// narrowed by the choices before it. Every fill routine after the height list first writes the
// preceding choice into the shared picker state, then builds its own list from it, so they run in
// the order height, width, carcass colour, fronts, handle. Item numbers are turned back into codes
// either by counting through the same flags that built the list or, for the fronts, through a
// colour table kept in the state. The remembered fronts and handle enter the state only through
// SetFennorFrontsAndHandle.
constexpr std::uint8_t kKorpusArt = 68;   // the made-to-measure carcass
constexpr std::uint8_t kTuerArt = 10;     // a door front
constexpr std::uint8_t kOptionGlas = 21;  // the door option whose glass and mirror colours are refused
constexpr std::array<std::uint8_t, 14> kRefusedUnderGlas = {40, 43, 44, 46, 49, 50, 52,
                                                            53, 54, 55, 56, 60, 62, 63};

// Gate of the fill routines: for another series they return before the state or the list is
// touched.
bool IsFennor(std::uint8_t series) {
    return series == 29 || series == 30;
}

// The return type follows the state, so a const state yields a const table and one helper serves
// both the routine that writes the table and the look-up that reads it.
template <typename State>
auto& TableOf(State& state, int listNumber) {
    if (listNumber != 1 && listNumber != 2) throw ERangeError();
    return listNumber == 1 ? state.Fennor.Liste1 : state.Fennor.Liste2;
}

// The choices that narrow the carcass rows; kAny leaves a field open (a choice that resolved to no code
// matches no row).
constexpr std::int32_t kAny = std::numeric_limits<std::int32_t>::min();
// Call sites name just the fields they constrain and the rest keep kAny: {.height = 229} tests the
// height and lets every colour, handle and width through.
struct CarcassChoice {
    std::int32_t colour = kAny, height = kAny, handle = kAny, width = kAny;
};

// Which values 0..last of one field the carcass rows of the series with the choices hold. The table sorts
// these rows by colour, front, height, plinth, depth and handle before their width, so the sorted prefix
// searches by height and width (or colour, height and width) land beside rows that exist and the panel
// would offer widths by where unrelated rows happen to lie: every carcass row of the series is tested
// instead.
template <typename Field>
std::vector<bool> CarcassValues(std::uint8_t series, const CarcassChoice& choice, Field field,
                                std::int32_t last) {
    const auto fits = [](std::int32_t wanted, std::int32_t value) {
        return wanted == kAny || wanted == value;
    };
    // One flag more than last, because last itself is a valid index. Several rows with the same
    // value set the same flag, so a value is listed once however many rows carry it.
    std::vector<bool> held(static_cast<std::size_t>(last) + 1, false);
    const DataElemRows carcasses = DataElemRowsOf(series, kKorpusArt);
    // The row range is half open: end is the first row after the group.
    for (std::int32_t r = carcasses.first; r < carcasses.end; ++r) {
        const TDataElementArrayEntry& row = DataElementArray[r];
        if (!fits(choice.colour, row.Aussenfarbe()) || !fits(choice.height, row.HoeheN()) ||
            !fits(choice.handle, row.Griff()) || !fits(choice.width, row.BreiteN()))
            continue;
        const std::int32_t value = field(row);
        // Values outside 0..last are dropped here, which keeps the index inside the vector.
        if (value >= 0 && value <= last) held[static_cast<std::size_t>(value)] = true;
    }
    return held;
}

// The carcass colour list, the front list and NthFennorCarcassColour all take their flags from
// here; item numbers agree between them because height and width are applied identically.
std::vector<bool> CarcassColours(std::uint8_t series, std::int32_t height, std::int32_t width) {
    return CarcassValues(
        series, {.height = height, .width = width},
        [](const TDataElementArrayEntry& r) { return r.Aussenfarbe(); }, 64);
}

// The carcass colour narrows the handles too, so it must be resolved into the state before the
// handles are listed or looked up.
std::vector<bool> CarcassHandles(std::uint8_t series, std::int32_t korpus, std::int32_t height,
                                 std::int32_t width) {
    return CarcassValues(
        series, {.colour = korpus, .height = height, .width = width},
        [](const TDataElementArrayEntry& r) { return r.Griff(); }, 81);
}

// The n-th (from 0) value that held marks, 0 when there are fewer.
std::int32_t NthHeld(const std::vector<bool>& held, int n) {
    // Counts marked values only. With 2, 7 and 9 marked, n = 1 passes 2 (seen becomes 1) and
    // returns 7.
    int seen = 0;
    for (std::size_t v = 0; v < held.size(); ++v)
        if (held[v] && seen++ == n) return static_cast<std::int32_t>(v);
    // This 0 looks the same as a marked value 0, so a caller that must tell them apart has to test
    // the flag as well.
    return 0;
}

std::string ColourName(std::int32_t c) {
    return CodeText(kFarbNamen, c);
}

// The door options the width allows, in the order they are yielded.
template <typename Visit>
void ForEachOption(std::int32_t width, Visit visit) {
    // Each search starts one above the option just visited, and a result of 0 ends the walk, so
    // visit is never called with option 0.
    for (std::uint8_t option = FennorGriffZulaessig(width, 0); option != 0;
         option = FennorGriffZulaessig(width, option + 1))
        visit(option);
}

}  // namespace

// Colours 0 and 14 are refused in every case, and 21 as soon as a door option is involved. The
// table colours fall away under option 21 alone: 40 is refused there but passes under option 10.
bool FennorFrontColourAllowed(std::uint8_t colour, std::uint8_t option) {
    if (colour == 0 || colour == 14) return false;
    // This test must come before the one for colour 21, which is allowed while no option is
    // walked.
    if (option == 0) return true;
    if (colour == 21) return false;
    return option != kOptionGlas ||
           std::find(kRefusedUnderGlas.begin(), kRefusedUnderGlas.end(), colour) == kRefusedUnderGlas.end();
}

// Nothing is stored here; the chosen height reaches the state when the width list is filled.
void FillFennorHeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list) {
    if (!IsFennor(series)) return;
    // The flags run from 0 so that a height is its own index. Heights below 150 may be marked but
    // are not offered.
    const std::vector<bool> heights = CarcassValues(
        series, {}, [](const TDataElementArrayEntry& r) { return r.HoeheN(); }, 250);
    FillChoiceList(
        list, 150, 250, [&](std::int32_t h) { return heights[static_cast<std::size_t>(h)]; }, NumberCaption);
    list.SelectPreferred({state.Fennor.Hoehe, 229});
}

void FillFennorWidthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t height) {
    if (!IsFennor(series)) return;
    // Stored before the selection is made, so the state matches the height these widths belong to.
    state.Fennor.Hoehe = height;
    // Only the height narrows the rows, since colour and handle are chosen later in the cascade.
    const std::vector<bool> widths = CarcassValues(
        series, {.height = height}, [](const TDataElementArrayEntry& r) { return r.BreiteN(); }, 400);
    FillChoiceList(
        list, 1, 400, [&](std::int32_t b) { return widths[static_cast<std::size_t>(b)]; }, NumberCaption);
    list.SelectPreferred({state.Fennor.Breite, 226});
}

void FillFennorCarcassColourList(TKatPickerState& state, std::uint8_t series, ChoiceList& list,
                                 std::int32_t height, std::int32_t width) {
    if (!IsFennor(series)) return;
    state.Fennor.Breite = width;
    // Evaluated once before the list is filled; the predicate then just reads a flag for each of
    // the 65 codes.
    const std::vector<bool> colours = CarcassColours(series, height, width);
    FillChoiceList(
        list, 0, 64, [&](std::int32_t c) { return colours[static_cast<std::size_t>(c)]; }, ColourName);
    list.SelectPreferred({CodeOf(state.Fennor.Korpus), 2});
}

// Items are added option by option, so their order is not the order of the colour codes. That is
// why each colour's position is recorded in the table, which FennorFrontColourAt searches later.
void FillFennorFrontColourList(TKatPickerState& state, std::uint8_t series, int listNumber, ChoiceList& list,
                               std::int32_t height, std::int32_t width, int carcassItem) {
    if (!IsFennor(series)) return;
    // A list number other than 1 or 2 throws here, before the carcass colour, the list or the
    // table is changed.
    auto& table = TableOf(state, listNumber);
    const std::vector<bool> colours = CarcassColours(series, height, width);
    // Turns the item into a code with the flags of the carcass colour list. The second callback
    // checks a code against those flags, because NthHeld answers 0 both for a real colour 0 and
    // for an item past the end.
    StoreCode(state.Fennor.Korpus,
              ResolveItem(
                  carcassItem, [&](std::int32_t n) { return NthHeld(colours, n); },
                  [&](std::int32_t c) { return c >= 0 && c <= 64 && colours[static_cast<std::size_t>(c)]; }));
    const std::int32_t korpus = CodeOf(state.Fennor.Korpus);
    list.Clear();
    // An entry of -1 means the colour is not in the list. Entries left from an earlier fill would
    // make offer skip colours and would tie old item numbers to them.
    table.Fill(-1);
    const std::int32_t remembered = listNumber == 1 ? state.Fennor.Front1 : state.Fennor.Front2;
    bool selected = false;
    // Selects the remembered colour whenever it turns up, even if the default of list 2 was
    // selected before it, so the remembered choice wins whatever the order.
    const auto add = [&](std::int32_t colour) {
        // The count before the insertion is the index the new item gets.
        const int index = list.Count();
        list.Add(colour, ColourName(colour));
        table[colour] = index;
        if (colour == remembered) {
            list.Select(index);
            selected = true;
        }
    };
    const auto offer = [&](std::int32_t colour, std::uint8_t option) {
        // The range is tested before the cast to eight bits, since 258 would otherwise turn into
        // colour 2, and before the colour is used as a table index.
        if (colour < 0 || colour > 64) return;
        // A colour already listed under an earlier option keeps its first position. One refused
        // under this option stays at -1 and can still be added by a later option that allows it.
        if (!FennorFrontColourAllowed(static_cast<std::uint8_t>(colour), option) || table[colour] >= 0)
            return;
        add(colour);
        // List 2 starts on the carcass colour (series 29) or colour 53 (series 30).
        if (listNumber == 2 && !selected && colour == (series == 29 ? korpus : 53)) {
            list.Select(list.Count() - 1);
            selected = true;
        }
    };
    // In series 30 the first front always follows the carcass, so its colour is the single item.
    // It goes through add directly, without the test of FennorFrontColourAllowed.
    if (series == 30 && listNumber == 1) {
        if (korpus != kNoCode) add(korpus);
        list.Select(0);
        return;
    }
    ForEachOption(width, [&](std::uint8_t option) {
        if (series == 29) {
            // Series 29 finds door rows in two ways: by colour, then by front code, which
            // FennorOptionCode translates into a colour. Colours found both ways are listed once,
            // through the table check in offer.
            for (std::int32_t c = 0; c <= 64; ++c)
                if (FindDataElemSKDU(series, kTuerArt, c, option)) offer(c, option);
            for (std::int32_t f = 0; f <= 258; ++f)
                if (FindDataElemSKFU(series, kTuerArt, f, option)) offer(FennorOptionCode(f), option);
        } else {
            // Series 30 looks up the front colour together with the carcass colour, so a different
            // carcass can give a different second list.
            for (std::int32_t c = 1; c <= 64; ++c)
                if (FindDataElemSKCDU(series, kTuerArt, korpus, c, option)) offer(c, option);
        }
    });
    // Neither the remembered colour nor the default of list 2 was offered, so the first item is
    // taken.
    if (!selected) list.Select(0);
}

// Reads the carcass colour that FillFennorFrontColourList resolved, so it has to run after that
// routine.
void FillFennorHandleList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t height,
                          std::int32_t width) {
    if (!IsFennor(series)) return;
    state.Fennor.Breite = width;
    const std::int32_t korpus = CodeOf(state.Fennor.Korpus);
    const std::vector<bool> handles = CarcassHandles(series, korpus, height, width);
    FillChoiceList(
        list, 0, 81, [&](std::int32_t p) { return handles[static_cast<std::size_t>(p)]; },
        [](std::int32_t p) { return CodeText(kGriffNamen, p); });
    list.SelectPreferred({CodeOf(state.Fennor.Griff), 19});
}

// Uses the state not at all, so height and width must be those the list was filled with. A number
// past the end gives 0.
std::uint8_t NthFennorCarcassColour(std::uint8_t series, std::int32_t height, std::int32_t width, int n) {
    return static_cast<std::uint8_t>(NthHeld(CarcassColours(series, height, width), n));
}

// Valid for the list as last filled. A listed item was recorded under exactly one colour, so the
// first match is the only one.
std::uint8_t FennorFrontColourAt(const TKatPickerState& state, int listNumber, int item) {
    const auto& table = TableOf(state, listNumber);
    for (std::int32_t c = 0; c <= 64; ++c)
        if (table[c] == item) return static_cast<std::uint8_t>(c);
    return 0;
}

// Counts through the flags the handle list was built from. Changing the carcass colour in the
// state between filling and look-up would shift the numbers.
std::uint8_t NthFennorHandle(const TKatPickerState& state, std::uint8_t series, std::int32_t height,
                             std::int32_t width, int n) {
    const std::int32_t korpus = CodeOf(state.Fennor.Korpus);
    return static_cast<std::uint8_t>(NthHeld(CarcassHandles(series, korpus, height, width), n));
}

// These values are the ones the next fill tries to select: the fronts by exact colour, the handle
// ahead of its default.
void SetFennorFrontsAndHandle(TKatPickerState& state, std::uint8_t front1, std::uint8_t front2,
                              std::uint8_t handle) {
    state.Fennor.Front1 = front1;
    state.Fennor.Front2 = front2;
    state.Fennor.Griff = handle;
}

}  // namespace kv
