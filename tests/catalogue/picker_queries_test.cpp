// Picker queries: existence, next values, positions and attribute searches over small sorted tables,
// and the presence matrices, also as the catalogue load builds them.
#include "catalogue/picker_queries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/sys.h"
#include "catalogue/catalogue_order.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/data_mem.h"
#include "catalogue/data_mem_writer.h"
#include "catalogue/modellreihe.h"
#include "storage/rep_file.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// ---- Rows ---------------------------------------------------------------------------------------------

TOlvenaDataEntry Olvena(std::uint8_t kind, std::uint8_t c1, std::uint8_t c2, std::uint16_t front,
                        std::uint8_t plinth, std::uint8_t depth, std::uint8_t handle,
                        std::uint8_t group = 0) {
    // The row starts as all zeros, so fields that are not passed are equal in all rows built here.
    // The parameters follow the key order; the group comes last with a default because it is not
    // part of the key.
    TOlvenaDataEntry r{};
    r.SetArtikelname(kind);
    r.SetAussenfarbe(c1);
    r.SetFarbe(c2);
    r.SetFront(front);
    r.SetSockel(plinth);
    r.SetTiefeCode(depth);
    r.SetGriff(handle);
    r.SetGruppe(group);
    return r;
}

TTolva2DataEntry Tolva2(std::uint8_t series, std::uint8_t kind, std::uint8_t c1, std::uint8_t c2,
                        std::uint16_t front, std::uint8_t plinth, std::uint8_t depth, std::uint8_t handle,
                        std::uint8_t group = 0) {
    // Tolva2 keys start with the series, so they have one field more than Olvena keys and the
    // front is the fifth field instead of the fourth.
    TTolva2DataEntry r{};
    r.SetModellreihe(series);
    r.SetArtikelname(kind);
    r.SetAussenfarbe(c1);
    r.SetFarbe(c2);
    r.SetFront(front);
    r.SetSockel(plinth);
    r.SetTiefeCode(depth);
    r.SetGriff(handle);
    r.SetGruppe(group);
    return r;
}

// A general row: series, type, colours, front, height, plinth, depth, width, handle.
struct General {
    // The sizes h, t and b are signed, which lets the position tests use negative heights and
    // depths. Values left out at the end of a braced list become zero, so General{40, 7} is a key
    // with only series and type set.
    std::uint8_t s, k, c, d;
    std::uint16_t f;
    std::int16_t h;
    std::uint8_t o;
    std::int16_t t, b;
    std::uint8_t p;
    TDataElementArrayEntry Row() const {
        TDataElementArrayEntry r{};
        r.SetModellreihe(s);
        r.SetArtikelname(k);
        r.SetAussenfarbe(c);
        r.SetFarbe(d);
        r.SetFront(f);
        r.SetHoeheN(h);
        r.SetSockel(o);
        r.SetTiefeN(t);
        r.SetBreiteN(b);
        r.SetGriff(p);
        return r;
    }
};

// Stores rows as the catalogue file delivers them: sorted by the table's order (stable, so equal
// keys keep the order given).
template <typename Table, typename Compare>
void Load(Table& table, std::vector<typename Table::RowType> rows, Compare compare) {
    // The comparison is three-way, while the sort needs a yes or no for "comes before"; equal rows
    // must answer no. Row numbers expected after a Load call therefore count the sorted rows, not
    // the order in which the test lists them.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto& a, const auto& b) { return compare(a, b) == kCompareLess; });
    table.Assign(std::move(rows));
}
void LoadOlvena(std::vector<TOlvenaDataEntry> rows) {
    Load(OlvenaDataArray, std::move(rows),
         [](const auto& a, const auto& b) { return OlvenaKeyCompare(a, b); });
}
void LoadTolva2(std::vector<TTolva2DataEntry> rows) {
    Load(Tolva2DataArray, std::move(rows),
         [](const auto& a, const auto& b) { return Tolva2KeyCompare(a, b); });
}
void LoadGeneral(std::vector<TDataElementArrayEntry> rows) {
    // The field order of this comparison changes with the series, as the rows of the general
    // position test show, so general rows cannot be sorted by one fixed list of fields.
    Load(DataElementArray, std::move(rows), CompareDataElementFull);
}

class PickerQueriesTest : public ::testing::Test {
protected:
    void SetUp() override { CatalogueTablesFree(); }
    // The tables are emptied first, because the matrices are rebuilt from whatever rows are
    // loaded. In the other order the flags of this test would remain for the next one.
    void TearDown() override {
        CatalogueTablesFree();
        OlvenaKatMatrixInit(OlvenaKatMatrix);
        Tolva2KatMatrixInit(Tolva2KatMatrix);
    }
};

// ---- Existence and positions ----------------------------------------------------------------------------

