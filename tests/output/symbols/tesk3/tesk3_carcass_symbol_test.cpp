// The Tesk3-family plan symbols: the dispatch by element type and series with the reductions each
// builder takes, the carcass and its doors, the door wardrobes composed of sections, the complete
// wardrobe and the small pieces built beside the carcass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "elements/symbol/mesh2d_text.h"
#include "output/symbols/article_symbols.h"
#include "output/symbols/tesk3/tesk3_symbol_tables.h"
#include "output/symbols/tesk3/tesk3_symbols.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh2d_kit.h"
#include "support/options_scope.h"

namespace kv {
namespace {

using symbols::tesk3::Tesk3Builder;
using symbols::tesk3::Tesk3SymbolFor;
using test::Box2D;
using test::Dreh;
using test::DrehG;
using test::Falt;
using test::FaltG;
using test::operator+;
using test::HasQuadsAt;
using test::PlacedQuads;
using test::QuadBox;
using test::Text2D;
using test::UsedTexts;
using Texts = std::vector<Text2D>;
using Quads = std::vector<TQuad2D>;

// A carcass of the Tesk3 group: 100 cm wide (width value 1000), depth code 60 (carcass depth 586).
constexpr const char* kCarcass =
    "Modellreihe=1 Artikelname=6 Modellnummer=K100 Artikelnummer=K100-2D BreiteN=100 Breite=1000 TiefeN=60 "
    "TuerenArt=1 TuerenAnzahl=12";

TTesk3DataEntry Row(std::string_view fields, const test::Fields& changes = {}) {
    return test::CatalogueRow<TTesk3DataEntry>(fields, changes);
}

// The width labels TTTBreite1..7 from left to right.
std::vector<std::string> LabelsLeftToRight(const TMesh2D& mesh) {
    std::vector<const TText*> labels;
    for (long k = TTTBreite1; k <= TTTBreite7; ++k)
        if (!mesh.Texts[k].Text.empty()) labels.push_back(&mesh.Texts[k]);
    std::stable_sort(labels.begin(), labels.end(),
                     [](const TText* a, const TText* b) { return a->Pos.X < b->Pos.X; });
    std::vector<std::string> out;
    for (const TText* t : labels) out.push_back(t->Text);
    return out;
}

class Tesk3SymbolTest : public ::testing::Test {
protected:
    test::OptionsScope options;
    TMesh2D mesh;
    void SetUp() override { Option.NRIN2D = false; }
    // The symbol as the element rebuild asks for it, as text to compare whole symbols.
    std::string Article(const TTesk3DataEntry& row, std::int32_t breite, std::int32_t tiefe,
                        bool sonder = false) {
        Mesh2DTesk3Article(mesh, row, row.Artikelnummer(), breite, tiefe, sonder);
        return Mesh2DText(mesh);
    }
};

// ---- dispatch ----------------------------------------------------------------------------------------

TEST_F(Tesk3SymbolTest, EveryTypeByteBuildsAndTheTypesWithoutBuilderStayEmpty) {
    Option.NRIN2D = true;
    const auto empty = [](int t) {
        return t == 0 || (t >= 50 && t <= 52) || t == 54 || t == 55 || (t >= 58 && t <= 61) || t >= 69;
    };
    for (const int series : {1, 7, 20, 64, 70}) {
        for (int t = 0; t <= 255; ++t) {
            SCOPED_TRACE("series " + std::to_string(series) + " type " + std::to_string(t));
            TTesk3DataEntry row =
                Row("Modellnummer=M Artikelnummer=A BreiteN=100 TiefeN=60 Breite2=1000 Tiefe=580 Tiefe2=600 "
                    "BreiteN2=200 TuerenArt=1 TuerenAnzahl=12",
                    {{"Modellreihe", series}});
            row.SetArtikelname(static_cast<std::uint8_t>(t));
            ASSERT_NO_THROW(Article(row, 20, 30, true));
            if (empty(t)) {
                EXPECT_EQ(mesh.QuadCount, 0);
                EXPECT_TRUE(UsedTexts(mesh).empty());
            } else {
                EXPECT_GT(mesh.QuadCount, 0);
            }
        }
    }
}

TEST_F(Tesk3SymbolTest, TheSeriesChooseTheBuilderOfTypes1And42And4And37) {
    struct Case {
        int typ, series;
        Tesk3Builder builder;
    };
    const Case cases[] = {
        {1, 7, Tesk3Builder::Tuerenschrank},
        {1, 64, Tesk3Builder::Tuerenschrank},
        {1, 1, Tesk3Builder::Korpus},
        {1, 70, Tesk3Builder::Korpus},
        {42, 64, Tesk3Builder::Tuerenschrank},
        {42, 13, Tesk3Builder::Korpus},
        {4, 7, Tesk3Builder::MirekSchrankAbgeschraegt},
        {37, 7, Tesk3Builder::MirekSchrankAbgeschraegt},
        {4, 64, Tesk3Builder::SchrankAbgeschraegt},
        {37, 1, Tesk3Builder::SchrankAbgeschraegt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.typ) + " of series " + std::to_string(c.series));
        EXPECT_EQ(
            Tesk3SymbolFor(static_cast<std::uint8_t>(c.typ), static_cast<std::uint8_t>(c.series)).builder,
            c.builder);
    }
    // A hinged type-1 wardrobe of series 64 with width code 250 is composed of three sections.
    Article(Row("Modellreihe=64 Artikelname=1 BreiteN=250 TiefeN=60 TuerenArt=1 TuerenAnzahl=20"), 0, 0);
    EXPECT_EQ(LabelsLeftToRight(mesh), (std::vector<std::string>{"100", "50", "100"}));
    Article(Row("Modellreihe=1 Artikelname=1 BreiteN=250 TiefeN=60 TuerenArt=1 TuerenAnzahl=20"), 0, 0);
    EXPECT_EQ(LabelsLeftToRight(mesh), (std::vector<std::string>{"2500"}));
}

TEST_F(Tesk3SymbolTest, EachBuilderGetsTheReductionsOfItsType) {
    struct Case {
        const char* fields;
        bool width, depth;  // whether a width or a depth reduction changes the symbol
    };
    const Case cases[] = {
        {"Modellreihe=1 Artikelname=6", true, true},
        {"Modellreihe=1 Artikelname=1", true, true},
        {"Modellreihe=7 Artikelname=1", false, true},
        {"Modellreihe=1 Artikelname=23", true, true},
        {"Modellreihe=1 Artikelname=29", false, true},
        {"Modellreihe=1 Artikelname=3", false, true},
        {"Modellreihe=7 Artikelname=45 Breite2=1500", false, true},
        {"Modellreihe=1 Artikelname=45", false, false},  // fixed size, the reduction counts as 0
        {"Modellreihe=1 Artikelname=5", false, false},
        {"Modellreihe=1 Artikelname=53", false, false},  // handed both, applies neither
        {"Modellreihe=1 Artikelname=20", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const TTesk3DataEntry row =
            Row(std::string(c.fields) + " BreiteN=100 TiefeN=60 Tiefe2=600 TuerenArt=1");
        const std::string plain = Article(row, 0, 0);
        EXPECT_EQ(Article(row, 100, 0) != plain, c.width);
        EXPECT_EQ(Article(row, 0, 100) != plain, c.depth);
    }
}

TEST_F(Tesk3SymbolTest, TheSpecialMarkFollowsANonEmptyFirstLabelOnly) {
    Article(Row(kCarcass), 0, 0, true);
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "1000*");
    Article(Row(kCarcass, {{"Artikelname", 29}}), 0, 0, true);  // an end panel has no label
    EXPECT_TRUE(UsedTexts(mesh).empty());
    Article(Row(kCarcass, {{"Artikelname", 0}}), 0, 0, true);
    EXPECT_TRUE(UsedTexts(mesh).empty());
}

TEST_F(Tesk3SymbolTest, TheElementsArticleNumberIsShownCutTo20Characters) {
    Option.NRIN2D = true;
    Mesh2DTesk3Article(mesh, Row(kCarcass), "ABCDEFGHIJKLMNOPQRSTUVWXY", 0, 0, false);
    EXPECT_EQ(mesh.Texts[TTTArtiklennummer].Text, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(mesh.Texts[TTTModellnummer].Text, "K100");
    Mesh2DTesk3Article(mesh, Row(kCarcass), "K100-\xE4", 0, 0, false);  // stored Windows-1252
    EXPECT_EQ(mesh.Texts[TTTArtiklennummer].Text, "K100-\u00e4");
}

TEST_F(Tesk3SymbolTest, TheElementHookTakesTheDepthAndWidthReductionsInItsOrder) {
    test::HooksScope hooks;
    RegisterSymbolBuilders();
    const TTesk3DataEntry row = Row(kCarcass);
    ElementsHooks().Mesh2DTesk3Article(mesh, row, "X", true, 100, 0);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 100, 996, 116}));
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "1000*");
    ElementsHooks().Mesh2DTesk3Article(mesh, row, "X", false, 0, 100);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 896, 16}));
}

