// Searches of the general article table: full-key finds in every branch of the order, prefix tests,
// n-th values, availability and the linear scans.
#include "catalogue/search/catalogue_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_order.h"
#include "support/catalogue_fixture.h"

namespace kv {
namespace {

// Turns one line of field names and values into a single row. Fields left out stay zero: the (29,
// 21) rows below name no Aussenfarbe and are found under outer colour 0.
TDataElementArrayEntry General(std::string_view fields) {
    return test::CatalogueRow<TDataElementArrayEntry>(fields);
}

// Series and types that reach every branch of the full order.
constexpr std::pair<std::uint8_t, std::uint8_t> kGroups[] = {
    {65, 8},  {65, 9},  {71, 10}, {72, 114}, {65, 20}, {71, 33}, {4, 20},  {40, 5},  {56, 20},
    {5, 20},  {16, 20}, {18, 32}, {55, 20},  {57, 20}, {31, 20}, {32, 20}, {33, 20}, {35, 20},
    {36, 20}, {61, 20}, {67, 20}, {73, 20},  {76, 20}, {29, 33}, {29, 20}, {44, 33},
};
// The fields of the order lists after series and type; the sizes take 40, 50 or 60, the others 0 or 1.
constexpr std::string_view kOrderFields[] = {
    "Sortfeld", "Ausfuehrung", "Beschreibung", "Aussenfarbe", "Farbe", "Front",   "TuerenAnzahl", "TuerenArt",
    "Spiegel",  "Schubkasten", "Zusatz",       "Sockel",      "Griff", "BreiteN", "HoeheN",       "TiefeN",
};

// These three names take a size drawn from 40, 50 or 60. The comparison is by exact spelling, so a
// size added to kOrderFields must be added here too, or it gets only 0 or 1.
bool IsSize(std::string_view field) {
    return field == "BreiteN" || field == "HoeheN" || field == "TiefeN";
}

// Rows with few values per field, so that many share long prefixes and differ behind +73; sorted
// by the full order, without rows equal in it.
std::vector<TDataElementArrayEntry> BranchRows() {
    std::string lines;
    // The fixed start value makes every run build the same rows, so a failing row number can be
    // reproduced.
    std::uint32_t seed = 12345;
    // Returns a value from 0 to range - 1; range must not be 0. The step relies on unsigned
    // wrap-around at 32 bits. The upper half of the seed is used because the lowest bits of such a
    // generator repeat quickly: the last bit alone would just alternate, and next(2) with it.
    const auto next = [&](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(range));
    };
    // 26 groups of 14 rows give 364 rows before equal ones are removed.
    for (const auto& [series, type] : kGroups)
        for (int i = 0; i < 14; ++i) {
            test::Fields fields = {{"Modellreihe", series}, {"Artikelname", type}};
            // Each field draws once, in list order, so inserting or moving a name in kOrderFields
            // changes all values drawn after it. A size is 40, 50 or 60 because next(3) gives 0, 1
            // or 2.
            for (const std::string_view field : kOrderFields)
                fields.push_back({field, IsSize(field) ? 40 + 10 * next(3) : next(2)});
            lines += "general " + test::FieldsText(fields) + "\n";
        }
    std::vector<TDataElementArrayEntry> rows = test::CatalogueRows<TDataElementArrayEntry>(lines);
    // std::unique drops only equal neighbours, so it depends on the rows being sorted by this same
    // comparison. Two equal rows left in the table would make the row number expected of a find
    // ambiguous.
    rows.erase(std::unique(rows.begin(), rows.end(),
                           [](const auto& a, const auto& b) {
                               return CompareDataElementFull(a, b) == kCompareEqual;
                           }),
               rows.end());
    return rows;
}

// Whether +73 is a key of the row's order (ordinary type 33 has none).
bool HasBeschreibungKey(const TDataElementArrayEntry& row) {
    // The order depends on series and type, so the key fields are looked up for this row; +73 is
    // the offset under which Beschreibung appears among them.
    const auto fields = DataElementOrderFields(row.Modellreihe(), row.Artikelname());
    return std::any_of(fields.begin(), fields.end(), [](const OrderField& f) { return f.offset == 73; });
}

class CatalogueSearch : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test gets its own scope.
    // Tests that publish nothing rely on it starting with an empty table.
    test::CatalogueScope catalogue;
};

