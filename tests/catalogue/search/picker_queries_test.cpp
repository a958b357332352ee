// Picker queries: existence, next values, positions and attribute searches over small sorted tables,
// and the presence matrices, also as the catalogue load builds them.
#include "catalogue/search/picker_queries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/catalogue_order.h"
#include "storage/rep_file.h"
#include "support/catalogue_fixture.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// ---- Rows ---------------------------------------------------------------------------------------------

// Keys from the fields of a source line.
TOlvenaDataEntry Olvena(std::string_view fields) {
    return test::CatalogueRow<TOlvenaDataEntry>(fields);
}
TTolva2DataEntry Tolva2(std::string_view fields) {
    return test::CatalogueRow<TTolva2DataEntry>(fields);
}
TDataElementArrayEntry General(std::string_view fields) {
    return test::CatalogueRow<TDataElementArrayEntry>(fields);
}

// Tables are published as the catalogue file delivers them: sorted by the table's order (stable, so
// equal keys keep the order given).
class PickerQueriesTest : public ::testing::Test {
protected:
    // The presence matrices are rebuilt from the emptied tables.
    void TearDown() override {
        // The order matters: the two Init calls read the tables, so freeing has to come first.
        // Otherwise the last published rows would be entered again, and since the matrices are
        // globals, the next test would start with them.
        CatalogueTablesFree();
        OlvenaKatMatrixInit(OlvenaKatMatrix);
        Tolva2KatMatrixInit(Tolva2KatMatrix);
    }
    // Each Publish replaces the rows a table held before. The tests rely on this when they publish
    // several times, for example the loop over table sizes, which expects positions that fit the
    // new row count alone.
    test::CatalogueScope catalogue;
};

// ---- Existence and positions ----------------------------------------------------------------------------

