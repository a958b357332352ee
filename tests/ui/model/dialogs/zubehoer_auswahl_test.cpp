// The accessory window's rules headless: which rows an element is offered and how they read, the tick,
// count and preview rules, and what closing writes into the accessory lists.
#include "ui/model/dialogs/zubehoer_auswahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/sys.h"
#include "elements/core/selected_element.h"
#include "elements/core/zub_basis.h"
#include "platform/desktop/message_box.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// Tesk3 accessory rows 1..4 for the Tesk3 futon bed (type 14): a mattress support, a corner shelf with
// rail, a shelf that fits nothing; master rows 1..4 with the beds' lists and the lists of the catalogue
// series; a Palvo corner post (1) and a Palvo lift (2).
constexpr const char* kKatalog = R"(
tesk3zub Modellnummer=TB Artikelnummer=TB-LR80 Zubehoername=50 Art=3 Beschreibung=1
tesk3zub Modellnummer=TB Artikelnummer=TB-EBKS Zubehoername=43 Art=3
tesk3zub Modellnummer=TB Artikelnummer=TB-FB Zubehoername=9 Art=21 BreiteN=50
tesk3 Modellreihe=1 Artikelname=14 Modellnummer=TB Artikelnummer=TB-BETT BreiteN=180 Farbe=2 Aussenfarbe=2
tesk3 Modellreihe=14 Artikelname=1 Modellnummer=TL Artikelnummer=TL-100 BreiteN=100 ZubListe=1,2
zub Modellnummer=Z1 Artikelnummer=FB-100 Modellreihe=37 Zubehoername=9 Beschreibung=9 BreiteN=100 Farbe=2 AltNummer=1
zub Modellnummer=Z1 Artikelnummer=KS-100 Modellreihe=37 Zubehoername=2 BreiteN=100 AltNummer=5
zub Modellnummer=Z1 Artikelnummer=HH Modellreihe=37 Zubehoername=16 Farbe=2
zub Modellnummer=Z1 Artikelnummer=SK-KL Modellreihe=37 Zubehoername=172 Art=172
general Modellreihe=37 Artikelname=3 Modellnummer=B1 Artikelnummer=BETT ZubListe=1,2
general Modellreihe=37 Artikelname=80 Modellnummer=B1 Artikelnummer=NACHTTISCH ZubListe=2,3
general Modellreihe=37 Artikelname=1 Modellnummer=S1 Artikelnummer=SCHRANK ZubListe=3,1,2
palvozub Modellnummer=P1 Artikelnummer=P-ECK Zubehoername=1
palvozub Modellnummer=P1 Artikelnummer=P-LIFT Zubehoername=9 Beschreibung=3
)";

// FormShow takes the element from the global SelectedElement, builds the rows from its series and
// lists, and FormClose writes the rows' counts back into the element's accessory list. Tests
// therefore call Place first, then FormShow, change rows if they need to, and finish with
// FormClose.
class ZubehoerAuswahlTest : public ::testing::Test {
protected:
    ZubehoerAuswahlTest() {
        fakes.folders.appData = dir.Path().string() + "/";
        SysInit(Sys);
        // Notes go to the recording boxes, so no real window opens and a test can count the
        // messages and read their texts.
        platform::SetMessageBoxes(&boxes);
        // The order of the rows must be kept, because the lists in the catalogue and the tests
        // name accessories by row number.
        plan.catalogue.Publish(kKatalog, test::RowOrder::AsGiven);
    }
    // The registered boxes are a member of this fixture and are destroyed right after this body,
    // so the pointer must be withdrawn here.
    ~ZubehoerAuswahlTest() override { platform::SetMessageBoxes(nullptr); }

