// The Palvo panel: default kinds and the refusal, the hand-over to the Tesk3 panel and back, the start of the
// sliding-door assistant with its one-rail question, the height and plinth boxes, and the gallery's two walk
// groups with their texts.
#include "ui/model/panels/palvo/palvo_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/core/element_ref_ops.h"
#include "elements/palvo/palvo_line.h"
#include "platform/desktop/message_box.h"
#include "support/log_file.h"
#include "support/palvo_fixture.h"
#include "support/placing_fixture.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/pickers/type_menus.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// The family in small: Palvo (5) with a wall shelf and its corner, a corner row of the following series
// that must stay out; Zenta3 (16) with rail, doors, chest, shelf and corner, the assistant's entry and a
// Tesk3 cabinet of 17; Zenta4 (18) with only a console; Tobrin (55) combinations in two heights and a kind
// with heights; Wennsby (57) with a door; series 20 with nothing the panel defaults to.
constexpr std::string_view kFamilie =
    "general Modellreihe=5 Artikelnummer=P-51 Sortfeld=5 Artikelname=51 Aussenfarbe=11 Farbe=11 BreiteN=97 "
    "HoeheN=200 TiefeN=40\n"
    "general Modellreihe=5 Artikelnummer=P-54 Sortfeld=5 Artikelname=54 Aussenfarbe=11 Farbe=11 Sockel=1 "
    "BreiteN=56 HoeheN=200 TiefeN=56\n"
    "general Modellreihe=6 Artikelnummer=X-54 Sortfeld=5 Artikelname=54 Aussenfarbe=11 Farbe=11 HoeheN=200\n"
    "general Modellreihe=16 Artikelnummer=Z-55 Sortfeld=4 Artikelname=55 Aussenfarbe=2 Farbe=2\n"
    "general Modellreihe=16 Artikelnummer=Z-10-20 Sortfeld=4 Artikelname=10 Ausfuehrung=20 Aussenfarbe=2 "
    "Farbe=2 BreiteN=100 HoeheN=230 TiefeN=4\n"
    "general Modellreihe=16 Artikelnummer=Z-10-19 Sortfeld=4 Artikelname=10 Ausfuehrung=19 Aussenfarbe=2 "
    "Farbe=2 BreiteN=100 HoeheN=230 TiefeN=4\n"
    "general Modellreihe=16 Artikelnummer=Z-66 Sortfeld=4 Artikelname=66 Aussenfarbe=2 Farbe=2\n"
    "general Modellreihe=16 Artikelnummer=Z-11 Sortfeld=11 Artikelname=11 Beschreibung=179 Aussenfarbe=2 "
    "Farbe=2 Sockel=1 Schubkasten=2 BreiteN=60 HoeheN=50 TiefeN=40\n"
    "general Modellreihe=16 Artikelnummer=Z-51 Sortfeld=5 Artikelname=51 Beschreibung=192 Aussenfarbe=2 "
    "Farbe=2 Schubkasten=2 BreiteN=97 HoeheN=230 TiefeN=40\n"
    "general Modellreihe=16 Artikelnummer=Z-54 Sortfeld=5 Artikelname=54 Beschreibung=192 Aussenfarbe=2 "
    "Farbe=2 Sockel=1 BreiteN=56 HoeheN=230 TiefeN=56\n"
    "tesk3 Modellreihe=17 Tesk3Gruppe=8 Artikelname=1 Artikelnummer=T17-1 Aussenfarbe=12 Farbe=12 Front=21 "
    "HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=8 BreiteN=100 HoeheN=236 TiefeN=58\n"
    "general Modellreihe=18 Artikelnummer=Z4-114 Sortfeld=12 Artikelname=114 Aussenfarbe=2 Farbe=2\n"
    "general Modellreihe=20 Artikelnummer=R-4 Sortfeld=1 Artikelname=4 Aussenfarbe=2 Farbe=2\n"
    "general Modellreihe=55 Artikelnummer=T-108-222 Sortfeld=14 Artikelname=108 Beschreibung=179 "
    "Aussenfarbe=2 Farbe=2 BreiteN=115 HoeheN=222 TiefeN=40\n"
    "general Modellreihe=55 Artikelnummer=T-108-180 Sortfeld=14 Artikelname=108 Beschreibung=179 "
    "Aussenfarbe=2 Farbe=2 BreiteN=115 HoeheN=180 TiefeN=40\n"
    "general Modellreihe=55 Artikelnummer=T-113-180 Sortfeld=14 Artikelname=113 Aussenfarbe=2 Farbe=2 "
    "Sockel=1 BreiteN=60 HoeheN=180 TiefeN=40\n"
    "general Modellreihe=55 Artikelnummer=T-113-222 Sortfeld=14 Artikelname=113 Aussenfarbe=2 Farbe=2 "
    "Sockel=1 BreiteN=60 HoeheN=222 TiefeN=40\n"
    "general Modellreihe=57 Artikelnummer=W-10 Sortfeld=4 Artikelname=10 Ausfuehrung=20 Aussenfarbe=2 "
    "Farbe=2 Front=2 BreiteN=100 HoeheN=230 TiefeN=4\n";

