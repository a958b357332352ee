// The series box and the data-driven panel: the series list and its order, the delivery-form buttons,
// the switch between series with the insertion choice, the refusal of a series without a default kind,
// and the data-driven panel's sub-series, gallery rules, texts and hand-overs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "platform/desktop/message_box.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/log_file.h"
#include "support/options_scope.h"
#include "support/platform_fakes.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {
namespace {

// Tests the series list rules as free functions over a TSeriesAvailability, then a TSeriesPanels
// object over small catalogues written as text rows. Offering makes an availability in which just
// the listed series are on offer, all in one delivery form. In the panel tests a catalogue is
// loaded, a series or kind is chosen, and the outcome is read from the panel object and from the
// globals AktModellReihe, RadioAnzeige and ArticleAuswahl. Those globals outlive a test, so the
// fixture resets them around each one.
TSeriesAvailability Offering(std::initializer_list<int> series, std::uint8_t form = kDeliveryMontiert) {
    TSeriesAvailability avail;
    for (const int s : series) {
        avail.available[s] = true;
        avail.deliveryForm[s] = form;
    }
    return avail;
}

TEST(SeriesListTest, OneItemPerListedSeriesOrTripleInDisplayOrder) {
    TSeriesAvailability all;
    for (int s = 0; s < kModellReiheCount; ++s) {
        all.available[s] = true;
        all.deliveryForm[s] = kDeliveryZerlegt;
    }
    const TSeriesCombo combo = BuildSeriesCombo(all, true, true);
    // Each triple puts three series on one item and so saves two: 75 - 2 * 2 = 71.
    EXPECT_EQ(combo.items.size(), 71u);  // 75 series, two triples sharing an item
    EXPECT_EQ(combo.items.front(), 70);
    EXPECT_EQ(combo.items.back(), 46);
    // A series without an item has -1 here, so the value must be checked before it is used as an
    // item index.
    for (const int never : {0, 17, 58, 78}) EXPECT_EQ(combo.ModellReiheID[never], -1) << never;
    // Both Ulmora lines have an item of their own, the newer after the older.
    EXPECT_EQ(combo.ModellReiheID[77], combo.ModellReiheID[64] + 1);
    // 21, 22 and 23 share one item, and the way back from that item gives 21, whichever of the
    // three was asked for.
    EXPECT_EQ(combo.ModellReiheID[21], combo.ModellReiheID[23]);
    EXPECT_EQ(SeriesOfItem(combo, combo.ModellReiheID[22]), 21);
    // The button of the other delivery form lists nothing.
    EXPECT_TRUE(BuildSeriesCombo(all, true, false).items.empty());

    // Only 11 is on offer, yet the item stands for 10: one member on offer is enough to list its
    // triple.
    const TSeriesCombo selvan = BuildSeriesCombo(Offering({11}), true, false);
    ASSERT_EQ(selvan.items.size(), 1u);
    EXPECT_EQ(selvan.items[0], 10);  // the triple's logo
    EXPECT_EQ(SeriesOfItem(selvan, 0), 10);
    EXPECT_EQ(SeriesRoute(10).panel, TSeriesPanel::None);
    // 63 is not in this list, so the start falls back to the first item; an empty list has no item
    // to start on and gives -1.
    EXPECT_EQ(SeriesComboStartItem(selvan, 63), 0);
    EXPECT_EQ(SeriesComboStartItem(TSeriesCombo{}, 63), -1);
}

TEST(SeriesListTest, OneDeliveryFormButtonStaysPressed) {
    // Despite its name this offers just series 29, flat-packed; the variable both adds series 64
    // as an assembled one.
    const TSeriesAvailability beide = Offering({29}, kDeliveryZerlegt);
    TSeriesAvailability both = beide;
    both.available[64] = true;
    both.deliveryForm[64] = kDeliveryMontiert;
    const struct {
        TSeriesAvailability avail;
        TVorAuswahl afterClick;
        std::uint8_t tag;
        TVorAuswahl pressed;
    } cases[] = {
        {both, {false, false}, 1, {true, false}},  // releasing the only pressed one presses it again
        {both, {false, true}, 1, {false, true}},
        {beide, {true, false}, 1, {false, true}},  // no assembled series: flat-packed instead
        {beide, {true, true}, 2, {false, true}},
        {Offering({}), {false, false}, 2, {true, true}},  // no series at all: logged, nothing ends
    };
    for (const auto& c : cases) {
        const TVorAuswahl r = Button_VorAuswahlClick(c.avail, c.afterClick, c.tag);
        EXPECT_EQ(r.montiert, c.pressed.montiert);
        EXPECT_EQ(r.zerlegt, c.pressed.zerlegt);
    }
}

// Series 70 and 7 both lead to Tesk3 actions, but to different ones, so the two must not be merged
// into one case.
TEST(SeriesListTest, UpdateListFollowsTheSeries) {
    EXPECT_EQ(UpdateListAction(0), TUpdateListAction::Nothing);
    EXPECT_EQ(UpdateListAction(40), TUpdateListAction::QuentaLast);
    EXPECT_EQ(UpdateListAction(63), TUpdateListAction::QuentaPassepartout);
    EXPECT_EQ(UpdateListAction(70), TUpdateListAction::Tesk3DepthAndCornice);
    EXPECT_EQ(UpdateListAction(7), TUpdateListAction::Tesk3DoorType);
    EXPECT_EQ(UpdateListAction(74), TUpdateListAction::Tolva2Last);
    EXPECT_EQ(UpdateListAction(71), TUpdateListAction::AmbrixLast);
}

// The panels over a small catalogue, with the log, the message boxes and the options of the test.
class SeriesPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sends message boxes to the recorder, so a refusal can be checked and no real box waits
        // for an answer.
        platform::SetMessageBoxes(&boxes);
        KatPickerStateReset(KatPickerState);
        AktModellReihe = 0;
        RadioAnzeige = {};
        // Tests change this global in place, so the state from before is kept for TearDown.
        savedAvail = SeriesAvailability;
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the platform lets go of the recorder
        // while it still exists.
        platform::SetMessageBoxes(nullptr);
        SeriesAvailability = savedAvail;
        AktModellReihe = 0;
        ArticleAuswahlClear(ArticleAuswahl);
    }
    std::vector<std::string> GalleryLines() const {
        std::vector<std::string> out;
        for (int k = 1; k <= ArticleAuswahl.Count; ++k) out.push_back(ArticleAuswahl.Entry(k).line1);
        return out;
    }
    // Looks each index up in the general table, so it fits only galleries whose entries come from
    // that table.
    std::vector<std::string> GalleryArticles() const {
        std::vector<std::string> out;
        for (int k = 1; k <= ArticleAuswahl.Count; ++k)
            out.emplace_back(DataElementArray[ArticleAuswahl.Entry(k).index].Artikelnummer());
        return out;
    }
    test::HooksScope hooks;
    test::LogFileScope log;
    test::OptionsScope options;
    test::CatalogueScope catalogue;
    test::RecordingBoxes boxes;
    TSeriesAvailability savedAvail;
    TSeriesPanels panels;
};

