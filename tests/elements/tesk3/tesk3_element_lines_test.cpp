// Tests of the Tesk3 family's article lines: the main line's texts and factor by series, the option
// lines, the merged accessories with the cut lines of shortened shelves, the sub-elements' lines, and the
// handle check of series 70.
#include "elements/tesk3/tesk3_element_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/core/zub_basis.h"
#include "elements/tesk3/tesk3_element.h"
#include "storage/length_format.h"
#include "support/element_classes_scope.h"
#include "support/golden.h"
#include "support/tesk3_plan.h"

namespace kv {
namespace {

using test::Fields;

// A shelf of the Tesk3 accessory table (name code 9), 50 cm wide and 40 cm deep for its cuts.
constexpr char kFachboden[] =
    "tesk3zub Modellnummer=T9 Artikelnummer=FB-50 Text=Boden Zubehoername=9 Art=6 BreiteN=50 HoeheN=2 "
    "TiefeN=55 Preis=2500 Farbe=2 Mass=50 Mass2=40\n"
    "tesk3zub Modellnummer=T12 Artikelnummer=GH-1 Zubehoername=12 Art=6 BreiteN=5 Preis=900 Farbe=2\n";

class Tesk3ElementLinesTest : public ::testing::Test, protected test::Tesk3Plan {
protected:
    // Clears the list before each fill, so the counts and line numbers in a test belong to this
    // one call. The error argument ends up in the error field of the lines.
    TArticleList Lines(TTesk3Element& element, TArticleList_FlagSet flag = {ALF_Screen}, bool error = false) {
        TArticleList list;
        ArticleListClear(list);
        element.FillArticleList(list, flag, error, 1);
        return list;
    }
    // Gives the article numbers in list order, which lets a test check the sequence and
    // completeness of the lines before it reads single ones by number.
    static std::vector<std::string> Nummern(TArticleList& list) {
        std::vector<std::string> nummern;
        for (std::int32_t n = 1; n <= list.count; ++n)
            nummern.push_back(ArticleListLine(list, n).articleNumber);
        return nummern;
    }
    // Sets option bits and clears none, so a second call adds to the first. In the tests below bit
    // 0 yields "9P01", bit 11 "9PH0", bit 12 "9P20" and bit 24 "9P24".
    static void Bits(TTesk3Element& element, std::initializer_list<int> bits) {
        for (const int bit : bits) element.sonder.set(static_cast<std::size_t>(bit));
    }
};

using Liste = std::vector<std::string>;

TEST_F(Tesk3ElementLinesTest, APlaceholderListsNothingAtAll) {
    Rows({{{"Artikelname", 70}}, {}}, kFachboden);
    TTesk3Element& element = Element(1, 500);
    // Options, accessories and a sub-element are all present, and each of them would add lines to
    // an ordinary element; type 70 has to suppress them together, including the mark for special
    // manufacture.
    Bits(element, {0, 12});
    element.theZubehoer->AddZub(1, 2, TMRTesk3Classic);
    Sub(1, 2);
    TArticleList list = Lines(element);
    EXPECT_EQ(list.count, 0);
    EXPECT_FALSE(list.specialManufacture);
}

TEST_F(Tesk3ElementLinesTest, EqualShelvesMakeOneLineAndAWidthCutAddsItsCutLine) {
    Rows({{}}, kFachboden);
    TTesk3Element& element = Element(1);
    element.theZubehoer->AddZub(1, 2, TMRTesk3Classic);
    element.theZubehoer->AddZub(2, 1, TMRTesk3Classic);
    // The third shelf comes after the "GH-1" but is merged into the first entry: 2 + 1 = 3 pieces,
    // listed at the place where the shelf first appeared.
    element.theZubehoer->AddZub(1, 1, TMRTesk3Classic);

    TArticleList plain = Lines(element);
    ASSERT_EQ(Nummern(plain), (Liste{"K100-2D", "FB-50", "GH-1"}));
    const TArticleListItem& boden = ArticleListLine(plain, 2);
    EXPECT_EQ(boden.quantity, 3);
    EXPECT_EQ(boden.modelNumber, "T9");
    EXPECT_EQ(boden.name, "Boden");
    EXPECT_EQ(boden.series, TModellReihe{}) << "a Tesk3 accessory line names no series";
    EXPECT_EQ(boden.width, 50);
    EXPECT_EQ(boden.unitPrice, 2500);
    EXPECT_EQ(boden.calcFactorIndex, CF_ZubMontiert);
    EXPECT_EQ(boden.lineKind, 2);
    EXPECT_EQ(boden.pictureFile, "MINIATUREN\\DIALOG-ZUB\\FB-50.bmp");
    EXPECT_EQ(ArticleListLine(plain, 3).quantity, 1);
    EXPECT_FALSE(plain.specialManufacture);

    // A width cut of 30 mm and a depth cut of 60 mm: each cuts the three shelves.
    Bits(element, {12, 24});
    // The bits decide whether an option is listed, while these fields hold its amount in
    // millimetres; both have to be set for a cut.
    element.breitenkuerzung = 30;
    element.tiefenkuerzung = 60;
    TArticleList cut = Lines(element, {ALF_Screen}, true);
    // The cut lines stand right behind their shelf, the width cut first and the depth cut second.
    // "GH-1" has name code 12, which is no shelf, and gets none.
    ASSERT_EQ(Nummern(cut), (Liste{"K100-2D", "9P20", "9P24", "FB-50", "9P36", "9P36", "GH-1"}));
    for (const std::int32_t n : {5, 6}) {
        const TArticleListItem& line = ArticleListLine(cut, n);
        EXPECT_EQ(line.quantity, 3) << n;
        EXPECT_EQ(line.modelNumber, "A1000");
        EXPECT_EQ(line.text, "Breiten/Tiefenkürzung oder Winkelausschnitt Fachboden");
        EXPECT_EQ(line.kindName, line.text);
        EXPECT_EQ(line.unitPrice, 1300);
        EXPECT_EQ(line.calcFactorIndex, CF_Sonder);
        EXPECT_EQ(line.lineKind, 2);
        EXPECT_TRUE(line.error);
        EXPECT_TRUE(line.pictureFile.empty());
    }
    // The cut sizes start from the accessory's Mass and Mass2 rather than its BreiteN and TiefeN:
    // 500 - 30 = 470 and 400 - 60 = 340. Taking TiefeN of 55 would give 490 for the depth.
    EXPECT_EQ(ArticleListLine(cut, 5).dimensionText, " 470 mm") << "50 cm less the width cut";
    EXPECT_EQ(ArticleListLine(cut, 6).dimensionText, " 340 mm") << "40 cm less the depth cut";
    EXPECT_TRUE(cut.specialManufacture);
}

TEST_F(Tesk3ElementLinesTest, OptionLinesFollowTheMainLineWithTheirSizes) {
    Rows({{}});
    TTesk3Element& element = Element(1);
    // The bits are given in reverse to show that the option lines are ordered by bit number and
    // not by the order of setting.
    Bits(element, {24, 0});
    element.sockelkuerzung = 25;
    TArticleList list = Lines(element);
    ASSERT_EQ(Nummern(list), (Liste{"K100-2D", "9P01", "9P24"}));
    const TArticleListItem& sockel = ArticleListLine(list, 2);
    EXPECT_EQ(sockel.quantity, 1);
    EXPECT_EQ(sockel.modelNumber, "A1000");
    EXPECT_EQ(sockel.text, "Sockelkürzung");
    // The size text begins with a space. It is part of the value, so the exact comparison fails if
    // it is dropped.
    EXPECT_EQ(sockel.dimensionText, " 25 mm");
    EXPECT_EQ(sockel.unitPrice, 5492);
    EXPECT_EQ(sockel.calcFactorIndex, CF_Sonder);
    EXPECT_EQ(sockel.lineKind, 2);
    EXPECT_TRUE(sockel.extraText.empty());
    const TArticleListItem& tiefe = ArticleListLine(list, 3);
    // The plinth line names the amount cut off, whereas the depth line names a depth of the
    // element, taken from Tiefe1old.
    EXPECT_EQ(tiefe.dimensionText, " " + FormatLength(element.Tiefe1old(), true));
    // Guards the comparison above: with a depth of 0 both sides could agree on a meaningless text.
    EXPECT_GT(element.Tiefe1old(), 0);
    EXPECT_EQ(tiefe.calcFactorIndex, CF_Sonder);
    EXPECT_TRUE(list.specialManufacture);
}

TEST_F(Tesk3ElementLinesTest, AHeightOptionAboveTwoMetresOfATallSeries70UnitIsOnRequest) {
    struct Case {
        int series, hoeheN;
        float hoehe;
        std::int32_t preis;
    };
    // A price of -1 stands for a price on request. It needs series 70, the catalogue height of 201
    // and an actual height above 2000 mm together. Each of the other cases changes one of these:
    // exactly 2000 mm, a catalogue height of 236, or series 1, and the price is back to 7100.
    const Case cases[] = {
        {70, 201, 2010.0f, -1}, {70, 201, 2000.0f, 7100}, {70, 236, 2010.0f, 7100}, {1, 201, 2010.0f, 7100}};
    for (const Case& c : cases) {
        Rows({{{"Modellreihe", c.series}, {"HoeheN", c.hoeheN}}});
        TTesk3Element& element = Element(1);
        Bits(element, {4});
        // The actual height is set through the bounding box, independent of the catalogue height
        // in the row, because the rule looks at both.
        element.BBox3D.minY = 0.0f;
        element.BBox3D.maxY = c.hoehe;
        TArticleList list = Lines(element);
        ASSERT_EQ(list.count, 2);
        EXPECT_EQ(ArticleListLine(list, 2).unitPrice, c.preis)
            << c.series << "/" << c.hoeheN << "/" << c.hoehe;
    }
}

TEST_F(Tesk3ElementLinesTest, OptionQuantitiesFollowTheDoorsAndTheTowers) {
    // Row 1 gets its quantities from the doors, row 2 of type 12 from its towers; the same option
    // bit can therefore give different quantities on different elements.
    Rows({{{"TuerenArt", 2}, {"Front", 84}}, {{"Artikelname", 12}}});
    TTesk3Element& schrank = Element(1);
    Bits(schrank, {9, 38});
    TArticleList list = Lines(schrank);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(ArticleListLine(list, 2).quantity, 4) << "two glass folding doors of two panels each";
    EXPECT_EQ(ArticleListLine(list, 3).quantity, 4);

    TTesk3Element& ueberbau = Element(2);
    Bits(ueberbau, {0, 1});
    TArticleList towers = Lines(ueberbau);
    ASSERT_EQ(towers.count, 3);
    EXPECT_EQ(ArticleListLine(towers, 2).quantity, 2) << "one plinth cut per tower";
    // The doubling per tower belongs to the plinth cut: bit 1 on the same element stays at one
    // piece.
    EXPECT_EQ(ArticleListLine(towers, 3).quantity, 1);
}

TEST_F(Tesk3ElementLinesTest, TheHeightOptionWithoutALineAboveEighteenHundred) {
    Rows({{}, {}}, kFachboden);
    TTesk3Element& element = Element(1);
    Bits(element, {0, 11});
    element.theZubehoer->AddZub(2, 1, TMRTesk3Classic);
    Sub(1, 2);
    // With the lower edge at 0 the upper edge alone is the height, so the two runs below differ in
    // a single value.
    element.BBox3D.minY = 0.0f;

    element.BBox3D.maxY = 1900.0f;
    TArticleList hoch = Lines(element);
    EXPECT_EQ(Nummern(hoch), (Liste{"K100-2D", "9P01", "GH-1", "K100-2D"}));

    // The limit belongs to the side that lists the option: 1800 mm gives the line "9PH0", 1900 mm
    // drops it. The plinth line, the accessory and the sub-element's line are the same in both
    // runs.
    element.BBox3D.maxY = 1800.0f;
    TArticleList list = Lines(element);
    ASSERT_EQ(Nummern(list), (Liste{"K100-2D", "9P01", "9PH0", "GH-1", "K100-2D"}));
    const TArticleListItem& line = ArticleListLine(list, 3);
    // Other option lines carry "A1000" as model number; this one borrows the element's, so code
    // that recognises options by "A1000" would miss it.
    EXPECT_EQ(line.modelNumber, "K100") << "the element's own model number";
    EXPECT_EQ(line.unitPrice, -1) << "priced on request";
    EXPECT_TRUE(line.dimensionText.empty());
    EXPECT_EQ(ArticleListLine(list, 5).quantity, 1) << "the sub-element's own line";
}

TEST_F(Tesk3ElementLinesTest, AnEndPanelListsNoOptionLines) {
    Rows({{{"Artikelname", 29}, {"TiefeN", 41}}}, kFachboden);
    TTesk3Element& element = Element(1);
    // The same bits give option lines on a wardrobe. Type 29 ignores them, and the list is not
    // marked as special manufacture either, but unlike a placeholder it keeps its main line and
    // its accessories.
    Bits(element, {0, 12, 24});
    element.theZubehoer->AddZub(2, 1, TMRTesk3Classic);
    TArticleList list = Lines(element);
    EXPECT_EQ(Nummern(list), (Liste{"K100-2D", "GH-1"}));
    EXPECT_FALSE(list.specialManufacture);
}

TEST_F(Tesk3ElementLinesTest, TheFactorOfAMainLineFollowsItsSeries) {
    // series -> factor of a wardrobe; a missing series is not priced.
    const std::map<int, int> faktoren = {
        {1, 0},   {2, 1},   {3, 2},   {13, 11}, {14, 12}, {15, 13}, {17, 14}, {20, 20}, {47, 21}, {48, 22},
        {49, 23}, {50, 24}, {51, 25}, {52, 26}, {53, 27}, {58, 19}, {59, 16}, {62, 28}, {64, 18}, {70, 29},
    };
    // Running over the whole span, not just the keys of the map, also checks the gaps: a series
    // such as 16 or 19 must give an empty result instead of a neighbour's factor.
    for (int series = 0; series <= 80; ++series) {
        const auto it = faktoren.find(series);
        const std::optional<TCalcFactorIndex> faktor = Tesk3HauptFaktor(static_cast<std::uint8_t>(series), 1);
        if (it == faktoren.end()) {
            EXPECT_FALSE(faktor.has_value()) << series;
        } else {
            // An optional equals a plain value only if it holds one, so an empty result fails here
            // too.
            EXPECT_EQ(faktor, static_cast<TCalcFactorIndex>(it->second)) << series;
        }
    }
    // The type goes before the series: type 57 gets the accessory factor within series 64, and the
    // next type, 58, already falls back to the factor of the series.
    EXPECT_EQ(Tesk3HauptFaktor(64, 57), CF_ZubMontiert) << "the spacer bars";
    EXPECT_EQ(Tesk3HauptFaktor(64, 58), CF_Ulmora);

    struct Case {
        int series, art;
        std::int32_t preis;
        TCalcFactorIndex index;
    };
    // The last case has a series without a factor. Its main line is still listed, with a price of
    // 0 and the default factor index, so an element that cannot be priced does not vanish from the
    // list.
    const Case cases[] = {
        {64, 1, 79900, CF_Ulmora}, {64, 57, 79900, CF_ZubMontiert}, {2, 1, 79900, CF_Tesk3M}, {19, 1, 0, {}}};
    for (const Case& c : cases) {
        Rows({{{"Modellreihe", c.series}, {"Artikelname", c.art}}});
        TArticleList list = Lines(Element(1));
        ASSERT_EQ(list.count, 1);
        EXPECT_EQ(ArticleListLine(list, 1).unitPrice, c.preis) << c.series << "/" << c.art;
        EXPECT_EQ(ArticleListLine(list, 1).calcFactorIndex, c.index) << c.series << "/" << c.art;
    }
}

TEST_F(Tesk3ElementLinesTest, TheTextRuleFollowsSeriesTypeAndDrawers) {
    using R = Tesk3TextRegel;
    struct Case {
        int series, art, schub;
        R regel;
    };
    // The series picks the group first: 70 leads to the B rules, 16, 20, 64 and 0 to C whatever
    // the type, and the others here to A. Then the type decides, so type 35 is AAbschluss in
    // series 62 but BPassblende in 70. The drawer count splits the shelves of series 70: three
    // drawers give BMassregalSchub, two do not.
    const Case cases[] = {
        {1, 29, 0, R::AAbschluss},
        {62, 35, 0, R::AAbschluss},
        {13, 5, 3, R::AMassregal},
        {59, 41, 0, R::AMassregal},
        {17, 46, 0, R::AEckschrank},
        {53, 2, 0, R::AEckschrank},
        {58, 1, 0, R::ASonst},
        {47, 36, 0, R::ASonst},
        {70, 34, 0, R::BAbschluss},
        {70, 35, 0, R::BPassblende},
        {70, 6, 4, R::BMassregalSchub},
        {70, 41, 3, R::BMassregalSchub},
        {70, 5, 2, R::BMassregal},
        {70, 45, 0, R::BEckschrank},
        {70, 1, 0, R::BSonst},
        {70, 36, 0, R::BSonst},
        {16, 29, 0, R::C},
        {20, 2, 0, R::C},
        {64, 1, 0, R::C},
        {0, 1, 0, R::C},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tesk3TextRegelOf(static_cast<std::uint8_t>(c.series), static_cast<std::uint8_t>(c.art),
                                   static_cast<std::uint8_t>(c.schub)),
                  c.regel)
            << c.series << "/" << c.art << "/" << c.schub;
}

// A code without a text (no drawers, no description) adds neither itself nor its separator.
TEST_F(Tesk3ElementLinesTest, TheMainLinesOfTheThreeTextRules) {
    // Rules A and B share this wording and differ in the prefix, "Farbe: " against "FarbeFront: ".
    // Rule C builds its colour text in another form and is written out in full below.
    const std::string farben = "Alpinweiß;FarbeKorpus: Alpinweiß;Frontauflage:Glatt / alpinweiß";
    // Rule A: a wardrobe of series 1.
    Rows({{{"Kennung", "Schrank 100"}, {"Beschreibung", 2}}});
    TTesk3Element& a = Element(1);
    TArticleList la = Lines(a);
    const TArticleListItem& ha = ArticleListLine(la, 1);
    // The double space before "2-türig" and the missing space after some separators belong to the
    // expected text; tidying them up here would break the comparison.
    EXPECT_EQ(ha.text, a.SModellreihe() + "; Schrankelement, Griff Chrom; Drehtüren;  2-türig;ohne Spiegel");
    EXPECT_EQ(ha.dimensionText, "Anbauelement; Höhe: 2360 mm; Breite: 1000 mm; Tiefe: 590 mm");
    EXPECT_EQ(ha.extraText, "Farbe: " + farben);
    EXPECT_EQ(ha.longText, "Innenbeleuchtung; Drehtüren; ohne Spiegel; Anbauelement;Höhe/Breite/Tiefe:" +
                               FormatDimensions(2360, 1000, 590, a.Tiefe2N() * 10) + ";Farbe: " + farben);
    EXPECT_EQ(ha.name, "Schrank 100");
    EXPECT_EQ(ha.kindName, "Schrankelement");
    EXPECT_EQ(ha.series, static_cast<TModellReihe>(1));
    // The number fields are in centimetres while the texts are in millimetres: 100, 236 and 59
    // stand for the 1000, 2360 and 590 mm above.
    EXPECT_EQ(ha.width, 100);
    EXPECT_EQ(ha.height, 236);
    EXPECT_EQ(ha.depth, 59);
    EXPECT_EQ(ha.colourCode, 2);
    EXPECT_EQ(ha.lineKind, 0);

    // Rule B: a corner wardrobe of series 70.
    Rows({{{"Modellreihe", 70}, {"Artikelname", 2}, {"Spiegel", 1}}});
    TTesk3Element& b = Element(1);
    TArticleList lb = Lines(b);
    const TArticleListItem& hb = ArticleListLine(lb, 1);
    // With Spiegel set to 1 the text counts the mirrors, where the first element says "ohne
    // Spiegel".
    EXPECT_EQ(hb.text, b.SModellreihe() + "; Eckschrank 45°, Griff Chrom; Drehtüren; 1 Spiegel");
    EXPECT_EQ(hb.dimensionText,
              "Anbauelement;Höhe/Breite/Tiefe:" + FormatDimensions(2360, 1000, 590, b.Tiefe2N() * 10));
    EXPECT_EQ(hb.extraText, "FarbeFront: " + farben);

    // Rule C: series 20, a starter element with the description asked for.
    Rows({{{"Modellreihe", 20}, {"Ausfuehrung", 2}, {"TuerenAnzahl", 2}, {"Aussenfarbe", 3}}});
    TTesk3Element& c = Element(1);
    // Compared with the calls above, the flag asks for the description. The row's Ausfuehrung of 2
    // appears as "(Startelement)", its door code 2 as "(1-türig links)", and the outer colour 3
    // follows the slash in the colour text.
    TArticleList lc = Lines(c, {ALF_Descr});
    const TArticleListItem& hc = ArticleListLine(lc, 1);
    EXPECT_EQ(hc.text, c.SModellreihe() + "; Schrankelement, Griff Chrom (Startelement) (1-türig links)");
    EXPECT_EQ(hc.dimensionText, "Höhe: 2360 mm; Breite: 1000 mm; Tiefe: 590 mm");
    EXPECT_EQ(hc.extraText, "Alpinweiß/Alu gebürstet; Frontauflage Glatt / alpinweiß; ohne Spiegel");
}

TEST_F(Tesk3ElementLinesTest, DifferentHandlesInTheSlotGiveTheWarning) {
    Rows({{{"Modellreihe", 70}, {"Griff", 9}}, {{"Modellreihe", 70}, {"Griff", 3}}, {{"Modellreihe", 70}}});
    Chain({1});
    // The elements are held by unique_ptr, which cannot be copied out of an initializer list, so
    // the vector is filled by push_back and moved into the chain.
    std::vector<std::unique_ptr<TMorvelElement>> zweite;
    zweite.push_back(Make(3));
    plan.Chain(1, 2, TMRTesk3Classic, std::move(zweite));
    // Row 3 leaves Griff at its default, and beside the 9 of row 1 this raises no warning.
    TArticleList gleich = Lines(At(1));
    EXPECT_EQ(ArticleListLine(gleich, 1).extraText,
              "FarbeFront: Alpinweiß;FarbeKorpus: Alpinweiß;Frontauflage:Glatt / alpinweiß")
        << "one handle code";

    std::vector<std::unique_ptr<TMorvelElement>> andere;
    andere.push_back(Make(2));
    plan.Chain(1, 3, TMRTesk3Classic, std::move(andere));
    // The same element is listed again, unchanged itself; the chain added beside it with handle 3
    // is enough. The warning takes the place of the colour text instead of being added to it.
    TArticleList list = Lines(At(1));
    EXPECT_EQ(ArticleListLine(list, 1).extraText,
              "#######Bitte die Verwendung verschiedener Grifftypen prüfen!#######");
}

TEST_F(Tesk3ElementLinesTest, AccessoriesOfTheSharedTableByTheirKind) {
    Rows({{{"Modellreihe", 20}}},
         "zub Modellnummer=Z1 Artikelnummer=L-1 Text=Leiste Modellreihe=20 Zubehoername=1 Farbe=2 BreiteN=80 "
         "Preis=1500\n"
         "zub Modellnummer=Z33 Artikelnummer=B-33 Text=Blende Modellreihe=20 Zubehoername=33 Farbe=2 "
         "BreiteN=80 HoeheN=10 TiefeN=2 Preis=700\n"
         "zub Modellnummer=Z10 Artikelnummer=FB-10 Text=Boden Modellreihe=20 Zubehoername=10 Farbe=2 "
         "BreiteN=80 Preis=300\n");
    TTesk3Element& element = Element(1);
    // The width cut gives the element the option "9P20" and, among the accessories, affects the
    // shelf with name code 10, whose cut line ends the list.
    Bits(element, {12});
    element.breitenkuerzung = 40;
    for (const std::int32_t row : {1, 2, 3})
        element.theZubehoer->AddZub(row, 1, static_cast<TModellReihe>(20));
    TArticleList list = Lines(element);
    ASSERT_EQ(Nummern(list), (Liste{"K100-2D", "9P20", "L-1", "B-33", "FB-10", "9P36"}));
    const TArticleListItem& leiste = ArticleListLine(list, 3);
    EXPECT_EQ(leiste.modelNumber, "Z1");
    // The kind decides where the size goes: name code 1 puts its width of 80 cm into the dimension
    // text and leaves the extra text empty, while code 33 writes all three sizes into the extra
    // text.
    EXPECT_EQ(leiste.dimensionText, "für Breite:800 mm");
    EXPECT_TRUE(leiste.extraText.empty());
    EXPECT_EQ(leiste.series, static_cast<TModellReihe>(20));
    EXPECT_EQ(leiste.lineKind, 2);
    EXPECT_EQ(leiste.calcFactorIndex, CF_ZubMontiert);
    EXPECT_EQ(leiste.pictureFile, "MINIATUREN\\DIALOG-ZUB\\L-1.bmp");
    EXPECT_EQ(leiste.longText, "Höhe: 0 mm; Breite: 800 mm; Tiefe: 0 mm") << "no description: no separator";
    const TArticleListItem& blende = ArticleListLine(list, 4);
    // For name code 33 the accessory's own "Z33" is not used, so such a line can be told from
    // others by its article number but not by its model number.
    EXPECT_EQ(blende.modelNumber, "K100") << "the element's own model number";
    EXPECT_EQ(blende.articleNumber, "B-33");
    EXPECT_EQ(blende.extraText, "Höhe/Breite/Tiefe:" + FormatDimensions(100, 800, 20, 0));
    EXPECT_TRUE(ArticleListLine(list, 6).dimensionText.empty()) << "a shared shelf has no cut size";
    EXPECT_EQ(ArticleListLine(list, 6).quantity, 1);
}

// Every row of the Tesk3 table (Mirek rows among them) of the bundled catalogue lists a main line named by
// the row's own name field, and no line of it carries a NUL byte in any of its texts.
TEST_F(Tesk3ElementLinesTest, EverySampleRowNamesItsLineByItsKennung) {
    test::ElementClassesScope classes;
    // Replaces the small tables of the other tests with the sample catalogue, so the loop below
    // runs over real rows with all their types and series.
    plan.catalogue.Publish(test::ReadText(KV_SAMPLE_DIR "/catalogue.txt"));
    std::int32_t named = 0;
    for (std::int32_t row = 1; row <= Tesk3DataArray.Count(); ++row) {
        const TTesk3DataEntry& entry = Tesk3DataArray[row];
        // The class follows the row's series, so a Mirek row is built as a Mirek element and its
        // own way of making lines is tested here as well.
        const TElementKlasse klasse = ElementKlasseOfSeries(entry.Modellreihe());
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(NewElementOfKlasse(klasse, TElement{}, row, 0, 0));
        // Stops before a missing element is put into the chain, where the call of FillArticleList
        // would go through a null pointer.
        ASSERT_TRUE(elements.back()) << entry.Artikelnummer();
        TKette& chain = plan.Chain(1, 1, static_cast<TModellReihe>(entry.Modellreihe()), std::move(elements));
        TArticleList list;
        ArticleListClear(list);
        chain.Elements[1]->FillArticleList(list, {ALF_Screen}, false, 1);
        for (std::int32_t n = 1; n <= list.count; ++n) {
            const TArticleListItem& line = ArticleListLine(list, n);
            // std::string can hold NUL bytes in its middle or at its end, where output through a C
            // string would cut the text off unnoticed; searching the string itself finds them.
            for (const std::string* text :
                 {&line.modelNumber, &line.articleNumber, &line.name, &line.text, &line.dimensionText,
                  &line.extraText, &line.pictureFile, &line.kindName, &line.longText})
                EXPECT_EQ(text->find('\0'), std::string::npos) << entry.Artikelnummer() << " line " << n;
            // Lines with another article number belong to something other than the row itself and
            // have their own names, so the name check passes over them.
            if (line.articleNumber != entry.Artikelnummer()) continue;
            // The catalogue field is in code page 1252 and the line in UTF-8, so it is converted
            // first; comparing the raw bytes would fail on the first umlaut.
            EXPECT_EQ(line.name, Cp1252ToUtf8(entry.Kennung())) << entry.Artikelnummer();
            ++named;
        }
    }
    // Rows may list no line of their own, so the check on names could pass without having compared
    // anything. The counter makes sure that more than 20 names were really checked.
    EXPECT_GT(named, 20);
}

}  // namespace
}  // namespace kv
