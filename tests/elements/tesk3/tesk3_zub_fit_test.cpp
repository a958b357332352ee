// Tests of the Tesk3 accessory fit rule: the complete wardrobe's compartments, the steps before the rules
// by kind, one case of every kind rule that checks more than the article type, the bed box width from
// the catalogue load, and the rules that ask the element the accessory window shows.
#include "elements/tesk3/tesk3_zub_fit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/selected_element.h"
#include "elements/core/zub_basis.h"
#include "support/catalogue_fixture.h"
#include "support/plan_fixture.h"

namespace kv {
namespace {

// An article (row 1 of the Tesk3 table) and an accessory (row 1 of the Tesk3 accessory table).
struct FitCase {
    // Printed when a case fails, as many cases share one check.
    const char* name;
    // Written as name=value pairs, to which Fits adds the table name.
    const char* artikel;  // fields of the Tesk3 article row
    // A size left out acts as 0, which several of the rules take as any size; the cases named "no
    // wildcard" mark rules that do not.
    const char* zub;      // fields of the Tesk3 accessory row
    bool passt;
};

// Fixture for the fit rule. Each table case loads a small catalogue of its own and asks about one
// pair, so no case depends on the rows of another. The later tests load several rows themselves
// and refer to them by number.
class Tesk3ZubFit : public ::testing::Test {
protected:
    // Goes through the full catalogue load, not just the row table, because the load also sets up
    // values that the rule reads, such as the width of a bed box.
    bool Fits(std::string_view artikel, std::string_view zub) {
        plan.catalogue.Load("tesk3 " + std::string(artikel) + "\ntesk3zub " + std::string(zub) + "\n",
                            test::RowOrder::AsGiven);
        // Article first, accessory second. Both numbers are 1 because the load above put exactly
        // one row in each table.
        return Tesk3ZubehoerPasstZuArtikel(1, 1);
    }
    // The array size is deduced, so cases can be added to a table without keeping a count.
    template <std::size_t N>
    void ExpectAll(const FitCase (&cases)[N]) {
        // A case that does not match is reported by name and the loop goes on, so one run shows
        // all of them.
        for (const FitCase& c : cases) EXPECT_EQ(Fits(c.artikel, c.zub), c.passt) << c.name;
    }

