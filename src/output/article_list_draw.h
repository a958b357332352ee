// The article list laid out on any canvas: the paint box on screen, or the pages of an order or a parts
// list on the printer, with the page heads, the pictures, the sum block with the discount and the memo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "elements/core/article_list.h"
#include "platform/drawing/canvas.h"
#include "platform/drawing/printer.h"

namespace kv {

// Text number `row` of the article list window's table in the current language.
std::string ArtikellisteText(int row);

// What follows an amount of the sum block: " + " and "Auf Anfrage" when a line of the list is on request,
// so that a sum that leaves it out never reads as the whole price; else nothing.
std::string ArticleListOnRequestMark(const TArticleList& list);
// The sum row's amount: "Auf Anfrage" for a sum of 0 or less, else the sum and the mark.
std::string ArticleListSumText(const TArticleList& list);
enum TArtikellisteText : int {
    ALT_Caption = 0,
    ALT_PrintOrder = 1,
    ALT_WithPictures = 2,
    ALT_OnlyTotal = 3,
    ALT_PrintList = 4,
    ALT_Export = 5,
    ALT_Close = 6,
    ALT_Order = 7,
    ALT_ItemList = 8,
    ALT_PartNumber = 9,
    ALT_ArticleName = 10,
    ALT_PriceInclVat = 11,
    ALT_OnRequest = 12,
    ALT_ColourNote = 13,
    ALT_Discount = 14,
    ALT_NothingToList = 15,
    ALT_ExportFilter = 16,
    ALT_ExportFailed = 17,
    ALT_LinesMissing = 18,
};

// What a drawing is for.
struct TArticleListDrawArt {
    bool Printing = false;  // printer pages: heads, page breaks, pictures, the memo
    bool IsOrder = false;   // an order (maker block, title "Bestellung"), else a parts list
    bool Pictures = false;  // article pictures from the "TEXTUREN" repository
    bool Prices = true;     // the price column and the sum rows
};

// The flag set the list is built with: {ALF_Screen} on screen, else {ALF_Print} with ALF_Pic for
// pictures; ALF_Descr whenever prices are not shown.
TArticleList_FlagSet ArticleListDrawFlags(const TArticleListDrawArt& art);

// The columns of one page, measured in the canvas font in effect.
struct TArticleListColumns {
    std::int32_t x_nr = 0, x_art = 0, x_name = 0, x_pic = 0, P = 0, x_price = 0;
};
// Columns from the left margin L and the usable width W: the widths of "###", "##############." and
// "############" (the picture column, put before the names when pictures are drawn).
TArticleListColumns ArticleListColumns(platform::Canvas& canvas, std::int32_t L, std::int32_t W,
                                       bool pictures);

// The rows a text takes in a column `maxWidth` pixels wide on the canvas in its current font: broken
// after a blank, "-", "/", ";" or "," where the row still fits, else cut between two characters; every
// row holds at least one character, and an empty text takes one empty row. Blanks at a break are
// dropped. A text that fits is one row of itself.
std::vector<std::string> ArticleListColumnRows(platform::Canvas& canvas, std::string_view text,
                                               std::int32_t maxWidth);

// The page a printed list draws on; null on screen.
struct TArticleListTarget {
    platform::PrintJob* job = nullptr;
};

// Builds the list of the current plan slot into `list` (KojeFillArticleList) and draws it on the canvas
// of the given width and height; printing begins new pages of the job as the lines need them and
// prints the memo below the list. Returns the height used: the last y plus one line height. An
// overflowed list gets a red note under its sum. A run-time error of the list build goes to the caller.
std::int32_t DrawArticleList(TArticleList& list, platform::Canvas& canvas, std::int32_t Width,
                             std::int32_t Height, const TArticleListDrawArt& art,
                             const TArticleListTarget& target = {}, const std::string& memo = {});

// Prints the list as an order or a parts list on the printer in force after its dialog was confirmed:
// job title "Tesk3 Bestellung" or "Tesk3 Stückliste", the page heads, the memo. False when the dialog
// was cancelled or no job could be started; a failed print raises its reason (EndPrintJob).
bool PrintArticleList(TArticleList& list, bool isOrder, bool pictures, const std::string& memo);

}  // namespace kv
