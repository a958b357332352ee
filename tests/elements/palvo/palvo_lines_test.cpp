// Tests of the article lines of a Palvo element: the rail articles of a guide rail (shortened under a sloped
// ceiling, marked as faulty over 6000 mm), the main line's texts and prices, the size a body placed without
// a number lists, the merged accessory lines and the rows priced after the supervision before each list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/articles/article_lines.h"
#include "elements/core/article_list.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "storage/length_format.h"
#include "storage/options.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/palvo_fixture.h"
#include "support/plan_file_fixture.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::PalvoAt;
using test::PalvoChain;
using test::PalvoRow;

class PalvoLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The added rows are a panel of series 18, a second panel row in colour 2 that competes
        // with PW-51, and a door of series 29 whose price of 30000 must not appear in a list.
        test::PublishPalvoCatalogue(
            plan,
            "general Modellreihe=18 Modellnummer=ZW Artikelnummer=ZW-51 Kennung=Wange Artikelname=51 Farbe=2 "
            "Breite=970 Hoehe=2000 Tiefe=400 Preis=9100\n"
            "general Modellreihe=5 Modellnummer=PW Artikelnummer=PW-51-B Kennung=Regalwange Artikelname=51 "
            "Farbe=2 Breite=970 Hoehe=2000 Tiefe=400 BreiteN=49 HoeheN=200 TiefeN=40 Preis=9900\n"
            "general Modellreihe=29 Modellnummer=FT Artikelnummer=FT-10 Artikelname=10 Farbe=2 Breite=1000 "
            "Hoehe=2000 Preis=30000\n");
        plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
    }

    // The lines of element p of chain 1 in a fresh list, as the list builder makes them: the supervision
    // first, then the lines.
    const TArticleList& Lines(std::int32_t p = 1, bool haserror = false) {
        // Cleared first, so the numbering starts at 1 again. Every call refills the same member,
        // and lines read earlier through list are gone.
        ArticleListClear(list);
        PalvoAt(p).SonderAnfSupervision();
        PalvoAt(p).FillArticleList(list, {}, haserror, 1);
        return list;
    }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    TArticleList list;
};

TEST_F(PalvoLinesTest, AGuideRailListsItsRunningAndGuideRailArticles) {
    PalvoChain(plan, {{"PS-55", 108}});
    PalvoAt(1).custombreite = 2500;
    Lines();
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.lines[1].articleNumber, "PL-58");
    EXPECT_EQ(list.lines[2].articleNumber, "PL-59");
    // Each rail article as long as its rail, at the rail's height.
    EXPECT_NE(list.lines[1].dimensionText.find(FormatDimensions(2500, 2000, 0, 0)), std::string::npos);
    EXPECT_NE(list.lines[2].dimensionText.find(FormatDimensions(2500, 2000, 0, 0)), std::string::npos);
    EXPECT_EQ(list.lines[1].unitPrice, 5800);
    EXPECT_EQ(list.lines[1].calcFactorIndex, CF_Palvo);
    EXPECT_FALSE(list.lines[1].error);

    // A slope from the left wall covers the first 400 mm: the guide rail ends there, the running rail not.
    plan.Room(1, {.height = 2500, .slopedCeilings = {{.wall = 4, .kneeHeight = 1000, .slopeLength = 400}}});
    // The guide rail keeps 2500 - 400 = 2100 mm. Both lengths lead to PL-59, so the cut shows only
    // in the dimension text.
    Lines();
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.lines[1].articleNumber, "PL-58");
    EXPECT_NE(list.lines[1].dimensionText.find(FormatDimensions(2500, 2000, 0, 0)), std::string::npos);
    EXPECT_EQ(list.lines[2].articleNumber, "PL-59");
    EXPECT_NE(list.lines[2].dimensionText.find(FormatDimensions(2100, 2000, 0, 0)), std::string::npos);
    // One whose knee is at or above the room's height leaves the flat ceiling: the guide rail runs whole.
    for (const std::int32_t knie : {2500, 3000}) {
        // 2500 is the limit itself, a knee exactly at the room's height, and 3000 lies above it.
        // The trace names the one that failed.
        SCOPED_TRACE(knie);
        plan.Room(1,
                  {.height = 2500, .slopedCeilings = {{.wall = 4, .kneeHeight = knie, .slopeLength = 400}}});
        Lines();
        ASSERT_EQ(list.count, 2);
        EXPECT_EQ(list.lines[2].articleNumber, "PL-59");
        EXPECT_NE(list.lines[2].dimensionText.find(FormatDimensions(2500, 2000, 0, 0)), std::string::npos);
    }

    // A rail turned by 90 degrees runs along z: the back wall's slope cuts it.
    PalvoAt(1).pos3D.Coord = {100.0f, 0.0f, 0.0f};
    PalvoAt(1).pos3D.gier = -90.0f;
    // The new room has no slope but the one at the back wall, and custombreite is still 2500. The
    // change from PL-59 to PL-57 therefore comes from this slope cutting the turned rail.
    plan.Room(1, {.height = 2500, .slopedCeilings = {{.wall = 1, .kneeHeight = 1000, .slopeLength = 600}}});
    Lines();
    EXPECT_EQ(list.lines[2].articleNumber, "PL-57") << "cut by the back wall's slope";
    EXPECT_EQ(list.lines[1].articleNumber, "PL-58");
}

