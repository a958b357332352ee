// The article list window's rules headless: the empty slot, the messages of a showing, the wheel, the
// export name and the check boxes.
#include "output/article_list_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "output/article_list_draw.h"
#include "planning/file/plan_file.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"
#include "support/printed_pages_kit.h"
#include "support/recording_canvas.h"

namespace kv {
namespace {

// Drives the window's rules without a window: FormShow opens a showing, Paint lays the list out on
// a recording canvas, and TakeMessage and PaintCurrent are then asked what that paint left behind.
// Message boxes land in a recorder, so a test can count them.
class ArticleListRulesTest : public ::testing::Test {
protected:
    ArticleListRulesTest() { platform::SetMessageBoxes(&boxes); }
    // This body runs before the members are destroyed, so the platform lets go of the recorder
    // while it still exists.
    ~ArticleListRulesTest() override { platform::SetMessageBoxes(nullptr); }
    test::PrintedPagesScope scope;
    test::RecordingBoxes boxes;
    test::RecordingCanvas canvas;
    TArticleListRules rules;
};

TEST_F(ArticleListRulesTest, NothingToListIsSaidAndTheWindowCloses) {
    EXPECT_FALSE(rules.FormShow());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Es ist nichts da, was ausgegeben werden könnte.");
    scope.ManyLines(1);
    EXPECT_TRUE(rules.FormShow());
    // The count is still one, so the successful showing added no message of its own.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(ArticleListRulesTest, ABuildErrorIsSaidOncePerShowingAndNeverRebuiltOnRepaints) {
    scope.ManyLines(1);
    scope.Lister().raises = true;
    // The showing succeeds although the element raises; the error only surfaces with the paint
    // below.
    ASSERT_TRUE(rules.FormShow());
    rules.Paint(canvas, 809, 449);
    ASSERT_TRUE(rules.TakeMessage().has_value());
    // The element records one flag set per fill, so an unchanged count after the second paint
    // proves that nothing was rebuilt.
    const std::size_t fills = scope.Lister().flags.size();
    rules.Paint(canvas, 809, 449);
    EXPECT_FALSE(rules.TakeMessage().has_value());
    EXPECT_EQ(scope.Lister().flags.size(), fills);
    EXPECT_EQ(canvas.written.back().text, canvas.written.front().text);  // the box shows the error
    // The next showing tries again.
    scope.Lister().raises = false;
    ASSERT_TRUE(rules.FormShow());
    rules.Paint(canvas, 809, 449);
    EXPECT_FALSE(rules.TakeMessage().has_value());
    EXPECT_EQ(rules.ArticleList.count, 1);
}

TEST_F(ArticleListRulesTest, AnOverflowIsSaidOncePerShowingAndThePaintBoxGrows) {
    scope.ManyLines(kArticleListMaxLines + 1);
    ASSERT_TRUE(rules.FormShow());
    rules.Paint(canvas, 809, 449);
    EXPECT_EQ(rules.TakeMessage(), ArtikellisteText(ALT_LinesMissing));
    // The list keeps 200 lines of the 201, and at four text heights of 10 each they need more than
    // 8000 pixels.
    EXPECT_GT(rules.PaintBoxHeight(), kArticleListMaxLines * 40);
    rules.Paint(canvas, 809, rules.PaintBoxHeight());
    EXPECT_FALSE(rules.TakeMessage().has_value());
    ASSERT_TRUE(rules.FormShow());
    // A new showing drops the grown height and, as the next paint shows, makes the overflow
    // message due again.
    EXPECT_EQ(rules.PaintBoxHeight(), kPaintBoxStartHeight);
    rules.Paint(canvas, 809, 449);
    EXPECT_TRUE(rules.TakeMessage().has_value());
}

// The window keeps what a paint laid out while nothing it was drawn from changed.
TEST_F(ArticleListRulesTest, ALaidOutListStaysCurrentUntilWhatItShowsChanges) {
    scope.ManyLines(3);
    ASSERT_TRUE(rules.FormShow());
    EXPECT_FALSE(rules.PaintCurrent(809, 449));  // nothing painted yet
    rules.Paint(canvas, 809, 449);
    EXPECT_TRUE(rules.PaintCurrent(809, 449));
    // A different height alone, or a different width alone, makes the layout stale.
    EXPECT_FALSE(rules.PaintCurrent(809, 600));
    EXPECT_FALSE(rules.PaintCurrent(700, 449));

    // The changes pile up in this order: the text edit needs the second line, and only then is a
    // line removed. The last entry alters no data, so a new showing by itself must make the layout
    // stale.
    const std::vector<std::function<void()>> changes = {
        [&] { scope.Lister().lines[1].text = "Kommode"; }, [&] { scope.Lister().lines.pop_back(); },
        [&] { scope.Lister().lines[0].quantity = 2; },     [&] { SpecialDiscount = 5; },
        [&] { Option.LANGUAGE = TLanguage::English; },     [&] { rules.SetEndsumme(!Option.ENDSUM); },
        [&] { rules.SetPictures(!Option.PWPICS); },        [&] { ASSERT_TRUE(rules.FormShow()); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        EXPECT_FALSE(rules.PaintCurrent(809, 449));
        // Painting again makes the layout current, so the next change has to invalidate it on its
        // own.
        rules.Paint(canvas, 809, 449);
        EXPECT_TRUE(rules.PaintCurrent(809, 449));
    }
}

// A stored discount beyond a whole price paints as the whole price, as the customer window holds it; another
// such value draws the same, so what was laid out stays current.
TEST_F(ArticleListRulesTest, AStoredDiscountBeyondAWholePricePaintsAsTheWholePrice) {
    scope.ManyLines(1, 123456);
    SpecialDiscount = 101;
    ASSERT_TRUE(rules.FormShow());
    rules.Paint(canvas, 809, 449);
    std::vector<std::string> texts;
    for (const test::RecordingCanvas::Written& w : canvas.written) texts.push_back(w.text);
    for (const char* text : {"Sonderrabatt 100 % ", "-1234,56", "0,00"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    // Both 101 and 2147483647 are held to 100 %, so the drawing would be the same, while 99 lies
    // within the range and changes the amounts.
    SpecialDiscount = 2147483647;
    EXPECT_TRUE(rules.PaintCurrent(809, 449));
    SpecialDiscount = 99;
    EXPECT_FALSE(rules.PaintCurrent(809, 449));
}

TEST(WheelScroll, SixteenPixelsAStepWithinTheRange) {
    EXPECT_EQ(WheelScroll(0, 100, true), 16);
    // 90 + 16 would be 106 and stops at the range's end of 100; below, 10 - 16 would be -6 and
    // stops at 0.
    EXPECT_EQ(WheelScroll(90, 100, true), 100);
    EXPECT_EQ(WheelScroll(20, 100, false), 4);
    EXPECT_EQ(WheelScroll(10, 100, false), 0);
}

TEST(ArticleExportTarget, TxtIsAppendedUnlessTheNameHoldsIt) {
    struct Case {
        const char* chosen;
        const char* file;
    };
    // The match is case-sensitive and looks anywhere in the name: "x.TXT" still gets the ending,
    // "a.txt.bak" does not. A bare name is placed in the given folder.
    for (const Case& c :
         {Case{"/e/x", "/e/x.txt"}, Case{"/e/x.TXT", "/e/x.TXT.txt"}, Case{"/e/x.txt", "/e/x.txt"},
          Case{"/e/a.txt.bak", "/e/a.txt.bak"}, Case{"x", "/export/x.txt"}})
        EXPECT_EQ(ArticleExportTarget(c.chosen, "/export"), c.file) << c.chosen;
}

}  // namespace
}  // namespace kv
