// The choice-list model, the item-to-code resolution of the list pattern, and the picker state's reset.
#include <gtest/gtest.h>

#include <vector>

#include "base/runtime_error.h"
#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {
namespace {

// Of the codes 0 to 9, those that leave 1 when divided by 3 are listed, so codes 1, 4 and 7 sit at
// indices 0, 1 and 2.
TEST(ChoiceListTest, SelectsTheFirstListedPreferenceElseItemZero) {
    ChoiceList list;
    FillChoiceList(
        list, 0, 9, [](std::int32_t c) { return c % 3 == 1; }, NumberCaption);  // 1, 4, 7
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(1).caption, "4");

    const struct {
        std::vector<std::int32_t> preferences;
        int selected;
    } cases[] = {
        {{7, 4}, 2},        // remembered listed
        {{5, 4}, 1},        // remembered gone: the default
        {{5, 6}, 0},        // neither: the first item
        {{kNoCode, 1}, 0},  // no code never counts as listed
    };
    for (const auto& c : cases) {
        // Starting each case on item 1 means an expected 0 or 2 has to come from SelectPreferred,
        // not from what the case before left selected.
        list.Select(1);
        if (c.preferences.size() == 2) list.SelectPreferred({c.preferences[0], c.preferences[1]});
        EXPECT_EQ(list.SelectedIndex(), c.selected);
    }
}

TEST(ChoiceListTest, AnEmptyListSelectsItemZeroAndHasNoCode) {
    ChoiceList list;
    FillChoiceList(
        list, 0, 5, [](std::int32_t) { return false; }, NumberCaption);
    // No preference can match in an empty list, so the index falls back to 0 although there is no
    // item 0, and the code has to come back as kNoCode. Select is stricter and throws for index 1.
    list.SelectPreferred({1, 2});
    EXPECT_EQ(list.SelectedIndex(), 0);
    EXPECT_EQ(list.SelectedCode(), kNoCode);
    EXPECT_THROW(list.Select(1), ERangeError);
}

TEST(ChoiceListTest, AnItemBeyondTheListResolvesToNoCode) {
    // Values 3 and 64 exist; the next-value query repeats the top of its range past the last one.
    const auto exists = [](std::int32_t v) { return v == 3 || v == 64; };
    // Asking for the value after 64 gives 64 again. Item 2 must therefore resolve to kNoCode, or
    // the repeated 64 would pass for a third value.
    const auto next = [](std::int32_t n) { return n == 0 ? 3 : 64; };
    EXPECT_EQ(ResolveItem(0, next, exists), 3);
    EXPECT_EQ(ResolveItem(1, next, exists), 64);
    EXPECT_EQ(ResolveItem(2, next, exists), kNoCode);
    EXPECT_EQ(ResolveItem(-1, next, exists), kNoCode);
    // Nothing exists: item 0 of the empty list resolves to no code.
    EXPECT_EQ(ResolveItem(
                  0, [](std::int32_t) { return 64; }, [](std::int32_t) { return false; }),
              kNoCode);
}

TEST(ChoiceListTest, NoCodeIsStoredAsAValueNoRowHas) {
    // kNoCode becomes the highest value of the unsigned types and -1 in the signed one, and CodeOf
    // turns 255 and 65535 back into kNoCode. 300 does not fit in eight bits, so it throws instead
    // of being cut to 44.
    std::uint8_t byte = 7;
    std::uint16_t word = 7;
    std::int32_t size = 7;
    StoreCode(byte, kNoCode);
    StoreCode(word, kNoCode);
    StoreCode(size, kNoCode);
    EXPECT_EQ(byte, 255);
    EXPECT_EQ(word, 65535);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(CodeOf(byte), kNoCode);
    EXPECT_EQ(CodeOf(word), kNoCode);
    EXPECT_THROW(StoreCode(byte, 300), ERangeError);
}

TEST(KatPickerStateTest, ResetSetsTheDepthAndFennorFrontsAndKeepsTheTables) {
    TKatPickerState state;
    state.Quenta.Hoehe = 223;
    state.Tesk3.Artikel = 5;
    state.Tesk3.TiefeCode = 4;
    state.Tesk3.TuerenArt = 3;
    state.Tesk3.Griff = 9;
    state.Tesk3.HoehenCodes[2] = 7;
    state.Olvena.Griff = 3;
    state.Tolva2.DataTiefe = 200;
    state.Palvo.Sockel = 1;
    state.Fennor.Korpus = 2;
    state.Fennor.Griff = 19;
    state.Fennor.Liste1[5] = 1;
    state.Fennor.Liste2[64] = 0;

    KatPickerStateReset(state);

    EXPECT_EQ(state.Tesk3.TiefeCodeGewaehlt, 6);
    EXPECT_EQ(state.Fennor.Front1, 255);
    EXPECT_EQ(state.Fennor.Front2, 255);
    EXPECT_EQ(state.Tesk3.HoehenCodes[2], 7);
    EXPECT_EQ(state.Fennor.Liste1[5], 1);
    EXPECT_EQ(state.Fennor.Liste2[64], 0);
    // The braces widen the narrower fields to int, because a braced list in a range-for needs a
    // single element type. TiefeCode goes to 0 here while TiefeCodeGewaehlt goes to 6.
    for (const int value :
         {state.Quenta.Hoehe, int{state.Tesk3.Artikel}, int{state.Tesk3.TiefeCode},
          int{state.Tesk3.TuerenArt}, int{state.Tesk3.Griff}, int{state.Olvena.Griff}, state.Tolva2.DataTiefe,
          int{state.Palvo.Sockel}, int{state.Fennor.Korpus}, int{state.Fennor.Griff}})
        EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace kv