// Lines is called without haserror, so the mark comes from the rail's own length of 6200 mm, and
// it reaches the accessory line as well as the two rail articles.
TEST_F(PalvoLinesTest, ARailOver6000mmListsTheLongestTypeAndEveryLineIsFaulty) {
    PalvoChain(plan, {{"PS-55", 108}});
    PalvoAt(1).custombreite = 6200;
    // Two pieces in one entry make one line with quantity 2, which is why the list has 3 lines and
    // not 4.
    PalvoAt(1).theZubehoer->AddZub(test::kZubLicht, 2, TMRPalvo);
    Lines();
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.lines[1].articleNumber, "PL-64");
    EXPECT_EQ(list.lines[2].articleNumber, "PL-64");
    EXPECT_EQ(list.lines[3].quantity, 2);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(list.lines[i].error) << i;

    // A rail of a description without rail articles lists only its accessories.
    PalvoAt(1).ownBeschreibung = static_cast<TBeschreibung>(109);
    // Back under the limit, so the accessory line has to lose its error mark: the fault is worked
    // out again for each list.
    PalvoAt(1).custombreite = 2000;
    Lines();
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.lines[1].articleNumber, "PZ-LED");
    EXPECT_FALSE(list.lines[1].error);
}

TEST_F(PalvoLinesTest, EqualAccessoriesMakeOneLineEachInTheOrderOfFirstOccurrence) {
    PalvoChain(plan, {{"PW-51", 970}});
    TPalvoElement& wange = PalvoAt(1);
    wange.theZubehoer->AddZub(test::kZubFachboden97, 2, TMRPalvo);
    wange.theZubehoer->AddZub(test::kZubSchubkasten97, 1, TMRPalvo);
    wange.theZubehoer->AddZub(test::kZubFachboden97, 1, TMRPalvo);
    // Here the error mark is handed in by the caller, and the accessory lines have to take it
    // over.
    Lines(1, true);
    ASSERT_EQ(list.count, 3);
    // Four texts are copied from the line itself and so cannot fail the comparison; text and
    // longText are checked separately below. The unit price is that of one piece and is not
    // multiplied by the quantity of 3. Fields not named here have their default values.
    const TArticleListItem expected{
        .quantity = 3,
        .modelNumber = "PZ",
        .articleNumber = "PZ-FB-97",
        .series = TMRPalvo,
        .unitPrice = 2500,
        .calcFactorIndex = CF_Palvo,
        .name = "Fachboden",
        .text = list.lines[2].text,
        .dimensionText = list.lines[2].dimensionText,
        .lineKind = 1,
        .error = true,
        .pictureFile = "MINIATUREN\\PALVO\\PZ-FB-97.bmp",
        .colourCode = 2,
        .kindName = list.lines[2].kindName,
        .longText = list.lines[2].longText,
        .depth = 38,
        .width = 97,
    };
    EXPECT_EQ(list.lines[2], expected);
    EXPECT_FALSE(list.lines[2].text.empty());
    EXPECT_NE(list.lines[2].longText.find("; " + LabelText(ArtikelLabel::Hoehe) + ": "), std::string::npos);
    EXPECT_EQ(list.lines[3].quantity, 1);
    EXPECT_EQ(list.lines[3].articleNumber, "PZ-SE-97");
    EXPECT_EQ(list.lines[3].calcFactorIndex, CF_ZubZerlegt) << "a drawer insert is priced flat-packed";
}

