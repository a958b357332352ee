// The element base: chain neighbours, renumbering with the set partner, adding and removing sub-elements,
// the start and next positions, the main article line and the shortenings the base refuses.
#include "elements/core/morvel_element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "elements/core/article_list.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "storage/options.h"
#include "support/hooks_scope.h"
#include "support/plan_fixture.h"

namespace kv {
namespace {

using test::Ref;

// A box given by its floor rectangle. BoundingboxClear has to come first, since it would otherwise
// wipe the limits set here. The height is fixed because the tests below look only at x and z.
TBoundingbox Box(float minX, float minZ, float maxX, float maxZ) {
    TBoundingbox box;
    BoundingboxClear(box);
    box.minX = minX;
    box.minZ = minZ;
    box.maxX = maxX;
    box.maxZ = maxZ;
    box.maxY = 100;
    return box;
}

// Everything except x and z keeps its default, so comparing a result with At(...) also checks that
// the height and the angles were left alone.
T3DObject At(float x, float z) {
    T3DObject pose;
    pose.Coord.x = x;
    pose.Coord.z = z;
    return pose;
}

// The current language for one test.
class LanguageScope {
public:
    // The old language is saved in the initialiser list, which runs before the body overwrites the
    // global option.
    explicit LanguageScope(TLanguage language) : saved_(Option.LANGUAGE) { Option.LANGUAGE = language; }
    // Runs at the end of the block, also when an ASSERT leaves the test early, so a changed
    // language does not reach the next test.
    ~LanguageScope() { Option.LANGUAGE = saved_; }

private:
    TLanguage saved_;
};

TEST(MorvelElement, ANewElementStartsEmptyAtItsPlace) {
    test::HooksScope hooks;
    test::PlanScope plan;
    plan.Chain(1, 1, TMRPalvo, 1);
    test::TestElement& element = plan.At(Ref(1, 1, 1));
    EXPECT_EQ(element.ownPosition, Ref(1, 1, 1));
    EXPECT_EQ(element.SubElementCount, 0);
    // An element owns its accessory list and both meshes from the start: they are empty, not null.
    // ASSERT is needed because the next line dereferences the pointer.
    ASSERT_NE(element.theZubehoer, nullptr);
    EXPECT_EQ(element.theZubehoer->zubCount, 0);
    ASSERT_NE(element.ElementMesh, nullptr);
    EXPECT_EQ(element.ElementMesh->vertexCount, 0);
    ASSERT_NE(element.Element2DMesh, nullptr);
    EXPECT_EQ(element.Element2DMesh->QuadCount, 0);
    EXPECT_EQ(element.memberOfSetElement, TElement{});
    EXPECT_EQ(element.hoehenkuerzung(), 0);
}

TEST(MorvelElement, HoehenkuerzungIsTheLargerReductionButNeverBelowZero) {
    struct Case {
        std::int32_t hk, schH, expected;
    };
    // The result is the largest of HK_HK, HK_SCH_H and 0: -5 and 30 give 30, while -5 and -3 give
    // 0. The two reductions are not added together.
    for (const Case& c : {Case{-5, 30, 30}, Case{-5, -3, 0}, Case{40, 10, 40}, Case{0, 0, 0}}) {
        test::TestElement element;
        element.HK_HK = c.hk;
        element.HK_SCH_H = c.schH;
        EXPECT_EQ(element.hoehenkuerzung(), c.expected) << c.hk << " " << c.schH;
    }
}

TEST(MorvelElement, NextAndBeforeAnswerTheChainLevelNeighbours) {
    test::PlanScope plan;
    plan.Chain(1, 2, TMRPalvo, 5);
    // The sub-element's own number, 4, differs from its parent's, 3. An answer of 4 for the next
    // and 2 for the one before can therefore only come from the parent's number.
    TMorvelElement& sub = plan.Sub(Ref(1, 2, 3, 4));
    struct Case {
        TElement at, next, before;
    };
    // The first and last elements of the chain show the borders: where there is no neighbour, the
    // answer is an empty TElement, not an error.
    for (const Case& c : {
             Case{Ref(1, 2, 1), Ref(1, 2, 2), TElement{}},
             Case{Ref(1, 2, 3), Ref(1, 2, 4), Ref(1, 2, 2)},
             Case{Ref(1, 2, 5), TElement{}, Ref(1, 2, 4)},
         }) {
        const TMorvelElement& element = plan.At(c.at);
        EXPECT_EQ(element.Next(), c.next) << testing::PrintToString(c.at);
        EXPECT_EQ(element.Before(), c.before) << testing::PrintToString(c.at);
    }
    EXPECT_EQ(sub.Next(), Ref(1, 2, 4)) << "a sub-element answers its parent's neighbours";
    EXPECT_EQ(sub.Before(), Ref(1, 2, 2));
    EXPECT_EQ(sub.RightOfIt(), Ref(1, 2, 4));
    EXPECT_EQ(sub.LeftOfIt(), Ref(1, 2, 2));
    // An element that was never placed has no chain to look in, so it must answer with empty
    // references.
    const test::TestElement unplaced;
    EXPECT_EQ(unplaced.Next(), TElement{});
    EXPECT_EQ(unplaced.Before(), TElement{});
}

TEST(MorvelElement, SetOwnPositionRenumbersTheLevelBelowAndPointsTheSetPartnerThere) {
    test::PlanScope plan;
    plan.Chain(1, 1, TMRPalvo, 3);
    TMorvelElement& element = plan.At(Ref(1, 1, 3));
    TMorvelElement& sub = plan.Sub(Ref(1, 1, 3, 1));
    TMorvelElement& subSub = plan.Sub(Ref(1, 1, 3, 1, 2));
    TMorvelElement& partner = plan.At(Ref(1, 1, 1));
    // The two partners name each other by position, not by pointer. Renumbering one without the
    // other would leave a reference to (1, 1, 3) behind.
    element.memberOfSetElement = Ref(1, 1, 1);
    partner.memberOfSetElement = Ref(1, 1, 3);

    // The new number replaces the third part of the position, and the two levels below take it
    // over while keeping their own numbers.
    element.SetOwnPosition(7);
    EXPECT_EQ(element.ownPosition, Ref(1, 1, 7));
    EXPECT_EQ(sub.ownPosition, Ref(1, 1, 7, 1));
    EXPECT_EQ(subSub.ownPosition, Ref(1, 1, 7, 1, 2));
    EXPECT_EQ(partner.memberOfSetElement, Ref(1, 1, 7));

    // At sub level the sub-element and its own sub-elements take the new number; at sub-sub level only
    // the element itself.
    sub.SetOwnPosition(4);
    EXPECT_EQ(sub.ownPosition, Ref(1, 1, 7, 4));
    EXPECT_EQ(subSub.ownPosition, Ref(1, 1, 7, 4, 2));
    subSub.SetOwnPosition(9);
    EXPECT_EQ(subSub.ownPosition, Ref(1, 1, 7, 4, 9));
    // A change passes downward only, so the parent keeps its number 4.
    EXPECT_EQ(sub.ownPosition, Ref(1, 1, 7, 4));

    // Both numbers are refused before anything is written: the element is still at 7 afterwards.
    EXPECT_THROW(element.SetOwnPosition(256), ERangeError);
    EXPECT_THROW(element.SetOwnPosition(-1), ERangeError);
    EXPECT_EQ(element.ownPosition, Ref(1, 1, 7));
}

TEST(MorvelElement, SetOwnPositionIgnoresAPartnerReferenceThatNamesNoElement) {
    test::PlanScope plan;
    plan.Chain(1, 1, TMRPalvo, 2);
    TMorvelElement& element = plan.At(Ref(1, 1, 2));
    // The chain has two elements, so 9 is past its end, and the other two references name a chain
    // that the plan was not given. Renumbering must work all the same and leave the reference as
    // it is.
    for (const TElement partner : {Ref(1, 1, 9), TElement{1, 60, 1, 0, 0}, TElement{0, 1, 1, 0, 0}}) {
        element.memberOfSetElement = partner;
        EXPECT_NO_THROW(element.SetOwnPosition(1)) << testing::PrintToString(partner);
        EXPECT_EQ(element.ownPosition, Ref(1, 1, 1));
        EXPECT_EQ(element.memberOfSetElement, partner);
    }
}

// The factory of the chain code as a test sees it: test elements, each call noted.
struct FactoryCall {
    TElement at;
    std::int32_t index, breite, hoehe;
    // Lets a test compare a whole call in one EXPECT_EQ.
    friend bool operator==(const FactoryCall&, const FactoryCall&) = default;
};

// Returns a reference to a static list, which the caller keeps while later calls add to it. The
// list is emptied on each installation, so calls noted by an earlier test do not count. It
// replaces a global hook, which is why the caller sets up a HooksScope first.
std::vector<FactoryCall>& InstallTestFactory() {
    static std::vector<FactoryCall> calls;
    calls.clear();
    // Needs no capture, since the list is static and therefore outlives the stored function.
    ElementsHooks().CreateElementByIndex = [](const TElement& at, std::int32_t index, std::int32_t breite,
                                              std::int32_t hoehe) -> std::unique_ptr<TMorvelElement> {
        calls.push_back({at, index, breite, hoehe});
        // The new element is not told its position. AddSubElement has to set it, and the test
        // below checks that it does.
        return std::make_unique<test::TestElement>();
    };
    return calls;
}

TEST(MorvelElement, AddSubElementPlacesUpTo25AtTheNextLevel) {
    test::HooksScope hooks;
    test::PlanScope plan;
    plan.Chain(1, 1, TMRPalvo, 2);
    const std::vector<FactoryCall>& calls = InstallTestFactory();
    TMorvelElement& element = plan.At(Ref(1, 1, 2));
    for (int n = 1; n <= 25; ++n) {
        // The pose of a free place may be left over from earlier use. If adding did not reset it,
        // the new sub-element would stand at (5, 5).
        element.SubElementPos[n] = At(5, 5);  // stale pose of the free place
        ASSERT_EQ(element.AddSubElement(100 + n, 600, 2000), Ref(1, 1, 2, n));
        EXPECT_EQ(element.SubElements[n]->ownPosition, Ref(1, 1, 2, n));
        EXPECT_EQ(element.SubElementPos[n], T3DObject{});
    }
    EXPECT_EQ(calls.front(), (FactoryCall{Ref(1, 1, 2, 1), 101, 600, 2000}));
    // A full element answers with an empty reference. The 25 noted calls show that the limit is
    // checked before the factory is asked.
    EXPECT_EQ(element.AddSubElement(200, 0, 0), TElement{}) << "the 26th";
    EXPECT_EQ(element.SubElementCount, 25);
    EXPECT_EQ(calls.size(), 25u);

    TMorvelElement& sub = *element.SubElements[3];
    // Places are numbered from 1 at each level, so the first child of sub-element 3 is (1, 1, 2,
    // 3, 1).
    EXPECT_EQ(sub.AddSubElement(7, 0, 0), Ref(1, 1, 2, 3, 1));
    TMorvelElement& subSub = *sub.SubElements[1];
    // A position has no further part for a deeper level, so the request is refused although the
    // element itself has free places.
    EXPECT_EQ(subSub.AddSubElement(7, 0, 0), TElement{}) << "no level below sub-sub";
    EXPECT_EQ(subSub.SubElementCount, 0);
}

TEST(MorvelElement, AddSubElementChangesNothingWhenTheFactoryMakesNoElement) {
    test::HooksScope hooks;  // the stand-in factory makes none
    test::PlanScope plan;
    plan.Chain(1, 1, TMRNix, 1);
    TMorvelElement& element = plan.At(Ref(1, 1, 1));
    // The count may go up only once an element exists; otherwise it would include a place that
    // holds a null pointer.
    EXPECT_EQ(element.AddSubElement(5, 0, 0), TElement{});
    EXPECT_EQ(element.SubElementCount, 0);
    EXPECT_EQ(element.SubElements[1], nullptr);
}

TEST(MorvelElement, RemoveSubElementMovesTheLaterOnesDownAndAdjustsTheSelection) {
    test::HooksScope hooks;
    test::PlanScope plan;
    plan.Chain(1, 1, TMRPalvo, 1);
    TMorvelElement& element = plan.At(Ref(1, 1, 1));
    for (int n = 1; n <= 3; ++n) {
        plan.Sub(Ref(1, 1, 1, n));
        element.SubElementPos[n] = At(100.0f * n, 0);
    }
    // A reference to the object, not to its place. It stays valid when the owning pointer moves
    // from place 3 to place 2, and so can prove that the same object moved.
    TMorvelElement& third = *element.SubElements[3];
    TMorvelElement& thirdsSub = plan.Sub(Ref(1, 1, 1, 3, 1));
    // One mark lies on the sub-element to be removed, the other below the one that moves up.
    MarkedListAdd(Ref(1, 1, 1, 2));
    MarkedListAdd(Ref(1, 1, 1, 3, 1));

    element.RemoveSubElement(2);
    EXPECT_EQ(element.SubElementCount, 2);
    EXPECT_EQ(element.SubElements[2].get(), &third);
    EXPECT_EQ(element.SubElements[3], nullptr);
    EXPECT_EQ(third.ownPosition, Ref(1, 1, 1, 2));
    EXPECT_EQ(thirdsSub.ownPosition, Ref(1, 1, 1, 2, 1));
    // The pose moves along with its sub-element: the 300 of place 3 is now in place 2, and the
    // vacated place is reset.
    EXPECT_EQ(element.SubElementPos[2], At(300, 0));
    EXPECT_EQ(element.SubElementPos[3], T3DObject{});
    // The mark on the removed sub-element is gone, and the other one follows the renumbering from
    // (3, 1) to (2, 1). Left as it was, it would name a place that no longer exists.
    EXPECT_EQ(MarkedListCount(), 1);
    EXPECT_EQ(MarkedListGet(1), Ref(1, 1, 1, 2, 1)) << "the marked sub-sub-element moved with its parent";

    // Two sub-elements are left, so 3 is just past the end, and 0 is invalid because places count
    // from 1.
    EXPECT_THROW(element.RemoveSubElement(3), ERangeError);
    EXPECT_THROW(element.RemoveSubElement(0), ERangeError);
}

TEST(MorvelElement, TheChainRemovalStandInRemovesSubElementsThroughTheirParent) {
    test::HooksScope hooks;
    test::PlanScope plan;
    TKette& chain = plan.Chain(1, 1, TMRPalvo, 1);
    TMorvelElement& element = plan.At(Ref(1, 1, 1));
    plan.Sub(Ref(1, 1, 1, 1));
    TMorvelElement& sub = plan.Sub(Ref(1, 1, 1, 2));
    plan.Sub(Ref(1, 1, 1, 2, 1));

    // The hook answers false here although the sub-element is removed, so the result does not tell
    // whether something was taken out. The counts do.
    EXPECT_FALSE(ElementsHooks().KetteRemoveElement(chain, Ref(1, 1, 1, 2, 1)));
    EXPECT_EQ(sub.SubElementCount, 0);
    EXPECT_FALSE(ElementsHooks().KetteRemoveElement(chain, Ref(1, 1, 1, 1)));
    EXPECT_EQ(element.SubElementCount, 1);
    // Removing the first sub-element moves the second down, and it is renumbered just as with a
    // direct RemoveSubElement.
    EXPECT_EQ(sub.ownPosition, Ref(1, 1, 1, 1));
    // A missing sub-element is passed over quietly here, whereas RemoveSubElement throws for a
    // place out of range.
    EXPECT_FALSE(ElementsHooks().KetteRemoveElement(chain, Ref(1, 1, 1, 5))) << "no such sub-element";
    EXPECT_FALSE(ElementsHooks().KetteRemoveElement(chain, Ref(1, 1, 1)));
    EXPECT_EQ(chain.ElementCount, 1) << "chain elements are the chain code's";
}

TEST(MorvelElement, GetMainStartPosKeepsEverySubElementAtNonNegativeXAndZ) {
    struct Case {
        const char* name;
        std::vector<std::pair<TBoundingbox, T3DObject>> subs;  // box in the sub-element's frame, its pose
        T3DObject expected;
    };
    // The start is how far the lowest corner lies below zero, taken separately for x and z and
    // never negative. With two sub-elements, x comes from the first, -30, and z from the second,
    // -80, which gives (30, 80).
    const Case cases[] = {
        {"no sub-elements", {}, T3DObject{}},
        {"a box reaching to -120 and -50", {{Box(-120, -50, 400, 300), T3DObject{}}}, At(120, 50)},
        {"the pose moves the box", {{Box(0, 0, 520, 350), At(-120, -50)}}, At(120, 50)},
        {"the lowest of two",
         {{Box(-30, 0, 10, 10), T3DObject{}}, {Box(0, -80, 10, 10), At(-10, 0)}},
         At(30, 80)},
        {"boxes inside the element move nothing", {{Box(10, 20, 400, 300), T3DObject{}}}, T3DObject{}},
    };
    for (const Case& c : cases) {
        test::PlanScope plan;
        plan.Chain(1, 1, TMRPalvo, 1);
        TMorvelElement& element = plan.At(Ref(1, 1, 1));
        for (std::size_t i = 0; i < c.subs.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            // The box is in the sub-element's own frame, and the pose in the parent's list places
            // it: 0 with a pose of -120 counts as -120.
            plan.Sub(Ref(1, 1, 1, n)).BBoxMesh = c.subs[i].first;
            element.SubElementPos[n] = c.subs[i].second;
        }
        EXPECT_EQ(element.GetMainStartPos(), c.expected) << c.name;
    }
}

TEST(MorvelElement, GetNextPosReachesPastTheFurthestSubElementAndTheStartOffset) {
    test::PlanScope plan;
    plan.Chain(1, 1, TMRPalvo, 1);
    test::TestElement& element = plan.At(Ref(1, 1, 1));
    element.nextPosElement = At(1000, 600);
    // Without sub-elements the answer is the element's own next position.
    EXPECT_EQ(element.GetNextPos(), At(1000, 600));

    test::TestElement& sub = plan.Sub(Ref(1, 1, 1, 1));
    sub.nextPosElement = At(600, 0);
    sub.BBoxMesh = Box(0, 0, 600, 10);
    element.SubElementPos[1] = At(500, 0);
    // The further of the element's own end, 1000, and the sub-element's end, 500 + 600 = 1100,
    // wins in x. In z the element's own 600 remains.
    EXPECT_EQ(element.GetNextPos(), At(1100, 600)) << "the sub-element ends at 500 + 600";

    // The same 1100 now comes about in another way. The sub-element ends at only 600, but its box
    // begins at -100, so the start moves by 100 and the element's own end moves with it.
    sub.BBoxMesh = Box(-100, 0, 500, 10);
    element.SubElementPos[1] = At(0, 0);
    EXPECT_EQ(element.GetNextPos(), At(1100, 600)) << "1000, moved by the start offset 100";
}

TEST(MorvelElement, UpdatePos3DBoundingboxPlacesTheElementAndItsSubElements) {
    test::PlanScope plan;
    plan.Chain(1, 1, TMRPalvo, 1);
    TMorvelElement& element = plan.At(Ref(1, 1, 1));
    TMorvelElement& sub = plan.Sub(Ref(1, 1, 1, 1));
    element.BBoxMesh = Box(0, 0, 500, 600);
    element.pos3D = At(1000, 200);
    sub.BBoxMesh = Box(0, 0, 50, 60);
    sub.pos3D = At(10, 20);
    // One call on the parent also updates the box of the sub-element.
    element.UpdatePos3DBoundingbox();
    EXPECT_EQ(element.BBox3D.minX, 1000);
    EXPECT_EQ(element.BBox3D.maxZ, 800);
    // The sub-element's pos3D is used as it stands. The parent's 1000 is not added, or this would
    // be 1010.
    EXPECT_EQ(sub.BBox3D.minX, 10);
    EXPECT_EQ(sub.BBox3D.maxZ, 80);
}

TEST(MorvelElement, FillArticleListItemWritesTheLineTheListHandedOut) {
    struct Case {
        TModellReihe series;
        std::string text;
    };
    // The series decides which parts go into the line: TMRTESK5 shows name, description, article
    // and handle, TMRPalvo leaves out the description, and the other two show only the article.
    const Case cases[] = {
        {TMRTESK5, ModellReiheName(TMRTESK5) + "; Beschreibung,Artikel, Griff"},
        {TMRPlannerIntern, "Artikel"},
        {TMRNix, "Artikel"},
        {TMRPalvo, ModellReiheName(TMRPalvo) + "; Artikel, Griff"},
    };
    for (const Case& c : cases) {
        test::TestElement element;
        element.Modellreihe = c.series;
        // The series inside the texts stays TMRNix in all cases, so the differing results come
        // from the element's own Modellreihe.
        element.texts = {TMRNix, "M1", "A2", "", "Beschreibung", "Artikel", "Griff", "bild.bmp"};
        TArticleList list;
        ArticleListAdd(list);
        // Two lines are handed out, and the element must write to the last one. The untouched
        // first line shows that it does not go by a fixed place.
        ArticleListAdd(list);
        element.FillArticleListItem(list, true, 3);
        const TArticleListItem& line = ArticleListLine(list, 2);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.quantity, 3);
        EXPECT_EQ(line.modelNumber, "M1");
        EXPECT_EQ(line.articleNumber, "A2");
        EXPECT_EQ(line.pictureFile, "bild.bmp");
        EXPECT_TRUE(line.error);
        EXPECT_EQ(ArticleListLine(list, 1), TArticleListItem{}) << "the earlier line stays";
    }
    test::TestElement element;
    TArticleList empty;
    // The method fills a line but does not add one: the caller has to call ArticleListAdd first.
    EXPECT_THROW(element.FillArticleListItem(empty, false, 1), ERangeError) << "no line handed out";
}

// A family that grants at most 150 mm of width reduction.
class WidthCut150 : public test::TestElement {
public:
    // Returns the reduction granted, not the width that remains, and notes the amount asked for.
    std::int32_t Breitekuerzen(std::int32_t value, std::string&) override {
        asked = value;
        return std::min(value, 150);
    }
    std::int32_t asked = 0;
};

TEST(MorvelElement, TheKuerzenAufFormsAnswerTheSizeTheShorteningReached) {
    WidthCut150 element;
    element.maximaleBreite = 1000;
    std::string msg;
    // The wanted size is turned into a reduction, 1000 - 800 = 200. Only 150 of it is granted, so
    // the width reached is 1000 - 150 = 850.
    EXPECT_EQ(element.BreitekuerzenAuf(800, msg), 850);
    EXPECT_EQ(element.asked, 200);
    // Here the full 100 is granted, so the wanted size itself comes back.
    EXPECT_EQ(element.BreitekuerzenAuf(900, msg), 900);

    // The base refuses, so the unreduced size comes back with the refusal passed through.
    LanguageScope german(TLanguage::Deutsch);
    test::TestElement base;
    base.hoehe = 2000;
    base.HK_SCH_H = 30;
    base.tiefe1 = 560;
    base.tiefenkuerzung = 20;
    TKettenFehlerSet errors;
    // The starting size includes the reduction already in place, 2000 + 30 = 2030 for the height
    // and 560 + 20 = 580 for the depth. As nothing is granted, these come back unchanged.
    EXPECT_EQ(base.HoehekuerzenAuf(1800, errors), 2030);
    EXPECT_TRUE(errors.Contains(TKettenFehler::TKFNoSonder));
    EXPECT_EQ(base.TiefekuerzenAuf(400, msg), 580);
    EXPECT_EQ(msg, SonderNichtVorgesehenText());
}

TEST(MorvelElement, TheBaseRefusesEveryShortening) {
    const struct {
        TLanguage language;
        std::string text;
    } languages[] = {
        {TLanguage::Deutsch, "Diese Sonderanfertigung ist für diesen Artikel nicht vorgesehen."},
        {TLanguage::English, "This custom production cannot be carried out for this article."},
    };
    for (const auto& l : languages) {
        LanguageScope language(l.language);
        test::TestElement element;
        // These three share one signature, so a loop over member pointers can call them.
        // Hoehekuerzen reports through an error set instead of a string and is checked separately
        // below.
        for (auto shorten : {&TMorvelElement::Sockelkuerzen, &TMorvelElement::Breitekuerzen,
                             &TMorvelElement::Tiefekuerzen}) {
            // The old content shows that a refusal replaces the message instead of leaving it or
            // adding to it.
            std::string msg = "old";
            EXPECT_EQ((element.*shorten)(100, msg), 0);
            EXPECT_EQ(msg, l.text);
        }
    }
    test::TestElement element;
    TKettenFehlerSet errors;
    EXPECT_EQ(element.Hoehekuerzen(100, errors), 0);
    EXPECT_FALSE(element.Winkelausschnitt(errors));
    // The enum value is a bit number. Comparing the whole word shows that both refusals set this
    // one error and no other.
    EXPECT_EQ(errors.bits, 1u << static_cast<unsigned>(TKettenFehler::TKFNoSonder));
    // Bevels are refused with an error of their own. A fresh set is needed, because the bit from
    // the calls above would still be in the first one.
    TKettenFehlerSet bevel;
    EXPECT_FALSE(element.Abschraegen_Seitlich(true, false, 0, 100, LRLinks, bevel));
    EXPECT_FALSE(element.Abschraegen_Hinten(true, false, 0, 100, bevel));
    EXPECT_EQ(bevel.bits, 1u << static_cast<unsigned>(TKettenFehler::TKFNOSeitlichAbschraegung));
    EXPECT_FALSE(element.CanSockelkuerzung() || element.CanHoehenkuerzung() || element.CanBreitenkuerzung() ||
                 element.CanTiefenkuerzung());
}

TEST(MorvelElement, BuildMeshesOfTheBaseOnlyAsksForAFrame) {
    test::HooksScope hooks;
    int frames = 0;
    // Captures the local counter by reference, so the hook must not be called after the test has
    // returned.
    ElementsHooks().DoRenderNextFrame = [&] { ++frames; };
    test::TestElement element;
    element.BuildMeshes();
    EXPECT_EQ(frames, 1);
    // A frame is asked for although the mesh stays empty: the base has no shape of its own to
    // build.
    EXPECT_EQ(element.ElementMesh->vertexCount, 0);
}

}  // namespace
}  // namespace kv