// The existence query of the Olvena family for as many keys as given.
bool OlvenaExists(const std::vector<int>& k) {
    // Narrows one key to the byte the queries take. The index is not checked, so each case may
    // only ask for positions that the vector holds.
    auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(k[i]); };
    // The front is the one key wider than a byte. It is read ahead of the switch, so the size test
    // guards the short vectors; with one to three keys the zero is never passed on.
    const auto front = k.size() > 3 ? static_cast<std::uint16_t>(k[3]) : std::uint16_t{0};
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
            // Every size not named above ends here and reads k[6], so a vector must hold one to
            // seven keys; an empty one would be read past its end.
            return FindOlvenaKey7(b(0), b(1), b(2), front, b(4), b(5), b(6));
    }
}
// The Tolva2 counterpart has the series in front, which moves the front to index 4 and makes eight
// keys the full set. The shortest prefix is series and kind: a vector with a single key would fall
// into the default branch and be read past its end.
bool Tolva2Exists(const std::vector<int>& k) {
    auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(k[i]); };
    const auto front = k.size() > 4 ? static_cast<std::uint16_t>(k[4]) : std::uint16_t{0};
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
    // A field that a row leaves out holds 0 and takes part in the comparison like any other value.
    // The kind 5 row therefore exists with first colour 0, not with 10.
    catalogue.Publish(
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=20 Front=100 Sockel=1 TiefeCode=2 Griff=5\n"
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=20 Front=100 Sockel=1 TiefeCode=2 Griff=7\n"
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=21 Front=258 Sockel=2\n"
        "olvena Artikelname=3 Aussenfarbe=12 Front=5 Sockel=1 TiefeCode=1 Griff=1\n"
        "olvena Artikelname=5\n"
        "olvena Artikelname=21 Aussenfarbe=64 Farbe=64 Front=258 Sockel=2 TiefeCode=5 Griff=81\n");
    struct Case {
        std::vector<int> keys;
        bool found;
    };
    // Several absent keys are made of values that do exist, only not together in one row. For {3,
    // 12, 20}, kind 3 has colour 12 and also has second colour 20, but 20 belongs to first colour
    // 10. A query that checked the keys one by one would wrongly answer true. In the case of 258
    // against 2, 258 is 256 + 2, so a comparison of low bytes alone would also find a row.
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

    catalogue.Publish(
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=10 Farbe=20 Front=100 Sockel=7 TiefeCode=2 Griff=5\n"
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=10 Farbe=20 Front=100 Sockel=7 TiefeCode=2 Griff=9\n"
        "tolva2 Modellreihe=19 Artikelname=27 Aussenfarbe=1 Farbe=1 Front=1 Sockel=1 TiefeCode=1 Griff=1\n"
        "tolva2 Modellreihe=60\n");
    // The row of series 60 names nothing else, so the full key {60, 0, 0, 0, 0, 0, 0, 0} finds it.
    // In {6, 4, 10, 20, 100, 7, 2, 6} the last key lies between the two stored handles 5 and 9, so
    // the search has to end between two neighbouring rows without a match.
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
    // Small tables of every size bring out errors at the ends of a search, where the first row,
    // the last row or the middle of an even count is easily missed.
    for (int count = 0; count <= 10; ++count) {
        std::string lines;
        for (int i = 0; i < count; ++i) {
            // The integer division gives two neighbouring rows the same kind: i = 0 and 1 give 2,
            // i = 2 and 3 give 4, i = 4 gives 6. Odd kinds never occur, which leaves a gap below
            // and above every present one.
            const std::string codes =
                "Artikelname=" + std::to_string(2 * (i / 2) + 2) + " Aussenfarbe=1 Farbe=1 Front=1 Sockel=1 ";
            // The running number goes into the last field of each row, so the two rows of a pair
            // stay distinct and sort in the order in which they were made.
            const std::string n = std::to_string(i);
            lines += "olvena " + codes + "TiefeCode=1 Griff=" + n + "\n";
            lines += "tolva2 Modellreihe=6 " + codes + "TiefeCode=1 Griff=" + n + "\n";
            // The general rows carry the running number in the width instead of the handle; the
            // other codes are the same, so one expected position serves all three tables.
            lines += "general Modellreihe=40 " + codes + "HoeheN=1 TiefeN=1 BreiteN=" + n + "\n";
        }
        catalogue.Publish(lines);
        SCOPED_TRACE("count " + std::to_string(count));

        // The range runs past the largest stored kind for every count. With ten rows the largest
        // kind is 10 and the loop goes up to 13; with no rows it still asks for 1 to 3.
        for (int kind = 1; kind <= count + 3; ++kind) {
            const auto k = static_cast<std::uint8_t>(kind);
            // (count + 1) / 2 is the number of pairs begun, and twice that is the largest kind.
            // With five rows the kinds are 2, 2, 4, 4, 6, so the limit is 2 * 3 = 6, and 6 is
            // present although its pair has one row only.
            const bool present = kind % 2 == 0 && kind <= 2 * ((count + 1) / 2);
            // A present kind starts at the row one below its own number: 2 at row 1, 4 at row 3.
            // An absent odd kind points to the next pair, so 3 also gives row 3. The minimum
            // covers keys beyond the table: with three rows, kind 5 gives min(5, 4) = 4.
            const int first = present ? kind - 1 : std::min(kind, count + 1);  // first row with kind >= key
            EXPECT_EQ(FindOlvenaKey1(k), present) << kind;
            EXPECT_EQ(FindTolva2Key2(6, k), present) << kind;
            const std::string type = "Artikelname=" + std::to_string(kind);
            // The key names the kind alone, so its other fields are 0 and sort below the 1s of the
            // stored rows. That is why the answer is the first row of the pair and not a place
            // inside or behind it.
            EXPECT_EQ(FindOlvenaArtikelPos(Olvena(type)), first) << kind;
            EXPECT_EQ(FindTolva2ArtikelPos(Tolva2("Modellreihe=6 " + type)), first) << kind;
            EXPECT_EQ(ArtikelTabelleFindSerieArt(General("Modellreihe=40 " + type)), first) << kind;
        }
        EXPECT_FALSE(FindOlvenaKey7(255, 255, 255, 0xFFFF, 255, 255, 255));
        EXPECT_FALSE(FindTolva2Key8(255, 255, 255, 255, 0xFFFF, 255, 255, 255));
        // Keys above every row hold values beyond the source format's ranges.
        TOlvenaDataEntry olvenaAbove = Olvena("Sockel=255 TiefeCode=255");
        olvenaAbove.SetArtikelname(255);
        olvenaAbove.SetAussenfarbe(255);
        olvenaAbove.SetFarbe(255);
        olvenaAbove.SetFront(0xFFFF);
        olvenaAbove.SetGriff(255);
        EXPECT_EQ(FindOlvenaArtikelPos(olvenaAbove), count + 1);
        // The series equals that of the rows, so the order is decided by the kind 255 alone; the
        // zeros in the later fields must not pull the key back down.
        TTolva2DataEntry tolva2Above = Tolva2("Modellreihe=6");
        tolva2Above.SetArtikelname(255);
        EXPECT_EQ(FindTolva2ArtikelPos(tolva2Above), count + 1);
        TDataElementArrayEntry generalAbove = General("Modellreihe=40");
        generalAbove.SetArtikelname(200);
        EXPECT_EQ(ArtikelTabelleFindSKCDFHTB(generalAbove), count + 1);
        // Series 0 lies below the stored 40. The answer is 1 for the empty table too, where it is
        // at the same time count + 1.
        EXPECT_EQ(ArtikelTabelleFindSerieArt(General("")), 1) << "a key below every row";
    }
}

