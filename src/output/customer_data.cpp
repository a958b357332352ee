// The customer window's rules.
#include "output/customer_data.h"

#include "base/text/text_helpers.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "output/article_pricing.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "storage/database.h"
#include "storage/options.h"

namespace kv {

std::string KundenfensterText(int row) {
    return CodeText(kKundenfensterTexte, row);
}

TKundenEingaben CustomerFormShow() {
    MainwinHasKeyboard = false;
    TKundenEingaben e;
    for (int i = 1; i <= 7; ++i) e.Komission[i] = Komission.Text[i];
    e.Kundennummer = Option.CODE1;
    e.Code.clear();
    e.Discount = IntToText(SpecialDiscount);
    // Emptying the code edit must not hide a discount that is set.
    e.DiscountVisible = SpecialDiscount != 0;
    return e;
}

bool CustomerCodeShowsDiscount(const std::string& code) {
    return code == kDiscountCode;
}

std::int32_t CustomerDiscountValue(const std::string& text) {
    // The edit takes any text; the discount keeps to the range the list reckons with.
    return DiscountPercent(TextToInt(text));
}

void CustomerFormClose(const TKundenEingaben& eingaben) {
    for (int i = 1; i <= 7; ++i) Komission.Text[i] = eingaben.Komission[i];
    Option.CODE1 = eingaben.Kundennummer;
    MainwinHasKeyboard = true;
    SpecialDiscount = CustomerDiscountValue(eingaben.Discount);
    OptionsSave(Option);
}

}  // namespace kv
