// Searches of the Tesk3 article table: prefix tests, n-th key values, the exact article search with
// its width walk, other-series and handle retries, and the compartment split of a width.
#include "catalogue/tesk3/tesk3_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "support/catalogue_fixture.h"

namespace kv {
namespace {

// The codes of an article besides its series and type; a change replaces a code.
constexpr std::string_view kArticle =
    "Aussenfarbe=1 Farbe=2 Front=5 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=2 BreiteN=100";

// Takes the changes by value because it puts series and type in front of them; the caller's list
// stays as it was.
TTesk3DataEntry Article(int series, int type, test::Fields changes = {}) {
    changes.insert(changes.begin(), {{"Modellreihe", series}, {"Artikelname", type}});
    return test::CatalogueRow<TTesk3DataEntry>(kArticle, changes);
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own
// catalogue scope and publishes its own rows.
class Tesk3Search : public ::testing::Test {
protected:
    test::CatalogueScope catalogue;
};

TEST_F(Tesk3Search, ExactSearchWalksFromTheLowerBoundToTheWantedWidth) {
    // The row numbers in the comments are the one-based results the searches return. AsGiven keeps
    // rows 2 to 5, equal in all nine keys, in the written order, which the expected positions rely
    // on.
    catalogue.Publish<TTesk3DataEntry>(
        {
            Article(1, 9),                                      // 1
            Article(1, 10, {{"BreiteN", 100}}),                 // 2: three rows equal in the nine keys
            Article(1, 10, {{"BreiteN", 50}}),                  // 3
            Article(1, 10, {{"BreiteN", 150}}),                 // 4
            Article(1, 10, {{"BreiteN", 50}, {"Spiegel", 1}}),  // 5
            Article(1, 10, {{"Griff", 4}, {"BreiteN", 75}}),    // 6: next group
            Article(1, 11),                                     // 7
        },
        test::RowOrder::AsGiven);
    // The position search ignores the width: 150 is in row 4, yet the answer is row 2, where the
    // group starts. The article search then goes on from there to the row that fits.
    EXPECT_EQ(FindTesk3ArtikelPos(Article(1, 10, {{"BreiteN", 150}})), 2) << "the first of the equal rows";
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {{"BreiteN", 100}}), false), 2);
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {{"BreiteN", 50}}), false), 3);
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {{"BreiteN", 150}}), false), 4);
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {{"BreiteN", 50}, {"Spiegel", 1}}), false), 5);
    // Width 75 exists only in row 6, which has handle 4. Finding it for handle 2 would mean the
    // walk had run past its group.
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {{"BreiteN", 75}}), false), 0)
        << "the walk ends with the group";
    // Width 100 is present in row 2, but without mirror code 2, so nine equal keys and an equal
    // width are not enough for a match.
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {{"BreiteN", 100}, {"Spiegel", 2}}), false), 0);
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {{"Griff", 4}, {"BreiteN", 75}}), false), 6);
}

TEST_F(Tesk3Search, HandleTwoAndThreeAreSwappedOnlyByTheIndexSearch) {
    catalogue.Publish<TTesk3DataEntry>(
        {Article(1, 10, {{"Griff", 3}}), Article(1, 12, {{"Griff", 2}}), Article(1, 14, {{"Griff", 5}})});
    // Type 10 is stored only with handle 3. The plain search therefore returns 0, the index search
    // retries with 3 and finds row 1, and a true last argument turns that retry off.
    const TTesk3DataEntry griff2 = Article(1, 10, {{"Griff", 2}});
    EXPECT_EQ(FindTesk3Artikel(griff2, false), 0);
    EXPECT_EQ(FindTesk3ArtikelIndex(griff2, false, false), 1);
    EXPECT_EQ(FindTesk3ArtikelIndex(griff2, false, true), 0) << "no handle swap";

    const TTesk3DataEntry griff3 = Article(1, 12, {{"Griff", 3}});
    EXPECT_EQ(FindTesk3Artikel(griff3, false), 0);
    EXPECT_EQ(FindTesk3ArtikelIndex(griff3, false, false), 2);

    EXPECT_EQ(FindTesk3ArtikelIndex(Article(1, 14, {{"Griff", 4}}), false, false), 0) << "only 2 and 3 swap";
    EXPECT_EQ(FindTesk3ArtikelIndex(Article(1, 14, {{"Griff", 5}}), false, false), 3);
}

