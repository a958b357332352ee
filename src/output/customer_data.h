// The customer window's rules: what its edits show when it opens, when the access code shows the
// discount, and what closing stores (the commission record, the dealer's customer number, the discount).
#pragma once

#include <cstdint>
#include <string>

#include "base/checked.h"

namespace kv {

// Text number `row` of the customer window's table in the current language: 0 the title, 1 the prompt,
// 2..7 the labels of the commission lines 1..6, 8 the dealer's customer number, 9 the discount,
// 10 the delivery date.
std::string KundenfensterText(int row);

// The code that shows the discount fields.
inline constexpr const char* kDiscountCode = "ruvi4";

// What the window's edits hold.
struct TKundenEingaben {
    CheckedArray<std::string, 1, 7> Komission;  // Edit1..Edit6, then the hidden delivery date
    std::string Kundennummer;                   // Edit_kundennummer: the option CODE1
    std::string Discount;                       // Edit_Discount1
    std::string Code;                           // Edit_Code, never stored
    bool DiscountVisible = false;               // Edit_Discount1 and Label_discount1
};

// Opening: the keyboard leaves the main window; the edits from the commission record, CODE1 and the
// discount; the code emptied; the discount fields shown exactly when a discount is set.
TKundenEingaben CustomerFormShow();

// The discount fields after the code edit changed to `code`: shown for the code alone.
bool CustomerCodeShowsDiscount(const std::string& code);

// The discount as stored: the leading whole number of the text, kept within 0..100.
std::int32_t CustomerDiscountValue(const std::string& text);

// Closing, however the window closes: the commission record and CODE1 from the edits, the keyboard
// back to the main window, the discount from its edit (also when hidden), and the options written.
void CustomerFormClose(const TKundenEingaben& eingaben);

}  // namespace kv
