// plantool list on the sample plan: the cornice lamps and the spacer pair become sets, the sum block
// carries the plan's 3 % discount, and --export writes the text export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

int PlantoolList(const std::string& arguments, std::string& out) {
    return test::RunCommand(
        test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " list " + arguments + " 2>/dev/null"), out);
}

using Row = std::vector<std::string>;

// The tab-separated rows of the output.
std::vector<Row> Rows(const std::string& out) {
    std::vector<Row> rows;
    std::size_t begin = 0;
    while (begin < out.size()) {
        const std::size_t end = std::min(out.find('\n', begin), out.size());
        Row row;
        std::size_t field = begin;
        while (true) {
            const std::size_t tab = out.find('\t', field);
            if (tab == std::string::npos || tab >= end) break;
            row.push_back(out.substr(field, tab - field));
            field = tab + 1;
        }
        row.push_back(out.substr(field, end - field));
        rows.push_back(row);
        begin = end + 1;
    }
    return rows;
}

// Columns of a line row.
enum Column {
    kNumber,
    kQuantity,
    kModel,
    kArticle,
    kUnit,
    kFactor,
    kUnitAfter,
    kTotal,
    kPriceText,
    kMember,
    kError,
    kText,
    kColumns
};

std::vector<Row> LinesWhere(const std::vector<Row>& rows, Column column, const std::string& value) {
    std::vector<Row> found;
    for (const Row& row : rows)
        if (row.size() == kColumns && row[column] == value) found.push_back(row);
    return found;
}

TEST(PlantoolList, TheBedroomsCorniceLampsComeAsASet) {
    std::string out;
    ASSERT_EQ(PlantoolList(std::string(KV_SAMPLE_PLAN) + " --slot 1", out), 0) << out;
    const std::vector<Row> rows = Rows(out);
    const std::vector<Row> members = LinesWhere(rows, kMember, "yes");
    ASSERT_EQ(members.size(), 1u) << out;
    EXPECT_EQ(members[0][kQuantity], "2");
    EXPECT_EQ(members[0][kPriceText], "siehe Set");
    EXPECT_EQ(members[0][kTotal], "0,00");
    const std::vector<Row> sets = LinesWhere(rows, kText, "Set: 2 LED Schrankleuchten");
    ASSERT_EQ(sets.size(), 1u) << out;
    EXPECT_EQ(sets[0][kArticle], "SETLED2");
    EXPECT_EQ(sets[0][kQuantity], "1");
    EXPECT_EQ(sets[0][kTotal], "49,00");
    EXPECT_EQ(sets[0], rows[rows.size() - 3]) << "the set line is the last line";

    // The sum block: 3 % of the sum, toward zero, and what remains.
    const Row& sum = rows[rows.size() - 2];
    const Row& discount = rows[rows.size() - 1];
    ASSERT_EQ(sum.size(), 2u);
    ASSERT_EQ(discount.size(), 4u) << out;
    EXPECT_EQ(sum[0], "sum");
    EXPECT_EQ(discount[0], "discount");
    EXPECT_EQ(discount[1], "3 %");
    const auto cents = [](std::string text) {
        text.erase(text.find(','), 1);
        return std::stoll(text);
    };
    EXPECT_EQ(cents(discount[2]), cents(sum[1]) * 3 / 100);
    EXPECT_EQ(cents(discount[3]), cents(sum[1]) - cents(discount[2]));
}