TEST_F(PickerQueriesTest, PositionWithinARunOfEqualPrefixes) {
    // The first six key fields are shared by three rows, so each query below differs only in the
    // handle it adds, and the position depends on that last field.
    const std::string_view run = "Artikelname=3 Aussenfarbe=10 Farbe=20 Front=100 Sockel=1 TiefeCode=2";
    catalogue.Publish(
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=20 Front=100 Sockel=1 TiefeCode=2 Griff=5\n"
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=20 Front=100 Sockel=1 TiefeCode=2 Griff=7\n"
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=20 Front=100 Sockel=1 TiefeCode=2 Griff=7\n"
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=21\n");
    // Handle 6 is not stored. It lies between 5 in row 1 and 7 in row 2, and the position is that
    // of the first row not below the key.
    EXPECT_EQ(FindOlvenaArtikelPos(test::CatalogueRow<TOlvenaDataEntry>(run, {{"Griff", 6}})), 2);
    EXPECT_EQ(FindOlvenaArtikelPos(test::CatalogueRow<TOlvenaDataEntry>(run, {{"Griff", 7}})), 2)
        << "the first of equal rows";
    // Handle 8 is above both rows with 7, so the position leaves the run and lands on row 4, which
    // is greater because of its second colour 21.
    EXPECT_EQ(FindOlvenaArtikelPos(test::CatalogueRow<TOlvenaDataEntry>(run, {{"Griff", 8}})), 4);
    // Fields outside the key do not count.
    EXPECT_EQ(FindOlvenaArtikelPos(
                  test::CatalogueRow<TOlvenaDataEntry>(run, {{"Griff", 7}, {"BreiteN", -1}, {"Gruppe", 5}})),
              2);

    // The first two rows are equal in every key field and the third differs only in the depth
    // code, 0 against 4.
    catalogue.Publish(
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=1 Farbe=1 Front=1 Sockel=3\n"
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=1 Farbe=1 Front=1 Sockel=3\n"
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=1 Farbe=1 Front=1 Sockel=3 TiefeCode=4\n");
    // Depth and handle are not named and so are 0, which makes the key equal to rows 1 and 2; the
    // first of them is the answer.
    EXPECT_EQ(
        FindTolva2ArtikelPos(Tolva2("Modellreihe=6 Artikelname=4 Aussenfarbe=1 Farbe=1 Front=1 Sockel=3")),
        1);
    // Depth code 1 is above the 0 of the two equal rows and below the 4 of the third, so the whole
    // run of duplicates has to be passed.
    EXPECT_EQ(FindTolva2ArtikelPos(
                  Tolva2("Modellreihe=6 Artikelname=4 Aussenfarbe=1 Farbe=1 Front=1 Sockel=3 TiefeCode=1")),
              3);
}

TEST_F(PickerQueriesTest, EmptyAndOneRowTables) {
    // Nothing has been published yet. The all-zero key matters here: a query that took a missing
    // row for a zeroed one would answer true.
    EXPECT_FALSE(FindOlvenaKey1(0));
    EXPECT_FALSE(FindTolva2Key2(0, 0));
    // Positions count from 1, and a key that no row reaches gives count + 1. For an empty table
    // that is 1, so a caller must compare the position with the count before it reads a row.
    EXPECT_EQ(FindOlvenaArtikelPos(TOlvenaDataEntry{}), 1);
    EXPECT_EQ(FindTolva2ArtikelPos(TTolva2DataEntry{}), 1);
    EXPECT_EQ(ArtikelTabelleFindSKCDF(TDataElementArrayEntry{}), 1);
    // The attribute searches report a miss as 0, unlike the position queries, which give the place
    // where the key would stand.
    EXPECT_EQ(OlvenaFindArtikelByAttributes(TOlvenaDataEntry{}), 0);
    EXPECT_EQ(Tolva2FindArtikelByAttributes(TTolva2DataEntry{}), 0);
    EXPECT_EQ(NextOlvenaKeyValue2(0, 0), 64) << "nothing exists: the top of the range";
    EXPECT_EQ(NextTolva2KeyValue5(0, 0, 0, 0, 0), 258);

    const std::string_view row = "Artikelname=7 Aussenfarbe=3 Farbe=4 Front=5 Sockel=1 TiefeCode=2 Griff=3";
    catalogue.Publish("olvena " + std::string(row));
    EXPECT_TRUE(FindOlvenaKey7(7, 3, 4, 5, 1, 2, 3));
    // One key just below and one just above the only row check that a single-row search stops on
    // both sides.
    EXPECT_FALSE(FindOlvenaKey1(6));
    EXPECT_FALSE(FindOlvenaKey1(8));
    EXPECT_EQ(FindOlvenaArtikelPos(Olvena(row)), 1);
    // The handle 4 exceeds the stored 3 by one in the last key field, so the position moves behind
    // the only row, to 2.
    EXPECT_EQ(FindOlvenaArtikelPos(test::CatalogueRow<TOlvenaDataEntry>(row, {{"Griff", 4}})), 2);
    EXPECT_EQ(OlvenaFindArtikelByAttributes(Olvena(row)), 1);
}

// ---- Next values --------------------------------------------------------------------------------------

TEST_F(PickerQueriesTest, NextValuesCountExistingValuesUpward) {
    // The lines are deliberately out of order; Publish sorts them. Kind 4 has first colour 1,
    // smaller than any colour of kind 3, and would show up as an answer if a query left its
    // prefix.
    catalogue.Publish(
        "olvena Artikelname=3 Aussenfarbe=12 Front=5 Sockel=1 TiefeCode=1 Griff=1\n"
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=20 Front=100 Sockel=1 TiefeCode=2 Griff=5\n"
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=20 Front=100 Sockel=1 TiefeCode=2 Griff=7\n"
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=21 Front=258 Sockel=2\n"
        "olvena Artikelname=3 Aussenfarbe=10 Farbe=20 Front=100 Sockel=2 TiefeCode=4\n"
        "olvena Artikelname=4 Aussenfarbe=1 Farbe=1 Front=1 Sockel=1 TiefeCode=1 Griff=1\n");
    // The calls stand in the initialisers, so got is worked out while the array is built. The
    // matching rows must already be published at that point, and a later Publish no longer affects
    // the results.
    struct Case {
        const char* what;
        int got, want;
    };
    // The last argument n counts distinct existing values from 0 upward. Kind 3 has colour 10 in
    // four rows and 12 in one, so n = 0 gives 10, n = 1 gives 12, and n = 2 finds none left and
    // gives the top of the range, 64. The top can also be an existing value: front 258 is stored
    // under second colour 21, but is only the limit under 20, where 100 is the one front. The
    // result alone does not tell the two apart.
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

    // Series 6 has the same kind 4 with first colour 1. It would become the smallest colour of
    // series 19 if the series were not compared.
    catalogue.Publish(
        "tolva2 Modellreihe=19 Artikelname=4 Aussenfarbe=30 Farbe=2 Front=17 Sockel=9 TiefeCode=3 Griff=44\n"
        "tolva2 Modellreihe=19 Artikelname=4 Aussenfarbe=30 Farbe=2 Front=17 Sockel=7 TiefeCode=1 Griff=2\n"
        "tolva2 Modellreihe=19 Artikelname=4 Aussenfarbe=8\n"
        "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe=1 Farbe=1 Front=1 Sockel=1 TiefeCode=1 Griff=1\n");
    // Under front 17 the plinths are 7 and 9, stored in falling order, so n = 1 has to give 9.
    // With n = 2 the limit 10 comes back, where the Olvena query stops at 2. Each depth belongs to
    // its own plinth: under 9 only 3 exists, so the 1 stored under 7 must not be returned for n =
    // 0.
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

// A row with distinct values in every field an attribute search compares; its front 300 lies beyond
// the fronts of the source format, so that both of the front's bytes are set.
TOlvenaDataEntry OlvenaArticle(int kind, int description) {
    TOlvenaDataEntry r = test::CatalogueRow<TOlvenaDataEntry>(
        "Aussenfarbe=11 Farbe=12 Sockel=1 TiefeCode=3 Griff=40 BreiteN=60 HoeheN=200 Code110=110 Code111=111 "
        "Code112=112 Code113=113 Code114=114",
        {{"Artikelname", kind}, {"Beschreibung", description}});
    // 300 is 1 * 256 + 44, so raising either byte by one gives a different front and shows whether
    // both are compared.
    r.SetFront(300);
    return r;
}
// The same kind of row for the Tolva2 table. It also carries a series, and its offset codes are
// partly others than in the Olvena row.
TTolva2DataEntry Tolva2Article(int kind, int description) {
    TTolva2DataEntry r = test::CatalogueRow<TTolva2DataEntry>(
        "Modellreihe=54 Aussenfarbe=11 Farbe=12 Sockel=5 TiefeCode=3 Griff=40 BreiteN=60 HoeheN=200 "
        "Code111=111 "
        "Code121=121 Code123=123 Code124=124",
        {{"Artikelname", kind}, {"Beschreibung", description}});
    r.SetFront(300);
    return r;
}

TEST_F(PickerQueriesTest, OlvenaAttributesCountTheDescriptionForKinds8To20Only) {
    struct Case {
        std::uint8_t kind;
        bool description;
    };
    // The kinds on both sides of each limit are tried, 7 and 8 as well as 20 and 21, with 14 from
    // the middle of the range.
    for (const Case c : {Case{7, false}, Case{8, true}, Case{14, true}, Case{20, true}, Case{21, false}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // Rows 1 and 2 differ only in the description.
        catalogue.Publish<TOlvenaDataEntry>({OlvenaArticle(c.kind, 1), OlvenaArticle(c.kind, 2)},
                                            test::RowOrder::AsGiven);
        // With the description counted, only row 1 matches. Without it both rows match, and the
        // answer 2 fixes which of several equal rows is reported. The rows are published as given
        // so that these numbers stay attached to descriptions 1 and 2.
        EXPECT_EQ(OlvenaFindArtikelByAttributes(OlvenaArticle(c.kind, 1)), c.description ? 1 : 2)
            << "both match without the description: the higher row";
        // Description 9 is stored in neither row: it prevents a match where the description counts
        // and changes nothing where it does not.
        EXPECT_EQ(OlvenaFindArtikelByAttributes(OlvenaArticle(c.kind, 9)), c.description ? 0 : 2);
    }

    catalogue.Publish<TOlvenaDataEntry>({OlvenaArticle(14, 1)});
    // Zero-based offsets into the row's bytes. Fields of two bytes appear with both, so a
    // comparison that looked at the low byte alone would be noticed. Kind 14 is used because the
    // description takes part there.
    const std::size_t compared[] = {109, 90,  91, 92,  93,  96,  97,  98, 99,
                                    118, 116, 95, 110, 111, 112, 113, 114};
    for (const std::size_t at : compared) {
        // Each round starts from a fresh copy of the stored row, so exactly one byte differs. If
        // that byte were not compared, the search would still return row 1.
        TOlvenaDataEntry key = OlvenaArticle(14, 1);
        ++key.bytes[at];
        EXPECT_EQ(OlvenaFindArtikelByAttributes(key), 0) << "byte " << at << " is compared";
    }
    TOlvenaDataEntry key = OlvenaArticle(14, 1);
    // All these bytes are changed in the same key. The row must still be found, so a single one of
    // them taking part in the comparison would be enough to fail the check.
    for (const std::size_t at : {0, 11, 100, 102, 108, 117, 119, 130}) ++key.bytes[at];
    EXPECT_EQ(OlvenaFindArtikelByAttributes(key), 1)
        << "texts, depth in cm, price, group and offsets are not";
}

TEST_F(PickerQueriesTest, Tolva2AttributesCountTheDescriptionForKind8And10To17Only) {
    struct Case {
        std::uint8_t kind;
        bool description;
    };
    // Unlike in the Olvena table the range has a gap: kind 9 ignores the description although 8
    // and 10 count it. A plain range test from 8 to 17 would answer 1 and 0 for kind 9 instead of
    // 2 and 2.
    for (const Case c :
         {Case{7, false}, Case{8, true}, Case{9, false}, Case{10, true}, Case{17, true}, Case{18, false}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        catalogue.Publish<TTolva2DataEntry>({Tolva2Article(c.kind, 1), Tolva2Article(c.kind, 2)},
                                            test::RowOrder::AsGiven);
        EXPECT_EQ(Tolva2FindArtikelByAttributes(Tolva2Article(c.kind, 1)), c.description ? 1 : 2);
        EXPECT_EQ(Tolva2FindArtikelByAttributes(Tolva2Article(c.kind, 9)), c.description ? 0 : 2);
    }

    catalogue.Publish<TTolva2DataEntry>({Tolva2Article(12, 1)});
    // The offsets follow the layout of the Tolva2 row and cannot be taken over from the Olvena
    // list. Kind 12 lies between 10 and 17, so the description byte is compared as well.
    const std::size_t compared[] = {108, 110, 90,  91, 92,  93,  96,  97, 98,
                                    99,  114, 122, 95, 121, 123, 124, 111};
    for (const std::size_t at : compared) {
        TTolva2DataEntry key = Tolva2Article(12, 1);
        ++key.bytes[at];
        EXPECT_EQ(Tolva2FindArtikelByAttributes(key), 0) << "byte " << at << " is compared";
    }
    TTolva2DataEntry key = Tolva2Article(12, 1);
    // Byte 109 is ignored here although the Olvena search compares its own byte 109.
    for (const std::size_t at : {0, 69, 100, 102, 109, 113, 115, 117}) ++key.bytes[at];
    EXPECT_EQ(Tolva2FindArtikelByAttributes(key), 1)
        << "texts, depth in cm, price, group and offsets are not";
}

// ---- Positions in the general table -------------------------------------------------------------------

TEST_F(PickerQueriesTest, GeneralPositionsSearchTheirOwnFieldsWithSignedSizes) {
    // In stored order: series 31 sorts colours, front, plinth, depth, handle; series 40 colours, front,
    // height, plinth, depth, handle, ..., width; the Ambrix bodies (71, type 8) the front first.
    catalogue.Publish(
        "general Modellreihe=31 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 HoeheN=100 TiefeN=-5 "
        "BreiteN=50\n"  // 1
        "general Modellreihe=31 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 HoeheN=100 TiefeN=40 "
        "BreiteN=50 Griff=3\n"  // 2
        "general Modellreihe=31 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 HoeheN=100 TiefeN=40 "
        "BreiteN=60 Griff=7\n"  // 3
        "general Modellreihe=31 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=258 HoeheN=100 Sockel=2 "
        "TiefeN=40 BreiteN=50\n"  // 4
        "general Modellreihe=40 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 HoeheN=-20 Sockel=1 "
        "TiefeN=40 BreiteN=50\n"  // 5
        "general Modellreihe=40 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 HoeheN=100 TiefeN=40 "
        "BreiteN=40\n"  // 6
        "general Modellreihe=40 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 HoeheN=100 TiefeN=40 "
        "BreiteN=60\n"  // 7
        "general Modellreihe=40 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 HoeheN=100 Sockel=2 "
        "TiefeN=50 BreiteN=50 Griff=5\n"  // 8
        "general Modellreihe=40 Artikelname=5 Aussenfarbe=2 Farbe=1 Front=10 HoeheN=80 TiefeN=40 "
        "BreiteN=50\n"                                                  // 9
        "general Modellreihe=40 Artikelname=7\n"                        // 10
        "general Modellreihe=71 Artikelname=8 Aussenfarbe=9 Front=5\n"  // 11
        "general Modellreihe=71 Artikelname=8 Front=6\n",               // 12
        test::RowOrder::AsGiven);
    // The rows are published without sorting, and the expected numbers count them as listed. This
    // check makes sure the list really is in the table's order, including the last two rows, where
    // front 5 with colour 9 stands before front 6 with colour 0. If it fails, the positions below
    // mean nothing, so the test ends here.
    ASSERT_EQ(FirstUnsortedRow<TDataElementArrayEntry>(DataElementArray.Rows(), CompareDataElementFull), 0)
        << "a stored order";

    using Query = std::function<std::int32_t(const TDataElementArrayEntry&)>;
    // The finders share one signature, so each can be stored as a function value and run from the
    // same table with its key and expected row.
    struct Case {
        const char* name;
        Query query;
        TDataElementArrayEntry key;
        std::int32_t want;
    };
    TDataElementArrayEntry frontAbove = General("Modellreihe=31 Artikelname=5 Aussenfarbe=1 Farbe=1");
    frontAbove.SetFront(259);  // above every front of the source format
    // Fields missing from a key are 0 and sizes are signed. In the first case depth 0 is above the
    // -5 of row 1, so the answer is row 2; read as unsigned, -5 would be 65531 and row 1 would be
    // returned. A key past its group gives the first row of the next one: front 259 is above row 4
    // and leads to row 5, where series 40 begins. Height 101 passes rows 5 to 8 and stops at row
    // 9, the next colour. Only a key above the whole table gives 13, one more than the twelve
    // rows.
    const Case cases[] = {
        {"SKCDFOTP: depth -5 is below 0", ArtikelTabelleFindSKCDFOTP,
         General("Modellreihe=31 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10"), 2},
        {"SKCDFOTP exact", ArtikelTabelleFindSKCDFOTP,
         General("Modellreihe=31 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 TiefeN=40 Griff=3"), 2},
        {"SKCDFOTP handle between", ArtikelTabelleFindSKCDFOTP,
         General("Modellreihe=31 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 TiefeN=40 Griff=5"), 3},
        {"SKCDF front between", ArtikelTabelleFindSKCDF,
         General("Modellreihe=31 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=11"), 4},
        {"SKCDF front above", ArtikelTabelleFindSKCDF, frontAbove, 5},
        {"SKCDFHT: height -20 is below 0", ArtikelTabelleFindSKCDFHT,
         General("Modellreihe=40 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10"), 6},
        {"SKCDFHTP", ArtikelTabelleFindSKCDFHTP,
         General("Modellreihe=40 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 HoeheN=100 TiefeN=40"), 6},
        {"SKCDFHTB width between", ArtikelTabelleFindSKCDFHTB,
         General(
             "Modellreihe=40 Artikelname=5 Aussenfarbe=1 Farbe=1 Front=10 HoeheN=100 TiefeN=40 BreiteN=55"),
         7},
        {"SKCDHO", ArtikelTabelleFindSKCDHO,
         General("Modellreihe=40 Artikelname=5 Aussenfarbe=1 Farbe=1 HoeheN=100 Sockel=1"), 8},
        {"SKCDHO first of equal", ArtikelTabelleFindSKCDHO,
         General("Modellreihe=40 Artikelname=5 Aussenfarbe=1 Farbe=1 HoeheN=100"), 6},
        {"SerieArtKey", ArtikelTabelleFindSerieArtKey,
         General("Modellreihe=40 Artikelname=5 Aussenfarbe=1 HoeheN=100"), 6},
        {"SerieArtKey next colour", ArtikelTabelleFindSerieArtKey,
         General("Modellreihe=40 Artikelname=5 Aussenfarbe=1 HoeheN=101"), 9},
        {"SerieArtKey height -1", ArtikelTabelleFindSerieArtKey,
         General("Modellreihe=40 Artikelname=5 Aussenfarbe=2 HoeheN=-1"), 9},
        {"SKF", ArtikelTabelleFindSKF, General("Modellreihe=71 Artikelname=8 Front=6"), 12},
        {"SKF exact first", ArtikelTabelleFindSKF, General("Modellreihe=71 Artikelname=8 Front=5"), 11},
        {"SKF above every row", ArtikelTabelleFindSKF, General("Modellreihe=71 Artikelname=8 Front=7"), 13},
        {"SerieArt", ArtikelTabelleFindSerieArt, General("Modellreihe=40 Artikelname=7"), 10},
        {"SerieArt absent type", ArtikelTabelleFindSerieArt, General("Modellreihe=40 Artikelname=6"), 10},
    };
    for (const Case& c : cases) EXPECT_EQ(c.query(c.key), c.want) << c.name;
}

// ---- Presence matrices -------------------------------------------------------------------------------

TEST_F(PickerQueriesTest, MatricesHoldExactlyTheLoadedGroupsAndKindsAndSkipRowsOutside) {
    // The rows include one without fields, which belongs to group 0 and kind 0 and counts like any
    // other, and two rows for group 2 and kind 4, which must end up in a single entry.
    std::vector<TOlvenaDataEntry> olvena = test::CatalogueRows<TOlvenaDataEntry>(
        "olvena\n"
        "olvena Artikelname=21 Gruppe=5\n"
        "olvena Artikelname=4 Gruppe=2\n"
        "olvena Artikelname=4 Aussenfarbe=1 Gruppe=2\n"
        "olvena Gruppe=1\n"
        "olvena Artikelname=3\n"
        "olvena\n",
        test::RowOrder::AsGiven);
    // Rows beyond the source format's ranges, as a damaged file may hold them.
    olvena[4].SetArtikelname(22);
    // This row's kind 3 is valid and only its group is one too high, while the row before has a
    // valid group and a kind one too high. Either coordinate out of range is enough to leave the
    // row out.
    olvena[5].SetGruppe(6);
    olvena[6].SetArtikelname(255);
    olvena[6].SetGruppe(255);
    catalogue.Publish(olvena);
    // Starting from all true shows that Init also clears entries. If it only set them, the sum
    // below would be 6 * 22 = 132 instead of 3.
    for (auto& kinds : OlvenaKatMatrix) kinds.Fill(true);  // a previous load
    OlvenaKatMatrixInit(OlvenaKatMatrix);
    int set = 0;
    for (int g = 0; g <= 5; ++g)
        for (int k = 0; k <= 21; ++k) set += OlvenaKatMatrix[g][k];
    // The total together with the three single checks pins down the whole matrix: exactly these
    // entries are set and no others.
    EXPECT_EQ(set, 3);
    EXPECT_TRUE(OlvenaKatMatrix[0][0]);
    EXPECT_TRUE(OlvenaKatMatrix[5][21]);
    EXPECT_TRUE(OlvenaKatMatrix[2][4]);

    std::vector<TTolva2DataEntry> tolva2 = test::CatalogueRows<TTolva2DataEntry>(
        "tolva2 Modellreihe=6 Artikelname=27 Gruppe=1\n"
        "tolva2 Modellreihe=78 Gruppe=5\n"
        "tolva2 Modellreihe=60 Artikelname=3\n"
        "tolva2 Modellreihe=60 Artikelname=3 Aussenfarbe=9\n"
        "tolva2\n"
        "tolva2 Modellreihe=6\n"
        "tolva2 Modellreihe=6\n",
        test::RowOrder::AsGiven);
    // Rows 5 to 7 each break one limit by one: series 79, group 6 and kind 28. The other two
    // coordinates stay valid, so each limit is tested on its own.
    tolva2[4].SetModellreihe(79);
    tolva2[5].SetGruppe(6);
    tolva2[6].SetArtikelname(28);
    catalogue.Publish(tolva2);
    // Again everything is preset, here 79 * 6 * 28 = 13272 entries, of which three may remain.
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
    // The folder must end in a slash, because the file name is appended to it below without a
    // separator.
    RepositoryFolder = (dir.Path() / "REPS").string() + "/";
    DataFileName = "Data.mem";
    std::filesystem::create_directories(dir.Path() / "REPS");

    test::WriteCatalogueFile(
        RepositoryFolder + DataFileName,
        "olvena Artikelname=2 Gruppe=1\n"
        "olvena Artikelname=9 Aussenfarbe=5 Farbe=5 Front=5 Sockel=1 TiefeCode=1 Griff=1 Gruppe=3\n"
        "tolva2 Modellreihe=19 Artikelname=12 Gruppe=4\n"
        "tolva2 Modellreihe=54 Artikelname=1\n");
    // No matrix Init is called in this test, so the entries checked next can only come from the
    // load itself. Without a loaded file those checks would say nothing, hence the assertion.
    ASSERT_TRUE(DataMemLoad());

    EXPECT_TRUE(OlvenaKatMatrix[1][2]);
    EXPECT_TRUE(OlvenaKatMatrix[3][9]);
    // Kind 9 and group 1 both occur in the file, but in different rows. Only the pairs that stand
    // together in a row may be set.
    EXPECT_FALSE(OlvenaKatMatrix[1][9]);
    EXPECT_TRUE(Tolva2KatMatrix[19][4][12]);
    EXPECT_TRUE(Tolva2KatMatrix[54][0][1]);
    EXPECT_FALSE(Tolva2KatMatrix[54][4][12]);
    EXPECT_TRUE(FindOlvenaKey5(9, 5, 5, 5, 1));
    EXPECT_TRUE(FindTolva2Key2(54, 1));

    // With the file gone the second load has to fail. The entries of the first load are still in
    // the matrices at this moment, so the checks after it show that a failed load removes them
    // too.
    std::filesystem::remove(RepositoryFolder + DataFileName);
    EXPECT_FALSE(DataMemLoad());
    EXPECT_FALSE(OlvenaKatMatrix[3][9]) << "rebuilt from the emptied tables";
    EXPECT_FALSE(Tolva2KatMatrix[19][4][12]);

    // TearDown takes care of the tables and matrices only. These globals are reset here so that
    // the paths of the deleted temporary folder do not reach later tests.
    SeriesAvailability = {};
    RepositoryFolder.clear();
    DataFileName.clear();
}

}  // namespace
}  // namespace kv
