// Element references: setting, order, the stored block, renumbering after an insert or a removal, and
// resolving them in the plan record.
#include "elements/core/element_ref_ops.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <vector>

#include "base/runtime_error.h"
#include "support/plan_fixture.h"
#include "support/ram_blocks.h"

namespace kv {

namespace {

using test::Ref;

// All five bytes are zero. The tests use it both for a reference that names nothing and for what a
// removal leaves of a reference that lay inside the removed piece.
const TElement kEmpty{};

TEST(ElementRef, SetFillsTheFiveBytesInOrderAndRefusesValuesBeyondAByte) {
    const TElement e = Ref(3, 50, 255, 25, 1);
    EXPECT_EQ(e, (TElement{3, 50, 255, 25, 1}));
    TElement kept = Ref(1, 2, 3, 4, 5);
    // Here the third value is too large, and below only the last one is bad. Both calls must check
    // every value before storing one: a set that stored as it went would leave 1, 1, 1, 0, 5 after
    // the second call.
    EXPECT_THROW(ElementSet(kept, 1, 1, 256, 0, 0), ERangeError);
    EXPECT_THROW(ElementSet(kept, 1, 1, 1, 0, -1), ERangeError);
    EXPECT_EQ(kept, Ref(1, 2, 3, 4, 5)) << "a refused value leaves the reference";
}

// Only the first three bytes decide. A zero in the sub or sub-sub byte just means the reference
// stops at a higher level, and non-zero bytes there do not rescue a reference whose slot, chain or
// position is zero.
TEST(ElementRef, EmptyWhenSlotChainOrPositionIsZero) {
    struct Case {
        TElement element;
        bool empty;
    };
    for (const Case& c : {Case{kEmpty, true}, Case{TElement{0, 1, 1, 1, 1}, true},
                          Case{TElement{1, 0, 1, 0, 0}, true}, Case{TElement{1, 1, 0, 3, 0}, true},
                          Case{Ref(1, 1, 1), false}, Case{Ref(3, 50, 50, 25, 25), false}}) {
        EXPECT_EQ(ElementIsEmpty(c.element), c.empty) << testing::PrintToString(c.element);
    }
}

TEST(ElementRef, EqualMeansAllFiveBytes) {
    const TElement base = Ref(1, 2, 3, 4, 5);
    EXPECT_TRUE(ElementEqual(base, Ref(1, 2, 3, 4, 5)));
    // Each of these differs from the base in exactly one byte, a different one each time, so a
    // comparison that skipped a byte would fail on its own case.
    for (const TElement& other :
         {Ref(2, 2, 3, 4, 5), Ref(1, 3, 3, 4, 5), Ref(1, 2, 4, 4, 5), Ref(1, 2, 3, 5, 5), Ref(1, 2, 3, 4, 6)})
        EXPECT_FALSE(ElementEqual(base, other)) << testing::PrintToString(other);
}

// The last two bytes are cleared, so 2.7.9.4.3 gives 2.7.9, and a reference already at chain level
// comes back as it was.
TEST(ElementRef, TopLevelIsTheHoldingChainElement) {
    EXPECT_EQ(ElementTopLevel(Ref(2, 7, 9, 4, 3)), Ref(2, 7, 9));
    EXPECT_EQ(ElementTopLevel(Ref(2, 7, 9)), Ref(2, 7, 9));
}

TEST(ElementRef, TheHolderOfASubElementAndItsPlace) {
    struct Case {
        TElement element, holder;
        std::int32_t place;
    };
    for (const Case& c : {Case{Ref(2, 7, 9, 4, 3), Ref(2, 7, 9, 4), 3},
                          Case{Ref(2, 7, 9, 25), Ref(2, 7, 9), 25}, Case{Ref(2, 7, 9), Ref(2, 7, 9), 0}}) {
        // Starts at a value no case expects, so the 0 of the chain element has to be written by
        // the call.
        std::int32_t place = -1;
        EXPECT_EQ(ElementHolder(c.element, place), c.holder);
        EXPECT_EQ(place, c.place);
    }
}

TEST(ElementRef, TheFirstDifferingByteDecidesAsAnUnsignedNumber) {
    struct Case {
        TElement a, b;
        std::strong_ordering order;
    };
    // In the first case 3 against 2 in the third byte settles it, whatever the 25s behind it say.
    // A holder sorts below its own sub-elements because its sub byte is 0. The pairs with 128 and
    // 255 would turn round if the bytes were compared as signed numbers, 128 then reading as -128.
    const Case cases[] = {
        {Ref(1, 2, 3), Ref(1, 2, 2, 25, 25), std::strong_ordering::greater},
        {Ref(1, 2, 3), Ref(1, 2, 3, 1, 0), std::strong_ordering::less},
        {Ref(2, 1, 1), Ref(1, 50, 50, 25, 25), std::strong_ordering::greater},
        {Ref(1, 1, 1, 1, 2), Ref(1, 1, 1, 1, 1), std::strong_ordering::greater},
        {Ref(1, 1, 128), Ref(1, 1, 127), std::strong_ordering::greater},
        {Ref(1, 1, 255), Ref(1, 1, 1), std::strong_ordering::greater},
        {Ref(1, 2, 3, 4, 5), Ref(1, 2, 3, 4, 5), std::strong_ordering::equal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ElementCompare(c.a, c.b), c.order) << testing::PrintToString(c.a);
        // Comparing 0 with an ordering reverses it, so this demands that swapping the operands
        // swaps less and greater and keeps equal.
        EXPECT_EQ(ElementCompare(c.b, c.a), 0 <=> ElementCompare(c.a, c.b)) << testing::PrintToString(c.a);
    }
}

// One renumbering: the reference before and after the change at `at`.
struct AdjustCase {
    TElement at;
    TElement before;
    TElement after;
};

// Takes the adjusting function as a pointer, so inserts and removals share one runner. Each case
// works on a copy because the function changes its argument in place and the message still needs
// the old value.
void ExpectRenumbered(const std::vector<AdjustCase>& cases, void (*adjust)(TElement&, const TElement&)) {
    for (const AdjustCase& c : cases) {
        TElement e = c.before;
        adjust(e, c.at);
        EXPECT_EQ(e, c.after) << testing::PrintToString(c.before) << " at " << testing::PrintToString(c.at);
    }
}

TEST(ElementRef, AnInsertMovesTheReferencesAtAndAfterItsPlaceOfItsParent) {
    const std::vector<AdjustCase> cases = {
        // At chain level: later elements move, with their sub-elements.
        {Ref(1, 1, 3), Ref(1, 1, 3), Ref(1, 1, 4)},
        {Ref(1, 1, 3), Ref(1, 1, 3, 2, 0), Ref(1, 1, 4, 2, 0)},
        {Ref(1, 1, 3), Ref(1, 1, 7, 2, 9), Ref(1, 1, 8, 2, 9)},
        {Ref(1, 1, 3), Ref(1, 1, 2), Ref(1, 1, 2)},
        {Ref(1, 1, 3), Ref(1, 2, 5), Ref(1, 2, 5)},
        {Ref(1, 1, 3), Ref(2, 1, 5), Ref(2, 1, 5)},
        // At sub level: only the sub-elements of the same element.
        {Ref(1, 1, 3, 2, 0), Ref(1, 1, 3, 2, 0), Ref(1, 1, 3, 3, 0)},
        {Ref(1, 1, 3, 2, 0), Ref(1, 1, 3, 2, 5), Ref(1, 1, 3, 3, 5)},
        {Ref(1, 1, 3, 2, 0), Ref(1, 1, 3, 1, 0), Ref(1, 1, 3, 1, 0)},
        {Ref(1, 1, 3, 2, 0), Ref(1, 1, 3), Ref(1, 1, 3)},
        {Ref(1, 1, 3, 2, 0), Ref(1, 1, 4, 2, 0), Ref(1, 1, 4, 2, 0)},
        // At sub-sub level: only the sub-sub-elements of the same sub-element.
        {Ref(1, 1, 3, 2, 4), Ref(1, 1, 3, 2, 4), Ref(1, 1, 3, 2, 5)},
        {Ref(1, 1, 3, 2, 4), Ref(1, 1, 3, 2, 3), Ref(1, 1, 3, 2, 3)},
        {Ref(1, 1, 3, 2, 4), Ref(1, 1, 3, 2, 0), Ref(1, 1, 3, 2, 0)},
        {Ref(1, 1, 3, 2, 4), Ref(1, 1, 3, 3, 4), Ref(1, 1, 3, 3, 4)},
        // Empty references on either side change nothing.
        {Ref(1, 1, 1), kEmpty, kEmpty},
        {kEmpty, kEmpty, kEmpty},
        {kEmpty, Ref(1, 1, 1), Ref(1, 1, 1)},
    };
    ExpectRenumbered(cases, ElementAdjustAfterInsert);
}

// Place 255 lies behind the insert at 3 and would have to become 256, which a byte cannot hold.
// The exception must come before the write, or the place would wrap round to 0 and the reference
// would read as empty.
TEST(ElementRef, AnInsertBeyondPlace255IsAnOverflowAndLeavesTheReference) {
    TElement e = Ref(1, 1, 255);
    EXPECT_THROW(ElementAdjustAfterInsert(e, Ref(1, 1, 3)), EIntOverflow);
    EXPECT_EQ(e, Ref(1, 1, 255));
}

TEST(ElementRef, ARemovalClearsTheReferencesIntoItAndMovesTheLaterOnesDown) {
    const std::vector<AdjustCase> cases = {
        {Ref(1, 1, 3), Ref(1, 1, 3), kEmpty},
        {Ref(1, 1, 3), Ref(1, 1, 3, 2, 1), kEmpty},
        {Ref(1, 1, 3), Ref(1, 1, 4, 2, 0), Ref(1, 1, 3, 2, 0)},
        {Ref(1, 1, 3), Ref(1, 1, 2), Ref(1, 1, 2)},
        {Ref(1, 1, 3), Ref(1, 2, 4), Ref(1, 2, 4)},
        {Ref(1, 1, 3), Ref(3, 1, 4), Ref(3, 1, 4)},
        {Ref(1, 1, 3, 2, 0), Ref(1, 1, 3, 2, 1), kEmpty},
        {Ref(1, 1, 3, 2, 0), Ref(1, 1, 3, 4, 0), Ref(1, 1, 3, 3, 0)},
        {Ref(1, 1, 3, 2, 0), Ref(1, 1, 3, 1, 0), Ref(1, 1, 3, 1, 0)},
        {Ref(1, 1, 3, 2, 0), Ref(1, 1, 3), Ref(1, 1, 3)},
        {Ref(1, 1, 3, 2, 0), Ref(1, 1, 4, 4, 0), Ref(1, 1, 4, 4, 0)},
        {Ref(1, 1, 3, 2, 1), Ref(1, 1, 3, 2, 1), kEmpty},
        {Ref(1, 1, 3, 2, 1), Ref(1, 1, 3, 2, 3), Ref(1, 1, 3, 2, 2)},
        {Ref(1, 1, 3, 2, 1), Ref(1, 1, 3, 2, 0), Ref(1, 1, 3, 2, 0)},
        {Ref(1, 1, 3, 2, 1), Ref(1, 1, 3, 3, 3), Ref(1, 1, 3, 3, 3)},
        {kEmpty, kEmpty, kEmpty},
        {kEmpty, Ref(1, 1, 1), Ref(1, 1, 1)},
    };
    ExpectRenumbered(cases, ElementAdjustAfterDelete);
}

class ElementBlockTest : public testing::Test {
protected:
    // No test names this member; it is there for its lifetime. The framework builds a new fixture
    // for each test, so each gets its own scope.
    test::RamDriveScope drive;
};

TEST_F(ElementBlockTest, SixBytesVersion1ThenTheFieldsRoundTripByteIdentically) {
    const test::Bytes bytes =
        test::RamWritten([](TFile& f) { return ElementSave(Ref(3, 50, 255, 25, 1), f); });
    // The leading 1 is the block's version, followed by the five bytes in the order of the fields.
    EXPECT_EQ(bytes, (test::Bytes{1, 3, 50, 255, 25, 1}));
    TElement back;
    ASSERT_TRUE(test::RamRead(bytes, [&](TFile& f) { return ElementLoad(back, f); }));
    EXPECT_EQ(back, Ref(3, 50, 255, 25, 1));
    EXPECT_EQ(test::RamWritten([&](TFile& f) { return ElementSave(back, f); }), bytes);
}

TEST_F(ElementBlockTest, BlocksFollowEachOtherWithoutGaps) {
    const test::Bytes bytes =
        test::RamWritten([](TFile& f) { return ElementSave(Ref(1, 2, 3), f) && ElementSave(kEmpty, f); });
    ASSERT_EQ(bytes.size(), 12u);
    // The second reference starts filled, so finding it empty afterwards proves that the load
    // wrote the zeros. An empty reference takes six bytes like any other, hence twelve in all.
    TElement first, second = Ref(9, 9, 9);
    ASSERT_TRUE(
        test::RamRead(bytes, [&](TFile& f) { return ElementLoad(first, f) && ElementLoad(second, f); }));
    EXPECT_EQ(first, Ref(1, 2, 3));
    EXPECT_EQ(second, kEmpty);
}

TEST_F(ElementBlockTest, AnotherVersionOrACutBlockFailsAndLeavesTheReference) {
    const TElement kept = Ref(2, 4, 6, 8, 10);
    TElement e = kept;
    const auto load = [&](TFile& f) { return ElementLoad(e, f); };
    // The five bytes after the version are a valid reference, so only the version can be the
    // reason for the refusal.
    for (std::uint8_t version : {0, 2, 255}) {
        EXPECT_FALSE(test::RamRead({version, 1, 1, 1, 0, 0}, load)) << int(version);
        EXPECT_EQ(e, kept);
    }
    // The empty list means that no shortened form of the block was accepted. The loader writes
    // into the same reference throughout, so the check below covers all these attempts.
    EXPECT_EQ(test::AcceptedTruncations({1, 1, 2, 3, 4, 5}, load), std::vector<std::size_t>{});
    EXPECT_EQ(e, kept);
}

TEST(GetElementObject, ResolvesChainSubAndSubSubElementsAndAnswersNullForAnEmptyPlace) {
    test::PlanScope plan;
    plan.Chain(1, 2, TMRFennor, 3);
    plan.Sub(Ref(1, 2, 2, 4, 0));
    plan.Sub(Ref(1, 2, 2, 4, 7));
    for (const TElement& at : {Ref(1, 2, 1), Ref(1, 2, 3), Ref(1, 2, 2, 4, 0), Ref(1, 2, 2, 4, 7)}) {
        const TMorvelElement* object = GetElementObject(at);
        ASSERT_NE(object, nullptr) << testing::PrintToString(at);
        // The object's own position is compared too, since a resolver that returned a neighbour
        // would also pass the null check.
        EXPECT_EQ(object->ownPosition, at);
    }
    // Every byte here is within range, but nothing stands at the place: behind the third element,
    // in another chain or slot, or at a sub place that was never filled.
    for (const TElement& at :
         {Ref(1, 2, 4), Ref(1, 3, 1), Ref(2, 2, 1), Ref(1, 2, 2, 3, 0), Ref(1, 2, 2, 4, 6)})
        EXPECT_EQ(GetElementObject(at), nullptr) << testing::PrintToString(at);
}

TEST(GetElementObject, ASubElementOfAMissingElementIsNullNotACrash) {
    test::PlanScope plan;
    plan.Chain(1, 1, TMRFennor, 1);
    // Place 9 is empty, so the lookup has to stop there and not go on to sub place 1 of an element
    // that does not exist.
    EXPECT_EQ(GetElementObject(Ref(1, 1, 9, 1, 0)), nullptr);
    EXPECT_EQ(GetElementObject(Ref(1, 1, 1, 5, 2)), nullptr);
}

TEST(GetElementObject, TheChainsUseAndCountAreNotConsulted) {
    test::PlanScope plan;
    TKette& chain = plan.Chain(1, 1, TMRFennor, 3);
    // Place 3 still resolves although the chain is marked unused and counts one element. Callers
    // that care about use must check it themselves; MarkedListFirstObject does answer null for an
    // unused chain.
    chain.used = false;
    chain.ElementCount = 1;
    EXPECT_EQ(GetElementObject(Ref(1, 1, 3)), &plan.At(Ref(1, 1, 3)));
}

TEST(GetElementObject, AByteOutsideItsRangeIsARangeError) {
    test::PlanScope plan;
    plan.Chain(1, 1, TMRFennor, 1);
    // A bad byte throws, unlike an empty place within range, which answers null. Zero is refused
    // for slot, chain and position but is normal in the sub bytes; 4, 51, 51, 26 and 26 are too
    // large for the five bytes in turn.
    for (const TElement& at : {kEmpty, TElement{0, 1, 1, 0, 0}, TElement{4, 1, 1, 0, 0},
                               TElement{1, 0, 1, 0, 0}, TElement{1, 51, 1, 0, 0}, TElement{1, 1, 0, 0, 0},
                               TElement{1, 1, 51, 0, 0}, TElement{1, 1, 1, 26, 0}, TElement{1, 1, 1, 1, 26}})
        EXPECT_THROW(GetElementObject(at), ERangeError) << testing::PrintToString(at);
}

}  // namespace
}  // namespace kv