TEST_F(Tesk3SymbolTest, SixteenBitSizesOutOfRangeAreRangeErrors) {
    EXPECT_THROW(Article(Row(kCarcass), 0, 40000), ERangeError);
    EXPECT_THROW(Article(Row(kCarcass), -40000, 0), ERangeError);
    EXPECT_NO_THROW(Article(Row(kCarcass, {{"Artikelname", 5}}), 40000, 40000));  // takes no reduction
    // The complete wardrobe's sections of twice the width code leave the 16-bit range.
    EXPECT_THROW(Article(Row(kCarcass, {{"Artikelname", 28}, {"BreiteN", 20000}, {"TuerenAnzahl", 0}}), 0, 0),
                 ERangeError);
}

// ---- the carcass -------------------------------------------------------------------------------------

TEST_F(Tesk3SymbolTest, ACarcassHasBackFrontLeftSideAndItsDoorsButNoRightSide) {
    Mesh2DTesk3Korpus(mesh, Row(kCarcass), 0, 0);
    ASSERT_EQ(mesh.QuadCount, 5);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 996, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{0, 586, 996, 602}));
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{0, 0, 16, 586}));
    EXPECT_TRUE(HasQuadsAt(mesh, 4, PlacedQuads(Dreh(489), 0, 586) + PlacedQuads(DrehG(489), 996, 586)));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1000", 498, 293}}));

    // A width reduction narrows the carcass and its doors and moves nothing.
    Mesh2DTesk3Korpus(mesh, Row(kCarcass), 100, 0);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 896, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{0, 0, 16, 586}));
    EXPECT_TRUE(HasQuadsAt(mesh, 4, PlacedQuads(Dreh(439), 0, 586) + PlacedQuads(DrehG(439), 896, 586)));

    // A depth reduction shortens the sides and moves all toward the room: the front line stays.
    Option.NRIN2D = true;
    Mesh2DTesk3Korpus(mesh, Row(kCarcass), 0, 100);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 100, 996, 116}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{0, 586, 996, 602}));
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{0, 100, 16, 586}));
    EXPECT_TRUE(HasQuadsAt(mesh, 4, PlacedQuads(Dreh(489), 0, 586)));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1000", 498, 343},
                                      {TTTModellnummer, "K100", 498, 786},
                                      {TTTArtiklennummer, "K100-2D", 498, 936}}));
}

