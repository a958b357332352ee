// The series enumeration: stored form, names, available series, chain compatibility, word-pool lists.
#include "catalogue/modellreihe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "support/catalogue_fixture.h"
#include "support/file_fixture.h"

namespace kv {
namespace {

using test::Bytes;

// Blocks go in as raw bytes through OpenWith and saves come back as raw bytes from Written, so the
// tests can compare the exact stored form.
class ModellReiheFileTest : public test::FileFixture {
protected:
    // Reads a block into a series that holds TMRPalvo before.
    bool Load(const Bytes& bytes, TModellReihe& series) {
        // Palvo is neither the zero the callers start from nor an expected result in the version
        // table below. A failed read that wrote something and a successful read that wrote nothing
        // would therefore both show.
        series = TMRPalvo;
        TFile f;
        OpenWith(f, bytes);
        return LoadModellReihe(f, series);
    }
};

// The stored value is signed, so -1 is also tried as an input. As a result, -1 can stand for
// failure because ordinals start at 0.
struct StoredCase {
    std::uint8_t version;
    std::int32_t value;
    int expected;  // -1: the load fails
};

TEST_F(ModellReiheFileTest, OlderVersionsAreRenumberedAndValuesOutsideTheirRangeFail) {
    // The rows sit on both sides of each jump in the numbering. In version 30, 66 keeps its number
    // and 67 becomes 68, so 77 ends at 78 and 78 is out of range. Version 29 moves up by two from
    // 66 on. Version 28 jumps several times: 34 becomes 35, 36 becomes 38, 64 becomes 68 and 65
    // becomes 78. Version 27 has one value less and takes 64 straight to 78. Versions 0, 26 and 32
    // are refused even with the value 0, which version 31 accepts.
    const StoredCase cases[] = {
        {31, 0, 0},   {31, 78, 78}, {31, 79, -1}, {31, -1, -1},                              //
        {30, 66, 66}, {30, 67, 68}, {30, 77, 78}, {30, 78, -1},                              //
        {29, 65, 65}, {29, 66, 68}, {29, 76, 78}, {29, 77, -1},                              //
        {28, 33, 33}, {28, 34, 35}, {28, 35, 36}, {28, 36, 38}, {28, 63, 65}, {28, 64, 68},  //
        {28, 65, 78}, {28, 66, -1},                                                          //
        {27, 34, 35}, {27, 63, 65}, {27, 64, 78}, {27, 65, -1},                              //
        {26, 0, -1},  {32, 0, -1},  {0, 0, -1},
    };
    for (const StoredCase& c : cases) {
        TModellReihe series{};
        const bool ok = Load(test::VersionedBlock(c.version, c.value), series);
        // The version is streamed as an int because a uint8_t would be printed as a character.
        EXPECT_EQ(ok, c.expected >= 0) << int(c.version) << "," << c.value;
        // A failed read leaves the series as it was.
        EXPECT_EQ(int(series), ok ? c.expected : int(TMRPalvo)) << int(c.version) << "," << c.value;
    }
}

TEST_F(ModellReiheFileTest, ATruncatedBlockFailsAndLeavesTheSeries) {
    TModellReihe series{};
    // The block ends after the version byte and two more bytes. The value 3 would be valid in
    // version 31, so the short length alone has to cause the failure.
    EXPECT_FALSE(Load({31, 3, 0}, series));
    EXPECT_EQ(series, TMRPalvo);
    EXPECT_FALSE(Load({}, series));
    EXPECT_EQ(series, TMRPalvo);
}

TEST_F(ModellReiheFileTest, SavesVersion31AndTheOrdinalAndReadsEveryValueBack) {
    // This pins the exact bytes. The round trip below would still pass if saving and loading
    // agreed on a different layout.
    EXPECT_EQ(Written([](TFile& f) { return SaveModellReihe(f, TMRPlannerIntern); }),
              test::VersionedBlock(31, 78));
    for (int s = 0; s < kModellReiheCount; ++s) {
        const Bytes bytes = Written([s](TFile& f) { return SaveModellReihe(f, TModellReihe(s)); });
        TModellReihe back{};
        // Load presets Palvo, so for that one ordinal the comparison below could not tell a read
        // from a failure; the returned flag has to be checked too.
        ASSERT_TRUE(Load(bytes, back)) << s;
        EXPECT_EQ(int(back), s);
    }
}

TEST(ModellReiheName, NamesWithSharedAndEmptyEntries) {
    EXPECT_EQ(ModellReiheName(TMRNix), "");
    EXPECT_EQ(ModellReiheName(TMRPlannerIntern), "");
    EXPECT_EQ(ModellReiheName(TMRTesk3Classic), "Tesk3Classic");
    EXPECT_EQ(ModellReiheName(TMRVantroSchraenke), "Vantro Schr\xC3\xA4nke");
    // The literal is split because a hex escape takes in all hex digits that follow it, and the
    // letters b and e are hex digits. The n after the escape in the name above is not one, so that
    // name needs no split.
    EXPECT_EQ(ModellReiheName(TMRVantroBeimoebel),
              "Vantro Beim\xC3\xB6"
              "bel");
    EXPECT_EQ(ModellReiheName(TMRZenta3AZ), "AZ Zenta 3");
    EXPECT_EQ(ModellReiheName(TMRWennsbyAZ), "Wennsby Ankleidezimmer");
    EXPECT_EQ(ModellReiheName(TMRBrisal5), "Brisal 5.0");
    // Two series may share a name, so a name cannot be turned back into a single series.
    EXPECT_EQ(ModellReiheName(TMRZenta6), "Ulmora");
    EXPECT_EQ(ModellReiheName(TMRUlmora), "Ulmora");
    EXPECT_EQ(ModellReiheName(TMRAmbrix), "Ambrix");
    EXPECT_EQ(ModellReiheName(TMRAmbrixNeu), "Ambrix");
    EXPECT_EQ(ModellReiheName(TMRBarsko), "Barsko/Barsko-Plus");
    // An ordinal past the last series gives an empty name, not an error.
    EXPECT_EQ(ModellReiheName(TModellReihe(200)), "");
    // Within the valid range only 0 and 78 are nameless, so the loop leaves out both ends.
    for (int s = 1; s < 78; ++s) EXPECT_FALSE(ModellReiheName(TModellReihe(s)).empty()) << s;
}

// Source lines of one table, a row of each series.
std::string SeriesLines(std::string_view table, std::initializer_list<int> series) {
    std::string lines;
    // For the table tolva2 and the series 6 and 77 this gives the lines "tolva2 Modellreihe=6" and
    // "tolva2 Modellreihe=77". Each ends in a line break, so the text for several tables can
    // simply be joined.
    for (int s : series) lines += std::string(table) + " Modellreihe=" + std::to_string(s) + "\n";
    return lines;
}

// The catalogue tables are globals: each test starts and ends with them empty.
class AvailableSeriesTest : public ::testing::Test {
protected:
    // The list ascends by ordinal whatever the row order, so the expected lists below are written
    // that way.
    std::vector<int> Available() const {
        std::vector<int> list;
        for (int s = 0; s < kModellReiheCount; ++s)
            if (avail.available[s]) list.push_back(s);
        return list;
    }

