// Searches of the general article table: full-key finds in every branch of the order, prefix tests,
// n-th values, availability and the linear scans.
#include "catalogue/catalogue_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"

namespace kv {
namespace {

using Fields = std::initializer_list<std::pair<int, int>>;  // {offset, value}

// Says which fields take two bytes. Row then fills offset + 1 as well, so 74, 79, 99, 101 and 103
// hold high bytes. A two-byte field missing here would silently lose everything above 255.
bool IsWide(int offset) {
    return offset == 73 || offset == 78 || offset == 98 || offset == 100 || offset == 102;
}

// Builds a search key or a table row: series and type first, then the listed fields in the order
// given. Fields not listed keep what the default-constructed entry holds, and several cases below
// count on that being 0.
TDataElementArrayEntry Row(std::uint8_t series, std::uint8_t type, Fields fields = {}) {
    TDataElementArrayEntry row;
    row.SetModellreihe(series);
    row.SetArtikelname(type);
    for (const auto& [offset, value] : fields) {
        row.bytes[offset] = static_cast<std::uint8_t>(value);
        // The low byte goes first: 300 in +73 becomes 44 at +73 and 1 at +74. A value for a
        // one-byte field is cut to its low 8 bits.
        if (IsWide(offset)) row.bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    return row;
}

// Sorts with the same comparison the tests expect the searches to follow. Only kCompareLess counts
// as less, so equal rows compare false both ways, as std::sort requires; their order among
// themselves is not fixed.
void SortFull(std::vector<TDataElementArrayEntry>& rows) {
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return CompareDataElementFull(a, b) == kCompareLess; });
}

// Series and types that reach every branch of the full order.
constexpr std::pair<std::uint8_t, std::uint8_t> kGroups[] = {
    {65, 8},  {65, 9},  {71, 10}, {72, 114}, {65, 20}, {71, 33}, {4, 20},  {40, 5},  {56, 20},
    {5, 20},  {16, 20}, {18, 32}, {55, 20},  {57, 20}, {31, 20}, {32, 20}, {33, 20}, {35, 20},
    {36, 20}, {61, 20}, {67, 20}, {73, 20},  {76, 20}, {29, 33}, {29, 20}, {44, 33},
};
// BranchRows gives each of these fields a generated value in every group, whether or not that
// group's order uses it. Fields the order ignores produce rows that compare equal, which are
// removed afterwards.
constexpr int kOrderOffsets[] = {70, 72, 73, 75, 76, 78, 80, 81, 82, 83, 84, 85, 87, 98, 100, 102};

// Rows with few values per field, so that many share long prefixes and differ behind +73; sorted
// by the full order, without rows equal in it. Zusatz (+84) stays within 0..8.
std::vector<TDataElementArrayEntry> BranchRows() {
    std::vector<TDataElementArrayEntry> rows;
    // The fixed seed makes every run build the same rows, so a reported size and row number can be
    // reproduced.
    std::uint32_t seed = 12345;
    const auto next = [&](int range) {
        // Unsigned arithmetic wraps modulo 2^32, which is well defined. The result is taken from
        // the upper 16 bits because the lowest bit of such a generator merely alternates, and
        // next(2) would then yield 0, 1, 0, 1.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(range));
    };
    // 26 groups with 14 rows each give 364 rows before equal ones are dropped.
    for (const auto& [series, type] : kGroups)
        for (int i = 0; i < 14; ++i) {
            TDataElementArrayEntry row = Row(series, type);
            for (int offset : kOrderOffsets) {
                // The three size fields get 40, 50 or 60 and the others 0 or 1. So few values make
                // neighbouring rows share long prefixes, and the searches have to compare deep
                // into the key.
                const int value =
                    offset == 98 || offset == 100 || offset == 102 ? 40 + 10 * next(3) : next(2);
                // One byte is enough even for the wide fields, since no value here exceeds 60.
                row.bytes[offset] = static_cast<std::uint8_t>(value);
            }
            rows.push_back(row);
        }
    SortFull(rows);
    // std::unique drops only adjacent equals, so the sort must come first. Were equal rows kept,
    // one key would fit several indices and the exact index checked below would be ambiguous.
    rows.erase(std::unique(rows.begin(), rows.end(),
                           [](const auto& a, const auto& b) {
                               return CompareDataElementFull(a, b) == kCompareEqual;
                           }),
               rows.end());
    return rows;
}

// Whether +73 is a key of the row's order (ordinary type 33 has none).
bool HasBeschreibungKey(const TDataElementArrayEntry& row) {
    // Asks the order's own field list instead of repeating the rule for series and type, so the
    // test follows the order when that list changes.
    const auto fields = DataElementOrderFields(row.Modellreihe(), row.Artikelname());
    return std::any_of(fields.begin(), fields.end(), [](const OrderField& f) { return f.offset == 73; });
}

class CatalogueSearch : public ::testing::Test {
protected:
    // DataElementArray outlives a single test. The empty-table test assigns nothing and would fail
    // on rows left behind by an earlier one.
    void TearDown() override { CatalogueTablesFree(); }
};

// A row index outside 1..count throws from the table itself, so a probe beyond the loaded rows
// fails these tests; every table size 0..20 is tried.
TEST_F(CatalogueSearch, EveryRowIsFoundByItsKeyInEveryBranchAndAbsentKeysAreNot) {
    const std::vector<TDataElementArrayEntry> all = BranchRows();
    // Guards the test data itself: if too many rows compared equal and were removed, the loops
    // below would pass while checking little.
    ASSERT_GT(all.size(), 250u);
    // Keys absent at every size: the groups use series 4 to 76, so neither 0 nor 78 occurs.
    const TDataElementArrayEntry before = Row(0, 0), after = Row(78, 141, {{75, 255}});
    std::vector<std::size_t> sizes;
    for (std::size_t size = 0; size <= 20; ++size) sizes.push_back(size);
    sizes.push_back(all.size());
    for (const std::size_t size : sizes) {
        // Any leading part of a sorted list is itself sorted, so each size is a valid table and
        // all[i] sits at the 1-based index i + 1.
        DataElementArray.Assign({all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size)});
        for (std::size_t i = 0; i < all.size(); ++i) {
            const TDataElementArrayEntry& key = all[i];
            // Every key is tried at every size, loaded or not. With size 5, all[4] must give 5 and
            // all[5] must give 0.
            const auto want = static_cast<std::int32_t>(i < size ? i + 1 : 0);
            ASSERT_EQ(FindDataElementEntry(key), want) << "size " << size << " row " << i + 1;

            TDataElementArrayEntry between = key;  // no row has this Zusatz
            // Generated rows hold only 0 or 1 in +84. The check needs +84 to be a key in every
            // group's order; where the comparison ignored it, the loaded row would still be found.
            between.SetZusatz(9);
            EXPECT_EQ(FindDataElementEntry(between), 0);
            EXPECT_EQ(FindDataElementEntryNo73(between), 0);

            TDataElementArrayEntry other73 = key;  // no row has this description
            // 300 needs both bytes of +73, while generated rows hold 0 or 1 there.
            other73.SetBeschreibung(300);
            bool exists = false;  // some loaded row equals the key but for +73
            // A plain scan gives the expected answer independently of the search under test.
            // Comparing with key instead of other73 is equivalent, as this comparison leaves out
            // +73.
            for (std::size_t j = 0; j < size; ++j)
                exists = exists || CompareDataElementNo73(all[j], key) == kCompareEqual;
            const std::int32_t r = FindDataElementEntryNo73(other73);
            if (exists) {
                // Must stop the test on 0, because the next line uses r as an index and index 0
                // throws.
                ASSERT_NE(r, 0) << "size " << size << " row " << i + 1;
                // Several rows may differ only in +73 and any of them is a correct answer, so the
                // row's content is checked and not its index.
                EXPECT_EQ(CompareDataElementNo73(DataElementArray[r], key), kCompareEqual);
            } else {
                EXPECT_EQ(r, 0) << "size " << size << " row " << i + 1;
            }
            // Where +73 is no key, the changed description does not alter the comparison and the
            // original row would rightly be found.
            if (HasBeschreibungKey(key)) EXPECT_EQ(FindDataElementEntry(other73), 0) << "row " << i + 1;
        }
        EXPECT_EQ(FindDataElementEntry(before), 0);
        EXPECT_EQ(FindDataElementEntry(after), 0);
        EXPECT_EQ(FindDataElementEntryNo73(before), 0);
        EXPECT_EQ(FindDataElementEntryNo73(after), 0);
    }
}