// A row index outside 1..count throws from the table itself, so a probe beyond the loaded rows
// fails these tests; every table size 0..20 is tried.
TEST_F(CatalogueSearch, EveryRowIsFoundByItsKeyInEveryBranchAndAbsentKeysAreNot) {
    const std::vector<TDataElementArrayEntry> all = BranchRows();
    // Far fewer rows than the 364 generated would mean that the removal of duplicates had emptied
    // branches of the order; the loops below would then pass while testing little.
    ASSERT_GT(all.size(), 250u);
    // A key of series 0, below every series in kGroups, for the lower end of the table.
    const TDataElementArrayEntry before = General("");
    // Series 78 lies above 76, the highest series in kGroups, so this key belongs behind the last
    // row.
    TDataElementArrayEntry after = General("Modellreihe=78 Artikelname=141");
    after.SetAussenfarbe(255);  // above every colour of the source format
    std::vector<std::size_t> sizes;
    for (std::size_t size = 0; size <= 20; ++size) sizes.push_back(size);
    // The small tables hold only rows of the lowest series, since series is the leading key. The
    // full table is the one that reaches every group.
    sizes.push_back(all.size());
    for (const std::size_t size : sizes) {
        // The first rows of a sorted list are themselves sorted, so they can be published as
        // given. Row i of the list then becomes table row i + 1 at every size.
        catalogue.Publish(
            std::vector<TDataElementArrayEntry>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size)),
            test::RowOrder::AsGiven);
        // Runs over all rows, not only the loaded ones: those from size onwards serve as
        // well-formed keys that the table does not hold.
        for (std::size_t i = 0; i < all.size(); ++i) {
            const TDataElementArrayEntry& key = all[i];
            // Table rows count from 1 and 0 means not found. With size 5, i = 4 expects row 5 and
            // i = 5 expects 0.
            const auto want = static_cast<std::int32_t>(i < size ? i + 1 : 0);
            ASSERT_EQ(FindDataElementEntry(key), want) << "size " << size << " row " << i + 1;

            TDataElementArrayEntry between = key;  // no row has this Zusatz
            // The rows hold only 0 or 1 in Zusatz, so 9 matches none, while the rest of the key
            // still leads the search into the middle of the rows.
            between.SetZusatz(9);
            EXPECT_EQ(FindDataElementEntry(between), 0);
            EXPECT_EQ(FindDataElementEntryNo73(between), 0);

            TDataElementArrayEntry other73 = key;  // no row has this description
            // The rows hold only 0 or 1 in Beschreibung, so a hit for 300 can come only from a
            // search that ignores this field.
            other73.SetBeschreibung(300);
            bool exists = false;  // some loaded row equals the key but for +73
            // A plain pass over the loaded rows decides whether a match exists. It uses the
            // comparison but not the search, so the expectation does not depend on the code under
            // test.
            for (std::size_t j = 0; j < size; ++j)
                exists = exists || CompareDataElementNo73(all[j], key) == kCompareEqual;
            const std::int32_t r = FindDataElementEntryNo73(other73);
            if (exists) {
                // Stops the test here, because r is used as a row index next and row 0 is outside
                // the table.
                ASSERT_NE(r, 0) << "size " << size << " row " << i + 1;
                // Several rows may differ only in +73, and any of them is a right answer. So the
                // row found is compared with the key instead of its number being checked.
                EXPECT_EQ(CompareDataElementNo73(DataElementArray[r], key), kCompareEqual);
            } else {
                EXPECT_EQ(r, 0) << "size " << size << " row " << i + 1;
            }
            // Where +73 is no key, a changed description leaves the key equal in the full order
            // and the row would still be found. The check therefore applies only to orders that
            // contain it.
            if (HasBeschreibungKey(key)) EXPECT_EQ(FindDataElementEntry(other73), 0) << "row " << i + 1;
        }
        // Both outer keys are tried at every size, so the empty table and the table of one row are
        // covered too.
        EXPECT_EQ(FindDataElementEntry(before), 0);
        EXPECT_EQ(FindDataElementEntry(after), 0);
        EXPECT_EQ(FindDataElementEntryNo73(before), 0);
        EXPECT_EQ(FindDataElementEntryNo73(after), 0);
    }
}