// The panels belong to the fixture, but the current series, the picker state and the gallery's
// selection are globals. They are reset around each test so that no choice leaks into the next
// one.
class PalvoPanelTest : public test::PlacingTest {
protected:
    PalvoPanelTest() {
        plan.catalogue.Load(kFamilie);
        KatPickerStateReset(KatPickerState);
        // Counts how often the wall choice would open, in place of a window.
        UiHooks().ShowSchiebetuerenWandwahl = [this] { ++wandwahl; };
    }
    ~PalvoPanelTest() override {
        AktModellReihe = 0;
        ArticleAuswahlClear(ArticleAuswahl);
    }
    // Sets the current series first, because the menu change reads it from the global. Without a
    // tag the panel looks for the series' default kind; the result is false when it finds none.
    bool Menu(std::uint8_t series, std::optional<std::int32_t> tag) {
        AktModellReihe = series;
        return PalvoMenuChange(panels, tag);
    }
    // Article numbers in gallery order, entries counted from 1. The index of an entry is looked up
    // in the general table, so this serves Palvo selections but not those of the Tesk3 panel,
    // whose indices belong to another table.
    std::vector<std::string> Articles() const {
        std::vector<std::string> out;
        for (int k = 1; k <= ArticleAuswahl.Count; ++k)
            out.emplace_back(DataElementArray[ArticleAuswahl.Entry(k).index].Artikelnummer());
        return out;
    }
    // The three caption lines of one gallery entry, k counted from 1.
    std::vector<std::string> Lines(int k) const {
        const TArticleAuswahlEntry& e = ArticleAuswahl.Entry(k);
        return {e.line1, e.line2, e.line3};
    }
    std::vector<std::string> Captions(const ChoiceList& list) const {
        std::vector<std::string> out;
        for (int i = 0; i < list.Count(); ++i) out.push_back(list.Item(i).caption);
        return out;
    }

    test::LogFileScope log;
    TSeriesPanels panels;
    int wandwahl = 0;
};

// The first kinds are the defaults of their series. Series 18 has a single row, a console of kind
// 114, and falls back to it. Series 20 has just kind 4, neither a default nor 114, and is refused.
TEST_F(PalvoPanelTest, EachSeriesTakesItsDefaultKindOr114OrIsRefused) {
    const struct {
        std::uint8_t series;
        std::uint8_t kind;
    } cases[] = {{5, 51}, {16, 11}, {18, 114}, {55, 108}, {57, 10}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Menu(c.series, std::nullopt)) << int(c.series);
        EXPECT_EQ(panels.palvo.artikelTag, c.kind) << int(c.series);
        EXPECT_EQ(panels.shown, TSeriesPanel::Palvo);
        // The plinth box is hidden for series 57 and visible for the other four.
        EXPECT_EQ(panels.palvo.sockelVisible, c.series != 57);
    }
    // A refusal shows in three places: the result false, one line in the log and one message box.
    // As the list of boxes holds this message alone, the accepted series before it showed none.
    EXPECT_FALSE(Menu(20, std::nullopt));
    EXPECT_EQ(log.Lines("TMainwin.PalvoMenuChange: Reihe hat nicht Defaultartikel!"), 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{SeriesRefusedMessage()});
}