    test::PlanScope plan;
};

// ---- Complete wardrobes ----------------------------------------------------------------------------------

TEST_F(Tesk3ZubFit, ACompleteWardrobeTakesWhatFitsOneOfItsCompartments) {
    // 250 cm: compartments of 100 and 50 cm.
    constexpr const char* kMitSchubkasten = "Artikelname=28 BreiteN=250 TiefeN=58 Farbe=2 Schubkasten=1";
    // The same wardrobe without drawers. The pair differs only in Schubkasten, so the 50 cm shelf
    // shows its effect on the second compartment.
    constexpr const char* kOhneSchubkasten = "Artikelname=28 BreiteN=250 TiefeN=58 Farbe=2";
    // A shelf must equal a compartment's width: 100 and 50 fit the 250 cm wardrobe, 90 does not.
    // With drawers only the 100 cm compartment counts. At 180 cm there is one compartment of 90,
    // so 45 is refused, and at 210 cm there is none, so even an accessory without sizes is
    // refused. A depth that is given must match too, and kind 20 also compares the colour. The
    // clothes lift, name code 23, depends on the doors as well.
    const FitCase cases[] = {
        {"a 100 cm shelf", kMitSchubkasten, "Zubehoername=9 Art=6 BreiteN=100 TiefeN=58", true},
        {"a 50 cm shelf: with drawers, the first compartment only", kMitSchubkasten,
         "Zubehoername=9 Art=6 BreiteN=50 TiefeN=58", false},
        {"a 50 cm shelf without drawers", kOhneSchubkasten, "Zubehoername=9 Art=6 BreiteN=50 TiefeN=58",
         true},
        {"a 90 cm shelf fits no compartment", kOhneSchubkasten, "Zubehoername=9 Art=6 BreiteN=90 TiefeN=58",
         false},
        {"any width and depth", kMitSchubkasten, "Zubehoername=24 Art=19", true},
        {"another depth", kMitSchubkasten, "Zubehoername=9 Art=6 BreiteN=100 TiefeN=40", false},
        {"a kind outside 6, 19, 20", kMitSchubkasten, "Zubehoername=9 Art=2 BreiteN=100 TiefeN=58", false},
        {"the colour of the wardrobe", kMitSchubkasten, "Zubehoername=9 Art=20 BreiteN=100 Farbe=2", true},
        {"another colour", kMitSchubkasten, "Zubehoername=9 Art=20 BreiteN=100 Farbe=5", false},
        {"a filler panel is no interior fitting", kMitSchubkasten, "Zubehoername=4 Art=6", false},
        {"a clothes lift behind swing doors", "Artikelname=28 BreiteN=300 TuerenArt=1",
         "Zubehoername=23 Art=6", true},
        {"a clothes lift behind sliding doors", "Artikelname=28 BreiteN=300 TuerenArt=6",
         "Zubehoername=23 Art=6", false},
        {"180 cm: one compartment of 90", "Artikelname=28 BreiteN=180", "Zubehoername=9 Art=6 BreiteN=90",
         true},
        {"180 cm: no second compartment", "Artikelname=28 BreiteN=180", "Zubehoername=9 Art=6 BreiteN=45",
         false},
        {"a width without compartments takes nothing", "Artikelname=28 BreiteN=210", "Zubehoername=24 Art=6",
         false},
    };
    // Every case above uses article 28, the complete wardrobe, so the rules by kind below are not
    // what is tested here.
    ExpectAll(cases);
}

// ---- The steps before the rules by kind ------------------------------------------------------------------

TEST_F(Tesk3ZubFit, LampSetsOnCompensatingCornerWardrobesSwingDoorsColoursArcLampsAndDivisions) {
    // These steps can settle the answer before the kind is looked at, so their order matters. A
    // corner lamp set fits when it is 5 cm deeper than the corner, 45 on 40 or 64 on 59, and that
    // answer stands even with NurDrehtueren on sliding doors. Name code 27 fits article 24 even
    // with kind 21, which otherwise fits nothing. The colour is compared with Aussenfarbe when
    // that is given: 5 fits and 2 does not, although Farbe is 2. Name code 10 skips the colour
    // check.
    const FitCase cases[] = {
        {"a corner lamp set of depth 45 on depth 40", "Artikelname=38 TiefeN=40",
         "Zubehoername=49 Art=20 TiefeN=45", true},
        {"a corner lamp set of depth 64 on depth 59", "Artikelname=39 TiefeN=59",
         "Zubehoername=53 Art=20 TiefeN=64", true},
        {"a corner lamp set of any depth", "Artikelname=39 TiefeN=59", "Zubehoername=54 Art=20", true},
        {"a corner lamp set of depth 64 on depth 40", "Artikelname=38 TiefeN=40",
         "Zubehoername=28 Art=20 TiefeN=64", false},
        {"another accessory of kind 20 there", "Artikelname=38 TiefeN=40", "Zubehoername=9 Art=20 TiefeN=45",
         false},
        {"the corner lamp set keeps its fit past the swing-door step", "Artikelname=38 TiefeN=40 TuerenArt=6",
         "Zubehoername=49 Art=20 TiefeN=45 NurDrehtueren=1", true},
        {"swing doors only, on swing doors", "Artikelname=1 TuerenArt=1",
         "Zubehoername=24 Art=26 NurDrehtueren=1", true},
        {"swing doors only, on a swing-door description", "Artikelname=1 Beschreibung=17",
         "Zubehoername=24 Art=26 NurDrehtueren=1", true},
        {"swing doors only, on sliding doors", "Artikelname=1 TuerenArt=6",
         "Zubehoername=24 Art=26 NurDrehtueren=1", false},
        {"the outer colour", "Artikelname=1 Aussenfarbe=5 Farbe=2", "Zubehoername=24 Art=26 Farbe=5", true},
        {"another outer colour", "Artikelname=1 Aussenfarbe=5 Farbe=2", "Zubehoername=24 Art=26 Farbe=2",
         false},
        {"shelves of any colour", "Artikelname=1 Aussenfarbe=5", "Zubehoername=10 Art=26 Farbe=2", true},
        {"an arc lamp set on a function unit, of any kind", "Artikelname=24", "Zubehoername=27 Art=21", true},
        {"an arc lamp set elsewhere goes by its kind", "Artikelname=1", "Zubehoername=27 Art=21", false},
        {"a half division without drawers", "Artikelname=1", "Zubehoername=1 Art=26", true},
        {"a half division with drawers", "Artikelname=1 Schubkasten=3", "Zubehoername=1 Art=26", false},
    };
    // Many rows use kind 26 so that the step being tested makes the difference, as with the half
    // division, which is refused only once the article has drawers.
    ExpectAll(cases);
}

// ---- The rules by kind -----------------------------------------------------------------------------------

TEST_F(Tesk3ZubFit, EveryKindRuleBeyondTheArticleType) {
    // The number before each name is the kind in Art. The pairs sit on the limits: kind 8 takes 45
    // cm but not 40, and kind 9 takes 100 but not 101, and depth 64 but not 59. Kind 12 compares
    // two depths, TiefeN with TiefeN and TiefeOverride with Tiefe2; without an override the single
    // depth stands for both, so 58 and 58 fit. Kinds 16 and 17 are opposites: the first needs
    // TiefeOverride to be larger than TiefeN, the second smaller. Kinds 29 and 30 split the sloped
    // units by Ausfuehrung, here 10 and 7.
    const FitCase cases[] = {
        {"0: a filler panel fits anything", "Artikelname=55", "Zubehoername=4 Art=0", true},
        {"0: a shelf cornice on a shelf unit", "Artikelname=41", "Zubehoername=29 Art=0", true},
        {"0: a shelf cornice on an overbed unit", "Artikelname=12", "Zubehoername=29 Art=0", false},
        {"0: another name code", "Artikelname=7", "Zubehoername=9 Art=0", false},
        {"1: equal depths", "Artikelname=40 TiefeN=59", "Art=1 TiefeN=59", true},
        {"1: another depth", "Artikelname=40 TiefeN=59", "Art=1 TiefeN=45", false},
        {"1: any depth", "Artikelname=2 TiefeN=59", "Art=1", true},
        {"2: a wardrobe unit of another width", "Artikelname=42 BreiteN=100", "Art=2 BreiteN=50", false},
        {"2: a wardrobe unit of the width and depth", "Artikelname=1 BreiteN=100 TiefeN=58",
         "Art=2 BreiteN=100 TiefeN=58", true},
        {"2: a Festrun wardrobe of any width", "Artikelname=6 BreiteN=100 TiefeN=58",
         "Art=2 BreiteN=50 TiefeN=58", true},
        {"3: a futon bed of another width", "Artikelname=14 BreiteN=160", "Art=3 BreiteN=180", false},
        {"6: a lit cornice on a PC unit", "Artikelname=24 BreiteN=100", "Zubehoername=30 Art=6 BreiteN=100",
         true},
        {"6: a shelf on a PC unit", "Artikelname=24 BreiteN=100", "Zubehoername=9 Art=6 BreiteN=100", false},
        {"8: 45 cm, swing doors, the depth", "Artikelname=1 BreiteN=45 TiefeN=58 TuerenArt=1",
         "Art=8 TiefeN=58", true},
        {"8: narrower than 45 cm", "Artikelname=1 BreiteN=40 TiefeN=58 TuerenArt=1", "Art=8", false},
        {"8: sliding doors", "Artikelname=1 BreiteN=100 TuerenArt=6", "Art=8", false},
        {"8: never on a TV unit", "Artikelname=25 BreiteN=100 TuerenArt=1", "Art=8", false},
        {"9: 100 cm, depth 64, swing doors", "Artikelname=42 BreiteN=100 TiefeN=64 Beschreibung=3", "Art=9",
         true},
        {"9: 101 cm", "Artikelname=42 BreiteN=101 TiefeN=64 TuerenArt=1", "Art=9", false},
        {"9: depth 59", "Artikelname=1 BreiteN=90 TiefeN=59 TuerenArt=1", "Art=9", false},
        {"10: another height", "Artikelname=3 HoeheN=236", "Art=10 HoeheN=223", false},
        {"11: a rotating mirror of any height", "Artikelname=26 HoeheN=236", "Art=11 HoeheN=223", true},
        {"11: a walk-in corner of the height", "Artikelname=3 HoeheN=236", "Art=11 HoeheN=236", true},
        {"12: depth and second depth", "Artikelname=4 TiefeN=58 TiefeOverride=40",
         "Art=12 TiefeN=58 Tiefe2=40", true},
        {"12: a depth of 0 is no wildcard", "Artikelname=37 TiefeN=58 TiefeOverride=40", "Art=12 Tiefe2=40",
         false},
        {"12: without a second depth, the depth", "Artikelname=4 TiefeN=58", "Art=12 TiefeN=58 Tiefe2=58",
         true},
        {"16: deeper behind", "Artikelname=4 TiefeN=40 TiefeOverride=58", "Art=16", true},
        {"16: one depth", "Artikelname=4 TiefeN=40", "Art=16", false},
        {"17: shallower behind", "Artikelname=37 TiefeN=58 TiefeOverride=40", "Art=17", true},
        {"17: deeper behind", "Artikelname=37 TiefeN=40 TiefeOverride=58", "Art=17", false},
        {"18: the height and exactly the depth", "Artikelname=2 HoeheN=236 TiefeN=58", "Art=18 TiefeN=58",
         true},
        {"18: a depth of 0 is no wildcard", "Artikelname=40 HoeheN=236 TiefeN=58", "Art=18", false},
        {"19: a compensating corner of the depth", "Artikelname=39 BreiteN=100 TiefeN=58",
         "Art=19 BreiteN=50 TiefeN=58", true},
        {"20: a wardrobe unit of another depth", "Artikelname=42 TiefeN=58", "Art=20 TiefeN=40", false},
        {"21: never", "Artikelname=1", "Art=21", false},
        {"22: a shelf on a display cabinet", "Artikelname=9", "Zubehoername=9 Art=22", true},
        {"22: a shelf cornice of the width", "Artikelname=62 BreiteN=50", "Zubehoername=29 Art=22 BreiteN=50",
         true},
        {"22: a shelf cornice of another width", "Artikelname=7 BreiteN=50",
         "Zubehoername=29 Art=22 BreiteN=100", false},
        {"22: a lit cornice on a TV/PC shelf", "Artikelname=10", "Zubehoername=30 Art=22 BreiteN=100", true},
        {"22: a lit cornice on a display cabinet", "Artikelname=9", "Zubehoername=30 Art=22", false},
        {"22: a made-to-measure shelf unit", "Artikelname=8", "Zubehoername=9 Art=22", false},
        {"23: a shelf cornice of the width", "Artikelname=8 BreiteN=50", "Zubehoername=29 Art=23 BreiteN=50",
         true},
        {"23: a shelf cornice on a display cabinet", "Artikelname=9", "Zubehoername=29 Art=23", false},
        {"23: a lit cornice on a display cabinet", "Artikelname=9", "Zubehoername=30 Art=23", false},
        {"23: a lit cornice on a made-to-measure shelf", "Artikelname=41", "Zubehoername=30 Art=23", true},
        {"25: a box bed of another width", "Artikelname=16 BreiteN=160", "Art=25 BreiteN=180", false},
        {"27: a wardrobe unit of the width", "Artikelname=1 BreiteN=50", "Art=27 BreiteN=50", true},
        {"29: a sloped unit of sub-kind 10", "Artikelname=43 Ausfuehrung=10", "Art=29", true},
        {"29: a sloped unit of sub-kind 7", "Artikelname=44 Ausfuehrung=7", "Art=29", false},
        {"30: a sloped unit of sub-kind 7", "Artikelname=44 Ausfuehrung=7", "Art=30", true},
        {"31: an overbed unit", "Artikelname=13", "Art=31", true},
        {"31: a futon bed", "Artikelname=14", "Art=31", false},
    };
    // When a kind rule changes, add the fitting and the refused side of its limit above. A lone
    // fitting case would also pass if the rule accepted everything.
    ExpectAll(cases);
}

// ---- Bed boxes -------------------------------------------------------------------------------------------

TEST_F(Tesk3ZubFit, ABedBoxTakesItsWidthFromItsDescriptionWhenTheCatalogueIsLoaded) {
    // The description sets the width: 1 means 180, 2 means 160 and 3 means 200. A stored BreiteN
    // of 180 with description 2 still counts as 160. Description 4 names no width, so the box is
    // refused even though its stored 160 equals the bed's. Matching widths alone are not enough
    // either: article 16 has no drawers and takes no bed box.
    const FitCase cases[] = {
        {"160 cm bed box, 160 cm box bed", "Artikelname=17 BreiteN=160", "Zubehoername=6 Beschreibung=2",
         true},
        {"the stored width does not count", "Artikelname=19 BreiteN=160",
         "Zubehoername=6 Beschreibung=2 BreiteN=180", true},
        {"160 cm bed box, 180 cm bed", "Artikelname=17 BreiteN=180", "Zubehoername=6 Beschreibung=2", false},
        {"180 cm", "Artikelname=14 BreiteN=180", "Zubehoername=6 Beschreibung=1", true},
        {"200 cm", "Artikelname=15 BreiteN=200", "Zubehoername=6 Beschreibung=3", true},
        {"a standard box bed without drawers", "Artikelname=16 BreiteN=160", "Zubehoername=6 Beschreibung=2",
         false},
        {"a description without a bed width", "Artikelname=18 BreiteN=160",
         "Zubehoername=6 Beschreibung=4 BreiteN=160", false},
    };
    ExpectAll(cases);

    // Loads the first pair again, because the loop above ended on a different one.
    EXPECT_TRUE(Fits("Artikelname=17 BreiteN=160", "Zubehoername=6 Beschreibung=2"));
    // The row text names no width, so the 160 read here can only have been worked out from
    // description 2 during the load.
    EXPECT_EQ(Tesk3ZubehoerArray[1].BreiteN(), 160) << "the accessory row reads 160";
    // Without the load's set-up the rule sees the stored width and writes nothing.
    plan.catalogue.Publish(
        "tesk3 Artikelname=17 BreiteN=160\ntesk3zub Zubehoername=6 Beschreibung=2 BreiteN=90\n",
        test::RowOrder::AsGiven);
    // A copy of the whole row, taken before the call, so that a write to any compared field would
    // show up afterwards.
    const TTesk3Zubehoer before = Tesk3ZubehoerArray[1];
    // The stored 90 does not match the 160 cm bed. If the rule worked the width out from
    // description 2 itself, the answer would be true.
    EXPECT_FALSE(Tesk3ZubehoerPasstZuArtikel(1, 1));
    // Asking whether something fits must leave the catalogue as it was.
    EXPECT_EQ(Tesk3ZubehoerArray[1], before);
}

// ---- The element the accessory window shows --------------------------------------------------------------

TEST_F(Tesk3ZubFit, Kind4FitsWhenTheShownElementHoldsAMountingRail) {
    // Kind 4 does not depend on the article: the hooks in row 1 fit only if the element shown in
    // the window already holds the rail of row 2. The shelf in row 3 is there to be ignored.
    plan.catalogue.Load(
        "tesk3 Artikelname=1\n"
        "tesk3zub Zubehoername=48 Art=4\n"  // 1 a set of hooks for the rail
        "tesk3zub Zubehoername=39 Art=6\n"  // 2 the mounting rail
        "tesk3zub Zubehoername=9 Art=6\n",  // 3 a shelf
        test::RowOrder::AsGiven);
    // Two elements, so that position 2 exists without accessories of its own and position 3 does
    // not exist.
    plan.Chain(1, 1, TMRTesk3Classic, 2);
    // Refers to the accessories of the first element itself, so the additions below are seen by
    // the rule without another lookup.
    CZubBasis& shown = *plan.At(test::Ref(1, 1, 1)).theZubehoer;
    // The element starts with the shelf only, which must not be mistaken for a rail.
    shown.AddZub(3, 1, TMRTesk3Classic);

    // Nothing has been selected yet. That counts as holding no rail and is not an error.
    EXPECT_FALSE(Tesk3ZubehoerPasstZuArtikel(1, 1)) << "no element shown";
    EXPECT_EQ(CountTesk3ZubehoerOfKind(39), 0);
    // From here on the answer changes with the selection and with the contents of the selected
    // element, while the catalogue stays the same.
    SelectedElement = test::Ref(1, 1, 1);
    EXPECT_FALSE(Tesk3ZubehoerPasstZuArtikel(1, 1)) << "no rail in the shown element";

    // One entry with a quantity of 2. The count below is 2, so quantities are added up, not
    // entries. The entry's series differs from the chain's, but both belong to the Tesk3 table.
    shown.AddZub(2, 2, TMRTesk3Modern);
    EXPECT_EQ(CountTesk3ZubehoerOfKind(39), 2);
    EXPECT_EQ(CountTesk3ZubehoerOfKind(9), 1);
    EXPECT_TRUE(Tesk3ZubehoerPasstZuArtikel(1, 1));

    // The rail in the first element does not help the second one.
    SelectedElement = test::Ref(1, 1, 2);
    EXPECT_FALSE(Tesk3ZubehoerPasstZuArtikel(1, 1)) << "the other element holds none";
    // Position 3 lies past the end of the chain; the count is then 0 and nothing is thrown.
    SelectedElement = test::Ref(1, 1, 3);
    EXPECT_EQ(CountTesk3ZubehoerOfKind(39), 0) << "no element at the reference";
}

TEST_F(Tesk3ZubFit, OnlyEntriesOfTheTesk3TableCount) {
    // The table holds one row, the rail, so row 1 is valid and any higher number is out of range.
    plan.catalogue.Load("tesk3zub Zubehoername=39\n", test::RowOrder::AsGiven);
    // The element itself is of another series. What counts is the series stored with each
    // accessory entry, not that of the element holding it.
    plan.Chain(1, 1, TMRMirek, 1);
    CZubBasis& shown = *plan.At(test::Ref(1, 1, 1)).theZubehoer;
    SelectedElement = test::Ref(1, 1, 1);
    shown.AddZub(1, 1, TMRZenta6);  // row 1 of the shared table
    // Row 7 does not exist in the Tesk3 table. The count below still succeeds, so entries of the
    // shared table must be passed over before their row is read.
    shown.AddZub(7, 1, TMRZenta6);
    // Row 1 of the shared table has the same number as the rail here; comparing row numbers
    // without the series would give 1.
    EXPECT_EQ(CountTesk3ZubehoerOfKind(39), 0);
    // The same row number under a Tesk3 series now refers to the rail and is counted.
    shown.AddZub(1, 1, TMRTesk3Elegant);
    EXPECT_EQ(CountTesk3ZubehoerOfKind(39), 1);
    shown.AddZub(2, 1, TMRTesk3Elegant);
    // An entry that does claim the Tesk3 table but names row 2 is not skipped: the bad row number
    // raises the range error.
    EXPECT_THROW(CountTesk3ZubehoerOfKind(39), ERangeError) << "a Tesk3 row the table does not hold";
}

// ---- Searching the table ---------------------------------------------------------------------------------

TEST_F(Tesk3ZubFit, HasPassendesSearchesTheNameCodeFromTheFirstRowAndStopsAtTheFirstFit) {
    // The order of the rows is the point of this test, so they must stay as given. For article 1,
    // row 1 fails because 100 is not 50, row 2 fits, and row 3 must not be reached.
    plan.catalogue.Load(
        "tesk3 Artikelname=7 BreiteN=50\n"
        "tesk3 Artikelname=12\n"
        "tesk3zub Zubehoername=29 Art=22 BreiteN=100\n"  // 1 too wide
        "tesk3zub Zubehoername=29 Art=0\n"               // 2 fits a shelf unit
        "tesk3zub Zubehoername=29 Art=4\n",              // 3 would ask the shown element
        test::RowOrder::AsGiven);
    // A reference the plan cannot hold: asking the shown element fails the test.
    SelectedElement.Koje = 4;
    // Together with the other two parts this makes any look at the shown element throw, which
    // turns the throw into a sign that row 3 was tried.
    SelectedElement.Kette = 1;
    SelectedElement.Pos = 1;
    // True without a throw means the search ended at row 2.
    EXPECT_TRUE(HasPassendesTesk3Zubehoer(1, 29));
    // No row has name code 30, so the search skips every row without asking the fit rule, and the
    // reference above does no harm.
    EXPECT_FALSE(HasPassendesTesk3Zubehoer(1, 30));
    // Article 2 is an overbed unit, which neither of the first two rows fits, so the search goes
    // on to the kind 4 row and meets the bad reference.
    EXPECT_THROW(HasPassendesTesk3Zubehoer(2, 29), ERangeError) << "row 3 is reached";
    // The tables hold two articles and three accessories. A number one past the end is an error
    // and not merely a pair that does not fit.
    EXPECT_THROW(Tesk3ZubehoerPasstZuArtikel(3, 1), ERangeError) << "no article 3";
    EXPECT_THROW(Tesk3ZubehoerPasstZuArtikel(1, 4), ERangeError) << "no accessory 4";
}

}  // namespace
}  // namespace kv
