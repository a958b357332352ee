// The six user-interface languages and the constant tables that hold every user-visible text in all six.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/runtime_error.h"

namespace kv {

// The user-interface languages, in the column order of every text table. The numbers are stored.
enum class TLanguage : std::uint8_t {
    Deutsch = 0,
    English = 1,
    Nederlands = 2,
    France = 3,
    Kroatisch = 4,
    Ungarisch = 5
};

inline constexpr int kLanguageCount = 6;

// True for the six defined languages (a stored number may be anything).
constexpr bool IsValidLanguage(TLanguage language) {
    return static_cast<int>(language) < kLanguageCount;
}

// The German text of a code that has no text of its own.
inline constexpr std::string_view kCodeWithoutText = "-";
// Stands in a column whose translation is missing; it is shown as it stands.
inline constexpr std::string_view kMissingTranslation = "#####";

// One text in the six languages (UTF-8), in TLanguage order. A single message is one such row.
using SixLanguageRow = std::array<const char*, kLanguageCount>;

// True when no text of the rows is a null pointer. A generated table is written as
//     inline constexpr SixLanguageRow kFooRows[] = {{"..", "..", "..", "..", "..", ".."}, ...};
//     static_assert(std::size(kFooRows) == 48 && AllTextsPresent(kFooRows));
//     inline constexpr SixLanguageTable kFoo{kFooRows};
// so that a missing row or a short row (whose missing columns would be null) fails the build.
constexpr bool AllTextsPresent(std::span<const SixLanguageRow> rows) {
    for (const SixLanguageRow& row : rows)
        for (const char* text : row)
            if (text == nullptr) return false;
    return true;
}

// The text of one language of a row; a language outside the six raises ERangeError.
constexpr const char* LanguageText(const SixLanguageRow& row, TLanguage language) {
    if (!IsValidLanguage(language)) throw ERangeError();
    const char* text = row[static_cast<std::size_t>(language)];
    return text != nullptr ? text : "";
}

// A constant table of rows by six texts; the text of a row and language sits at position
// row x 6 + language of the rows laid end to end. The code of a row is its position, from 0. Row 0
// of a code table usually holds six empty texts (no value set). The table refers to the rows; they
// live in static storage.
class SixLanguageTable {
public:
    constexpr SixLanguageTable() = default;
    constexpr explicit SixLanguageTable(std::span<const SixLanguageRow> rows) : rows_(rows) {}

    // Number of rows; callers check a code against it where the code does not come from the catalogue.
    constexpr int RowCount() const { return static_cast<int>(rows_.size()); }
    constexpr bool HasRow(int row) const { return row >= 0 && row < RowCount(); }

    // The row's texts; a row outside the table raises ERangeError.
    constexpr const SixLanguageRow& Row(int row) const {
        if (!HasRow(row)) throw ERangeError();
        return rows_[static_cast<std::size_t>(row)];
    }

    // The row's text in the language, as stored ("#####" included); a row outside the table or a
    // language outside the six raises ERangeError.
    constexpr const char* Text(int row, TLanguage language) const { return LanguageText(Row(row), language); }

    // True when the row's German text is "-": a code without a text.
    constexpr bool IsCodeWithoutText(int row) const {
        return std::string_view(LanguageText(Row(row), TLanguage::Deutsch)) == kCodeWithoutText;
    }
    // True when all six texts of the row are empty: no value set.
    constexpr bool IsEmptyRow(int row) const {
        for (const char* text : Row(row))
            if (text != nullptr && *text != '\0') return false;
        return true;
    }

    constexpr std::span<const SixLanguageRow> Rows() const { return rows_; }

private:
    std::span<const SixLanguageRow> rows_;
};

// True when the text is the placeholder of a missing translation.
constexpr bool IsMissingTranslation(std::string_view text) {
    return text == kMissingTranslation;
}

}  // namespace kv
