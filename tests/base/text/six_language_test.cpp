// Six-language text tables: column order, the "-" and "#####" conventions, and row checks.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>

#include "base/runtime_error.h"
#include "base/text/six_language.h"

namespace kv {
namespace {

// Pins how a table of six-language rows is looked up, partly in the build through static_assert
// and partly at run time on the same kSample rows. The language numbers are the column indices, so
// reordering the enumeration must stop the build. The tests address the sample rows by number: 0
// is empty, 1 is fully translated, 2 holds "-" throughout and 3 lacks its last two translations. A
// row inserted before one of these shifts the expectations below.
static_assert(static_cast<int>(TLanguage::Deutsch) == 0 && static_cast<int>(TLanguage::English) == 1 &&
              static_cast<int>(TLanguage::Nederlands) == 2 && static_cast<int>(TLanguage::France) == 3 &&
              static_cast<int>(TLanguage::Kroatisch) == 4 && static_cast<int>(TLanguage::Ungarisch) == 5);

// Written the way the generated tables are.
inline constexpr SixLanguageRow kSampleRows[] = {
    {"", "", "", "", "", ""},
    {"Sockelkürzung", "Plinth reduction", "Plintinkorting", "Réduction du socle", "Skraćivanje postolja",
     "Lábazatrövidítés"},
    {"-", "-", "-", "-", "-", "-"},
    {"Höhenkürzung Deckel korpusfarben", "Height reduction, top panel in carcass colour", "Hoogte-inkorting",
     "Réduction de hauteur", "#####", "#####"},
};
// Empty texts, "-" and "#####" all count as present here; the check is about columns that were
// left out of the initializer.
static_assert(std::size(kSampleRows) == 4 && AllTextsPresent(kSampleRows));
inline constexpr SixLanguageTable kSample{kSampleRows};

// The lookup works at compile time, so tables and their uses can be checked by the build.
static_assert(kSample.RowCount() == 4);
static_assert(std::string_view(kSample.Text(1, TLanguage::English)) == "Plinth reduction");
static_assert(kSample.IsEmptyRow(0) && kSample.IsCodeWithoutText(2));

// A row with fewer than six texts leaves null columns, which the build check catches.
inline constexpr SixLanguageRow kShortRows[] = {{"a", "b", "c", "d", "e", "f"}, {"a", "b"}};
static_assert(!AllTextsPresent(kShortRows));

// The six texts of row 1 all differ, so two swapped columns cannot go unnoticed.
TEST(SixLanguageTable, ATextSitsAtItsRowAndLanguageColumn) {
    struct Case {
        TLanguage language;
        const char* text;
    };
    // UTF-8 bytes spelled out: the tables hold UTF-8 whatever the source encoding settings.
    const Case cases[] = {
        {TLanguage::Deutsch, "Sockelk\xC3\xBCrzung"},
        {TLanguage::English, "Plinth reduction"},
        {TLanguage::Nederlands, "Plintinkorting"},
        {TLanguage::France,
         "R\xC3\xA9"
         "duction du socle"},
        {TLanguage::Kroatisch, "Skra\xC4\x87ivanje postolja"},
        {TLanguage::Ungarisch,
         "L\xC3\xA1"
         "bazatr\xC3\xB6vid\xC3\xADt\xC3\xA9s"},
    };
    for (const Case& c : cases) EXPECT_STREQ(kSample.Text(1, c.language), c.text);
    EXPECT_STREQ(kSample.Text(3, TLanguage::France),
                 "R\xC3\xA9"
                 "duction de hauteur");
}

// The lookup does not fall back to another language: the caller gets "#####" and has to ask
// IsMissingTranslation.
TEST(SixLanguageTable, AMissingTranslationIsReturnedAsStored) {
    const std::string text = kSample.Text(3, TLanguage::Ungarisch);
    EXPECT_EQ(text, "#####");
    EXPECT_TRUE(IsMissingTranslation(text));
    EXPECT_FALSE(IsMissingTranslation(kSample.Text(3, TLanguage::France)));
    EXPECT_STREQ(kSample.Text(3, TLanguage::Kroatisch), "#####");
}

// The two row checks exclude each other: a row of empty texts is no code without text, and a row
// of "-" is not empty.
TEST(SixLanguageTable, EmptyRowsAndCodesWithoutText) {
    EXPECT_TRUE(kSample.IsEmptyRow(0));
    EXPECT_FALSE(kSample.IsEmptyRow(1));
    EXPECT_FALSE(kSample.IsEmptyRow(2));
    EXPECT_TRUE(kSample.IsCodeWithoutText(2));
    EXPECT_FALSE(kSample.IsCodeWithoutText(0));
    EXPECT_FALSE(kSample.IsCodeWithoutText(1));
}

TEST(SixLanguageTable, ARowOutsideTheTableIsARangeError) {
    EXPECT_TRUE(kSample.HasRow(0));
    EXPECT_TRUE(kSample.HasRow(3));
    EXPECT_FALSE(kSample.HasRow(4));
    EXPECT_FALSE(kSample.HasRow(-1));
    // With four rows the valid numbers are 0 to 3, so -1 and 4 are the nearest misses on either
    // side.
    for (int row : {-1, 4, 255}) {
        EXPECT_THROW(kSample.Text(row, TLanguage::Deutsch), ERangeError) << row;
        EXPECT_THROW(kSample.Row(row), ERangeError) << row;
        EXPECT_THROW(kSample.IsCodeWithoutText(row), ERangeError) << row;
        EXPECT_THROW(kSample.IsEmptyRow(row), ERangeError) << row;
    }
    // A default-constructed table has no rows, so even row 0 is out of range.
    const SixLanguageTable none;
    EXPECT_EQ(none.RowCount(), 0);
    EXPECT_THROW(none.Text(0, TLanguage::Deutsch), ERangeError);
}

TEST(SixLanguageTable, ALanguageOutsideTheSixIsARangeError) {
    // A language number read from a damaged settings file.
    const auto bad = static_cast<TLanguage>(6);
    // Ungarisch is 5, the last valid number, which makes 6 the first invalid one.
    EXPECT_FALSE(IsValidLanguage(bad));
    EXPECT_TRUE(IsValidLanguage(TLanguage::Ungarisch));
    EXPECT_THROW(kSample.Text(1, bad), ERangeError);
    // LanguageText checks the language itself, so a row used without a table is covered too.
    EXPECT_THROW(LanguageText(kSampleRows[1], static_cast<TLanguage>(255)), ERangeError);
}

// A single message needs no table: LanguageText picks the column straight from the row and also
// hands back "#####" unchanged.
TEST(SixLanguageTable, ASingleMessageIsOneRow) {
    constexpr SixLanguageRow kMessage = {"Speichern?",   "Save?",     "Opslaan?",
                                         "Enregistrer?", "Spremiti?", "#####"};
    EXPECT_STREQ(LanguageText(kMessage, TLanguage::Nederlands), "Opslaan?");
    EXPECT_STREQ(LanguageText(kMessage, TLanguage::Ungarisch), "#####");
}

}  // namespace
}  // namespace kv