TEST_F(CatalogueSearch, StoredOrderOfPalvoWidthsAndDescendingType33WidthsIsSearchable) {
    // As stored: the narrower Palvo row first despite its larger front; type 33 widths descending.
    catalogue.Publish(
        "general Modellreihe=5 Artikelname=20 BreiteN=50 Front=9\n"
        "general Modellreihe=5 Artikelname=20 BreiteN=60 Front=1\n"
        "general Modellreihe=29 Artikelname=33 BreiteN=100\n"
        "general Modellreihe=29 Artikelname=33 BreiteN=50\n",
        test::RowOrder::AsGiven);
    // If rows were lost on publishing, the loop below would run over fewer of them and could still
    // pass.
    ASSERT_EQ(DataElementArray.Count(), 4);
    // Each row is its own key and must come back under its own number. An order that put Front
    // before BreiteN would expect 1 before 9 and see rows 1 and 2 the wrong way round; ascending
    // widths would do the same to rows 3 and 4.
    for (std::int32_t i = 1; i <= DataElementArray.Count(); ++i)
        EXPECT_EQ(FindDataElementEntry(DataElementArray[i]), i);
}

TEST_F(CatalogueSearch, No73FindsARowWhoseLaterFieldsAreOutOfOrderWithout73) {
    // Equal up to +73; behind it Spiegel (+82, descending) is ordered only within each description.
    catalogue.Publish(
        "general Modellreihe=29 Artikelname=20 Beschreibung=1 Spiegel=0\n"
        "general Modellreihe=29 Artikelname=20 Beschreibung=2 Spiegel=5\n",
        test::RowOrder::AsGiven);
    // Description 7 is in neither row, so only Spiegel can tell them apart. With +73 left out, the
    // descending order would want 5 before 0, but the table has 0 first. A search that took the
    // whole run as sorted by the remaining fields could turn the wrong way and miss a row.
    EXPECT_EQ(FindDataElementEntryNo73(General("Modellreihe=29 Artikelname=20 Beschreibung=7 Spiegel=5")), 2);
    EXPECT_EQ(FindDataElementEntryNo73(General("Modellreihe=29 Artikelname=20 Beschreibung=7 Spiegel=0")), 1);
    // Spiegel 3 lies between the two stored values, so a search that settled for the nearest row
    // would fail here.
    EXPECT_EQ(FindDataElementEntryNo73(General("Modellreihe=29 Artikelname=20 Beschreibung=7 Spiegel=3")), 0);
}

