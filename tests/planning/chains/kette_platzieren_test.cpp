// Placing elements in a chain and taking them out: the opened place and the renumbering, the full chain,
// a series without an element class, the placeholder's width prompt, the chain's start pose steps, and
// the removal with its partners and the Palvo family's rules.
#include "planning/chains/kette_platzieren.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "support/followed_pieces.h"
#include "support/palvo_fixture.h"
#include "support/placing_fixture.h"

namespace kv {
namespace {

using test::FakeElement;
using test::Ref;

// A wardrobe and a placeholder of series 24 (rows 1 and 2).
constexpr std::string_view kReihe24 =
    "general Modellreihe=24 Modellnummer=T Artikelnummer=T-20 Artikelname=20 Breite=500 Hoehe=2000 "
    "Tiefe=600\n"
    "general Modellreihe=24 Modellnummer=PH Artikelnummer=PH-67 Artikelname=67\n";

// The tests compare object addresses as well as counts, so a chain that has the right length but
// holds copied or swapped elements still fails.
class KettePlatzieren : public test::PlacingTest {
protected:
    // The chain sits in the same slot in each test that uses this helper, so its elements can be
    // written out as Ref(1, 1, 1) to Ref(1, 1, count).
    TKette& Chain(std::int32_t count) { return plan.FakeChain(1, 1, TMRTuvikA, count); }