// The existence query of the Olvena family for as many keys as given.
bool OlvenaExists(const std::vector<int>& k) {
    auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(k[i]); };
    // The front is the one 16-bit key, so it must not go through the byte cast of b. It is read
    // only when a fourth key is given, since indexing a shorter list would run past its end.
    const auto front = k.size() > 3 ? static_cast<std::uint16_t>(k[3]) : std::uint16_t{0};
    // The number of keys picks the query. Lists must have one to seven entries, because the
    // default branch reads seven.
    switch (k.size()) {
        case 1:
            return FindOlvenaKey1(b(0));
        case 2:
            return FindOlvenaKey2(b(0), b(1));
        case 3:
            return FindOlvenaKey3(b(0), b(1), b(2));
        case 4:
            return FindOlvenaKey4(b(0), b(1), b(2), front);
        case 5:
            return FindOlvenaKey5(b(0), b(1), b(2), front, b(4));
        case 6:
            return FindOlvenaKey6(b(0), b(1), b(2), front, b(4), b(5));
        default:
            return FindOlvenaKey7(b(0), b(1), b(2), front, b(4), b(5), b(6));
    }
}
bool Tolva2Exists(const std::vector<int>& k) {
    auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(k[i]); };
    // The front is at index 4 here because the series takes index 0.
    const auto front = k.size() > 4 ? static_cast<std::uint16_t>(k[4]) : std::uint16_t{0};
    // Two keys are the shortest prefix handled. Lists must have two to eight entries, because the
    // default branch reads eight.
    switch (k.size()) {
        case 2:
            return FindTolva2Key2(b(0), b(1));
        case 3:
            return FindTolva2Key3(b(0), b(1), b(2));
        case 4:
            return FindTolva2Key4(b(0), b(1), b(2), b(3));
        case 5:
            return FindTolva2Key5(b(0), b(1), b(2), b(3), front);
        case 6:
            return FindTolva2Key6(b(0), b(1), b(2), b(3), front, b(5));
        case 7:
            return FindTolva2Key7(b(0), b(1), b(2), b(3), front, b(5), b(6));
        default:
            return FindTolva2Key8(b(0), b(1), b(2), b(3), front, b(5), b(6), b(7));
    }
}

