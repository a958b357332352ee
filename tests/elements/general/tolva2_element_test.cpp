// Tests of the Tolva2 element and its Brisal and Hamor names: the class per series, the placeholder, where
// the next element starts, the calculation factors, the texts of the main line by series, the accessory
// lines and the top-unit place.
#include "elements/general/tolva2_element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/runtime_error.h"
#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/zub_basis.h"
#include "elements/general/olvena_element.h"
#include "support/catalogue_fixture.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"

namespace kv {
namespace {

using test::Fields;
using test::Ref;

// A bed frame of series 6: 166 x 42 x 206 cm, width step 166.
constexpr std::string_view kBett =
    "Modellreihe=6 Modellnummer=TV300 Artikelnummer=TV300-160 Kennung=Bettrahmen Bildname=tv300.bmp "
    "Artikelname=3 Farbe=11 Front=17 Griff=8 Beschreibung=3 Code121=2 Code123=2 Code124=1 BreiteN=166 "
    "HoeheN=42 "
    "TiefeN=206 AufsatzOffset=166 AufsatzOffset2=42 Preis=32900";
// Ends with a newline so that tolva2 rows can be appended straight after it. It is the one
// accessory row, so AddZub(1, ...) in the tests refers to it. Sizes are in centimetres, and the
// article lines show them in millimetres: BreiteN=100 becomes 1000 mm.
constexpr std::string_view kZubRow =
    "zub Modellnummer=Z129 Artikelnummer=Z129-TV Text=TV-Platte Modellreihe=6 Zubehoername=129 "
    "Beschreibung=9 "
    "Farbe=11 BreiteN=100 HoeheN=2 TiefeN=54 Preis=8900\n";

// The tests publish catalogue rows with Rows, place an element with Element and read what it lists
// through MainLine. Rows has to come first, because the element's constructor throws ERangeError
// for a row that is not in the table.
class Tolva2ElementTest : public ::testing::Test {
protected:
    // Tolva2 rows from field lines, row n the n-th, and the master row above.
    void Rows(const std::vector<std::string>& tolva2) {
        std::string lines(kZubRow);
        for (const std::string& row : tolva2) lines += "tolva2 " + row + "\n";
        // Tests that call Rows in a loop count on row 1 being the row just published, since
        // Element takes row 1 by default.
        plan.catalogue.Publish(lines, test::RowOrder::AsGiven);
    }
    static std::string Row(std::string_view fields, const Fields& changes = {}) {
        return test::WithFields(fields, changes);
    }
    // Puts a new element into chain 1,1, which takes ownership of it. Chain elements count from 1,
    // so the single entry of the vector is read back as Elements[1]. Each call sets up the chain
    // anew, so don't keep the reference across another call of Element or MainLine.
    TTolva2Element& Element(std::int32_t row = 1) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(std::make_unique<TTolva2Element>(row, TElement{}));
        TKette& chain = plan.Chain(1, 1, TMRTolva2, std::move(elements));
        return static_cast<TTolva2Element&>(*chain.Elements[1]);
    }
    // The main line of row 1 in a fresh list.
    const TArticleListItem& MainLine(TArticleList_FlagSet flags = {}) {
        // The returned reference points into the fixture's list, so the next call of MainLine
        // overwrites what an earlier result shows. Compare one line before asking for another.
        ArticleListClear(list);
        Element().FillArticleList(list, flags, false, 1);
        // A non-fatal check, because gtest's ASSERT macros work only in functions returning void.
        EXPECT_GE(list.count, 1);
        return list.lines[1];
    }