// Groups of one series each ordered by the prefixes their cases ask for.
constexpr const char* kPrefixRows =
    // (29, 20): colours, front, sizes, plinth, handle
    "general Modellreihe=29 Artikelname=20 Aussenfarbe=1 Farbe=2 Front=10 HoeheN=200 Sockel=0 TiefeN=60 "
    "Griff=5 BreiteN=50\n"
    "general Modellreihe=29 Artikelname=20 Aussenfarbe=1 Farbe=2 Front=10 HoeheN=200 Sockel=0 TiefeN=60 "
    "Griff=5 BreiteN=100\n"
    "general Modellreihe=29 Artikelname=20 Aussenfarbe=1 Farbe=3 Front=12 HoeheN=220 Sockel=4 TiefeN=60 "
    "Griff=5 BreiteN=50\n"
    "general Modellreihe=29 Artikelname=20 Aussenfarbe=2 Farbe=2 Front=10 HoeheN=200 Sockel=0 TiefeN=40 "
    "Griff=7 Ausfuehrung=1 BreiteN=80\n"
    // (29, 21): one colour pair; front, execution
    "general Modellreihe=29 Artikelname=21 Front=10 HoeheN=200 Ausfuehrung=0 BreiteN=50\n"
    "general Modellreihe=29 Artikelname=21 Front=10 HoeheN=220 Ausfuehrung=1 BreiteN=60\n"
    "general Modellreihe=29 Artikelname=21 Front=12 HoeheN=200 Ausfuehrung=2 BreiteN=40\n"
    // (29, 22): one colour pair and front; height, width
    "general Modellreihe=29 Artikelname=22 HoeheN=200 BreiteN=50\n"
    "general Modellreihe=29 Artikelname=22 HoeheN=200 BreiteN=60\n"
    "general Modellreihe=29 Artikelname=22 HoeheN=220 BreiteN=40\n"
    // (29, 23): one outer colour; colour, execution
    "general Modellreihe=29 Artikelname=23 Farbe=2 Ausfuehrung=0\n"
    "general Modellreihe=29 Artikelname=23 Farbe=2 Ausfuehrung=1\n"
    "general Modellreihe=29 Artikelname=23 Farbe=3 Ausfuehrung=0\n";

TEST_F(CatalogueSearch, PrefixSearchesAnswerWhetherARowHasThePrefix) {
    // Must come before the array of cases, since the searches run while that array is being
    // filled.
    catalogue.Publish(kPrefixRows);
    struct Case {
        const char* what;
        bool got;
        bool want;
    };
    // The arguments after series and type must all hold in one row: outer colour 2 and colour 3
    // both occur in (29, 20), but never together, so the pair is absent. Values too large for
    // their field must not be cut down. 256 cut to a byte would be 0, which the (29, 21) rows have
    // as outer colour, and 65736 cut to 16 bits would be 200, a height of (29, 22); both would
    // wrongly answer true.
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
    // The cases only compare stored results, so one wrong answer does not hide the others, and the
    // text names the search that failed.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(CatalogueSearch, TheRowsOfASeriesAndTypeAreTheirRunInTheTable) {
    // Only an empty range is required before anything is published; where it lies is left open.
    EXPECT_EQ(DataElemRowsOf(29, 20).first, DataElemRowsOf(29, 20).end) << "an empty table";
    catalogue.Publish(kPrefixRows);
    struct Case {
        std::uint8_t series, type;
        std::int32_t first, end;
    };
    // The range counts from 1 and its end is one past the last row: (29, 20) fills rows 1 to 4 and
    // gives 1 and 5. A pair without rows gives an empty range at the place where its rows would
    // stand: 1 for series 28, before everything, and 14 for (29, 24) and (30, 20), behind the 13
    // rows.
    for (const Case& c : {Case{29, 20, 1, 5}, Case{29, 21, 5, 8}, Case{29, 23, 11, 14}, Case{29, 24, 14, 14},
                          Case{28, 20, 1, 1}, Case{30, 20, 14, 14}}) {
        const DataElemRows rows = DataElemRowsOf(c.series, c.type);
        // Series and type are bytes, which a stream would print as characters, hence the int
        // casts.
        EXPECT_EQ(rows.first, c.first) << int(c.series) << "/" << int(c.type);
        EXPECT_EQ(rows.end, c.end) << int(c.series) << "/" << int(c.type);
    }
}

