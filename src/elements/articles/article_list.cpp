// The article list: adding and clearing lines, the price column, and the steps the list builder
// runs over a filled list.
#include "elements/articles/article_list.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "base/text/six_language.h"
#include "base/text/text_helpers.h"
#include "base/text/text_join.h"
#include "catalogue/catalogue_tables.h"
#include "elements/articles/article_finder.h"
#include "elements/articles/price_text.h"
#include "elements/elements_hooks.h"

namespace kv {
namespace {

constexpr SixLanguageRow kSieheSet = {"siehe Set",  "Look at set", "Hierzo set",
                                      "confer set", "vidi set",    "Lásd. Sett"};
// Differs from kAufAnfrage only in the German text.
constexpr SixLanguageRow kPreisNegativ = {"0,00",        "On request", "Op aanvraag",
                                          "Sur demande", "Na zahtjev", "Kérésre"};
constexpr SixLanguageRow kAufAnfrage = {"Auf Anfrage", "On request", "Op aanvraag",
                                        "Sur demande", "Na zahtjev", "Kérésre"};

// Element types with a rank of their own within an Ambrix chain; every other type ranks 5.
struct TypRang {
    std::uint8_t elementType;
    std::int32_t rank;
};
// Types with the same rank, such as 8 and 10, keep the order they had in the list, because the
// sort is stable.
constexpr TypRang kTypRang[] = {
    {68, 1},                                 // carcass
    {8, 2},   {10, 2},                       // hinged and sliding doors
    {116, 3}, {117, 3}, {118, 3}, {126, 3},  // handles
    {0, 4},
};
constexpr std::int32_t kRangSonstigerTyp = 5;
// The same rank as element type 0, so accessories and type 0 rows stay mixed in their old order,
// ahead of the types without an entry.
constexpr std::int32_t kRangZubehoer = 4;    // a row of the accessory master table
// Must stay above every other rank, so that unknown articles end up at the end of the sorted
// range.
constexpr std::int32_t kRangUnbekannt = 20;  // any other article, or none found

bool IsAmbrixSeries(TModellReihe series) {
    return series == TMRAmbrix || series == TMRAmbrixNeu || series == TMRAmbrixKK || series == TMRAmbrixBett;
}

// The line doesn't store its element type, so the catalogue row is looked up again from the two
// article numbers.
std::int32_t AmbrixRang(const TArticleListItem& line) {
    TArticelFinderResult found;
    if (!ArticelFinderFindByNumbers(TArticelFinder{}, line.modelNumber, line.articleNumber, found))
        return kRangUnbekannt;
    // Both the table and the series must match. A general-table row of another series gets 20, not
    // the 5 of an unlisted type.
    if (found.Tabelle == TArticelFinderTabelle::DataElement && IsAmbrixSeries(found.Modellreihe))
        return ArticleTypRang(DataElementArray[found.Index].Artikelname());
    if (found.Tabelle == TArticelFinderTabelle::DataZub) return kRangZubehoer;
    return kRangUnbekannt;
}

std::string ArticleItemText(const TArticleItemTexts& element) {
    switch (element.series) {
        case TMRNix:
        case TMRPlannerIntern:
            return element.articleName;
        case TMRTESK5:
            // The separator before the article name depends on the description: a comma follows a
            // description, while "; " follows the series name directly when there is none.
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

// Only the bookkeeping is reset and old line contents stay in the array. They can't be reached
// through ArticleListLine, which refuses numbers above count, and ArticleListAdd clears a line
// before handing it out.
void ArticleListClear(TArticleList& list) {
    list.count = 0;
    list.sum = 0;
    list.specialManufacture = false;
    list.overflow = false;
    list.lastAdded = 0;
}

std::int32_t ArticleListAdd(TArticleList& list) {
    if (list.count < kArticleListMaxLines) {
        ++list.count;
        list.lastAdded = list.count;
    } else {
        // The flag has to be set before the ArticleListLine call below, which accepts the overflow
        // number only with the flag on. Count stays at the maximum, and each further add clears
        // and reuses this one line, so only the last surplus article remains in it.
        list.overflow = true;
        list.lastAdded = kArticleListOverflowLine;
    }
    ArticleLineClear(ArticleListLine(list, list.lastAdded));
    return list.lastAdded;
}

TArticleListItem& ArticleListLine(TArticleList& list, std::int32_t n) {
    // Tested before the range check, because the overflow line is not one of the counted lines.
    if (n == kArticleListOverflowLine && list.overflow) return list.overflowLine;
    if (n < 1 || n > list.count) throw ERangeError();
    return list.lines[n];
}

// Needs an ArticleListAdd since the last clear; before that lastAdded is 0 and the call raises
// ERangeError.
TArticleListItem& ArticleListLastAdded(TArticleList& list) {
    return ArticleListLine(list, list.lastAdded);
}

void ArticleLineClear(TArticleListItem& line) {
    line = TArticleListItem{};
}

void FillArticleListItem(TArticleList& list, const TArticleItemTexts& element, bool haserror,
                         std::int32_t anzahl) {
    // No line is added here: the caller must have called ArticleListAdd first, and a second call
    // without a new add overwrites the same line. Series, price and sizes are left untouched.
    TArticleListItem& line = ArticleListLastAdded(list);
    line.quantity = anzahl;
    line.modelNumber = element.modelNumber;
    line.articleNumber = element.articleNumber;
    line.text = ArticleItemText(element);
    line.pictureFile = element.pictureFile;
    line.error = haserror;
}

std::string ArticleLineText(const TArticleListItem& line) {
    // The cast lets one helper print enums, flags and byte-sized codes as plain numbers; a flag
    // shows as 0 or 1.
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
    // Returns before the end-sum setting is looked at, so the set reference stays visible even
    // when the line prices are blanked.
    if (line.notPriced) return LanguageText(kSieheSet, Option.LANGUAGE);
    std::string text;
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

std::int32_t ArticleTypRang(std::uint8_t elementType) {
    for (const TypRang& t : kTypRang)
        if (t.elementType == elementType) return t.rank;
    return kRangSonstigerTyp;
}

void ArticleListSortAmbrix(TArticleList& list, std::int32_t first, std::int32_t last, TModellReihe series) {
    // This comes before the range check, so another series or an empty range such as 5..4 returns
    // quietly whatever its bounds.
    if (!IsAmbrixSeries(series) || first > last) return;
    if (first < 1 || last > list.count) throw ERangeError();
    std::vector<std::pair<std::int32_t, TArticleListItem>> ranked;
    ranked.reserve(static_cast<std::size_t>(last - first + 1));
    // The rank is worked out while the line is still intact: std::move is only a cast here, and
    // the contents move when emplace_back builds the pair, after both arguments have been
    // evaluated.
    for (std::int32_t n = first; n <= last; ++n)
        ranked.emplace_back(AmbrixRang(list.lines[n]), std::move(list.lines[n]));
    // Compares ranks only. Types 116, 68, 10, 8 have the ranks 3, 1, 2, 2 and come out as 68, 10,
    // 116 with 8 directly after 10.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::int32_t n = first;
    // Fills exactly the slots emptied above. The list's lastAdded is not adjusted, so afterwards
    // it may number a different line.
    for (auto& [rank, line] : ranked) list.lines[n++] = std::move(line);
}

// Changes the text in place, so it must run once per filled list: a second run would turn "3 x
// Text" into "3 x 3 x Text". The overflow line is not visited.
void ArticleListAnzahlPrefix(TArticleList& list) {
    for (std::int32_t n = 1; n <= list.count; ++n) {
        TArticleListItem& line = list.lines[n];
        if (line.quantity > 1) line.text = IntToText(line.quantity) + " x " + line.text;
    }
}

bool ChainErrorRaummasse(TKettenFehlerSet fehler) {
    return fehler.Contains(TKettenFehler::TKFRaummasse);
}

bool ChainErrorKranz(TKettenFehlerSet fehler) {
    return fehler.Contains(TKettenFehler::TKFZentaKranz) ||
           fehler.Contains(TKettenFehler::TKFLampenUeberschneidenSich);
}

void ArticleListKranzLampen(TArticleList& list, TArticleList_FlagSet flag) {
    for (TKette& kette : Kojen.Koje[Kojen.Aktuell].Ketten) {
        if (!kette.used) continue;
        // One flag covers the whole chain, so a size error marks its lamps even when the cornice
        // itself has no error.
        const bool error = ChainErrorRaummasse(kette.Fehler) || ChainErrorKranz(kette.Fehler);
        ElementsHooks().KranzLampenFillArticleList(kette.Kranz, list, flag, error);
    }
}

}  // namespace kv
