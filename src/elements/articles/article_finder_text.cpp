// The article finder on typed text: reading a line into words, quantity, article and number word, the
// context of a text executed from the top, and the look-back for the line under the cursor.
#include <array>

#include "base/runtime_error.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "elements/articles/article_finder.h"

namespace kv {
namespace {

constexpr int kWordSlots = 5;  // four words, and the fifth that only ends the line with status 2

bool IsSeparator(char c) {
    return c == ' ' || c == '/';
}

// Series whose Tesk3 rows of element type 8 or 41 need a size word; 7 and 64 (Mirek) do not.
constexpr TModellReihe kNumberWordSeries[] = {
    TMRTesk3Classic, TMRTesk3Modern, TMRTesk3Elegant, TMRZenta1,  TMRZenta2,  TMRZenta22, TMRZenta3AZ,
    TMRHolmby,       TMRTESK4_1,     TMRTESK4_2,      TMRTESK4_3, TMRTESK4_4, TMRTESK4_5, TMRTESK4_6,
    TMRTESK4_7,      TMRWennsbyAZ,   TMRZenta5,       TMRTESK4_8, TMRTESK5};
constexpr std::uint8_t kNumberWordTypes[] = {8, 41};

// Series whose elements give no context (the Palvo-like lines and the planner's own walls).
constexpr TModellReihe kNoContextSeries[] = {TMRPalvo,  TMRZenta3,  TMRZenta4,
                                             TMRTobrin, TMRWennsby, TMRPlannerIntern};

template <typename T, std::size_t N>
bool Contains(const T (&list)[N], T value) {
    for (const T& v : list)
        if (v == value) return true;
    return false;
}

// Whether the found article needs a number word after it.
bool NeedsNumberWord(const TArticelFinderResult& result) {
    if (result.Tabelle == TArticelFinderTabelle::Tesk3Artikel &&
        Contains(kNumberWordSeries, result.Modellreihe))
        return Contains(kNumberWordTypes, Tesk3DataArray[result.Index].Artikelname());
    return result.Kind == kArticelKindSonder && result.Category >= 1 && result.Category <= 4;
}

// The value of a number word's leading digits; false when they leave the Integer range.
bool NumberWordValue(const std::string& word, std::int32_t& value) {
    try {
        ParseDigits(word, value);
        return true;
    } catch (const EIntOverflow&) {
        value = 0;
        return false;
    }
}

// An element that gives its model number as context in the look-back and when remembering.
bool GivesElementContext(const TArticelFinderResult& result) {
    return result.Kind == kArticelKindElement && result.Modellreihe != TMRNix &&
           !Contains(kNoContextSeries, result.Modellreihe);
}
bool IsAccessory(const TArticelFinderResult& result) {
    return result.Kind == kArticelKindTesk3Zubehoer || result.Kind == kArticelKindZubehoer;
}

}  // namespace

std::string ArticelFinderUpperCase(std::string_view cp1252) {
    std::string out(cp1252);
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            ch = static_cast<char>(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)  // š œ ž
            ch = static_cast<char>(c - 0x10);
        else if (c == 0xFF)  // ÿ
            ch = static_cast<char>(0x9F);
    }
    return out;
}