TEST_F(CatalogueSearch, NthValueSkipsToTheNthExistingValueAndStopsAtTheTop) {
    catalogue.Publish(kPrefixRows);
    struct Case {
        const char* what;
        std::int32_t got;
        std::int32_t want;
    };
    // The last argument counts from 0 over different values, not rows. The (29, 20) rows have
    // outer colours 1, 1, 1, 2, so 0 gives 1, 1 gives 2, and 2 is past the last. Being past the
    // last, or having no row at all, is answered by a number that depends on the field: 64 for
    // outer colour, 258 for front, 45 for plinth, 81 for handle, 32767 for width and height.
    // Callers must compare with the number of the right field. Other conditions narrow the rows
    // first: at height 200 and width 80 only outer colour 2 remains, so it is the smallest.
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
    const TDataElementArrayEntry key = General("Modellreihe=29 Artikelname=20");
    EXPECT_EQ(FindDataElementEntry(key), 0);
    EXPECT_EQ(FindDataElementEntryNo73(key), 0);
    EXPECT_FALSE(FindDataElemSKC(29, 20, 0));
    // The same 64 as for a count past the last colour, so a caller needs no separate test for an
    // empty table.
    EXPECT_EQ(NthColour1ForSK(29, 20, 0), 64);
    EXPECT_EQ(FindDataElemSKDLinear(29, 20, 0), 0);
    EXPECT_EQ(NextElemArtSKC(0, 29, 20, 0), 0);
}

TEST_F(CatalogueSearch, AvailabilityIsSharedWithinTheTriplesOnly) {
    // Arguments are series, group and type. One flag is set in each of four series; the checks
    // below show which other series can see it.
    VerfuegbarkeitsMatrix.SetAvailable(10, 3, 20, true);
    VerfuegbarkeitsMatrix.SetAvailable(21, 14, 30, true);
    VerfuegbarkeitsMatrix.SetAvailable(22, 0, 31, true);
    VerfuegbarkeitsMatrix.SetAvailable(40, 2, 20, true);

    // Series 10, 11 and 12 share their flags, so 11 and 12 see the one of 10. The group and type
    // must still match, and neither 13 nor the other triple, 21 to 23, sees it.
    EXPECT_TRUE(IsAvailableInGroup(11, 3, 20)) << "series 10 holds the flag";
    EXPECT_TRUE(IsAvailableInGroup(12, 3, 20));
    EXPECT_FALSE(IsAvailableInGroup(11, 4, 20));
    EXPECT_FALSE(IsAvailableInGroup(13, 3, 20));
    EXPECT_FALSE(IsAvailableInGroup(21, 3, 20));
    EXPECT_TRUE(IsAvailableInGroup(23, 14, 30));
    // Series 40 belongs to no triple and reads only its own flags, and its neighbour 41 does not
    // see them.
    EXPECT_TRUE(IsAvailableInGroup(40, 2, 20));
    EXPECT_FALSE(IsAvailableInGroup(41, 2, 20));

    // No group is given here; the flag of series 10 in group 3 is enough for series 12.
    EXPECT_TRUE(IsAvailableInAnyGroup(12, 20));
    EXPECT_TRUE(IsAvailableInAnyGroup(22, 30)) << "group 14 is the last tried";
    EXPECT_FALSE(IsAvailableInAnyGroup(11, 30));

    EXPECT_EQ(FirstAvailableSubSeries(22, 30), 21) << "only 21 offers it";
    EXPECT_EQ(FirstAvailableSubSeries(21, 31), 22) << "the triple's own flags, in ascending order";
    // With no flag set, the answer is the last series of the triple. A result of 23 therefore does
    // not prove that 23 offers the type.
    EXPECT_EQ(FirstAvailableSubSeries(22, 99), 23) << "none offers it";
    EXPECT_EQ(FirstAvailableSubSeries(12, 20), 10);
    // Outside the triples the series comes back unchanged, whether or not it offers the type.
    EXPECT_EQ(FirstAvailableSubSeries(40, 99), 40) << "no triple";

    // Each call has just one argument out of range: group 15, type 142, series 79. Group 14 was
    // still accepted above.
    EXPECT_THROW(IsAvailableInGroup(40, 15, 20), ERangeError);
    EXPECT_THROW(IsAvailableInGroup(40, 0, 142), ERangeError);
    EXPECT_THROW(IsAvailableInGroup(79, 0, 0), ERangeError);
}

