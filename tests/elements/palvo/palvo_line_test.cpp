// Tests of the Palvo sliding-door line check, its message, the undo after placing too many doors, the chain
// logic of frames and shelf runs, and the search for the current slot's guide rail.
#include "elements/palvo/palvo_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "storage/length_format.h"
#include "storage/options.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/palvo_fixture.h"

namespace kv {
namespace {

using E = TPalvoLineObjectError;
using test::PalvoAt;
using test::PalvoChain;
using test::PalvoTeil;
using test::Ref;

// A set keeps no insertion order, so the message tests below can include errors in one order and
// expect their texts in another.
TPalvoLineObjectErrorSet SetOf(std::initializer_list<E> errors) {
    TPalvoLineObjectErrorSet set;
    for (const E e : errors) set.Include(e);
    return set;
}

class PalvoLineTest : public ::testing::Test {
protected:
    // The room of 2500 mm stays below the 2600 mm limit, so no height error mixes into the tests
    // of the other errors.
    void SetUp() override {
        test::PublishPalvoCatalogue(plan);
        plan.Room(1, {.height = 2500});
    }

    // A line of width w with `tueren` doors; the check run on its first door (or the rail).
    TPalvoLineObjectErrorSet Check(std::int32_t w, std::int32_t tueren, PalvoLineCheckResult& result) {
        // The rail takes position 1 and the doors follow from position 2, so a line with 3 doors
        // has 4 elements. Each call lays out chain 1 anew.
        std::vector<PalvoTeil> teile = {{"PS-55", 108}};
        for (int i = 0; i < tueren; ++i) teile.push_back({"PT-19", 1000});
        PalvoChain(plan, teile);
        // Set after the chain is built, since the 108 above is not the length that counts:
        // result.W is expected to equal this value.
        PalvoAt(1).custombreite = w;
        // Starting from a door shows that the check finds the rail by itself. Without doors there
        // is no position 2, so the rail is the starting point.
        return PalvoLineObjectCheck(Ref(1, 1, tueren > 0 ? 2 : 1, 3), result);
    }

