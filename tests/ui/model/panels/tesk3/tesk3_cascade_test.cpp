// The Tesk3 panel's cascade: front fallbacks, the height order and height map, the depth choice, and a
// walk from the type to the key record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_order.h"
#include "catalogue/tesk3/tesk3_search.h"
#include "support/catalogue_fixture.h"
#include "support/row_bytes.h"
#include "ui/model/panels/tesk3/tesk3_cascade.h"

namespace kv {
namespace {

// Publishes small tesk3 catalogues and checks the panel's cascade as it fills the front, height,
// depth, door type and handle lists. The fills share one picker state. It holds the type and
// colours set by Choose and the remembered choices, and the height fill adds a map from list
// position to height code. The order matters, because the depth fill finds its height through that
// map. The full walks pass the selected position of one list on to the next fill, and end by
// building a key record and searching the table with it.
std::vector<std::int32_t> Codes(const ChoiceList& list) {
    std::vector<std::int32_t> out;
    for (const ChoiceItem& item : list.Items()) out.push_back(item.code);
    return out;
}

std::vector<std::string> Captions(const ChoiceList& list) {
    std::vector<std::string> out;
    for (const ChoiceItem& item : list.Items()) out.push_back(item.caption);
    return out;
}

// GoogleTest builds a new fixture for each test, so remembered choices do not carry over from one
// test to another. Within a test the state persists from fill to fill, and the cascade depends on
// that.
class Tesk3CascadeTest : public ::testing::Test {
protected:
    void SetUp() override { KatPickerStateReset(state); }
    // Sets only the type and the two colours; remembered front, height and depth keep their
    // values, so a test that needs defaults again has to reset the state first.
    void Choose(std::uint8_t type, std::uint8_t first, std::uint8_t second) {
        state.Tesk3.Artikel = type;
        state.Tesk3.Farbe1 = first;
        state.Tesk3.Farbe2 = second;
    }
    test::CatalogueScope catalogue;
    TKatPickerState state;
    ChoiceList fronts, heights, depths, doors, handles;
};

TEST_F(Tesk3CascadeTest, ARememberedFrontGoneFallsBackToTheDefaultFrontElseTheFirstItem) {
    catalogue.Publish(
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=1\n"
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=5\n"
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=9\n"
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=4 Farbe=4 Front=5\n"
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=4 Farbe=4 Front=9\n"
        "tesk3 Modellreihe=3 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=1\n"
        "tesk3 Modellreihe=3 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=180\n"
        "tesk3 Modellreihe=3 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=200\n");
    const struct {
        std::uint8_t series, colour;
        std::uint16_t front, frontSerie3;
        std::int32_t selected;
    } cases[] = {
        {1, 2, 9, 0, 9},      // remembered and listed
        {1, 2, 7, 0, 1},      // gone: front 1
        {1, 4, 7, 0, 5},      // front 1 not listed either: the first item
        {3, 2, 200, 7, 180},  // series 3 goes by its own memory and defaults to 180
        {3, 2, 0, 200, 200},
    };
    for (const auto& c : cases) {
        Choose(1, c.colour, c.colour);
        // Both memories are set on every pass, so nothing is left over from the case before. In
        // the fourth case Front is 200, which series 3 does list, yet 180 is expected, because
        // only FrontSerie3 = 7 counts there.
        state.Tesk3.Front = c.front;
        state.Tesk3.FrontSerie3 = c.frontSerie3;
        FillTesk3FrontList(state, c.series, fronts);
        EXPECT_EQ(fronts.SelectedCode(), c.selected) << int{c.series} << " " << c.front;
    }
}

TEST_F(Tesk3CascadeTest, Series47ListsHeightsBySizeAndTheDepthListReadsTheHeightMap) {
    std::string lines;
    // Height 7 gets depth 5 here and depth 8 from the extra row below, while the other heights get
    // depth 1. The depth list therefore shows which height was really used.
    for (const int height : {1, 2, 3, 4, 6, 7, 10})
        lines += "tesk3 Modellreihe=47 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=1 HoeheCode=" +
                 std::to_string(height) + " TiefeCode=" + (height == 7 ? "5" : "1") + "\n";
    lines += "tesk3 Modellreihe=47 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=1 HoeheCode=7 TiefeCode=8\n";
    catalogue.Publish(lines);
    Choose(1, 2, 2);
    FillTesk3FrontList(state, 47, fronts);
    FillTesk3HeightList(state, 47, heights, fronts.SelectedIndex());
    // The expected order is neither by code nor a plain sort of the captions: code 10 (236) comes
    // last, after code 3 (239).
    EXPECT_EQ(Codes(heights), (std::vector<std::int32_t>{4, 1, 7, 2, 6, 3, 10}));
    EXPECT_EQ(Captions(heights), (std::vector<std::string>{"197", "201", "223", "226", "235", "239", "236"}));
    EXPECT_EQ(heights.SelectedCode(), 2);  // nothing remembered: code 2
    // The height fill writes the map along with the list: position 2 holds code 7. Seven heights
    // take positions 0 to 6, so position 7 is the first unused one and must hold the filler 255.
    EXPECT_EQ(state.Tesk3.HoehenCodes[2], 7);
    EXPECT_EQ(state.Tesk3.HoehenCodes[7], 255);  // past the list

    // Position 2 is passed instead of the selected one (code 2 at position 3), so height 7 can
    // only come from the map. The fill also stores the height it found in HoeheCode.
    FillTesk3DepthList(state, 47, depths, 2);
    EXPECT_EQ(state.Tesk3.HoeheCode, 7);
    EXPECT_EQ(Captions(depths), (std::vector<std::string>{"41", "69"}));
    EXPECT_EQ(depths.SelectedCode(), 5);  // neither chosen (6) nor default (2) listed: the first
    // An item past the height list resolves to no height, and the depth list stays empty.
    FillTesk3DepthList(state, 47, depths, 9);
    EXPECT_EQ(depths.Count(), 0);

    // A plain series lists in code order and prefers 2, then 5.
    catalogue.Publish(
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=1 HoeheCode=3\n"
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=1 HoeheCode=5\n"
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=1 HoeheCode=9\n");
    // The depth fills above wrote HoeheCode, which the height fill reads as the remembered height.
    // Without the reset, the check of the default could depend on that leftover.
    KatPickerStateReset(state);
    Choose(1, 2, 2);
    FillTesk3FrontList(state, 1, fronts);
    FillTesk3HeightList(state, 1, heights, fronts.SelectedIndex());
    EXPECT_EQ(Codes(heights), (std::vector<std::int32_t>{3, 5, 9}));
    // Code 2 is not listed, so 5 wins although 3 is the first item.
    EXPECT_EQ(heights.SelectedCode(), 5);
    // A remembered height that is listed comes before the default: 9 is now selected instead of 5.
    state.Tesk3.HoeheCode = 9;
    FillTesk3HeightList(state, 1, heights, fronts.SelectedIndex());
    EXPECT_EQ(heights.SelectedCode(), 9);
}

TEST_F(Tesk3CascadeTest, DepthSelectionChosenThenTheSmallerOfDefaultAndCurrent) {
    std::string lines;
    for (const int depth : {1, 2, 4, 6})
        lines += "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=1 HoeheCode=2 TiefeCode=" +
                 std::to_string(depth) + "\n";
    catalogue.Publish(lines);
    Choose(1, 2, 2);
    state.Tesk3.Front = 1;
    // Front and map entry are set by hand in place of the front and height fills. Position 0
    // passed to the depth fill then resolves to height code 2, the only height published here.
    state.Tesk3.HoehenCodes[0] = 2;
    const struct {
        std::uint8_t chosen, current;
        std::int32_t selected;
    } cases[] = {
        {6, 4, 6},  // the chosen depth (6 after a reset)
        {9, 4, 2},  // default 2 before current 4
        {9, 1, 1},  // current 1 before default 2
        {9, 8, 2},  // current not listed
    };
    // Depths 1, 2, 4 and 6 are listed, so a chosen depth of 9 is never found and the choice falls
    // to the default and the current depth. Both fields are set again for each case, so a fill
    // cannot influence the next one.
    for (const auto& c : cases) {
        state.Tesk3.TiefeCodeGewaehlt = c.chosen;
        state.Tesk3.TiefeCode = c.current;
        FillTesk3DepthList(state, 1, depths, 0);
        EXPECT_EQ(depths.SelectedCode(), c.selected);
    }
    // The argument is a position in the list, not a code: position 2 of 1, 2, 4, 6 is depth code
    // 4.
    RememberTesk3Depth(state, 1, 2);
    EXPECT_EQ(state.Tesk3.TiefeCodeGewaehlt, 4);
    RememberTesk3Depth(state, 1, 7);  // no such item: the choice stays
    EXPECT_EQ(state.Tesk3.TiefeCodeGewaehlt, 4);
}

TEST_F(Tesk3CascadeTest, FromTheTypeToTheKeyRecord) {
    catalogue.Publish(
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 "
        "Griff=9\n"
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 "
        "Griff=12\n"
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=3 "
        "Griff=5\n"
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=7 HoeheCode=2 TiefeCode=2\n");
    Choose(1, 2, 2);
    FillTesk3FrontList(state, 1, fronts);
    EXPECT_EQ(Codes(fronts), (std::vector<std::int32_t>{2, 7}));
    // Position 0 is front 2, whose rows have only height 3 and depth 4. Height 2 belongs to front
    // 7 and must not get into this walk.
    FillTesk3HeightList(state, 1, heights, 0);
    FillTesk3DepthList(state, 1, depths, heights.SelectedIndex());
    FillTesk3DoorTypeList(state, 1, doors, depths.SelectedIndex());
    EXPECT_EQ(Codes(doors), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(doors.SelectedCode(), 1);
    // Door type 1 has the handles 9 and 12; handle 5 exists only with door type 3, so it must be
    // missing.
    FillTesk3HandleList(state, 1, handles, doors.SelectedIndex());
    EXPECT_EQ(Codes(handles), (std::vector<std::int32_t>{9, 12}));
    TTesk3DataEntry key;
    // Position 1 of the handle list is code 12, which is also the return value. The other parts of
    // the key are not passed in; they come from the choices made during the walk.
    EXPECT_EQ(MakeTesk3KeyRecord(state, 1, 1, key), 12);
    // Comparing every non-zero byte also catches a stray write, since a byte set outside the
    // expected fields would add an entry to the map.
    EXPECT_EQ(test::NonZeroBytes(key),
              (test::RowBytesMap{
                  {90, 2}, {92, 2}, {93, 2}, {95, 12}, {108, 1}, {110, 1}, {113, 1}, {117, 3}, {118, 4}}));
    // The rows with handles 9 and 12 differ in nothing else, so finding 12 shows that the handle
    // takes part in the search.
    EXPECT_EQ(Tesk3DataArray[FindTesk3ArtikelPos(key)].Griff(), 12);
}

TEST_F(Tesk3CascadeTest, AnEmptyListGivesAKeyThatMatchesNoRow) {
    catalogue.Publish(
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 "
        "TuerenArt=1\n"
        "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=3 Farbe=3 Front=2 HoeheCode=3 TiefeCode=4 "
        "TuerenArt=1\n");
    // Rows exist for the colour pairs 2/2 and 3/3 but not for 2/5. The first colour alone would
    // match, so the front list is empty only if both colours are applied.
    Choose(1, 2, 5);  // no article in these colours
    FillTesk3FrontList(state, 1, fronts);
    EXPECT_EQ(fronts.Count(), 0);
    // The walk goes on with the selected position of an empty list, and each later fill has to
    // accept it and stay empty too.
    FillTesk3HeightList(state, 1, heights, fronts.SelectedIndex());
    FillTesk3DepthList(state, 1, depths, heights.SelectedIndex());
    FillTesk3DoorTypeList(state, 1, doors, depths.SelectedIndex());
    FillTesk3HandleList(state, 1, handles, doors.SelectedIndex());
    for (const ChoiceList* list : {&heights, &depths, &doors, &handles}) EXPECT_EQ(list->Count(), 0);
    TTesk3DataEntry key;
    MakeTesk3KeyRecord(state, 1, handles.SelectedIndex(), key);
    const std::int32_t pos = FindTesk3ArtikelPos(key);
    // No special "not found" value is assumed: each row from the returned position to the end is
    // compared with the key. Count() itself is a valid row, hence the <=, and a position past it
    // leaves nothing to compare.
    for (std::int32_t row = pos; row <= Tesk3DataArray.Count(); ++row)
        EXPECT_NE(Tesk3KeyCompare(Tesk3DataArray[row], key), kCompareEqual);
}

}  // namespace
}  // namespace kv