    test::CatalogueScope catalogue;
    TSeriesAvailability avail;
};

TEST_F(AvailableSeriesTest, OnlyTheCurrentRangeSurvivesFromEveryArticleTable) {
    // The rows keep the given order so that two of them can be overwritten by number below. Rows
    // count from 1: general row 6 and tesk3 row 4 are the last of their tables and hold 0 until
    // then. The repeated 29 must appear once in the result, and 1, 5, 6, 7 and 13 not at all.
    catalogue.Publish(SeriesLines("general", {5, 29, 29, 66, 13, 0}) + SeriesLines("tesk3", {1, 64, 7, 0}) +
                          SeriesLines("tolva2", {6, 77, 78}),
                      test::RowOrder::AsGiven);
    // Codes beyond the series of the source format, as a damaged file may hold them.
    DataElementArray[6].SetModellreihe(200);
    Tesk3DataArray[4].SetModellreihe(250);
    // Stale flags from an earlier catalogue must not survive.
    avail.available[70] = true;
    // Series 70 can be offered when a row names it, as the delivery button test shows. It
    // disappears here only if the build clears the old flags.
    AvailableSeriesBuild(avail);
    EXPECT_EQ(Available(), (std::vector<int>{29, 64, 66, 77, 78}));
}

TEST_F(AvailableSeriesTest, AGeneralTableOfOnlyPalvoRowsOffersNothing) {
    catalogue.Publish(SeriesLines("general", {5, 5, 5}));
    AvailableSeriesBuild(avail);
    EXPECT_TRUE(Available().empty());
    // Delivery forms are assigned even with nothing loaded, so this answer has to depend on the
    // availability flags as well.
    EXPECT_TRUE(NoSeriesWithDeliveryForm(avail, kDeliveryMontiert));
    EXPECT_TRUE(NoSeriesWithDeliveryForm(avail, kDeliveryZerlegt));
}

TEST_F(AvailableSeriesTest, OlvenaRowsDoNotMakeOlvenaAvailable) {
    catalogue.Publish("olvena\nolvena\n");
    AvailableSeriesBuild(avail);
    EXPECT_FALSE(avail.available[TMROlvena]);
    EXPECT_TRUE(Available().empty());
}

TEST_F(AvailableSeriesTest, DeliveryFormsAreFixedBySeries) {
    // The tables are empty here, which shows that the forms do not depend on loaded rows.
    AvailableSeriesBuild(avail);
    std::vector<int> montiert, zerlegt;
    for (int s = 0; s < kModellReiheCount; ++s) {
        if (avail.deliveryForm[s] == kDeliveryMontiert) montiert.push_back(s);
        if (avail.deliveryForm[s] == kDeliveryZerlegt) zerlegt.push_back(s);
    }
    EXPECT_EQ(montiert, (std::vector<int>{64, 70, 74, 75, 76, 77}));
    // Series 78 is in neither list, so a series can be available, as 78 is in the first test,
    // without having a delivery form.
    EXPECT_EQ(zerlegt, (std::vector<int>{29, 30, 34, 37, 63, 66, 67, 68, 69, 71, 72, 73}));
}

TEST_F(AvailableSeriesTest, SelectableByTheDeliveryButtonThatIsDown) {
    catalogue.Publish(SeriesLines("general", {29, 70, 34}));  // 34 is flat-packed but not in the range
    AvailableSeriesBuild(avail);
    struct Case {
        TModellReihe series;
        bool montiert, zerlegt, selectable;
    };
    // A series must be available and the button of its own form must be down. Fennor passes with
    // zerlegt only and TESK5 with montiert only; with no button down neither does. Ordinal 120
    // lies beyond the last series and must be refused even with both buttons down.
    const Case cases[] = {
        {TMRFennor, false, true, true},         {TMRFennor, true, false, false},
        {TMRFennor, false, false, false},       {TMRTESK5, true, false, true},
        {TMRTESK5, false, true, false},         {TMRTESK5, false, false, false},
        {TMRTelvaNeu, false, true, false},      {TMRVirlo, true, true, false},  // not available
        {TModellReihe(120), true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSeriesSelectable(avail, c.series, c.montiert, c.zerlegt), c.selectable)
            << int(c.series) << " " << c.montiert << c.zerlegt;
    EXPECT_FALSE(NoSeriesWithDeliveryForm(avail, kDeliveryMontiert));
    EXPECT_FALSE(NoSeriesWithDeliveryForm(avail, kDeliveryZerlegt));
}

TEST_F(AvailableSeriesTest, NoSeriesWithOneFormWhileTheOtherIsOffered) {
    catalogue.Publish(SeriesLines("general", {66, 67}));
    AvailableSeriesBuild(avail);
    // 66 and 67 are both flat-packed, so the assembled form has no available series although six
    // series are assigned to it.
    EXPECT_TRUE(NoSeriesWithDeliveryForm(avail, kDeliveryMontiert));
    EXPECT_FALSE(NoSeriesWithDeliveryForm(avail, kDeliveryZerlegt));
}

TEST(SeriesCompatible, FollowsTheMarkedElementsSeriesAndIsNotSymmetric) {
    struct Case {
        int marked, added;
        bool compatible;
    };
    // Pairs listed both ways round show the direction: 59 may be added to a marked 15, but 15 not
    // to a marked 59. Others, such as 1 and 3, 13 and 20 or 66 and 67, go both ways.
    const Case cases[] = {
        {59, 15, false}, {15, 59, true}, {15, 64, true},  {64, 15, false}, {64, 70, true},  {70, 64, false},
        {70, 70, true},  {0, 0, true},   {5, 5, true},    {5, 16, false},  {1, 3, true},    {3, 1, true},
        {1, 4, false},   {13, 20, true}, {20, 13, true},  {20, 59, false}, {13, 64, false}, {14, 13, true},
        {59, 64, true},  {64, 59, true}, {64, 13, false}, {24, 28, true},  {28, 29, false}, {69, 38, true},
        {38, 69, true},  {40, 45, true}, {45, 46, false}, {47, 62, true},  {62, 53, true},  {53, 54, false},
        {66, 67, true},  {67, 66, true}, {66, 68, false}, {29, 30, false}, {65, 71, false},
    };
    // This availability is never built from a catalogue, so the expected answers hold without a
    // single loaded row.
    const TSeriesAvailability avail;
    for (const Case& c : cases)
        EXPECT_EQ(SeriesCompatible(avail, TModellReihe(c.marked), TModellReihe(c.added)), c.compatible)
            << c.marked << " <- " << c.added;
}

// The word pool is a global: each test starts and ends with it empty.
class IndexPoolTest : public ::testing::Test {
protected:
    IndexPoolTest() {
        // Twenty entries stay far below kWortpoolCapacity, so the end of the loaded pool and the
        // capacity can be tested as two separate limits.
        Wortpool.assign(20, 0);
        for (int i = 1; i <= 20; ++i)
            Wortpool[std::size_t(i - 1)] = std::uint16_t(100 + i);  // entry i holds 100 + i
    }
    ~IndexPoolTest() override { ModellreiheModuleDone(); }
};

TEST_F(IndexPoolTest, AListNamesItsEntriesFromStart) {
    // A list is a start and a count, and item i is pool entry start + i - 1. Item 5 from start 10
    // is entry 14, which holds 114.
    const TIndexPoolList list{10, 3};
    EXPECT_EQ(IndexPoolItem(list, 1), 110);
    EXPECT_EQ(IndexPoolItem(list, 3), 112);
    EXPECT_EQ(IndexPoolItem(list, 5), 114);  // beyond the count, still inside the pool
    for (std::uint16_t v : {110, 111, 112}) EXPECT_TRUE(IndexPoolContains(list, v)) << v;
    // 109 and 113 are the entries just before and just after the list, so a range one too wide on
    // either side would show.
    for (std::uint16_t v : {109, 113, 0}) EXPECT_FALSE(IndexPoolContains(list, v)) << v;
}

TEST_F(IndexPoolTest, ACountOfZeroContainsNothingWhateverItsStart) {
    // With a count of 0 the pool is not consulted. Entry 10 does hold 110, yet it is not found,
    // and the starts 0 and 65535 raise no error although neither is a valid entry.
    EXPECT_FALSE(IndexPoolContains({10, 0}, 110));
    EXPECT_FALSE(IndexPoolContains({0, 0}, 0));
    EXPECT_FALSE(IndexPoolContains({65535, 0}, 0));
}

TEST_F(IndexPoolTest, EntriesOutsideTheCapacityOrTheLoadedPoolAreRangeErrors) {
    EXPECT_THROW(IndexPoolItem({0, 1}, 1), ERangeError);  // entry 0
    EXPECT_EQ(IndexPoolItem({10, 1}, 0), 109);            // entry 9 is fine ...
    EXPECT_THROW(IndexPoolItem({1, 1}, 0), ERangeError);  // ... entry 0 is not
    // The entry number works out as 1 - 5 - 1 = -5. It has to stay negative and be refused, not
    // wrap round to a large entry.
    EXPECT_THROW(IndexPoolItem({1, 1}, -5), ERangeError);
    EXPECT_THROW(IndexPoolItem({20, 1}, 2), ERangeError);  // entry 21: past the loaded pool
    EXPECT_THROW(IndexPoolContains({0, 2}, 999), ERangeError);
    // 999 is not in the pool, so the search passes entries 19 and 20 without a match and reaches
    // 21, which raises.
    EXPECT_THROW(IndexPoolContains({19, 3}, 999), ERangeError);
    // With the pool filled to its capacity, entry 65000 is the last valid one, and 65001 fails
    // although it still fits in 16 bits.
    Wortpool.assign(kWortpoolCapacity, 7);
    EXPECT_EQ(IndexPoolItem({65000, 1}, 1), 7);
    EXPECT_THROW(IndexPoolItem({65000, 1}, 2), ERangeError);  // entry 65001
    EXPECT_THROW(IndexPoolContains({64999, 3}, 999), ERangeError);
}

TEST(ModellreiheModule, DoneFreesTheWordPool) {
    Wortpool.assign(5, 1);
    ModellreiheModuleDone();
    EXPECT_TRUE(Wortpool.empty());
    // Entry 1 was valid before the call, so the error shows that the check uses the current pool
    // size.
    EXPECT_THROW(IndexPoolItem({1, 1}, 1), ERangeError);
}

}  // namespace
}  // namespace kv
