// The article list record: the order lines every element writes, which output prices, shows,
// prints and exports. All prices are in cents.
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
};

inline constexpr std::int32_t kArticleListMaxLines = 200;

// The list: lines 1..count are in use.
struct TArticleList {
    CheckedArray<TArticleListItem, 1, kArticleListMaxLines> lines;
    std::int32_t count = 0;           // 0..200
    std::int32_t sum = 0;             // sum of the line totals, set by pricing
    std::uint8_t spareByte = 0;       // nothing uses it
    bool specialManufacture = false;  // a fill operation added a special-manufacture or shortening line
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

}  // namespace kv