// Both kinds of cut are taken off the height: HK_HK gives 2000 - 300 = 1700 and HK_SCH gives 2000
// - 100 = 1900. The series decides the wording: the first panel shows the bare length, the Palvo
// panel its colour and a label before it.
TEST_F(PalvoLinesTest, TheMainLineOfAPanelBySeries) {
    PalvoChain(plan, {{"ZW-51", 970, 2000}}, 1, TMRZenta4);
    PalvoAt(1).HK_HK = 300;
    Lines();
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.lines[1].dimensionText, FormatLength(1700, true));
    EXPECT_EQ(list.lines[1].extraText, "");
    EXPECT_EQ(list.lines[1].calcFactorIndex, CF_Zenta4);
    EXPECT_EQ(list.lines[1].unitPrice, 9100);
    EXPECT_EQ(list.lines[1].series, TMRZenta4);

    PalvoChain(plan, {{"PW-51", 970, 2000}});
    PalvoAt(1).HK_SCH = 100;
    Lines();
    EXPECT_EQ(list.lines[1].dimensionText,
              FarbText(2) + "; " + LabelText(ArtikelLabel::Hoehe) + " " + FormatLength(1900, true));
    EXPECT_EQ(list.lines[1].name, "Regalwange");
    EXPECT_EQ(list.lines[1].kindName, "Regalwangen");
}

// The bevel changes the kind name of the line, while price and factor are still those of the Palvo
// family.
TEST_F(PalvoLinesTest, ABevelledDoorIsNamedSoAndADoorOutsideTheFamilyHasNoPrice) {
    PalvoChain(plan, {{"PT-19", 1000, 1000}});
    PalvoAt(1).Abschraegung = PalvoTeilabgeschraegt;
    Lines();
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.lines[1].kindName, "Schiebetür, abgeschrägt");
    EXPECT_EQ(list.lines[1].unitPrice, 20000);
    EXPECT_EQ(list.lines[1].calcFactorIndex, CF_Palvo);
    EXPECT_EQ(list.lines[1].extraText, FrontText(17));

    // The catalogue row does have a price, 30000, but the line shows 0 and an unset factor: a door
    // is priced by its family and not merely because its row holds a price.
    PalvoChain(plan, {{"FT-10", 1000, 1000}});
    Lines();
    EXPECT_EQ(list.lines[1].unitPrice, 0);
    EXPECT_EQ(list.lines[1].calcFactorIndex, TCalcFactorIndex{});

    // The placeholder lists nothing, not even its accessories.
    PalvoChain(plan, {{"PP-67", 600}});
    // A light makes a line of its own on a rail, as shown further up, so the empty list proves
    // that the placeholder also holds back its accessories.
    PalvoAt(1).theZubehoer->AddZub(test::kZubLicht, 1, TMRPalvo);
    Lines();
    EXPECT_EQ(list.count, 0);
}

