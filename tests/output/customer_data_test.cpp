// The customer window's rules: the discount behind the code, what opening shows and closing stores.
#include "output/customer_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/database.h"
#include "storage/options.h"
#include "support/printed_pages_kit.h"

namespace kv {
namespace {

// Checks the customer window's logic without a window. CustomerFormShow gathers the order texts,
// customer number and discount from global state into a plain struct, and CustomerFormClose writes
// an edited struct back. The fixture fills those globals first, so each test can tell stored
// values from defaults.
class CustomerDataTest : public ::testing::Test {
protected:
    CustomerDataTest() {
        for (int i = 1; i <= 7; ++i) Komission.Text[i] = "K" + std::to_string(i);
        Option.CODE1 = "D-77";
    }
    test::PrintedPagesScope scope;
};

// Opening takes the keyboard away from the main window, and closing gives it back. The code must
// match as a whole, with upper and lower case told apart.
TEST_F(CustomerDataTest, WithoutADiscountTheFieldsWaitForTheCode) {
    const TKundenEingaben e = CustomerFormShow();
    EXPECT_FALSE(e.DiscountVisible);
    EXPECT_EQ(e.Discount, "0");
    EXPECT_TRUE(e.Code.empty());
    EXPECT_FALSE(MainwinHasKeyboard);
    EXPECT_FALSE(CustomerCodeShowsDiscount("ruvi"));
    EXPECT_TRUE(CustomerCodeShowsDiscount("ruvi4"));
    EXPECT_FALSE(CustomerCodeShowsDiscount("ruvi45"));
    EXPECT_FALSE(CustomerCodeShowsDiscount("RUVI4"));
}

TEST_F(CustomerDataTest, ASetDiscountShowsAtOnce) {
    SpecialDiscount = 5;
    const TKundenEingaben e = CustomerFormShow();
    EXPECT_TRUE(e.DiscountVisible);
    EXPECT_EQ(e.Discount, "5");
    EXPECT_EQ(e.Komission[6], "K6");
    EXPECT_EQ(e.Komission[7], "K7");
    EXPECT_EQ(e.Kundennummer, "D-77");
}

TEST_F(CustomerDataTest, DiscountTextsStoreTheirLeadingNumberWithinAWholePrice) {
    struct Case {
        const char* text;
        std::int32_t stored;
    };
    // Reading stops at the first character that is not part of the number, and the result is
    // limited to 0 to 100: "12a" gives 12, "150" gives 100 and "-3" gives 0.
    for (const Case& c :
         {Case{"", 0}, Case{"12a", 12}, Case{"150", 100}, Case{"-3", 0}, Case{"abc", 0}, Case{"7", 7}})
        EXPECT_EQ(CustomerDiscountValue(c.text), c.stored) << c.text;
}

TEST_F(CustomerDataTest, ClosingStoresEverythingAndGivesTheKeyboardBack) {
    TKundenEingaben e = CustomerFormShow();
    e.Komission[1] = "Familie Müller";
    e.Kundennummer = "D-88";
    e.Discount = "12a";
    e.DiscountVisible = false;  // hidden fields store all the same
    CustomerFormClose(e);
    EXPECT_EQ(Komission.Text[1], "Familie Müller");
    EXPECT_EQ(Komission.Text[7], "K7");  // the hidden delivery date comes back untouched
    EXPECT_EQ(Option.CODE1, "D-88");
    EXPECT_EQ(SpecialDiscount, 12);
    EXPECT_TRUE(MainwinHasKeyboard);
    // Closing also writes the settings file, not just the globals.
    EXPECT_TRUE(std::filesystem::exists(scope.Ini()));
}

}  // namespace
}  // namespace kv
