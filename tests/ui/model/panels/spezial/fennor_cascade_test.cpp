// The Fennor panel's cascade: the carcass lists, the front colour lists of the door options with their
// refusals, the colour tables behind the items, and the handle list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/catalogue_fixture.h"
#include "ui/model/panels/spezial/fennor_cascade.h"

namespace kv {
namespace {

std::vector<std::int32_t> Codes(const ChoiceList& list) {
    std::vector<std::int32_t> out;
    for (const ChoiceItem& item : list.Items()) out.push_back(item.code);
    return out;
}

// Carcasses (type 68) of series 30 in colours 2 and 5, and door fronts (type 10) of option 26, the one
// door option of a 226-cm carcass, besides one of option 27.
constexpr const char* kSeries30 =
    "general Modellreihe=30 Artikelname=68 Aussenfarbe=2 HoeheN=200 BreiteN=100 Griff=19\n"
    "general Modellreihe=30 Artikelname=68 Aussenfarbe=2 HoeheN=229 BreiteN=226 Griff=19\n"
    "general Modellreihe=30 Artikelname=68 Aussenfarbe=2 HoeheN=229 BreiteN=226 Griff=20\n"
    "general Modellreihe=30 Artikelname=68 Aussenfarbe=5 HoeheN=229 BreiteN=226 Griff=19\n"
    "general Modellreihe=30 Artikelname=10 Aussenfarbe=2 Farbe=8 Ausfuehrung=26\n"
    "general Modellreihe=30 Artikelname=10 Aussenfarbe=2 Farbe=9 Ausfuehrung=27\n"
    "general Modellreihe=30 Artikelname=10 Aussenfarbe=2 Farbe=14 Ausfuehrung=26\n"
    "general Modellreihe=30 Artikelname=10 Aussenfarbe=2 Farbe=21 Ausfuehrung=26\n"
    "general Modellreihe=30 Artikelname=10 Aussenfarbe=2 Farbe=40 Ausfuehrung=26\n"
    "general Modellreihe=30 Artikelname=10 Aussenfarbe=2 Farbe=53 Ausfuehrung=26\n";

class FennorCascadeTest : public ::testing::Test {
protected:
    void SetUp() override { KatPickerStateReset(state); }
    test::CatalogueScope catalogue;
    TKatPickerState state;
    ChoiceList heights, widths, carcasses, front1, front2, handles;
};

TEST_F(FennorCascadeTest, Series30CarcassListsAndTheFrontColoursOfItsDoorOptions) {
    catalogue.Publish(kSeries30);
    FillFennorHeightList(state, 30, heights);
    EXPECT_EQ(Codes(heights), (std::vector<std::int32_t>{200, 229}));
    EXPECT_EQ(heights.SelectedCode(), 229);
    FillFennorWidthList(state, 30, widths, heights.SelectedCode());
    EXPECT_EQ(Codes(widths), std::vector<std::int32_t>{226});
    FillFennorCarcassColourList(state, 30, carcasses, 229, widths.SelectedCode());
    EXPECT_EQ(Codes(carcasses), (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(carcasses.SelectedCode(), 2);
    EXPECT_EQ(NthFennorCarcassColour(30, 229, 226, 1), 5);

    // List 1 holds only the carcass colour.
    FillFennorFrontColourList(state, 30, 1, front1, 229, 226, 1);
    EXPECT_EQ(Codes(front1), std::vector<std::int32_t>{5});
    EXPECT_EQ(FennorFrontColourAt(state, 1, 0), 5);
    EXPECT_EQ(FennorFrontColourAt(state, 1, 1), 0);

    // List 2: never 0 or 14, nor 21 under an option; starts on colour 53.
    FillFennorFrontColourList(state, 30, 2, front2, 229, 226, 0);
    EXPECT_EQ(Codes(front2), (std::vector<std::int32_t>{8, 40, 53}));
    EXPECT_EQ(front2.SelectedCode(), 53);
    EXPECT_EQ(FennorFrontColourAt(state, 2, 1), 40);
    EXPECT_EQ(state.Fennor.Liste2[14], -1);
    // The remembered colour wins whenever it is listed.
    SetFennorFrontsAndHandle(state, 5, 8, 20);
    FillFennorFrontColourList(state, 30, 2, front2, 229, 226, 0);
    EXPECT_EQ(front2.SelectedCode(), 8);

    FillFennorHandleList(state, 30, handles, 229, 226);
    EXPECT_EQ(Codes(handles), (std::vector<std::int32_t>{19, 20}));
    EXPECT_EQ(handles.SelectedCode(), 20);
    EXPECT_EQ(NthFennorHandle(state, 30, 229, 226, 1), 20);
    EXPECT_EQ(NthFennorHandle(state, 30, 229, 226, 2), 0);
}

TEST_F(FennorCascadeTest, Series29OffersColoursAndFrontCodesOfItsDoorOptions) {
    // Door colour rows carry front 258 (no option colour) so that the fronts stay in order.
    catalogue.Publish(
        "general Modellreihe=29 Artikelname=68 Aussenfarbe=3 HoeheN=229 BreiteN=226 Griff=19\n"
        "general Modellreihe=29 Artikelname=10 Farbe=0 Front=26 Ausfuehrung=26\n"
        "general Modellreihe=29 Artikelname=10 Farbe=0 Front=28 Ausfuehrung=26\n"
        "general Modellreihe=29 Artikelname=10 Farbe=0 Front=42 Ausfuehrung=26\n"
        "general Modellreihe=29 Artikelname=10 Farbe=3 Front=258 Ausfuehrung=26\n"
        "general Modellreihe=29 Artikelname=10 Farbe=14 Front=258 Ausfuehrung=26\n"
        "general Modellreihe=29 Artikelname=10 Farbe=21 Front=258 Ausfuehrung=26\n");
    FillFennorFrontColourList(state, 29, 2, front2, 229, 226, 0);
    // Colours 3 (14 and 21 refused), then the option colours of fronts 26 (19), 28 (40) and 42 (21, refused).
    EXPECT_EQ(Codes(front2), (std::vector<std::int32_t>{3, 19, 40}));
    EXPECT_EQ(front2.SelectedCode(), 3);  // the carcass colour
    FillFennorFrontColourList(state, 29, 1, front1, 229, 226, 0);
    EXPECT_EQ(Codes(front1), (std::vector<std::int32_t>{3, 19, 40}));
    EXPECT_EQ(front1.SelectedIndex(), 0);
}

TEST_F(FennorCascadeTest, FrontColourRefusals) {
    const struct {
        std::uint8_t colour, option;
        bool allowed;
    } cases[] = {
        {0, 0, false},  {14, 0, false}, {14, 26, false}, {21, 0, true},  {21, 26, false},
        {40, 26, true}, {41, 21, true}, {8, 21, true},   {57, 21, true}, {61, 21, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FennorFrontColourAllowed(c.colour, c.option), c.allowed)
            << int{c.colour} << "/" << int{c.option};
    for (const int refused : {40, 43, 44, 46, 49, 50, 52, 53, 54, 55, 56, 60, 62, 63}) {
        EXPECT_FALSE(FennorFrontColourAllowed(static_cast<std::uint8_t>(refused), 21)) << refused;
        EXPECT_TRUE(FennorFrontColourAllowed(static_cast<std::uint8_t>(refused), 26)) << refused;
    }
}

// The carcass rows sort by colour and depth before their width, so their widths do not rise through the
// table: every carcass of the series is offered all the same, at its height, in its colour and with its
// handle, and nothing that no carcass has.
TEST_F(FennorCascadeTest, EveryCarcassIsOfferedWhereverItsRowLies) {
    catalogue.Publish(
        "general Modellreihe=29 Artikelname=68 Aussenfarbe=2 HoeheN=229 BreiteN=136 TiefeN=64 Griff=19\n"
        "general Modellreihe=29 Artikelname=68 Aussenfarbe=2 HoeheN=229 BreiteN=226 TiefeN=64 Griff=19\n"
        "general Modellreihe=29 Artikelname=68 Aussenfarbe=2 HoeheN=229 BreiteN=316 TiefeN=64 Griff=19\n"
        "general Modellreihe=29 Artikelname=68 Aussenfarbe=2 HoeheN=229 BreiteN=181 TiefeN=65 Griff=19\n"
        "general Modellreihe=29 Artikelname=68 Aussenfarbe=2 HoeheN=229 BreiteN=225 TiefeN=64 Griff=20\n"
        "general Modellreihe=29 Artikelname=68 Aussenfarbe=11 HoeheN=229 BreiteN=136 TiefeN=64 Griff=19\n"
        "general Modellreihe=29 Artikelname=68 Aussenfarbe=11 HoeheN=229 BreiteN=271 TiefeN=64 Griff=19\n"
        "general Modellreihe=29 Artikelname=68 Aussenfarbe=11 HoeheN=236 BreiteN=226 TiefeN=64 Griff=19\n"
        "general Modellreihe=29 Artikelname=10 Aussenfarbe=2 HoeheN=240 BreiteN=92 Ausfuehrung=24\n");
    FillFennorHeightList(state, 29, heights);
    EXPECT_EQ(Codes(heights), (std::vector<std::int32_t>{229, 236}));
    FillFennorWidthList(state, 29, widths, 229);
    EXPECT_EQ(Codes(widths), (std::vector<std::int32_t>{136, 181, 225, 226, 271, 316}));
    FillFennorCarcassColourList(state, 29, carcasses, 229, 136);
    EXPECT_EQ(Codes(carcasses), (std::vector<std::int32_t>{2, 11}));
    EXPECT_EQ(NthFennorCarcassColour(29, 229, 136, 1), 11);
    FillFennorCarcassColourList(state, 29, carcasses, 229, 181);
    EXPECT_EQ(Codes(carcasses), std::vector<std::int32_t>{2});
    FillFennorCarcassColourList(state, 29, carcasses, 229, 271);
    EXPECT_EQ(Codes(carcasses), std::vector<std::int32_t>{11});
    EXPECT_EQ(NthFennorCarcassColour(29, 229, 271, 1), 0);

    FillFennorFrontColourList(state, 29, 1, front1, 229, 225, 0);
    FillFennorHandleList(state, 29, handles, 229, 225);
    EXPECT_EQ(Codes(handles), std::vector<std::int32_t>{20});
    EXPECT_EQ(NthFennorHandle(state, 29, 229, 225, 0), 20);
    FillFennorFrontColourList(state, 29, 1, front1, 229, 316, 0);
    FillFennorHandleList(state, 29, handles, 229, 316);
    EXPECT_EQ(Codes(handles), std::vector<std::int32_t>{19});
    FillFennorHandleList(state, 29, handles, 229, 300);
    EXPECT_TRUE(Codes(handles).empty());
}

TEST_F(FennorCascadeTest, OtherSeriesAreLeftAlone) {
    catalogue.Publish(kSeries30);
    heights.Add(7, "7");
    FillFennorHeightList(state, 8, heights);
    FillFennorFrontColourList(state, 8, 2, heights, 229, 226, 0);
    EXPECT_EQ(Codes(heights), std::vector<std::int32_t>{7});
    EXPECT_EQ(state.Fennor.Liste2[8], 0);
}

}  // namespace
}  // namespace kv