// Series 68 has a kind it can open with, the 4 of row K1. Series 63 has just kind 69, which does
// not serve as a default, and so it is refused.
constexpr const char* kKolpinOlvast =
    "general Modellreihe=68 Artikelnummer=K1 Sortfeld=9 Artikelname=4 Aussenfarbe=9 Farbe=9 Front=15 "
    "HoeheN=45 TiefeN=38 BreiteN=40\n"
    "general Modellreihe=63 Artikelnummer=O1 Sortfeld=12 Artikelname=69 Aussenfarbe=27 Farbe=27 HoeheN=80\n";

TEST_F(SeriesPanelsTest, ASeriesWithoutDefaultKindIsRefusedAndTheSeriesBeforeComesBack) {
    catalogue.Load(kKolpinOlvast);
    panels.BuildSeriesCombo();
    // The items follow the display order and not the series numbers: 68 comes before 63.
    ASSERT_EQ(panels.combo.items, (std::vector<std::uint8_t>{68, 63}));
    // Building the list also selects item 0 and opens its series, with the panel and the gallery
    // filled.
    EXPECT_EQ(AktModellReihe, 68);
    EXPECT_EQ(panels.shown, TSeriesPanel::Quenta);
    EXPECT_EQ(panels.quenta.artikelTag, 4);
    EXPECT_EQ(GalleryArticles(), std::vector<std::string>{"K1"});

    panels.CB_ReiheChange(1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Diese Serie kann mit dem geladenen Katalog nicht geplant werden.");
    EXPECT_EQ(log.Lines("TMainwin.QuentaMenuChange: Reihe hat nicht Defaultartikel!"), 1);
    // After the refusal item, series, panel and gallery must all be those of 68 again; if one of
    // them stayed behind, the box would name another series than the gallery shows.
    EXPECT_EQ(panels.item, 0);
    EXPECT_EQ(AktModellReihe, 68);
    EXPECT_EQ(panels.shown, TSeriesPanel::Quenta);
    EXPECT_EQ(GalleryArticles(), std::vector<std::string>{"K1"});

    // At start-up there is no series before: no panel, no gallery.
    AktModellReihe = 63;
    // With 68 withdrawn the list holds just 63, which is refused, so there is no other series to
    // go back to.
    SeriesAvailability.available[68] = false;
    panels.BuildSeriesCombo();
    EXPECT_EQ(panels.item, -1);
    EXPECT_EQ(AktModellReihe, 0);
    EXPECT_EQ(panels.shown, TSeriesPanel::None);
    EXPECT_EQ(ArticleAuswahl.Count, 0);
    // The count covers the whole test: one box for the click and a second for this start.
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(SeriesPanelsTest, ADroppedSeriesSelectsItem0AndInsertsAfterTheSameSeriesKeepsTheChoice) {
    // Row O2 adds kind 29 to series 63, which gives it a default kind, so the switch refused in
    // the test above now succeeds.
    catalogue.Load(kKolpinOlvast + std::string("general Modellreihe=63 Artikelnummer=O2 Sortfeld=1 "
                                               "Artikelname=29 Aussenfarbe=27 Farbe=27 HoeheN=210\n"));
    panels.BuildSeriesCombo();
    panels.CB_ReiheChange(1);
    EXPECT_EQ(AktModellReihe, 63);
    // Moves the choice away from the value 1 that a change of series sets, so that keeping and
    // resetting it can be told apart.
    Radio_InsertionClick(0);
    panels.CB_ReiheChange(1);  // the same series again
    EXPECT_EQ(RadioAnzeige.insertion, 0);
    // Flat-packed only: Kolpin stays (item 0), Olvast goes... and back with the other filter.
    SeriesAvailability.deliveryForm[63] = kDeliveryMontiert;
    panels.Button_VorAuswahlClick(1, {false, true});
    EXPECT_EQ(panels.combo.items, std::vector<std::uint8_t>{68});
    // 63 was item 1 and is no longer listed, so the selection moves to item 0, and with it the
    // current series to 68.
    EXPECT_EQ(panels.item, 0);
    EXPECT_EQ(AktModellReihe, 68);
    // This time the series did change, from 63 to 68, so the insertion choice goes back to 1.
    EXPECT_EQ(RadioAnzeige.insertion, 1);
}

TEST_F(SeriesPanelsTest, VantroTakesTheSubSeriesThatOffersTheKind) {
    catalogue.Load(
        "general Modellreihe=21 Artikelnummer=VS Sortfeld=1 Artikelname=29 Aussenfarbe=2 Farbe=2 Front=2 "
        "HoeheN=223 TiefeN=60 Griff=9 BreiteN=100\n"
        "general Modellreihe=23 Artikelnummer=VB Sortfeld=8 Artikelname=72 Aussenfarbe=2 Farbe=2 Front=2 "
        "HoeheN=45 TiefeN=200 Griff=9 BreiteN=180\n");
    AktModellReihe = 21;
    // Kind 72 is found only in series 23, so the call moves the current series from 21 to 23
    // within the triple.
    ASSERT_TRUE(panels.QuentaMenuChange(72));
    EXPECT_EQ(AktModellReihe, 23);
    ASSERT_EQ(GalleryArticles(), std::vector<std::string>{"VB"});
    // The entry carries the series its row came from, not the 21 that was current before the call.
    EXPECT_EQ(ArticleAuswahl.Entry(1).series, 23);
    EXPECT_EQ(panels.quenta.artikelCaption, "Bettrahmen");
    // Without a kind the default order finds 29, offered by 21.
    ASSERT_TRUE(panels.QuentaMenuChange(std::nullopt));
    EXPECT_EQ(AktModellReihe, 21);
}

// EB is 140 wide and DT 100. The four rows of kind 139 differ in sub-kind and width, so that each
// filter has something to leave out.
constexpr const char* kTuvik =
    "general Modellreihe=24 Artikelnummer=EB Sortfeld=1 Artikelname=20 Aussenfarbe=11 Farbe=11 HoeheN=210 "
    "BreiteN=140\n"
    "general Modellreihe=24 Artikelnummer=DT Sortfeld=1 Artikelname=29 Aussenfarbe=11 Farbe=11 HoeheN=210 "
    "BreiteN=100\n"
    "general Modellreihe=24 Artikelnummer=K15 Sortfeld=14 Artikelname=139 Ausfuehrung=15 Aussenfarbe=11 "
    "Farbe=11 HoeheN=10 TiefeN=60 BreiteN=140\n"
    "general Modellreihe=24 Artikelnummer=K16 Sortfeld=14 Artikelname=139 Ausfuehrung=16 Aussenfarbe=11 "
    "Farbe=11 HoeheN=10 TiefeN=60 BreiteN=100\n"
    "general Modellreihe=24 Artikelnummer=K38 Sortfeld=14 Artikelname=139 Ausfuehrung=38 Aussenfarbe=11 "
    "Farbe=11 HoeheN=10 TiefeN=60 BreiteN=100\n"
    "general Modellreihe=24 Artikelnummer=K38B Sortfeld=14 Artikelname=139 Ausfuehrung=38 Aussenfarbe=11 "
    "Farbe=11 HoeheN=10 TiefeN=60 BreiteN=150\n"
    "general Modellreihe=68 Artikelnummer=KO Sortfeld=1 Artikelname=20 Aussenfarbe=11 Farbe=11\n";

TEST_F(SeriesPanelsTest, AKranzblendeFollowsTheMarkedWardrobe) {
    catalogue.Load(kTuvik);
    // EB, 140 wide, takes K15 with the same width. DT, 100 wide, takes K38: K16 has the width but
    // sub-kind 16, and K38B has the sub-kind but is 150 wide.
    const struct {
        const char* marked;  // nullptr: nothing marked
        std::vector<std::string> listed;
    } cases[] = {
        {nullptr, {"K15", "K16", "K38", "K38B"}},
        {"EB", {"K15"}},
        {"DT", {"K38"}},  // sub-kind 38 of the wardrobe's width
        {"K16", {}},      // any other kind: rejected
        {"KO", {}},       // another series
    };
    for (const auto& c : cases) {
        const TMarkedView view = c.marked ? MarkedViewOfRow(test::GeneralRowOf(c.marked)) : TMarkedView{};
        // The view is captured by value, because the function stays in panels after this round's
        // local is gone.
        panels.marked = [view] { return view; };
        // Set anew for each case, since QuentaMenuChange can itself move the current series.
        AktModellReihe = 24;
        ASSERT_TRUE(panels.QuentaMenuChange(139));
        EXPECT_EQ(GalleryArticles(), c.listed) << (c.marked ? c.marked : "nothing");
        // For this kind the panel offers no choice of height, while the colour can still be
        // chosen.
        EXPECT_FALSE(panels.quenta.controls.hoehe);
        EXPECT_TRUE(panels.quenta.controls.farbe);
    }
}

// ST and DT have the same width and height, so only their kind can make the difference between
// them. P200 misses by width alone and P236 by height alone.
constexpr const char* kOlvast =
    "general Modellreihe=63 Artikelnummer=ST Sortfeld=4 Artikelname=120 Aussenfarbe=27 Farbe=27 HoeheN=229 "
    "BreiteN=150\n"
    "general Modellreihe=63 Artikelnummer=DT Sortfeld=1 Artikelname=29 Aussenfarbe=27 Farbe=27 HoeheN=229 "
    "BreiteN=150\n"
    "general Modellreihe=63 Artikelnummer=P150 Sortfeld=14 Artikelname=133 Aussenfarbe=27 Farbe=27 "
    "HoeheN=229 TiefeN=3 BreiteN=150\n"
    "general Modellreihe=63 Artikelnummer=P200 Sortfeld=14 Artikelname=133 Aussenfarbe=27 Farbe=27 "
    "HoeheN=229 TiefeN=3 BreiteN=200\n"
    "general Modellreihe=63 Artikelnummer=P236 Sortfeld=14 Artikelname=133 Aussenfarbe=27 Farbe=27 "
    "HoeheN=236 TiefeN=3 BreiteN=150\n";

TEST_F(SeriesPanelsTest, AnOlvastPassepartoutFitsTheMarkedSlidingFront) {
    catalogue.Load(kOlvast);
    // ST is 150 wide and 229 high: P200 is too wide and P236 too high, which leaves P150. With
    // nothing marked no size is compared and all three are listed.
    const struct {
        const char* marked;
        std::vector<std::string> listed;
    } cases[] = {
        {nullptr, {"P150", "P200", "P236"}},
        {"ST", {"P150"}},
        {"DT", {}},  // a hinged-door wardrobe takes no frame
    };
    for (const auto& c : cases) {
        const TMarkedView view = c.marked ? MarkedViewOfRow(test::GeneralRowOf(c.marked)) : TMarkedView{};
        panels.marked = [view] { return view; };
        AktModellReihe = 63;
        ASSERT_TRUE(panels.QuentaMenuChange(133));
        EXPECT_EQ(GalleryArticles(), c.listed) << (c.marked ? c.marked : "nothing");
    }
}

TEST_F(SeriesPanelsTest, FennorHandsOverToTheSpezialPanelAndItsFramesGoByTheMarkedCarcass) {
    catalogue.Load(
        "general Modellreihe=29 Artikelnummer=FK Sortfeld=6 Artikelname=68 Aussenfarbe=2 Farbe=2 HoeheN=229 "
        "BreiteN=181\n"
        "general Modellreihe=29 Artikelnummer=FT Sortfeld=4 Artikelname=10 Aussenfarbe=2 Farbe=2 HoeheN=229 "
        "BreiteN=92\n"
        "general Modellreihe=29 Artikelnummer=R181 Sortfeld=14 Artikelname=133 Aussenfarbe=2 HoeheN=229 "
        "TiefeN=3 BreiteN=181\n"
        "general Modellreihe=29 Artikelnummer=R226 Sortfeld=14 Artikelname=133 Aussenfarbe=2 HoeheN=229 "
        "TiefeN=3 BreiteN=226\n");
    AktModellReihe = 29;
    // Kind 10 of series 29 opens the Spezial panel, while the frames, kind 133 of the same series,
    // open the Quenta panel further down.
    ASSERT_TRUE(panels.QuentaMenuChange(10));
    EXPECT_EQ(panels.shown, TSeriesPanel::Spezial);
    EXPECT_TRUE(panels.spezial.front1Enabled);
    EXPECT_EQ(panels.spezial.artikelCaption, "Schiebetür");
    ASSERT_TRUE(panels.QuentaMenuChange(std::nullopt));  // the default kind 10 again
    EXPECT_EQ(panels.shown, TSeriesPanel::Spezial);

    // The marked carcass FK is 181 wide, so R181 fits and R226 is left out.
    panels.marked = [] { return MarkedViewOfRow(test::GeneralRowOf("FK")); };
    ASSERT_TRUE(panels.QuentaMenuChange(133));
    EXPECT_EQ(panels.shown, TSeriesPanel::Quenta);
    EXPECT_FALSE(panels.quenta.controls.farbe);
    EXPECT_EQ(GalleryArticles(), std::vector<std::string>{"R181"});
    // The expected text depends on the marking: with a carcass marked there is a space before
    // "mm", without one there is none. The comparison is exact, so both spellings count.
    EXPECT_EQ(GalleryLines(), std::vector<std::string>{"181x3x229 mm"});
    // Replacing the function does not refresh the gallery; the list changes with the UpdateList
    // call that follows.
    panels.marked = [] { return TMarkedView{}; };
    panels.UpdateList();  // the passepartout kind follows the marked element
    EXPECT_EQ(GalleryLines(), (std::vector<std::string>{"181x3x229mm", "226x3x229mm"}));
}

TEST(QuentaTextsTest, OneCasePerRowOfTheTextTable) {
    test::OptionsScope options;
    // The texts that Beschreibung=1 and Front=1 stand for in all rows below, named once so that
    // the cases show only how the parts are placed and joined.
    const std::string b1 = "mit Milchglas", f1 = "Glatt / unifarben";
    // The series and kind decide which line a part goes to and which fields are read. The row of
    // series 8 takes its size from Breite2 and Tiefe2, giving 90x60x200, and kind 135 of series 22
    // puts the height before the depth, giving 100x223x3.
    const struct {
        const char* row;
        std::array<std::string, 3> lines;
    } cases[] = {
        {"Modellreihe=40 Artikelname=29 Beschreibung=1 Front=1 Schubkasten=2 Spiegel=1 BreiteN=100 TiefeN=58 "
         "HoeheN=216",
         {"100x58x216 cm", b1 + "; " + f1, "2 SK; 1 Spiegel"}},
        {"Modellreihe=8 Artikelname=33 Beschreibung=1 Front=1 Breite2=90 Tiefe2=60 HoeheN=200",
         {"90x60x200 cm", b1 + "; " + f1, ""}},
        {"Modellreihe=69 Artikelname=28 TuerenArt=1 Front=1 Schubkasten=1 BreiteN=200 TiefeN=65 HoeheN=223",
         {"200x65x223 cm", f1 + "; 1 SK", "Drehtüren"}},
        {"Modellreihe=56 Artikelname=28 Beschreibung=1 Front=1 BreiteN=200 TiefeN=65 HoeheN=223",
         {"200x65x2230 cm", f1, b1}},
        {"Modellreihe=56 Artikelname=29 Beschreibung=1 Front=1 Schubkasten=1 TuerenAnzahl=1 BreiteN=100 "
         "TiefeN=58 HoeheN=223",
         {b1, "100x58x223 cm", f1 + "; 1 SK; 1-türig"}},
        {"Modellreihe=63 Artikelname=29 Beschreibung=1 Schubkasten=1 TuerenAnzahl=1 Spiegel=1 BreiteN=100 "
         "TiefeN=58 HoeheN=229",
         {b1, "100x58x229 cm", "1 SK; 1-türig; 1 Spiegel"}},
        {"Modellreihe=77 Artikelname=29 Beschreibung=1 Front=1 BreiteN=100 TiefeN=59 HoeheN=223",
         {"100x59x223 cm", b1, f1}},
        {"Modellreihe=22 Artikelname=135 Beschreibung=1 TuerenAnzahl=1 BreiteN=100 TiefeN=3 HoeheN=223",
         {"100x223x3 cm", "1-türig. ", b1}},
    };
    for (const auto& c : cases) {
        // Parses the text into a row of its own, so no catalogue is loaded and no panel is needed.
        const auto row = test::CatalogueRow<TDataElementArrayEntry>(c.row);
        EXPECT_EQ(QuentaGalleryTexts(row), c.lines) << c.row;
    }
}

}  // namespace
}  // namespace kv
