// The article list record and its operations: the order lines every element writes, which output
// prices, shows, prints and exports. All prices are in cents.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/checked.h"
#include "catalogue/modellreihe.h"
#include "storage/options.h"

namespace kv {

// One line. Catalogue keys hold the catalogue's stored bytes; the texts are in the current language.
struct TArticleListItem {
    std::int32_t quantity = 0;           // number of pieces
    std::string modelNumber;             // first catalogue key of the article
    std::string articleNumber;           // second catalogue key
    TModellReihe series{};               // series of the article
    std::int32_t unitPrice = 0;          // price of one piece from the catalogue
    TCalcFactorIndex calcFactorIndex{};  // which percentage factor prices the line
    std::int32_t lineTotal = 0;          // set by pricing
    std::int32_t spareValue = 0;         // cleared with the line; nothing sets it
    std::int32_t factoredUnitPrice = 0;  // unit price times the factor, set by pricing
    std::string name;                    // article name
    std::string text;                    // line text
    std::string dimensionText;           // sizes or descriptions
    std::string extraText;               // further description
    std::uint8_t lineKind = 0;           // 0 article; 1 accessory or special manufacture; 2 shortening
    bool error = false;                  // belongs to a marked element or a chain with errors
    bool notPriced = false;              // part of an article set: counts 0
    std::string pictureFile;             // picture of the article
    std::uint8_t colourCode = 0;         // colour of the article
    std::string kindName;                // article-kind name, always German
    std::string longText;                // long description
    std::int32_t depth = 0;              // cm
    std::int32_t width = 0;              // cm
    std::int32_t height = 0;             // cm

    friend bool operator==(const TArticleListItem&, const TArticleListItem&) = default;
};

inline constexpr std::int32_t kArticleListMaxLines = 200;
// The number ArticleListAdd hands out when the list is full: it names the overflow line.
inline constexpr std::int32_t kArticleListOverflowLine = kArticleListMaxLines + 1;

// The list: lines 1..count are in use. A full list keeps its 200 lines: a further add hands out the
// overflow line, which is never listed, and sets the overflow flag, so that the article list window
// can say that lines are missing instead of losing the last one unseen.
struct TArticleList {
    CheckedArray<TArticleListItem, 1, kArticleListMaxLines> lines;
    std::int32_t count = 0;           // 0..200
    std::int64_t sum = 0;             // sum of the line totals, set by pricing; 64 bits, never stored
    std::uint8_t spareByte = 0;       // nothing uses it
    bool specialManufacture = false;  // a fill operation added a special-manufacture or shortening line
    bool overflow = false;            // an add found the list full since the last clear
    TArticleListItem overflowLine;    // the line a writer fills when the list is full
    std::int32_t lastAdded = 0;       // what the last add handed out: 1..200, the overflow number, 0 none
};

// What a list is built for; passed to every fill operation, never stored in the list.
enum TArticleList_Flag : std::uint8_t { ALF_NotSet, ALF_Screen, ALF_Print, ALF_Pic, ALF_Descr };

struct TArticleList_FlagSet {
    std::uint8_t bits = 0;

    constexpr TArticleList_FlagSet() = default;
    constexpr TArticleList_FlagSet(std::initializer_list<TArticleList_Flag> flags) {
        for (TArticleList_Flag f : flags) bits |= static_cast<std::uint8_t>(1u << f);
    }
    constexpr bool Contains(TArticleList_Flag f) const { return (bits >> f) & 1u; }
    friend constexpr bool operator==(TArticleList_FlagSet, TArticleList_FlagSet) = default;
};

// ---- Lines ----------------------------------------------------------------------------------------

// count, sum, the special-manufacture and overflow flags := 0, no line handed out; the lines keep
// their old contents.
void ArticleListClear(TArticleList& list);
// The number of a new, cleared line for the writer to fill (ArticleListLine): count + 1 while the
// list has room, else kArticleListOverflowLine with the overflow line cleared and the flag set.
std::int32_t ArticleListAdd(TArticleList& list);
// Line n: 1..count, or the overflow line for kArticleListOverflowLine once the list overflowed.
// Any other number raises ERangeError.
TArticleListItem& ArticleListLine(TArticleList& list, std::int32_t n);
// The line the last ArticleListAdd handed out; ERangeError when none was since the last clear.
TArticleListItem& ArticleListLastAdded(TArticleList& list);
// Every number and flag 0, every text empty.
void ArticleLineClear(TArticleListItem& line);

// What an element writes into its main line (its own operations of the same names give each part).
struct TArticleItemTexts {
    TModellReihe series{};      // the element's series
    std::string modelNumber;    // SModellnummer
    std::string articleNumber;  // SArtikelnummer
    std::string seriesName;     // SModellreihe
    std::string description;    // SBeschreibung
    std::string articleName;    // SArtikelname
    std::string handles;        // SGriffe
    std::string pictureFile;    // SPictureFilename
};
// Fills the line the last ArticleListAdd handed out: quantity, the two numbers, the line text, the
// picture file and the error flag; the other fields stay as the add cleared them. The text is the
// article name alone for series 0 and 78, "series; description,article, handles" for series 70 and
// "series; article, handles" for the others, each separator only between pieces that are there (no
// handle, code 0's "-", leaves ", -" out). ERangeError when no line was handed out.
void FillArticleListItem(TArticleList& list, const TArticleItemTexts& element, bool haserror,
                         std::int32_t anzahl);

// The line as one line of text, every field named in the order of TArticleListItem ("quantity=3 |
// model=M100 | ..."; the pricing results left out), for cattool and test output.
std::string ArticleLineText(const TArticleListItem& line);

// The price column of a line in the current language (UTF-8): the set note for a line that is not
// priced; otherwise the "on request" texts for a total of 0 or below (German "0,00" below 0), the
// total as a price above 0, and with the end-sum option a single blank in their place.
std::string ArticleLinePriceText(const TArticleListItem& line);

}  // namespace kv