TEST_F(PalvoPanelTest, ATesk3CodeHandsOverToTheTesk3PanelAndTheMenuBringsZenta3Back) {
    // A tag above the offset means a Tesk3 kind: offset + 1 stands for kind 1. The menu was called
    // with series 16, yet the series becomes 17, where the cabinet row is.
    ASSERT_TRUE(Menu(16, 1 + kPalvoTesk3TagOffset));
    EXPECT_EQ(AktModellReihe, 17);
    EXPECT_EQ(panels.shown, TSeriesPanel::Tesk3);
    ASSERT_EQ(ArticleAuswahl.Count, 1);
    EXPECT_EQ(ArticleAuswahl.Entry(1).series, 17);
    // This index points into the Tesk3 table, so it must not be looked up in the general one.
    EXPECT_EQ(Tesk3DataArray[ArticleAuswahl.Entry(1).index].Artikelnummer(), "T17-1");
    // Called without the helper, which would set the series to 16 itself. Here the panel has to
    // get back from 17 to 16 on its own.
    EXPECT_TRUE(PalvoMenuChange(panels, 51));
    EXPECT_EQ(AktModellReihe, 16);
    EXPECT_EQ(panels.shown, TSeriesPanel::Palvo);
    EXPECT_EQ(Articles(), (std::vector<std::string>{"Z-51", "Z-54"}));
}

// Walks three states: no rail in the plan, a rail with the answer No, a rail with the answer Yes.
// The counter of wall choices tells whether the assistant went on.
TEST_F(PalvoPanelTest, TheAssistantAsksOnlyWhenTheSlotHoldsARail) {
    ASSERT_TRUE(Menu(16, kPalvoAssistentArt));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(wandwahl, 1);
    // The assistant's entry is no kind of its own for the gallery: the panel switches to the
    // doors, kind 10, and lists them.
    EXPECT_EQ(panels.palvo.artikelTag, 10);
    EXPECT_EQ(Articles(), std::vector<std::string>{"Z-10-20"});

    // Puts a rail into chain 1 of room 1, as the later checks of that chain expect.
    test::PalvoChain(plan, {{"Z-55", 3000}}, 1, TMRZenta3);
    boxes.answer = platform::MsgResult::No;
    Menu(16, kPalvoAssistentArt);
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Pro Raum darf nur eine Schiene geplant werden. Wenn Sie fortfahren "
                                       "wird die bestehende Führungsschiene samt Schiebetüren gelöscht und "
                                       "durch die neue Planung ersetzt. Möchten Sie fortfahren?"});
    // After No the counter stays at 1 and the chain is still in use: nothing is deleted before the
    // question is answered.
    EXPECT_EQ(wandwahl, 1);
    EXPECT_TRUE(Kojen.Koje[1].Ketten[1].used);

    boxes.answer = platform::MsgResult::Yes;
    Menu(16, kPalvoAssistentArt);
    // Yes opens the wall choice a second time. The chain held nothing but the rail, so it is free
    // again once the rail is deleted.
    EXPECT_EQ(wandwahl, 2);
    EXPECT_FALSE(Kojen.Koje[1].Ketten[1].used);
    TElement rail;
    // The search hands its result back through the parameter, and an empty reference means that
    // the plan has no rail.
    FindPalvoSchwebetuerElement(rail);
    EXPECT_TRUE(ElementIsEmpty(rail));
}

