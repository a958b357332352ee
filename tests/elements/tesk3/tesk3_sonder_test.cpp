// Tests of the Tesk3 special manufacture: the four shortenings with their caps, the custom-width path,
// the bevels, the angle cut-out, the reset before a collision test and the height options.
#include "elements/tesk3/tesk3_sonder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/tesk3/tesk3_element.h"
#include "support/tesk3_plan.h"

namespace kv {
namespace {

using test::Fields;
using test::SonderBits;

// Fixture for the special manufacture. A test names the allowed option numbers, calls one
// shortening or bevel, and then compares the returned value, the element's own fields, the option
// bits and what was last built.
class Tesk3SonderTest : public ::testing::Test, protected test::Tesk3Plan {
protected:
    // The wardrobe with these options allowed (and the changes), built as the chain's only element.
    TTesk3Element& Allowing(const std::string& erlaubt, const Fields& changes = {},
                            std::int32_t customBreite = 0) {
        // An empty list leaves the field out altogether. Each call replaces the rows and builds a
        // new element, so the tests finish with one element before they ask for the next.
        Fields row = changes;
        if (!erlaubt.empty()) row.push_back({"SonderErlaubt", erlaubt});
        Rows({row});
        return Element(1, customBreite);
    }
    // Starts with text in it, so a later check for an empty string proves that the call cleared
    // it.
    std::string error = "stale";
    // Tests that expect an empty set after an earlier refusal reset this one by hand first.
    TKettenFehlerSet errors;
};

// Option 0 is the plinth cut; option 5 belongs to the height and does not allow one.
TEST_F(Tesk3SonderTest, APlinthCutIsCappedAtFiftyAndRefusedWithoutAPlinthOption) {
    TTesk3Element& element = Allowing("0,5");
    // The return value is the cut really applied, not the one asked for: 80 comes back as 50.
    EXPECT_EQ(element.Sockelkuerzen(80, error), 50);
    EXPECT_EQ(error, "");
    EXPECT_EQ(element.sockelkuerzung, 50);
    EXPECT_EQ(SonderBits(element.sonder), (std::vector<int>{0}));
    EXPECT_TRUE(element.CanSockelkuerzung());

    TTesk3Element& without = Allowing("5");
    EXPECT_FALSE(without.CanSockelkuerzung());
    EXPECT_EQ(without.Sockelkuerzen(80, error), 0);
    EXPECT_EQ(error, SonderNichtVorgesehenText());
    EXPECT_EQ(without.sonder.none(), true);
    // Taking a cut away is no request the article could refuse.
    without.sockelkuerzung = 10;
    // The cut of 10 was set directly, past the option check. Going back to 0 must work even though
    // the article allows no plinth cut, and it must leave no error text.
    EXPECT_EQ(without.Sockelkuerzen(0, error), 0);
    EXPECT_EQ(error, "");
    EXPECT_EQ(without.sockelkuerzung, 0);
}

TEST_F(Tesk3SonderTest, TheSameValueAgainReturnsAtOnceAndZeroTakesTheOptionAway) {
    TTesk3Element& element = Allowing("0,1");
    EXPECT_EQ(element.Sockelkuerzen(30, error), 30);
    // Making the element and the first cut may already have built it, so the checks compare
    // against this count instead of a fixed number.
    const std::int32_t builds = Built().count;
    EXPECT_EQ(element.Sockelkuerzen(30, error), 30);
    EXPECT_EQ(Built().count, builds) << "no rebuild";
    EXPECT_EQ(SonderBits(element.sonder), (std::vector<int>{0, 1}));
    // The -5 becomes 0, which differs from the current 30, so this call does rebuild, exactly
    // once, and clears both bits 0 and 1.
    EXPECT_EQ(element.Sockelkuerzen(-5, error), 0) << "a negative value counts as 0";
    EXPECT_EQ(Built().count, builds + 1);
    EXPECT_TRUE(element.sonder.none());
    EXPECT_EQ(Built().cuts.sockelkuerzung, 0);
}

// The three shortenings run through one table. Each case checks the applied value, the field that
// stores it and the bits, then cuts by 0 to show that the whole group is cleared.
TEST_F(Tesk3SonderTest, EachShorteningSwitchesOnlyTheAllowedBitsOfItsGroupAndCapsByThem) {
    // 100 x 236 x 59 cm; the wardrobe allows what each case names.
    struct Case {
        const char* what;
        const char* erlaubt;
        // A plain function pointer is enough because the lambdas below capture nothing. They hide
        // that the height cut reports into an error set while width and depth write a string.
        std::int32_t (*kuerzen)(TTesk3Element&, std::int32_t);
        std::int32_t value, applied;
        std::vector<int> bits;
        // Member pointer to the field that must hold the applied cut, so one loop can check three
        // different fields.
        std::int32_t TTesk3Element::*field;
    };
    const auto breite = [](TTesk3Element& e, std::int32_t v) {
        std::string msg;
        return e.Breitekuerzen(v, msg);
    };
    const auto hoehe = [](TTesk3Element& e, std::int32_t v) {
        TKettenFehlerSet set;
        return e.Hoehekuerzen(v, set);
    };
    const auto tiefe = [](TTesk3Element& e, std::int32_t v) {
        std::string msg;
        return e.Tiefekuerzen(v, msg);
    };
    // The caps are applied in turn. For width 900 with options 12 and 13, 1000 - 200 = 800 comes
    // first, then 1000 - 600 = 400, and 400 remains. Depth 500 with 24 and 26 goes to 390 and then
    // to 590 - 410 = 180. An allowed option of another group, such as 5 in the second width case,
    // stays unset. If the group has no allowed option the cut is 0.
    const Case cases[] = {
        // Width: 1000 mm less the option's minimum (12: 200, 13: 600), one cap after the other.
        {"width 12", "12", breite, 900, 800, {12}, &TTesk3Element::breitenkuerzung},
        {"width 12 and 13", "12,13,5", breite, 900, 400, {12, 13}, &TTesk3Element::breitenkuerzung},
        {"width under the cap", "12", breite, 300, 300, {12}, &TTesk3Element::breitenkuerzung},
        // Height: 2360 less 301.
        {"height 5", "5", hoehe, 2200, 2059, {5}, &TTesk3Element::HK_HK},
        {"height and end panel 23", "4,23", hoehe, 100, 100, {4, 23}, &TTesk3Element::HK_HK},
        // Depth: 590 less the minimum (24: 200, 26: 410).
        {"depth 24", "24", tiefe, 500, 390, {24}, &TTesk3Element::tiefenkuerzung},
        {"depth 24 and 26", "24,26", tiefe, 500, 180, {24, 26}, &TTesk3Element::tiefenkuerzung},
        {"shelves in width and depth", "21", tiefe, 100, 100, {21}, &TTesk3Element::tiefenkuerzung},
        {"no option of the group", "0,5", tiefe, 100, 0, {}, &TTesk3Element::tiefenkuerzung},
    };
    for (const Case& c : cases) {
        TTesk3Element& element = Allowing(c.erlaubt);
        EXPECT_EQ(c.kuerzen(element, c.value), c.applied) << c.what;
        EXPECT_EQ(element.*c.field, c.applied) << c.what;
        EXPECT_EQ(SonderBits(element.sonder), c.bits) << c.what;
        // Taking it away clears the group again.
        EXPECT_EQ(c.kuerzen(element, 0), 0) << c.what;
        // Nothing may remain set, since each case started with no bits.
        EXPECT_TRUE(element.sonder.none()) << c.what;
    }
}

TEST_F(Tesk3SonderTest, AHeightCutOfADrawerUnitKeepsTheDrawers) {
    TTesk3Element& element = Allowing("8", {{"Schubkasten", 4}});
    // With option 8 on this drawer unit the height that must remain is 641 mm, against 301 for
    // option 5 in the table above. Asking for 3000, more than the whole height, therefore gives
    // 1719.
    EXPECT_EQ(element.Hoehekuerzen(3000, errors), 2360 - 641);
    EXPECT_TRUE(errors.Empty()) << "the height cut reports nothing";
    EXPECT_EQ(Built().cuts.hoehenkuerzung, 2360 - 641);
}

TEST_F(Tesk3SonderTest, AShorteningCappedToNothingLeavesNoOptionBehind) {
    // A 20 cm wide unit has nothing to spare above option 12's 200 mm.
    TTesk3Element& element = Allowing("12", {{"BreiteN", 20}});
    // The option is allowed, so there is no error text, but 200 - 200 leaves a cut of 0. The bit
    // must then go as well, or the element would carry an option without a cut.
    EXPECT_EQ(element.Breitekuerzen(100, error), 0);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(element.sonder.none());
}

// Only option 0 is allowed, so all three shortenings are refused with 0, but only the width gives
// a reason.
TEST_F(Tesk3SonderTest, AWidthRefusedSaysSoAndDepthAndHeightRefuseSilently) {
    TTesk3Element& element = Allowing("0");
    EXPECT_FALSE(element.CanBreitenkuerzung());
    EXPECT_EQ(element.Breitekuerzen(100, error), 0);
    EXPECT_EQ(error, SonderNichtVorgesehenText());
    // The same string still holds the refusal text of the width cut, so this also shows that the
    // depth cut clears it.
    EXPECT_EQ(element.Tiefekuerzen(100, error), 0);
    EXPECT_EQ(error, "");
    EXPECT_EQ(element.Hoehekuerzen(100, errors), 0);
    EXPECT_TRUE(errors.Empty());
}

// With a custom width the cut changes custombreite itself and leaves breitenkuerzung at 0.
TEST_F(Tesk3SonderTest, ACustomWidthIsCutWithinItsRange) {
    TTesk3Element& shelf = Allowing("", {{"Artikelname", 8}}, 1500);
    EXPECT_TRUE(shelf.CanBreitenkuerzung());
    // The new width counts from the article's maximum, not from the 1500 passed in: the range is
    // 800 and its lower end 200, so 1000 - 800 leaves 200.
    EXPECT_EQ(shelf.Breitekuerzen(2000, error), 800) << "at most Maximale_Breite - Minimale_Breite";
    EXPECT_EQ(shelf.custombreite, 200);
    EXPECT_EQ(shelf.breitenkuerzung, 0);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(shelf.sonder.none());
    EXPECT_EQ(Built().row.Breite(), 200) << "rebuilt at the new width";

    TTesk3Element& shield = Allowing("", {{"Artikelname", 35}}, 500);
    // Again counted from the maximum: 590 - 50 gives 540, although the element was made with 500.
    // Cutting by 0 then returns it to the full 590. This article marks the cut with option 22,
    // which the shelf does not.
    EXPECT_EQ(shield.Breitekuerzen(50, error), 50);
    EXPECT_EQ(shield.custombreite, 540);
    EXPECT_EQ(SonderBits(shield.sonder), (std::vector<int>{22}));
    EXPECT_EQ(shield.Breitekuerzen(0, error), 0);
    EXPECT_EQ(shield.custombreite, 590);
    EXPECT_TRUE(shield.sonder.none());

    // A double unit has no range of widths: its custom width stays.
    TTesk3Element& doppel = Allowing("12", {{"Artikelname", 36}}, 1000);
    // Option 12 is allowed here, yet it is not used, because the custom width decides which path
    // is taken.
    EXPECT_EQ(doppel.Breitekuerzen(100, error), 0);
    EXPECT_EQ(doppel.custombreite, 1000);
    EXPECT_TRUE(doppel.sonder.none());
}

// The door arrangement alone decides between the cases, since each row allows the same options.
TEST_F(Tesk3SonderTest, ASideBevelIsRefusedWhereADoorOpensUnderTheSlope) {
    struct Case {
        const char* what;
        Fields row;
        TLiRe seite;
        bool ok, offeneTuer;
    };
    // TuerenAnzahl 2 blocks the left side and 3 the right, while the default two-door wardrobe
    // takes a left bevel. Corner 38 refuses the left without any door field, and corner 40 accepts
    // the right even with the value 3 that blocks an ordinary wardrobe.
    const Case cases[] = {
        {"left, door at the left", {{"TuerenAnzahl", 2}}, LRLinks, false, true},
        {"right, door at the left", {{"TuerenAnzahl", 2}}, LRRechts, true, false},
        {"right, door at the right", {{"TuerenAnzahl", 3}}, LRRechts, false, true},
        {"left, corner", {{"Artikelname", 38}}, LRLinks, false, true},
        {"right, corner with a right door",
         {{"Artikelname", 40}, {"TuerenAnzahl", 3}},
         LRRechts,
         true,
         false},
        {"left, two doors", {}, LRLinks, true, false},
    };
    for (const Case& c : cases) {
        Fields row = c.row;
        row.push_back({"SonderErlaubt", "35,38,40"});
        Rows({row});
        TTesk3Element& element = Element(1);
        // Bit 41 is set beforehand and is not in the allowed list. It must survive both outcomes,
        // so a refusal leaves the bits as they were and a success only adds to them: 35 and 38 are
        // taken, 40 is not, although it is allowed.
        element.sonder.set(41);
        // Clears the error of the previous case, which would otherwise satisfy or spoil the
        // Contains check.
        errors = {};
        EXPECT_EQ(element.Abschraegen_Seitlich(false, false, 0, 0, c.seite, errors), c.ok) << c.what;
        EXPECT_EQ(errors.Contains(TKettenFehler::TKFAbschraegungFehlerOffeneSchrankTuerDachschraege),
                  c.offeneTuer)
            << c.what;
        EXPECT_EQ(SonderBits(element.sonder), c.ok ? (std::vector<int>{35, 38, 41}) : (std::vector<int>{41}))
            << c.what;
    }
}

// Option 34 stands for the side bevel and 42 for the back bevel.
TEST_F(Tesk3SonderTest, ASideBevelPushesTheBackBevelAwayWhenAskedAndSaysWhenItHasNone) {
    TTesk3Element& element = Allowing("4,34,42");
    element.sonder.set(42);
    // The height cut that belongs to the back bevel. It has to return to 0 together with bit 42,
    // and the allowed height option 4 stays unset.
    element.HK_SCH_H = 210;
    EXPECT_TRUE(element.Abschraegen_Seitlich(true, true, 0, 0, LRRechts, errors));
    EXPECT_EQ(SonderBits(element.sonder), (std::vector<int>{34}));
    EXPECT_EQ(element.HK_SCH_H, 0);
    EXPECT_TRUE(errors.Empty());

    TTesk3Element& without = Allowing("42");
    // Allowing only the back bevel does not help: the side bevel is refused with its own error.
    EXPECT_FALSE(without.Abschraegen_Seitlich(false, false, 0, 0, LRRechts, errors));
    EXPECT_TRUE(errors.Contains(TKettenFehler::TKFNOSeitlichAbschraegung));

    Rows({{{"Artikelname", 36}}});
    errors = {};
    // The double unit reports success without an allowed side bevel and without an error.
    EXPECT_TRUE(Element(1).Abschraegen_Seitlich(false, false, 0, 0, LRLinks, errors)) << "the double unit";
    EXPECT_TRUE(errors.Empty());
}

TEST_F(Tesk3SonderTest, ABackBevelCutsTheHeightAboveTheSlope) {
    TTesk3Element& element = Allowing("34,42", {{"HoeheN", 201}});
    element.sonder.set(34);
    // The height is 2010 mm and the slope reaches the back at 1800.4, which leaves 209.6 to cut,
    // rounded to 210. The true argument asks for the side bevel set above to be pushed away.
    EXPECT_TRUE(element.Abschraegen_Hinten(false, true, 0, 1800.4f, errors));
    EXPECT_EQ(element.HK_SCH_H, 210);
    EXPECT_EQ(element.hoehenkuerzung(), 210);
    // The plain height cut and the cut for the slope do not add up: with 300 and 210 the result is
    // 300, not 510.
    element.HK_HK = 300;
    EXPECT_EQ(element.hoehenkuerzung(), 300);
    EXPECT_EQ(SonderBits(element.sonder), (std::vector<int>{42})) << "the side bevel pushed away";
    EXPECT_TRUE(errors.Empty());
    // Ties round to even.
    EXPECT_TRUE(element.Abschraegen_Hinten(false, false, 0, 1799.5f, errors));
    // 2010 - 1799.5 is 210.5, and 210 is its even neighbour.
    EXPECT_EQ(element.HK_SCH_H, 210);

    TTesk3Element& without = Allowing("34");
    // Only the side bevel is allowed, so the back bevel is refused and no height cut may be
    // stored.
    EXPECT_FALSE(without.Abschraegen_Hinten(false, false, 0, 1800, errors));
    EXPECT_TRUE(errors.Contains(TKettenFehler::TKFAbschraegungHinten));
    EXPECT_EQ(without.HK_SCH_H, 0);
}

TEST_F(Tesk3SonderTest, AnAngleCutOutTakesTheAllowedCutOutBits) {
    TTesk3Element& element = Allowing("23,47");
    // Bit 21 is not allowed for this article. The cut-out clears it while it sets the allowed 23
    // and 47.
    element.sonder.set(21);
    EXPECT_TRUE(element.Winkelausschnitt(errors));
    EXPECT_EQ(SonderBits(element.sonder), (std::vector<int>{23, 47}));
    EXPECT_TRUE(errors.Empty());

    TTesk3Element& without = Allowing("0");
    EXPECT_FALSE(without.Winkelausschnitt(errors));
    EXPECT_TRUE(errors.Contains(TKettenFehler::TKFWinkelNotwendig));
}

// Bits 21, 23, 35, 40 and 47 go whether or not the article allows them: 35 is in its list, 40 and
// 47 are not. The plinth bit 0 and the depth bit 24 stay, and the slope's height cut returns to 0.
TEST_F(Tesk3SonderTest, TheCollisionResetClearsBevelsAndCutOutsOnly) {
    TTesk3Element& element = Allowing("0,24,35");
    for (const int bit : {0, 21, 23, 24, 35, 40, 47}) element.sonder.set(static_cast<std::size_t>(bit));
    element.HK_SCH_H = 200;
    element.KollisionsSonderAnfertigungenNullen();
    EXPECT_EQ(SonderBits(element.sonder), (std::vector<int>{0, 24}));
    EXPECT_EQ(element.HK_SCH_H, 0);
}

TEST_F(Tesk3SonderTest, TheHeightBitsFollowTheHeightCut) {
    TTesk3Element& element = Allowing("5,8");
    // The cut is written straight to the field, so the bits are out of step until the method runs.
    // It works both ways: a cut of 120 sets the allowed height bits and 0 removes them.
    element.HK_SCH_H = 120;
    element.Hoehenkuerzungsflag_setzen_wegen_Abschraegung();
    EXPECT_EQ(SonderBits(element.sonder), (std::vector<int>{5, 8}));
    element.HK_SCH_H = 0;
    element.Hoehenkuerzungsflag_setzen_wegen_Abschraegung();
    EXPECT_TRUE(element.sonder.none());
}

TEST_F(Tesk3SonderTest, Series70At201CentimetresKeepsItsFixedHeightBits) {
    struct Case {
        Fields row;
        std::vector<int> bits;
    };
    // No cut and no allowed list is given, so these bits come from series, height, article and
    // width alone. Width 50 gives only 4, 90 only 5, and 60 lies between and gets both. Changing
    // the height to 236 or the series to 64 leaves none.
    const Case cases[] = {
        // Widths 51 to 89 keep both bits of type 1: two height-cut lines.
        {{{"BreiteN", 60}}, {4, 5}},  {{{"BreiteN", 50}}, {4}},    {{{"BreiteN", 90}}, {5}},
        {{{"Artikelname", 4}}, {4}},  {{{"Artikelname", 3}}, {7}}, {{{"Artikelname", 45}}, {6}},
        {{{"Artikelname", 49}}, {8}}, {{{"Artikelname", 53}}, {}}, {{{"HoeheN", 236}}, {}},
        {{{"Modellreihe", 64}}, {}},
    };
    for (const Case& c : cases) {
        Fields row = {{"Modellreihe", 70}, {"HoeheN", 201}};
        // The case's fields go after the defaults, so a repeated name such as HoeheN 236 overrides
        // the 201 before it.
        row.insert(row.end(), c.row.begin(), c.row.end());
        Rows({row});
        TTesk3Element& element = Element(1);
        element.Hoehenkuerzungsflag_setzen_wegen_Abschraegung();
        EXPECT_EQ(SonderBits(element.sonder), c.bits) << test::FieldsText(c.row);
    }
}

}  // namespace
}  // namespace kv
