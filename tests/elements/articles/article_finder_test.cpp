// The article finder's search by numbers over the catalogue tables.
#include "elements/articles/article_finder.h"

#include <gtest/gtest.h>

#include <string>

#include "base/runtime_error.h"
#include "catalogue/tesk3/tesk3_sonder_table.h"
#include "support/catalogue_fixture.h"

namespace kv {
namespace {

using Tabelle = TArticelFinderTabelle;

// The searched tables in their search order (the built-in options aside), with a row line of each.
struct TableRow {
    Tabelle tabelle;
    const char* line;  // with %M and %A for the keys
    // This and the series are what a find in the table must report. Both accessory tables expect
    // TMRNix, even where the row carries a Modellreihe, as the zub line does with 64.
    std::uint8_t kind;
    TModellReihe series;
};
// The order of the entries is part of the test, since the position in this array is taken as the
// position in the search.
const TableRow kTables[] = {
    {Tabelle::Tesk3Artikel, "tesk3 Modellnummer=%M Artikelnummer=%A Modellreihe=2", kArticelKindElement,
     TMRTesk3Modern},
    {Tabelle::Tesk3Zubehoer, "tesk3zub Modellnummer=%M Artikelnummer=%A", kArticelKindTesk3Zubehoer, TMRNix},
    {Tabelle::Olvena, "olvena Modellnummer=%M Artikelnummer=%A", kArticelKindElement, TMROlvena},
    {Tabelle::Tolva2, "tolva2 Modellnummer=%M Artikelnummer=%A Modellreihe=19", kArticelKindElement,
     TMRBrisal},
    {Tabelle::DataElement, "general Modellnummer=%M Artikelnummer=%A Modellreihe=71", kArticelKindElement,
     TMRAmbrixNeu},
    {Tabelle::DataZub, "zub Modellnummer=%M Artikelnummer=%A Modellreihe=64", kArticelKindZubehoer, TMRNix},
};

// Fills the keys into the table's line and ends it with a line break, so that several rows can
// simply be joined into one catalogue text.
std::string RowLine(const TableRow& table, const std::string& model, const std::string& article) {
    std::string line = table.line;
    line.replace(line.find("%M"), 2, model);
    line.replace(line.find("%A"), 2, article);
    return line + "\n";
}

// Keys "K<i>" stand in table i and in every table searched after it, so each must be found in table i.
TEST(ArticelFinder, TheFirstTableInTheSearchOrderWins) {
    std::string lines;
    // K0 goes into all six tables and K5 only into the last. The inner loop runs backwards, so the
    // rows of later tables are written first and the order of the text cannot be what makes table
    // i win.
    for (std::size_t i = 0; i < std::size(kTables); ++i)
        for (std::size_t t = std::size(kTables); t-- > i;)
            lines += RowLine(kTables[t], "K" + std::to_string(i), "NR-" + std::to_string(i));
    test::CatalogueScope catalogue(lines, test::RowOrder::AsGiven);
    for (std::size_t i = 0; i < std::size(kTables); ++i) {
        TArticelFinderResult result;
        // Set beforehand to show that a find in these tables leaves the caller's quantity as it
        // was.
        result.Quantity = 3;
        ASSERT_TRUE(
            ArticelFinderFindByNumbers({}, "K" + std::to_string(i), "NR-" + std::to_string(i), result))
            << i;
        EXPECT_EQ(result.Tabelle, kTables[i].tabelle) << i;
        EXPECT_EQ(result.Kind, kTables[i].kind) << i;
        EXPECT_EQ(result.Modellreihe, kTables[i].series) << i;
        EXPECT_EQ(result.Index, static_cast<std::int32_t>(i) + 1) << i;  // one row of each key before
        EXPECT_EQ(result.Quantity, 3) << i;
    }
}

TEST(ArticelFinder, TheOptionsComeAfterTheTesk3AccessoriesAndBeforeOlvena) {
    const TTesk3SonderEntry& option4 = Tesk3Sonder(4);
    const TTesk3SonderEntry& option5 = Tesk3Sonder(5);
    // Option 4 shares its keys with a Tesk3 accessory and option 5 with an Olvena row. The first
    // must lose to the table and the second must win, which fixes the options' place between the
    // two.
    test::CatalogueScope catalogue(
        RowLine(kTables[1], std::string(option4.modellnummer), std::string(option4.artikelnummer)) +
            RowLine(kTables[2], std::string(option5.modellnummer), std::string(option5.artikelnummer)),
        test::RowOrder::AsGiven);

    TArticelFinderResult result;
    ASSERT_TRUE(ArticelFinderFindByNumbers({}, option4.modellnummer, option4.artikelnummer, result));
    EXPECT_EQ(result.Tabelle, Tabelle::Tesk3Zubehoer);

    ASSERT_TRUE(ArticelFinderFindByNumbers({}, option5.modellnummer, option5.artikelnummer, result));
    EXPECT_EQ(result.Tabelle, Tabelle::Sonder);
    EXPECT_EQ(result.Kind, kArticelKindSonder);
    EXPECT_EQ(result.Modellreihe, TMRNix);
    // For an option the index is its own number in the list, not a row of a catalogue table.
    EXPECT_EQ(result.Index, 5);
    EXPECT_EQ(result.Category, 2);  // a height option
}

TEST(ArticelFinder, OfTwoOptionsWithTheSameKeysTheFirstIsFound) {
    // Options 21 and 23 share their keys; 21 is a width option, 23 a depth option.
    ASSERT_EQ(Tesk3Sonder(21).artikelnummer, Tesk3Sonder(23).artikelnummer);
    test::CatalogueScope catalogue;
    TArticelFinderResult result;
    ASSERT_TRUE(
        ArticelFinderFindByNumbers({}, Tesk3Sonder(23).modellnummer, Tesk3Sonder(23).artikelnummer, result));
    // The keys were read from option 23, yet 21 comes back, and with it the category of a width.
    // Depth option 23 cannot be reached by its numbers.
    EXPECT_EQ(result.Index, 21);
    EXPECT_EQ(result.Category, 1);
}

TEST(ArticelFinder, BothKeysMustMatchExactly) {
    // Each key of the wanted row also stands in another row, A100 in the first and A-2 in the
    // third, so a match on one key alone could land on the wrong one.
    test::CatalogueScope catalogue(
        "general Modellnummer=A100 Artikelnummer=A-1 Modellreihe=71\n"
        "general Modellnummer=A100 Artikelnummer=A-2 Modellreihe=65\n"
        "general Modellnummer=A200 Artikelnummer=A-2 Modellreihe=72\n",
        test::RowOrder::AsGiven);
    TArticelFinderResult result;
    ASSERT_TRUE(ArticelFinderFindByNumbers({}, "A100", "A-2", result));
    EXPECT_EQ(result.Index, 2);
    EXPECT_EQ(result.Modellreihe, TMRAmbrix);

    // A miss resets series, kind and table of an earlier find and leaves the rest.
    result.Kind = kArticelKindZubehoer;
    result.Quantity = 4;
    // The misses cover a different case in either key, an unknown article, a trailing blank, and
    // A200 with A-1, which both exist but in different rows.
    for (const auto& [model, article] :
         {std::pair{"a100", "A-2"}, {"A100", "a-2"}, {"A100", "A-3"}, {"A100 ", "A-2"}, {"A200", "A-1"}}) {
        EXPECT_FALSE(ArticelFinderFindByNumbers({}, model, article, result)) << model << "/" << article;
        EXPECT_EQ(result.Modellreihe, TMRNix);
        EXPECT_EQ(result.Kind, kArticelKindElement);
        EXPECT_EQ(result.Tabelle, Tabelle::None);
        // The index still points to the row of the earlier find, so after a miss a caller must go
        // by the return value or the table and not by the index.
        EXPECT_EQ(result.Index, 2);
        EXPECT_EQ(result.Quantity, 4);
    }
}

TEST(ArticelFinder, CategoryOfEachOptionRange) {
    struct Case {
        std::int32_t k;
        std::uint8_t category;
    };
    // The cases take the first and last option of each range: 0 to 3, 4 to 11, 12 to 21, 23 to 33
    // and 34 to 47. Option 22 stands alone between two ranges and shares category 5 with the last
    // one.
    for (const Case& c : {Case{0, 4}, Case{3, 4}, Case{4, 2}, Case{11, 2}, Case{12, 1}, Case{21, 1},
                          Case{22, 5}, Case{23, 3}, Case{33, 3}, Case{34, 5}, Case{47, 5}})
        EXPECT_EQ(ArticelFinderCategory(c.k), c.category) << c.k;
    // The valid numbers run from 0 to 47; one step outside at either end raises the range error
    // instead of answering some category.
    EXPECT_THROW(ArticelFinderCategory(-1), ERangeError);
    EXPECT_THROW(ArticelFinderCategory(48), ERangeError);
}

}  // namespace
}  // namespace kv
