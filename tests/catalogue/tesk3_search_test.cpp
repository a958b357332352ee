// Searches of the Tesk3 article table: prefix tests, n-th key values, the exact article search with
// its width walk, other-series and handle retries, and the compartment split of a width.
#include "catalogue/tesk3_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_order.h"
#include "catalogue/catalogue_tables.h"

namespace kv {
namespace {

// The codes of an article besides its series and type.
struct Codes {
    // A case names only the codes it is about, and the rest keep these defaults, so two articles
    // with the same series and type tie in all nine keys unless a key code is given. Designated
    // initializers must follow this order of declaration.
    int aussenfarbe = 1, farbe = 2, front = 5, hoeheCode = 3, tiefeCode = 4, tuerenArt = 1, griff = 2;
    int breiteN = 100, spiegel = 0;
};

// Each code is cast to the width of its field, so a value out of range would wrap silently: an
// outer colour of 256 would be stored as 0. Callers keep their codes within the fields.
TTesk3DataEntry Article(std::uint8_t series, std::uint8_t type, const Codes& c = {}) {
    TTesk3DataEntry row;
    row.SetModellreihe(series);
    row.SetArtikelname(type);
    row.SetAussenfarbe(static_cast<std::uint8_t>(c.aussenfarbe));
    row.SetFarbe(static_cast<std::uint8_t>(c.farbe));
    row.SetFront(static_cast<std::uint16_t>(c.front));
    row.SetHoeheCode(static_cast<std::uint8_t>(c.hoeheCode));
    row.SetTiefeCode(static_cast<std::uint8_t>(c.tiefeCode));
    row.SetTuerenArt(static_cast<std::uint8_t>(c.tuerenArt));
    row.SetGriff(static_cast<std::uint8_t>(c.griff));
    row.SetBreiteN(static_cast<std::int16_t>(c.breiteN));
    row.SetSpiegel(static_cast<std::uint8_t>(c.spiegel));
    return row;
}

// Sorted on the nine keys; rows equal in them keep the order given.
std::vector<TTesk3DataEntry> Sorted(std::vector<TTesk3DataEntry> rows) {
    // Only a strict "less" may put one row before another, as the sort needs. Stability matters
    // because rows can tie in the nine keys and still differ in width or mirror.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return Tesk3KeyCompare(a, b) == kCompareLess; });
    return rows;
}

class Tesk3Search : public ::testing::Test {
protected:
    // The searches are free functions that read the one global table, so the rows have to go after
    // each test or the next would search them too.
    void TearDown() override { CatalogueTablesFree(); }
    static void Load(const std::vector<TTesk3DataEntry>& rows) { Tesk3DataArray.Assign(rows); }
};

TEST_F(Tesk3Search, ExactSearchWalksFromTheLowerBoundToTheWantedWidth) {
    // Load does not sort, so these rows are written in key order by hand. Width and mirror are not
    // among the nine keys, so rows 2 to 5 tie, and handle 4 starts a new group after handle 2.
    Load({
        Article(1, 9),                                  // 1
        Article(1, 10, {.breiteN = 100}),               // 2: three rows equal in the nine keys
        Article(1, 10, {.breiteN = 50}),                // 3
        Article(1, 10, {.breiteN = 150}),               // 4
        Article(1, 10, {.breiteN = 50, .spiegel = 1}),  // 5
        Article(1, 10, {.griff = 4, .breiteN = 75}),    // 6: next group
        Article(1, 11),                                 // 7
    });
    // The width 150 stands in row 4, but the position search looks at the keys alone and stops at
    // row 2.
    EXPECT_EQ(FindTesk3ArtikelPos(Article(1, 10, {.breiteN = 150})), 2) << "the first of the equal rows";
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {.breiteN = 100}), false), 2);
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {.breiteN = 50}), false), 3);
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {.breiteN = 150}), false), 4);
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {.breiteN = 50, .spiegel = 1}), false), 5);
    // Width 75 exists only in row 6, under handle 4. A result of 6 would mean that the walk had
    // run on into the next group.
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {.breiteN = 75}), false), 0) << "the walk ends with the group";
    // Row 2 has the width but mirror 0, so width and mirror must both agree.
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {.breiteN = 100, .spiegel = 2}), false), 0);
    EXPECT_EQ(FindTesk3Artikel(Article(1, 10, {.griff = 4, .breiteN = 75}), false), 6);
}

