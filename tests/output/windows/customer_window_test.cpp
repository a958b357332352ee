// The customer window under Qt, driven by QTest: the discount behind the code, what opening shows and
// what every way of closing stores.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "output/windows/customer_window.h"
#include "storage/database.h"
#include "support/printed_pages_kit.h"
#include "support/qt_app.h"

namespace kv {
namespace {

// Types into the customer window and checks when the discount field appears and what closing
// stores. The window works on globals: showing it reads SpecialDiscount and takes the keyboard
// from the main window, closing writes Komission, Option.CODE1 and SpecialDiscount and gives the
// keyboard back. Values meant for the opening must therefore be set before show.
class CustomerWindowTest : public ::testing::Test {
protected:
    // A value the tests do not edit; the last test expects it unchanged after closing.
    CustomerWindowTest() { Komission.Text[7] = "20230115"; }
    bool DiscountShown() const {
        // isHidden reports a widget's own hidden state, whether or not the window is on screen.
        // Field and label must both be showing.
        return !window.Edit_Discount1->isHidden() && !window.Label_discount1->isHidden();
    }

    QApplication& app = test::OffscreenApplication();  // before any widget
    test::PrintedPagesScope scope;
    TCustomerwin window;
};

TEST_F(CustomerWindowTest, TheCodeShowsTheDiscountAndASixthCharacterHidesIt) {
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(), "Kommission");
    EXPECT_FALSE(MainwinHasKeyboard);
    EXPECT_FALSE(DiscountShown());
    EXPECT_TRUE(window.ELiefertermin->isHidden());
    QTest::keyClicks(window.Edit_Code, "ruvi");
    EXPECT_FALSE(DiscountShown());
    // The fifth character completes the code. The match is exact, so one more hides the field
    // again.
    QTest::keyClicks(window.Edit_Code, "4");
    EXPECT_TRUE(DiscountShown());
    EXPECT_EQ(window.Edit_Discount1->text().toStdString(), "0");
    QTest::keyClicks(window.Edit_Code, "x");
    EXPECT_FALSE(DiscountShown());
    window.close();
    EXPECT_TRUE(MainwinHasKeyboard);
}

TEST_F(CustomerWindowTest, ASetDiscountShowsEvenWithTheOldCodeText) {
    SpecialDiscount = 5;
    // This text alone would keep the discount hidden. Showing the window empties it, and the
    // discount of 5 still has to appear.
    window.Edit_Code->setText("ruvi4x");
    window.show();
    EXPECT_TRUE(DiscountShown());
    EXPECT_EQ(window.Edit_Discount1->text().toStdString(), "5");
    EXPECT_TRUE(window.Edit_Code->text().isEmpty());
    window.close();
}

TEST_F(CustomerWindowTest, EveryWayOfClosingStoresTheEdits) {
    struct Case {
        const char* how;
        const char* discount;
        std::int32_t stored;
    };
    // An empty discount stores 0, 12a keeps its leading digits as 12, and 150 is cut to 100.
    for (const Case& c : {Case{"ok", "", 0}, Case{"closebox", "12a", 12}, Case{"escape", "150", 100},
                          Case{"enter", "7", 7}}) {
        // No case expects 1, so a way of closing that stores nothing would be noticed.
        SpecialDiscount = 1;
        window.show();
        window.Edits[1]->setText("Familie Müller");
        window.Edit_kundennummer->setText(QString("D-") + c.how);
        window.Edit_Discount1->setText(c.discount);
        if (std::string(c.how) == "ok")
            QTest::mouseClick(window.Button1, Qt::LeftButton);
        else if (std::string(c.how) == "closebox")
            window.close();
        else
            QTest::keyClick(window.Edits[2],
                            std::string(c.how) == "escape" ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_FALSE(window.isVisible()) << c.how;
        EXPECT_EQ(Komission.Text[1], "Familie Müller") << c.how;
        EXPECT_EQ(Komission.Text[7], "20230115") << c.how;
        EXPECT_EQ(Option.CODE1, std::string("D-") + c.how);
        EXPECT_EQ(SpecialDiscount, c.stored) << c.how;
        EXPECT_TRUE(MainwinHasKeyboard) << c.how;
    }
}

}  // namespace
}  // namespace kv
