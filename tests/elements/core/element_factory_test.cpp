// The element class of each series, and the creation of an element object at its place in the plan.
#include "elements/core/element_factory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/runtime_error.h"
#include "elements/core/element_ref_ops.h"
#include "support/plan_fixture.h"

namespace kv {
namespace {

using K = TElementKlasse;

// Walks the whole range of a series byte, 0 to 255, and checks the class of each value against a
// hand-written table, so a change to the mapping has to be made here as well.
TEST(ElementFactory, EverySeriesMapsToItsElementClass) {
    // Both ends of a range are inclusive; a single series has first equal to last.
    struct Case {
        int first, last;
        K klasse;
    };
    // Stated range by range; together they cover every series byte once.
    const Case cases[] = {
        {0, 0, K::Keine},
        {1, 3, K::Tesk3},
        {4, 4, K::Olvena},
        {5, 5, K::Palvo},
        {6, 6, K::Tolva2},
        {7, 7, K::Mirek},
        {8, 9, K::Quenta},
        {10, 12, K::Selvan},
        {13, 13, K::Zenta1},
        {14, 15, K::Zenta2},
        {16, 16, K::Zenta3},
        {17, 17, K::Zenta3AZ},
        {18, 18, K::Zenta4},
        {19, 19, K::Brisal},
        {20, 20, K::Holmby},
        {21, 23, K::Vantro},
        {24, 28, K::Tuvik},
        {29, 30, K::Fennor},
        {31, 37, K::JastelTelvaDonsa},
        {38, 39, K::Skarno},
        {40, 45, K::Ivetta},
        {46, 46, K::Keine},
        {47, 53, K::Tesk4},
        {54, 54, K::Hamor},
        {55, 55, K::Tobrin},
        {56, 56, K::Crella},
        {57, 57, K::Wennsby},
        {58, 58, K::Zenta3AZ},
        {59, 59, K::Zenta5},
        {60, 60, K::Brisal},
        {61, 61, K::JastelTelvaDonsa},
        {62, 62, K::Tesk4},
        {63, 63, K::Olvast},
        {64, 64, K::Zenta5},
        {65, 65, K::Ambrix},
        {66, 67, K::JastelTelvaDonsa},
        {68, 69, K::Skarno},
        {70, 70, K::Tesk4},
        {71, 71, K::Ambrix},
        {72, 72, K::AmbrixKommoden},
        {73, 76, K::JastelTelvaDonsa},
        {77, 77, K::Skarno},
        {78, 78, K::PlannerIntern},
        {79, 255, K::Keine},
    };
    // The first series no earlier case has covered.
    int next = 0;
    for (const Case& c : cases) {
        // Equality catches a gap as well as an overlap: after {8, 9} next is 10, so a following
        // range starting at 9 or 11 stops the test.
        ASSERT_EQ(c.first, next) << "the cases leave no series out";
        // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the last range
        // would never end.
        for (int s = c.first; s <= c.last; ++s)
            EXPECT_EQ(ElementKlasseOfSeries(static_cast<std::uint8_t>(s)), c.klasse) << "series " << s;
        next = c.last + 1;
    }
    EXPECT_EQ(next, 256);
    // Also holds the function to being usable in a constant expression.
    static_assert(ElementKlasseOfSeries(TMRPlannerIntern) == K::PlannerIntern);
}

TEST(ElementFactory, OnlyThePalvoFamilyAndIvettaTakeTheCustomHeight) {
    const std::vector<K> withHeight = {K::Palvo, K::Zenta3, K::Zenta4, K::Tobrin, K::Wennsby, K::Ivetta};
    // Runs over the class numbers up to the count instead of a list of names, so a newly added
    // class is expected to take no height until it is entered in withHeight.
    for (std::size_t k = 0; k < kElementKlassenCount; ++k) {
        const auto klasse = static_cast<K>(k);
        const bool expected = std::find(withHeight.begin(), withHeight.end(), klasse) != withHeight.end();
        EXPECT_EQ(KlasseTakesUserHoehe(klasse), expected) << "class " << k;
    }
}

// A creator of the tests: it records each call and makes a test element.
struct CreatorCall {
    TElement at;
    std::int32_t katalogIndex, userBreite, userHoehe;
    // Lets a test compare a whole vector of calls at once, so an extra call, a missing one or a
    // wrong order fails too.
    friend bool operator==(const CreatorCall&, const CreatorCall&) = default;
};

// The registered lambda holds this, so an object must stay where it was built while its creator is
// in use. The member order matters: calls is declared before scope_, so it exists before the
// lambda is handed over and is destroyed after scope_.
class RegisteredCreator {
public:
    explicit RegisteredCreator(K klasse)
        : scope_(klasse,
                 [this](const TElement& at, std::int32_t index, std::int32_t breite, std::int32_t hoehe) {
                     // Records first and then always returns an object, so a null result in a test
                     // comes from the factory and not from this creator.
                     calls.push_back({at, index, breite, hoehe});
                     return std::make_unique<test::TestElement>();
                 }) {}
    std::vector<CreatorCall> calls;

private:
    test::CreatorScope scope_;
};

TEST(ElementFactory, WithoutARegisteredCreatorNothingIsCreatedOrStored) {
    test::PlanScope plan;
    for (const TModellReihe series : {TMRNix, TMRTesk3Classic, TMRWerbemittel, TMRPlannerIntern}) {
        // The chain starts with no elements, so slot 1 is empty beforehand and must still be empty
        // after both calls.
        TKette& chain = plan.Chain(1, 1, series, 0);
        EXPECT_EQ(NewElementByIndex(test::Ref(1, 1, 1), 17, 600, 2000), nullptr) << int{series};
        EXPECT_EQ(CreateElementByIndex(test::Ref(1, 1, 1), 17, 600, 2000), nullptr) << int{series};
        EXPECT_EQ(chain.Elements[1], nullptr);
    }
}

// Each call uses its own index, width and height, so arguments mixed up between the three chains
// would show. Fennor is not a class with custom height: its 2000 arrives as 0, while 2100 and 2200
// reach Ivetta and Zenta4 unchanged.
TEST(ElementFactory, TheCreatorOfTheChainsClassGetsTheRowAndTheHeightOnlyWhereItTakesIt) {
    test::PlanScope plan;
    RegisteredCreator fennor(K::Fennor);
    RegisteredCreator ivetta(K::Ivetta);
    RegisteredCreator zenta4(K::Zenta4);
    plan.Chain(1, 2, TMRFennorExtra, 0);
    plan.Chain(1, 3, TMRIvettaC, 0);
    plan.Chain(1, 4, TMRZenta4, 0);

    EXPECT_NE(NewElementByIndex(test::Ref(1, 2, 1), 17, 600, 2000), nullptr);
    EXPECT_NE(NewElementByIndex(test::Ref(1, 3, 1), 18, 700, 2100), nullptr);
    EXPECT_NE(NewElementByIndex(test::Ref(1, 4, 1), 19, 800, 2200), nullptr);
    EXPECT_EQ(fennor.calls, (std::vector<CreatorCall>{{test::Ref(1, 2, 1), 17, 600, 0}}));
    EXPECT_EQ(ivetta.calls, (std::vector<CreatorCall>{{test::Ref(1, 3, 1), 18, 700, 2100}}));
    EXPECT_EQ(zenta4.calls, (std::vector<CreatorCall>{{test::Ref(1, 4, 1), 19, 800, 2200}}));
}

TEST(ElementFactory, TheElementIsStoredAtTheReferencedPlaceAsItsOwn) {
    test::PlanScope plan;
    RegisteredCreator tesk3(K::Tesk3);
    TKette& chain = plan.Chain(2, 4, TMRTesk3Modern, 2);
    // The third place below lies inside sub-element 1 of element 2, which therefore has to exist
    // first.
    plan.Sub(test::Ref(2, 4, 2, 1));

    // One place per level: an element just past the chain's two, a sub-element, and an element
    // inside a sub-element.
    const TElement places[] = {test::Ref(2, 4, 3), test::Ref(2, 4, 2, 5), test::Ref(2, 4, 2, 1, 7)};
    for (const TElement& at : places) {
        TMorvelElement* made = CreateElementByIndex(at, 9, 500, 0);
        ASSERT_NE(made, nullptr) << ::testing::PrintToString(at);
        EXPECT_EQ(GetElementObject(at), made);
        EXPECT_EQ(made->ownPosition, at);
    }
    EXPECT_EQ(chain.ElementCount, 2) << "the caller keeps the counts";
    EXPECT_EQ(tesk3.calls.size(), 3u);
}

// Separates two kinds of failure: a well-formed reference whose holder is absent gives null, while
// a position or slot out of range throws.
TEST(ElementFactory, ASubElementWithoutItsHolderIsNotCreated) {
    test::PlanScope plan;
    RegisteredCreator tesk3(K::Tesk3);
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    EXPECT_EQ(CreateElementByIndex(test::Ref(1, 1, 2, 1), 9, 500, 0), nullptr) << "no element at 2";
    EXPECT_EQ(CreateElementByIndex(test::Ref(1, 1, 1, 3, 1), 9, 500, 0), nullptr) << "no sub-element 3";
    // The holder is looked up before the creator is called, so no object is made just to be thrown
    // away.
    EXPECT_TRUE(tesk3.calls.empty());
    EXPECT_THROW(CreateElementByIndex(test::Ref(1, 1, 0), 9, 500, 0), ERangeError) << "position 0";
    EXPECT_THROW(CreateElementByIndex(test::Ref(4, 1, 1), 9, 500, 0), ERangeError) << "slot 4";
}

}  // namespace
}  // namespace kv
