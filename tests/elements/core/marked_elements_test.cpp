// The marked-element list: order, capacity, the accessory entry, renumbering after inserts and removals,
// keeping one plan slot's marks, the careful resolver, and what the main window is told.
#include "elements/core/marked_elements.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "elements/core/element_ref_ops.h"
#include "support/hooks_scope.h"
#include "support/plan_fixture.h"

namespace kv {

namespace {

using Refs = std::vector<TElement>;
using Calls = std::vector<std::string>;

using test::Ref;

// One complete notification, in the order the window receives it. Tests compare the whole list, so
// a missing, repeated or reordered call fails. The brush argument is true as long as no marked
// element lacks the brush.
const Calls kToldOnce = {"UpdatePinselVerfuegbar(true)", "UpdateSpins", "UpdateList",
                         "UpdateRestMassAnzeige"};

class MarkedListTest : public testing::Test {
protected:
    // The marked references in list order.
    static Refs Marked() {
        Refs refs;
        // List places count from 1 up to and including the count.
        for (std::int32_t n = 1; n <= MarkedListCount(); ++n) refs.push_back(MarkedListGet(n));
        return refs;
    }
    // Marks the references one by one, then forgets what the window was told.
    void Mark(const Refs& refs) {
        // Adds to whatever is already marked and does not empty the list first. The add also drops
        // the accessory, so tests that need one set it after this call.
        for (const TElement& e : refs) MarkedListAdd(e);
        calls.clear();
    }

    // Marks `before` with accessory 1 picked, runs the renumbering at `at`, and checks the list against
    // `after`; `told`: something was taken out, so the accessory is dropped and the window told once.
    void ExpectRenumbered(const Refs& before, void (*adjust)(const TElement&), const TElement& at,
                          const Refs& after, bool told) {
        Mark(before);
        // Has to follow the marking, which would set the accessory back to 0.
        MarkedElements.ZubNr = 1;
        adjust(at);
        EXPECT_EQ(Marked(), after) << testing::PrintToString(at);
        EXPECT_EQ(MarkedListZubNr(), told ? 0 : 1) << testing::PrintToString(at);
        EXPECT_EQ(calls, told ? kToldOnce : Calls{}) << testing::PrintToString(at);
        // Emptied directly so that the next case in a table starts with no marks; the recorded
        // calls are cleared by its own marking.
        MarkedElements = TMarkedElements{};
    }

