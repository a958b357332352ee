// The search that finds a Tesk3 accessory row again after a change.
#include "catalogue/tesk3/tesk3_zubehoer_finder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "support/catalogue_fixture.h"

namespace kv {
namespace {

// Rows with a distinct value in every byte, so that each compared byte shows.
class Tesk3ZubehoerFinderTest : public ::testing::Test {
protected:
    static TTesk3Zubehoer Row(std::uint8_t mark) { return test::MarkedRow<TTesk3Zubehoer>(mark); }
    static std::int32_t Find(const TTesk3Zubehoer& key) {
        return CTesk3dataZubehoer2().FindEntryIndexforChange(key);
    }
    test::CatalogueScope catalogue;
};

// The compared bytes: name, kind, colour, description and attributes, and the four size words.
constexpr std::size_t kComparedBytes[] = {108, 109, 93, 110, 111, 112, 113, 114,
                                          90,  91,  96, 97,  98,  99,  100, 101};

TEST_F(Tesk3ZubehoerFinderTest, OfTwoEqualRowsTheHigherIsFound) {
    catalogue.Publish<TTesk3Zubehoer>({Row(1), Row(2), Row(3), Row(2), Row(5)});
    EXPECT_EQ(Find(Row(2)), 4);
    EXPECT_EQ(Find(Row(1)), 1);
    EXPECT_EQ(Find(Row(5)), 5);
    EXPECT_EQ(Find(Row(9)), 0);
}

TEST_F(Tesk3ZubehoerFinderTest, ADifferenceInAnyComparedByteMisses) {
    catalogue.Publish<TTesk3Zubehoer>({Row(1), Row(40)});
    for (std::size_t off : kComparedBytes) {
        TTesk3Zubehoer key = Row(40);
        key.bytes[off] ^= 0x80;
        EXPECT_EQ(Find(key), 0) << off;
    }
}

TEST_F(Tesk3ZubehoerFinderTest, BytesNotComparedAreIgnored) {
    catalogue.Publish<TTesk3Zubehoer>({Row(1), Row(40), Row(77)});
    TTesk3Zubehoer key = Row(40);
    for (std::size_t i = 0; i < key.bytes.size(); ++i) {
        bool compared = false;
        for (std::size_t off : kComparedBytes) compared = compared || off == i;
        if (!compared) key.bytes[i] = 0xEE;
    }
    EXPECT_EQ(Find(key), 2);
}

TEST_F(Tesk3ZubehoerFinderTest, AnEmptyTableFindsNothing) {
    EXPECT_EQ(Find(Row(0)), 0);
}

TEST(Tesk3ZubehoerFinderModule, CreatesAndFreesTheFinder) {
    Tesk3ZubehoerFinderModuleInit();
    EXPECT_NE(Tesk3dataZubehoer2, nullptr);
    Tesk3ZubehoerFinderModuleDone();
    EXPECT_EQ(Tesk3dataZubehoer2, nullptr);
}

}  // namespace
}  // namespace kv
