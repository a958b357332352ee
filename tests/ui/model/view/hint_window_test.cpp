// The hover window's texts, key and timer, and the two small questions' texts and answers.
#include "ui/model/view/hint_window.h"

#include <gtest/gtest.h>

#include "storage/options.h"
#include "support/view_fixture.h"

namespace kv {
namespace {

using test::FakeElement;
using test::Ref;

// Drives the hover window directly with element references, points and polygon numbers, then reads
// back its labels, position and visibility. The fixture fakes two chains: one holds an element
// with five hint texts and an accessory behind polygon 12, the other is of the type the window
// treats as a wall. Zeigdaten and Timer1Timer act on the same window state, so the order of calls
// inside a test matters.
class HintWindowTest : public test::ViewTest {
protected:
    HintWindowTest() {
        Option.MM_TEXT = true;
        plan.FakeChain(1, 1, TMRTuvikA, 1);
        plan.FakeChain(1, 2, TMRPlannerIntern, 1);
        FakeElement& e = plan.Fake(Ref(1, 1, 1));
        e.hints = {"1", "2", "3", "4", "5"};
        e.zubByPolygon[12] = 3;
        Form_Hint.changed = [this] { ++changes; };
    }
    // The callback holds this, so it is cleared before the fixture goes; a later call would count
    // into a dead object.
    ~HintWindowTest() override { Form_Hint.changed = nullptr; }
    int changes = 0;
};

TEST_F(HintWindowTest, AnElementShowsFiveLinesAndItsAccessoryPolygonTwo) {
    Form_Hint.Zeigdaten(Ref(1, 1, 1), {10, 20}, 4);
    EXPECT_TRUE(Form_Hint.visible);
    // Both coordinates move on by 50: 10, 20 becomes 60, 70.
    EXPECT_EQ(Form_Hint.position, (TPunkt{60, 70}));
    EXPECT_EQ(Form_Hint.Label, (std::array<std::string, 5>{"1", "2", "3", "4", "5"}));
    // Polygon 12 leads to accessory 3, whose two texts take the first lines and empty the other
    // three; polygon 4 has no entry and gives the hints.
    Form_Hint.Zeigdaten(Ref(1, 1, 1), {10, 20}, 12);
    EXPECT_EQ(Form_Hint.Label, (std::array<std::string, 5>{"Zub 3", "Zubehoer 3", "", "", ""}));
    plan.Fake(Ref(1, 1, 1)).hints[0] = "neu";
    Form_Hint.Zeigdaten(Ref(1, 1, 1), {15, 20}, 12);
    EXPECT_EQ(Form_Hint.Label[0], "Zub 3") << "same reference and polygon: the texts stay";
    EXPECT_EQ(Form_Hint.position, (TPunkt{65, 70}));
}

TEST_F(HintWindowTest, NothingWallsAndMmTextOffHideIt) {
    // Shown first, so that the wall in the next call has a window to hide.
    Form_Hint.Zeigdaten(Ref(1, 1, 1), {0, 0}, 0);
    Form_Hint.Zeigdaten(Ref(1, 2, 1), {0, 0}, 0);
    EXPECT_FALSE(Form_Hint.visible) << "a wall element";
    Form_Hint.Zeigdaten(Ref(1, 1, 1), {0, 0}, 0);
    Form_Hint.Zeigdaten({}, {0, 0}, 0);
    EXPECT_FALSE(Form_Hint.visible);
    Option.MM_TEXT = false;
    Form_Hint.Zeigdaten(Ref(1, 1, 1), {0, 0}, 0);
    EXPECT_FALSE(Form_Hint.visible);
    EXPECT_GT(changes, 0);
}

TEST_F(HintWindowTest, ItHidesAfter100TicksAndBuildsItsTextsAnew) {
    Form_Hint.Zeigdaten(Ref(1, 1, 1), {0, 0}, 0);
    // Ticks are fed by hand: the 100th leaves the window up, the 101st hides it.
    for (int i = 0; i < 100; ++i) Form_Hint.Timer1Timer();
    EXPECT_TRUE(Form_Hint.visible);
    Form_Hint.Timer1Timer();
    EXPECT_FALSE(Form_Hint.visible);
    // Hiding also ends the keeping of texts, so the same reference and polygon read the hints
    // again.
    plan.Fake(Ref(1, 1, 1)).hints[0] = "neu";
    Form_Hint.Zeigdaten(Ref(1, 1, 1), {0, 0}, 0);
    EXPECT_EQ(Form_Hint.Label[0], "neu");
    EXPECT_EQ(Form_Hint.TimerCallCount, 0);
}

TEST(SmallQuestions, TheGuideRailQuestionAnswersTwoOrNone) {
    EXPECT_EQ(SchienenfrageAntwort(true, kSchienenfrageVorgabe), 2);
    EXPECT_EQ(SchienenfrageAntwort(false, kSchienenfrageVorgabe), 0);
    // True alone is not enough: a text other than the default gives 0.
    EXPECT_EQ(SchienenfrageAntwort(true, "x"), 0);
    EXPECT_EQ(SchienenfrageTexte().bestellung, "Bestellung");
    EXPECT_EQ(VerschiebefrageTexte().lassen,
              "Die Schrankwand so lassen, Sonderanfertigung soll versucht werden");
}

}  // namespace
}  // namespace kv