    // Element 1 of chain 1: of the series on the row, carrying the entries (index, height), selected.
    test::FakeElement& Place(TModellReihe series, std::int32_t row,
                             const std::vector<std::pair<std::int32_t, std::int32_t>>& zub = {}) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(std::make_unique<test::FakeElement>(series));
        plan.Chain(1, 1, series, std::move(elements));
        // Ownership of the element went to the plan with the move, so it is fetched back from
        // there to be filled.
        test::FakeElement& element = plan.Fake(test::Ref(1, 1, 1));
        element.indexID = row;
        for (const auto& [index, yPos] : zub) element.theZubehoer->AddZub(index, 1, yPos, series);
        // The window is told nothing else about its element, so this must be set before FormShow.
        SelectedElement = test::Ref(1, 1, 1);
        return element;
    }
    // The pairs are accessory index and height in list order, so comparing them also checks the
    // order in which closing wrote them. Entries count from 1.
    static std::vector<std::pair<std::int32_t, std::int32_t>> Eintraege(const TMorvelElement& element) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (std::int32_t i = 1; i <= element.theZubehoer->zubCount; ++i)
            out.emplace_back(element.theZubehoer->Entry(i).zIndex, element.theZubehoer->Entry(i).yPos);
        return out;
    }
    static std::vector<std::string> Captions(const TZubehoerAuswahl& auswahl) {
        std::vector<std::string> out;
        for (const TZubZeile& zeile : auswahl.Rows()) out.push_back(zeile.caption);
        return out;
    }
    // The row of the accessory (1-based), 0 when none.
    static std::int32_t RowOf(const TZubehoerAuswahl& auswahl, std::int32_t index) {
        // The Tag of a row holds the accessory's index. Rows are sorted by caption, so a row
        // number cannot be derived from an index and has to be searched for.
        for (std::int32_t r = 1; r <= auswahl.CBCount(); ++r)
            if (auswahl.Rows()[static_cast<std::size_t>(r - 1)].Tag == index) return r;
        return 0;
    }

    test::HooksScope hooks;
    test::OptionsScope options{TLanguage::Deutsch};
    test::TempDir dir;
    test::PlatformFakes fakes;
    test::RecordingBoxes boxes;
    test::PlanScope plan;
    TZubehoerAuswahl auswahl;
};

using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

TEST_F(ZubehoerAuswahlTest, OpenAndCloseKeepsEveryEntryWithItsHeightInCaptionOrder) {
    // A catalogue-list wardrobe: list 3, 1, 2 reads "Fachboden", "Garderobenhalter", "Ablageboden".
    test::FakeElement& schrank =
        Place(TMRDonsaExtra, test::GeneralRowOf("SCHRANK"), {{1, 700}, {3, 1500}, {1, 300}, {2, -1}});
    auswahl.FormShow();
    EXPECT_EQ(Captions(auswahl), (std::vector<std::string>{
                                     "Ablageboden; Breite: 100",
                                     "Fachboden; Stärke 30; Breite: 100, Alpinweiß",
                                     "Garderobenhalter groß, Alpinweiß",
                                 }));
    // Accessory 1 was carried twice, at 700 and 300. It makes one ticked row with a count of 2,
    // not two rows.
    EXPECT_EQ(auswahl.Rows()[1].edit, "2");
    EXPECT_TRUE(auswahl.Rows()[1].checked);
    EXPECT_FALSE(auswahl.bearbeiteSubs);
    // The answer false means that every entry found room; the test of the full list gets true.
    EXPECT_FALSE(auswahl.FormClose());
    // The entries now follow the captions: accessory 2, then 1, then 3. The two of accessory 1
    // keep their heights and their order among themselves.
    EXPECT_EQ(Eintraege(schrank), (Pairs{{2, -1}, {1, 700}, {1, 300}, {3, 1500}}));
    // Closing also has to rebuild the element's meshes.
    EXPECT_NE(std::find(schrank.calls.begin(), schrank.calls.end(), "BuildMeshes"), schrank.calls.end());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ZubehoerAuswahlTest, ABedsEntriesComeBackWithoutHeightsAndGoWhereTheListsAllowThem) {
    test::FakeElement& bett = Place(TMRDonsaExtra, test::GeneralRowOf("BETT"), {{1, 400}, {2, 500}});
    // The bedside table is a sub-element of the bed. The window edits both together and has to
    // share the entries out again on closing.
    auto& nachttisch = static_cast<test::FakeElement&>(
        plan.Sub(test::Ref(1, 1, 1, 1), std::make_unique<test::FakeElement>(TMRDonsaExtra)));
    nachttisch.indexID = test::GeneralRowOf("NACHTTISCH");
    nachttisch.theZubehoer->AddZub(3, 1, 900, TMRDonsaExtra);
    auswahl.FormShow();
    EXPECT_TRUE(auswahl.bearbeiteSubs);
    // Rows: the bed's 1 and 2, the bedside table's 2 and 3.
    ASSERT_EQ(auswahl.CBCount(), 4);
    auswahl.FormClose();
    // Heights 400 and 500 come back as -1, unlike those of the wardrobe above. The order follows
    // the captions again, accessory 2 before 1.
    EXPECT_EQ(Eintraege(bett), (Pairs{{2, -1}, {1, -1}}));
    EXPECT_EQ(Eintraege(nachttisch), (Pairs{{3, -1}}));

    // Accessory 2, allowed by both, goes to the bed whichever row asks for it.
    auswahl.FormShow();
    for (std::int32_t r = 1; r <= auswahl.CBCount(); ++r) {
        auswahl.CheckBoxClick(r, true);
        // The count is set after the tick, because ticking puts in a proposal of its own.
        auswahl.EditChange(r, "1");
    }
    auswahl.FormClose();
    // The four rows ask for accessories 1, 2, 2 and 3. Both requests for 2 end up at the bed, so
    // the table is left with 3 alone.
    EXPECT_EQ(Eintraege(bett), (Pairs{{2, -1}, {2, -1}, {1, -1}}));
    EXPECT_EQ(Eintraege(nachttisch), (Pairs{{3, -1}}));
}