TEST_F(Tesk3SymbolTest, CarcassesOfTheSeriesPairAndOfTheirOwnWidthCloseTheirRightSide) {
    // Series 7: labelled by the width code, its right leaf hinged inside the right side. The pair's
    // wardrobes hold their width value in cm, as the general builders that build their body read it.
    Mesh2DTesk3Korpus(
        mesh, Row(kCarcass, {{"Modellreihe", 7}, {"Artikelname", 1}, {"TuerenAnzahl", 3}, {"Breite", 100}}),
        0, 0);
    ASSERT_EQ(mesh.QuadCount, 5);
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{980, 0, 996, 586}));
    EXPECT_TRUE(HasQuadsAt(mesh, 5, PlacedQuads(DrehG(978), 980, 586)));
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "100");
    // Series 64 hangs that leaf at the outer face; a width value 0 reads the width code.
    Mesh2DTesk3Korpus(
        mesh, Row(kCarcass, {{"Modellreihe", 64}, {"Artikelname", 1}, {"TuerenAnzahl", 3}, {"Breite", 0}}), 0,
        0);
    EXPECT_TRUE(HasQuadsAt(mesh, 5, PlacedQuads(DrehG(978), 996, 586)));
    // Type 8 is as wide as its width value and closed on both sides.
    Mesh2DTesk3Korpus(mesh, Row(kCarcass, {{"Artikelname", 8}, {"Breite", 930}, {"TuerenAnzahl", 0}}), 30, 0);
    ASSERT_EQ(mesh.QuadCount, 4);
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{884, 0, 900, 586}));
}