    test::HooksScope hooks;
    test::PlanScope plan{2};
    // Must stay declared after the hooks, because members are initialised in order of declaration
    // and this one calls into them.
    Calls& calls = hooks.RecordWindowCalls();
};

TEST_F(MarkedListTest, MarkingKeepsTheGreatestReferenceFirst) {
    MarkedListAdd(Ref(1, 1, 5));
    MarkedListAdd(Ref(1, 1, 7));
    MarkedListAdd(Ref(1, 1, 6));
    EXPECT_EQ(Marked(), (Refs{Ref(1, 1, 7), Ref(1, 1, 6), Ref(1, 1, 5)}));
    EXPECT_EQ(MarkedListFirst(), Ref(1, 1, 7));
    // Three adds with four calls each make twelve.
    EXPECT_EQ(calls.size(), 3 * kToldOnce.size()) << "every add tells the window";
}

TEST_F(MarkedListTest, SortOrdersStrictlyDescending) {
    const Refs unordered = {Ref(1, 1, 2), Ref(2, 1, 1),   Ref(1, 1, 3, 1, 0),
                            Ref(1, 1, 3), Ref(1, 1, 128), Ref(1, 1, 3, 1, 2)};
    // Written straight into the list, from place 1, because adding would already sort.
    // Sub-elements end up before their holder: 1.1.3.1.2, then 1.1.3.1.0, then 1.1.3, as a zero
    // byte is the smallest.
    for (std::size_t i = 0; i < unordered.size(); ++i)
        MarkedElements.Elements[static_cast<long>(i) + 1] = unordered[i];
    MarkedElements.Count = static_cast<std::int32_t>(unordered.size());
    MarkedListSort();
    EXPECT_EQ(Marked(), (Refs{Ref(2, 1, 1), Ref(1, 1, 128), Ref(1, 1, 3, 1, 2), Ref(1, 1, 3, 1, 0),
                              Ref(1, 1, 3), Ref(1, 1, 2)}));
}

// A reference is held once. Marking it again leaves the list alone, yet still counts as choosing
// the element itself, so accessory 3 goes back to 0 without a notification.
TEST_F(MarkedListTest, AddingAMarkedReferenceDropsTheAccessoryAndTellsNobody) {
    MarkedListSetWithZub(Ref(1, 1, 5), 3);
    calls.clear();
    MarkedListAdd(Ref(1, 1, 5));
    EXPECT_EQ(MarkedListCount(), 1);
    EXPECT_EQ(MarkedListZubNr(), 0);
    EXPECT_EQ(calls, Calls{});
}

TEST_F(MarkedListTest, The51stAddChangesNothingButTheAccessory) {
    Refs fifty;
    // Fifty marks fill the list. The next add is dropped without an error, even though 1.2.1 would
    // sort to the front, and the accessory is reset all the same.
    for (int n = 1; n <= 50; ++n) fifty.push_back(Ref(1, 1, n));
    Mark(fifty);
    const Refs before = Marked();
    MarkedElements.ZubNr = 4;
    MarkedListAdd(Ref(1, 2, 1));
    EXPECT_EQ(Marked(), before);
    EXPECT_EQ(MarkedListZubNr(), 0);
    EXPECT_EQ(calls, Calls{});
}

TEST_F(MarkedListTest, AnEmptyReferenceIsNeverMarked) {
    // Adding or removing an empty reference returns without telling the window, while setting one
    // clears the list. A zero slot is enough to count as empty, whatever the other bytes hold.
    MarkedListAdd(TElement{});
    MarkedListRemove(TElement{});
    EXPECT_TRUE(MarkedListIsEmpty());
    EXPECT_EQ(calls, Calls{});
    MarkedListSet(Ref(1, 1, 1));
    MarkedListSet(TElement{0, 1, 1, 0, 0});
    EXPECT_TRUE(MarkedListIsEmpty()) << "setting an empty reference clears";
}

TEST_F(MarkedListTest, GetOutsideOneToCountIsTheEmptyReference) {
    EXPECT_EQ(MarkedListFirst(), TElement{});
    Mark({Ref(1, 1, 1), Ref(1, 1, 2)});
    // With two marked, 3 is just past the end and 51 lies beyond the list's capacity; both give
    // the empty reference and no error.
    for (std::int32_t n : {-1, 0, 3, 51}) EXPECT_EQ(MarkedListGet(n), TElement{}) << n;
    EXPECT_EQ(MarkedListGet(2), Ref(1, 1, 1));
}

TEST_F(MarkedListTest, SetWithZubTellsTheWindowBeforeTheAccessoryIsSet) {
    std::vector<std::int32_t> zubWhileTold;
    // Replaces one recorded hook with a probe that notes the accessory at the moment of the call.
    // The single 0 expected below shows that the window is told exactly once, before the 6 is
    // stored, so a handler that reads the accessory then does not see the new one.
    ElementsHooks().UpdateSpins = [&] { zubWhileTold.push_back(MarkedListZubNr()); };
    MarkedListSetWithZub(Ref(1, 1, 2), 6);
    EXPECT_EQ(zubWhileTold, std::vector<std::int32_t>{0});
    EXPECT_EQ(MarkedListZubNr(), 6);
    EXPECT_EQ(Marked(), Refs{Ref(1, 1, 2)});
    MarkedListSetWithZub(TElement{}, 6);
    EXPECT_EQ(MarkedListZubNr(), 0) << "nothing marked, no accessory";
}

TEST_F(MarkedListTest, RemoveTellsTheWindowAlsoWhenTheReferenceWasNotMarked) {
    Mark({Ref(1, 1, 1), Ref(1, 1, 2), Ref(1, 1, 3)});
    MarkedElements.ZubNr = 2;
    MarkedListRemove(Ref(1, 1, 2));
    EXPECT_EQ(Marked(), (Refs{Ref(1, 1, 3), Ref(1, 1, 1)}));
    EXPECT_EQ(MarkedListZubNr(), 0);
    EXPECT_EQ(calls, kToldOnce);
    calls.clear();
    // Nothing matches 1.1.9 and the list stays as it is, but the window is told again. Callers
    // cannot take the notification as a sign that something was removed.
    MarkedListRemove(Ref(1, 1, 9));
    EXPECT_EQ(Marked(), (Refs{Ref(1, 1, 3), Ref(1, 1, 1)}));
    EXPECT_EQ(calls, kToldOnce);
}

TEST_F(MarkedListTest, KeepFirstKeepsTheGreatestAndTellsOnlyWhenAsked) {
    Mark({Ref(1, 1, 1), Ref(1, 1, 3), Ref(1, 1, 2)});
    MarkedElements.ZubNr = 5;
    // Cutting the list down to its first entry keeps accessory 5, unlike adding or removing a
    // mark, which drops it.
    MarkedListKeepFirst(false);
    EXPECT_EQ(Marked(), Refs{Ref(1, 1, 3)});
    EXPECT_EQ(MarkedListZubNr(), 5);
    EXPECT_EQ(calls, Calls{});
    // 1.1.3 is still marked from above, so this makes two marks and gives the next call something
    // to take out.
    Mark({Ref(1, 1, 1)});
    MarkedListKeepFirst(true);
    EXPECT_EQ(calls, kToldOnce);
    calls.clear();
    MarkedListKeepFirst(true);
    EXPECT_EQ(calls, Calls{}) << "one marked: nothing to do";
}

TEST_F(MarkedListTest, ClearEmptiesTheListAndTheAccessory) {
    MarkedListSetWithZub(Ref(1, 1, 2), 6);
    calls.clear();
    MarkedListClear();
    EXPECT_TRUE(MarkedListIsEmpty());
    EXPECT_EQ(MarkedListZubNr(), 0);
    EXPECT_FALSE(MarkedListContains(Ref(1, 1, 2)));
    EXPECT_EQ(calls, kToldOnce);
}

TEST_F(MarkedListTest, KeepKojeTakesOutTheOtherSlotsMarksAndTellsOnlyWhenItDid) {
    Mark({Ref(2, 1, 1), Ref(1, 3, 2), Ref(2, 4, 1), Ref(1, 1, 1)});
    MarkedElements.ZubNr = 1;
    // The slot is the first byte of the reference, so 2.1.1 and 2.4.1 go and the chain numbers
    // play no part. Taking something out also drops the accessory.
    MarkedListKeepKoje(1);
    EXPECT_EQ(Marked(), (Refs{Ref(1, 3, 2), Ref(1, 1, 1)}));
    EXPECT_EQ(MarkedListZubNr(), 0);
    EXPECT_EQ(calls, kToldOnce);

    calls.clear();
    MarkedElements.ZubNr = 1;
    MarkedListKeepKoje(1);
    EXPECT_EQ(Marked(), (Refs{Ref(1, 3, 2), Ref(1, 1, 1)}));
    EXPECT_EQ(MarkedListZubNr(), 1) << "nothing taken out";
    EXPECT_EQ(calls, Calls{});

    // Both remaining marks belong to slot 1, so this empties the list, again with one notification
    // for the whole call and not one for each mark.
    MarkedListKeepKoje(2);
    EXPECT_TRUE(MarkedListIsEmpty());
    EXPECT_EQ(calls, kToldOnce);
}

// A renumbering of the list: marked before, the changed place, marked after.
struct ListAdjustCase {
    Refs before;
    TElement at;
    Refs after;
    // Passed on as the told argument of ExpectRenumbered: only then is the accessory dropped and
    // the window told. Cases that leave it out expect both to stay untouched.
    bool takenOut = false;  // a marked reference lay inside the removed element
};

TEST_F(MarkedListTest, AnInsertRenumbersTheMarkedReferencesWithoutTellingTheWindow) {
    const ListAdjustCase cases[] = {
        {{Ref(1, 2, 3), Ref(1, 1, 3, 2, 0), Ref(1, 1, 2)},
         Ref(1, 1, 3),
         {Ref(1, 2, 3), Ref(1, 1, 4, 2, 0), Ref(1, 1, 2)}},
        {{Ref(1, 1, 3, 4, 0), Ref(1, 1, 3, 2, 1), Ref(1, 1, 3, 1, 0)},
         Ref(1, 1, 3, 2, 0),
         {Ref(1, 1, 3, 5, 0), Ref(1, 1, 3, 3, 1), Ref(1, 1, 3, 1, 0)}},
        {{Ref(1, 1, 3, 2, 2), Ref(1, 1, 3, 2, 1)},
         Ref(1, 1, 3, 2, 2),
         {Ref(1, 1, 3, 2, 3), Ref(1, 1, 3, 2, 1)}},
    };
    for (const ListAdjustCase& c : cases)
        ExpectRenumbered(c.before, MarkedListAdjustAfterInsert, c.at, c.after, false);
}

TEST_F(MarkedListTest, AnInsertBeyondPlace255LeavesTheListAsItWas) {
    // Set directly: telling the window would resolve the place beyond a chain's 50.
    MarkedElements.Elements[1] = Ref(1, 1, 255);
    // This one could move to 1.1.5 without trouble. It must still read 1.1.4 after the exception,
    // so that the list is never left half renumbered.
    MarkedElements.Elements[2] = Ref(1, 1, 4);
    MarkedElements.Count = 2;
    EXPECT_THROW(MarkedListAdjustAfterInsert(Ref(1, 1, 1)), EIntOverflow);
    EXPECT_EQ(Marked(), (Refs{Ref(1, 1, 255), Ref(1, 1, 4)}));
}

TEST_F(MarkedListTest, ARemovalTakesOutWhatLayInsideItAndRenumbersTheRest) {
    const ListAdjustCase cases[] = {
        {{Ref(1, 1, 4), Ref(1, 1, 3, 2, 0), Ref(1, 1, 3), Ref(1, 1, 2)},
         Ref(1, 1, 3),
         {Ref(1, 1, 3), Ref(1, 1, 2)},
         true},
        {{Ref(1, 1, 3, 4, 0), Ref(1, 1, 3, 2, 1)}, Ref(1, 1, 3, 2, 0), {Ref(1, 1, 3, 3, 0)}, true},
        {{Ref(1, 1, 3, 2, 3), Ref(1, 1, 3, 2, 2), Ref(1, 1, 3, 2, 0)},
         Ref(1, 1, 3, 2, 2),
         {Ref(1, 1, 3, 2, 2), Ref(1, 1, 3, 2, 0)},
         true},
        {{Ref(1, 1, 50), Ref(1, 1, 49), Ref(1, 1, 48)}, Ref(1, 1, 49), {Ref(1, 1, 49), Ref(1, 1, 48)}, true},
        // Nothing marked lay inside: only renumbered, the accessory stays and nobody is told.
        {{Ref(1, 1, 5), Ref(1, 1, 2)}, Ref(1, 1, 3), {Ref(1, 1, 4), Ref(1, 1, 2)}},
        {{Ref(1, 2, 5), Ref(1, 1, 2)}, Ref(1, 2, 9), {Ref(1, 2, 5), Ref(1, 1, 2)}},
        {{Ref(2, 1, 5), Ref(1, 1, 5)}, Ref(1, 1, 5, 1, 0), {Ref(2, 1, 5), Ref(1, 1, 5)}},
    };
    for (const ListAdjustCase& c : cases)
        ExpectRenumbered(c.before, MarkedListAdjustAfterDelete, c.at, c.after, c.takenOut);
}

// A followed reference names its piece wherever the chain code's inserts, removals and moves put it, and
// nothing once the piece is gone; the marked list is renumbered alike by a move.
TEST_F(MarkedListTest, AFollowedReferenceGoesWithItsPiece) {
    // For the moves, the second argument is the place the piece goes to. Moving 1 to 5 closes the
    // gap, so the piece at 3 becomes 2; moving 5 to 2 pushes it up to 4. A move that stays behind
    // it, from 4 to 5, changes nothing.
    const struct {
        const char* name;
        std::function<void()> schritt;
        TElement danach;  // where the piece at 1.1.3 stands afterwards
    } faelle[] = {
        {"insert before", [] { MarkedListAdjustAfterInsert(Ref(1, 1, 2)); }, Ref(1, 1, 4)},
        {"insert at", [] { MarkedListAdjustAfterInsert(Ref(1, 1, 3)); }, Ref(1, 1, 4)},
        {"insert after", [] { MarkedListAdjustAfterInsert(Ref(1, 1, 4)); }, Ref(1, 1, 3)},
        {"insert elsewhere", [] { MarkedListAdjustAfterInsert(Ref(1, 2, 1)); }, Ref(1, 1, 3)},
        {"sub-element inserted", [] { MarkedListAdjustAfterInsert(Ref(1, 1, 3, 1, 0)); }, Ref(1, 1, 3)},
        {"remove before", [] { MarkedListAdjustAfterDelete(Ref(1, 1, 1)); }, Ref(1, 1, 2)},
        {"remove it", [] { MarkedListAdjustAfterDelete(Ref(1, 1, 3)); }, TElement{}},
        {"move it", [] { MarkedListAdjustAfterMove(Ref(1, 1, 3), 1); }, Ref(1, 1, 1)},
        {"move one past it", [] { MarkedListAdjustAfterMove(Ref(1, 1, 1), 5); }, Ref(1, 1, 2)},
        {"move one before it", [] { MarkedListAdjustAfterMove(Ref(1, 1, 5), 2); }, Ref(1, 1, 4)},
        {"move behind it", [] { MarkedListAdjustAfterMove(Ref(1, 1, 4), 5); }, Ref(1, 1, 3)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Mark({Ref(1, 1, 3)});
        // Has to exist before the step runs, since it picks up changes as they happen and cannot
        // work them out later.
        TVerfolgtesElement verfolgt(Ref(1, 1, 3));
        // Held in an optional so that the copy can be ended at a chosen moment, before the
        // original.
        std::optional<TVerfolgtesElement> kopie;
        kopie.emplace(verfolgt);
        f.schritt();
        EXPECT_EQ(verfolgt.Ref(), f.danach);
        EXPECT_EQ(kopie->Ref(), f.danach) << "a copy follows on its own";
        // The same reference was marked before the step, so the list and the followed references
        // must agree; a piece that is gone leaves no empty entry behind.
        EXPECT_EQ(Marked(), ElementIsEmpty(f.danach) ? Refs{} : Refs{f.danach});
        kopie.reset();
        // Marking adds to the list, so without this the next case would start with the mark left
        // by this one.
        MarkedListClear();
    }
    // One gone follows nothing more.
    std::optional<TVerfolgtesElement> weg(std::in_place, Ref(1, 1, 3));
    const TVerfolgtesElement bleibt(Ref(1, 1, 3));
    // Both follow the same place, and the first one ends before the change. The other must still
    // be updated, from 1.1.3 to 1.1.4, so ending one may not cut off its neighbour.
    weg.reset();
    MarkedListAdjustAfterInsert(Ref(1, 1, 1));
    EXPECT_EQ(bleibt.Ref(), Ref(1, 1, 4));
}

TEST_F(MarkedListTest, FirstObjectIsNullWhereTheSelectionNamesNoPlacedElement) {
    plan.Chain(1, 1, TMRFennor, 3);
    plan.Chain(3, 1, TMRFennor, 3);
    plan.Sub(Ref(1, 1, 2, 3, 0));
    plan.Sub(Ref(1, 1, 2, 3, 1));
    TKette& unused = plan.Chain(1, 2, TMRFennor, 1);
    unused.used = false;
    EXPECT_EQ(MarkedListFirstObject(), nullptr) << "nothing marked";
    // The first two places do hold an element, but one is in slot 3 and the other in a chain that
    // is not in use, and both still answer null. The other three lie in a used chain at places
    // where nothing was put.
    for (const TElement& at :
         {Ref(3, 1, 1), Ref(1, 2, 1), Ref(1, 1, 4), Ref(1, 1, 2, 2, 0), Ref(1, 1, 2, 3, 2)}) {
        MarkedListSet(at);
        EXPECT_EQ(MarkedListFirstObject(), nullptr) << testing::PrintToString(at);
    }
    for (const TElement& at : {Ref(1, 1, 3), Ref(1, 1, 2, 3, 0), Ref(1, 1, 2, 3, 1)}) {
        MarkedListSet(at);
        EXPECT_EQ(MarkedListFirstObject(), &plan.At(at)) << testing::PrintToString(at);
    }
}

TEST_F(MarkedListTest, ThePaintBrushIsAvailableWhenEveryMarkedElementOffersIt) {
    plan.Chain(1, 1, TMRFennor, 3);
    MarkedListClear();
    // Clearing a list that is already empty still tells the window.
    EXPECT_EQ(calls, kToldOnce) << "nothing marked: available";
    calls.clear();
    MarkedListSet(Ref(1, 1, 2));
    MarkedListAdd(Ref(1, 1, 9));
    // Setting and adding tell the window once each, with four calls apiece, so index 4 is the
    // first call of the second round. By then 1.1.9 is marked, a place the chain of three does not
    // fill.
    EXPECT_EQ(calls.at(4), "UpdatePinselVerfuegbar(true)")
        << "a reference without an object counts as offering it";
    // Changing the field tells nobody; the add below makes the list ask all marked elements again.
    // One without the brush is enough for false, although 1.1.3 offers it.
    plan.At(Ref(1, 1, 2)).pinsel = false;
    calls.clear();
    MarkedListAdd(Ref(1, 1, 3));
    EXPECT_EQ(calls,
              (Calls{"UpdatePinselVerfuegbar(false)", "UpdateSpins", "UpdateList", "UpdateRestMassAnzeige"}));
}

}  // namespace
}  // namespace kv