TEST_F(Tesk3Search, OtherSeriesAreTriedFromTheLowestUp) {
    catalogue.Publish<TTesk3DataEntry>({Article(3, 10), Article(5, 10), Article(5, 11, {{"Griff", 3}})});
    EXPECT_EQ(FindTesk3Artikel(Article(4, 10), false), 0);
    EXPECT_EQ(FindTesk3Artikel(Article(4, 10), true), 1) << "series 3 before series 5";
    EXPECT_EQ(FindTesk3Artikel(Article(5, 10), true), 2) << "its own series first";
    // Series 1 has no rows and series 3 has no type 11, so the search gets as far as series 5 and
    // row 3.
    EXPECT_EQ(FindTesk3Artikel(Article(1, 11, {{"Griff", 3}}), true), 3);
    EXPECT_EQ(FindTesk3Artikel(Article(4, 12), true), 0);
    EXPECT_EQ(FindTesk3ArtikelIndex(Article(2, 11, {{"Griff", 2}}), true, false), 3)
        << "other series, then the swapped handle";
}

TEST_F(Tesk3Search, KeysOutsideTheTableAndEveryTableSize) {
    std::vector<TTesk3DataEntry> all;
    // Twenty rows with distinct keys: types 10 to 16, each with fronts 0 to 2, except type 16,
    // which ends at front 1.
    for (int i = 0; i < 20; ++i)
        all.push_back(Article(2, static_cast<std::uint8_t>(10 + i / 3), {{"Front", i % 3}}));
    // Every prefix of a sorted list is sorted too, so the loop can publish the first rows AsGiven
    // for each size from 0 to 20.
    test::SortRows(all);
    const TTesk3DataEntry below = Article(1, 0);
    TTesk3DataEntry above = Article(78, 0);
    above.SetArtikelname(255);  // above every type of the source format
    // A row index outside 1..count throws from the table itself, so no probe leaves the rows.
    for (std::size_t size = 0; size <= all.size(); ++size) {
        catalogue.Publish(
            std::vector<TTesk3DataEntry>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size)),
            test::RowOrder::AsGiven);
        const auto count = static_cast<std::int32_t>(size);
        for (std::size_t i = 0; i < all.size(); ++i) {
            // With size 5, the row at i = 7 is missing: the article search returns 0, while the
            // position search returns 6, one past the last row.
            const auto want = static_cast<std::int32_t>(i < size ? i + 1 : 0);
            ASSERT_EQ(FindTesk3Artikel(all[i], false), want) << "size " << size << " row " << i + 1;
            ASSERT_EQ(FindTesk3ArtikelPos(all[i]),
                      std::min<std::int32_t>(static_cast<std::int32_t>(i + 1), count + 1));
        }
        EXPECT_EQ(FindTesk3ArtikelPos(above), count + 1) << "size " << size;
        EXPECT_EQ(FindTesk3Artikel(above, true), 0);
        EXPECT_EQ(FindTesk3ArtikelIndex(above, true, false), 0);
        // A key below all rows has position 1, even in an empty table, where that is also one past
        // the end.
        EXPECT_EQ(FindTesk3ArtikelPos(below), 1);
        EXPECT_EQ(FindTesk3Artikel(below, true), 0);
        // The first sorted row has type 10 and outer colour 1, so every table but the empty one
        // contains this prefix.
        EXPECT_EQ(FindTesk3Key3(2, 10, 1), size > 0);
        EXPECT_THROW(Tesk3KeyLess(0, below), ERangeError);
        EXPECT_THROW(Tesk3KeyLess(count + 1, below), ERangeError);
    }
    // The last round published all 20 rows, and these checks use them. The result is true when the
    // row is not below the key, so equality counts; row 1 against the second key is false.
    EXPECT_TRUE(Tesk3KeyLess(1, all[0])) << "true on equality";
    EXPECT_FALSE(Tesk3KeyLess(1, all[1]));
    EXPECT_TRUE(Tesk3KeyLess(2, all[0]));
}

