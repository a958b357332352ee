// Tests of the Tesk3 element: made-to-measure widths, where the next element starts, the depth beside a
// following end panel, bed and luggage positions, the sub-element search, sizes read back from the built
// box, texts, neighbours, and what the mesh builder is handed (height steps, lamps, the double unit).
#include "elements/tesk3/tesk3_element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_text.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue_texts.h"
#include "elements/core/elements_hooks.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/bounding_box.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/mesh_kit.h"
#include "support/tesk3_plan.h"

namespace kv {
namespace {

using test::Fields;
using test::Ref;

// Each test fills the catalogue through Rows, places elements by row number with Element, Chain or
// Sub, and reads what the mesh builder was last handed through Built. Placing an element already
// builds it, so a test calls BuildMeshes itself only when it changes a field afterwards and needs
// the new mesh. Rows, chain places and sub-element slots are counted from 1. The base is
// protected, which still lets the test bodies use its helpers, since TEST_F derives from this
// class.
class Tesk3ElementTest : public ::testing::Test, protected test::Tesk3Plan {};

TEST_F(Tesk3ElementTest, AMadeToMeasureShelfIsAsWideAsItsCustomWidthWithinItsRange) {
    Rows({{{"Artikelname", 8}}});
    TTesk3Element& element = Element(1, 1500);
    // BreiteN is in cm and Breite in mm: 1500 mm / 10 = 150.
    EXPECT_EQ(element.BreiteN(), 150);
    EXPECT_EQ(element.Breite(), 1500);
    EXPECT_EQ(element.Minimale_Breite(), 200);
    // The custom width of 1500 lies above this maximum, and the width methods still answer it:
    // they do not clamp to the range.
    EXPECT_EQ(element.Maximale_Breite(), 1000) << "the row's width in cm x 10";
    // Built holds the working copy of the row with the custom width entered. It has to be read
    // before the next Element call, whose build replaces it.
    EXPECT_EQ(Built().row.BreiteN(), 150);
    EXPECT_EQ(Built().row.Breite(), 1500) << "the leg width of the working row";
    EXPECT_EQ(element.Row().BreiteN(), 100) << "the catalogue row itself stays";

    // Without a custom width the size is the built carcass.
    TTesk3Element& plain = Element(1);
    EXPECT_EQ(plain.Breite(), GetWidthDimension(100, 14));
    EXPECT_EQ(plain.BreiteN(), 100);
    EXPECT_EQ(plain.Minimale_Breite(), 0);
    plain.breitenkuerzung = 30;
    // The maximum adds the width cut back onto the built width. Nothing is rebuilt after the cut
    // is set, so the built width is still the full carcass and the sum lies 30 above it.
    EXPECT_EQ(plain.Maximale_Breite(), GetWidthDimension(100, 14) + 30);
}

TEST_F(Tesk3ElementTest, TheRangeOfACustomWidthDependsOnTheType) {
    struct Case {
        int art;
        std::int32_t minimal, maximal;
    };
    // Type 41 takes its maximum from the row, 100 cm x 10 = 1000, while 35 and 70 have fixed
    // limits. Types 36 and 1 answer 0 for both ends although a custom width of 500 is set, so 0
    // and 0 means that there is no range.
    const Case cases[] = {{41, 200, 1000}, {35, 40, 590}, {70, 10, 10000}, {36, 0, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        Rows({{{"Artikelname", c.art}}});
        TTesk3Element& element = Element(1, 500);
        EXPECT_EQ(element.Minimale_Breite(), c.minimal) << c.art;
        EXPECT_EQ(element.Maximale_Breite(), c.maximal) << c.art;
    }
}

TEST_F(Tesk3ElementTest, TheNextElementStartsWhereTheTypeSays) {
    // x, z and gier are the expected start of the next element. A width cut shortens some types
    // and not others: the complete wardrobe gives 2500 - 50 = 2450, the drawer cupboard stays at
    // 1200 despite a cut of 50. The corner with 2 doors adds 16 to its width in series 1 (1100 +
    // 16 = 1116) but not in series 70, and its z is the second width plus the user's shift, 1050 +
    // 20 = 1070.
    struct Case {
        const char* what;
        Fields row;
        std::int32_t custombreite, breitenkuerzung;
        float x, z, gier;
    };
    // The default row is 59 cm deep and 100 cm wide. The expected values are taken from the
    // dimension tables, so they follow a change made there.
    const float d22 = static_cast<float>(GetDepthDimension(59, 22));
    const float w14 = static_cast<float>(GetWidthDimension(100, 14));
    // The user's z (20) is added where the chain turns, except for the left adjusting corner.
    const Case cases[] = {
        {"end panel", {{"Artikelname", 29}}, 0, 30, 16, 0, 0},
        {"adjusting corner left", {{"Artikelname", 38}}, 0, 0, d22, w14, -90},
        {"adjusting corner right", {{"Artikelname", 39}}, 0, 0, w14 + 16, d22 + 20, -90},
        {"corner 45", {{"Artikelname", 2}}, 0, 0, 972, 956 + 20, -90},
        {"corner 45 (40)", {{"Artikelname", 40}}, 0, 0, 972, 956 + 20, -90},
        {"corner 2 doors, series 1",
         {{"Artikelname", 45}, {"Breite", 1100}, {"Breite2", 1050}},
         0,
         0,
         1116,
         1070,
         -90},
        {"corner 2 doors, series 70",
         {{"Artikelname", 45}, {"Modellreihe", 70}, {"Breite", 1100}, {"Breite2", 1050}},
         0,
         0,
         1100,
         1070,
         -90},
        {"walk-in corner", {{"Artikelname", 3}, {"Breite", 1100}, {"Breite2", 1050}}, 0, 0, 1100, 1070, -90},
        {"Festrun corner", {{"Artikelname", 5}}, 0, 0, 1599, 1583 + 20, -90},
        {"made to measure", {{"Artikelname", 8}}, 1500, 0, 1500, 0, 0},
        {"placeholder", {{"Artikelname", 70}}, 730, 0, 730, 0, 0},
        {"shelf, series 1", {{"Artikelname", 7}}, 0, 100, 900, 0, 0},
        {"shelf, series 70", {{"Artikelname", 7}, {"Modellreihe", 70}, {"Breite", 480}}, 0, 30, 450, 0, 0},
        {"complete wardrobe", {{"Artikelname", 28}, {"Breite", 2500}}, 0, 50, 2450, 0, 0},
        {"drawer cupboard", {{"Artikelname", 53}, {"Breite", 1200}}, 0, 50, 1200, 0, 0},
        {"glass cabinet", {{"Artikelname", 9}}, 0, 50, 559, 0, 0},
        {"TV shelf", {{"Artikelname", 10}}, 0, 50, 1006, 0, 0},
        {"adjustment shield", {{"Artikelname", 35}}, 0, 50, 1000, 0, 0},
        {"wardrobe", {}, 0, 30, w14 - 30, 0, 0},
    };
    for (const Case& c : cases) {
        Rows({c.row});
        TTesk3Element& element = Element(1, c.custombreite);
        element.breitenkuerzung = c.breitenkuerzung;
        // Set for every case, so that the types that run straight on show that they ignore it:
        // their expected z stays 0.
        element.posModyUser.Coord.z = 20;
        // No build is requested after the fields were set, so the cut and the user's shift have to
        // count straight from the element's fields.
        const T3DObject next = element.GetNextPosElement();
        EXPECT_EQ(next.Coord.x, c.x) << c.what;
        EXPECT_EQ(next.Coord.y, 0.0f) << c.what;
        EXPECT_EQ(next.Coord.z, c.z) << c.what;
        EXPECT_EQ(next.gier, c.gier) << c.what;
    }
}

TEST_F(Tesk3ElementTest, ADepthBesideAFollowingEndPanelCountsOnlyWhereTheChainTurns) {
    // 1 turns the chain, 2 is an end panel (20 mm wide as built), 3 runs straight on.
    Rows({{{"Artikelname", 38}}, {{"Artikelname", 29}, {"BreiteN", 2}}, {}});
    struct Case {
        std::vector<std::int32_t> chain;
        std::int32_t tiefe1old;
    };
    // The unit is 590 deep and cut by 40, which leaves 550. The panel's 20 is added only for the
    // chain 1, 2. It is not added when a straight unit follows, when the unit before the panel
    // does not turn the chain, or when nothing follows.
    const Case cases[] = {{{1, 2}, 550 + 20}, {{1, 3}, 550}, {{3, 2}, 550}, {{1}, 550}};
    for (const Case& c : cases) {
        Chain(c.chain);
        At(1).tiefenkuerzung = 40;
        EXPECT_EQ(At(1).Tiefe1old(), c.tiefe1old) << c.chain.size() << " " << c.chain.back();
        // Both depths answer the same value in all four cases, so the panel counts in the second
        // one too.
        EXPECT_EQ(At(1).Tiefe2old(), c.tiefe1old);
    }
}

TEST_F(Tesk3ElementTest, ABedStandsForwardOfALuggageCompartmentInAnOverbedFitment) {
    Rows({{{"Artikelname", 12}}, {{"Artikelname", 20}}, {{"Artikelname", 13}}, {}});
    TTesk3Element& towers = Element(1);
    EXPECT_EQ(towers.GetBettPos().Coord.x, 328.0f);
    EXPECT_EQ(towers.GetBettPos().Coord.z, 263.0f);
    // Sub fills a slot with an element of the given row: here slot 1 gets the wardrobe of row 4,
    // and below slot 2 gets the luggage compartment of row 2.
    Sub(1, 4);
    EXPECT_EQ(towers.GetBettPos().Coord.z, 263.0f) << "a wardrobe is no luggage compartment";
    Sub(2, 2);
    // The compartment moves the bed forward by 375 - 263 = 112 mm. It is found in slot 2, behind
    // the wardrobe in slot 1, so the search must not stop at the first sub-element.
    EXPECT_EQ(towers.GetBettPos().Coord.z, 375.0f);
    EXPECT_EQ(towers.GetKofferPos().Coord.x, 328.0f);
    EXPECT_EQ(towers.GetKofferPos().Coord.z, 0.0f);

    TTesk3Element& plain = Element(3);
    EXPECT_EQ(plain.GetBettPos().Coord.x, 24.0f);
    // Type 13 has no fixed z like type 12: it is worked out from the depth table, less 131.
    EXPECT_EQ(plain.GetBettPos().Coord.z, static_cast<float>(GetDepthDimension(59, 27) - 131));
    EXPECT_EQ(plain.GetKofferPos().Coord.x, 24.0f);

    // A type that carries neither bed nor luggage compartment answers a position of zeros.
    TTesk3Element& wardrobe = Element(4);
    EXPECT_EQ(wardrobe.GetBettPos().Coord.x, 0.0f);
    EXPECT_EQ(wardrobe.GetBettPos().Coord.z, 0.0f);
    EXPECT_EQ(wardrobe.GetKofferPos().Coord.x, 0.0f);
}

TEST_F(Tesk3ElementTest, TheSubElementSearchAnswersTheLastMatch) {
    Rows({{}, {{"Artikelname", 20}}});
    TTesk3Element& element = Element(1);
    Sub(1, 2);
    Sub(2, 1);
    Sub(3, 2);
    // The sets are indexed by the type number (Artikelname), not by the row number.
    TArtikelTypSet koffer, schrank, regal;
    koffer.set(20);
    schrank.set(1);
    regal.set(7);
    // Slots 1 and 3 both match and 3 is answered: the search runs on to the end and keeps the last
    // hit, whatever its name suggests.
    EXPECT_EQ(element.FindNextSubElement(0, koffer), 3);
    // The start slot itself is included in the search.
    EXPECT_EQ(element.FindNextSubElement(3, koffer), 3);
    EXPECT_EQ(element.FindNextSubElement(4, koffer), 0) << "from beyond the count";
    EXPECT_EQ(element.FindNextSubElement(1, schrank), 2);
    // No match answers 0, which cannot be mistaken for a slot because slots start at 1.
    EXPECT_EQ(element.FindNextSubElement(0, regal), 0);
}

TEST_F(Tesk3ElementTest, TheHeightOfTheBuiltBoxCountsFromTheFloor) {
    Rows({{}});
    TTesk3Element& element = Element(1);
    EXPECT_EQ(element.Hoehe(), 2360);
    // The cuts take effect in the box only with the BuildMeshes call below.
    element.sockelkuerzung = 30;
    element.HK_HK = 100;
    element.BuildMeshes();
    EXPECT_EQ(element.BBox3D.minY, -30.0f) << "the plinth cut moves the box down";
    // The box is 2360 - 100 = 2260 high and stands 30 lower, so its top is 2230 above the floor.
    // Measuring from minY to maxY would give 2260 instead.
    EXPECT_EQ(element.Hoehe(), 2230);
    EXPECT_EQ(element.BBox3D.minY, -30.0f) << "reading the height leaves the box as built";
}

TEST_F(Tesk3ElementTest, TheTypeIsAnsweredOnlyForTheSeriesWithTesk3Rows) {
    Rows({{{"Artikelname", 7}}});
    TTesk3Element& element = Element(1);
    // The series passed in decides the answer, not the one in the row, which stays the same
    // throughout. A series that gains Tesk3 rows has to be accepted by the method and moved into
    // this list.
    for (const int m : {1, 3, 7, 13, 15, 17, 20, 47, 53, 58, 59, 62, 64, 70})
        EXPECT_EQ(element.Artikelname(static_cast<TModellReihe>(m)), 7) << m;
    for (const int m : {0, 4, 5, 6, 12, 16, 18, 19, 46, 54, 57, 60, 61, 63, 65, 69, 71, 78})
        EXPECT_EQ(element.Artikelname(static_cast<TModellReihe>(m)), 0) << m;
}

TEST_F(Tesk3ElementTest, TheHintsAndTextsComeFromTheRow) {
    Rows({{{"Artikelname", 8}, {"Ausfuehrung", 2}, {"Aussenfarbe", 13}, {"TiefeOverride", 64}},
          {{"TuerenAnzahl", 0}, {"TiefeOverride", 0}},
          {{"Artikelname", 53}, {"Ausfuehrung", 0}},
          {{"Artikelname", 12}, {"Ausfuehrung", 9}}});
    // The custom width shows in Hintstring4 below as 150, where the catalogue row alone would give
    // 100.
    TTesk3Element& element = Element(1, 1500);
    EXPECT_EQ(element.Hintstring1(), CodeText(kTesk3ElementArten, 8) + " (ST)");
    // Row 1 sets neither the door count nor the door kind, so the codes 12 and 1 come from the
    // plan's default row.
    EXPECT_EQ(element.Hintstring2(),
              CodeText(kTesk3TuerenAnzahlen, 12) + " (" + CodeText(kTesk3TuerenArten, 1) + ")");
    // 13 is the Aussenfarbe set in the row, so the outside colour comes second. When both colours
    // are equal, as in row 2, the name appears once and without a slash.
    EXPECT_EQ(element.Farbstring(), CodeText(kFarbNamen, 2) + "/" + CodeText(kFarbNamen, 13));
    EXPECT_EQ(element.Hintstring3(), element.Farbstring() + "/" + CodeText(kFrontNamen, 2));
    // The brackets hold both depths, 59 and the TiefeOverride of 64. An override of 0, as in row
    // 2, means that there is none, and the second depth falls back to the first.
    EXPECT_EQ(element.Hintstring4(), "Breite/Höhe/Tiefe: 150/236/(59/64)");
    EXPECT_EQ(element.SPictureFilename(), "MINIATUREN\\DIALOG\\k100.bmp");
    EXPECT_EQ(element.SModellnummer(), "K100");
    EXPECT_EQ(element.Preis(), 79900);

    TTesk3Element& other = Element(2);
    EXPECT_EQ(other.Hintstring2(), "") << "no door count";
    EXPECT_EQ(other.Farbstring(), CodeText(kFarbNamen, 2)) << "one colour outside and in";
    EXPECT_EQ(other.Hintstring4(), "Breite/Höhe/Tiefe: 100/236/(59/59)");
    EXPECT_EQ(other.Tiefe2N(), 59);
    // A type whose short text is bracketed keeps its own brackets; one without a text adds none.
    EXPECT_EQ(Element(3).Hintstring1(), CodeText(kTesk3ElementArten, 53) + " (X)");
    EXPECT_EQ(Element(4).Hintstring1(), CodeText(kTesk3ElementArten, 12));
}

TEST_F(Tesk3ElementTest, NeighboursPassOverEndPanelsAndKindsFollowTheType) {
    Rows({{}, {{"Artikelname", 29}}, {{"Artikelname", 36}}, {{"Artikelname", 35}}, {{"Artikelname", 70}}});
    // The chain is unit, panel, unit, panel, so place 3 has a panel on either side.
    Chain({1, 2, 1, 2});
    EXPECT_EQ(At(3).LeftOfIt(), Ref(1, 1, 1));
    EXPECT_EQ(At(1).RightOfIt(), Ref(1, 1, 3));
    // A default TElement stands for no neighbour.
    EXPECT_EQ(At(3).RightOfIt(), TElement{}) << "the panel ends the chain";
    // A panel can itself be asked for its neighbour.
    EXPECT_EQ(At(2).LeftOfIt(), Ref(1, 1, 1));

    // The rows stand for the types 1 (the default wardrobe), 29, 36, 35 and 70. The answers are
    // independent of each other: 36 takes part in collisions but cannot be pointed at, 35 is the
    // reverse, and 70 differs from the wardrobe only in not being listed.
    struct Case {
        std::int32_t row;
        bool pointable, kollision, sonderKollision, abschluss, listed;
    };
    const Case cases[] = {
        {1, true, true, true, false, true},  {2, false, true, false, true, true},
        {3, false, true, true, false, true}, {4, true, false, false, false, true},
        {5, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        TTesk3Element& element = Element(c.row);
        EXPECT_EQ(element.Pointable(), c.pointable) << c.row;
        EXPECT_EQ(element.KollisionsBehandlungErforderlich(), c.kollision) << c.row;
        EXPECT_EQ(element.KollisionsSonderAnfBehandlungErforderlich(), c.sonderKollision) << c.row;
        EXPECT_EQ(element.IsAbschlusseite(), c.abschluss) << c.row;
        EXPECT_EQ(element.listed(), c.listed) << c.row;
    }
}

// ---- What the builder is handed --------------------------------------------------------------------------

TEST_F(Tesk3ElementTest, TheBuilderGetsTheListTheOpeningAndTheCutsOfTheType) {
    Rows({{}, {{"Artikelname", 12}}, {{"Artikelname", 8}}});
    struct Case {
        std::int32_t row, custombreite;
        MeshCuts cuts;
    };
    // Members left out of the braces are zero, meaning that the cut must not reach the builder.
    // All four cuts are set on each element, so a zero here shows that the type dropped it. The
    // made-to-measure shelf drops only the width cut, as its width is given directly.
    const Case cases[] = {
        {1, 0, {.tiefenkuerzung = 40, .breitenkuerzung = 30, .hoehenkuerzung = 100, .sockelkuerzung = 20}},
        {2, 0, {.sockelkuerzung = 20}},  // the overbed fitment is never cut
        {3, 1500, {.tiefenkuerzung = 40, .hoehenkuerzung = 100, .sockelkuerzung = 20}},
    };
    for (const Case& c : cases) {
        TTesk3Element& element = Element(c.row, c.custombreite);
        element.tiefenkuerzung = 40;
        element.breitenkuerzung = 30;
        element.HK_HK = 100;
        element.sockelkuerzung = 20;
        element.offenheit = 60;
        element.BuildMeshes();
        EXPECT_EQ(Built().cuts.tiefenkuerzung, c.cuts.tiefenkuerzung) << c.row;
        EXPECT_EQ(Built().cuts.breitenkuerzung, c.cuts.breitenkuerzung) << c.row;
        EXPECT_EQ(Built().cuts.hoehenkuerzung, c.cuts.hoehenkuerzung) << c.row;
        EXPECT_EQ(Built().cuts.sockelkuerzung, c.cuts.sockelkuerzung) << c.row;
        EXPECT_EQ(Built().args.zub, element.theZubehoer.get()) << c.row;
        // The list must be the Tesk3 kind and not merely its base class; the cast gives null
        // otherwise.
        EXPECT_NE(dynamic_cast<const CZubehoerTesk3*>(Built().args.zub), nullptr) << c.row;
        EXPECT_EQ(Built().args.offenheit, 60.0f) << c.row;
        // With the cut gone before the next build, the piece stands as high again as its mesh took off.
        element.HK_HK = 0;
        EXPECT_EQ(element.StehendeBox().maxY - element.BBox3D.maxY, static_cast<float>(c.cuts.hoehenkuerzung))
            << c.row;
    }
    // The box the stand-in leaves: the carcass less the cuts, moved down by the plinth cut.
    TTesk3Element& element = At(1);
    // The place still holds the element of the last case, the shelf with a custom width of 1500.
    EXPECT_EQ(element.BBoxMesh.maxX - element.BBoxMesh.minX, 1500.0f);
    EXPECT_EQ(element.BBoxMesh.maxZ, 590.0f - 40.0f);
    EXPECT_EQ(element.BBoxMesh.maxY, 2360.0f - 100.0f - 20.0f);
}

TEST_F(Tesk3ElementTest, RuleAStepsOverbedFitmentsAndMadeToMeasureUnitsByTheCornice) {
    for (const int art : {12, 13, 8, 35, 36, 41, 70}) {
        // The catalogue step of 3 is neither of the two expected results, so a rule that did not
        // run would show.
        Rows({{{"Artikelname", art}, {"Modellreihe", 70}, {"Hoehenstufe", 3}}});
        for (const bool kranz : {true, false}) {
            // The second argument says whether the chain has a cornice. Chain builds its elements,
            // so Built can be read right away.
            Chain({1}, kranz);
            EXPECT_EQ(Built().row.Hoehenstufe(), kranz ? 1 : 2) << art << " cornice " << kranz;
        }
    }
}

TEST_F(Tesk3ElementTest, RuleBStepsAUnitBehindAFlushShelfUnderTheCornice) {
    // 1 a shelf of the unit's depth (590 mm), 2 a shallower shelf, 3 the unit (position kind 2), 4 a
    // unit of position kind 1, 5 a wardrobe that is no shelf.
    Rows({{{"Artikelname", 7}, {"Modellreihe", 70}},
          {{"Artikelname", 7}, {"Modellreihe", 70}, {"Tiefe", 400}},
          {{"Modellreihe", 70}, {"Ausfuehrung", 2}},
          {{"Modellreihe", 70}, {"Ausfuehrung", 1}},
          {{"Modellreihe", 70}}});
    // shelfUserZ moves the first element of the chain forward. Flush is judged by depth plus this
    // shift: 400 + 190 = 590 equals the unit's depth and gives step 4, while 400 alone gives 1.
    // Without a cornice the step is 2 even behind a flush shelf.
    struct Case {
        const char* what;
        std::vector<std::int32_t> chain;
        bool kranz;
        float shelfUserZ;
        int stufe;
    };
    const Case cases[] = {
        {"flush shelf before", {1, 3}, true, 0, 4},
        {"no cornice", {1, 3}, false, 0, 2},
        {"shallower shelf", {2, 3}, true, 0, 1},
        {"shallower shelf moved forward to the unit's depth", {2, 3}, true, 190, 4},
        {"position kind 1", {1, 4}, true, 0, 1},
        {"first of the chain", {3}, true, 0, 1},
        {"no shelf before", {5, 3}, true, 0, 1},
    };
    for (const Case& c : cases) {
        Chain(c.chain, c.kranz);
        At(1).posModyUser.Coord.z = c.shelfUserZ;
        // The unit under test is the last of the chain. With the chain of one it is also At(1),
        // whose shift is 0 in that case.
        TTesk3Element& unit = At(static_cast<std::int32_t>(c.chain.size()));
        // The shift was set after Chain had built everything, so the unit has to be built again to
        // take it into account.
        unit.BuildMeshes();
        EXPECT_EQ(Built().row.Hoehenstufe(), c.stufe) << c.what;
    }
}

TEST_F(Tesk3ElementTest, AnEndPanelTakesItsStepFromTheUnitAfterItWhateverTheCatalogueSays) {
    // The catalogue value 3 (the step of the unit before) is replaced by rule B, which looks ahead for an
    // end panel.
    Rows({{{"Modellreihe", 70}, {"Hoehenstufe", 2}},
          {{"Artikelname", 29}, {"Modellreihe", 70}, {"Hoehenstufe", 3}},
          {{"Artikelname", 7}, {"Modellreihe", 70}}});
    struct Case {
        std::vector<std::int32_t> chain;
        bool kranz;
        int stufe;
    };
    // In the chain 1, 2, 1 the unit before has step 2, yet the panel gets 1: the step is not
    // copied from the left. The chain 2, 3 shows that a panel needs no unit before it to reach 4.
    const Case cases[] = {
        {{1, 2, 3}, true, 4}, {{1, 2, 1}, true, 1}, {{1, 2, 3}, false, 2}, {{2, 3}, true, 4}};
    for (const Case& c : cases) {
        Chain(c.chain, c.kranz);
        // The panel stands first in the chain 2, 3 and second in the others. It is built once more
        // so that Built holds its row and not that of the last element in the chain.
        At(c.chain[0] == 2 ? 1 : 2).BuildMeshes();
        EXPECT_EQ(Built().row.Hoehenstufe(), c.stufe) << c.chain.size() << " cornice " << c.kranz;
    }
}

TEST_F(Tesk3ElementTest, ASeriesWithoutTheRulesKeepsTheCatalogueStep) {
    // Rule A would turn the 3 into 1 under a cornice. Here it stays 3, and the overbed fitment,
    // for which the row gives no step, keeps 0.
    for (const int series : {1, 17, 58, 64}) {
        Rows({{{"Modellreihe", series}, {"Hoehenstufe", 3}}, {{"Artikelname", 12}, {"Modellreihe", series}}});
        Chain({1}, true);
        EXPECT_EQ(Built().row.Hoehenstufe(), 3) << series;
        Chain({2}, true);
        EXPECT_EQ(Built().row.Hoehenstufe(), 0) << series;
    }
}

TEST_F(Tesk3ElementTest, TheCorniceLampsAreAskedForOnlyInTheSeriesThatShowThem) {
    std::vector<TElement> asked;
    // The hook records each request in the vector above, which it holds by reference, so clearing
    // the vector between the series also resets what the hook has seen.
    ElementsHooks().KranzElementLampen = [&asked](std::int32_t koje, std::int32_t kette, const TElement& at) {
        // The two numbers passed separately have to agree with those inside the element reference.
        EXPECT_EQ(koje, at.Koje);
        EXPECT_EQ(kette, at.Kette);
        asked.push_back(at);
        return TLampenPos{};
    };
    for (const int series : {13, 14, 15, 17, 20, 47, 53, 58, 59, 62, 70}) {
        asked.clear();
        Rows({{{"Modellreihe", series}}});
        Chain({1});
        // One build asks exactly once, and the reference checked below is that of the element
        // being built.
        ASSERT_EQ(asked.size(), 1u) << series;
        EXPECT_EQ(asked[0], Ref(1, 1, 1)) << series;
    }
    // In these series the hook must not be called at all, rather than be called and its answer
    // ignored.
    for (const int series : {1, 2, 3, 16, 18, 54, 64, 77}) {
        asked.clear();
        Rows({{{"Modellreihe", series}}});
        Chain({1});
        EXPECT_TRUE(asked.empty()) << series;
    }
}

// A double unit (row 1) is placed by its middle and stands in front of its partner: after its build its
// mesh and its symbol move left by half its custom width and back by its depth (590) and 100 mm, and its
// box in the room is the moved mesh placed by its pose, however it is turned. The box of the mesh as built
// stays. A shelf unit (row 2) is not moved.
TEST_F(Tesk3ElementTest, ADoubleUnitStandsByItsMiddleInFrontOfItsPartnerHoweverTurned) {
    // A builder that draws something, so that the move shows.
    ElementsHooks().BuildTesk3ArticleMesh = [](TMeshData2& mesh, const TTesk3DataEntry&, const TLampenPos&,
                                               const ElementMeshArgs&, const MeshCuts&, TBoundingbox& box) {
        // The size is fixed and ignores the custom width, so a shift in the mesh can only come
        // from the element's own move after the build.
        MeshMakeBox(mesh, 1000, 590, 2360, TextureId(1));
        MeshGetBoundingbox(box, mesh);
    };
    ElementsHooks().Mesh2DTesk3Article = [](TMesh2D& symbol, const TTesk3DataEntry&, std::string_view, bool,
                                            std::int32_t, std::int32_t) {
        Mesh2DClear(symbol);
        symbol.QuadCount = 1;
        // Corners 1 and 3 lie opposite each other and are the only ones filled in. They are enough
        // to show the symbol's shift.
        symbol.Quads[1][1] = TAPoint{0, 0};
        symbol.Quads[1][3] = TAPoint{1000, 590};
    };
    Rows({{{"Artikelname", 36}}, {{"Artikelname", 7}}});
    const auto placed = std::make_unique<TMeshData2>();
    for (const std::int32_t row : {1, 2})
        for (const float gier : {0.0f, 90.0f, 180.0f, 270.0f}) {
            SCOPED_TRACE("row " + std::to_string(row) + " yaw " + std::to_string(gier));
            // The odd width shows the rounding: half of 1001 is taken as the whole number 500, not
            // 500.5. The shelf gets the same width, so its missing shift is due to its type.
            TTesk3Element& element = Element(row, 1001);
            element.pos3D.Coord = TVector{3000.0f, 0.0f, 2000.0f};
            element.pos3D.gier = gier;
            // Element has built with its earlier pose, so the new position and yaw reach the room
            // box only through this call.
            element.BuildMeshes();
            const float dx = row == 1 ? -500.0f : 0.0f;
            // The depth of 590 plus the gap of 100 makes 690.
            const float dz = row == 1 ? -690.0f : 0.0f;
            const TBoundingbox mesh = test::BoxOf(*element.ElementMesh);
            // The expected mesh box is the same for all four yaws: the shift is made in the
            // element's own axes, before the pose turns it.
            EXPECT_EQ(mesh, test::MakeBox(dx, 1000 + dx, 0, 2360, dz, 590 + dz));
            EXPECT_EQ(element.BBoxMesh, test::MakeBox(0, 1000, 0, 2360, 0, 590)) << "as built";
            // The room box is worked out a second way, by placing a copy of the moved mesh. The
            // copy is cleared on each pass, as MeshAppend adds to what is there. The comparison
            // allows a tolerance because the turn is computed in floating point.
            MeshClear(*placed);
            MeshAppend(*placed, *element.ElementMesh);
            MeshTransformByPose(*placed, element.pos3D);
            EXPECT_TRUE(test::NearBox(element.BBox3D, test::BoxOf(*placed))) << "the room box is the mesh's";
            // Without a turn the box follows by addition alone, which checks the result without
            // the pose code. The double unit spans x from 3000 - 500 = 2500 to 3500 and z from
            // 2000 - 690 = 1310 to 1900.
            if (gier == 0.0f)
                EXPECT_TRUE(test::NearBox(
                    element.BBox3D, test::MakeBox(3000 + dx, 4000 + dx, 0, 2360, 2000 + dz, 2590 + dz)));
            // The symbol moves by the same amounts as the mesh, with the mesh's z as its second
            // coordinate, and is not turned by the yaw.
            EXPECT_EQ(element.Element2DMesh->Quads[1][1], (TAPoint{dx, dz}));
            EXPECT_EQ(element.Element2DMesh->Quads[1][3], (TAPoint{1000 + dx, 590 + dz}));
        }
}

}  // namespace
}  // namespace kv