// Three outcomes for the height box: a dash for kinds without a height choice, no entry for the
// chest, the heights in ascending order for kind 113. Kind 108 shows the dash although its rows
// have two heights, 222 and 180.
TEST_F(PalvoPanelTest, HeightAndPlinthBoxesByKind) {
    const struct {
        std::uint8_t series;
        std::int32_t kind;
        std::vector<std::string> heights;
    } cases[] = {
        {16, 10, {"-"}}, {16, 51, {"-"}}, {55, 108, {"-"}}, {16, 11, {}}, {55, 113, {"180", "222"}},
    };
    for (const auto& c : cases) {
        // The same panel serves the cases one after another, so the empty box of kind 11 also
        // shows that the dash of the case before is cleared.
        Menu(c.series, c.kind);
        EXPECT_EQ(Captions(panels.palvo.heights), c.heights) << int(c.series) << " " << c.kind;
    }
    Menu(16, 51);
    // The shelf row names no plinth, but the box still offers one entry.
    EXPECT_EQ(panels.palvo.plinths.Count(), 1);
}

// Choosing the shelf, kind 51, also brings the corner, kind 54. X-54 has the same kind, colour and
// sort field as P-54 and follows it directly in the table; its series 6 alone keeps it out.
TEST_F(PalvoPanelTest, AShelfListsItsCornerRowsAfterTheShelvesButNotTheNextSeries) {
    Menu(5, std::nullopt);
    EXPECT_EQ(Articles(), (std::vector<std::string>{"P-51", "P-54"}));
    // Rows of Palvo (5) carry the kind and the colour.
    EXPECT_EQ(Lines(1)[0], "Regalwangen");
    EXPECT_EQ(Lines(2)[0], "Wangenregal-Ecke");
    EXPECT_EQ(Lines(1)[2], "");

    // Rows of Zenta3: sizes and texts; the corner shows 56 for width and depth.
    Menu(16, 51);
    EXPECT_EQ(Lines(1)[1], "; " + CodeText(kSchubkastenAnzahlen, 2));
    // Sizes read width x height x depth. A shelf has them on its third line, a corner on its
    // first.
    EXPECT_EQ(Lines(1)[2], "97x230x40 cm");
    EXPECT_EQ(Lines(2)[0], "56x230x56 cm");
    // Description and plinth are joined by a semicolon on the corner's second line.
    EXPECT_EQ(Lines(2)[1], CodeText(kBeschreibungen, 192) + "; " + CodeText(kSockelNamen, 1));

    // Tobrin's combinations in both heights.
    Menu(55, std::nullopt);
    // Both heights are listed, 222 and 180, since kind 108 has no height choice that could narrow
    // the gallery.
    EXPECT_EQ(Articles().size(), 2u);
    EXPECT_EQ(Lines(1)[0], CodeText(kBeschreibungen, 179));
}

// Doors exist in sub-kinds 19 and 20, and the gallery takes those of 20. Z-10-19 differs from
// Z-10-20 in nothing but number and sub-kind, so it would appear if that filter were lost.
TEST_F(PalvoPanelTest, OtherKindsWalkByPlinthAndShowDoorsOfSubKind20Only) {
    Menu(16, 10);
    EXPECT_EQ(Articles(), std::vector<std::string>{"Z-10-20"});
    EXPECT_EQ(Lines(1)[0], "100x230x4 cm");  // a row of series 16
    Menu(57, 10);
    EXPECT_EQ(Articles(), std::vector<std::string>{"W-10"});
    EXPECT_EQ(Lines(1)[0], CodeText(kElementArten, 10));  // other series: the kind, glass, front
    // W-10 has front 2, and its name stands on the third line. The rows of series 16 checked here
    // start with their sizes instead.
    EXPECT_EQ(Lines(1)[2], CodeText(kFrontNamen, 2));
    Menu(16, 11);
    // The chest has all three parts of the second line: description 179, plinth 1 and drawers 2,
    // joined in this order. Its third line stays empty.
    EXPECT_EQ(Lines(1),
              (std::vector<std::string>{"60x50x40 cm",
                                        CodeText(kBeschreibungen, 179) + "; " + CodeText(kSockelNamen, 1) +
                                            "; " + CodeText(kSchubkastenAnzahlen, 2),
                                        ""}));
}

}  // namespace
}  // namespace kv