TEST_F(PickerQueriesTest, ExistenceComparesEveryKeyOfThePrefixInOrder) {
    // The values overlap between branches on purpose for the cases below: colour 20 occurs under
    // 10 but not under 12, and plinth 2 occurs with front 258 but not with front 100.
    LoadOlvena({Olvena(3, 10, 20, 100, 1, 2, 5), Olvena(3, 10, 20, 100, 1, 2, 7),
                Olvena(3, 10, 21, 258, 2, 0, 0), Olvena(3, 12, 0, 5, 1, 1, 1), Olvena(5, 0, 0, 0, 0, 0, 0),
                Olvena(21, 64, 64, 258, 2, 5, 81)});
    struct Case {
        std::vector<int> keys;
        bool found;
    };
    // A value counts only below the keys before it. Kind 5 exists and so does colour 10, but {5,
    // 10} is absent because colour 10 belongs to kind 3. The seven zeros are absent too: kind 5
    // has a row of zeros after its kind, but no row has kind 0.
    const Case olvena[] = {
        {{3}, true},
        {{4}, false},
        {{21}, true},
        {{22}, false},
        {{3, 10}, true},
        {{3, 11}, false},
        {{5, 10}, false},
        {{3, 10, 21}, true},
        {{3, 12, 20}, false},
        {{3, 10, 21, 258}, true},
        {{3, 10, 21, 2}, false},  // 258 and 2 share the low byte: the front compares as a Word
        {{3, 10, 20, 100, 1}, true},
        {{3, 10, 20, 100, 2}, false},
        {{3, 10, 20, 100, 1, 2}, true},
        {{3, 10, 20, 100, 1, 3}, false},
        {{3, 10, 20, 100, 1, 2, 7}, true},
        {{3, 10, 20, 100, 1, 2, 6}, false},
        {{21, 64, 64, 258, 2, 5, 81}, true},
        {{0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : olvena) EXPECT_EQ(OlvenaExists(c.keys), c.found) << ::testing::PrintToString(c.keys);

    LoadTolva2({Tolva2(6, 4, 10, 20, 100, 7, 2, 5), Tolva2(6, 4, 10, 20, 100, 7, 2, 9),
                Tolva2(19, 27, 1, 1, 1, 1, 1, 1), Tolva2(60, 0, 0, 0, 0, 0, 0, 0)});
    // Zero is an ordinary key value and not a wildcard: series 60 is found with seven zeros
    // because such a row is loaded. Handle 6 falls between the existing 5 and 9 and must not match
    // either neighbour.
    const Case tolva2[] = {
        {{6, 4}, true},
        {{6, 5}, false},
        {{4, 6}, false},  // series comes first
        {{19, 27, 1}, true},
        {{19, 27, 2}, false},
        {{6, 4, 10, 20}, true},
        {{6, 4, 10, 21}, false},
        {{6, 4, 10, 20, 100}, true},
        {{6, 4, 10, 20, 100, 7}, true},
        {{6, 4, 10, 20, 100, 6}, false},
        {{6, 4, 10, 20, 100, 7, 2}, true},
        {{6, 4, 10, 20, 100, 7, 2, 9}, true},
        {{6, 4, 10, 20, 100, 7, 2, 6}, false},
        {{60, 0, 0, 0, 0, 0, 0, 0}, true},
        {{61, 0}, false},
    };
    for (const Case& c : tolva2) EXPECT_EQ(Tolva2Exists(c.keys), c.found) << ::testing::PrintToString(c.keys);
}

// Every count from empty to ten rows (even and odd), kinds in pairs 2, 2, 4, 4, ...: present keys are
// found at the first of their pair, absent ones not, and a key above every row gives count + 1. A row
// read outside 1..count would raise.
TEST_F(PickerQueriesTest, ExistenceAndPositionOverEveryTableSize) {
    for (int count = 0; count <= 10; ++count) {
        std::vector<TOlvenaDataEntry> olvena;
        std::vector<TTolva2DataEntry> tolva2;
        std::vector<TDataElementArrayEntry> general;
        for (int i = 0; i < count; ++i) {
            // Integer division pairs the rows: i = 0 and 1 give kind 2, i = 2 and 3 give kind 4.
            // Five rows have the kinds 2, 2, 4, 4, 6, so an odd count ends in half a pair.
            const auto kind = static_cast<std::uint8_t>(2 * (i / 2) + 2);
            // The row index goes into the handle, and into the width of the general rows, so the
            // two rows of a pair differ and their order is fixed.
            olvena.push_back(Olvena(kind, 1, 1, 1, 1, 1, static_cast<std::uint8_t>(i)));
            tolva2.push_back(Tolva2(6, kind, 1, 1, 1, 1, 1, static_cast<std::uint8_t>(i)));
            general.push_back(General{40, kind, 1, 1, 1, 1, 1, 1, static_cast<std::int16_t>(i), 0}.Row());
        }
        LoadOlvena(olvena);
        LoadTolva2(tolva2);
        LoadGeneral(general);
        SCOPED_TRACE("count " + std::to_string(count));

        // The largest loaded kind is at most count + 1, so running to count + 3 also tries keys
        // above the last row, even with an empty table.
        for (int kind = 1; kind <= count + 3; ++kind) {
            const auto k = static_cast<std::uint8_t>(kind);
            // The right-hand side is the largest loaded kind. For five rows it is 2 * (6 / 2) = 6,
            // so 6 is present and 8 is not.
            const bool present = kind % 2 == 0 && kind <= 2 * ((count + 1) / 2);
            // With five rows, kind 4 starts at row 3, which is kind - 1. The absent kind 3 also
            // gives row 3, the first row above it, and kind 7 is capped at row 6, one past the
            // end.
            const int first = present ? kind - 1 : std::min(kind, count + 1);  // first row with kind >= key
            EXPECT_EQ(FindOlvenaKey1(k), present) << kind;
            EXPECT_EQ(FindTolva2Key2(6, k), present) << kind;
            // The remaining key fields are zero and so not above those of any loaded row. The
            // position is therefore the first row of the pair and not somewhere inside it.
            EXPECT_EQ(FindOlvenaArtikelPos(Olvena(k, 0, 0, 0, 0, 0, 0)), first) << kind;
            EXPECT_EQ(FindTolva2ArtikelPos(Tolva2(6, k, 0, 0, 0, 0, 0, 0)), first) << kind;
            EXPECT_EQ(ArtikelTabelleFindSerieArt(General{40, k}.Row()), first) << kind;
        }
        // A key above every row drives the search past the last row. It must answer no without
        // reading row count + 1, and with an empty table without reading row 1.
        EXPECT_FALSE(FindOlvenaKey7(255, 255, 255, 0xFFFF, 255, 255, 255));
        EXPECT_FALSE(FindTolva2Key8(255, 255, 255, 255, 0xFFFF, 255, 255, 255));
        EXPECT_EQ(FindOlvenaArtikelPos(Olvena(255, 255, 255, 0xFFFF, 255, 255, 255)), count + 1);
        EXPECT_EQ(FindTolva2ArtikelPos(Tolva2(6, 255, 0, 0, 0, 0, 0, 0)), count + 1);
        EXPECT_EQ(ArtikelTabelleFindSKCDFHTB(General{40, 200}.Row()), count + 1);
        // A key below every row must stop at 1 and not run down to row 0. With an empty table the
        // same 1 is also count + 1.
        EXPECT_EQ(ArtikelTabelleFindSerieArt(General{0, 0}.Row()), 1) << "a key below every row";
    }
}

TEST_F(PickerQueriesTest, PositionWithinARunOfEqualPrefixes) {
    LoadOlvena({Olvena(3, 10, 20, 100, 1, 2, 5), Olvena(3, 10, 20, 100, 1, 2, 7),
                Olvena(3, 10, 20, 100, 1, 2, 7), Olvena(3, 10, 21, 0, 0, 0, 0)});
    // Handle 6 is absent and lies between 5 and 7, so the answer is the row where it would be
    // inserted.
    EXPECT_EQ(FindOlvenaArtikelPos(Olvena(3, 10, 20, 100, 1, 2, 6)), 2);
    EXPECT_EQ(FindOlvenaArtikelPos(Olvena(3, 10, 20, 100, 1, 2, 7)), 2) << "the first of equal rows";
    // Handle 8 is above the whole run, so the position is the first row of the next prefix, here
    // row 4 with second colour 21.
    EXPECT_EQ(FindOlvenaArtikelPos(Olvena(3, 10, 20, 100, 1, 2, 8)), 4);
    TOlvenaDataEntry key = Olvena(3, 10, 20, 100, 1, 2, 7);
    key.SetBreiteN(-1);  // fields outside the key do not count
    key.SetGruppe(5);
    EXPECT_EQ(FindOlvenaArtikelPos(key), 2);

    LoadTolva2(
        {Tolva2(6, 4, 1, 1, 1, 3, 0, 0), Tolva2(6, 4, 1, 1, 1, 3, 0, 0), Tolva2(6, 4, 1, 1, 1, 3, 4, 0)});
    EXPECT_EQ(FindTolva2ArtikelPos(Tolva2(6, 4, 1, 1, 1, 3, 0, 0)), 1);
    // Depth 1 is above both rows with depth 0 and below depth 4, so the search must step over the
    // two equal rows.
    EXPECT_EQ(FindTolva2ArtikelPos(Tolva2(6, 4, 1, 1, 1, 3, 1, 0)), 3);
}

TEST_F(PickerQueriesTest, EmptyAndOneRowTables) {
    EXPECT_FALSE(FindOlvenaKey1(0));
    EXPECT_FALSE(FindTolva2Key2(0, 0));
    // On an empty table a position query answers 1, the place where the row would go. The
    // attribute searches below return a match or nothing, so they answer 0.
    EXPECT_EQ(FindOlvenaArtikelPos(TOlvenaDataEntry{}), 1);
    EXPECT_EQ(FindTolva2ArtikelPos(TTolva2DataEntry{}), 1);
    EXPECT_EQ(ArtikelTabelleFindSKCDF(TDataElementArrayEntry{}), 1);
    EXPECT_EQ(OlvenaFindArtikelByAttributes(TOlvenaDataEntry{}), 0);
    EXPECT_EQ(Tolva2FindArtikelByAttributes(TTolva2DataEntry{}), 0);
    EXPECT_EQ(NextOlvenaKeyValue2(0, 0), 64) << "nothing exists: the top of the range";
    EXPECT_EQ(NextTolva2KeyValue5(0, 0, 0, 0, 0), 258);

    // With one row, a key can lie below it, on it or above it. Kinds 6 and 8 are its direct
    // neighbours, and raising only the last key field to 4 moves the position to 2.
    LoadOlvena({Olvena(7, 3, 4, 5, 1, 2, 3)});
    EXPECT_TRUE(FindOlvenaKey7(7, 3, 4, 5, 1, 2, 3));
    EXPECT_FALSE(FindOlvenaKey1(6));
    EXPECT_FALSE(FindOlvenaKey1(8));
    EXPECT_EQ(FindOlvenaArtikelPos(Olvena(7, 3, 4, 5, 1, 2, 3)), 1);
    EXPECT_EQ(FindOlvenaArtikelPos(Olvena(7, 3, 4, 5, 1, 2, 4)), 2);
    EXPECT_EQ(OlvenaFindArtikelByAttributes(Olvena(7, 3, 4, 5, 1, 2, 3)), 1);
}

// ---- Next values --------------------------------------------------------------------------------------

TEST_F(PickerQueriesTest, NextValuesCountExistingValuesUpward) {
    // The last argument of the queries below is a zero-based index into the distinct values that
    // exist under the given prefix. Kind 3 has colour 10 in four rows and 12 in one, so index 0
    // gives 10 and index 1 gives 12. Colour 1 belongs to kind 4 and is not counted.
    LoadOlvena({Olvena(3, 12, 0, 5, 1, 1, 1), Olvena(3, 10, 20, 100, 1, 2, 5),
                Olvena(3, 10, 20, 100, 1, 2, 7), Olvena(3, 10, 21, 258, 2, 0, 0),
                Olvena(3, 10, 20, 100, 2, 4, 0), Olvena(4, 1, 1, 1, 1, 1, 1)});
    // The queries run while the arrays of this type are being filled, so the rows must be loaded
    // before each array is declared.
    struct Case {
        const char* what;
        int got, want;
    };
    // An index past the existing values returns the top of that field's range: 64 for a colour,
    // 258 for the front, 2 for the plinth, 5 for the depth and 81 for the handle. A returned top
    // does not tell whether the value exists. Plinth 2 is a real second value at index 1 and
    // merely the top at index 5.
    const Case olvena[] = {
        {"first colour n=0: the smallest existing, not 0", NextOlvenaKeyValue2(3, 0), 10},
        {"first colour n=1", NextOlvenaKeyValue2(3, 1), 12},
        {"first colour beyond the existing ones", NextOlvenaKeyValue2(3, 2), 64},
        {"second colour", NextOlvenaKeyValue3(3, 10, 1), 21},
        {"front", NextOlvenaKeyValue4(3, 10, 21, 0), 258},
        {"front beyond", NextOlvenaKeyValue4(3, 10, 20, 1), 258},
        {"plinth", NextOlvenaKeyValue5(3, 10, 20, 100, 1), 2},
        {"plinth beyond", NextOlvenaKeyValue5(3, 10, 20, 100, 5), 2},
        {"depth", NextOlvenaKeyValue6(3, 10, 20, 100, 2, 0), 4},
        {"depth beyond", NextOlvenaKeyValue6(3, 10, 20, 100, 1, 1), 5},
        {"handle n=0", NextOlvenaKeyValue7(3, 10, 20, 100, 1, 2, 0), 5},
        {"handle n=1", NextOlvenaKeyValue7(3, 10, 20, 100, 1, 2, 1), 7},
        {"handle beyond", NextOlvenaKeyValue7(3, 10, 20, 100, 1, 2, 2), 81},
    };
    for (const Case& c : olvena) EXPECT_EQ(c.got, c.want) << c.what;

    LoadTolva2({Tolva2(19, 4, 30, 2, 17, 9, 3, 44), Tolva2(19, 4, 30, 2, 17, 7, 1, 2),
                Tolva2(19, 4, 8, 0, 0, 0, 0, 0), Tolva2(6, 4, 1, 1, 1, 1, 1, 1)});
    // Under 19, 4, 30, 2, 17 the plinths are 7 and 9, although the rows above are listed with 9
    // first. Index 1 gives 9 and index 2 the top. That top is 10 here, while the Olvena plinth
    // ends at 2.
    const Case tolva2[] = {
        {"first colour", NextTolva2KeyValue3(19, 4, 0), 8},
        {"first colour n=1", NextTolva2KeyValue3(19, 4, 1), 30},
        {"second colour", NextTolva2KeyValue4(19, 4, 30, 0), 2},
        {"front", NextTolva2KeyValue5(19, 4, 30, 2, 0), 17},
        {"plinth", NextTolva2KeyValue6(19, 4, 30, 2, 17, 1), 9},
        {"plinth beyond: the top is 10", NextTolva2KeyValue6(19, 4, 30, 2, 17, 2), 10},
        {"depth", NextTolva2KeyValue7(19, 4, 30, 2, 17, 9, 0), 3},
        {"depth beyond", NextTolva2KeyValue7(19, 4, 30, 2, 17, 9, 1), 5},
        {"handle", NextTolva2KeyValue8(19, 4, 30, 2, 17, 9, 3, 0), 44},
        {"handle beyond", NextTolva2KeyValue8(19, 4, 30, 2, 17, 7, 1, 1), 81},
    };
    for (const Case& c : tolva2) EXPECT_EQ(c.got, c.want) << c.what;
}

// ---- Attribute searches ---------------------------------------------------------------------------------

// A row with distinct values in every field an attribute search compares.
TOlvenaDataEntry OlvenaArticle(std::uint8_t kind, std::uint8_t description) {
    // The group, the texts and the price stay zero because the search ignores them. The test below
    // changes such bytes to prove it.
    TOlvenaDataEntry r = Olvena(kind, 11, 12, 300, 1, 3, 40);
    r.SetBreiteN(60);
    r.SetHoeheN(200);
    // Each of these bytes holds its own offset, so a search that compared one of them with a
    // neighbouring byte would find no match.
    for (std::size_t at = 110; at <= 114; ++at) r.bytes[at] = static_cast<std::uint8_t>(at);
    r.SetBeschreibung(description);
    return r;
}
TTolva2DataEntry Tolva2Article(std::uint8_t kind, std::uint8_t description) {
    // The series is fixed at 54, so the rows of this test differ only in kind and description.
    TTolva2DataEntry r = Tolva2(54, kind, 11, 12, 300, 5, 3, 40);
    r.SetBreiteN(60);
    r.SetHoeheN(200);
    r.SetCode111(111);
    r.SetCode121(121);
    r.SetCode123(123);
    r.SetCode124(124);
    r.SetBeschreibung(description);
    return r;
}

TEST_F(PickerQueriesTest, OlvenaAttributesCountTheDescriptionForKinds8To20Only) {
    struct Case {
        std::uint8_t kind;
        bool description;
    };
    // The kinds lie just outside, on and inside the limits of the range 8 to 20.
    for (const Case c : {Case{7, false}, Case{8, true}, Case{14, true}, Case{20, true}, Case{21, false}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // Rows 1 and 2 differ only in the description.
        OlvenaDataArray.Assign({OlvenaArticle(c.kind, 1), OlvenaArticle(c.kind, 2)});
        // With kind 14, description 1 matches only row 1. With kind 7 the description is ignored,
        // both rows match, and the higher row number wins.
        EXPECT_EQ(OlvenaFindArtikelByAttributes(OlvenaArticle(c.kind, 1)), c.description ? 1 : 2)
            << "both match without the description: the higher row";
        // No row has description 9. Where the description counts nothing is found, and where it
        // does not the answer is again row 2.
        EXPECT_EQ(OlvenaFindArtikelByAttributes(OlvenaArticle(c.kind, 9)), c.description ? 0 : 2);
    }

    // Kind 14 is inside the range where the description counts, so the description has to match
    // here like the other compared fields.
    OlvenaDataArray.Assign({OlvenaArticle(14, 1)});
    const std::size_t compared[] = {109, 90,  91, 92,  93,  96,  97,  98, 99,
                                    118, 116, 95, 110, 111, 112, 113, 114};
    for (const std::size_t at : compared) {
        TOlvenaDataEntry key = OlvenaArticle(14, 1);
        // The key is a fresh copy in each round, so exactly one byte differs from the stored row.
        // Working on single bytes tests both halves of a two-byte field. A byte of 255 would wrap
        // to 0, which still differs.
        ++key.bytes[at];
        EXPECT_EQ(OlvenaFindArtikelByAttributes(key), 0) << "byte " << at << " is compared";
    }
    TOlvenaDataEntry key = OlvenaArticle(14, 1);
    // These bytes can all change in one key, because a single compared byte among them would
    // already turn the result into 0.
    for (const std::size_t at : {0, 11, 100, 102, 108, 117, 119, 130}) ++key.bytes[at];
    EXPECT_EQ(OlvenaFindArtikelByAttributes(key), 1)
        << "texts, depth in cm, price, group and offsets are not";
}

TEST_F(PickerQueriesTest, Tolva2AttributesCountTheDescriptionForKind8And10To17Only) {
    struct Case {
        std::uint8_t kind;
        bool description;
    };
    // Kind 9 is the gap: the description counts for 8 and for 10 to 17, but not for 9 between
    // them. A plain range check from 8 to 17 would fail here.
    for (const Case c :
         {Case{7, false}, Case{8, true}, Case{9, false}, Case{10, true}, Case{17, true}, Case{18, false}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Tolva2DataArray.Assign({Tolva2Article(c.kind, 1), Tolva2Article(c.kind, 2)});
        EXPECT_EQ(Tolva2FindArtikelByAttributes(Tolva2Article(c.kind, 1)), c.description ? 1 : 2);
        EXPECT_EQ(Tolva2FindArtikelByAttributes(Tolva2Article(c.kind, 9)), c.description ? 0 : 2);
    }

    // Kind 12 lies within 10 to 17, so its description is compared.
    Tolva2DataArray.Assign({Tolva2Article(12, 1)});
    // Compared with the Olvena list, 108 and the code bytes 121, 123 and 124 are tested here,
    // while 109 is among the ignored bytes below.
    const std::size_t compared[] = {108, 110, 90,  91, 92,  93,  96,  97, 98,
                                    99,  114, 122, 95, 121, 123, 124, 111};
    for (const std::size_t at : compared) {
        TTolva2DataEntry key = Tolva2Article(12, 1);
        ++key.bytes[at];
        EXPECT_EQ(Tolva2FindArtikelByAttributes(key), 0) << "byte " << at << " is compared";
    }
    TTolva2DataEntry key = Tolva2Article(12, 1);
    for (const std::size_t at : {0, 69, 100, 102, 109, 113, 115, 117}) ++key.bytes[at];
    EXPECT_EQ(Tolva2FindArtikelByAttributes(key), 1)
        << "texts, depth in cm, price, group and offsets are not";
}

// ---- Positions in the general table -------------------------------------------------------------------

TEST_F(PickerQueriesTest, GeneralPositionsSearchTheirOwnFieldsWithSignedSizes) {
    // In stored order: series 31 sorts colours, front, plinth, depth, handle; series 40 colours, front,
    // height, plinth, depth, handle, ..., width; the Ambrix bodies (71, type 8) the front first.
    const std::vector<General> rows = {
        {31, 5, 1, 1, 10, 100, 0, -5, 50, 0},   // 1
        {31, 5, 1, 1, 10, 100, 0, 40, 50, 3},   // 2
        {31, 5, 1, 1, 10, 100, 0, 40, 60, 7},   // 3
        {31, 5, 1, 1, 258, 100, 2, 40, 50, 0},  // 4
        {40, 5, 1, 1, 10, -20, 1, 40, 50, 0},   // 5
        {40, 5, 1, 1, 10, 100, 0, 40, 40, 0},   // 6
        {40, 5, 1, 1, 10, 100, 0, 40, 60, 0},   // 7
        {40, 5, 1, 1, 10, 100, 2, 50, 50, 5},   // 8
        {40, 5, 2, 1, 10, 80, 0, 40, 50, 0},    // 9
        {40, 7, 0, 0, 0, 0, 0, 0, 0, 0},        // 10
        {71, 8, 9, 0, 5, 0, 0, 0, 0, 0},        // 11
        {71, 8, 0, 0, 6, 0, 0, 0, 0, 0},        // 12
    };
    std::vector<TDataElementArrayEntry> table;
    for (const General& g : rows) table.push_back(g.Row());
    // The row numbers noted beside the rows hold only if the list is already sorted. That is why
    // it is checked with a fatal assertion and assigned as it is, where LoadGeneral would quietly
    // move a misplaced row.
    ASSERT_EQ(FirstUnsortedRow<TDataElementArrayEntry>(table, CompareDataElementFull), 0) << "a stored order";
    DataElementArray.Assign(table);

    using Query = std::function<std::int32_t(const TDataElementArrayEntry&)>;
    // The want column is the first row that is not below the key, judged only by the fields the
    // query compares. Key fields outside that set may be left at zero.
    struct Case {
        const char* name;
        Query query;
        General key;
        std::int32_t want;
    };
    // In the first case rows 1 to 3 share plinth 0, and row 1 has depth -5. For depth 0 the answer
    // is row 2; read as unsigned, -5 would be large and give row 1. Height -20 in row 5 tests the
    // same for SKCDFHT. SerieArtKey skips the second colour and the front: were the 0 in the
    // second colour compared, the key would land on row 5 and not on 6. SKF skips the colours,
    // which works because row 11 with colour 9 is stored before row 12 with colour 0.
    const Case cases[] = {
        {"SKCDFOTP: depth -5 is below 0", ArtikelTabelleFindSKCDFOTP, {31, 5, 1, 1, 10, 0, 0, 0, 0, 0}, 2},
        {"SKCDFOTP exact", ArtikelTabelleFindSKCDFOTP, {31, 5, 1, 1, 10, 0, 0, 40, 0, 3}, 2},
        {"SKCDFOTP handle between", ArtikelTabelleFindSKCDFOTP, {31, 5, 1, 1, 10, 0, 0, 40, 0, 5}, 3},
        {"SKCDF front between", ArtikelTabelleFindSKCDF, {31, 5, 1, 1, 11}, 4},
        {"SKCDF front above", ArtikelTabelleFindSKCDF, {31, 5, 1, 1, 259}, 5},
        {"SKCDFHT: height -20 is below 0", ArtikelTabelleFindSKCDFHT, {40, 5, 1, 1, 10, 0, 0, 0, 0, 0}, 6},
        {"SKCDFHTP", ArtikelTabelleFindSKCDFHTP, {40, 5, 1, 1, 10, 100, 0, 40, 0, 0}, 6},
        {"SKCDFHTB width between", ArtikelTabelleFindSKCDFHTB, {40, 5, 1, 1, 10, 100, 0, 40, 55, 0}, 7},
        {"SKCDHO", ArtikelTabelleFindSKCDHO, {40, 5, 1, 1, 0, 100, 1, 0, 0, 0}, 8},
        {"SKCDHO first of equal", ArtikelTabelleFindSKCDHO, {40, 5, 1, 1, 0, 100, 0, 0, 0, 0}, 6},
        {"SerieArtKey", ArtikelTabelleFindSerieArtKey, {40, 5, 1, 0, 0, 100, 0, 0, 0, 0}, 6},
        {"SerieArtKey next colour", ArtikelTabelleFindSerieArtKey, {40, 5, 1, 0, 0, 101, 0, 0, 0, 0}, 9},
        {"SerieArtKey height -1", ArtikelTabelleFindSerieArtKey, {40, 5, 2, 0, 0, -1, 0, 0, 0, 0}, 9},
        {"SKF", ArtikelTabelleFindSKF, {71, 8, 0, 0, 6}, 12},
        {"SKF exact first", ArtikelTabelleFindSKF, {71, 8, 0, 0, 5}, 11},
        {"SKF above every row", ArtikelTabelleFindSKF, {71, 8, 0, 0, 7}, 13},
        {"SerieArt", ArtikelTabelleFindSerieArt, {40, 7}, 10},
        {"SerieArt absent type", ArtikelTabelleFindSerieArt, {40, 6}, 10},
    };
    // A position does not prove a match: types 6 and 7 of series 40 both give row 10, although
    // only 7 exists. A caller has to compare the row found, and the result may be one past the
    // end, as 13 is here.
    for (const Case& c : cases) EXPECT_EQ(c.query(c.key.Row()), c.want) << c.name;
}

// ---- Presence matrices -------------------------------------------------------------------------------

TEST_F(PickerQueriesTest, MatricesHoldExactlyTheLoadedGroupsAndKindsAndSkipRowsOutside) {
    // Two rows are the corners of the matrix, group 0 with kind 0 and group 5 with kind 21. Two
    // more share group 2 and kind 4 and must set one flag. The last three lie outside through kind
    // 22, group 6, or both at 255.
    LoadOlvena({Olvena(0, 0, 0, 0, 0, 0, 0, 0), Olvena(21, 0, 0, 0, 0, 0, 0, 5),
                Olvena(4, 0, 0, 0, 0, 0, 0, 2), Olvena(4, 1, 0, 0, 0, 0, 0, 2),
                Olvena(22, 0, 0, 0, 0, 0, 0, 1), Olvena(3, 0, 0, 0, 0, 0, 0, 6),
                Olvena(255, 0, 0, 0, 0, 0, 0, 255)});
    for (auto& kinds : OlvenaKatMatrix) kinds.Fill(true);  // a previous load
    // Every flag was set just before, so the three that remain also prove that the build clears
    // the matrix first.
    OlvenaKatMatrixInit(OlvenaKatMatrix);
    int set = 0;
    for (int g = 0; g <= 5; ++g)
        for (int k = 0; k <= 21; ++k) set += OlvenaKatMatrix[g][k];
    // The total together with the three named flags proves that no other flag is set. Note that
    // the index is group first, then kind, while the row builder takes the kind first.
    EXPECT_EQ(set, 3);
    EXPECT_TRUE(OlvenaKatMatrix[0][0]);
    EXPECT_TRUE(OlvenaKatMatrix[5][21]);
    EXPECT_TRUE(OlvenaKatMatrix[2][4]);

    // Again seven rows give three flags: two corners and one pair that differs only in colour. The
    // last three rows each leave the matrix in one dimension only, through series 79, group 6 or
    // kind 28, so each limit is tested alone.
    LoadTolva2({Tolva2(6, 27, 0, 0, 0, 0, 0, 0, 1), Tolva2(78, 0, 0, 0, 0, 0, 0, 0, 5),
                Tolva2(60, 3, 0, 0, 0, 0, 0, 0, 0), Tolva2(60, 3, 9, 0, 0, 0, 0, 0, 0),
                Tolva2(79, 0, 0, 0, 0, 0, 0, 0, 0), Tolva2(6, 0, 0, 0, 0, 0, 0, 0, 6),
                Tolva2(6, 28, 0, 0, 0, 0, 0, 0, 0)});
    for (auto& groups : Tolva2KatMatrix)
        for (auto& kinds : groups) kinds.Fill(true);
    Tolva2KatMatrixInit(Tolva2KatMatrix);
    set = 0;
    for (int s = 0; s <= 78; ++s)
        for (int g = 0; g <= 5; ++g)
            for (int k = 0; k <= 27; ++k) set += Tolva2KatMatrix[s][g][k];
    EXPECT_EQ(set, 3);
    EXPECT_TRUE(Tolva2KatMatrix[6][1][27]);
    EXPECT_TRUE(Tolva2KatMatrix[78][5][0]);
    EXPECT_TRUE(Tolva2KatMatrix[60][0][3]);
}

TEST_F(PickerQueriesTest, CatalogueLoadBuildsBothMatricesAndAFailedLoadClearsThem) {
    test::TempDir dir;
    test::PlatformFakes fakes;
    // The trailing slash is needed because the file name is appended directly to the folder.
    RepositoryFolder = (dir.Path() / "REPS").string() + "/";
    DataFileName = "Data.mem";
    std::filesystem::create_directories(dir.Path() / "REPS");

    auto contents = std::make_unique<DataMemContents>();
    // The rows are listed in ascending key order, because the sorting Load helpers are not used on
    // this path.
    contents->OlvenaData = {Olvena(2, 0, 0, 0, 0, 0, 0, 1), Olvena(9, 5, 5, 5, 1, 1, 1, 3)};
    contents->Tolva2Data = {Tolva2(19, 12, 0, 0, 0, 0, 0, 0, 4), Tolva2(54, 1, 0, 0, 0, 0, 0, 0, 0)};
    std::string error;
    ASSERT_TRUE(WriteDataMem(RepositoryFolder + DataFileName, *contents, error)) << error;
    // The load takes its path from the two globals set above. The checks below mean nothing if it
    // fails, hence the fatal assertion.
    ASSERT_TRUE(DataMemLoad());

    EXPECT_TRUE(OlvenaKatMatrix[1][2]);
    EXPECT_TRUE(OlvenaKatMatrix[3][9]);
    // Group 1 and kind 9 both occur, but in different rows. The flag must stand for the pair, not
    // for each value separately.
    EXPECT_FALSE(OlvenaKatMatrix[1][9]);
    EXPECT_TRUE(Tolva2KatMatrix[19][4][12]);
    EXPECT_TRUE(Tolva2KatMatrix[54][0][1]);
    // Group 4 with kind 12 belongs to series 19, so the same pair must stay unset under series 54.
    EXPECT_FALSE(Tolva2KatMatrix[54][4][12]);
    EXPECT_TRUE(FindOlvenaKey5(9, 5, 5, 5, 1));
    EXPECT_TRUE(FindTolva2Key2(54, 1));

    // Without the file the second load has to fail. The flags checked next were set by the first
    // load, so they can only be false if the failed load cleared them.
    std::filesystem::remove(RepositoryFolder + DataFileName);
    EXPECT_FALSE(DataMemLoad());
    EXPECT_FALSE(OlvenaKatMatrix[3][9]) << "rebuilt from the emptied tables";
    EXPECT_FALSE(Tolva2KatMatrix[19][4][12]);

    // TearDown covers the tables and the two matrices but not these three globals, so the test
    // puts them back itself.
    SeriesAvailability = {};
    RepositoryFolder.clear();
    DataFileName.clear();
}

}  // namespace
}  // namespace kv