    // Members are destroyed in reverse order, so the plan goes before the options and hooks
    // scopes.
    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
};

// Each b in the table equals (W + 35 * (k - 1)) / k cut to whole millimetres, with k the larger of
// d and n. 2400 mm with 2 doors gives k = 3 and 2470 / 3 = 823; with 5 doors it is 2540 / 5 = 508.
// n is the smallest number of doors that keeps b at 1150 or less, held between 2 and 6.
TEST_F(PalvoLineTest, TheCheckDerivesDoorsAndWidthFromTheRail) {
    struct Case {
        // fehler is the exact set, so a row also proves that no further error comes along.
        std::int32_t w, tueren;
        std::int32_t n, b;
        std::initializer_list<E> fehler;
    };
    // A rail of wrong length reports just that: 7000 mm with 30 doors has b = 267, below 500, yet
    // no error for too many doors, and 900 mm without doors does not report too few. The step from
    // 2 to 3 doors lies just above 1150: 2267 mm with 2 doors would give 2302 / 2 = 1151.
    const Case cases[] = {
        {2400, 3, 3, 823, {}},
        {2400, 2, 3, 823, {E::SOE_Zuwenigtueren}},
        {2400, 5, 3, 508, {}},
        {2400, 6, 3, 429, {E::SOE_ZuvieleTueren}},
        {2265, 2, 2, 1150, {}},  // b = 1150 does not call for a third door
        {2267, 2, 3, 779, {E::SOE_Zuwenigtueren}},
        {1930, 4, 2, 508, {}},
        {2360, 5, 3, 500, {}},  // exactly 500 is allowed
        {2359, 5, 3, 499, {E::SOE_ZuvieleTueren}},
        {6000, 6, 6, 1029, {}},
        {6001, 6, 6, 1029, {E::SOE_Zubreit}},
        {7000, 2, 6, 1195, {E::SOE_Zubreit}},
        {7000, 30, 6, 267, {E::SOE_Zubreit}},
        {965, 2, 2, 500, {}},
        {964, 2, 2, 499, {E::SOE_Zuschmal}},
        {900, 2, 2, 467, {E::SOE_Zuschmal}},
        {900, 0, 2, 467, {E::SOE_Zuschmal}},
    };
    for (const Case& c : cases) {
        // A new result for each row, because the check keeps a W it was given when the chain has
        // no rail.
        PalvoLineCheckResult result;
        const TPalvoLineObjectErrorSet set = Check(c.w, c.tueren, result);
        EXPECT_EQ(set, SetOf(c.fehler)) << c.w << " mm, " << c.tueren << " doors";
        EXPECT_EQ(result.W, c.w);
        EXPECT_EQ(result.d, c.tueren);
        EXPECT_EQ(result.n, c.n) << c.w;
        EXPECT_EQ(result.b, c.b) << c.w << " mm, " << c.tueren << " doors";
    }

    // A room above 2600 mm says only that, whatever the line.
    plan.Room(1, {.height = 2700});
    // With 6 doors each of these lines has an error of its own: 900 is too narrow, 2400 gives b =
    // 429 and 7000 is too wide. None of them may appear beside the height error.
    for (const std::int32_t w : {900, 2400, 7000}) {
        PalvoLineCheckResult result;
        EXPECT_EQ(Check(w, 6, result), SetOf({E::SOE_Raumzuhoch})) << w;
    }
    // Exactly 2600 mm still passes; the line of 3 doors is valid, so the empty set depends on the
    // height alone.
    plan.Room(1, {.height = 2600});
    PalvoLineCheckResult result;
    EXPECT_TRUE(Check(2400, 3, result).Empty());
}

// W is input as well as output: a rail overwrites it, and without one the caller's value decides.
// 2000 mm with 2 doors is valid, as 2035 / 2 = 1017 lies between 500 and 1150.
TEST_F(PalvoLineTest, WithoutARailTheWidthStaysAsGiven) {
    PalvoChain(plan, {{"PT-19", 1000}, {"PT-19", 1000}});
    PalvoLineCheckResult result;
    result.W = 2000;
    EXPECT_TRUE(PalvoLineObjectCheck(Ref(1, 1, 1), result).Empty());
    EXPECT_EQ(result.W, 2000);
    EXPECT_EQ(result.d, 2);

    // The element's own check starts from 0: too narrow.
    std::string text;
    EXPECT_EQ(PalvoAt(1).PalvoIllegal(text), SetOf({E::SOE_Zuschmal}));
    EXPECT_NE(text.find("Führungsschiene ist zu kurz"), std::string::npos);
}

// The texts follow a fixed order of the errors: too many doors comes before too few, although the
// set is built the other way round. An empty set gives an empty string.
TEST_F(PalvoLineTest, TheMessageJoinsTheTextsInTheirOrder) {
    EXPECT_EQ(PalvoLineObjectErrorText({}), "");
    EXPECT_EQ(PalvoLineObjectErrorText(SetOf({E::SOE_Zuwenigtueren, E::SOE_ZuvieleTueren})),
              "Sie können keine weiteren Türen mehr in diese Führungsschiene setzen. Die Mindestbreite einer "
              "Schiebetür beträgt " +
                  FormatLength(500, true) + ".\n\r Außerdem: Sie haben nicht ausreichend Türen eingesetzt.");
    EXPECT_EQ(PalvoLineObjectErrorText(SetOf({E::SOE_Raumzuhoch})),
              "Der Raum ist zu hoch. Schiebetüren sind nur bis zu einer Höhe von 2,60 m möglich");
    // The expected lengths go through FormatLength under these same options and so follow METRICS,
    // while the room height of 2.60 m is fixed text.
    Option.LANGUAGE = TLanguage::English;
    Option.METRICS = 0;
    EXPECT_EQ(
        PalvoLineObjectErrorText(SetOf({E::SOE_Zubreit, E::SOE_Zuschmal})),
        "No planning possible with these settings. The maximum length for the whole sliding-doors unit is " +
            FormatLength(6000, true) +
            ".\n\r Außerdem: The sliding track is too short. The minimum length to insert at least 2 doors "
            "here is " +
            FormatLength(965, true) + ".");
    // The given English, its misspellings mended ("canot", "doord", "You room") and nothing reworded.
    EXPECT_EQ(
        PalvoLineObjectErrorText(SetOf({E::SOE_ZuvieleTueren, E::SOE_Raumzuhoch})),
        "You cannot place more doors into this sliding track. The minimum width for a sliding door is " +
            FormatLength(500, true) +
            ".\n\r Außerdem: Your room is too high. Sliding doors can only be planned with a maximum "
            "room height of 2.60 m.");
}

// The return value and the text are separate answers: too many doors gives true and too few gives
// false, but text is filled in both cases. A caller must not take a filled text as a sign that
// something was undone.
TEST_F(PalvoLineTest, OnlyTooManyDoorsAreUndone) {
    PalvoLineCheckResult result;
    // Called for the chain it lays out, a rail and 6 doors, so the last door stands at position 7.
    Check(2400, 6, result);
    std::string text;
    EXPECT_TRUE(PalvoAt(7).IllegalAndUndo(text));
    EXPECT_EQ(text, PalvoLineObjectErrorText(SetOf({E::SOE_ZuvieleTueren})));

    Check(2400, 2, result);
    // Emptied so that the message compared below can come only from the second call.
    text.clear();
    EXPECT_FALSE(PalvoAt(2).IllegalAndUndo(text));
    EXPECT_EQ(text, PalvoLineObjectErrorText(SetOf({E::SOE_Zuwenigtueren}))) << "what the check put there";

    // A piece outside a line is never checked.
    test::PalvoChain(plan, {{"PW-51", 970}});
    text = "unchanged";
    EXPECT_TRUE(PalvoAt(1).PalvoIllegal(text).Empty());
    EXPECT_FALSE(PalvoAt(1).IllegalAndUndo(text));
    EXPECT_EQ(text, "unchanged");
}

// The frame at position 2 has one door field and the one at position 3 has two, so the first alone
// breaks the rule.
TEST_F(PalvoLineTest, AnUnmarkedFrameNeedsTwoDoorFields) {
    PalvoChain(plan, {{"PS-55", 108}, {"PR-32", 1000}, {"PR-32", 1000}});
    PalvoAt(2).theZubehoer->AddZub(test::kZubTuerfeld, 1, TMRPalvo);
    PalvoAt(3).theZubehoer->AddZub(test::kZubTuerfeld, 2, TMRPalvo);
    EXPECT_TRUE(PalvoKettenLogik(1, 1, {}).Contains(TKettenFehler::TKFMin2Tuerfelder));
    // Each error is one bit at the place of its enum value; comparing all bits proves that no
    // other error is set with it.
    EXPECT_EQ(PalvoKettenLogik(1, 1, {}).bits, 1u << static_cast<unsigned>(TKettenFehler::TKFMin2Tuerfelder));
    // Marking the frame with the single field lifts the error, though its accessories are
    // unchanged.
    MarkedListSet(Ref(1, 1, 2));
    EXPECT_TRUE(PalvoKettenLogik(1, 1, {}).Empty());
}

// The chain logic replaces the row number inside an existing shelf entry. The entry keeps its
// place in the list, and the drawer insert beside it is left alone.
TEST_F(PalvoLineTest, ShelvesFollowTheirPanelsWidth) {
    PalvoChain(plan, {{"PW-51", 970}, {"PW-51", 970}});
    TPalvoElement& panel = PalvoAt(1);
    panel.theZubehoer->AddZub(test::kZubFachbodenNachMass, 1, TMRPalvo);
    panel.theZubehoer->AddZub(test::kZubSchubkasten97, 1, TMRPalvo);
    PalvoKettenLogik(1, 1, {});
    EXPECT_EQ(panel.theZubehoer->Entry(1).zIndex, test::kZubFachboden97) << "the standard shelf of 97 cm";
    EXPECT_EQ(panel.theZubehoer->Entry(2).zIndex, test::kZubSchubkasten97);
    EXPECT_EQ(panel.RegalWangenTyp, TTRW97);

    // urbreite stays 970, so the panel now counts as cut to 800 and its shelf returns to the one
    // made to measure: the exchange works in both directions.
    panel.custombreite = 800;
    PalvoKettenLogik(1, 1, {});
    EXPECT_EQ(panel.theZubehoer->Entry(1).zIndex, test::kZubFachbodenNachMass);

    // Without a standard shelf of that width the entry stays.
    panel.urbreite = 490;
    panel.custombreite = 490;
    PalvoKettenLogik(1, 1, {});
    EXPECT_EQ(panel.theZubehoer->Entry(1).zIndex, test::kZubFachbodenNachMass);
    EXPECT_EQ(panel.RegalWangenTyp, TTRW97) << "a panel kind of 5..9 stays";
}

TEST_F(PalvoLineTest, ACornerPanelGetsOneCornerPost) {
    PalvoChain(plan, {{"PW-51", 560}, {"PW-51", 970}});
    PalvoKettenLogik(1, 1, {});
    // The second run must recognise the post added by the first; otherwise the list would hold
    // two.
    PalvoKettenLogik(1, 1, {});
    TPalvoElement& ecke = PalvoAt(1);
    EXPECT_EQ(ecke.RegalWangenTyp, TTRWEck);
    ASSERT_EQ(ecke.theZubehoer->zubCount, 1);
    EXPECT_EQ(ecke.theZubehoer->Entry(1).zIndex, test::kZubEckstollen);
}

// The closing panel has no accessories, so a run whose last panel carries a shelf gets one more
// panel, here at position 3. A later run takes that panel as the end and adds none.
TEST_F(PalvoLineTest, TheRunEndsWithOneClosingPanelAtItsNeighboursHeight) {
    const test::ElementClassesScope classes;
    std::vector<std::string> gebaut;
    // Notes the number of each chain whose meshes are built. The vector is captured by reference
    // and has to outlive every call of the hook.
    ElementsHooks().KetteBuildMeshes = [&](TKette& kette) {
        gebaut.push_back(std::to_string(kette.KettenNr));
    };
    PalvoChain(plan, {{"PW-51", 970}, {"PW-51", 600}});
    // Only the first panel has 250 while the second stays at 0, so the 0 expected below shows that
    // the height comes from the direct neighbour and not from the start of the run.
    PalvoAt(1).HK_HK = 250;
    PalvoAt(2).theZubehoer->AddZub(test::kZubFachbodenNachMass, 2, TMRPalvo);

    EXPECT_TRUE(PalvoKettenLogik(1, 1, {}).Empty());
    // Held by reference, so the count checked after the second run is the chain's current one.
    const TKette& kette = Kojen.Koje[1].Ketten[1];
    ASSERT_EQ(kette.ElementCount, 3);
    TPalvoElement& letzte = PalvoAt(3);
    EXPECT_EQ(letzte.indexID, test::PalvoRow("PW-51"));
    EXPECT_EQ(letzte.RegalWangenTyp, TTRWLetzte);
    EXPECT_EQ(letzte.theZubehoer->zubCount, 0);
    EXPECT_EQ(letzte.ownPosition, Ref(1, 1, 3));
    EXPECT_EQ(letzte.HK_HK, 0) << "the height of its left neighbour";
    EXPECT_EQ(PalvoAt(2).RegalWangenTyp, TTRWWangenkombi) << "600 is no standard width";
    EXPECT_EQ(gebaut, std::vector<std::string>{"1"});

    PalvoAt(2).HK_HK = 400;
    PalvoKettenLogik(1, 1, {});
    EXPECT_EQ(kette.ElementCount, 3) << "the closing panel carries no accessories";
    EXPECT_EQ(PalvoAt(3).HK_HK, 400);
    EXPECT_EQ(PalvoAt(3).RegalWangenTyp, TTRWLetzte);
}

// The search clears ref when it finds nothing, so an old value never survives. Chain 1 is passed
// over because of its series, chain 3 gives its first rail at position 2, and once chain 3 is
// unused the search goes on to chain 4.
TEST_F(PalvoLineTest, TheRailOfTheCurrentSlotIsFoundInTheSlidingDoorSeries) {
    TElement ref = Ref(2, 2, 2);
    FindPalvoSchwebetuerElement(ref);
    EXPECT_EQ(ref, TElement{});

    PalvoChain(plan, {{"PS-55", 108}}, 1, TMRPalvo);
    PalvoChain(plan, {{"PT-19", 1000}, {"PS-55", 108}, {"PS-55", 108}}, 3, TMRWennsby);
    PalvoChain(plan, {{"PS-55", 108}}, 4, TMRZenta3);
    FindPalvoSchwebetuerElement(ref);
    EXPECT_EQ(ref, Ref(1, 3, 2));
    Kojen.Koje[1].Ketten[3].used = false;
    FindPalvoSchwebetuerElement(ref);
    EXPECT_EQ(ref, Ref(1, 4, 1));
}

}  // namespace
}  // namespace kv