void ArticelFinderParseLine(const TArticelFinder& finder, std::string_view line, std::string_view context,
                            TArticelFinderResult& result, std::uint8_t& status) {
    result = {};
    // 1. The words; a character after the fourth word and its separator ends the line.
    std::array<std::string, kWordSlots> words;
    int w = 0;
    for (const char c : Utf8ToCp1252(line)) {
        if (IsSeparator(c)) {
            if (!words[w].empty()) ++w;
        } else if (w == kWordSlots - 1) {
            status = kArticelStatusTooMany;
            return;
        } else {
            words[w] += c;
        }
    }
    // 2.
    if (words[0].empty()) {
        status = kArticelStatusEmpty;
        return;
    }
    const int n = w + (w < kWordSlots && !words[w].empty() ? 1 : 0);
    // 3.
    for (std::string& word : words) word = ArticelFinderUpperCase(word);
    const auto word = [&](int p) -> const std::string& { return words[p - 1]; };  // empty beyond n
    // 4. A leading quantity of at most three digits.
    result.Quantity = 1;
    int p = 1;
    if (word(1).size() <= 3 && (n > 2 || (n == 2 && !context.empty()))) {
        std::int32_t quantity = 0;
        if (ParseDigits(word(1), quantity)) {
            result.Quantity = quantity;
            p = 2;
        }
    }
    // 5. The article: a lone article number of the standard model, both numbers, or the context's
    // model with the article number.
    if (ArticelFinderFindByNumbers(finder, "A0010", word(p), result)) {
        p += 1;
    } else if (ArticelFinderFindByNumbers(finder, word(p), word(p + 1), result)) {
        p += 2;
    } else if (ArticelFinderFindByNumbers(finder, context, word(p), result)) {
        p += 1;
    } else {
        status = kArticelStatusNotFound;
        return;
    }
    // 6., 7. The size word of a Tesk3 article or a special-manufacture option.
    if (NeedsNumberWord(result)) {
        if (p > n || !NumberWordValue(word(p), result.Value)) {
            status = kArticelStatusNeedsValue;
            return;
        }
        p += 1;
    }
    // 8.
    status = p == n + 1 ? kArticelStatusFound : kArticelStatusTooMany;
}

void ArticelFinderFindWithContext(TArticelFinder& finder, std::string_view line, std::uint8_t& status,
                                  TArticelFinderResult& result) {
    ArticelFinderParseLine(finder, line, "", result, status);
    if (status == kArticelStatusEmpty) return;
    if (status != kArticelStatusFound)
        ArticelFinderParseLine(finder, line, finder.ElementContext, result, status);
    if (status != kArticelStatusFound)
        ArticelFinderParseLine(finder, line, finder.AccessoryContext, result, status);
    ArticelFinderRememberContext(finder, result, status);
}

void ArticelFinderFind(const TArticelFinder& finder, const std::vector<std::string>& lines, std::int32_t n,
                       TArticelFinderResult& result, std::uint8_t& status) {
    if (n < 0 || static_cast<std::size_t>(n) >= lines.size()) throw ERangeError();
    const std::string& line = lines[static_cast<std::size_t>(n)];
    ArticelFinderParseLine(finder, line, "", result, status);
    if (status == kArticelStatusFound || status == kArticelStatusEmpty) return;

    bool elementWish = true, accessoryWish = true;
    const auto tryWith = [&](const TArticelFinderResult& above) {
        ArticelFinderParseLine(finder, line, ArticelFinderModellnummer(above), result, status);
        return status == kArticelStatusFound;
    };
    for (std::int32_t i = n - 1; i >= 0 && (elementWish || accessoryWish); --i) {
        TArticelFinderResult above;
        std::uint8_t aboveStatus = 0;
        ArticelFinderParseLine(finder, lines[static_cast<std::size_t>(i)], "", above, aboveStatus);
        if (aboveStatus != kArticelStatusFound) continue;  // names nothing
        if (IsAccessory(above)) {
            if (!accessoryWish) break;
            accessoryWish = false;
            if (tryWith(above)) return;
        } else if (above.Modellreihe == TMRPlannerIntern) {
            break;
        } else if (GivesElementContext(above)) {
            // Every element line is tried, also once an element has given its context.
            elementWish = false;
            if (tryWith(above)) return;
        }
        // Palvo-like elements, options and rows without a series are passed over.
    }
    status = kArticelStatusNotFound;
}

void ArticelFinderReset(TArticelFinder& finder) {
    finder.ElementContext.clear();
    finder.AccessoryContext.clear();
}

void ArticelFinderRememberContext(TArticelFinder& finder, const TArticelFinderResult& result,
                                  std::uint8_t status) {
    if (status != kArticelStatusFound) return;
    // The model number is read from the table the row was found in: an element of a Tesk3 series may
    // lie in the general table, and a row without a series is no accessory.
    if (IsAccessory(result))
        finder.AccessoryContext = ArticelFinderModellnummer(result);
    else if (GivesElementContext(result))
        finder.ElementContext = ArticelFinderModellnummer(result);
}

}  // namespace kv