TEST_F(Tesk3Search, HandleTwoAndThreeAreSwappedOnlyByTheIndexSearch) {
    // The types 10, 12 and 14 fix the rows as 1, 2 and 3, each with a single handle, so a hit on
    // another handle can only come from the swap.
    Load(Sorted({Article(1, 10, {.griff = 3}), Article(1, 12, {.griff = 2}), Article(1, 14, {.griff = 5})}));
    const TTesk3DataEntry griff2 = Article(1, 10, {.griff = 2});
    EXPECT_EQ(FindTesk3Artikel(griff2, false), 0);
    EXPECT_EQ(FindTesk3ArtikelIndex(griff2, false, false), 1);
    EXPECT_EQ(FindTesk3ArtikelIndex(griff2, false, true), 0) << "no handle swap";

    const TTesk3DataEntry griff3 = Article(1, 12, {.griff = 3});
    EXPECT_EQ(FindTesk3Artikel(griff3, false), 0);
    EXPECT_EQ(FindTesk3ArtikelIndex(griff3, false, false), 2);

    // Row 3 has handle 5. A retry with any neighbouring handle would find it from 4.
    EXPECT_EQ(FindTesk3ArtikelIndex(Article(1, 14, {.griff = 4}), false, false), 0) << "only 2 and 3 swap";
    EXPECT_EQ(FindTesk3ArtikelIndex(Article(1, 14, {.griff = 5}), false, false), 3);
}

TEST_F(Tesk3Search, OtherSeriesAreTriedFromTheLowestUp) {
    // Sorted, these are row 1 for series 3, and rows 2 and 3 for series 5 with types 10 and 11.
    Load(Sorted({Article(3, 10), Article(5, 10), Article(5, 11, {.griff = 3})}));
    EXPECT_EQ(FindTesk3Artikel(Article(4, 10), false), 0);
    EXPECT_EQ(FindTesk3Artikel(Article(4, 10), true), 1) << "series 3 before series 5";
    EXPECT_EQ(FindTesk3Artikel(Article(5, 10), true), 2) << "its own series first";
    EXPECT_EQ(FindTesk3Artikel(Article(1, 11, {.griff = 3}), true), 3);
    EXPECT_EQ(FindTesk3Artikel(Article(4, 12), true), 0);
    // Two retries are needed together: no series has type 11 with handle 2, and series 2 has no
    // rows at all. Only handle 3 in series 5 matches, which is row 3.
    EXPECT_EQ(FindTesk3ArtikelIndex(Article(2, 11, {.griff = 2}), true, false), 3)
        << "other series, then the swapped handle";
}

TEST_F(Tesk3Search, KeysOutsideTheTableAndEveryTableSize) {
    // Twenty rows with types 10 to 16 and fronts 0 to 2, no two alike: i = 7 gives type 12 and
    // front 1. Each row therefore has exactly one right position, i + 1.
    std::vector<TTesk3DataEntry> all;
    for (int i = 0; i < 20; ++i)
        all.push_back(Article(2, static_cast<std::uint8_t>(10 + i / 3), {.front = i % 3}));
    all = Sorted(all);
    // Series 1 sorts before and series 78 after the rows' series 2. No row has type 0 or 255
    // either, so the retry in other series cannot turn these keys into hits.
    const TTesk3DataEntry below = Article(1, 0), above = Article(78, 255);
    // A row index outside 1..count throws from the table itself, so no probe leaves the rows.
    for (std::size_t size = 0; size <= all.size(); ++size) {
        // The first rows of a sorted table are sorted themselves, so each size from 0 to 20 is a
        // valid table, including the empty one.
        Load({all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size)});
        const auto count = static_cast<std::int32_t>(size);
        for (std::size_t i = 0; i < all.size(); ++i) {
            // With size 3, i = 2 is found in row 3, while i = 4 is not loaded and gives 0.
            const auto want = static_cast<std::int32_t>(i < size ? i + 1 : 0);
            ASSERT_EQ(FindTesk3Artikel(all[i], false), want) << "size " << size << " row " << i + 1;
            // Rows not loaded sort after all loaded ones, so their lower bound is one past the
            // end: with size 3, i = 4 gives min(5, 4) = 4.
            ASSERT_EQ(FindTesk3ArtikelPos(all[i]),
                      std::min<std::int32_t>(static_cast<std::int32_t>(i + 1), count + 1));
        }
        EXPECT_EQ(FindTesk3ArtikelPos(above), count + 1) << "size " << size;
        EXPECT_EQ(FindTesk3Artikel(above, true), 0);
        EXPECT_EQ(FindTesk3ArtikelIndex(above, true, false), 0);
        // This holds for the empty table too, where the first position and one past the end are
        // both 1.
        EXPECT_EQ(FindTesk3ArtikelPos(below), 1);
        EXPECT_EQ(FindTesk3Artikel(below, true), 0);
        EXPECT_EQ(FindTesk3Key3(2, 10, 1), size > 0);
        // The two indices next to the valid range; with no rows they are 0 and 1, and both must
        // throw.
        EXPECT_THROW(Tesk3KeyLess(0, below), ERangeError);
        EXPECT_THROW(Tesk3KeyLess(count + 1, below), ERangeError);
    }
    // The last pass left all twenty rows loaded. The result is true when the key is not greater
    // than the row: row 1 against the second key is false, row 2 against the first is true.
    EXPECT_TRUE(Tesk3KeyLess(1, all[0])) << "true on equality";
    EXPECT_FALSE(Tesk3KeyLess(1, all[1]));
    EXPECT_TRUE(Tesk3KeyLess(2, all[0]));
}