TEST_F(ZubehoerAuswahlTest, TickUntickAndTheNotesOfTheTesk3Rows) {
    Place(TMRTesk3Classic, test::RowOf<TTesk3DataEntry>("TB-BETT"));
    auswahl.FormShow();
    // The shelf of kind 21 fits nothing and is not carried.
    ASSERT_EQ(Captions(auswahl), (std::vector<std::string>{"Eckfachboden mit Kleiderstange",
                                                           "Lattenrost; Bettenbreite 180 cm"}));
    // Without carried entries each row starts unticked, with its count field locked and at 0.
    for (const TZubZeile& zeile : auswahl.Rows()) {
        EXPECT_FALSE(zeile.checked);
        EXPECT_FALSE(zeile.enabled);
        EXPECT_EQ(zeile.edit, "0");
    }
    // A tick unlocks the count field and proposes a number. For the mattress support in a bed 180
    // wide that is 2, and a note explains why.
    auswahl.CheckBoxClick(2, true);
    EXPECT_EQ(auswahl.Rows()[1].edit, "2");
    EXPECT_TRUE(auswahl.Rows()[1].enabled);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Hinweis");
    EXPECT_EQ(
        boxes.shown[0].text,
        "Dieses Bett erfordert zwei Lattenrosten à 80 cm, Sie können auch eine abweichende Bestellmenge "
        "vorgeben.");
    // The corner shelf proposes the usual 1 but has a note of its own about the parts it needs
    // beside it.
    auswahl.CheckBoxClick(1, true);
    EXPECT_EQ(auswahl.Rows()[0].edit, "1");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Einbau nur zwischen 2 Mittelseiten, bitte ebenfalls auswählen.");
    // Unticking takes the proposal back to 0 and locks the field again.
    auswahl.CheckBoxClick(2, false);
    EXPECT_EQ(auswahl.Rows()[1].edit, "0");
    EXPECT_FALSE(auswahl.Rows()[1].enabled);
    EXPECT_FALSE(auswahl.Rows()[1].checked);
}