    // The objects of the chain in order.
    static std::vector<TMorvelElement*> Objects(const TKette& kette) {
        // Plain pointers for comparing identity: the chain keeps ownership, so one taken before a
        // removal may be compared afterwards but not followed. The chain counts from 1 and this
        // vector from 0, so Elements[i] is found at index i - 1.
        std::vector<TMorvelElement*> objects;
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i) objects.push_back(kette.Elements[i].get());
        return objects;
    }
};

TEST_F(KettePlatzieren, InsertionOpensThePlaceAndRenumbersTheElementsMarksAndTheFollowedReference) {
    TKette& kette = Chain(5);
    const std::vector<TMorvelElement*> vorher = Objects(kette);
    // The marks lie on either side of the place opened at 3: the one on 3 has to move to 4, the
    // one on 2 has to stay.
    MarkedListSet(Ref(1, 1, 3));
    MarkedListAdd(Ref(1, 1, 2));
    // A plain reference held by the caller. It goes in by reference and comes back renumbered,
    // here from 5 to 6, because its element now stands one place further on.
    TElement weiter = Ref(1, 1, 5);
    TElement result;
    KettePlaceElementAt(kette, {.katalogIndex = 7, .position = 3, .userBreite = 450}, result, weiter);

    EXPECT_EQ(result, Ref(1, 1, 3));
    ASSERT_EQ(kette.ElementCount, 6);
    EXPECT_EQ(kette.Elements[1].get(), vorher[0]);
    EXPECT_EQ(kette.Elements[2].get(), vorher[1]);
    // The former elements 3 to 5 now stand at 4 to 6. With i = 3 this compares Elements[4] with
    // vorher[2], the former third element.
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(kette.Elements[i + 1].get(), vorher[static_cast<std::size_t>(i - 1)]);
    ASSERT_EQ(creators.calls.size(), 1u);
    // The creator is told the final place of the new element, the number that belonged to another
    // element before the insertion.
    EXPECT_EQ(creators.calls[0].at, Ref(1, 1, 3));
    EXPECT_EQ(creators.calls[0].userBreite, 450);
    EXPECT_EQ(kette.Elements[3]->ownPosition, Ref(1, 1, 3));
    EXPECT_TRUE(MarkedListContains(Ref(1, 1, 4)));  // the marked element moved on with its reference
    EXPECT_TRUE(MarkedListContains(Ref(1, 1, 2)));
    EXPECT_FALSE(MarkedListContains(Ref(1, 1, 3)));
    EXPECT_EQ(weiter, Ref(1, 1, 6));
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// FollowChain gives one followed piece for each of the four elements. The second argument of
// Follows says whether the piece should be gone, so false demands that the reference still leads
// to the same object: the first stays at 1, the others go from 2, 3 and 4 to 3, 4 and 5.
TEST_F(KettePlatzieren, AFollowedReferenceKeepsItsPieceWhenAnElementGoesInBeforeIt) {
    TKette& kette = Chain(4);
    std::vector<test::FollowedPiece> pieces = test::FollowChain(kette);
    TElement weiter, result;
    KettePlaceElementAt(kette, {.katalogIndex = 7, .position = 2}, result, weiter);
    ASSERT_EQ(result, Ref(1, 1, 2));
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_TRUE(test::Follows(pieces[i], false)) << i + 1;
}

// The requested position 7 has no meaning in an empty chain and becomes 1. The chain's own pose is
// changed as well, because startPoseAnwenden is set.
TEST_F(KettePlatzieren, AnEmptyChainTakesTheElementAtOneAndItsStartPoseWhenAsked) {
    TKette& kette = Chain(0);
    // The chain begins with a heading of 90 and the start pose brings another 90, which gives the
    // 180 expected below.
    kette.position.gier = 90.0f;
    TElement weiter, result;
    T3DObject start;
    start.Coord = MakeVector(100.0f, 0.0f, 0.0f);
    start.gier = 90.0f;
    KettePlaceElementAt(kette,
                        {.katalogIndex = 1, .position = 7, .startPose = start, .startPoseAnwenden = true},
                        result, weiter);
    EXPECT_EQ(result, Ref(1, 1, 1));
    EXPECT_EQ(kette.ElementCount, 1);
    // Turned by its own heading, then into the chain's: 100 along x ends up 100 along x again.
    EXPECT_NEAR(kette.position.Coord.x, 100.0f, 1e-3f);
    EXPECT_NEAR(kette.position.Coord.z, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(kette.position.gier, 180.0f);  // after the marked element: the headings add
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The two ends are treated differently: 9 in a chain of two is brought back to 3, the first free
// place, while 0 raises instead of being raised to 1.
TEST_F(KettePlatzieren, APlaceBeyondTheEndAppendsAndAPlaceBelowOneIsARangeError) {
    TKette& kette = Chain(2);
    TElement weiter, result;
    KettePlaceElementAt(kette, {.katalogIndex = 1, .position = 9}, result, weiter);
    EXPECT_EQ(result, Ref(1, 1, 3));
    EXPECT_EQ(kette.ElementCount, 3);
    EXPECT_THROW(KettePlaceElementAt(kette, {.katalogIndex = 1, .position = 0}, result, weiter), ERangeError);
    // The count still includes the element appended before, and the refused call has neither added
    // one nor left an opened place behind.
    EXPECT_EQ(kette.ElementCount, 3);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// Fifty is the capacity of a chain. Opening a place at 3 would have to push element 50 out, so the
// call has to give up before it shifts anything.
TEST_F(KettePlatzieren, AFullChainPlacesNothingAndLeavesElementFiftyAlone) {
    TKette& kette = Chain(50);
    TMorvelElement* letztes = kette.Elements[50].get();
    // The result starts out naming a real element, so finding it empty afterwards shows that the
    // call clears it and doesn't merely leave it untouched.
    TElement weiter, result = Ref(1, 1, 1);
    KettePlaceElementAt(kette, {.katalogIndex = 1, .position = 3}, result, weiter);
    EXPECT_TRUE(ElementIsEmpty(result));
    EXPECT_EQ(kette.ElementCount, 50);
    EXPECT_EQ(kette.Elements[50].get(), letztes);
    // The refusal comes before the creator is asked, so no object is made that would then have
    // nowhere to go.
    EXPECT_TRUE(creators.calls.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The place is opened before it is known whether the series yields an object. When none comes, the
// shift has to be undone, in an empty chain as well as in one with elements behind the place.
TEST_F(KettePlatzieren, NoObjectForTheSeriesClosesThePlaceAgain) {
    for (const int count : {0, 3}) {
        TKette& kette = plan.FakeChain(1, 2, TMRWerbemittel, count);
        const std::vector<TMorvelElement*> vorher = Objects(kette);
        // The mark sits on the very place that is opened: 1 in the empty chain, where position 2
        // is brought down to 1, and 2 in the chain of three.
        MarkedListSet(Ref(1, 2, count == 0 ? 1 : 2));
        TElement weiter, result;
        KettePlaceElementAt(kette, {.katalogIndex = 1, .position = 2}, result, weiter);
        EXPECT_TRUE(ElementIsEmpty(result)) << count;
        EXPECT_EQ(Objects(kette), vorher) << count;
        // The order of the objects alone is not enough: opening the place also renumbers the
        // elements behind it, so their ownPosition has to be set back too.
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
            EXPECT_EQ(kette.Elements[i]->ownPosition, Ref(1, 2, i));
        EXPECT_TRUE(test::PlanInvariantsHold()) << count;
    }
}

TEST_F(KettePlatzieren, ACreationThatRaisesLeavesTheChainAsItWas) {
    TKette& kette = Chain(3);
    const std::vector<TMorvelElement*> vorher = Objects(kette);
    // The exception comes from inside the creation, when the place at 2 is already open. It has to
    // reach the caller, but only after the elements behind have been moved back.
    creators.setUp = [](FakeElement&, const test::FakeCreators::Call&) { throw ERangeError(); };
    TElement weiter, result;
    EXPECT_THROW(KettePlaceElementAt(kette, {.katalogIndex = 1, .position = 2}, result, weiter), ERangeError);
    EXPECT_EQ(Objects(kette), vorher);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// Below 1 cm the field goes back to 1, above the widest placeholder every family draws and keeps as typed
// (1000 cm, the widest a placeholder allows) to that width; each time "Ungültige Eingabe".
TEST_F(KettePlatzieren, APlaceholderAsksForItsWidthUntilItLiesWithinOneCentimetreAndTheWidestItKeeps) {
    // The prompt counts in centimetres and userBreite in millimetres, so the widest placeholder,
    // 1000 cm, reaches the creator as 10000.
    EXPECT_EQ(kPlatzhalterBreiteMaxCm, 1000);
    plan.catalogue.Publish(kReihe24, test::RowOrder::AsGiven);
    TKette& kette = Chain(1);
    // The answers are used up in order: 0 is too small and sets the field back to 1, 30000000 and
    // 1001 are too large and set it to 1000, and the last 1000 is accepted. That makes four
    // questions and three messages.
    fake.zahlen = {0, 30000000, 1001, 1000};
    TElement weiter, result;
    // The two references stand in the other order than in KettePlaceElementAt: here weiter comes
    // before result. Both are TElement, so swapping them would compile without complaint.
    KettePlaceNewElement(kette, 2, 2, -1, weiter, result);

    EXPECT_EQ(result, Ref(1, 1, 2));
    std::vector<std::int32_t> vorgaben;
    for (const EdNumberFrage& frage : fake.fragen) {
        EXPECT_EQ(frage.caption, "Platzhalter einfügen");
        EXPECT_EQ(frage.frage, "Bitte geben Sie eine Breite ein (mindestens 1 cm)");
        vorgaben.push_back(frage.vorgabe);
    }
    // The proposal shown in each question: 1 at the start, 1 after the answer 0, then 1000 after
    // each of the two answers that were too large.
    EXPECT_EQ(vorgaben, (std::vector<std::int32_t>{1, 1, 1000, 1000}));
    EXPECT_EQ(Shown(), std::vector<std::string>(3, "Ungültige Eingabe"));
    ASSERT_EQ(creators.calls.size(), 1u);
    EXPECT_EQ(creators.calls[0].userBreite, 10000);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// A number argument within the bounds is the width without a question; one outside asks.
TEST_F(KettePlatzieren, APlaceholdersNumberArgumentIsTakenOnlyWithinTheBounds) {
    plan.catalogue.Publish(kReihe24, test::RowOrder::AsGiven);
    TKette& kette = Chain(1);
    // One answer is enough, since the number 1000 is taken as it is. The second call brings 1001,
    // one above the limit, so it asks and gets 45 cm, which is 450 mm.
    fake.zahlen = {45};
    TElement weiter, result;
    KettePlaceNewElement(kette, 2, 2, 1000, weiter, result);
    KettePlaceNewElement(kette, 2, 2, 1001, weiter, result);
    EXPECT_EQ(fake.fragen.size(), 1u);
    ASSERT_EQ(creators.calls.size(), 2u);
    EXPECT_EQ(creators.calls[0].userBreite, 10000);
    EXPECT_EQ(creators.calls[1].userBreite, 450);
}

// Cancelling has to leave the chain without a half-opened place, and the number argument means
// something else for an article that is not a placeholder.
TEST_F(KettePlatzieren, CancelInTheWidthPromptPlacesNothingAndAnOrdinaryArticleAsksNothing) {
    plan.catalogue.Publish(kReihe24, test::RowOrder::AsGiven);
    TKette& kette = Chain(1);
    TElement weiter, result;
    KettePlaceNewElement(kette, 2, 2, -1, weiter, result);  // the empty queue cancels
    // A cancelled placement still names the chain, but with element 0. ElementIsEmpty counts that
    // as empty, so callers should test with it and not compare against a default TElement.
    EXPECT_EQ(result, Ref(1, 1, 0));
    EXPECT_TRUE(ElementIsEmpty(result));
    EXPECT_EQ(kette.ElementCount, 1);

    // For the wardrobe the number goes through unchanged, 620 stays 620, whereas a placeholder's
    // number is multiplied by ten.
    KettePlaceNewElement(kette, 1, 1, 620, weiter, result);
    EXPECT_EQ(result, Ref(1, 1, 1));
    // The one prompt counted here is the cancelled one above; the wardrobe has added none.
    EXPECT_EQ(fake.Count("TForm_EdNumber"), 1);
    ASSERT_EQ(creators.calls.size(), 1u);
    EXPECT_EQ(creators.calls[0].userBreite, 620);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The return value of the rule decides who finishes the work: false means the rule has dealt with
// it and its neu is the result, true means the normal placement goes on with whatever the rule has
// written into platz.
TEST_F(KettePlatzieren, TheSeriesRuleMayFinishThePlacementItself) {
    plan.catalogue.Publish(kReihe24, test::RowOrder::AsGiven);
    TKette& kette = Chain(1);
    PlanningSeams().KettenSerienRegeln = [](TKette&, KettenPlatzierung& platz, TElement&, TElement& neu) {
        if (platz.zahl == 0) {
            neu = Ref(1, 1, 1);  // an attachment to the element there
            return false;
        }
        // Changing platz redirects the placement that follows, so the element ends up at 1.
        platz.position = 1;
        return true;
    };
    TElement weiter, result;
    KettePlaceNewElement(kette, 1, 2, 0, weiter, result);
    EXPECT_EQ(result, Ref(1, 1, 1));
    // The result names an existing element and the count is still 1: after false, nothing is
    // created or inserted.
    EXPECT_EQ(kette.ElementCount, 1);
    KettePlaceNewElement(kette, 1, 2, 5, weiter, result);
    EXPECT_EQ(result, Ref(1, 1, 1));
    // This time the rule returned true, so the chain grows from 1 to 2.
    EXPECT_EQ(kette.ElementCount, 2);
}

TEST_F(KettePlatzieren, MoveBackApplyStartPoseAndCentringTurnIntoTheChainsHeading) {
    TKette& kette = Chain(1);
    auto& erstes = plan.Fake(Ref(1, 1, 1));
    // Width and depth are needed for the centring at the end, which works with their halves, 500
    // and 300.
    erstes.breite = 1000;
    erstes.tiefe1 = 600;
    T3DObject p;
    p.Coord = MakeVector(500.0f, 0.0f, 0.0f);

    kette.position.Coord = MakeVector(0.0f, 0.0f, 5000.0f);
    kette.position.gier = 90.0f;  // along the wall x = 0, running toward z = 0
    // The offset is turned into the chain's heading and then taken away. At 90 degrees, 500 along
    // x becomes 500 toward smaller z, so moving back raises z from 5000 to 5500 and leaves x at 0.
    KetteMoveBack(kette, p);
    EXPECT_NEAR(kette.position.Coord.x, 0.0f, 1e-3f);
    EXPECT_NEAR(kette.position.Coord.z, 5500.0f, 1e-3f);
    EXPECT_FLOAT_EQ(kette.position.gier, 90.0f);

    p.gier = 120.0f;
    p.Coord = {};
    // MoveBack subtracts the heading: 90 less 120 is -30, which is brought into range as 330. The
    // zero offset leaves the place alone.
    KetteMoveBack(kette, p);
    EXPECT_FLOAT_EQ(kette.position.gier, 330.0f);
    Option.INSERTION = 0;
    p.gier = 330.0f;
    // With INSERTION at 0 the start pose is subtracted: 330 less 330 is 0. Adding the headings, as
    // in the empty chain test above, would give 660 and so 300.
    KetteApplyStartPose(kette, p);
    EXPECT_FLOAT_EQ(kette.position.gier, 0.0f);
    // A heading far out (a damaged file's) comes into range too: 1e30, which 330 less leaves as it is, is
    // 120 beyond whole turns.
    kette.position.gier = 1e30f;
    KetteMoveBack(kette, p);
    EXPECT_FLOAT_EQ(kette.position.gier, 120.0f);

    // The chain's place is the room's middle less half its extent on either axis. Lengthways that
    // is 500 in x and 300 in z, and for the quarter turns the two change over: 1500 + 500 and 1700
    // + 300 both give 2000, 2200 + 300 and 2000 + 500 both give 2500. A heading of 180 gives the
    // same place as 0, and 270 the same as 90.
    for (const float gier : {0.0f, 90.0f, 180.0f, 270.0f}) {
        kette.position.gier = gier;
        KetteCenterInRoom(kette, Kojen.Koje[1].Raum);
        const bool quer = gier == 90.0f || gier == 270.0f;
        EXPECT_FLOAT_EQ(kette.position.Coord.x, quer ? 1700.0f : 1500.0f) << gier;
        EXPECT_FLOAT_EQ(kette.position.Coord.z, quer ? 2000.0f : 2200.0f) << gier;
    }
}

// ---- Removal
// -----------------------------------------------------------------------------------------------

TEST_F(KettePlatzieren, RemovingTheOnlyElementFreesTheChain) {
    TKette& kette = Chain(1);
    MarkedListSet(Ref(1, 1, 1));
    // The return value tells whether the chain itself has gone. After true the slot can still be
    // read, but it is unused and holds no elements.
    EXPECT_TRUE(KetteDeleteElement(kette, Ref(1, 1, 1)));
    EXPECT_FALSE(kette.used);
    EXPECT_EQ(kette.ElementCount, 0);
    EXPECT_TRUE(MarkedListIsEmpty());
    // Emptying the slot is not enough: the element object has to be destroyed as well.
    EXPECT_EQ(FakeElement::Alive(), 0);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KettePlatzieren, RemovingAnElementEmptiesItsFollowedReferenceAndTheOnesBehindKeepTheirPieces) {
    TKette& kette = Chain(4);
    std::vector<test::FollowedPiece> pieces = test::FollowChain(kette);
    // Of the four pieces, the one at index 1 is element 2 and has to lose its reference. Elements
    // 3 and 4 move to 2 and 3, and their references go with them.
    EXPECT_FALSE(KetteDeleteElement(kette, Ref(1, 1, 2)));
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_TRUE(test::Follows(pieces[i], i == 1)) << i + 1;
}

TEST_F(KettePlatzieren, RemovingOneOfALinkedPairTakesItsPartnerInItsOwnChain) {
    TKette& a = Chain(3);
    TKette& b = plan.FakeChain(1, 2, TMRTuvikA, 2);
    // The link is kept on both sides, and each half names the other by its full reference, chain
    // included. That is how the removal finds a partner outside the chain it was called for.
    a.Elements[2]->memberOfSetElement = Ref(1, 2, 2);
    b.Elements[2]->memberOfSetElement = Ref(1, 1, 2);
    TMorvelElement* drittes = a.Elements[3].get();
    MarkedListSet(Ref(1, 1, 3));
    TElement weiter = Ref(1, 1, 3);

    // Unlike KetteDeleteElement, this variant also corrects a reference held by the caller: weiter
    // goes from 3 to 2 with its element. False means that chain a lives on; the partner's removal
    // shows in b, which drops to one element.
    EXPECT_FALSE(KetteDeleteElementAdjust(a, Ref(1, 1, 2), weiter));
    EXPECT_EQ(a.ElementCount, 2);
    EXPECT_EQ(a.Elements[2].get(), drittes);
    EXPECT_EQ(drittes->ownPosition, Ref(1, 1, 2));
    EXPECT_EQ(b.ElementCount, 1);
    EXPECT_EQ(weiter, Ref(1, 1, 2));
    EXPECT_TRUE(MarkedListContains(Ref(1, 1, 2)));
    EXPECT_TRUE(test::PlanInvariantsHold());

    // A pair inside one chain: the partner follows the move before it goes.
    a.Elements[1]->memberOfSetElement = Ref(1, 1, 2);
    a.Elements[2]->memberOfSetElement = Ref(1, 1, 1);
    // Taking out element 1 moves its partner from 2 to 1, so the link has to be read as the new
    // place. With both gone the chain is empty and the call returns true.
    EXPECT_TRUE(KetteDeleteElement(a, Ref(1, 1, 1)));
    EXPECT_FALSE(a.used);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KettePlatzieren, RemovingOneHalfOfASubElementPairRemovesExactlyOnePartner) {
    TKette& kette = Chain(1);
    // Four subelements with the same article form two pairs, 1 with 2 and 3 with 4. Matching by
    // article alone would find too many, so memberOfSet has to tell the halves apart.
    const bool imSet[] = {false, true, false, true};
    for (int n = 1; n <= 4; ++n) {
        auto& sub = plan.Sub(Ref(1, 1, 1, n));
        sub.texts.modelNumber = "G";
        sub.texts.articleNumber = "G-1";
        sub.memberOfSet = imSet[n - 1];
    }
    MarkedListSet(Ref(1, 1, 1, 4));
    TElement weiter = Ref(1, 1, 1, 3);
    // Subelement 1 goes and takes 2 along. The second pair moves from 3 and 4 to 1 and 2, which is
    // why weiter ends at 1 and the mark at 2; had 4 been taken as the partner, weiter would have
    // ended at 2.
    EXPECT_FALSE(KetteDeleteElementAdjust(kette, Ref(1, 1, 1, 1), weiter));

    TMorvelElement& halter = *kette.Elements[1];
    ASSERT_EQ(halter.SubElementCount, 2);
    EXPECT_FALSE(halter.SubElements[1]->memberOfSet);
    EXPECT_TRUE(halter.SubElements[2]->memberOfSet);
    EXPECT_EQ(halter.SubElements[2]->ownPosition, Ref(1, 1, 1, 2));
    EXPECT_EQ(weiter, Ref(1, 1, 1, 1));
    EXPECT_EQ(MarkedListFirst(), Ref(1, 1, 1, 2));
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The fifth number of the reference reaches one level deeper. The holder and the chain both stay,
// so the call returns false, and the sibling moves from 2 to 1 inside the same subelement.
TEST_F(KettePlatzieren, ASubSubElementGoesAloneAndItsSiblingsMoveDown) {
    TKette& kette = Chain(1);
    plan.Sub(Ref(1, 1, 1, 1));
    plan.Sub(Ref(1, 1, 1, 1, 1));
    plan.Sub(Ref(1, 1, 1, 1, 2));
    EXPECT_FALSE(KetteDeleteElement(kette, Ref(1, 1, 1, 1, 1)));
    TMorvelElement& sub = *kette.Elements[1]->SubElements[1];
    ASSERT_EQ(sub.SubElementCount, 1);
    EXPECT_EQ(sub.SubElements[1]->ownPosition, Ref(1, 1, 1, 1, 1));
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// These tests use real TPalvoElement objects made from catalogue rows, since the removal rules of
// the family depend on which article an element is.
class PalvoEntfernen : public KettePlatzieren {
protected:
    PalvoEntfernen() { plan.catalogue.Publish(std::string(test::kPalvoGeneral), test::RowOrder::AsGiven); }

    // Chain 1 of series 5 holding Palvo elements of the articles.
    TKette& PalvoChain(const std::vector<std::string_view>& artikel) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        for (const std::string_view a : artikel)
            elements.push_back(std::make_unique<TPalvoElement>(test::GeneralRowOf(a), 0, 0, TElement{}));
        // The finished elements are handed over to the plan; the local vector must not be used
        // after this.
        return plan.Chain(1, 1, TMRPalvo, std::move(elements));
    }
};

// A shelf panel doesn't leave a single other element behind: with two in the chain both go, and
// the result is the same as for removing the last element.
TEST_F(PalvoEntfernen, AShelfPanelWithOneOtherLeftFreesBothAndTheChain) {
    TKette& kette = PalvoChain({"PW-51", "PE-53"});
    MarkedListSet(Ref(1, 1, 2));
    EXPECT_TRUE(KetteDeleteElement(kette, Ref(1, 1, 1)));
    EXPECT_FALSE(kette.used);
    EXPECT_TRUE(MarkedListIsEmpty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The guide rail is PS-55 at place 2. The marks lie before and behind it, so both directions of
// the clearing are covered.
TEST_F(PalvoEntfernen, TheGuideRailFreesEveryElementAndNoMarkStays) {
    TKette& kette = PalvoChain({"PT-19", "PS-55", "PR-32", "PE-53"});
    MarkedListSet(Ref(1, 1, 1));
    MarkedListAdd(Ref(1, 1, 4));
    EXPECT_TRUE(KetteDeleteElement(kette, Ref(1, 1, 2)));
    EXPECT_FALSE(kette.used);
    EXPECT_TRUE(MarkedListIsEmpty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// A door takes nothing along, even with another door beside it. The mark follows its element from
// 3 to 2.
TEST_F(PalvoEntfernen, ADoorGoesAloneAndTheOthersMoveDown) {
    TKette& kette = PalvoChain({"PT-19", "PT-20", "PE-53"});
    MarkedListSet(Ref(1, 1, 3));
    EXPECT_FALSE(KetteDeleteElement(kette, Ref(1, 1, 1)));
    ASSERT_EQ(kette.ElementCount, 2);
    EXPECT_EQ(kette.Elements[1]->ownPosition, Ref(1, 1, 1));
    EXPECT_EQ(MarkedListFirst(), Ref(1, 1, 2));
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// Every piece a removal takes along empties the references on it, the followed ones and the caller's (on
// the last piece); the pieces that stay are still named wherever they moved.
TEST_F(PalvoEntfernen, TheReferencesOnEveryPieceTakenAlongAreEmptied) {
    // The shelf panel appears three times: with one other element it takes that one along, whether
    // it stands before or behind, and with three others it goes alone.
    const struct {
        const char* name;
        std::vector<std::string_view> artikel;
        std::int32_t pos;       // the piece removed
        std::vector<bool> weg;  // the pieces that go with it
    } faelle[] = {
        {"a shelf panel, one left behind it", {"PW-51", "PE-53"}, 1, {true, true}},
        {"a shelf panel, one left before it", {"PE-53", "PW-51"}, 2, {true, true}},
        {"a shelf panel, more left", {"PE-53", "PW-51", "PT-19", "PE-53"}, 2, {false, true, false, false}},
        {"the guide rail", {"PT-19", "PS-55", "PR-32", "PE-53"}, 2, {true, true, true, true}},
        {"a door", {"PT-19", "PT-20", "PE-53"}, 1, {true, false, false}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TKette& kette = PalvoChain(f.artikel);
        std::vector<test::FollowedPiece> pieces = test::FollowChain(kette);
        // A copy of the last piece's reference that nothing tracks; it stays right only because it
        // is passed to the removal, while those in pieces are followed on their own.
        TElement weiter = pieces.back().ref.Ref();
        KetteDeleteElementAdjust(kette, Ref(1, 1, f.pos), weiter);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_TRUE(test::Follows(pieces[i], f.weg[i])) << i + 1;
        EXPECT_TRUE(test::Follows(weiter, pieces.back().object, f.weg.back())) << "the caller's reference";
        EXPECT_TRUE(test::PlanInvariantsHold());
    }
}

// Going backwards keeps the flags valid: dropping 3 first doesn't move element 1. Forwards,
// dropping 1 would bring the old 4 to place 3, and the flag meant for the old 3 would hit it.
TEST_F(KettePlatzieren, DroppingFailedElementsGoesFromTheLastToTheFirst) {
    TKette& kette = Chain(4);
    TMorvelElement* zweites = kette.Elements[2].get();
    TMorvelElement* viertes = kette.Elements[4].get();
    // The bounds match a chain's places, 1 to 50, so a flag has the same index as its element. The
    // braces start them at false.
    CheckedArray<bool, 1, 50> flags{};
    flags[1] = true;
    flags[3] = true;
    KetteDropFailedElements(kette, flags);
    EXPECT_EQ(Objects(kette), (std::vector<TMorvelElement*>{zweites, viertes}));
    EXPECT_TRUE(test::PlanInvariantsHold());
}

}  // namespace
}  // namespace kv
