// The Tolva2 panel's cascades: Olvena (series 4), the Tolva2-table series and the panel's series of the
// general table, each walked from the type to its key record, and the Tolva2 plinth choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/picker_queries.h"
#include "support/catalogue_fixture.h"
#include "support/row_bytes.h"
#include "ui/model/panels/tolva2/olvena_cascade.h"
#include "ui/model/panels/tolva2/tolva2_cascade.h"

namespace kv {
namespace {

// Walks three cascades from the kind or type to a key record: Olvena, a series of the tolva2 table
// and a series of the general table. Each walk publishes a few rows, sets the type and colours in
// the picker state, and fills the front, plinth, depth and handle lists in that order. A fill
// takes the selection of the list before it, normally as a position; the handle list of the
// general series takes the depth itself. The key makers receive only the state, the series and a
// handle position, so the fills have to run first. The Tolva2 plinth choice is also tested alone
// on hand-made lists.
std::vector<std::int32_t> Codes(const ChoiceList& list) {
    std::vector<std::int32_t> out;
    for (const ChoiceItem& item : list.Items()) out.push_back(item.code);
    return out;
}

class Tolva2PanelCascadeTest : public ::testing::Test {
protected:
    void SetUp() override { KatPickerStateReset(state); }
    test::CatalogueScope catalogue;
    TKatPickerState state;
    ChoiceList fronts, plinths, depths, handles;
};

TEST_F(Tolva2PanelCascadeTest, OlvenaFromTheKindToTheKeyRecord) {
    catalogue.Publish(
        "olvena Artikelname=3 Aussenfarbe=2 Farbe=2 Front=2 Sockel=1 TiefeCode=1 Griff=1\n"
        "olvena Artikelname=3 Aussenfarbe=2 Farbe=2 Front=2 Sockel=2 TiefeCode=1 Griff=1\n"
        "olvena Artikelname=3 Aussenfarbe=2 Farbe=2 Front=2 Sockel=2 TiefeCode=3 Griff=9\n"
        "olvena Artikelname=3 Aussenfarbe=2 Farbe=2 Front=2 Sockel=2 TiefeCode=3 Griff=3\n"
        "olvena Artikelname=3 Aussenfarbe=2 Farbe=5 Front=1\n");
    state.Olvena.Art = 3;
    // The last published row shares only the first colour (2/5). Its front 1 must stay out of the
    // list, which shows that the second colour filters as well.
    state.Olvena.Farbe1 = state.Olvena.Farbe2 = 2;
    FillOlvenaFrontList(state, 4, fronts);
    EXPECT_EQ(Codes(fronts), std::vector<std::int32_t>{2});
    FillOlvenaPlinthList(state, 4, plinths, fronts.SelectedIndex());
    EXPECT_EQ(Codes(plinths), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(plinths.SelectedCode(), 2);
    // Plinth 2 has the depth codes 1 and 3, plinth 1 only code 1. The second item therefore exists
    // only if the selected plinth was used.
    FillOlvenaDepthList(state, 4, depths, plinths.SelectedIndex());
    EXPECT_EQ(depths.Items()[1].caption, "200");
    EXPECT_EQ(depths.SelectedCode(), 3);
    FillOlvenaHandleList(state, 4, handles, depths.SelectedIndex());
    // The rows were published with handle 9 before 3, but the list runs in ascending code order.
    EXPECT_EQ(Codes(handles), (std::vector<std::int32_t>{3, 9}));
    EXPECT_EQ(handles.SelectedCode(), 3);
    TOlvenaDataEntry key;
    EXPECT_EQ(MakeOlvenaKeyRecord(state, 4, handles.SelectedIndex(), key), 3);
    // Series 4 leaves no byte in the key; the olvena rows have no Modellreihe field either.
    EXPECT_EQ(test::NonZeroBytes(key),
              (test::RowBytesMap{{90, 2}, {92, 2}, {93, 2}, {95, 3}, {109, 3}, {116, 2}, {118, 3}}));
    EXPECT_EQ(OlvenaDataArray[FindOlvenaArtikelPos(key)].Griff(), 3);
}

TEST_F(Tolva2PanelCascadeTest, PlinthFiveBeatsASmallerRememberedKindAndALargerOneBeatsFive) {
    // Without a 5 in the list, a listed remembered kind is kept (3 of 3, 7). With nothing
    // remembered, 7 comes before the first item, and 2, 4 has neither 5 nor 7, so the first item
    // is taken. An empty list has to end with no code.
    const struct {
        std::vector<std::int32_t> listed;
        std::int32_t remembered;
        std::int32_t selected;
    } cases[] = {
        {{3, 5, 8}, 3, 5}, {{3, 5, 8}, 8, 8}, {{5, 7}, 0, 5},   {{3, 7}, 0, 7},
        {{3, 7}, 3, 3},    {{2, 4}, 0, 2},    {{}, 0, kNoCode},
    };
    for (const auto& c : cases) {
        // The captions stay empty because the choice goes by the codes alone.
        ChoiceList list;
        for (const std::int32_t code : c.listed) list.Add(code, "");
        list.Select(Tolva2PlinthSelection(list, c.remembered));
        EXPECT_EQ(list.SelectedCode(), c.selected) << c.remembered;
    }
}

TEST_F(Tolva2PanelCascadeTest, Tolva2SeriesFromTheKindToTheKeyRecord) {
    catalogue.Publish(
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=2 Farbe=2 Front=1 Sockel=3 TiefeCode=1 Griff=1\n"
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=2 Farbe=2 Front=1 Sockel=5 TiefeCode=1 Griff=1\n"
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=2 Farbe=2 Front=1 Sockel=8 TiefeCode=3 Griff=3\n"
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=2 Farbe=2 Front=1 Sockel=8 TiefeCode=3 Griff=7\n"
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=2 Farbe=2 Front=1 Sockel=8 TiefeCode=5 Griff=7\n"
        "tolva2 Modellreihe=19 Artikelname=4 Aussenfarbe=2 Farbe=2 Front=1 Sockel=8\n");
    state.Tolva2.Art = 4;
    state.Tolva2.Farbe1 = state.Tolva2.Farbe2 = 2;
    // The remembered 8 is larger than 5 and so beats it. With 5 selected, the depth list would
    // hold only code 1 and the rest of the walk would differ.
    state.Tolva2.Sockel = 8;
    FillTolva2PanelFrontList(state, 6, fronts);
    EXPECT_EQ(fronts.SelectedCode(), 1);
    FillTolva2PanelPlinthList(state, 6, plinths, fronts.SelectedIndex());
    EXPECT_EQ(Codes(plinths), (std::vector<std::int32_t>{3, 5, 8}));
    EXPECT_EQ(plinths.SelectedCode(), 8);
    FillTolva2PanelDepthList(state, 6, depths, plinths.SelectedIndex());
    // Depth 1 occurs only with plinths 3 and 5, so it must be missing under plinth 8.
    EXPECT_EQ(Codes(depths), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(depths.Items()[1].caption, "220");
    EXPECT_EQ(depths.SelectedCode(), 3);
    FillTolva2PanelHandleList(state, 6, handles, depths.SelectedIndex());
    EXPECT_EQ(Codes(handles), (std::vector<std::int32_t>{3, 7}));
    TTolva2DataEntry key;
    // Position 1 is used whatever the list has selected; in the list 3, 7 it is handle 7.
    EXPECT_EQ(MakeTolva2KeyRecord(state, 6, 1, key), 7);
    // Handle 7 exists for depth 3 and depth 5, so the handle alone does not identify the row; the
    // expected bytes also fix depth 3 and plinth 8.
    EXPECT_EQ(
        test::NonZeroBytes(key),
        (test::RowBytesMap{{90, 1}, {92, 2}, {93, 2}, {95, 7}, {108, 6}, {110, 4}, {114, 3}, {122, 8}}));
    EXPECT_EQ(Tolva2DataArray[FindTolva2ArtikelPos(key)].Griff(), 7);
}

TEST_F(Tolva2PanelCascadeTest, GeneralSeriesFromTheTypeToTheKeyRecord) {
    catalogue.Publish(
        "general Modellreihe=31 Artikelname=4 Aussenfarbe=2 Farbe=2 Front=3 Sockel=0 TiefeN=62 Griff=3\n"
        "general Modellreihe=31 Artikelname=4 Aussenfarbe=2 Farbe=2 Front=3 Sockel=4 TiefeN=62 Griff=3\n"
        "general Modellreihe=31 Artikelname=4 Aussenfarbe=2 Farbe=2 Front=3 Sockel=4 TiefeN=200 Griff=3\n"
        "general Modellreihe=31 Artikelname=4 Aussenfarbe=2 Farbe=2 Front=3 Sockel=4 TiefeN=200 Griff=19\n");
    // Series 31 goes through the same fills as series 6 but keeps its type and plinth in
    // DataArtikel and DataSockel. Setting Art and Sockel here would not choose them.
    state.Tolva2.DataArtikel = 4;
    state.Tolva2.Farbe1 = state.Tolva2.Farbe2 = 2;
    state.Tolva2.DataSockel = 4;
    FillTolva2PanelFrontList(state, 31, fronts);
    FillTolva2PanelPlinthList(state, 31, plinths, fronts.SelectedIndex());
    // Plinth 0 is a real item in this table, not a sign for "none".
    EXPECT_EQ(Codes(plinths), (std::vector<std::int32_t>{0, 4}));
    EXPECT_EQ(plinths.SelectedCode(), 4);
    FillTolva2PanelDepthList(state, 31, depths, plinths.SelectedIndex());
    EXPECT_EQ(depths.Items()[0].caption, "62");
    EXPECT_EQ(depths.SelectedCode(), 200);
    // The depth code here is the depth from the row (62 or 200), so the code is passed on and not
    // the list position.
    FillTolva2PanelHandleList(state, 31, handles, depths.SelectedCode());
    EXPECT_EQ(Codes(handles), (std::vector<std::int32_t>{3, 19}));
    EXPECT_EQ(handles.SelectedCode(), 3);
    TDataElementArrayEntry key;
    EXPECT_EQ(MakeTolva2PanelKeyRecord(state, 31, 1, key), 19);
    // The depth 200 fits in the low byte of its 16-bit field; the high byte is zero and so does
    // not appear in the map.
    EXPECT_EQ(
        test::NonZeroBytes(key),
        (test::RowBytesMap{{0, 31}, {71, 4}, {75, 2}, {76, 2}, {78, 3}, {85, 4}, {87, 19}, {102, 200}}));
    EXPECT_EQ(DataElementArray[ArtikelTabelleFindSKCDFOTP(key)].Griff(), 19);

    // A depth that does not fit the key's 16-bit field is the run-time range error.
    FillTolva2PanelHandleList(state, 31, handles, 40000);
    // The fill itself does not throw for 40000, which is above 32767, the largest signed 16-bit
    // value; it only finds no handles.
    EXPECT_EQ(handles.Count(), 0);
    // The depth is not an argument here: the key maker takes the one left by the fill above, and
    // the range check fails when the key is built.
    EXPECT_THROW(MakeTolva2PanelKeyRecord(state, 31, 0, key), ERangeError);
}

}  // namespace
}  // namespace kv