TEST_F(Tesk3SymbolTest, TheDoorCountCodeChoosesTheLeaves) {
    struct Case {
        const char* name;
        test::Fields changes;
        Quads leaves;  // after back, front and left side
    };
    const Case cases[] = {
        {"one left hinged door", {{"TuerenAnzahl", 2}}, PlacedQuads(Dreh(978), 0, 586)},
        {"one left folding door", {{"TuerenArt", 2}, {"TuerenAnzahl", 2}}, PlacedQuads(Falt(978), 0, 586)},
        {"description 17 counts as hinged",
         {{"TuerenArt", 2}, {"Beschreibung", 17}, {"TuerenAnzahl", 2}},
         PlacedQuads(Dreh(978), 0, 586)},
        {"one right folding door",
         {{"TuerenArt", 2}, {"TuerenAnzahl", 3}},
         PlacedQuads(FaltG(978), 996, 586)},
        {"two folding doors",
         {{"TuerenArt", 2}, {"TuerenAnzahl", 12}},
         PlacedQuads(Falt(489), 0, 586) + PlacedQuads(FaltG(489), 996, 586)},
        {"four doors as two",
         {{"TuerenAnzahl", 20}},
         PlacedQuads(Dreh(489), 0, 586) + PlacedQuads(DrehG(489), 996, 586)},
        {"two doors to the left", {{"TuerenAnzahl", 13}}, PlacedQuads(Falt(978), 0, 586)},
        {"two doors to the right", {{"TuerenAnzahl", 14}}, PlacedQuads(FaltG(978), 996, 586)},
        {"three doors of type 6",
         {{"TuerenAnzahl", 19}},
         PlacedQuads(Falt(652), 0, 586) + PlacedQuads(DrehG(326), 996, 586)},
        {"no doors", {{"TuerenAnzahl", 0}}, {}},
        {"a code without doors", {{"TuerenAnzahl", 21}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh2DTesk3Korpus(mesh, Row(kCarcass, c.changes), 0, 0);
        EXPECT_EQ(mesh.QuadCount, 3 + c.leaves.size());
        EXPECT_TRUE(HasQuadsAt(mesh, 4, c.leaves));
    }
}

TEST_F(Tesk3SymbolTest, ThreeDoorCarcassesShowTheirNarrowSection) {
    // Type 1 of the Tesk3 group: a divider at two thirds and the third leaf beside the right one.
    Mesh2DTesk3Korpus(
        mesh, Row(kCarcass, {{"Artikelname", 1}, {"BreiteN", 150}, {"Breite", 1500}, {"TuerenAnzahl", 19}}),
        0, 0);
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "100", 750, 293}, {TTTBreite2, "50", 1250, 293}}));
    ASSERT_EQ(mesh.QuadCount, 7);
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{1000, 0, 1016, 586}));
    EXPECT_TRUE(HasQuadsAt(mesh, 5,
                           PlacedQuads(Dreh(500), 0, 586) + PlacedQuads(DrehG(500), 1500, 586) +
                               PlacedQuads(DrehG(500), 1000, 586)));

    // Type 6 outside the group: three labels and two markers instead of a divider.
    Mesh2DTesk3Korpus(
        mesh, Row(kCarcass, {{"Modellreihe", 20}, {"BreiteN", 200}, {"Breite", 2000}, {"TuerenAnzahl", 0}}),
        0, 0);
    EXPECT_EQ(
        UsedTexts(mesh),
        (Texts{{TTTBreite1, "100", 994, 293}, {TTTBreite2, "50", 250, 293}, {TTTBreite3, "50", 1738, 293}}));
    ASSERT_EQ(mesh.QuadCount, 5);
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{516, 213, 524, 373}));
    EXPECT_EQ(QuadBox(mesh.Quads[5]), (Box2D{1532, 213, 1540, 373}));
    // The same type inside the group is a plain carcass.
    Mesh2DTesk3Korpus(mesh, Row(kCarcass, {{"BreiteN", 200}, {"Breite", 2000}, {"TuerenAnzahl", 0}}), 0, 0);
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "2000", 994, 293}}));
}