TEST_F(ZubehoerAuswahlTest, MasterIndexedSeriesReadTheirNotesThroughTheOldIndex) {
    // Master row 1's old index names the mattress support; row 2's (5) lies beyond the Tesk3 table.
    Place(TMRZenta2, test::RowOf<TTesk3DataEntry>("TL-100"));
    auswahl.FormShow();
    ASSERT_EQ(auswahl.CBCount(), 2);
    // Looked up by accessory, since the rows are sorted by caption.
    const std::int32_t fachboden = RowOf(auswahl, 1), ablage = RowOf(auswahl, 2);
    // The row reads as a shelf, but its old number 1 leads to the first Tesk3 accessory, the
    // mattress support, so the tick proposes 2 and shows that note.
    auswahl.CheckBoxClick(fachboden, true);
    EXPECT_EQ(auswahl.Rows()[static_cast<std::size_t>(fachboden - 1)].edit, "2");
    // The old number 5 finds no Tesk3 accessory. The row falls back to a count of 1 without a
    // message, so the total stays at one box.
    auswahl.CheckBoxClick(ablage, true);
    EXPECT_EQ(auswahl.Rows()[static_cast<std::size_t>(ablage - 1)].edit, "1");
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(ZubehoerAuswahlTest, TypedCountsStopAt19ButACarriedCountStays) {
    test::FakeElement& schrank = Place(TMRDonsaExtra, test::GeneralRowOf("SCHRANK"));
    // 25 entries are more than can be typed, each with a height of its own from 0 to 24.
    for (std::int32_t n = 0; n < 25; ++n) schrank.theZubehoer->AddZub(3, 1, n, TMRDonsaExtra);
    auswahl.FormShow();
    const std::int32_t r = RowOf(auswahl, 3);
    // The limit of 19 applies to typing alone: a count that was carried in is shown in full and
    // survives closing.
    EXPECT_EQ(auswahl.Rows()[static_cast<std::size_t>(r - 1)].edit, "25");
    auswahl.FormClose();
    EXPECT_EQ(schrank.theZubehoer->zubCount, 25);

    auswahl.FormShow();
    struct Fall {
        const char* getippt;
        const char* zeigt;
    };
    // Only the upper end is limited while typing, so 20 becomes 19. A negative number or an empty
    // field stays as typed.
    for (const Fall& f : {Fall{"25", "19"}, Fall{"20", "19"}, Fall{"19", "19"}, Fall{"0", "0"},
                          Fall{"-4", "-4"}, Fall{"", ""}}) {
        auswahl.EditChange(r, f.getippt);
        EXPECT_EQ(auswahl.Rows()[static_cast<std::size_t>(r - 1)].edit, f.zeigt) << f.getippt;
    }
    // Ticked with a count of 0 (or none) adds nothing.
    auswahl.CheckBoxClick(r, true);
    auswahl.EditChange(r, "0");
    auswahl.FormClose();
    // The row stands for all 25 entries carried before, so closing it with a count of 0 removes
    // every one of them.
    EXPECT_EQ(schrank.theZubehoer->zubCount, 0);
}

TEST_F(ZubehoerAuswahlTest, SeriesWithoutAccessoriesShowNoRow) {
    for (TModellReihe series : {TMRNix, TMRPlannerIntern}) {
        // The element carries an entry although its series offers no rows, so closing has nothing
        // to write but must not empty the list.
        test::FakeElement& element = Place(series, 1, {{1, 200}});
        auswahl.FormShow();
        EXPECT_EQ(auswahl.CBCount(), 0);
        auswahl.FormClose();
        // Entries without a row stay.
        EXPECT_EQ(Eintraege(element), (Pairs{{1, 200}})) << static_cast<int>(series);
    }
}

TEST_F(ZubehoerAuswahlTest, EntriesWithoutRowSurviveClosingAfterTheRowsEntries) {
    // A list of 72 accessories: the 71st and 72nd get no row.
    std::string zeilen;
    std::string liste;
    // Two accessories more than the window has rows. Row i of the catalogue is also entry i of the
    // list, so the last two numbers are the ones left out.
    for (int i = 1; i <= 72; ++i) {
        zeilen +=
            "zub Modellnummer=M Artikelnummer=A" + std::to_string(i) + " Modellreihe=29 Zubehoername=9\n";
        // The comma goes in front of each number but the first, giving "1,2,3" and so on without a
        // comma at the end.
        liste += (i > 1 ? "," : "") + std::to_string(i);
    }
    plan.catalogue.Publish(
        zeilen + "general Modellreihe=29 Artikelname=1 Artikelnummer=VOLL ZubListe=" + liste,
        test::RowOrder::AsGiven);
    // The entry without a row is carried first on purpose, so that the change of order on closing
    // can be seen.
    test::FakeElement& voll = Place(TMRFennor, 1, {{72, 880}, {5, 100}});
    auswahl.FormShow();
    EXPECT_EQ(auswahl.CBCount(), kZubRowCount);
    EXPECT_EQ(RowOf(auswahl, 72), 0);
    auswahl.FormClose();
    // Entries of the rows are written first and those without a row are appended with their
    // heights, so 5 moves ahead of 72.
    EXPECT_EQ(Eintraege(voll), (Pairs{{5, 100}, {72, 880}}));

    // The Palvo corner post is never offered and survives as well.
    plan.catalogue.Publish(kKatalog, test::RowOrder::AsGiven);
    test::FakeElement& palvo = Place(TMRPalvo, 1, {{1, 350}, {2, 600}});
    auswahl.FormShow();
    EXPECT_EQ(Captions(auswahl), std::vector<std::string>{"Kleiderlift; belastbar bis 10 kg"});
    auswahl.FormClose();
    // The same rule turns the order around here: the lift has a row and comes first, the corner
    // post follows with its height unchanged.
    EXPECT_EQ(Eintraege(palvo), (Pairs{{2, 600}, {1, 350}}));
}

TEST_F(ZubehoerAuswahlTest, AFullListKeeps40EntriesAndSaysSo) {
    test::FakeElement& schrank = Place(TMRDonsaExtra, test::GeneralRowOf("SCHRANK"));
    auswahl.FormShow();
    // Three rows of 19 ask for 57 entries, 17 more than the list can take.
    for (std::int32_t r = 1; r <= 3; ++r) {
        auswahl.CheckBoxClick(r, true);
        auswahl.EditChange(r, "19");
    }
    // The answer is true because entries were dropped. The message appears once for the whole
    // close, not once for each entry left out.
    EXPECT_TRUE(auswahl.FormClose());
    EXPECT_EQ(schrank.theZubehoer->zubCount, kMaxZubs);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Ein Element kann höchstens 40 Zubehörteile tragen; nicht alle wurden übernommen.");
}

TEST_F(ZubehoerAuswahlTest, EachGroupsRowTextAndPicture) {
    struct Fall {
        int series;
        std::int32_t index;
        const char* text;
        std::optional<std::string> bild;
    };
    // No value for the picture means that the group has none, while an empty path, as in the last
    // case, belongs to an accessory index beyond the table. Series 11 has the same text as series
    // 37 but no picture. Picture names come from the article number, except for accessory 4 of
    // series 37, which has a fixed name.
    const Fall faelle[] = {
        {1, 1, "Lattenrost; Bettenbreite 180 cm", "MINIATUREN\\DIALOG-ZUB\\TB-LR80.bmp"},
        {4, 1, "Fachboden", std::nullopt},
        {5, 2, "Kleiderlift; belastbar bis 10 kg", "MINIATUREN\\PALVO\\P-LIFT.bmp"},
        {6, 1, "Fachboden, Alpinweiß", "MINIATUREN\\TOLVA2\\FB-100.bmp"},
        {64, 3, "Garderobenhalter groß, Alpinweiß", "MINIATUREN\\DIALOG-ZUB\\HH.bmp"},
        {29, 2, "Ablageboden; Breite: 100", "MINIATUREN\\PACKS\\KS-100.bmp"},
        {31, 1, "Fachboden; Stärke 30; Breite: 100, Alpinweiß", "MINIATUREN\\SELECT\\FB-100.bmp"},
        {37, 1, "Fachboden; Stärke 30; Breite: 100, Alpinweiß", "MINIATUREN\\SELECT\\FB-100.bmp"},
        {37, 4, "Funktions-Schubkasten", "MINIATUREN\\SELECT\\Funktionsschubkasten.bmp"},
        {11, 1, "Fachboden; Stärke 30; Breite: 100, Alpinweiß", std::nullopt},
        {0, 1, "", std::nullopt},
        {1, 9, "", ""},
    };
    for (const Fall& f : faelle) {
        const auto series = static_cast<TModellReihe>(f.series);
        EXPECT_EQ(ZubRowText(series, f.index, 1000), f.text) << f.series << "/" << f.index;
        EXPECT_EQ(ZubPicturePath(series, f.index), f.bild) << f.series << "/" << f.index;
    }
}

TEST_F(ZubehoerAuswahlTest, ThePreviewFollowsTheRowUnderTheMouse) {
    Place(TMRDonsaExtra, test::GeneralRowOf("SCHRANK"));
    auswahl.FormShow();
    // No picture is on disk or in an archive: the preview hides, and the same row again changes nothing.
    EXPECT_EQ(auswahl.CBMouseMove(1), TZubVorschauAenderung::Bild);
    EXPECT_FALSE(auswahl.Vorschau().sichtbar);
    // The row is remembered even while the preview is hidden. This lets the next move over the
    // same row answer Keine without another search.
    EXPECT_EQ(auswahl.Vorschau().Tag, auswahl.Rows()[0].Tag);
    EXPECT_EQ(auswahl.CBMouseMove(1), TZubVorschauAenderung::Keine);
    EXPECT_EQ(auswahl.CBMouseMove(2), TZubVorschauAenderung::Bild);
}

TEST_F(ZubehoerAuswahlTest, RowsSortByTheirWholeCaption) {
    // Two shelves that differ only in their colour, listed after the coat holder.
    plan.catalogue.Publish(
        "zub Modellreihe=29 Zubehoername=9 Farbe=2\nzub Modellreihe=29 Zubehoername=9 Farbe=1\n"
        "zub Modellreihe=29 Zubehoername=16\ngeneral Modellreihe=29 Artikelname=1 ZubListe=3,1,2",
        test::RowOrder::AsGiven);
    Place(TMRFennor, 1);
    auswahl.FormShow();
    // The list gives 3, 1, 2, but the rows are ordered by caption. The two shelves are equal up to
    // the colour, where "Ahorn" comes before "Alpinweiß", so accessory 2 stands ahead of 1. A
    // width missing in the catalogue row reads as 0.
    EXPECT_EQ(Captions(auswahl),
              (std::vector<std::string>{"Fachboden; Breite: 0, Ahorn natur",
                                        "Fachboden; Breite: 0, Alpinweiß", "Garderobenhalter groß"}));
}

}  // namespace
}  // namespace kv
