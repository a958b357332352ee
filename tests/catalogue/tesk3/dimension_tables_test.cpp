// Dimension and attribute tables of the Tesk3 family, the shortening limits and the option table.
#include "catalogue/tesk3/dimension_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/tesk3_sonder_table.h"
#include "support/catalogue_fixture.h"

namespace kv {
namespace {

// Pins the catalogue's lookup tables and shortening limits to literal expected values, so a
// changed table entry shows up as a named case. Most tests walk an array of cases, feed each one
// to a lookup taking either plain codes or a built row, and stream the inputs into the failure
// message. The remaining tests set fields on one row step by step, and each later expectation
// depends on the setters before it. Only the last test publishes a catalogue, because it checks
// the shared article table itself.
struct MeasureCase {
    std::int32_t code, index, mm;
};

TEST(DimensionTables, HeightMeasures) {
    // Code 215 returns 2150 at index 5 and at index 40, ten times the code whatever the index.
    // Code 230 has entries of its own: 2224 at index 0, but 0 at index 13. An index of -1 yields 0
    // for code 229 instead of an exception.
    const MeasureCase cases[] = {
        {230, 0, 2224}, {230, 13, 0},    {215, 5, 2150}, {32, 12, 426},  {32, 8, 22},
        {197, 7, 1872}, {211, 11, 434},  {222, 5, 2304}, {239, 1, 2387}, {236, 11, 466},
        {229, -1, 0},   {215, 40, 2150}, {0, 3, 0},
    };
    for (const MeasureCase& c : cases)
        EXPECT_EQ(GetHeightDimension(c.code, c.index), c.mm) << c.code << "/" << c.index;
}

TEST(DimensionTables, WidthMeasures) {
    // The index picks the measure: code 60 gives 616 at index 16 and 600 at index 20. Indices 13
    // and 21 give 0 for code 25, while index 15 gives 16 for code 25 and for 999 alike.
    const MeasureCase cases[] = {
        {50, 18, 0},   {60, 16, 616}, {60, 20, 600}, {25, 15, 16},    {999, 15, 16},
        {25, 14, 247}, {46, 20, 418}, {47, 16, 479}, {102, 14, 1024}, {199, 19, 1898},
        {200, 20, 0},  {90, 18, 878}, {25, 13, 0},   {25, 21, 0},     {60, 21, 0},
    };
    for (const MeasureCase& c : cases)
        EXPECT_EQ(GetWidthDimension(c.code, c.index), c.mm) << c.code << "/" << c.index;
}

TEST(DimensionTables, DepthMeasures) {
    // Code 50 falls back to ten times itself, 500, at index 27 as well as 99. Codes 64 and 45 do
    // not fall back: index 20 and index 38 return 0 for them.
    const MeasureCase cases[] = {
        {45, 33, 0},    {64, 36, 1583}, {50, 27, 500}, {40, 21, 410}, {41, 37, 449},
        {59, 35, 1599}, {60, 21, 602},  {64, 20, 0},   {45, 38, 0},   {50, 99, 500},
    };
    for (const MeasureCase& c : cases)
        EXPECT_EQ(GetDepthDimension(c.code, c.index), c.mm) << c.code << "/" << c.index;
}

// Ten times 300,000,000 is 3,000,000,000, above the 32-bit signed maximum of 2,147,483,647, so the
// conversion has to throw and not wrap.
TEST(DimensionTables, AnUnlistedCodeTooLargeForMillimetresIsAnOverflow) {
    EXPECT_THROW(GetHeightDimension(300'000'000, 0), EIntOverflow);
}

TEST(DimensionTables, DepthTableByIndex) {
    EXPECT_EQ(Tesk3Tiefe(0), -1);
    EXPECT_EQ(Tesk3Tiefe(2), 64);
    EXPECT_EQ(Tesk3Tiefe(9), 70);
    EXPECT_THROW(Tesk3Tiefe(10), ERangeError);
    EXPECT_THROW(Tesk3Tiefe(-1), ERangeError);
}

TEST(DimensionTables, DepthCodeToleratesFiveCentimetresOnlyForTheOlderSeries) {
    struct Case {
        std::uint8_t series;
        std::int32_t depth, code;
    };
    // Depth 63 shows the difference: series 1 takes code 2, whose table depth is 64, while series
    // 7 takes code 7 and already rejects 62. A result of 0 means that no code fits.
    const Case
        cases[] =
            {
                {1, 57, 4}, {1, 63, 2}, {7, 63, 7}, {7, 62, 0}, {1, 59, 4},  {1, 53, 0},
                {3, 40, 3}, {5, 41, 1}, {6, 64, 2}, {2, 70, 0}, {64, 70, 9}, {64, 45, 1},
                {64, 0, 0}, {4, 59, 4}, {7, -1, 0},  // the unused index 0 holds -1 and must never match
            };
    for (const Case& c : cases)
        EXPECT_EQ(
            Tesk3TiefeCode(test::CatalogueRow<TTesk3DataEntry>("", {{"Modellreihe", c.series}}), c.depth),
            c.code)
            << int(c.series) << "/" << c.depth;
}

// Without an override the row's own depth 58 counts; once set, the override 35 wins although 58 is
// still stored.
TEST(DimensionTables, OverriddenSize) {
    TTesk3DataEntry row;
    row.SetTiefeN(58);
    EXPECT_EQ(GetOverriddenSize(row), 58);
    row.SetTiefeOverride(35);
    EXPECT_EQ(GetOverriddenSize(row), 35);
}

TEST(DimensionTables, DoorPanelsWithGlassOrMirror) {
    struct Case {
        std::uint16_t front;
        std::uint8_t anzahl, art, beschreibung, spiegel;
        std::int32_t panels;
    };
    // Front 88 with 12 doors of kind 2 gives 4 panels, and 2 with description 17; front 87,
    // otherwise like the first, gives 0. With front 0 the mirror code decides: 2 and 11 give 2
    // panels, 8 and 12 none.
    const Case cases[] = {
        {84, 2, 1, 0, 0, 1},   {200, 3, 0, 0, 0, 1},   {99, 12, 0, 0, 0, 2}, {150, 20, 0, 0, 0, 4},
        {181, 21, 0, 0, 0, 5}, {119, 22, 0, 0, 0, 6},  {127, 5, 0, 0, 3, 0},  // glass front: mirror ignored
        {88, 12, 2, 0, 0, 4},  {88, 12, 2, 17, 0, 2},  // folding doors double, except description 17
        {87, 12, 0, 0, 0, 0},  {98, 12, 0, 0, 1, 1},   {105, 2, 0, 0, 6, 1}, {143, 2, 0, 0, 3, 4},
        {0, 0, 0, 0, 2, 2},    {0, 0, 0, 0, 11, 2},    {0, 0, 0, 0, 8, 0},   {0, 0, 0, 0, 12, 0},
        {0, 0, 2, 0, 9, 2},    {120, 12, 0, 0, 10, 0},
    };
    for (const Case& c : cases) {
        const auto row = test::CatalogueRow<TTesk3DataEntry>("", {{"Front", c.front},
                                                                  {"TuerenAnzahl", c.anzahl},
                                                                  {"TuerenArt", c.art},
                                                                  {"Beschreibung", c.beschreibung},
                                                                  {"Spiegel", c.spiegel}});
        // The casts to int make the byte fields print as numbers; a std::uint8_t would be streamed
        // as a character.
        EXPECT_EQ(Tesk3TuerenZahl(row), c.panels) << c.front << "/" << int(c.anzahl) << "/" << int(c.spiegel);
    }
}

TEST(DimensionTables, SwingDoors) {
    TTesk3DataEntry row;
    EXPECT_FALSE(Tesk3HasDrehtueren(row));
    row.SetTuerenArt(1);
    EXPECT_TRUE(Tesk3HasDrehtueren(row));
    // Door kind 2 stays set for the three descriptions below: 17 and 3 count as swing doors, 4
    // does not.
    row.SetTuerenArt(2);
    row.SetBeschreibung(17);
    EXPECT_TRUE(Tesk3HasDrehtueren(row));
    row.SetBeschreibung(3);
    EXPECT_TRUE(Tesk3HasDrehtueren(row));
    row.SetBeschreibung(4);
    EXPECT_FALSE(Tesk3HasDrehtueren(row));
}

TEST(DimensionTables, PlinthShorteningIsClampedTo0To50) {
    EXPECT_EQ(LimitSockelkuerzung(-5), 0);
    EXPECT_EQ(LimitSockelkuerzung(70), 50);
    EXPECT_EQ(LimitSockelkuerzung(30), 30);
}

TEST(DimensionTables, HeightShorteningKeepsTheOptionMinimumOr641ForDrawerUnits) {
    TTesk3DataEntry row;
    row.SetHoeheN(223);
    row.SetSchubkasten(4);
    EXPECT_EQ(LimitHoehenkuerzung(row, 5000, 4), 1589);  // 2230 - 641, whatever the option
    EXPECT_EQ(LimitHoehenkuerzung(row, 100, 4), 100);
    EXPECT_EQ(LimitHoehenkuerzung(row, -20, 4), 0);
    row.SetSchubkasten(5);
    EXPECT_EQ(LimitHoehenkuerzung(row, 5000, 4), 1929);  // 2230 - 301
    EXPECT_EQ(LimitHoehenkuerzung(row, 5000, 0), 2230);  // option 0 has no minimum
    // Height code 20 is 200 mm, less than the 301 mm minimum of option 4, so the limit is 0 and
    // not a negative number.
    row.SetHoeheN(20);
    EXPECT_EQ(LimitHoehenkuerzung(row, 5000, 4), 0);  // already below the minimum
    // Options run from 0 to 47, so 48 is the first index past the table.
    EXPECT_THROW(LimitHoehenkuerzung(row, 10, 48), ERangeError);
    row.SetSchubkasten(3);
    EXPECT_THROW(LimitHoehenkuerzung(row, 10, -1), ERangeError);
}

TEST(DimensionTables, WidthAndDepthShorteningKeepTheOptionMinimum) {
    TTesk3DataEntry row;
    row.SetBreiteN(100);
    row.SetTiefeN(58);
    EXPECT_EQ(LimitBreitenkuerzung(row, 900, 13), 400);  // 1000 - 600
    EXPECT_EQ(LimitBreitenkuerzung(row, 300, 13), 300);
    EXPECT_EQ(LimitBreitenkuerzung(row, -1, 13), 0);
    EXPECT_EQ(LimitTiefenkuerzung(row, 900, 26), 170);  // 580 - 410
    EXPECT_EQ(LimitTiefenkuerzung(row, 50, 26), 50);
    row.SetBreiteN(50);
    row.SetTiefeN(30);
    // Option 15 asks for 800 mm but the unit is only 500 mm wide, which leaves nothing to cut.
    EXPECT_EQ(LimitBreitenkuerzung(row, 900, 15), 0);  // 500 < 800
    EXPECT_EQ(LimitTiefenkuerzung(row, 900, 26), 0);   // 300 < 410
    EXPECT_THROW(LimitBreitenkuerzung(row, 10, 48), ERangeError);
    EXPECT_THROW(LimitTiefenkuerzung(row, 10, -1), ERangeError);
}

TEST(Tesk3SonderTabelle, RowsCarryKeysMinimumsAndPrices) {
    EXPECT_EQ(Tesk3SonderTabelle.size(), 48u);
    EXPECT_EQ(Tesk3Sonder(0).modellnummer, "A1000");
    EXPECT_EQ(Tesk3Sonder(0).artikelnummer, "9P01");
    EXPECT_EQ(Tesk3Sonder(0).preis, 5492);
    EXPECT_EQ(Tesk3Sonder(11).preis, -1);
    EXPECT_EQ(Tesk3Sonder(13).minimum, 600);
    EXPECT_EQ(Tesk3Sonder(26).minimum, 410);
    EXPECT_EQ(Tesk3Sonder(39).modellnummer, "");
    EXPECT_EQ(Tesk3Sonder(39).artikelnummer, "");
    EXPECT_EQ(Tesk3Sonder(39).preis, 0);
    EXPECT_EQ(Tesk3Sonder(47).artikelnummer, "9P27");
    EXPECT_EQ(Tesk3Sonder(47).preis, 16900);
    // These index pairs are separate rows sharing one article number, so that number alone does
    // not identify a row. The one spelled-out std::pair fixes the element type for the plain
    // braces after it.
    for (const auto& [a, b] : {std::pair{16, 28}, {17, 29}, {21, 23}, {34, 40}, {35, 43}, {38, 46}})
        EXPECT_EQ(Tesk3Sonder(a).artikelnummer, Tesk3Sonder(b).artikelnummer) << a;
    for (const TTesk3SonderEntry& e : Tesk3SonderTabelle) EXPECT_EQ(e.reserved, 0);
    EXPECT_THROW(Tesk3Sonder(48), ERangeError);
    EXPECT_THROW(Tesk3Sonder(-1), ERangeError);
}

TEST(DimensionTablesModule, DoneFreesTheTesk3ArticleTable) {
    test::CatalogueScope catalogue("tesk3\ntesk3\ntesk3\n");
    // An assertion that stops the test is needed here: with an empty table at the start, the final
    // count of 0 would prove nothing.
    ASSERT_EQ(Tesk3DataArray.Count(), 3);
    DimensionTablesModuleDone();
    EXPECT_EQ(Tesk3DataArray.Count(), 0);
}

}  // namespace
}  // namespace kv