    // Members are destroyed in reverse order, so the plan goes away while the hooks and options
    // scopes still exist.
    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    TArticleList list;
};

TEST_F(Tolva2ElementTest, EachSeriesOfTheTableGetsItsClassWithTheRowsSeries) {
    const test::ElementClassesScope classes;
    Rows({Row(kBett, {{"Modellreihe", 19}})});
    // The Olvena chain looks up index 1 in its own table, so that table needs a row as well.
    plan.catalogue.Publish(std::vector{test::CatalogueRow<TOlvenaDataEntry>("Artikelname=12 BreiteN=80")},
                           test::RowOrder::AsGiven);
    struct Case {
        TModellReihe chain;
        // A reference, because type_info cannot be copied; the objects typeid yields live until
        // the program ends.
        const std::type_info& klasse;
        TModellReihe elementSeries;
    };
    const Case cases[] = {
        // The element takes its row's series and that series' class in a chain of any series of the table.
        {TMRTolva2, typeid(TBrisalElement), TMRBrisal},  {TMRBrisal, typeid(TBrisalElement), TMRBrisal},
        {TMRBrisal5, typeid(TBrisalElement), TMRBrisal}, {TMRHamor, typeid(TBrisalElement), TMRBrisal},
        {TMROlvena, typeid(TOlvenaElement), TMROlvena},
    };
    for (const Case& c : cases) {
        plan.Chain(1, 1, c.chain, 0);
        // The width 600 arrives in custombreite, while the last argument, 2000, leaves customhoehe
        // at 0.
        const std::unique_ptr<TMorvelElement> element = NewElementByIndex(Ref(1, 1, 1), 1, 600, 2000);
        ASSERT_NE(element, nullptr) << int{c.chain};
        // Applied to a reference to a polymorphic object, typeid gives the dynamic class, which is
        // what the factory chose.
        const TMorvelElement& made = *element;
        EXPECT_EQ(typeid(made), c.klasse) << int{c.chain};
        EXPECT_EQ(element->Modellreihe, c.elementSeries) << int{c.chain};
        EXPECT_EQ(element->custombreite, 600) << "the placeholder's width";
        EXPECT_EQ(element->customhoehe, 0);
    }
}

// Kind 27 is the placeholder. Its row holds token sizes, and custombreite replaces the width
// wherever the element is drawn or passed.
TEST_F(Tolva2ElementTest, APlaceholderIsDrawnAsWideAsItsCustomWidthListsNothingAndPassesThatWidth) {
    Rows({"Modellreihe=6 Artikelname=27 BreiteN=10 HoeheN=1 TiefeN=1 AufsatzOffset=10"});
    TTolva2Element& element = Element();
    element.custombreite = 600;
    element.BuildMeshes();

    const auto& built = ElementsHooks().lastTolva2Mesh.row;
    // The builder gets a changed row: the custom width of 600 mm becomes BreiteN 60 in
    // centimetres, while AufsatzOffset takes the 600 as it is.
    EXPECT_EQ(built.BreiteN(), 60);
    EXPECT_EQ(built.AufsatzOffset(), 600);
    EXPECT_EQ(element.BBoxMesh.maxX, 600.0f);
    EXPECT_EQ(element.GetNextPosElement().Coord.x, 600.0f);
    EXPECT_EQ(element.Minimale_Breite(), 10);
    EXPECT_EQ(element.Maximale_Breite(), 10000);
    // The accessory is there to show that a placeholder suppresses its accessory lines too, not
    // just its main line.
    element.theZubehoer->AddZub(1, 1, TMRTolva2);
    ArticleListClear(list);
    element.FillArticleList(list, {}, false, 1);
    EXPECT_EQ(list.count, 0);

    // Its width step is a Smallint: a wider placeholder cannot be drawn.
    element.custombreite = 40000;
    // A Smallint ends at 32767, so 40000 does not fit into AufsatzOffset and the build throws
    // instead of wrapping round.
    EXPECT_THROW(element.BuildMeshes(), ERangeError);
}

TEST_F(Tolva2ElementTest, AHeadPanelPassesHalfItsWidthStepEveryOtherKindAllOfIt) {
    for (int kind = 1; kind <= 26; ++kind) {
        // The step of 90 differs from BreiteN=166, so a result taken from the width by mistake
        // would show up. Kind 27 is left out of the loop because it passes its custom width.
        Rows({Row(kBett, {{"Artikelname", kind}, {"AufsatzOffset", 90}})});
        T3DObject expected;
        // 90 cm are 900 mm; kind 8 passes half of that, 450.
        expected.Coord.x = kind == 8 ? 450 : 900;
        EXPECT_EQ(Element().GetNextPosElement(), expected) << "kind " << kind;
    }
}

TEST_F(Tolva2ElementTest, TheFactorOfTheMainLineFollowsSeriesAndKind) {
    // The rules, stated independently of the code: series, the kinds of the beds' factor, that factor
    // and the factor of the other kinds; series 0 stands for every other series.
    struct Rule {
        int series;
        std::vector<int> bedKinds;
        int beds, rest;
    };
    // The series 0 entry must stay last: the search below takes the first match, and 0 matches
    // every series. Series 78 falls through to it, so its kind 16 gives 5, whereas series 60 stops
    // at its own entry and kind 16 gives 34.
    const Rule rules[] = {
        {19, {1, 2, 8}, 31, 32},
        {54, {1, 2, 3, 4, 5, 6, 7, 8}, 35, 36},
        {60, {1, 2, 8}, 33, 34},
        {0, {1, 2, 8, 16}, 5, 6},
    };
    // Series 6 has no entry of its own and uses the fallback, like unknown values up to the byte
    // limit 255.
    for (const int series : {6, 19, 54, 60, 0, 7, 78, 255}) {
        const Rule& rule = *std::find_if(std::begin(rules), std::end(rules),
                                         [&](const Rule& r) { return r.series == series || r.series == 0; });
        // Kinds 0 and 27 lie just outside the ordinary kinds 1 to 26 and get the factor of the
        // rest.
        for (int kind = 0; kind <= 27; ++kind) {
            const bool bed =
                std::find(rule.bedKinds.begin(), rule.bedKinds.end(), kind) != rule.bedKinds.end();
            EXPECT_EQ(Tolva2FaktorIndex(static_cast<std::uint8_t>(series), static_cast<std::uint8_t>(kind)),
                      bed ? rule.beds : rule.rest)
                << "series " << series << " kind " << kind;
        }
    }

    // And in the lines of placed elements.
    struct Case {
        int series, kind;
        TCalcFactorIndex factor;
    };
    // Kind 16 tells the series apart, as it has the beds' factor in series 6 but not in 19, 54 or
    // 60. Kind 3 does the reverse for series 54.
    const Case cases[] = {
        {6, 16, CF_Tolva2_Betten}, {19, 16, CF_Brisal_Rest},  {54, 16, CF_Hamor_Rest},
        {60, 16, CF_Brisal5_Rest}, {54, 3, CF_Hamor_Betten},  {54, 10, CF_Hamor_Rest},
        {6, 3, CF_Tolva2_Rest},    {19, 8, CF_Brisal_Betten}, {60, 1, CF_Brisal5_Betten},
    };
    for (const Case& c : cases) {
        Rows({Row(kBett, {{"Modellreihe", c.series}, {"Artikelname", c.kind}})});
        EXPECT_EQ(MainLine().calcFactorIndex, c.factor) << "series " << c.series << " kind " << c.kind;
    }
}

TEST_F(Tolva2ElementTest, ARowOfTheFamilysSeriesListsItsSizesAndFrontAsDimensionsAndItsDescriptionAsExtra) {
    Rows({std::string(kBett)});
    const TArticleListItem& line = MainLine({ALF_Descr});
    // Fields not named here keep their defaults and are compared as well, so a new field that
    // FillArticleList sets has to be added. The dimension text runs height, breadth, depth: 42,
    // 166 and 206 cm give 420-1660-2060 mm.
    const TArticleListItem expected{
        .quantity = 1,
        .modelNumber = "TV300",
        .articleNumber = "TV300-160",
        .series = TMRTolva2,
        .unitPrice = 32900,
        .calcFactorIndex = CF_Tolva2_Rest,
        .name = "Bettrahmen",
        .text = "",  // the description goes to the extra text
        .dimensionText = "Eiche Sonoma;Höhe/Breite/Tiefe:420-1660-2060 mm; Glatt / Sonoma",
        .extraText = "Dekorauflage alpinweiss; 3 Schubkästen; 2 Fachböden",
        .pictureFile = "MINIATUREN\\TOLVA2\\tv300.bmp",
        .colourCode = 11,
        .kindName = "Bettrahmen",
        .longText =
            "Dekorauflage alpinweiss; Höhe: 420 mm; Breite: 1660 mm; Tiefe: 2060 mm; 3 Schubkästen;2-türig; "
            "Farbe:Eiche Sonoma;Frontauflage:Glatt / Sonoma; 2 Fachböden",
        .depth = 206,
        .width = 166,
        .height = 42,
    };
    EXPECT_EQ(line, expected);

    // In English the description of the long text stays German.
    Option.LANGUAGE = TLanguage::English;
    EXPECT_EQ(MainLine().longText,
              "Dekorauflage alpinweiss; Height: 420 mm; Width: 1660 mm; Depth: 2060 mm; 3 drawers;2-door; "
              "Colour:Oak Sonoma;Front:Smooth / Sonoma; 2 shelves");
}

TEST_F(Tolva2ElementTest, ARowOfAnotherSeriesShowsItsFrontAsExtraAndItsDescriptionOnlyWhenAskedOrWithGlass) {
    struct Case {
        int front, description;
        TArticleList_FlagSet flags;
        std::string text, extraText;
    };
    // The description reaches text only with ALF_Descr; ALF_Print does not bring it. Description 7
    // names a glass top and is appended to the front without any flag, but with front 0 the extra
    // text stays empty even then.
    const Case cases[] = {
        {17, 3, {ALF_Descr}, "Dekorauflage alpinweiss", "Front Glatt / Sonoma"},  // no separator before it
        {17, 3, {ALF_Print}, "", "Front Glatt / Sonoma"},
        {17, 7, {}, "", "Front Glatt / Sonoma; Glasauflage schwarz"},
        {17, 6, {}, "", "Front Glatt / Sonoma"},
        {0, 7, {}, "", ""},
    };
    for (const Case& c : cases) {
        Rows({Row(kBett, {{"Modellreihe", 7}, {"Front", c.front}, {"Beschreibung", c.description}})});
        const TArticleListItem& line = MainLine(c.flags);
        EXPECT_EQ(line.text, c.text) << c.front << "/" << c.description;
        EXPECT_EQ(line.dimensionText, "Eiche Sonoma;Höhe/Breite/Tiefe:420-1660-2060 mm");
        EXPECT_EQ(line.extraText, c.extraText) << c.front << "/" << c.description;
    }
    Option.LANGUAGE = TLanguage::France;
    Rows({Row(kBett, {{"Modellreihe", 7}})});
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(MainLine().extraText.rfind("façade ", 0), 0u) << "the front label of the language";
}

TEST_F(Tolva2ElementTest, EqualAccessoriesMakeOneLineWithLongTextAndPicture) {
    Rows({std::string(kBett)});
    TTolva2Element& element = Element();
    // Row 1 is added with quantity 3, which has to give one line of quantity 3 and not three
    // lines.
    element.theZubehoer->AddZub(1, 3, TMRTolva2);
    ArticleListClear(list);
    // The third argument is true here and the expected accessory line has error set; MainLine
    // passes false and its expected line leaves error at the default.
    element.FillArticleList(list, {}, true, 1);

    ASSERT_EQ(list.count, 2);
    const TArticleListItem expected{
        .quantity = 3,
        .modelNumber = "Z129",
        .articleNumber = "Z129-TV",
        .series = TMRTolva2,
        .unitPrice = 8900,
        .calcFactorIndex = CF_ZubZerlegt,
        .name = "TV-Platte",
        .text = "TV-Platte",
        .lineKind = 1,
        .error = true,
        .pictureFile = "MINIATUREN\\TOLVA2\\Z129-TV.bmp",
        .colourCode = 11,
        .kindName = "TV-Platte",
        .longText = "Stärke 30; Höhe: 20 mm; Breite: 1000 mm; Tiefe: 540 mm",
        .depth = 54,
        .width = 100,
        .height = 2,
    };
    EXPECT_EQ(list.lines[2], expected);
}

TEST_F(Tolva2ElementTest, TheKindIsAnsweredForTheFamilysSeriesOnly) {
    Rows({Row(kBett, {{"Artikelname", 16}})});
    TTolva2Element& element = Element();
    // The row is of series 6, yet its kind is also answered when asked for 19, 54 or 60; other
    // series get 0.
    for (int m = 0; m <= 78; ++m) {
        const bool family = m == 6 || m == 19 || m == 54 || m == 60;
        EXPECT_EQ(element.Artikelname(static_cast<TModellReihe>(m)), family ? 16 : 0) << m;
    }
    EXPECT_EQ(element.Hintstring1(), "Nachttisch");
    EXPECT_EQ(element.Hintstring2(), "2-türig");
    EXPECT_EQ(element.Hintstring3(), "Eiche Sonoma/Glatt / Sonoma");
    // The hint gives breadth, height, depth in the row's centimetres, unlike the dimension text in
    // both order and unit.
    EXPECT_EQ(element.Hintstring4(), "Breite/Höhe/Tiefe: 166/42/206");
    EXPECT_EQ(element.SBeschreibung(), "Dekorauflage alpinweiss");
    EXPECT_EQ(element.SGriffe(), "Griff Alu");
}

TEST_F(Tolva2ElementTest, TopUnitsStandCentredOnBedsAndChests) {
    // Independently of the code: the kinds with a top-unit place.
    const std::vector<int> aufsatz = {1, 2, 10, 11, 12, 13, 14, 15, 16, 17};
    for (int kind = 0; kind <= 27; ++kind) {
        Rows({Row(kBett, {{"Artikelname", kind}})});
        T3DObject expected;
        // Half the width of 1660 mm is 830, and the top unit rests at the height of 420 mm. Kinds
        // without a place answer the origin.
        if (std::find(aufsatz.begin(), aufsatz.end(), kind) != aufsatz.end()) expected.Coord = {830, 420, 0};
        EXPECT_EQ(Element().GetAufsatzPos(), expected) << "kind " << kind;
    }
}

TEST_F(Tolva2ElementTest, TheBuilderGetsTheRowTheListAndTheDoorOpening) {
    Rows({std::string(kBett)});
    TTolva2Element& element = Element();
    // Negative on purpose: the opening must reach the builder with its sign and without clamping.
    element.offenheit = -30;
    element.BuildMeshes();
    const auto& call = ElementsHooks().lastTolva2Mesh;
    EXPECT_EQ(call.row, element.Row());
    EXPECT_EQ(call.zub, element.theZubehoer.get());
    EXPECT_EQ(call.offenheit, -30.0f);
    EXPECT_EQ(element.BBoxMesh.maxZ, 2060.0f);
    // One row is published, so row 2 is the first one past the table and the constructor itself
    // refuses it.
    EXPECT_THROW(TTolva2Element(2, TElement{}), ERangeError);
}

}  // namespace
}  // namespace kv
