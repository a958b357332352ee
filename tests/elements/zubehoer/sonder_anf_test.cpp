// Tests of the special-manufacture requests: adding, replacing and removing them, the limit of 10, their
// stored block through the RAM drive, and their article lines over a small special-option table.
#include "elements/zubehoer/sonder_anf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/little_endian.h"
#include "base/runtime_error.h"
#include "base/tfile.h"
#include "storage/options.h"
#include "support/block_roundtrip.h"
#include "support/catalogue_fixture.h"
#include "support/log_file.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::Bytes;

// The save and load pair as one value, for the helpers that write, read back and shorten blocks.
const test::BlockCodec<TSonderAnf> kCodec{SonderSave, SonderLoad};

// The entries in use are entries[1] to entries[count], counted from one. Copying just these keeps
// whatever the slots beyond the count still hold out of the comparisons.
std::vector<TSonderAnfEntry> Entries(const TSonderAnf& list) {
    std::vector<TSonderAnfEntry> out;
    for (std::int32_t i = 1; i <= list.count; ++i) out.push_back(list.entries[i]);
    return out;
}

std::vector<std::int32_t> Options(const TSonderAnf& list) {
    std::vector<std::int32_t> out;
    for (const TSonderAnfEntry& e : Entries(list)) out.push_back(e.option);
    return out;
}

// Builds the list through AddSonder, under the same rules as the program's own lists. It uses
// EXPECT because the fatal ASSERT macros cannot stand in a function that returns a value.
TSonderAnf ListOf(const std::vector<TSonderAnfEntry>& entries) {
    TSonderAnf list;
    for (const TSonderAnfEntry& e : entries) EXPECT_TRUE(AddSonder(list, e.option, e.value, e.value2));
    return list;
}

// ---- Adding and removing ----------------------------------------------------------------------------

TEST(SonderAnf, AddingAnOptionAgainOnlyReplacesItsValues) {
    TSonderAnf list;
    EXPECT_TRUE(AddSonder(list, 5, 100, 1900));
    EXPECT_TRUE(AddSonder(list, 7, 1, 0));
    // Option 5 is already first in the list, so it takes the new values there: its place and the
    // count of two stay.
    EXPECT_TRUE(AddSonder(list, 5, 250, 1750));
    EXPECT_EQ(Entries(list), (std::vector<TSonderAnfEntry>{{5, 250, 1750}, {7, 1, 0}}));
}

// Valid options run from 1 to 200. Zero is accepted and ignored, while numbers below zero or above
// 200 throw before the list changes.
TEST(SonderAnf, OptionZeroRecordsNothingAndOptionsOutsideTheTableAreRangeErrors) {
    TSonderAnf list = ListOf({{3, 1, 2}});
    // True means "not refused", not "stored": the list still holds its one entry afterwards.
    EXPECT_TRUE(AddSonder(list, 0, 9, 9));
    // The nearest number on either side of the range, and the lowest value the type can hold.
    for (std::int32_t bad : {-1, 201, std::numeric_limits<std::int32_t>::min()})
        EXPECT_THROW(AddSonder(list, bad, 1, 1), ERangeError) << bad;
    EXPECT_EQ(Entries(list), (std::vector<TSonderAnfEntry>{{3, 1, 2}}));
    // 200 is the last valid option and must still go in.
    EXPECT_TRUE(AddSonder(list, 200, 4, 5));
    EXPECT_EQ(list.count, 2);
}

TEST(SonderAnf, AnEleventhDifferentRequestIsRefusedAndLoggedOnce) {
    const test::LogFileScope log;
    TSonderAnf list;
    for (std::int32_t option = 1; option <= 10; ++option) ASSERT_TRUE(AddSonder(list, option, option, 0));
    const std::vector<TSonderAnfEntry> ten = Entries(list);

    // Option 11 is a valid number, so the refusal comes from the ten entries already there alone.
    EXPECT_FALSE(AddSonder(list, 11, 99, 99));
    EXPECT_EQ(Entries(list), ten) << "the tenth request stays";
    // The message is spelled out here to pin its wording; the check further down uses the
    // constant.
    EXPECT_EQ(log.Lines("USonderAnf.AddSonder: Zuviele verschiedene Sonderanfertigungen!"), 1);

    // A full list still takes new values for an option it holds, without a log line.
    EXPECT_TRUE(AddSonder(list, 10, 7, 8));
    // Entry 10 is overwritten where it stands. The search for an equal option therefore has to
    // come before the check for a full list.
    EXPECT_EQ(list.entries[10], (TSonderAnfEntry{10, 7, 8}));
    EXPECT_EQ(log.Lines(kSonderZuviele), 1);
}