TEST_F(Tesk3SymbolTest, TheGuidingCarcassAddsARightSideOverTheWholeDepth) {
    Mesh2DTesk3Fuehrungskorpus(mesh, Row(kCarcass, {{"Artikelname", 36}, {"TuerenAnzahl", 0}}), 20, 50);
    ASSERT_EQ(mesh.QuadCount, 4);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 50, 976, 66}));
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{976, 50, 992, 602}));
}

// ---- door wardrobes ----------------------------------------------------------------------------------

constexpr const char* kWardrobe =
    "Modellreihe=7 Artikelname=56 Modellnummer=M250 Artikelnummer=M250-3D BreiteN=250 TiefeN=60 TuerenArt=1 "
    "TuerenAnzahl=19";

TEST_F(Tesk3SymbolTest, AHingedWardrobeOfTableAIsComposedFromTheRight) {
    Mesh2DTesk3Tuerenschrank(mesh, Row(kWardrobe), 0);
    // Built right to left: 101 (two doors), 52 (one door), 101; neighbours share a side.
    EXPECT_EQ(LabelsLeftToRight(mesh), (std::vector<std::string>{"100", "50", "100"}));
    EXPECT_EQ(mesh.Texts[TTTBreite1], (TText{{2003, 293}, "100"}));
    EXPECT_EQ(mesh.Texts[TTTBreite2], (TText{{1254, 293}, "50"}));
    EXPECT_EQ(mesh.Texts[TTTBreite3], (TText{{505, 293}, "100"}));
    ASSERT_EQ(mesh.QuadCount, 6 + 5 + 6);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{1498, 0, 2508, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[7]), (Box2D{994, 0, 1514, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[12]), (Box2D{0, 0, 1010, 16}));
    // A width value of the whole unit does not widen its sections.
    const std::string composed = Mesh2DText(mesh);
    Mesh2DTesk3Tuerenschrank(mesh, Row(kWardrobe, {{"Breite", 2500}}), 0);
    EXPECT_EQ(Mesh2DText(mesh), composed);

    // The middle section's numbers, moved with the section built after it; the sections bring their
    // numbers into free slots as well, so they show more than once.
    Option.NRIN2D = true;
    Mesh2DTesk3Tuerenschrank(mesh, Row(kWardrobe), 0);
    EXPECT_EQ(mesh.Texts[TTTModellnummer], (TText{{1254, 786}, "M250"}));
    EXPECT_EQ(mesh.Texts[TTTArtiklennummer], (TText{{1254, 936}, "M250-3D"}));
    EXPECT_EQ(mesh.Texts[TTTBreite3].Text, "100");
    int articleTexts = 0;
    for (const Text2D& t : UsedTexts(mesh)) articleTexts += t.text == "M250-3D";
    EXPECT_EQ(articleTexts, 3);
    Option.NRIN2D = false;

    // Width code 151: the first section is built without shift, the numbers are given x 750.
    Option.NRIN2D = true;
    Mesh2DTesk3Tuerenschrank(mesh, Row(kWardrobe, {{"BreiteN", 151}}), 0);
    ASSERT_EQ(mesh.QuadCount, 5 + 6);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{1004, 0, 1514, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[6]), (Box2D{0, 0, 1024, 16}));
    EXPECT_EQ(mesh.Texts[TTTBreite1], (TText{{1259, 293}, "50"}));
    EXPECT_EQ(mesh.Texts[TTTBreite2], (TText{{512, 293}, "100"}));
    EXPECT_EQ(mesh.Texts[TTTModellnummer], (TText{{750, 786}, "M250"}));
    Option.NRIN2D = false;

    // Width code 240 is not in table A: one carcass of the row itself.
    Mesh2DTesk3Tuerenschrank(mesh, Row(kWardrobe, {{"BreiteN", 240}, {"TuerenAnzahl", 12}}), 0);
    EXPECT_EQ(mesh.QuadCount, 6);
    EXPECT_EQ(mesh.Texts[TTTBreite1], (TText{{1200, 293}, "240"}));
}