TEST_F(PalvoLinesTest, EveryListPricesTheFirstPanelRowOfTheColour) {
    // Which of the two panel rows comes first depends on the catalogue's order, so the test takes
    // the smaller and larger row number and does not rely on the order in which they were written.
    const std::int32_t erste = std::min(PalvoRow("PW-51"), PalvoRow("PW-51-B"));
    const std::int32_t spaetere = std::max(PalvoRow("PW-51"), PalvoRow("PW-51-B"));
    PalvoChain(plan, {{"PW-51", 970}});
    // The element starts on the later row, so the expected price can only appear if the earlier
    // row takes its place before pricing.
    PalvoAt(1).indexID = spaetere;
    Lines();
    EXPECT_EQ(list.lines[1].unitPrice, DataElementArray[erste].Preis()) << "already in the first list";
    // The second list must give the same price, whatever the first one left in the element.
    Lines();
    EXPECT_EQ(list.lines[1].unitPrice, DataElementArray[erste].Preis());
}

// The line takes its article number and price from PE-52, while the element is on the row of PE-53
// again afterwards. The second pass shows that the exchange works from that restored state too.
TEST_F(PalvoLinesTest, ASideBevelledEndPanelIsPricedAsSuchInEveryList) {
    PalvoChain(plan, {{"PE-53", 20}});
    PalvoAt(1).Abschraegung = PalvoSeitlichAngeschraegt;
    for (int liste = 1; liste <= 2; ++liste) {
        Lines();
        EXPECT_EQ(list.lines[1].articleNumber, "PE-52") << liste;
        EXPECT_EQ(list.lines[1].unitPrice, 7000) << liste;
        EXPECT_EQ(PalvoAt(1).indexID, PalvoRow("PE-53")) << "after the line";
    }
}

// The sample's hanging chests of series 16, and the same chest as a row of series 18 and 55.
class PalvoBodyLinesTest : public ::testing::Test {
protected:
    // Both added rows copy Z3K-60-WS with another series and article number, so differences in
    // their lines come from the series and not from other catalogue values. The members are
    // complete before the constructor's body runs, so the plan can be used here.
    PalvoBodyLinesTest() {
        const std::string kommode = test::SampleGeneralFields("Z3K-60-WS");
        plan.catalogue.Publish(
            test::SampleCatalogueLines() + "\ngeneral " +
            test::WithFields(kommode, {{"Modellreihe", 18}, {"Artikelnummer", "Z4K-60-WS"}}) + "\ngeneral " +
            test::WithFields(kommode, {{"Modellreihe", 55}, {"Artikelnummer", "TK-60-WS"}}) + "\n");
        plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
    }

    // The main line of the element at chain 1, position 1, as the list builder makes it.
    const TArticleListItem& MainLine() {
        ArticleListClear(list);
        PalvoAt(1).SonderAnfSupervision();
        PalvoAt(1).FillArticleList(list, {}, false, 1);
        // EXPECT and not ASSERT, because the ASSERT macros can only be used in functions that
        // return void.
        EXPECT_GE(list.count, 1);
        // The reference points into the member list, so the next call overwrites what it shows.
        return list.lines[1];
    }

    test::RamDriveScope drive;
    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    TArticleList list;
};

