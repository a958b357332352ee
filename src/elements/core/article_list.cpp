// The article list: adding and clearing lines, the line texts and the price column.
#include "elements/core/article_list.h"

#include <string>

#include "base/runtime_error.h"
#include "base/text/price_text.h"
#include "base/text/six_language.h"
#include "base/text/text_join.h"

namespace kv {
namespace {

constexpr SixLanguageRow kSieheSet = {"siehe Set",  "Look at set", "Hierzo set",
                                      "confer set", "vidi set",    "Lásd. Sett"};
// Differs from kAufAnfrage only in the first text, so a total below 0 reads "0,00" there and the
// same as a total of 0 in the other five languages.
constexpr SixLanguageRow kPreisNegativ = {"0,00",        "On request", "Op aanvraag",
                                          "Sur demande", "Na zahtjev", "Kérésre"};
constexpr SixLanguageRow kAufAnfrage = {"Auf Anfrage", "On request", "Op aanvraag",
                                        "Sur demande", "Na zahtjev", "Kérésre"};

// The series picks the pieces and their separators; JoinPresent then drops the separator of an
// empty piece along with the piece.
std::string ArticleItemText(const TArticleItemTexts& element) {
    switch (element.series) {
        case TMRNix:
        case TMRPlannerIntern:
            return element.articleName;
        case TMRTESK5:
            // The separator before the article name depends on the description: series "A",
            // description "B" and article "C" give "A; B,C", but without the description the
            // result is "A; C".
            return JoinPresent({{"", element.seriesName},
                                {"; ", element.description},
                                {TextVorhanden(element.description) ? "," : "; ", element.articleName},
                                {", ", element.handles}});
        default:
            return JoinPresent(
                {{"", element.seriesName}, {"; ", element.articleName}, {", ", element.handles}});
    }
}

}  // namespace

// Resetting count is enough to retire the old lines, because ArticleListLine refuses numbers above
// it and ArticleListAdd clears a line before handing it out again.
void ArticleListClear(TArticleList& list) {
    list.count = 0;
    list.sum = 0;
    list.specialManufacture = false;
    list.overflow = false;
    list.lastAdded = 0;
}

// Count or the overflow flag must be updated before the line is fetched, since ArticleListLine
// checks the number against both. With 200 lines in use, the next add returns 201 and count stays
// 200.
std::int32_t ArticleListAdd(TArticleList& list) {
    if (list.count < kArticleListMaxLines) {
        ++list.count;
        list.lastAdded = list.count;
    } else {
        list.overflow = true;
        list.lastAdded = kArticleListOverflowLine;
    }
    // The slot may still hold an article from before the last ArticleListClear, or an earlier
    // overflowing one.
    ArticleLineClear(ArticleListLine(list, list.lastAdded));
    return list.lastAdded;
}

TArticleListItem& ArticleListLine(TArticleList& list, std::int32_t n) {
    if (n == kArticleListOverflowLine && list.overflow) return list.overflowLine;
    // Also catches lastAdded = 0, the state after a clear, which is how ArticleListLastAdded
    // raises its error.
    if (n < 1 || n > list.count) throw ERangeError();
    return list.lines[n];
}

TArticleListItem& ArticleListLastAdded(TArticleList& list) {
    return ArticleListLine(list, list.lastAdded);
}

// Assigning a fresh item applies the defaults of the struct, so a field added there is reset here
// too.
void ArticleLineClear(TArticleListItem& line) {
    line = TArticleListItem{};
}

void FillArticleListItem(TArticleList& list, const TArticleItemTexts& element, bool haserror,
                         std::int32_t anzahl) {
    // Fetched before anything is written, so a missing line raises the error with the list
    // unchanged.
    TArticleListItem& line = ArticleListLastAdded(list);
    line.quantity = anzahl;
    line.modelNumber = element.modelNumber;
    line.articleNumber = element.articleNumber;
    line.text = ArticleItemText(element);
    line.pictureFile = element.pictureFile;
    line.error = haserror;
}

std::string ArticleLineText(const TArticleListItem& line) {
    // Widening to long long makes the one-byte and bool fields print as numbers, such as error=1.
    const auto n = [](auto v) { return std::to_string(static_cast<long long>(v)); };
    return "quantity=" + n(line.quantity) + " | model=" + line.modelNumber +
           " | article=" + line.articleNumber + " | series=" + n(line.series) +
           " | unitPrice=" + n(line.unitPrice) + " | factor=" + n(line.calcFactorIndex) +
           " | name=" + line.name + " | text=" + line.text + " | dimension=" + line.dimensionText +
           " | extra=" + line.extraText + " | lineKind=" + n(line.lineKind) + " | error=" + n(line.error) +
           " | notPriced=" + n(line.notPriced) + " | picture=" + line.pictureFile +
           " | colour=" + n(line.colourCode) + " | kindName=" + line.kindName + " | long=" + line.longText +
           " | depth=" + n(line.depth) + " | width=" + n(line.width) + " | height=" + n(line.height);
}

std::string ArticleLinePriceText(const TArticleListItem& line) {
    // Returns before the end-sum option is looked at, so the set note shows even when prices are
    // blanked.
    if (line.notPriced) return LanguageText(kSieheSet, Option.LANGUAGE);
    std::string text;
    // Works on the total in cents that pricing stored: 5 becomes "0,05" and 123456 becomes
    // "1234,56".
    if (line.lineTotal < 0)
        text = LanguageText(kPreisNegativ, Option.LANGUAGE);
    else if (line.lineTotal == 0)
        text = LanguageText(kAufAnfrage, Option.LANGUAGE);
    else
        text = PriceToStr(line.lineTotal);
    // The end sum shows one total instead of the line prices.
    if (Option.ENDSUM) text = " ";
    return text;
}

}  // namespace kv
