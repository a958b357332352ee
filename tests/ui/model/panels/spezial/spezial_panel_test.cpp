// The Spezial panel: the hand-over from the data-driven panel fills its lists, and the gallery lists the
// cabinet row once for the selection and once per further valid option combination.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/log_file.h"
#include "support/options_scope.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/spezial/spezial_panel.h"

namespace kv {
namespace {

// Fennor (29) cabinets of 316 cm (three doors) and their doors in two front colours of one class, which
// give three patterns; a Fennor Extra (30) cabinet.
constexpr std::string_view kRows =
    "general Modellreihe=29 Artikelnummer=K316 Artikelname=68 Aussenfarbe=2 Farbe=2 TuerenAnzahl=19 Griff=19 "
    "BreiteN=316 HoeheN=229 TiefeN=64 Breite=3160 Hoehe=2290 Tiefe=640\n"
    "general Modellreihe=29 Artikelnummer=T2 Artikelname=10 Ausfuehrung=24 Aussenfarbe=2 Farbe=2 BreiteN=92 "
    "HoeheN=229\n"
    "general Modellreihe=29 Artikelnummer=T11 Artikelname=10 Ausfuehrung=24 Aussenfarbe=11 Farbe=11 "
    "BreiteN=92 HoeheN=229\n"
    "general Modellreihe=30 Artikelnummer=X226 Artikelname=68 Aussenfarbe=9 Farbe=9 TuerenAnzahl=12 Griff=19 "
    "BreiteN=226 HoeheN=229 TiefeN=64 Breite=2260 Hoehe=2290 Tiefe=640\n"
    "general Modellreihe=30 Artikelnummer=XT Artikelname=10 Ausfuehrung=26 Aussenfarbe=9 Farbe=53 "
    "BreiteN=114 "
    "HoeheN=229\n";

class SpezialPanelTest : public ::testing::Test {
protected:
    SpezialPanelTest() {
        catalogue.Publish(kRows);
        KatPickerStateReset(KatPickerState);
        panels.marked = [] { return TMarkedView{}; };
    }
    ~SpezialPanelTest() override { AktModellReihe = 0; }
    // Chooses the item of the code in a list of the panel, then runs the list's change handler.
    void Choose(ChoiceList& list, std::int32_t code, void (TSeriesPanels::*handler)()) {
        const int index = list.IndexOf(code);
        ASSERT_GE(index, 0) << code;
        list.Select(index);
        (panels.*handler)();
    }
    test::HooksScope hooks;
    test::LogFileScope log;
    test::OptionsScope options;
    test::CatalogueScope catalogue;
    TSeriesPanels panels;
};

TEST_F(SpezialPanelTest, ThreeValidCombinationsGiveFourEntriesWithEqualLinesAndTheirOwnOptionBlocks) {
    AktModellReihe = 29;
    panels.QuentaMenuChange(68);
    ASSERT_EQ(panels.shown, TSeriesPanel::Spezial);
    EXPECT_TRUE(panels.spezial.front1Enabled);
    Choose(panels.spezial.widths, 316, &TSeriesPanels::CB_Spezial_BreiteChange);
    EXPECT_EQ(panels.spezial.fronts1.SelectedCode(), 2);
    EXPECT_EQ(panels.spezial.fronts2.SelectedCode(), 2);  // the carcass colour
    // Both fronts alike: one pattern.
    EXPECT_EQ(ArticleAuswahl.Count, 2);
    Choose(panels.spezial.fronts2, 11, &TSeriesPanels::CB_Spezial_Front2Change);
    ASSERT_EQ(ArticleAuswahl.Count, 4);
    std::set<std::uint8_t> muster;
    for (int k = 1; k <= 4; ++k) {
        const TArticleAuswahlEntry& e = ArticleAuswahl.Entry(k);
        EXPECT_EQ(DataElementArray[e.index].Artikelnummer(), "K316");
        EXPECT_EQ(e.series, 29);
        EXPECT_EQ(e.line1, ArticleAuswahl.Entry(1).line1);
        EXPECT_EQ(e.line2, "316x64x229 cm");
        EXPECT_EQ(e.line3, ArticleAuswahl.Entry(1).line3);
        EXPECT_EQ(e.optionen.Breite, 316);
        EXPECT_EQ(e.optionen.Hoehe, 229);
        EXPECT_EQ(e.optionen.FarbeKorpus, 2);
        EXPECT_EQ(e.optionen.Griff, 19);
        muster.insert(e.optionen.Muster);
    }
    EXPECT_EQ(ArticleAuswahl.Entry(1).optionen.Muster, 0);  // the selection as chosen
    EXPECT_EQ(ArticleAuswahl.Entry(1).line3, "Farbe Korpus; " + CodeText(kFarbNamen, 2));
    EXPECT_EQ(muster.size(), 4u);
    // The picker remembers the fronts and handle.
    EXPECT_EQ(KatPickerState.Fennor.Front1, 2);
    EXPECT_EQ(KatPickerState.Fennor.Front2, 11);
    EXPECT_EQ(KatPickerState.Fennor.Griff, 19);
}

TEST_F(SpezialPanelTest, ASeries30CabinetListsOnlyItsCarcassColourAsFront1Disabled) {
    AktModellReihe = 30;
    panels.QuentaMenuChange(68);
    ASSERT_EQ(panels.shown, TSeriesPanel::Spezial);
    EXPECT_FALSE(panels.spezial.front1Enabled);
    ASSERT_EQ(panels.spezial.fronts1.Count(), 1);
    EXPECT_EQ(panels.spezial.fronts1.SelectedCode(), 9);
    EXPECT_EQ(panels.spezial.widths.SelectedCode(), 226);
    EXPECT_GE(ArticleAuswahl.Count, 1);
    EXPECT_EQ(DataElementArray[ArticleAuswahl.Entry(1).index].Artikelnummer(), "X226");
}

TEST_F(SpezialPanelTest, NoCabinetRowForTheSelectionIsAnEmptyGalleryAndALogLine) {
    TFennorElementSchrank auswahl =
        SpezialSelection({.series = 29, .hoehe = 229, .breite = 181, .korpus = 2, .griff = 19});
    EXPECT_TRUE(SpezialGalleryCandidates(auswahl).empty());
    EXPECT_EQ(log.LinesWith("CB_Spezial_GriffeChange"), 1);
    // A series that hands over without lists of its own: an empty gallery, nothing logged.
    AktModellReihe = 68;
    panels.CB_Spezial_GriffeChange();
    EXPECT_EQ(ArticleAuswahl.Count, 0);
    EXPECT_EQ(log.LinesWith("CB_Spezial_GriffeChange"), 1);
}

}  // namespace
}  // namespace kv