// Width and height are completed one by one: 0 or -1 gives way to the row's 600 or 500, and a
// positive number stays. So -1 x 700 is listed as 600-700.
TEST_F(PalvoBodyLinesTest, ABodyWithoutAWidthOrHeightListsItsRowsOwn) {
    struct Case {
        const char* artikel;
        TModellReihe series;
        std::int32_t breite, hoehe;  // as the element holds them
        const char* dimensionText;
        const char* extraText;
        const char* masse;  // in the long text
    };
    // The series shapes the texts: series 16 adds the kind and a depth, series 18 leaves both out,
    // and series 55 moves the height to the extra text. The end panel rows differ from the bodies
    // in that a width of 0 is not replaced; 484 reads 480 in the long text.
    const Case cases[] = {
        // The main window places with the number -1, the text plan with 0.
        {"Z3K-60-WS", TMRZenta3, -1, -1, "Alpinweiß; 600-500 mm; Schubkommode hängend", "",
         "Höhe: 500 mm; Breite: 600 mm; Tiefe: 0 mm"},
        {"Z3K-60-WS", TMRZenta3, 0, 0, "Alpinweiß; 600-500 mm; Schubkommode hängend", "",
         "Höhe: 500 mm; Breite: 600 mm; Tiefe: 0 mm"},
        {"Z3K-60-WS", TMRZenta3, 600, 500, "Alpinweiß; 600-500 mm; Schubkommode hängend", "",
         "Höhe: 500 mm; Breite: 600 mm; Tiefe: 0 mm"},
        {"Z3K-100-WS", TMRZenta3, -1, -1, "Alpinweiß; 1000-500 mm; Schubkommode hängend", "",
         "Höhe: 500 mm; Breite: 1000 mm; Tiefe: 0 mm"},
        {"Z3K-60-WS", TMRZenta3, -1, 700, "Alpinweiß; 600-700 mm; Schubkommode hängend", "",
         "Höhe: 700 mm; Breite: 600 mm; Tiefe: 0 mm"},
        {"Z4K-60-WS", TMRZenta4, -1, -1, "Alpinweiß; 600-500 mm", "", "Höhe: 500 mm; Breite: 600 mm"},
        {"TK-60-WS", TMRTobrin, -1, -1, "Alpinweiß", "Höhe: 500 mm", "Höhe: 500 mm; Breite: 600 mm"},
        // A size the body holds is its own.
        {"Z3K-60-WS", TMRZenta3, 800, 700, "Alpinweiß; 800-700 mm; Schubkommode hängend", "",
         "Höhe: 700 mm; Breite: 800 mm; Tiefe: 0 mm"},
        // An end panel's width is its length, whatever it holds.
        {"Z3E-53-WS", TMRZenta3, 484, 2300, "Alpinweiß; 484-2300 mm", "", "Höhe: 2300 mm; Breite: 480 mm"},
        {"Z3E-53-WS", TMRZenta3, 0, 2300, "Alpinweiß; 0-2300 mm", "", "Höhe: 2300 mm; Breite: 0 mm"},
    };
    for (const Case& c : cases) {
        // The same article occurs with several sizes, so the trace needs the sizes too.
        SCOPED_TRACE(std::string(c.artikel) + " " + std::to_string(c.breite) + " x " +
                     std::to_string(c.hoehe));
        PalvoChain(plan, {{c.artikel, c.breite, c.hoehe}}, 1, c.series);
        const TArticleListItem& line = MainLine();
        EXPECT_EQ(line.dimensionText, c.dimensionText);
        EXPECT_EQ(line.extraText, c.extraText);
        EXPECT_NE(line.longText.find(c.masse), std::string::npos) << line.longText;
        // The completed size serves the line only. Were it written back, the element could no
        // longer follow its row and would be saved differently.
        EXPECT_EQ(PalvoAt(1).custombreite, c.breite) << "the element keeps its width";
        EXPECT_EQ(PalvoAt(1).urhoehe, c.hoehe) << "the element keeps its height";
    }
}

TEST_F(PalvoBodyLinesTest, AStoredBodyWithoutASizeListsItsRowsOwnAndKeepsItsRecord) {
    PalvoChain(plan, {{"Z3K-60-WS", -1, -1}}, 1, TMRZenta3);
    // The record is taken at -1 x -1 and the chain is then rebuilt at 800 x 700. The 600-500
    // listed after loading can therefore come only from the record and the catalogue row.
    const test::Bytes record = test::Saved(PalvoAt(1));
    PalvoChain(plan, {{"Z3K-60-WS", 800, 700}}, 1, TMRZenta3);
    ASSERT_TRUE(test::LoadInto(PalvoAt(1), record));
    for (int liste = 1; liste <= 2; ++liste) {
        EXPECT_EQ(MainLine().dimensionText, "Alpinweiß; 600-500 mm; Schubkommode hängend") << liste;
        // Comparing the whole saved block also catches changes to stored fields other than the two
        // sizes. The second pass repeats this on an element that has already been listed.
        EXPECT_EQ(test::Saved(PalvoAt(1)), record) << liste;
    }
}

}  // namespace
}  // namespace kv
