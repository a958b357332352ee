// The Ambrix panel's rules: the default kind, the carcass sub-kind rule, the doors at the first front
// row's height, the two handle walks, the handle strips at the carrying carcass's height and colour,
// series 72, the texts of each kind, and the cascade with the selection cut for the strips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/articles/article_lines.h"
#include "elements/core/marked_elements.h"
#include "support/ambrix_fixture.h"
#include "support/catalogue_fixture.h"
#include "ui/model/panels/ambrix/ambrix_gallery.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {
namespace {

using test::Fields;
using Names = std::vector<std::string>;

// The kind goes into Artikelname, and every row gets the same sort field. The line break at the
// end lets rows be joined with a plain +. A field that is not passed is missing from the row,
// which several rules treat as 0.
std::string Row(const std::string& nummer, int series, int kind, const std::string& fields) {
    return "general Modellreihe=" + std::to_string(series) + " Artikelnummer=" + nummer +
           " Sortfeld=1 Artikelname=" + std::to_string(kind) + " " + fields + "\n";
}

// Series 71 carcasses (base 2/265, add-on 1/266, corner 2/267, an old one of sub-kind 0), doors, handles,
// strips; series 72 consoles and chest handles.
const std::string kKatalog =
    Row("K-G", 71, 68,
        "Ausfuehrung=2 Beschreibung=265 Aussenfarbe=2 Farbe=2 BreiteN=100 HoeheN=236 TiefeN=58") +
    Row("K-A", 71, 68,
        "Ausfuehrung=1 Beschreibung=266 Aussenfarbe=2 Farbe=2 BreiteN=100 HoeheN=236 TiefeN=58") +
    Row("K-ECK", 71, 68,
        "Ausfuehrung=2 Beschreibung=267 Aussenfarbe=2 Farbe=2 BreiteN=100 HoeheN=236 TiefeN=58") +
    Row("K-ALT", 71, 68, "Aussenfarbe=2 Farbe=2 BreiteN=100 HoeheN=236 TiefeN=58 Schubkasten=8") +
    Row("DT50-223", 71, 8, "Farbe=2 Front=251 BreiteN=50 HoeheN=223") +
    Row("DT50-236", 71, 8, "Farbe=2 Front=251 BreiteN=50 HoeheN=236 Beschreibung=262 Schubkasten=8") +
    Row("ST100-223", 71, 10, "Farbe=2 Front=251 BreiteN=100 HoeheN=223") +
    Row("ST100-236", 71, 10, "Farbe=2 Front=251 BreiteN=100 HoeheN=236") +
    Row("ST125-223", 71, 10, "Farbe=2 Front=251 BreiteN=125 HoeheN=223") +
    Row("GR-0", 71, 116, "Farbe=29 BreiteN=2 HoeheN=30 TiefeN=3") +
    Row("GR-262", 71, 116, "Beschreibung=262 Farbe=29") +
    Row("GR-246", 71, 116, "Beschreibung=246 Farbe=29") + Row("GS-0", 71, 117, "Farbe=29") +
    Row("GS-5", 71, 117, "Beschreibung=5 Farbe=29") + Row("GS-246", 71, 117, "Beschreibung=246 Farbe=29") +
    Row("GL-0", 71, 118, "Farbe=29 BreiteN=250") + Row("GL-200", 71, 118, "Farbe=29 BreiteN=200") +
    Row("GL-236-WS", 71, 118, "Aussenfarbe=2 Farbe=3 BreiteN=250 HoeheN=236") +
    Row("GL-236-GR", 71, 118, "Aussenfarbe=16 Farbe=3 BreiteN=250 HoeheN=236") +
    Row("KO-1", 72, 114, "Ausfuehrung=1 Aussenfarbe=2 Farbe=2 Front=2 BreiteN=120 HoeheN=85") +
    Row("KO-2", 72, 114, "Ausfuehrung=2 Aussenfarbe=2 Farbe=2 Front=2 BreiteN=140 HoeheN=85") +
    Row("KO-267", 72, 114,
        "Ausfuehrung=2 Beschreibung=267 Aussenfarbe=2 Farbe=2 Front=2 BreiteN=160 HoeheN=85") +
    Row("KG-0", 72, 124, "Farbe=29") + Row("KG-7", 72, 124, "Beschreibung=7 Farbe=29") +
    Row("KG-246", 72, 124, "Beschreibung=246 Farbe=29");

// Every test works on the same published catalogue and asks for galleries through Galerie. The
// results are compared by article number, which keeps the expectations independent of the row
// numbers.
class AmbrixPanelTest : public ::testing::Test {
protected:
    void SetUp() override { catalogue.Publish(kKatalog); }
    static Names Nummern(const std::vector<TGalerieKandidat>& kandidaten) {
        Names out;
        // A candidate carries only the index of its row, so the number is looked up in the global
        // table. The order is kept because the tests check it too.
        for (const TGalerieKandidat& k : kandidaten)
            out.emplace_back(DataElementArray[k.index].Artikelnummer());
        return out;
    }
    // The second name is the carcass that carries the marked element. Without it row 0 is passed,
    // which stands for no carcass.
    static TMarkedView Marked(std::string_view nummer, std::string_view korpus = {}) {
        return MarkedViewOfAmbrixRow(test::GeneralRowOf(nummer),
                                     korpus.empty() ? 0 : test::GeneralRowOf(korpus));
    }
    // The gallery of a kind with the height key (carcass colour 2, height h) and the front key (251).
    static std::vector<TGalerieKandidat> Galerie(int series, int kind, const TMarkedView& marked,
                                                 int h = 236) {
        // Both keys are always filled; which one counts depends on the kind. Carcasses and
        // consoles are looked up by colour and height, doors by front.
        TAmbrixSchluessel key;
        key.series = static_cast<std::uint8_t>(series);
        key.kind = static_cast<std::uint8_t>(kind);
        key.hoehe.SetModellreihe(key.series);
        key.hoehe.SetArtikelname(key.kind);
        key.hoehe.SetAussenfarbe(2);
        key.hoehe.SetHoeheN(static_cast<std::int16_t>(h));
        key.front.SetModellreihe(key.series);
        key.front.SetArtikelname(key.kind);
        key.front.SetFront(251);
        return AmbrixGalleryCandidates(key, marked);
    }
    test::CatalogueScope catalogue;
};

// Ausfuehrung 2 marks the bases and 1 the add-ons; Beschreibung 267 is the corner. With nothing
// marked the rows of 2 are listed, K-G and K-ECK. Beside a base or an add-on come the rows of 1
// and the corner as well. Beside a corner the corner itself drops out and K-G is left.
TEST_F(AmbrixPanelTest, TheCarcassSubKindFollowsTheMarkedCarcass) {
    const struct {
        const char* what;
        TMarkedView marked;
        Names listed;
    } cases[] = {
        {"nothing marked: the bases and the corner", TMarkedView{}, {"K-G", "K-ECK"}},
        {"a marked corner: the bases without corner", Marked("K-ECK"), {"K-G"}},
        {"a marked base: the add-ons and the corner", Marked("K-G"), {"K-A", "K-ECK"}},
        {"a marked add-on: the add-ons and the corner", Marked("K-A"), {"K-A", "K-ECK"}},
        {"a marked door: as nothing", Marked("DT50-236"), {"K-G", "K-ECK"}},
        {"a marked console of another series: as nothing", Marked("KO-1"), {"K-G", "K-ECK"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Nummern(Galerie(71, 68, c.marked)), c.listed) << c.what;
    // The carcasses are all 236 high, so a height of 223 finds none: there is no fallback to
    // another height.
    EXPECT_TRUE(Galerie(71, 68, TMarkedView{}, 223).empty());
}

// The key asks for height 236, yet the doors are 223 high: the first row with front 251 sets the
// height and DT50-236 drops out. ST125-223 has the right height but is 125 wide, so it is missing
// from the sliding doors.
TEST_F(AmbrixPanelTest, DoorsTakeTheHeightOfTheFirstFrontRowAndSlidingDoorsOnly100Wide) {
    EXPECT_EQ(Nummern(Galerie(71, 8, TMarkedView{})), Names{"DT50-223"});
    EXPECT_EQ(Nummern(Galerie(71, 10, TMarkedView{})), Names{"ST100-223"});
    // A series without rows of the front lists nothing, also where another series' rows follow.
    EXPECT_TRUE(Galerie(65, 8, TMarkedView{}).empty());
}

// The first walk takes the rows of kind 116 without a Beschreibung, here GR-0, and the second the
// rows of the kind asked for. Kind 117 therefore gives GR-0, GS-0 and GS-5, while kind 126 has no
// rows and gives GR-0 alone. Rows with Beschreibung 246 are the dummy and are left out in each
// list.
TEST_F(AmbrixPanelTest, HandlesComeInTwoWalksModel0FirstAndNeverTheDummy) {
    EXPECT_EQ(Nummern(Galerie(71, 117, TMarkedView{})), (Names{"GR-0", "GS-0", "GS-5"}));
    EXPECT_EQ(Nummern(Galerie(71, 126, TMarkedView{})), Names{"GR-0"});
    // The first walk's own kind: its model-0 rows once.
    EXPECT_EQ(Nummern(Galerie(71, 116, TMarkedView{})), (Names{"GR-0", "GR-262"}));
    EXPECT_EQ(Nummern(Galerie(72, 124, TMarkedView{})), (Names{"KG-0", "KG-7"}));
}

// Without a carcass only a strip without height and 250 wide is offered, so GL-200 drops out. With
// K-G as carrier, height 236 and colour 2 must match Aussenfarbe and HoeheN of the strip;
// GL-236-GR has colour 16 and is left out.
TEST_F(AmbrixPanelTest, HandleStripsGoByTheCarryingCarcassHeightAndColour) {
    EXPECT_EQ(Nummern(Galerie(71, 118, TMarkedView{})), Names{"GL-0"});
    EXPECT_EQ(Nummern(Galerie(71, 118, Marked("K-G", "K-G"))), Names{"GL-236-WS"});
    // A carcass without colour takes every colour of its height; series 65 takes series 71's strips.
    TMarkedView ohneFarbe = Marked("K-G", "K-G");
    ohneFarbe.korpus.SetAussenfarbe(0);
    EXPECT_EQ(Nummern(Galerie(71, 118, ohneFarbe)), (Names{"GL-236-WS", "GL-236-GR"}));
    EXPECT_EQ(Nummern(Galerie(65, 118, TMarkedView{})), Names{"GL-0"});
    // An element of another series is as nothing.
    TMarkedView fremd = Marked("K-G", "K-G");
    // Row and carcass would still fit, only the series differs. That is enough to fall back to the
    // strip for nothing marked.
    fremd.series = 65;
    EXPECT_EQ(Nummern(Galerie(71, 118, fremd)), Names{"GL-0"});
}

// KO-1 has Ausfuehrung 1, the other two have 2, and KO-267 is the corner. Beside KO-1 its own
// Ausfuehrung and the corner remain; beside the corner only KO-2, which has the same Ausfuehrung
// and is no corner. A marked handle is no console and narrows nothing.
TEST_F(AmbrixPanelTest, Series72ConsolesNarrowOnlyBesideAMarkedConsole) {
    EXPECT_EQ(Nummern(Galerie(72, 114, TMarkedView{}, 85)), (Names{"KO-1", "KO-2", "KO-267"}));
    EXPECT_EQ(Nummern(Galerie(72, 114, Marked("KO-1"), 85)), (Names{"KO-1", "KO-267"}));
    EXPECT_EQ(Nummern(Galerie(72, 114, Marked("KO-267"), 85)), Names{"KO-2"});
    EXPECT_EQ(Nummern(Galerie(72, 114, Marked("KG-0"), 85)), (Names{"KO-1", "KO-2", "KO-267"}));
    // Other kinds: every row of the kind.
    EXPECT_EQ(Nummern(Galerie(71, 114, TMarkedView{})), Names{});
    // The catalogue has no row for either pair of series and kind, so both lists stay empty.
    EXPECT_EQ(Nummern(Galerie(72, 8, TMarkedView{})), Names{});
}

TEST_F(AmbrixPanelTest, TheTextsOfEachKindOfTheTable) {
    // The at calls throw on an empty gallery, so a missing candidate fails the test and does not
    // read past the end.
    const auto texte = [](const std::vector<TGalerieKandidat>& k, std::size_t n = 0) {
        return std::vector<std::string>{k.at(n).line1, k.at(n).line2, k.at(n).line3};
    };
    const std::string weiss = CodeText(kFarbNamen, 2);
    // Beside K-G the first candidate is the add-on K-A, hence text 266 and not the 265 of the
    // marked base. The size reads width, height, depth.
    EXPECT_EQ(texte(Galerie(71, 68, Marked("K-G"))),
              (std::vector<std::string>{CodeText(kElementArten, 68), CodeText(kBeschreibungen, 266),
                                        "100x236x58 cm"}));
    // A marked carcass of sub-kind 0 offers the add-ons.
    EXPECT_EQ(Nummern(Galerie(71, 68, Marked("K-ALT"))), (Names{"K-A", "K-ECK"}));
    // DT50-223 has no Beschreibung, so nothing follows the separator after the colour. The sliding
    // door below leaves its width out, as only one width is offered.
    EXPECT_EQ(texte(Galerie(71, 8, TMarkedView{})),
              (std::vector<std::string>{CodeText(kElementArten, 8), weiss + "; ", "50 cm"}));
    EXPECT_EQ(texte(Galerie(71, 10, TMarkedView{})),
              (std::vector<std::string>{CodeText(kElementArten, 10), weiss + "; ", ""}));
    // The gallery was asked for kind 117, but its first entry comes from the first walk. The
    // heading follows the row's own kind, 116.
    EXPECT_EQ(texte(Galerie(71, 117, TMarkedView{})),
              (std::vector<std::string>{CodeText(kElementArten, 116), "", "2x30x3 cm"}));
    EXPECT_EQ(texte(Galerie(71, 118, Marked("K-G", "K-G"))),
              (std::vector<std::string>{CodeText(kElementArten, 118), CodeText(kFarbNamen, 3),
                                        LabelText(ArtikelLabel::FarbeKorpus) + "; " + weiss}));
    EXPECT_EQ(texte(Galerie(71, 118, TMarkedView{})),
              (std::vector<std::string>{CodeText(kElementArten, 118), CodeText(kFarbNamen, 29), ""}));
    // In series 65 the second line shows the size and not the colour. GL-0 has no height, which is
    // printed as 0.
    EXPECT_EQ(texte(Galerie(65, 118, TMarkedView{})),
              (std::vector<std::string>{CodeText(kElementArten, 118), "250x0 cm", ""}));
}

// The kinds are tried in the order 68, 8, 114, and the first one with a row in the series wins.
// Handles alone, as in the last case, give no default.
TEST_F(AmbrixPanelTest, DefaultKindAndLists) {
    const struct {
        std::string lines;
        std::optional<int> kind;
    } cases[] = {
        {Row("a", 71, 68, "") + Row("b", 71, 8, ""), 68},
        {Row("b", 71, 8, "") + Row("c", 71, 114, ""), 8},
        {Row("c", 71, 114, ""), 114},
        {Row("d", 71, 116, ""), std::nullopt},
    };
    for (const auto& c : cases) {
        // A catalogue of its own for each case, since the rows of the fixture would always give
        // 68.
        test::CatalogueScope scope;
        scope.Load(c.lines);
        const std::optional<std::uint8_t> kind = AmbrixDefaultKind(71);
        EXPECT_EQ(kind.has_value(), c.kind.has_value()) << c.lines;
        // A mismatch has already been reported above; the condition only keeps an empty value from
        // being read.
        if (kind && c.kind) EXPECT_EQ(*kind, *c.kind);
    }
    for (const int k : {8, 9, 10})
        EXPECT_EQ(AmbrixListenFor(static_cast<std::uint8_t>(k)), TAmbrixListen::Front);
    for (const int k : {68, 114})
        EXPECT_EQ(AmbrixListenFor(static_cast<std::uint8_t>(k)), TAmbrixListen::FarbeHoehe);
    for (const int k : {116, 118, 28})
        EXPECT_EQ(AmbrixListenFor(static_cast<std::uint8_t>(k)), TAmbrixListen::Keine);
}

// The panel over a chain of series 71: the carcasses follow what is marked, and a handle strip cuts the
// selection to its first element.
TEST(AmbrixPanelPlanTest, ThePanelFollowsTheMarkedCarcassAndAStripKeepsTheFirstMarked) {
    // The two added strips differ only in height. L250 can match a carcass 236 high, and L250-0 is
    // the one for nothing marked.
    test::AmbrixPlan plan(std::string(test::kAmbrixKatalog) +
                          Row("L250", 71, 118, "Farbe=29 BreiteN=250 HoeheN=236") +
                          Row("L250-0", 71, 118, "Farbe=29 BreiteN=250"));
    plan.Kette({"K100-G", "K100-A"});
    // Picker state and current series are global, so both are set before the panel is built.
    KatPickerStateReset(KatPickerState);
    AktModellReihe = 71;
    TSeriesPanels panels;
    // No kind is given, so the panel takes the default, which is 68 because the catalogue has
    // carcasses.
    ASSERT_TRUE(panels.AmbrixMenuChange(std::nullopt));
    EXPECT_EQ(panels.ambrix.artikelTag, 68);
    EXPECT_EQ(panels.ambrix.listen, TAmbrixListen::FarbeHoehe);
    // The gallery list is global and counts from 1. It is read anew at each call, so the same
    // lambda serves after every change.
    const auto artikel = [] {
        Names out;
        for (int k = 1; k <= ArticleAuswahl.Count; ++k)
            out.emplace_back(DataElementArray[ArticleAuswahl.Entry(k).index].Artikelnummer());
        return out;
    };
    EXPECT_EQ(artikel(), (Names{"K050-G", "K100-G", "K150-G", "K200-G", "ECK"}));
    // The first element is the base K100-G. Marking it does not refresh the gallery by itself, so
    // UpdateList has to follow before the add-ons show.
    MarkedListSet(test::Ref(1, 1, 1, 0, 0));
    panels.UpdateList();
    EXPECT_EQ(artikel(), (Names{"K050-A", "K100-A", "K150-A", "ECK"}));

    // With both elements marked, changing to kind 118 drops the second mark and keeps the base.
    // The gallery is then built for that one carcass and lists the strip with a height.
    MarkedListAdd(test::Ref(1, 1, 2, 0, 0));
    ASSERT_EQ(MarkedListCount(), 2);
    ASSERT_TRUE(panels.AmbrixMenuChange(118));
    EXPECT_EQ(MarkedListCount(), 1);
    EXPECT_EQ(artikel(), Names{"L250"});
    // With the marks gone there is no carcass to measure, so the refreshed list changes to the
    // strip without a height.
    MarkedListClear();
    panels.CB_Ambrix_LastChange();
    EXPECT_EQ(artikel(), Names{"L250-0"});
    // The current series and the gallery list outlive the plan, so they are cleared by hand for
    // later tests.
    AktModellReihe = 0;
    ArticleAuswahlClear(ArticleAuswahl);
}

}  // namespace
}  // namespace kv