TEST_F(Tesk3SymbolTest, ASlidingWardrobeOfTableBHasItsFrontsBeforeTheSections) {
    Mesh2DTesk3Tuerenschrank(
        mesh, Row(kWardrobe, {{"Modellreihe", 1}, {"BreiteN", 270}, {"TuerenArt", 6}, {"TuerenAnzahl", 12}}),
        0);
    EXPECT_EQ(LabelsLeftToRight(mesh), (std::vector<std::string>{"45", "90", "90", "45"}));
    ASSERT_EQ(mesh.QuadCount, 4 * 3 + 2 * 2);  // four carcasses without doors, two fronts with an arrow each
    EXPECT_EQ(QuadBox(mesh.Quads[10]).minX, 0);
    EXPECT_EQ(QuadBox(mesh.Quads[7]).minX, 460);  // the last shift is 460, not 444
    EXPECT_EQ(QuadBox(mesh.Quads[4]).minX, 1354);
    const auto front = [](std::int32_t w, bool left, bool right) {
        return [=](TMesh2D& m) { Mesh2DSchiebetuer(m, w, 24, left, right); };
    };
    EXPECT_TRUE(HasQuadsAt(
        mesh, 13,
        PlacedQuads(front(1250, false, true), 50, 650) + PlacedQuads(front(1250, true, false), 1400, 650)));

    Mesh2DTesk3Tuerenschrank(mesh, Row(kWardrobe, {{"Modellreihe", 1}, {"BreiteN", 270}, {"TuerenArt", 6}}),
                             0);
    ASSERT_EQ(mesh.QuadCount, 4 * 3 + 2 + 3 + 2);
    EXPECT_TRUE(HasQuadsAt(mesh, 13,
                           PlacedQuads(front(800, false, true), 50, 650) +
                               PlacedQuads(front(800, true, true), 950, 650) +
                               PlacedQuads(front(800, true, false), 1850, 650)));
    // A width code outside table B draws nothing, fronts aside.
    Mesh2DTesk3Tuerenschrank(mesh, Row(kWardrobe, {{"BreiteN", 260}, {"TuerenArt", 6}, {"TuerenAnzahl", 0}}),
                             0);
    EXPECT_EQ(mesh.QuadCount, 0);
}

TEST_F(Tesk3SymbolTest, EndBlocksStandAtBothEndsOfASlidingWardrobe) {
    struct Case {
        int breiteN;
        float e, right;
    };
    for (const Case c : {Case{190, 45, 1904}, Case{201, 30, 2074}}) {
        SCOPED_TRACE(c.breiteN);
        Mesh2DTesk3Tuerenschrank(
            mesh,
            Row(kWardrobe,
                {{"BreiteN", c.breiteN}, {"TuerenArt", 6}, {"TuerenAnzahl", 0}, {"Beschreibung", 32}}),
            0);
        ASSERT_EQ(mesh.QuadCount, 1 + 2 * 4 + 1);
        EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{c.right - c.e, 584, c.right, 616}));
        EXPECT_EQ(QuadBox(mesh.Quads[10]), (Box2D{0, 584, c.e, 616}));
        EXPECT_EQ(QuadBox(mesh.Quads[6]).minX, c.e);  // the last section, right of the left block
    }
    // Hinged doors outside table A: the carcass clears the right block, the left one stays.
    Mesh2DTesk3Tuerenschrank(mesh, Row(kWardrobe, {{"BreiteN", 240}, {"Beschreibung", 32}}), 0);
    EXPECT_EQ(QuadBox(mesh.Quads[mesh.QuadCount]), (Box2D{0, 584, 30, 616}));
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{30, 0, 2430, 16}));
}

// ---- the complete wardrobe ---------------------------------------------------------------------------