TEST(PlantoolList, TheGuestRoomsSpacerPairIsOneSetLineAndIsExported) {
    test::TempDir dir;
    const std::string file = dir.File("liste.txt");
    std::string out;
    ASSERT_EQ(PlantoolList(std::string(KV_SAMPLE_PLAN) + " --slot 2 --lang en --export " + file, out), 0)
        << out;
    const std::vector<Row> rows = Rows(out);
    EXPECT_EQ(LinesWhere(rows, kMember, "yes").size(), 2u) << out;
    const std::vector<Row> sets = LinesWhere(rows, kArticle, "SETDL2");
    ASSERT_EQ(sets.size(), 1u) << out;
    EXPECT_EQ(sets[0][kText], "Set: Pack of 2 spacer strips");
    EXPECT_EQ(sets[0][kQuantity], "1");

    const test::Bytes bytes = test::ReadFileBytes(file);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.rfind("K-2022-001" + std::string(30, ' ') + "Familie M\xFCller\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nSETDL2SETDL20001\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("TA900"), std::string::npos) << "the spacers inside the set are not written";
}

// The list is built after its slot's chain check, as the planner's list opens: a row of two wardrobes
// (1992 wide) placed in a room 1994 wide, the room then stored 1990 wide, has every line of the row marked
// in the error column, though its chain stores no error; as placed, none. The row stands in room 2.
TEST(PlantoolList, TheErrorColumnMarksTheLinesOfARowTheRoomNoLongerHolds) {
    test::TempDir dir;
    const std::string rezept = dir.File("rezept.txt"), plan = dir.File("plan.tesk3");
    test::WriteFileText(rezept,
                        "room 4500 3800 2500\nplace 1 K100-2D-WS\n"
                        "room 1994 3800 2500\nplace 1 K100-2D-WS\nplace 1 K100-2D-WS\n");
    std::string out;
    ASSERT_EQ(test::RunCommand(std::string(KV_PLANTOOL_PATH) + " sample " + rezept + " " + plan, out), 0);
    const test::Bytes gebaut = test::ReadFileBytes(plan);
    for (const std::int32_t breite : {1994, 1990}) {
        SCOPED_TRACE(breite);
        test::Bytes bytes = gebaut;
        ASSERT_TRUE(test::RaumBreiteSetzen(bytes, 2500, 1994, 3800, breite));
        test::WriteFileBytes(plan, bytes);
        ASSERT_EQ(PlantoolList(plan + " --slot 2", out), 0) << out;
        const std::vector<Row> rows = Rows(out);
        EXPECT_EQ(LinesWhere(rows, kModel, "K100").size(), 2u) << out;
        EXPECT_EQ(LinesWhere(rows, kError, breite == 1990 ? "no" : "yes").size(), 0u) << out;
        EXPECT_FALSE(LinesWhere(rows, kError, breite == 1990 ? "yes" : "no").empty()) << out;
    }
}

// A damaged file may store any discount; sample writes 0..100 only, so the stored value is made in the
// file. The list shows it as the customer window holds it, within 0..100 %, and its total never goes below
// none.
TEST(PlantoolList, AStoredDiscountIsListedAsTheCustomerWindowHoldsIt) {
    test::TempDir dir;
    const std::string rezept = dir.File("rezept.txt"), plan = dir.File("plan.tesk3");
    test::WriteFileText(rezept,
                        "room 4500 3800 2500\nplace 1 K100-2D-WS\ncommission 7 RABATTPROBE\ndiscount 10\n");
    std::string out;
    ASSERT_EQ(test::RunCommand(std::string(KV_PLANTOOL_PATH) + " sample " + rezept + " " + plan, out), 0);
    const test::Bytes gebaut = test::ReadFileBytes(plan);
    const auto cents = [](std::string text) {
        text.erase(text.find(','), 1);
        return std::stoll(text);
    };
    struct Fall {
        std::int32_t gespeichert;
        std::int32_t prozent;  // the discount listed; 0: no discount row
    };
    constexpr Fall kFaelle[] = {{2147483647, 100}, {101, 100},           {100, 100},
                                {-1, 0},           {-2147483647 - 1, 0}, {10, 10}};
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.gespeichert);
        test::Bytes bytes = gebaut;
        ASSERT_TRUE(test::SonderrabattSetzen(bytes, "RABATTPROBE", f.gespeichert));
        test::WriteFileBytes(plan, bytes);
        ASSERT_EQ(PlantoolList(plan, out), 0) << out;
        const std::vector<Row> rows = Rows(out);
        ASSERT_GE(rows.size(), 2u) << out;
        const Row& sum = rows[rows.size() - (f.prozent > 0 ? 2 : 1)];
        ASSERT_EQ(sum.size(), 2u) << out;
        ASSERT_EQ(sum[0], "sum") << out;
        ASSERT_GT(cents(sum[1]), 0) << out;
        if (f.prozent == 0) continue;
        const Row& discount = rows.back();
        ASSERT_EQ(discount.size(), 4u) << out;
        EXPECT_EQ(discount[1], std::to_string(f.prozent) + " %");
        EXPECT_EQ(cents(discount[2]), cents(sum[1]) * f.prozent / 100);
        EXPECT_EQ(cents(discount[3]), cents(sum[1]) - cents(discount[2]));
        EXPECT_GE(cents(discount[3]), 0) << out;
    }
}

TEST(PlantoolList, RefusesWhatItCannotRead) {
    std::string out;
    EXPECT_EQ(PlantoolList(std::string(KV_SAMPLE_PLAN) + " --flags bogus", out), 2);
    EXPECT_EQ(PlantoolList(std::string(KV_SAMPLE_PLAN) + " --slot 4", out), 2);
    test::TempDir dir;
    EXPECT_EQ(PlantoolList(dir.File("missing.tesk3"), out), 1);
}

}  // namespace
}  // namespace kv
