// The cascades of the panels over the general table: Quenta, Palvo and Ambrix, each walked from the type
// to its key records, with the preferred height, the Palvo types without a height choice and the Ambrix
// colour fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "support/catalogue_fixture.h"
#include "support/row_bytes.h"
#include "ui/model/panels/ambrix/ambrix_cascade.h"
#include "ui/model/panels/palvo/palvo_cascade.h"
#include "ui/model/panels/quenta/quenta_cascade.h"

namespace kv {
namespace {

// Keeps the list's own order and repeats, so a comparison with it checks sorting and the merging
// of equal codes as well as the codes themselves.
std::vector<std::int32_t> Codes(const ChoiceList& list) {
    std::vector<std::int32_t> out;
    for (const ChoiceItem& item : list.Items()) out.push_back(item.code);
    return out;
}

// The tests work on a picker state of their own, not on the global one. The lists stay the same
// objects through a test, so a second fill also shows that the entries of the first are gone.
class GeneralPanelsCascadeTest : public ::testing::Test {
protected:
    void SetUp() override { KatPickerStateReset(state); }
    test::CatalogueScope catalogue;
    TKatPickerState state;
    ChoiceList fronts, heights, depths, widths, handles, plinths, colours;
};

// Under height 210 stand two rows that differ in width alone, 150 and 200. The row of height 223
// has a handle and a width of its own, 3 and 410, so a list that ignored the height would show
// them. The last row repeats type, colours, front and height under series 6, so the series alone
// keeps it out.
constexpr const char* kQuentaRows =
    "general Modellreihe=63 Artikelname=28 Aussenfarbe=27 Farbe=27 Front=217 HoeheN=210 TiefeN=62 Griff=19 "
    "BreiteN=150\n"
    "general Modellreihe=63 Artikelname=28 Aussenfarbe=27 Farbe=27 Front=217 HoeheN=210 TiefeN=62 Griff=19 "
    "BreiteN=200\n"
    "general Modellreihe=63 Artikelname=28 Aussenfarbe=27 Farbe=27 Front=217 HoeheN=223 TiefeN=62 Griff=3 "
    "BreiteN=410\n"
    "general Modellreihe=63 Artikelname=28 Aussenfarbe=27 Farbe=27 Front=217 HoeheN=236 TiefeN=62 Griff=19 "
    "BreiteN=150\n"
    "general Modellreihe=6 Artikelname=28 Aussenfarbe=27 Farbe=27 Front=217 HoeheN=210\n";

// The selected height is found in the order preferred, remembered, default, and a candidate counts
// if the list holds it. Preferred 180 is not among 210, 223 and 236, so the remembered 236 stays.
TEST_F(GeneralPanelsCascadeTest, QuentaAListedPreferredHeightBeatsTheRememberedOne) {
    catalogue.Publish(kQuentaRows);
    state.Quenta.Artikel = 28;
    state.Quenta.Farbe1 = state.Quenta.Farbe2 = 27;
    // The front list comes first, because the height list is asked with the index selected in it.
    FillQuentaFrontList(state, 63, fronts);
    const struct {
        std::int32_t remembered, preferred, selected;
    } cases[] = {
        {0, kKeineVorzugshoehe, 223},  // the default
        {236, kKeineVorzugshoehe, 236},
        {236, 210, 210},  // preferred beats remembered
        {236, 180, 236},  // a preferred height not listed counts for nothing
    };
    for (const auto& c : cases) {
        // Set anew before each fill, so no case depends on the height the one before left in the
        // state.
        state.Quenta.Hoehe = c.remembered;
        FillQuentaHeightList(state, 63, heights, fronts.SelectedIndex(), c.preferred);
        // Four rows of series 63 give three heights: 210 stands in two of them and is listed once,
        // in ascending order.
        EXPECT_EQ(Codes(heights), (std::vector<std::int32_t>{210, 223, 236}));
        EXPECT_EQ(heights.SelectedCode(), c.selected);
    }
}

// The lists must be filled from front to depth before the widths, handles and key records, which
// get no height or front passed in and take them from the state.
TEST_F(GeneralPanelsCascadeTest, QuentaFromTheTypeToItsThreeKeyRecords) {
    catalogue.Publish(kQuentaRows);
    state.Quenta.Artikel = 28;
    state.Quenta.Farbe1 = state.Quenta.Farbe2 = 27;
    EXPECT_EQ(QuentaChosenType(state), 28);
    FillQuentaFrontList(state, 63, fronts);
    EXPECT_EQ(fronts.SelectedCode(), 217);
    FillQuentaHeightList(state, 63, heights, 0, kKeineVorzugshoehe);
    // Height 210 is handed over as a code, not as an index. The widths and the key record below
    // follow this 210, not the default 223.
    FillQuentaDepthList(state, 63, depths, 210);
    EXPECT_EQ(depths.Items()[0].caption, "62");
    FillQuentaWidthList(state, 63, widths, depths.SelectedCode());
    EXPECT_EQ(Codes(widths), (std::vector<std::int32_t>{150, 200}));
    EXPECT_EQ(widths.SelectedCode(), 150);  // 410 is not listed under 210
    FillQuentaHandleList(state, 63, handles, depths.SelectedCode());
    // Both rows of height 210 have handle 19, which gives one entry. Handle 3 belongs to height
    // 223 and stays out.
    EXPECT_EQ(Codes(handles), std::vector<std::int32_t>{19});
    EXPECT_EQ(handles.Items()[0].caption, CodeText(kGriffNamen, 19));

    // Offset in the record against the value found there: series at 0, type at 71, the two colours
    // at 75 and 76, front at 78, height at 100, depth at 102. The values stay below 256, so each
    // shows as one byte.
    const test::RowBytesMap common = {{0, 63},   {71, 28},   {75, 27}, {76, 27},
                                      {78, 217}, {100, 210}, {102, 62}};
    TDataElementArrayEntry key;
    MakeQuentaKeyRecord(state, 63, key);
    EXPECT_EQ(test::NonZeroBytes(key), common);
    // The third parameter is an index into the handle list. The chosen code is returned and also
    // written to the record, at offset 87.
    EXPECT_EQ(MakeQuentaKeyRecordHandle(state, 63, 0, key), 19);
    test::RowBytesMap expected = common;
    expected[87] = 19;
    EXPECT_EQ(test::NonZeroBytes(key), expected);
    // Index 1 of the widths 150 and 200. The key still holds handle 19 from the call before, yet
    // byte 87 must be gone: the width record starts again from the common fields.
    EXPECT_EQ(MakeQuentaKeyRecordWidth(state, 63, 1, key), 200);
    expected = common;
    expected[98] = 200;
    EXPECT_EQ(test::NonZeroBytes(key), expected);

    // The width route.
    FillQuentaWidthListByHeight(state, 63, widths, 223);
    EXPECT_EQ(Codes(widths), std::vector<std::int32_t>{410});
    // This route goes from height to width to handle, without a depth in the calls. Width 410
    // leads to the one row with handle 3.
    FillQuentaHandleListByWidth(state, 63, handles, 410);
    EXPECT_EQ(Codes(handles), std::vector<std::int32_t>{3});

    // The Tolva2-table series list nothing in this panel.
    FillQuentaFrontList(state, 6, fronts);
    FillQuentaHeightList(state, 6, heights, 0, kKeineVorzugshoehe);
    FillQuentaDepthList(state, 6, depths, 210);
    FillQuentaHandleList(state, 6, handles, 62);
    // All four lists held entries from series 63, so a count of 0 shows that a fill empties the
    // list first. An empty list still reports index 0, so the index alone does not tell whether
    // something is selected.
    for (const ChoiceList* list : {&fronts, &heights, &depths, &handles}) {
        EXPECT_EQ(list->Count(), 0);
        EXPECT_EQ(list->SelectedIndex(), 0);
    }
}

TEST_F(GeneralPanelsCascadeTest, PalvoFromTheTypeToTheKeyRecord) {
    catalogue.Publish(
        "general Modellreihe=55 Artikelname=20 Aussenfarbe=2 Farbe=2 HoeheN=200 Sockel=1\n"
        "general Modellreihe=55 Artikelname=20 Aussenfarbe=2 Farbe=2 HoeheN=222 Sockel=1\n"
        "general Modellreihe=55 Artikelname=20 Aussenfarbe=2 Farbe=2 HoeheN=222 Sockel=3\n"
        "general Modellreihe=5 Artikelname=20 Aussenfarbe=2 Farbe=2 HoeheN=180 Sockel=2\n");
    // Type and both colours have to stand in the state before the first fill, which receives just
    // the series.
    state.Palvo.Artikel = 20;
    state.Palvo.Farbe1 = state.Palvo.Farbe2 = 2;
    FillPalvoHeightList(state, 55, heights);
    EXPECT_EQ(Codes(heights), (std::vector<std::int32_t>{200, 222}));
    // With nothing chosen before, 222 is selected although 200 stands first.
    EXPECT_EQ(heights.SelectedCode(), 222);
    // Takes the index in the height list, here 1 for 222. That height has plinths 1 and 3, while
    // 200 has plinth 1 alone.
    FillPalvoPlinthList(state, 55, plinths, heights.SelectedIndex());
    EXPECT_EQ(Codes(plinths), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(plinths.SelectedCode(), 1);
    TDataElementArrayEntry key;
    // Plinth index 1 means code 3, returned and stored at offset 85. The height 222 in the record
    // comes from the state, where the plinth fill put it.
    EXPECT_EQ(MakePalvoKeyRecord(state, 55, 1, key), 3);
    EXPECT_EQ(test::NonZeroBytes(key),
              (test::RowBytesMap{{0, 55}, {71, 20}, {75, 2}, {76, 2}, {85, 3}, {100, 222}}));

    // Other series have no height list; the plinths follow the smallest height of the colours.
    FillPalvoHeightList(state, 5, heights);
    EXPECT_EQ(heights.Count(), 0);
    FillPalvoPlinthList(state, 5, plinths, heights.SelectedIndex());
    // With an empty height list the plinth fill finds the height itself and stores it in the
    // state, so the key record can be built for these series too.
    EXPECT_EQ(state.Palvo.Hoehe, 180);
    EXPECT_EQ(Codes(plinths), std::vector<std::int32_t>{2});
}

// Two rows with heights 200 and 222 and plinths 0 and 1 exist, but for this type both lists shrink
// to one entry: a dash for the height and plinth code 0.
TEST_F(GeneralPanelsCascadeTest, PalvoType51ShowsADashAndOnePlinth) {
    catalogue.Publish(
        "general Modellreihe=55 Artikelname=51 Aussenfarbe=2 Farbe=2 HoeheN=200 Sockel=0\n"
        "general Modellreihe=55 Artikelname=51 Aussenfarbe=2 Farbe=2 HoeheN=222 Sockel=1\n");
    state.Palvo.Artikel = 51;
    state.Palvo.Farbe1 = state.Palvo.Farbe2 = 2;
    FillPalvoHeightList(state, 55, heights);
    ASSERT_EQ(heights.Count(), 1);
    EXPECT_EQ(heights.Items()[0].caption, "-");
    EXPECT_EQ(heights.SelectedIndex(), 0);
    FillPalvoPlinthList(state, 55, plinths, heights.SelectedIndex());
    ASSERT_EQ(plinths.Count(), 1);
    EXPECT_EQ(plinths.Items()[0].caption, CodeText(kSockelNamen, 0));
    EXPECT_EQ(plinths.SelectedCode(), 0);
    EXPECT_TRUE(PalvoTypeWithoutHeight(110));
    EXPECT_FALSE(PalvoTypeWithoutHeight(113));
}

// The Ambrix lists keep their choices in the Quenta part of the picker state, so the type and the
// colour are read and set there.
TEST_F(GeneralPanelsCascadeTest, AmbrixColourAndFrontRoutes) {
    catalogue.Publish(
        "general Modellreihe=65 Artikelname=20 Aussenfarbe=14 HoeheN=222\n"
        "general Modellreihe=65 Artikelname=20 Aussenfarbe=14 HoeheN=236\n"
        "general Modellreihe=65 Artikelname=20 Aussenfarbe=30 HoeheN=200\n"
        "general Modellreihe=65 Artikelname=8 Front=250\n"
        "general Modellreihe=65 Artikelname=8 Front=256\n");
    FillAmbrixColourList(state, 65, colours, 20);
    // The type was handed to the colour list as a parameter. The fill has stored it, and the
    // height list and key record rely on that.
    EXPECT_EQ(QuentaChosenType(state), 20);
    EXPECT_EQ(Codes(colours), (std::vector<std::int32_t>{14, 30}));
    EXPECT_EQ(colours.SelectedCode(), 14);  // 2 not listed: 14
    state.Quenta.Farbe1 = 30;
    FillAmbrixColourList(state, 65, colours, 20);
    EXPECT_EQ(colours.SelectedCode(), 30);  // remembered
    // Index 0 is colour 14. The fill writes it over the remembered 30, and so height 200, which
    // exists in colour 30 alone, is not listed.
    FillAmbrixHeightList(state, 65, heights, 0);
    EXPECT_EQ(state.Quenta.Farbe1, 14);
    EXPECT_EQ(Codes(heights), (std::vector<std::int32_t>{222, 236}));
    EXPECT_EQ(heights.SelectedCode(), 222);
    TDataElementArrayEntry key;
    EXPECT_EQ(MakeAmbrixKeyRecord(state, 65, 1, key), 236);
    // One colour is written here, at offset 75. Offset 76, used by the Quenta and Palvo records,
    // stays zero.
    EXPECT_EQ(test::NonZeroBytes(key), (test::RowBytesMap{{0, 65}, {71, 20}, {75, 14}, {100, 236}}));

    FillAmbrixFrontList(state, 65, fronts, 8);
    EXPECT_EQ(Codes(fronts), (std::vector<std::int32_t>{250, 256}));
    // 256 is selected, not the first entry 250.
    EXPECT_EQ(fronts.SelectedCode(), 256);
    EXPECT_EQ(MakeAmbrixFrontKeyRecord(state, 65, 0, key), 250);
    // The front record holds series, type and front. Colour 14 is still in the state but must not
    // enter this key, as the rows of type 8 have no colour.
    EXPECT_EQ(test::NonZeroBytes(key), (test::RowBytesMap{{0, 65}, {71, 8}, {78, 250}}));
}

}  // namespace
}  // namespace kv