TEST_F(Tesk3Search, PrefixSearchesAndNthKeyValues) {
    // Each row branches off at a different key, so the deeper searches have a second value to
    // find. The row with outer colour 0 is there for the byte test and for a smallest value of 0.
    Load(Sorted({
        Article(1, 10, {.griff = 2}),
        Article(1, 10, {.griff = 3}),
        Article(1, 10, {.tiefeCode = 6, .tuerenArt = 2, .griff = 7}),
        Article(1, 10,
                {.farbe = 3, .front = 200, .hoeheCode = 1, .tiefeCode = 0, .tuerenArt = 0, .griff = 0}),
        Article(1, 10, {.aussenfarbe = 2}),
        Article(1, 11, {.aussenfarbe = 0}),
    }));
    struct Case {
        const char* what;
        std::int32_t got;
        std::int32_t want;
    };
    // The calls run while this array is built, so the rows must be loaded before it. Cut to a
    // byte, 256 would be 0, and cut to a Word, 65541 would be 5; both values exist in the rows, so
    // a search that narrowed its argument would wrongly hit. The last argument of the
    // NextTesk3KeyValue calls counts distinct values from 0: depth code 4 stands in two rows but
    // counts once, so index 1 gives 6.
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
    // Left unsorted on purpose of the check: series 1 with type 12 stands in rows 2 and 4, and the
    // first in table order is wanted. Type 10 exists only in series 2, so series 1 finds nothing.
    Load({Article(2, 10), Article(1, 12), Article(2, 12), Article(1, 12, {.griff = 4})});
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
    // In each listed split the width is twice the first part plus the second: 230 = 2 * 90 + 50.
    // The drawer flag decides where a width can be split two ways: 200 is 50 and 100 with a
    // drawer, 100 and 0 without.
    const Case cases[] = {
        {180, false, 90, 0},  {190, true, 45, 100},   {200, true, 50, 100},  {200, false, 100, 0},
        {225, false, 90, 45}, {230, true, 90, 50},    {250, false, 100, 50}, {270, false, 90, 90},
        {280, true, 90, 100}, {300, false, 100, 100}, {210, false, -1, -2},  {210, true, -1, -2},
        {0, false, -1, -2},   {90, true, -1, -2},
    };
    for (const Case& c : cases) {
        // Two different marks that no split yields, so an output that was written, or the two
        // exchanged, shows in the unlisted widths.
        std::int32_t first = -1, second = -2;
        SplitTesk3Breite(c.breite, c.withDrawer, first, second);
        EXPECT_EQ(first, c.first) << c.breite << (c.withDrawer ? " with drawer" : "");
        EXPECT_EQ(second, c.second) << c.breite << (c.withDrawer ? " with drawer" : "");
    }
}

}  // namespace
}  // namespace kv