TEST_F(Tesk3Search, PrefixSearchesAndNthKeyValues) {
    catalogue.Publish<TTesk3DataEntry>({
        Article(1, 10, {{"Griff", 2}}),
        Article(1, 10, {{"Griff", 3}}),
        Article(1, 10, {{"TiefeCode", 6}, {"TuerenArt", 2}, {"Griff", 7}}),
        Article(1, 10,
                {{"Farbe", 3},
                 {"Front", 200},
                 {"HoeheCode", 1},
                 {"TiefeCode", 0},
                 {"TuerenArt", 0},
                 {"Griff", 0}}),
        Article(1, 10, {{"Aussenfarbe", 2}}),
        Article(1, 11, {{"Aussenfarbe", 0}}),
    });
    struct Case {
        const char* what;
        std::int32_t got;
        std::int32_t want;
    };
    // The two oversized keys would match if cut to the field's width: 256 becomes 0, the outer
    // colour of the type 11 row, and 65541 becomes 5, an existing front. In the key value calls
    // the last argument counts distinct values from 0: depth codes 4 and 6 answer 0 and 1, and 2
    // gives 9. That past-the-end value differs from key to key, so callers cannot test for one
    // common number.
    const Case cases[] = {
        {"Key3", FindTesk3Key3(1, 10, 2), true},
        {"Key3 absent", FindTesk3Key3(1, 10, 3), false},
        {"Key3 256 is no byte", FindTesk3Key3(1, 11, 256), false},
        {"Key4", FindTesk3Key4(1, 10, 1, 3), true},
        {"Key4 absent", FindTesk3Key4(1, 10, 2, 3), false},
        {"Key5", FindTesk3Key5(1, 10, 1, 2, 5), true},
        {"Key5 absent", FindTesk3Key5(1, 10, 1, 2, 6), false},
        {"Key5 65541 is no Word", FindTesk3Key5(1, 10, 1, 2, 65541), false},
        {"Key6", FindTesk3Key6(1, 10, 1, 2, 5, 3), true},
        {"Key6 absent", FindTesk3Key6(1, 10, 1, 2, 5, 2), false},
        {"Key7", FindTesk3Key7(1, 10, 1, 2, 5, 3, 6), true},
        {"Key7 absent", FindTesk3Key7(1, 10, 1, 2, 5, 3, 5), false},
        {"Key8", FindTesk3Key8(1, 10, 1, 2, 5, 3, 6, 2), true},
        {"Key8 absent", FindTesk3Key8(1, 10, 1, 2, 5, 3, 4, 2), false},
        {"Key9", FindTesk3Key9(1, 10, 1, 2, 5, 3, 4, 1, 3), true},
        {"Key9 absent", FindTesk3Key9(1, 10, 1, 2, 5, 3, 4, 1, 4), false},

        {"outer colour, smallest existing", NextTesk3KeyValue3(1, 10, 0), 1},
        {"outer colour, second", NextTesk3KeyValue3(1, 10, 1), 2},
        {"outer colour, past the last", NextTesk3KeyValue3(1, 10, 2), 64},
        {"outer colour 0 exists", NextTesk3KeyValue3(1, 11, 0), 0},
        {"colour", NextTesk3KeyValue4(1, 10, 1, 1), 3},
        {"front", NextTesk3KeyValue5(1, 10, 1, 3, 0), 200},
        {"front, past the last", NextTesk3KeyValue5(1, 10, 1, 3, 1), 258},
        {"depth code", NextTesk3KeyValue7(1, 10, 1, 2, 5, 3, 1), 6},
        {"depth code, past the last", NextTesk3KeyValue7(1, 10, 1, 2, 5, 3, 2), 9},
        {"door kind", NextTesk3KeyValue8(1, 10, 1, 2, 5, 3, 4, 0), 1},
        {"door kind, past the last", NextTesk3KeyValue8(1, 10, 1, 2, 5, 3, 4, 1), 7},
        {"handle", NextTesk3KeyValue9(1, 10, 1, 2, 5, 3, 4, 1, 1), 3},
        {"handle, past the last", NextTesk3KeyValue9(1, 10, 1, 2, 5, 3, 4, 1, 2), 81},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(Tesk3Search, FirstArticleOfSeriesAndType) {
    // AsGiven leaves series 2 ahead of series 1, so the search must cope with rows out of key
    // order. Rows 2 and 4 both fit series 1, type 12, and the earlier one wins; type 10 exists
    // only in series 2, hence the 0.
    catalogue.Publish<TTesk3DataEntry>(
        {Article(2, 10), Article(1, 12), Article(2, 12), Article(1, 12, {{"Griff", 4}})},
        test::RowOrder::AsGiven);
    EXPECT_EQ(FirstTesk3Artikel(1, 12), 2);
    EXPECT_EQ(FirstTesk3Artikel(2, 12), 3);
    EXPECT_EQ(FirstTesk3Artikel(1, 10), 0);
}

TEST(Tesk3Breite, SplitsTheListedWidthsAndLeavesOthersUnchanged) {
    struct Case {
        std::int32_t breite;
        bool withDrawer;
        std::int32_t first, second;
    };
    // The two parts need not add up to the width: 225 gives 90 and 45, together 135. The drawer
    // flag can change the split, as with 200: 50 and 100 with a drawer, 100 and 0 without.
    const Case cases[] = {
        {180, false, 90, 0},  {190, true, 45, 100},   {200, true, 50, 100},  {200, false, 100, 0},
        {225, false, 90, 45}, {230, true, 90, 50},    {250, false, 100, 50}, {270, false, 90, 90},
        {280, true, 90, 100}, {300, false, 100, 100}, {210, false, -1, -2},  {210, true, -1, -2},
        {0, false, -1, -2},   {90, true, -1, -2},
    };
    for (const Case& c : cases) {
        // Set anew for each case, with two different values that no split yields, so an untouched
        // output can be told from a written 0 and from swapped outputs.
        std::int32_t first = -1, second = -2;
        SplitTesk3Breite(c.breite, c.withDrawer, first, second);
        EXPECT_EQ(first, c.first) << c.breite << (c.withDrawer ? " with drawer" : "");
        EXPECT_EQ(second, c.second) << c.breite << (c.withDrawer ? " with drawer" : "");
    }
}

}  // namespace
}  // namespace kv