constexpr const char* kKomplett =
    "Modellreihe=1 Artikelname=28 Modellnummer=KS Artikelnummer=KS-4 BreiteN=200 TiefeN=60 TuerenArt=1 "
    "TuerenAnzahl=20 Schubkasten=0";

TEST_F(Tesk3SymbolTest, AFourDoorCompleteWardrobeIsTwoTwoDoorSectionsLeftOfItsEndPanel) {
    Mesh2DTesk3Komplettschrank(mesh, Row(kKomplett));
    ASSERT_EQ(mesh.QuadCount, 1 + 5 + 5);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{1992, 0, 2008, 602}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{996, 0, 1992, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[7]), (Box2D{0, 0, 996, 16}));
    // TTTBreite2 keeps the carcass label that the last section left in that free slot.
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "100", 1494, 293},
                                      {TTTBreite2, "1000", 498, 293},
                                      {TTTBreite3, "100", 498, 293}}));
    // A width value of the whole unit does not widen its sections.
    const std::string composed = Mesh2DText(mesh);
    Mesh2DTesk3Komplettschrank(mesh, Row(kKomplett, {{"Breite", 2000}}));
    EXPECT_EQ(Mesh2DText(mesh), composed);
}

TEST_F(Tesk3SymbolTest, ACompleteWardrobeWithDrawersHasItsDrawerSectionInTheMiddle) {
    struct Case {
        int breiteN, tueren;
        Texts labels;
        float panel;
    };
    const Case cases[] = {
        {250,
         20,
         {{TTTBreite1, "75", 2121, 293}, {TTTBreite2, "100", 1248, 293}, {TTTBreite3, "75", 375, 293}},
         2496},
        {250,
         21,
         {{TTTBreite1, "100", 1991, 293}, {TTTBreite2, "50", 1244.5f, 293}, {TTTBreite3, "100", 498, 293}},
         2489},
        {300,
         22,
         {{TTTBreite1, "100", 2490, 293}, {TTTBreite2, "100", 1494, 293}, {TTTBreite3, "100", 498, 293}},
         2988},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tueren);
        Mesh2DTesk3Komplettschrank(
            mesh, Row(kKomplett, {{"BreiteN", c.breiteN}, {"TuerenAnzahl", c.tueren}, {"Schubkasten", 3}}));
        EXPECT_EQ(UsedTexts(mesh), c.labels);
        EXPECT_EQ(QuadBox(mesh.Quads[1]).minX, c.panel);
    }
    // Another drawer code: the end panel alone.
    Mesh2DTesk3Komplettschrank(mesh, Row(kKomplett, {{"Schubkasten", 4}}));
    EXPECT_EQ(mesh.QuadCount, 1);
}

// ---- small pieces beside the carcass -----------------------------------------------------------------

TEST_F(Tesk3SymbolTest, EndPanelDrawerCupboardShieldAndSpacerBar) {
    Option.NRIN2D = true;
    Mesh2DTesk3Abschlussseite(mesh, Row(kCarcass, {{"Artikelname", 29}, {"BreiteN", 2}}), 100);
    ASSERT_EQ(mesh.QuadCount, 1);
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 100, 16, 602}));
    EXPECT_EQ(UsedTexts(mesh),
              (Texts{{TTTModellnummer, "K100", 10, 1086}, {TTTArtiklennummer, "K100-2D", 10, 1236}}));

    Option.NRIN2D = false;
    Mesh2DTesk3Kommode(mesh, Row(kCarcass, {{"Artikelname", 53}, {"Tiefe", 450}}), 100, 100);
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 1000, 450}));
    EXPECT_EQ(mesh.QuadCount, 4);
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "100", 500, 225}}));

    Mesh2DTesk3Ausgleichsblende(mesh, Row(kCarcass, {{"BreiteN", 5}, {"Breite", 47}}));
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 50, 16}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "47", 25, 150}}));

    // The spacer bar's texts stand as before a carcass of depth code 45, whatever its own depth.
    Mesh2DTesk3Distanzleiste(mesh, Row(kCarcass, {{"BreiteN", 3}, {"Breite", 20}}));
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 20, 600}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "3", 15, 197}}));
}

}  // namespace
}  // namespace kv