TEST(SonderAnf, RemoveOptionMovesTheLaterEntriesUp) {
    struct Case {
        std::int32_t option;
        std::vector<std::int32_t> left;
    };
    const Case cases[] = {
        {4, {2, 6}},     // the last entry: only the count drops
        {2, {6, 4}},     // the first: the others move up
        {3, {2, 6, 4}},  // not in the list
    };
    for (const Case& c : cases) {
        // The options are out of numerical order on purpose, so that closing the gap cannot be
        // confused with sorting: without 2 the rest must read 6, 4.
        TSonderAnf list = ListOf({{2, 20, 0}, {6, 60, 0}, {4, 40, 0}});
        SonderRemoveOption(list, c.option);
        EXPECT_EQ(Options(list), c.left) << c.option;
    }
    TSonderAnf list = ListOf({{2, 20, 0}, {6, 60, 0}});
    SonderRemoveOption(list, 2);
    EXPECT_EQ(list.entries[1], (TSonderAnfEntry{6, 60, 0})) << "the values move with their option";
    SonderClear(list);
    EXPECT_EQ(list.count, 0);
}

// ---- The special-option table ----------------------------------------------------------------------

// Rows 1..5 of the special-option table: kinds 3, 6, 3, 1, 3; name codes of the text table.
constexpr const char* kSonderRows =
    "sonder Modellnummer=S01 Artikelnummer=HK1 Kennung=Höhenkürzung Name=1 Art=3 Preis=4900\n"
    "sonder Modellnummer=S02 Artikelnummer=WI2 Kennung=Winkel Name=2 Art=6 Preis=2500\n"
    "sonder Modellnummer=S03 Artikelnummer=HK3 Kennung=Kürzung3 Name=3 Art=3 Preis=1900\n"
    "sonder Modellnummer=S04 Artikelnummer=AB4 Kennung=Abschr Name=66 Art=1 Preis=0\n"
    "sonder Modellnummer=S05 Artikelnummer=HK5 Kennung=Kürzung5 Name=200 Art=3 Preis=100\n";

// Loads the five rows above for each test, so that option n of a request is the n-th row of the
// table.
class SonderTableTest : public ::testing::Test {
protected:
    // AsGiven keeps the rows in the order written. In another order the option numbers used by the
    // tests would point at other rows.
    SonderTableTest() { catalogue.Load(kSonderRows, test::RowOrder::AsGiven); }
    // ArticleLines changes the global options (language and metrics); this puts them away after
    // each test, whether or not it has used them.
    ~SonderTableTest() override { OptionsModuleDone(); }

    test::CatalogueScope catalogue;
};

TEST_F(SonderTableTest, RemoveKindTakesOutEveryEntryOfTheKindAndKeepsTheOthersInOrder) {
    // Options 1, 3 and 5 are of kind 3 and stand first, in the middle and last, so the removal has
    // to cope with each place. Options 4 (kind 1) and 2 (kind 6) remain, in list order.
    TSonderAnf list = ListOf({{1, 10, 0}, {4, 40, 0}, {3, 30, 0}, {2, 20, 0}, {5, 50, 0}});
    SonderRemoveKind(list, 3);
    EXPECT_EQ(Entries(list), (std::vector<TSonderAnfEntry>{{4, 40, 0}, {2, 20, 0}}));
    // No row is of kind 9, so nothing is removed.
    SonderRemoveKind(list, 9);
    EXPECT_EQ(Options(list), (std::vector<std::int32_t>{4, 2}));
}

TEST_F(SonderTableTest, ARequestTheCatalogueLacksIsARangeErrorAndChangesNothing) {
    // Option 6 lies within 1 to 200, so AddSonder takes it, although the table ends at row 5. The
    // missing row is noticed only when the list is used.
    TSonderAnf list = ListOf({{1, 10, 0}, {6, 60, 0}});
    EXPECT_THROW(SonderRemoveKind(list, 3), ERangeError);
    // Option 1 is of kind 3 and stands before the bad entry, yet it is still there: the rows have
    // to be looked up for the whole list before the first entry is removed.
    EXPECT_EQ(Options(list), (std::vector<std::int32_t>{1, 6}));
    TArticleList articles;
    EXPECT_THROW(SonderArticleLines(list, articles, {}, false), ERangeError);
    // The same rule for the article lines: neither the line of option 1 nor the specialManufacture
    // mark may be left behind by the failed call.
    EXPECT_EQ(articles.count, 0);
    EXPECT_FALSE(articles.specialManufacture);
}

