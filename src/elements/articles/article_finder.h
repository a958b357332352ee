// The article finder: which catalogue row a model number and an article number name, searched over
// every table that holds articles, accessories or special-manufacture options.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/modellreihe.h"

namespace kv {

// The kinds of article a search finds.
inline constexpr std::uint8_t kArticelKindElement = 0;        // an element article of a series
inline constexpr std::uint8_t kArticelKindTesk3Zubehoer = 1;  // a Tesk3 accessory
inline constexpr std::uint8_t kArticelKindSonder = 2;         // a Tesk3 special-manufacture option
inline constexpr std::uint8_t kArticelKindZubehoer = 3;       // a row of the accessory master table

// The table a found row lies in. The series alone cannot say it: an element article may lie in the
// Tesk3, Olvena, Tolva2 or general table.
enum class TArticelFinderTabelle : std::uint8_t {
    None,
    Tesk3Artikel,   // Tesk3DataArray
    Tesk3Zubehoer,  // Tesk3ZubehoerArray
    Sonder,         // Tesk3SonderTabelle, Index 0..47
    Olvena,         // OlvenaDataArray
    Tolva2,         // Tolva2DataArray
    DataElement,    // DataElementArray
    DataZub,        // DataZubArray
};

// What a search answers.
struct TArticelFinderResult {
    TModellReihe Modellreihe{};  // series of a found element article; 0 for accessories and options
    std::uint8_t Kind = 0;       // kArticelKind...
    std::int32_t Index = 0;      // row in its table from 1; a special-manufacture option 0..47
    std::int32_t Quantity = 0;   // a line's quantity (the line reader's; a search leaves it)
    std::int32_t Value = 0;      // the number word after an article that needs one
    std::uint8_t Category = 0;   // category 1..5 of a special-manufacture option
    TArticelFinderTabelle Tabelle = TArticelFinderTabelle::None;  // the table Index points into
};

// The context that reading a text line by line remembers: the model numbers of the last element
// article and of the last accessory found.
struct TArticelFinder {
    std::string ElementContext;
    std::string AccessoryContext;
};

// The first row whose stored model number and article number equal both texts exactly (stored
// bytes, letter case counts), searched in this order: Tesk3 articles, Tesk3 accessories, the 48
// special-manufacture options, Olvena, Tolva2 and general articles, the accessory master table.
// Modellreihe, Kind and Tabelle are reset first; on a find Index (and for an option Category) is
// set. The other fields are left as they are.
bool ArticelFinderFindByNumbers(const TArticelFinder& finder, std::string_view model,
                                std::string_view article, TArticelFinderResult& result);

// The category of special-manufacture option k (0..47): 4 plinth, 2 height, 1 width, 3 depth,
// 5 other; 1 to 4 need a number word. k outside 0..47 raises ERangeError.
std::uint8_t ArticelFinderCategory(std::int32_t k);

}  // namespace kv
