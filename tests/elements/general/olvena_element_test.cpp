// Tests of the Olvena element: the placeholder of free width, where the next element starts, the article
// lines with their merged accessories, the sub-element search, the hints, the sizes and the top-unit
// rules, and what the builders are handed.
#include "elements/general/olvena_element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "elements/core/article_list.h"
#include "elements/core/elements_hooks.h"
#include "elements/zubehoer/zub_element.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"

namespace kv {
namespace {

using test::Fields;
using test::Ref;

// A chest of drawers: 80 x 85 x 42 cm, width step 80, top units at 85 cm.
constexpr std::string_view kKommode =
    "Modellnummer=OL120 Artikelnummer=OL120-SK Kennung=Kommode Artikelname=12 Farbe=2 Front=2 Griff=9 "
    "Code111=3 Code112=2 Beschreibung=18 BreiteN=80 HoeheN=85 TiefeN=42 Offset119=80 Offset123=85 "
    "Preis=27900";
// Two accessories of the master table.
constexpr std::string_view kZubRows =
    "zub Modellnummer=Z09 Artikelnummer=Z09-80 Text=Fachboden Modellreihe=4 Zubehoername=9 Farbe=2 "
    "BreiteN=80 "
    "HoeheN=2 TiefeN=40 Preis=1500\n"
    "zub Modellnummer=Z05 Artikelnummer=Z05-80 Text=Auszug Modellreihe=4 Zubehoername=5 Farbe=2 BreiteN=80 "
    "HoeheN=10 TiefeN=40 Preis=4500\n";

class OlvenaElementTest : public ::testing::Test {
protected:
    // Olvena rows from field lines, row n the n-th, and the master rows above.
    void Rows(const std::vector<std::string>& olvena) {
        // The accessory rows go in with every call, so their row numbers 1 and 2 hold in each
        // test. Calling Rows again replaces the catalogue, which the loops over kinds rely on.
        std::string lines(kZubRows);
        for (const std::string& row : olvena) lines += "olvena " + row + "\n";
        plan.catalogue.Publish(lines, test::RowOrder::AsGiven);
    }
    // Gives back a changed copy of the field line, so kKommode can serve as the pattern for many
    // rows.
    std::string Row(std::string_view fields, const Fields& changes = {}) {
        return test::WithFields(fields, changes);
    }
    // The element of row n as the chain's only element.
    TOlvenaElement& Element(std::int32_t row = 1) {
        // Sets up chain 1 anew at each call, with the element at (1,1,1). The cast further down
        // needs no check because the element was made as a TOlvenaElement right here.
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(std::make_unique<TOlvenaElement>(row, TElement{}));
        TKette& chain = plan.Chain(1, 1, TMROlvena, std::move(elements));
        return static_cast<TOlvenaElement&>(*chain.Elements[1]);
    }
    // Hangs the new element below (1,1,1), so Element must have been called before. The parts are
    // numbered from 1.
    TOlvenaElement& Sub(int n, std::int32_t row) {
        return static_cast<TOlvenaElement&>(
            plan.Sub(Ref(1, 1, 1, n), std::make_unique<TOlvenaElement>(row, TElement{})));
    }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    // FillArticleList appends to what is there, so the tests clear this list before each run they
    // want to look at.
    TArticleList list;
};

TEST_F(OlvenaElementTest, APlaceholderIsDrawnAsWideAsItsCustomWidthListsNothingAndPassesThatWidth) {
    Rows({"Modellnummer=OL999 Artikelnummer=PH Artikelname=21 BreiteN=10 HoeheN=1 TiefeN=1 Offset119=10"});
    TOlvenaElement& element = Element();
    // The 730 millimetres reach the builder as 73 in BreiteN, which is in centimetres, and as 730
    // in Offset119. Both are set in the row handed over, while the catalogue row keeps its 10.
    element.custombreite = 730;
    element.BuildMeshes();

    const auto& built = ElementsHooks().lastOlvenaMesh.row;
    EXPECT_EQ(built.BreiteN(), 73);
    EXPECT_EQ(built.Offset119(), 730);
    EXPECT_EQ(element.BBoxMesh.maxX, 730.0f);
    EXPECT_EQ(element.Row().BreiteN(), 10) << "the catalogue row itself stays";
    EXPECT_EQ(element.GetNextPosElement().Coord.x, 730.0f);
    EXPECT_EQ(element.Minimale_Breite(), 10);
    EXPECT_EQ(element.Maximale_Breite(), 10000);

    // Not even its accessories or sub-elements are listed.
    element.theZubehoer->AddZub(1, 2, TMROlvena);
    Sub(1, 1);
    ArticleListClear(list);
    element.FillArticleList(list, {}, false, 1);
    EXPECT_EQ(list.count, 0);
    EXPECT_FALSE(element.listed());
}

TEST_F(OlvenaElementTest, APlaceholderWiderThanASmallintOfCentimetresIsARangeError) {
    Rows({"Artikelname=21 BreiteN=10 Offset119=10"});
    TOlvenaElement& element = Element();
    // 400000 millimetres are 40000 centimetres, above the 32767 a 16-bit field can hold. Setting
    // the width is allowed; the error comes when the meshes are built, instead of a width that has
    // wrapped round.
    element.custombreite = 400000;
    EXPECT_THROW(element.BuildMeshes(), ERangeError);
}

TEST_F(OlvenaElementTest, TheNextElementStartsAtTheWidthStepOrTurnsAtTheCornerConsole) {
    struct Case {
        int kind;
        std::int32_t custombreite;
        float userZ;
        T3DObject next;
    };
    // Builds the expected pose from x, z and the turn; y is 0 in all cases.
    const auto pose = [](float x, float z, float gier) {
        T3DObject p;
        p.Coord = {x, 0, z};
        p.gier = gier;
        return p;
    };
    // Offset119 of 50 gives a step of 500. At the corner console Offset127 of 45 gives 450, and
    // the user's 20 makes it 470, with a turn of -90. Kind 12 has the same user z and ignores it.
    // For the placeholder, kind 21, the custom width of 730 takes the place of the 500.
    const Case cases[] = {
        {9, 0, 20, pose(500, 470, -90)},  // corner console: side depth 45 cm and the user's z
        {9, 0, 0, pose(500, 450, -90)},
        {12, 0, 20, pose(500, 0, 0)},  // every other kind: the width step only
        {21, 730, 20, pose(730, 0, 0)},
    };
    for (const Case& c : cases) {
        Rows({Row("BreiteN=90 Offset119=50 Offset127=45", {{"Artikelname", c.kind}})});
        TOlvenaElement& element = Element();
        element.custombreite = c.custombreite;
        element.posModyUser.Coord.z = c.userZ;
        EXPECT_EQ(element.GetNextPosElement(), c.next) << "kind " << c.kind;
    }
}

TEST_F(OlvenaElementTest, TheMainLineCarriesTheRowsNumbersSizesTextsAndTheOlvenaFactor) {
    Rows({std::string(kKommode)});
    TOlvenaElement& element = Element();
    ArticleListClear(list);
    element.FillArticleList(list, {ALF_Screen}, true, 2);

    ASSERT_EQ(list.count, 1);
    // The price stays that of one piece although the quantity is 2. Sizes are in centimetres in
    // the number fields and in millimetres in the text, so 80 stands beside 800. Fields not named
    // here keep their defaults and are compared too.
    const TArticleListItem expected{
        .quantity = 2,
        .modelNumber = "OL120",
        .articleNumber = "OL120-SK",
        .series = TMROlvena,
        .unitPrice = 27900,
        .calcFactorIndex = CF_Olvena,
        .name = "Kommode",
        .text = "Olvena; Schubkastenkommode, Griff Chrom",
        .dimensionText = "Alpinweiß; Matzratzenmaß 160x200; 800-850-420 mm",
        .extraText = "Glatt / alpinweiß; 3 Schubkästen; 2 Fachböden",
        .error = true,
        .colourCode = 2,
        .kindName = "Schubkastenkommode",
        .depth = 42,
        .width = 80,
        .height = 85,
    };
    EXPECT_EQ(list.lines[1], expected);

    // The kind name stays German; the texts follow the language.
    Option.LANGUAGE = TLanguage::English;
    ArticleListClear(list);
    element.FillArticleList(list, {}, false, 1);
    EXPECT_EQ(list.lines[1].kindName, "Schubkastenkommode");
    EXPECT_EQ(list.lines[1].text, "Olvena; Chest of drawers, Handle chrome");
}

// Accessories are merged by article, in the order in which each first appears: rows 1, 2, 1 give
// two of Z09-80 and then one of Z05-80. The quantity of 3 applies to the main line only and
// multiplies neither accessories nor sub-elements.
TEST_F(OlvenaElementTest, EqualAccessoriesMakeOneLineWithTheirNumberThenTheSubElementsFollow) {
    Rows({std::string(kKommode), Row(kKommode, {{"Artikelnummer", "OL120-B"}, {"Preis", 100}})});
    TOlvenaElement& element = Element(1);
    for (const std::int32_t zub : {1, 2, 1}) element.theZubehoer->AddZub(zub, 1, TMROlvena);
    Sub(1, 2);
    ArticleListClear(list);
    element.FillArticleList(list, {}, true, 3);

    ASSERT_EQ(list.count, 4);
    struct Line {
        std::string articleNumber;
        std::int32_t quantity;
        std::uint8_t lineKind;
        TCalcFactorIndex factor;
    };
    const Line lines[] = {
        {"OL120-SK", 3, 0, CF_Olvena},
        {"Z09-80", 2, 1, CF_ZubZerlegt},
        {"Z05-80", 1, 1, CF_ZubZerlegt},
        {"OL120-B", 1, 0, CF_Olvena},  // the sub-element, always once
    };
    // The list counts from 1 and the array of expected lines from 0, hence the n - 1.
    for (std::int32_t n = 1; n <= 4; ++n) {
        const Line& want = lines[n - 1];
        EXPECT_EQ(list.lines[n].articleNumber, want.articleNumber) << n;
        EXPECT_EQ(list.lines[n].quantity, want.quantity) << n;
        EXPECT_EQ(list.lines[n].lineKind, want.lineKind) << n;
        EXPECT_EQ(list.lines[n].calcFactorIndex, want.factor) << n;
        EXPECT_TRUE(list.lines[n].error) << n;
    }
    // An accessory line is made from its master row, without long text or picture.
    const TArticleListItem expected{
        .quantity = 2,
        .modelNumber = "Z09",
        .articleNumber = "Z09-80",
        .series = TMROlvena,
        .unitPrice = 1500,
        .calcFactorIndex = CF_ZubZerlegt,
        .name = "Fachboden",
        .text = "Fachboden",
        .lineKind = 1,
        .error = true,
        .colourCode = 2,
        .kindName = "Fachboden",
        .depth = 40,
        .width = 80,
        .height = 2,
    };
    EXPECT_EQ(list.lines[2], expected);
}

TEST_F(OlvenaElementTest, LinesBeyondAFullListGoToTheOverflowLine) {
    Rows({std::string(kKommode)});
    TOlvenaElement& element = Element();
    element.theZubehoer->AddZub(1, 1, TMROlvena);
    element.theZubehoer->AddZub(2, 1, TMROlvena);
    ArticleListClear(list);
    // Leaves exactly one free line. The main line takes it, and of the two accessories that no
    // longer fit, the second overwrites the first in the overflow line.
    for (int n = 1; n < kArticleListMaxLines; ++n) ArticleListAdd(list);
    element.FillArticleList(list, {}, false, 1);

    EXPECT_EQ(list.count, kArticleListMaxLines);
    EXPECT_EQ(list.lines[kArticleListMaxLines].articleNumber, "OL120-SK") << "the main line still fits";
    EXPECT_TRUE(list.overflow);
    EXPECT_EQ(list.overflowLine.articleNumber, "Z05-80") << "the last line that did not fit";
}

TEST_F(OlvenaElementTest, FindNextSubElementAnswersTheLastSubElementOfTheKindsFromTheStart) {
    // Row n gets the n-th kind and becomes sub-element n, so an answer can be read straight off
    // this list.
    const int kinds[] = {11, 19, 12, 18, 11};
    std::vector<std::string> rows;
    for (const int kind : kinds) rows.push_back(Row(kKommode, {{"Artikelname", kind}}));
    Rows(rows);
    TOlvenaElement& element = Element(1);
    for (int n = 1; n <= 5; ++n) Sub(n, n);

    TArtikelTypSet shelves;
    shelves.set(18).set(19);
    TArtikelTypSet chests;
    chests.set(12);
    struct Case {
        std::int32_t from;
        TArtikelTypSet set;
        std::int32_t found;
    };
    // Shelves stand at 2 and 4, and the answer is 4 even from 0: despite its name, the method
    // looks for the last match. The start itself is included, since 3 finds the chest at 3 and 4
    // does not. A start below 1 counts as the beginning, and 0 means that nothing was found.
    const Case cases[] = {
        {0, shelves, 4}, {-3, shelves, 4}, {1, shelves, 4}, {5, shelves, 0},
        {3, chests, 3},  {4, chests, 0},   {0, {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(element.FindNextSubElement(c.from, c.set), c.found) << c.from;
}

TEST_F(OlvenaElementTest, TheHintsNameKindDoorsColourFrontAndSizes) {
    auto row = test::CatalogueRow<TOlvenaDataEntry>(
        Row(kKommode, {{"BreiteN", 90}, {"HoeheN", 45}, {"TiefeN", 40}}));
    // The door code is not the number of doors: 3 stands for the text with two.
    row.SetCode110(3);
    row.SetFarbe(2 | 0x80);  // the marker bit is not part of the colour
    plan.catalogue.Publish(std::vector{row}, test::RowOrder::AsGiven);
    TOlvenaElement& element = Element();

    EXPECT_EQ(element.Hintstring1(), "Schubkastenkommode");
    EXPECT_EQ(element.Hintstring2(), "2-türig");
    EXPECT_EQ(element.Hintstring3(), "Alpinweiß/Glatt / alpinweiß");
    EXPECT_EQ(element.Hintstring4(), "Breite/Höhe/Tiefe: 90/45/40");
    Option.LANGUAGE = TLanguage::English;
    EXPECT_EQ(element.Hintstring4(), "Width/Height/Depth: 90/45/40");

    // The element is not made again after the catalogue is published anew. The hint changes all
    // the same, so it must be read from the current row on each call.
    row.SetCode110(0);
    plan.catalogue.Publish(std::vector{row}, test::RowOrder::AsGiven);
    EXPECT_EQ(element.Hintstring2(), "") << "no door count, no text";
}

TEST_F(OlvenaElementTest, SizesAndNumbersComeFromTheRow) {
    Rows({std::string(kKommode)});
    TOlvenaElement& element = Element();
    // The shortening leaves Breite at 800 and only raises the largest allowed width, to 800 + 50 =
    // 850.
    element.breitenkuerzung = 50;
    EXPECT_EQ(element.Modellreihe, TMROlvena);
    EXPECT_EQ((std::vector{element.BreiteN(), element.HoeheN(), element.TiefeN(), element.Tiefe2N()}),
              (std::vector{80, 85, 42, 42}));
    EXPECT_EQ((std::vector{element.Breite(), element.Hoehe(), element.Tiefe1(), element.Tiefe2(),
                           element.Tiefe1old(), element.Tiefe2old()}),
              (std::vector{800, 850, 420, 420, 420, 420}));
    EXPECT_EQ(element.Maximale_Breite(), 850);
    EXPECT_EQ(element.Minimale_Breite(), 0);
    EXPECT_EQ(element.Farbe(), 2);
    EXPECT_EQ(element.Front(), 2);
    EXPECT_EQ(element.Preis(), 27900);
    EXPECT_EQ(element.Artikelname(TMROlvena), 12);
    // The kind is given only for the element's own series; another series gets 0.
    EXPECT_EQ(element.Artikelname(TMRTolva2), 0);
    EXPECT_EQ(element.SModellnummer(), "OL120");
    EXPECT_EQ(element.SArtikelnummer(), "OL120-SK");
    EXPECT_EQ(element.SArtikelname(), "Schubkastenkommode");
    EXPECT_EQ(element.SBeschreibung(), "Matzratzenmaß 160x200");
    EXPECT_EQ(element.SGriffe(), "Griff Chrom");
    EXPECT_EQ(element.SPictureFilename(), "");
    EXPECT_TRUE(element.listed());
}

TEST_F(OlvenaElementTest, TopUnitsStandOnTheirKindsAndTheFiveChestsTakeOne) {
    // Independently of the code: the kinds with a top-unit place, and the chests that take one.
    const std::vector<int> aufsatz = {8, 10, 11, 12, 13, 14, 15, 16, 17};
    // Kinds 8, 11, 13 and 17 have a place for a top unit but do not take one, so GetAufsatzPos
    // must not be used to answer CanHaveAufsatz.
    const std::vector<int> traeger = {10, 12, 14, 15, 16};
    const auto in = [](const std::vector<int>& kinds, int kind) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    for (int kind = 0; kind <= 21; ++kind) {
        Rows({Row(kKommode, {{"Artikelname", kind}})});
        TOlvenaElement& element = Element();
        T3DObject expected;
        // The place is the middle of the 800 wide chest, at x 400, and at y 850 from the 85
        // centimetres. Other kinds answer the default pose.
        if (in(aufsatz, kind)) expected.Coord = {400, 850, 0};
        EXPECT_EQ(element.GetAufsatzPos(), expected) << "kind " << kind;
        EXPECT_EQ(element.CanHaveAufsatz(), in(traeger, kind)) << "kind " << kind;
    }
}

TEST_F(OlvenaElementTest, TheBuildersGetTheRowTheAccessoryListAndTheDoorOpening) {
    Rows({std::string(kKommode)});
    std::vector<std::string> symbols;
    // Installed before the element is made, because construction already draws the first of the
    // two symbols expected below.
    ElementsHooks().Mesh2DOlvenaArticle = [&](TMesh2D&, const TOlvenaDataEntry& row,
                                              std::string_view nummer) {
        symbols.push_back(std::string(row.Modellnummer()) + " " + std::string(nummer));
    };
    TOlvenaElement& element = Element();
    EXPECT_NE(dynamic_cast<CZubElement*>(element.theZubehoer.get()), nullptr);
    element.offenheit = 40;
    element.BuildMeshes();

    const auto& call = ElementsHooks().lastOlvenaMesh;
    EXPECT_EQ(call.row, element.Row());
    EXPECT_EQ(call.zub, element.theZubehoer.get());
    EXPECT_EQ(call.offenheit, 40.0f);
    EXPECT_EQ(element.BBoxMesh.maxY, 850.0f);
    EXPECT_EQ(symbols, (std::vector<std::string>{"OL120 OL120-SK", "OL120 OL120-SK"}))
        << "made, then rebuilt";

    // The sub-elements are rebuilt with it.
    Sub(1, 1);
    Sub(2, 1);
    // A copy of the number is needed, since call refers to the hooks' live record and moves on
    // with each build. The three new builds are the element and its two sub-elements.
    const std::int32_t before = call.count;
    element.BuildMeshes();
    EXPECT_EQ(call.count, before + 3);
}

TEST_F(OlvenaElementTest, ARowTheTableDoesNotHoldIsARangeError) {
    Rows({std::string(kKommode)});
    // Rows count from 1, so with a single row both neighbours, 0 and 2, are refused in the
    // constructor. Row 0 is not taken as an element without a row.
    EXPECT_THROW(TOlvenaElement(0, TElement{}), ERangeError);
    EXPECT_THROW(TOlvenaElement(2, TElement{}), ERangeError);
}

}  // namespace
}  // namespace kv