TEST_F(SonderTableTest, ArticleLines) {
    struct Case {
        TSonderAnfEntry entry;
        const char* model;
        const char* article;
        const char* name;
        const char* kindName;
        const char* text;  // English
        const char* dimension;
        std::int32_t price;
    };
    // The dimension text comes from value2 in tenths of a centimetre: 1900 gives 190.0 cm and 5
    // gives 0.5 cm. It stays empty for a value2 of 0, as with option 3, and for kind 6 even though
    // value2 is 1800 there. kindName stays German while text follows the chosen language.
    const Case cases[] = {
        {{1, 100, 1900},
         "S01",
         "HK1",
         "Höhenkürzung",
         "Abschrägung hinten 1-trg.",
         "Rear bevel, 1-door",
         " 190.0 cm",
         4900},
        {{2, 45, 1800},
         "S02",
         "WI2",
         "Winkel",
         "Abschrägung hinten 2-trg.",
         "Rear bevel, 2-door",
         "",
         2500},  // kind 6
        {{3, 100, 0}, "S03", "HK3", "Kürzung3", "Abschrägung hinten 3-trg.", "Rear bevel, 3-door", "", 1900},
        {{5, 1, 5}, "S05", "HK5", "Kürzung5", "", "", " 0.5 cm", 100},  // a name code the table lacks
    };
    // These are global settings: the language decides the wording of the text field, and METRICS =
    // 1 goes with the centimetre texts expected above.
    Option.LANGUAGE = TLanguage::English;
    Option.METRICS = 1;
    // Run with both values, since the flag has to arrive unchanged on each line added.
    for (const bool error : {false, true}) {
        TSonderAnf list;
        for (const Case& c : cases)
            ASSERT_TRUE(AddSonder(list, c.entry.option, c.entry.value, c.entry.value2));
        TArticleList articles;
        ArticleListAdd(articles);  // a line already there stays as it is
        ArticleListLine(articles, 1).text = "element";
        SonderArticleLines(list, articles, {ALF_Print}, error);
        EXPECT_TRUE(articles.specialManufacture);
        // An ASSERT, because the loop below reads these lines by number: one line from before plus
        // four requests make five.
        ASSERT_EQ(articles.count, 1 + static_cast<std::int32_t>(std::size(cases)));
        EXPECT_EQ(ArticleListLine(articles, 1).text, "element");
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(cases)); ++i) {
            const Case& c = cases[i];
            const TArticleListItem& line = ArticleListLine(articles, i + 2);
            SCOPED_TRACE(c.entry.option);
            EXPECT_EQ(line.quantity, 1);
            EXPECT_EQ(line.modelNumber, c.model);
            EXPECT_EQ(line.articleNumber, c.article);
            EXPECT_EQ(line.name, c.name);
            EXPECT_EQ(line.kindName, c.kindName);
            EXPECT_EQ(line.text, c.text);
            EXPECT_EQ(line.dimensionText, c.dimension);
            EXPECT_EQ(line.unitPrice, c.price);
            EXPECT_EQ(line.calcFactorIndex, CF_Sonder);
            EXPECT_EQ(line.lineKind, 1);
            EXPECT_EQ(line.error, error);
        }
    }
}

TEST_F(SonderTableTest, ArticleLinesOfAFullListGoToTheOverflowLine) {
    TArticleList articles;
    // Starting at 1 adds one line fewer than the maximum and leaves a single free place. Option 1
    // takes it, and option 3 goes to the overflow line.
    for (std::int32_t i = 1; i < kArticleListMaxLines; ++i) ArticleListAdd(articles);
    SonderArticleLines(ListOf({{1, 1, 0}, {3, 1, 0}}), articles, {}, false);
    // The count stays at the maximum; the overflow line is not included in it.
    EXPECT_EQ(articles.count, kArticleListMaxLines);
    EXPECT_EQ(ArticleListLine(articles, kArticleListMaxLines).articleNumber, "HK1");
    EXPECT_TRUE(articles.overflow);
    EXPECT_EQ(articles.overflowLine.articleNumber, "HK3");
}

// ---- The stored block --------------------------------------------------------------------------------

class SonderAnfBlock : public ::testing::Test {
protected:
    // The blocks are written to and read from files on this drive, so it must exist for the whole
    // test.
    test::RamDriveScope drive_;
};

