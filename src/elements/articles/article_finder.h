// The article finder: which catalogue row a model number and an article number name, searched over
// every table that holds articles, accessories or special-manufacture options.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
// Last, the article sets: the first set row with both keys is followed to the article it packs
// (searched the same way, so a set of sets resolves too) and Quantity is multiplied by the units of
// each set followed; a set row met again on that way ends the search with false.
// Modellreihe, Kind and Tabelle are reset first; on a find Index (and for an option Category) is
// set. The other fields are left as they are. Quantity times the units beyond 32 bits raises
// EIntOverflow.
bool ArticelFinderFindByNumbers(const TArticelFinder& finder, std::string_view model,
                                std::string_view article, TArticelFinderResult& result);

// The category of special-manufacture option k (0..47): 4 plinth, 2 height, 1 width, 3 depth,
// 5 other; 1 to 4 need a number word. k outside 0..47 raises ERangeError.
std::uint8_t ArticelFinderCategory(std::int32_t k);

// ---- Reading typed lines ---------------------------------------------------------------------------

// What reading a line gives.
inline constexpr std::uint8_t kArticelStatusFound = 0;       // found, every word used
inline constexpr std::uint8_t kArticelStatusNotFound = 1;    // no article found
inline constexpr std::uint8_t kArticelStatusTooMany = 2;     // a fifth word, or words left over
inline constexpr std::uint8_t kArticelStatusEmpty = 3;       // no word at all
inline constexpr std::uint8_t kArticelStatusNeedsValue = 4;  // the article needs a number word

// Reads one typed line (UTF-8, as the user typed it): at most four words separated by blanks and
// slashes, upper-cased as the catalogue stores them (Windows-1252); an optional quantity of at most
// three digits; then the article as "A0010" and the next word, as the next two words, or as context
// (a stored model number, may be empty) and the next word; then the number word the article needs.
// A number word beyond the Integer range counts as missing (status 4).
void ArticelFinderParseLine(const TArticelFinder& finder, std::string_view line, std::string_view context,
                            TArticelFinderResult& result, std::uint8_t& status);

// Reads a line of a text executed from the top: alone, then with the remembered element context,
// then with the accessory context; remembers what it found. A line of separators only (status 3)
// changes nothing.
void ArticelFinderFindWithContext(TArticelFinder& finder, std::string_view line, std::uint8_t& status,
                                  TArticelFinderResult& result);

// Reads line n (from 0) of a text, looking back at the lines above for an element or accessory that
// gives the context. The finder's context is not used or changed. n outside the lines raises
// ERangeError.
void ArticelFinderFind(const TArticelFinder& finder, const std::vector<std::string>& lines, std::int32_t n,
                       TArticelFinderResult& result, std::uint8_t& status);

// Empties both contexts.
void ArticelFinderReset(TArticelFinder& finder);

// After status 0 remembers the found article's model number: an accessory's as AccessoryContext, an
// element's as ElementContext (not for the series that take no context, nor for special-manufacture
// options or rows without a series).
void ArticelFinderRememberContext(TArticelFinder& finder, const TArticelFinderResult& result,
                                  std::uint8_t status);

// The stored model number and article number of the row a result points at; empty when it points at
// none.
std::string ArticelFinderModellnummer(const TArticelFinderResult& result);
std::string ArticelFinderArtikelnummer(const TArticelFinderResult& result);

// Upper case as the catalogue compares words: one Windows-1252 character to one (a..z, à..þ but ÷,
// š œ ž ÿ); ß and characters without a capital stay.
std::string ArticelFinderUpperCase(std::string_view cp1252);

// The finder of the text plan window, from start-up to the end.
extern TArticelFinder ArticelFinder;

}  // namespace kv