TEST_F(CatalogueSearch, StoredOrderOfPalvoWidthsAndDescendingType33WidthsIsSearchable) {
    // As stored: the narrower Palvo row first despite its larger front; type 33 widths descending.
    const std::vector<TDataElementArrayEntry> rows = {
        Row(5, 20, {{98, 50}, {78, 9}}),
        Row(5, 20, {{98, 60}, {78, 1}}),
        Row(29, 33, {{98, 100}}),
        Row(29, 33, {{98, 50}}),
    };
    // The rows go in as written, without SortFull. A comparison that disagrees with this stored
    // order can then show up as a failed find instead of being hidden by sorting.
    DataElementArray.Assign(rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(FindDataElementEntry(rows[i]), std::int32_t(i + 1));
}

TEST_F(CatalogueSearch, No73FindsARowWhoseLaterFieldsAreOutOfOrderWithout73) {
    // Equal up to +73; behind it Spiegel (+82, descending) is ordered only within each description.
    DataElementArray.Assign({Row(29, 20, {{73, 1}, {82, 0}}), Row(29, 20, {{73, 2}, {82, 5}})});
    // Description 7 is in neither row, so +73 cannot help. Leaving it out, +82 runs 0 then 5
    // although its order is descending, so halving by the remaining fields alone could turn away
    // from the matching row.
    const TDataElementArrayEntry key = Row(29, 20, {{73, 7}, {82, 5}});
    EXPECT_EQ(FindDataElementEntryNo73(key), 2);
    EXPECT_EQ(FindDataElementEntryNo73(Row(29, 20, {{73, 7}, {82, 0}})), 1);
    EXPECT_EQ(FindDataElementEntryNo73(Row(29, 20, {{73, 7}, {82, 3}})), 0);
}

// Groups of one series each ordered by the prefixes their cases ask for (fields: C +75, D +76,
// F +78, H +100, O +85, T +102, P +87, U +72, B +98).
std::vector<TDataElementArrayEntry> PrefixRows() {
    std::vector<TDataElementArrayEntry> rows = {
        // (29, 20): colours, front, sizes, plinth, handle
        Row(29, 20, {{75, 1}, {76, 2}, {78, 10}, {100, 200}, {85, 0}, {102, 60}, {87, 5}, {98, 50}}),
        Row(29, 20, {{75, 1}, {76, 2}, {78, 10}, {100, 200}, {85, 0}, {102, 60}, {87, 5}, {98, 100}}),
        Row(29, 20, {{75, 1}, {76, 3}, {78, 12}, {100, 220}, {85, 4}, {102, 60}, {87, 5}, {98, 50}}),
        Row(29, 20, {{75, 2}, {76, 2}, {78, 10}, {100, 200}, {85, 0}, {102, 40}, {87, 7}, {72, 1}, {98, 80}}),
        // (29, 21): one colour pair; front, execution
        Row(29, 21, {{78, 10}, {100, 200}, {72, 0}, {98, 50}}),
        Row(29, 21, {{78, 10}, {100, 220}, {72, 1}, {98, 60}}),
        Row(29, 21, {{78, 12}, {100, 200}, {72, 2}, {98, 40}}),
        // (29, 22): one colour pair and front; height, width
        Row(29, 22, {{100, 200}, {98, 50}}),
        Row(29, 22, {{100, 200}, {98, 60}}),
        Row(29, 22, {{100, 220}, {98, 40}}),
        // (29, 23): one outer colour; colour, execution
        Row(29, 23, {{76, 2}, {72, 0}}),
        Row(29, 23, {{76, 2}, {72, 1}}),
        Row(29, 23, {{76, 3}, {72, 0}}),
    };
    // The rows above are grouped for reading; the searches need the full order. Expected results
    // are values or yes/no, so they do not depend on where a row ends up.
    SortFull(rows);
    return rows;
}

TEST_F(CatalogueSearch, PrefixSearchesAnswerWhetherARowHasThePrefix) {
    // Must come before the case array, whose initialisers already run the searches.
    DataElementArray.Assign(PrefixRows());
    struct Case {
        const char* what;
        bool got;
        bool want;
    };
    // Out-of-range arguments must not wrap: 256 cut to a byte would be 0, which type 21 has as
    // outer colour, and 65736 cut to 16 bits would be 200, a height type 22 has.
    const Case cases[] = {
        {"SKC", FindDataElemSKC(29, 20, 2), true},
        {"SKC absent", FindDataElemSKC(29, 20, 3), false},
        {"SKC other type", FindDataElemSKC(29, 24, 1), false},
        {"SKC 256 is no byte", FindDataElemSKC(29, 21, 256), false},
        {"SKC 0", FindDataElemSKC(29, 21, 0), true},
        {"SKCD", FindDataElemSKCD(29, 20, 1, 3), true},
        {"SKCD absent", FindDataElemSKCD(29, 20, 2, 3), false},
        {"SKCDF", FindDataElemSKCDF(29, 20, 1, 3, 12), true},
        {"SKCDF absent", FindDataElemSKCDF(29, 20, 1, 3, 10), false},
        {"SKCDFH", FindDataElemSKCDFH(29, 20, 1, 2, 10, 200), true},
        {"SKCDFH absent", FindDataElemSKCDFH(29, 20, 1, 2, 10, 220), false},
        {"SKCDFO", FindDataElemSKCDFO(29, 20, 1, 3, 12, 4), true},
        {"SKCDFO absent", FindDataElemSKCDFO(29, 20, 1, 3, 12, 0), false},
        {"SKCDHO", FindDataElemSKCDHO(29, 20, 1, 3, 220, 4), true},
        {"SKCDHO absent", FindDataElemSKCDHO(29, 20, 1, 3, 200, 4), false},
        {"SKCDFOT", FindDataElemSKCDFOT(29, 20, 2, 2, 10, 0, 40), true},
        {"SKCDFOT absent", FindDataElemSKCDFOT(29, 20, 2, 2, 10, 0, 60), false},
        {"SKCDFHT", FindDataElemSKCDFHT(29, 20, 1, 2, 10, 200, 60), true},
        {"SKCDFHT absent", FindDataElemSKCDFHT(29, 20, 1, 2, 10, 200, 40), false},
        {"SKCDFHTB", FindDataElemSKCDFHTB(29, 20, 1, 2, 10, 200, 60, 100), true},
        {"SKCDFHTB absent", FindDataElemSKCDFHTB(29, 20, 1, 2, 10, 200, 60, 80), false},
        {"SKCDFHB", FindDataElemSKCDFHB(29, 20, 1, 2, 10, 200, 50), true},
        {"SKCDFHB absent", FindDataElemSKCDFHB(29, 20, 1, 2, 10, 200, 60), false},
        {"SKCDFOTP", FindDataElemSKCDFOTP(29, 20, 2, 2, 10, 0, 40, 7), true},
        {"SKCDFOTP absent", FindDataElemSKCDFOTP(29, 20, 2, 2, 10, 0, 40, 5), false},
        {"SKCDFHTP", FindDataElemSKCDFHTP(29, 20, 1, 2, 10, 200, 60, 5), true},
        {"SKCDFHTP absent", FindDataElemSKCDFHTP(29, 20, 1, 2, 10, 200, 60, 7), false},
        {"SKCDFHBP", FindDataElemSKCDFHBP(29, 20, 1, 2, 10, 200, 100, 5), true},
        {"SKCDFHBP absent", FindDataElemSKCDFHBP(29, 20, 1, 2, 10, 200, 100, 6), false},
        {"SKCDH", FindDataElemSKCDH(29, 20, 1, 3, 220), true},
        {"SKCDH absent", FindDataElemSKCDH(29, 20, 2, 2, 220), false},
        {"SKCH", FindDataElemSKCH(29, 20, 1, 220), true},
        {"SKCH absent", FindDataElemSKCH(29, 20, 2, 220), false},
        {"SKCHB", FindDataElemSKCHB(29, 20, 2, 200, 80), true},
        {"SKCHB absent", FindDataElemSKCHB(29, 20, 1, 220, 100), false},
        {"SKCHPB", FindDataElemSKCHPB(29, 20, 1, 200, 5, 100), true},
        {"SKCHPB absent", FindDataElemSKCHPB(29, 20, 1, 200, 7, 100), false},
        {"SKF", FindDataElemSKF(29, 21, 12), true},
        {"SKF absent", FindDataElemSKF(29, 21, 11), false},
        {"SKFU", FindDataElemSKFU(29, 21, 10, 1), true},
        {"SKFU absent", FindDataElemSKFU(29, 21, 12, 1), false},
        {"SKH", FindDataElemSKH(29, 22, 220), true},
        {"SKH absent", FindDataElemSKH(29, 22, 210), false},
        {"SKH -32768 is no height here", FindDataElemSKH(29, 22, -32768), false},
        {"SKH 65736 is no Smallint", FindDataElemSKH(29, 22, 65736), false},
        {"SKHB", FindDataElemSKHB(29, 22, 200, 60), true},
        {"SKHB absent", FindDataElemSKHB(29, 22, 220, 60), false},
        {"SKDU", FindDataElemSKDU(29, 23, 2, 1), true},
        {"SKDU absent", FindDataElemSKDU(29, 23, 3, 1), false},
        {"SKCDU", FindDataElemSKCDU(29, 23, 0, 3, 0), true},
        {"SKCDU absent", FindDataElemSKCDU(29, 23, 1, 3, 0), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(CatalogueSearch, NthValueSkipsToTheNthExistingValueAndStopsAtTheTop) {
    DataElementArray.Assign(PrefixRows());
    struct Case {
        const char* what;
        std::int32_t got;
        std::int32_t want;
    };
    // The last argument counts distinct values from 0: outer colour 1 has heights 200, 200 and
    // 220, so 1 gives 220. When too few exist, the field's top value comes back (64, 258, 45, 81
    // or 32767), so that result alone does not prove a row has it.
    const Case cases[] = {
        {"colour 1, smallest existing", NthColour1ForSK(29, 20, 0), 1},
        {"colour 1, second", NthColour1ForSK(29, 20, 1), 2},
        {"colour 1, past the last", NthColour1ForSK(29, 20, 2), 64},
        {"colour 2", NthColour2ForSKC(29, 20, 1, 1), 3},
        {"front", NthFrontForSKCD(29, 20, 1, 3, 0), 12},
        {"front, past the last", NthFrontForSKCD(29, 20, 1, 3, 1), 258},
        {"plinth by front", NthOpt85ForSKCDF(29, 20, 1, 3, 12, 0), 4},
        {"plinth by height", NthOpt85ForSKCDH(29, 20, 1, 3, 220, 0), 4},
        {"plinth, none", NthOpt85ForSKCDH(29, 20, 1, 3, 200, 0), 45},
        {"handle by plinth", NthOpt87ForSKCDFOT(29, 20, 2, 2, 10, 0, 40, 0), 7},
        {"handle by height", NthOpt87ForSKCDFHT(29, 20, 1, 2, 10, 200, 60, 0), 5},
        {"handle, past the last", NthOpt87ForSKCDFHT(29, 20, 1, 2, 10, 200, 60, 1), 81},
        {"width", NthWidthForSKCDFHT(29, 20, 1, 2, 10, 200, 60, 1), 100},
        {"width, past the last", NthWidthForSKCDFHT(29, 20, 1, 2, 10, 200, 60, 2), 32767},
        {"height by colours", NthHeightForSKCD(29, 20, 1, 3, 0), 220},
        {"height by outer colour", NthHeightForSKC(29, 20, 1, 1), 220},
        {"height, none", NthHeightForSKC(29, 20, 3, 0), 32767},
        {"colour 1 by height and width", NthColour1ForSKHB(29, 20, 200, 80, 0), 2},
        {"front of type", NthFrontForSK(29, 21, 1), 12},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(CatalogueSearch, SearchesOfAnEmptyTableFindNothing) {
    EXPECT_EQ(FindDataElementEntry(Row(29, 20)), 0);
    EXPECT_EQ(FindDataElementEntryNo73(Row(29, 20)), 0);
    EXPECT_FALSE(FindDataElemSKC(29, 20, 0));
    // With no rows, even the first value is already past the last, hence the top value and not 0.
    EXPECT_EQ(NthColour1ForSK(29, 20, 0), 64);
    EXPECT_EQ(FindDataElemSKDLinear(29, 20, 0), 0);
    EXPECT_EQ(NextElemArtSKC(0, 29, 20, 0), 0);
}

TEST_F(CatalogueSearch, AvailabilityIsSharedWithinTheTriplesOnly) {
    // Arguments are series, group and type. Only one series of each triple 10 to 12 and 21 to 23
    // gets a given flag, so a hit through a sibling proves the sharing; 40 stands alone.
    VerfuegbarkeitsMatrix.SetAvailable(10, 3, 20, true);
    VerfuegbarkeitsMatrix.SetAvailable(21, 14, 30, true);
    VerfuegbarkeitsMatrix.SetAvailable(22, 0, 31, true);
    VerfuegbarkeitsMatrix.SetAvailable(40, 2, 20, true);

    EXPECT_TRUE(IsAvailableInGroup(11, 3, 20)) << "series 10 holds the flag";
    EXPECT_TRUE(IsAvailableInGroup(12, 3, 20));
    EXPECT_FALSE(IsAvailableInGroup(11, 4, 20));
    EXPECT_FALSE(IsAvailableInGroup(13, 3, 20));
    EXPECT_FALSE(IsAvailableInGroup(21, 3, 20));
    EXPECT_TRUE(IsAvailableInGroup(23, 14, 30));
    EXPECT_TRUE(IsAvailableInGroup(40, 2, 20));
    EXPECT_FALSE(IsAvailableInGroup(41, 2, 20));

    EXPECT_TRUE(IsAvailableInAnyGroup(12, 20));
    EXPECT_TRUE(IsAvailableInAnyGroup(22, 30)) << "group 14 is the last tried";
    EXPECT_FALSE(IsAvailableInAnyGroup(11, 30));

    // Unlike the group tests, this looks at each series' own flags and names the one that offers
    // the type.
    EXPECT_EQ(FirstAvailableSubSeries(22, 30), 21) << "only 21 offers it";
    EXPECT_EQ(FirstAvailableSubSeries(21, 31), 22) << "the triple's own flags, in ascending order";
    // The last series of the triple is returned when none offers the type, so the result does not
    // by itself mean available.
    EXPECT_EQ(FirstAvailableSubSeries(22, 99), 23) << "none offers it";
    EXPECT_EQ(FirstAvailableSubSeries(12, 20), 10);
    EXPECT_EQ(FirstAvailableSubSeries(40, 99), 40) << "no triple";

    // Each call has exactly one argument out of range: group 15, type 142, then series 79.
    EXPECT_THROW(IsAvailableInGroup(40, 15, 20), ERangeError);
    EXPECT_THROW(IsAvailableInGroup(40, 0, 142), ERangeError);
    EXPECT_THROW(IsAvailableInGroup(79, 0, 0), ERangeError);
}

TEST_F(CatalogueSearch, LinearScansReturnTheFirstMatchingRow) {
    // Linear scans need no order.
    DataElementArray.Assign({
        Row(30, 7, {{76, 4}, {73, 55}, {100, 200}, {98, 50}, {75, 1}}),  // 1
        Row(30, 8, {{76, 5}, {73, 55}, {100, 200}, {98, 60}, {75, 2}}),  // 2
        Row(30, 8, {{76, 6}, {73, 58}, {100, 220}, {98, 60}, {75, 2}}),  // 3
        Row(31, 8, {{76, 6}, {73, 58}, {100, 220}, {98, 60}, {75, 2}}),  // 4
        Row(30, 8, {{76, 6}, {73, 55}, {100, 200}, {98, 60}, {75, 2}}),  // 5
    });
    // Row 5 matches too; the lower index wins.
    EXPECT_EQ(FindDataElemSKDLinear(30, 8, 6), 3);
    // A nonzero result therefore does not prove that the colour exists.
    EXPECT_EQ(FindDataElemSKDLinear(30, 8, 9), 2) << "no row with the colour: first of series and type";
    EXPECT_EQ(FindDataElemSKDLinear(30, 9, 6), 0);

    EXPECT_EQ(FindDataElemBy73DH(30, 55, 4, 200), 1) << "any type";
    // Row 3 has inner colour 6 as well, but description 58 and height 220, so the scan goes on to
    // row 5.
    EXPECT_EQ(FindDataElemBy73DH(30, 55, 6, 200), 5);
    // There is no fallback here: row 3 fits all but the height, and the answer is 0.
    EXPECT_EQ(FindDataElemBy73DH(30, 58, 6, 200), 0);

    EXPECT_EQ(FindDataElemBySK73BH(30, 8, 55, 60, 200), 2);
    EXPECT_EQ(FindDataElemBySK73BH(30, 8, 58, 60, 220), 3);
    EXPECT_EQ(FindDataElemBySK73BH(30, 8, 58, 50, 220), 0);

    EXPECT_EQ(FindDataElemBySK73(30, 8, 58), 3);
    EXPECT_EQ(FindDataElemBySK73(31, 8, 58), 4);
    EXPECT_EQ(FindDataElemBySK73(31, 8, 55), 0);

    // Feeding each result back in walks all matches: 0, 2, 3, 5, then 0. Row 4 is skipped for its
    // series. A caller must stop at 0, since passing it in again starts over.
    EXPECT_EQ(NextElemArtSKC(0, 30, 8, 2), 2);
    EXPECT_EQ(NextElemArtSKC(2, 30, 8, 2), 3) << "the row after the start";
    EXPECT_EQ(NextElemArtSKC(3, 30, 8, 2), 5);
    EXPECT_EQ(NextElemArtSKC(5, 30, 8, 2), 0);
    // A start beyond the last row ends the walk instead of throwing.
    EXPECT_EQ(NextElemArtSKC(70000, 30, 8, 2), 0);
}

}  // namespace
}  // namespace kv