// A block by hand: list version, count, then per entry its version and fields.
struct StoredEntry {
    std::uint8_t version;
    std::int32_t option, value, value2;
};
// The count is written as given, not taken from the entries, so that blocks with a wrong count can
// be made. A list of two version 2 entries takes 1 + 4 + 2 * 13 = 31 bytes.
Bytes Block(std::uint8_t version, std::int32_t count, const std::vector<StoredEntry>& entries) {
    Bytes bytes{version};
    le::Append<std::int32_t>(bytes, count);
    for (const StoredEntry& e : entries) {
        bytes.push_back(e.version);
        le::Append<std::int32_t>(bytes, e.option);
        le::Append<std::int32_t>(bytes, e.value);
        // Only version 1 entries lack the second value. Entries of the invalid versions 0 and 3
        // get it too, so they are refused for their version and not for being too short.
        if (e.version != 1) le::Append<std::int32_t>(bytes, e.value2);
    }
    return bytes;
}

bool Load(TSonderAnf& list, const Bytes& bytes) {
    return test::RamRead(bytes, [&](TFile& f) { return SonderLoad(list, f); });
}

TEST_F(SonderAnfBlock, WritesVersionOneWithVersionTwoEntries) {
    const TSonderAnf list = ListOf({{7, -3, 1900}, {200, 1, 0}});
    EXPECT_EQ(test::RamWritten([&](TFile& f) { return SonderSave(list, f); }),
              Block(1, 2, {{2, 7, -3, 1900}, {2, 200, 1, 0}}));
}

// The lists cover no entry, one entry and the full ten, with the lowest and highest values among
// them.
TEST_F(SonderAnfBlock, RoundTripsByteIdenticalAndFailsAtEveryShorterLength) {
    const TSonderAnf lists[] = {
        TSonderAnf{},
        ListOf({{5, 100, 1900}}),
        ListOf({{1, 1, 1},
                {2, std::numeric_limits<std::int32_t>::min(), -1},
                {3, 0, 0},
                {4, 4, 4},
                {5, 5, 5},
                {6, 6, 6},
                {7, 7, 7},
                {8, 8, 8},
                {9, 9, 9},
                {200, 2, std::numeric_limits<std::int32_t>::max()}}),
    };
    for (const TSonderAnf& list : lists) {
        Bytes written;
        ASSERT_TRUE(test::RoundTripsByteIdentical(list, kCodec, &written)) << list.count;
        // The helper returns the shortened lengths that still loaded; an empty result means that
        // no cut block passes for a whole one.
        EXPECT_EQ(test::AcceptedTruncations(written, kCodec.ReadFresh()), std::vector<std::size_t>{})
            << list.count;
        TSonderAnf copy;
        ASSERT_TRUE(Load(copy, written));
        // Equal bytes alone would not reveal a field that is never written, so the values are
        // compared as well.
        EXPECT_EQ(Entries(copy), Entries(list));
    }
}

TEST_F(SonderAnfBlock, AVersionOneEntryLoadsValuesZero) {
    TSonderAnf list;
    // The 1234 is in the block but is not kept. Its four bytes still have to be read past, or the
    // version 2 entry behind it would start at the wrong place.
    ASSERT_TRUE(Load(list, Block(1, 2, {{1, 9, 1234, 0}, {2, 4, 50, 1800}})));
    EXPECT_EQ(Entries(list), (std::vector<TSonderAnfEntry>{{9, 0, 0}, {4, 50, 1800}}));
}

TEST_F(SonderAnfBlock, DamagedBlocksFailAndLeaveTheListEmpty) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Each block has one thing wrong. Count 11 comes with eleven complete entries, so the limit
    // refuses it and not the end of the data; option 201 follows a good entry, which must not
    // survive the failure either.
    const Case cases[] = {
        {"list version 0", Block(0, 0, {})},
        {"list version 2", Block(2, 1, {{2, 1, 0, 0}})},
        {"count 11", Block(1, 11, std::vector<StoredEntry>(11, {2, 1, 0, 0}))},
        {"count -1", Block(1, -1, {})},
        {"count far above 10", Block(1, std::numeric_limits<std::int32_t>::max(), {})},
        {"entry version 3", Block(1, 1, {{3, 1, 0, 0}})},
        {"entry version 0", Block(1, 1, {{0, 1, 0, 0}})},
        {"option 0", Block(1, 1, {{2, 0, 0, 0}})},
        {"option 201", Block(1, 2, {{2, 1, 0, 0}, {2, 201, 0, 0}})},
        {"option -5 in a version 1 entry", Block(1, 1, {{1, -5, 0, 0}})},
    };
    for (const Case& c : cases) {
        // The list holds an entry before loading, so a count of 0 shows that a failed load empties
        // it and does not keep the old contents.
        TSonderAnf list = ListOf({{1, 2, 3}});
        EXPECT_FALSE(Load(list, c.bytes)) << c.what;
        EXPECT_EQ(list.count, 0) << c.what;
    }
}

}  // namespace
}  // namespace kv