TEST_F(CatalogueSearch, LinearScansReturnTheFirstMatchingRow) {
    // Linear scans need no order.
    catalogue.Publish(
        "general Modellreihe=30 Artikelname=7 Farbe=4 Beschreibung=55 HoeheN=200 BreiteN=50 Aussenfarbe=1\n"
        "general Modellreihe=30 Artikelname=8 Farbe=5 Beschreibung=55 HoeheN=200 BreiteN=60 Aussenfarbe=2\n"
        "general Modellreihe=30 Artikelname=8 Farbe=6 Beschreibung=58 HoeheN=220 BreiteN=60 Aussenfarbe=2\n"
        "general Modellreihe=31 Artikelname=8 Farbe=6 Beschreibung=58 HoeheN=220 BreiteN=60 Aussenfarbe=2\n"
        "general Modellreihe=30 Artikelname=8 Farbe=6 Beschreibung=55 HoeheN=200 BreiteN=60 Aussenfarbe=2\n",
        test::RowOrder::AsGiven);
    // Rows 3 and 5 both have series 30, type 8 and colour 6; the lower row number wins.
    EXPECT_EQ(FindDataElemSKDLinear(30, 8, 6), 3);
    EXPECT_EQ(FindDataElemSKDLinear(30, 8, 9), 2) << "no row with the colour: first of series and type";
    // The fallback drops only the colour. With no row of series 30 and type 9 there is nothing to
    // fall back to.
    EXPECT_EQ(FindDataElemSKDLinear(30, 9, 6), 0);
    EXPECT_EQ(FindDataElemSKLinear(30, 8), 2);
    EXPECT_EQ(FindDataElemSKLinear(31, 8), 4);
    EXPECT_EQ(FindDataElemSKLinear(31, 7), 0);

    EXPECT_EQ(FindDataElemBy73DH(30, 55, 4, 200), 1) << "any type";
    // Row 3 also has colour 6, but with description 58 and height 220; only row 5 meets all four
    // conditions.
    EXPECT_EQ(FindDataElemBy73DH(30, 55, 6, 200), 5);
    EXPECT_EQ(FindDataElemBy73DH(30, 58, 6, 200), 0);

    EXPECT_EQ(FindDataElemBySK73BH(30, 8, 55, 60, 200), 2);
    EXPECT_EQ(FindDataElemBySK73BH(30, 8, 58, 60, 220), 3);
    // Width 50 occurs only in row 1, which has another type and description. Unlike the colour
    // search above, this one does not fall back to a partial match.
    EXPECT_EQ(FindDataElemBySK73BH(30, 8, 58, 50, 220), 0);

    EXPECT_EQ(FindDataElemBySK73(30, 8, 58), 3);
    EXPECT_EQ(FindDataElemBySK73(31, 8, 58), 4);
    EXPECT_EQ(FindDataElemBySK73(31, 8, 55), 0);

    // The start row itself is not examined, so passing each result back in visits all matches: 0,
    // 2, 3, 5, then 0 again as the end. Row 4 is passed over because its series is 31.
    EXPECT_EQ(NextElemArtSKC(0, 30, 8, 2), 2);
    EXPECT_EQ(NextElemArtSKC(2, 30, 8, 2), 3) << "the row after the start";
    EXPECT_EQ(NextElemArtSKC(3, 30, 8, 2), 5);
    EXPECT_EQ(NextElemArtSKC(5, 30, 8, 2), 0);
    // A start far behind the last row ends the walk with 0 instead of reading outside the table.
    EXPECT_EQ(NextElemArtSKC(70000, 30, 8, 2), 0);
}

}  // namespace
}  // namespace kv
