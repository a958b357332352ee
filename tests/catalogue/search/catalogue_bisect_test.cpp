// The shared bisection: lower bounds, finds and n-th values stay within rows 1..count.
#include "catalogue/search/catalogue_bisect.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

// Probes a sorted vector (row r at [r - 1]) and fails the test on any probe outside 1..count.
struct Probe {
    // A reference, not a copy: the vector has to outlive the probe.
    const std::vector<int>& rows;
    int key;
    int Compare(std::int32_t r) const {
        EXPECT_GE(r, 1);
        EXPECT_LE(r, static_cast<std::int32_t>(rows.size()));
        // A failed EXPECT only records the error, so at() still has to stop a row outside the
        // vector; r = 0 wraps to a huge index and throws.
        const int v = rows.at(static_cast<std::size_t>(r - 1));
        // The answer places the row against the key: Less means that the row sorts before the key.
        return v < key ? kCompareLess : v == key ? kCompareEqual : kCompareGreater;
    }
};

TEST(CatalogueBisect, FindsEveryRowAndMissesAbsentKeysForEveryCount) {
    for (int count = 0; count <= 37; ++count) {
        std::vector<int> rows;
        // Count 5 gives 10, 10, 20, 20, 30, so an odd count ends in a row without a twin.
        for (int i = 0; i < count; ++i) rows.push_back(10 * (i / 2 + 1));  // duplicates in pairs
        const auto count32 = static_cast<std::int32_t>(count);
        for (int i = 0; i < count; ++i) {
            const Probe p{rows, rows[static_cast<std::size_t>(i)]};
            const std::int32_t r = CatalogueFind(count32, [&](std::int32_t row) { return p.Compare(row); });
            ASSERT_GT(r, 0) << "count " << count << " key " << p.key;
            EXPECT_EQ(rows[static_cast<std::size_t>(r - 1)], p.key);
            // Index 3 holds the second 20; 2 * (3 / 2) + 1 = 3 is the row of the first 20.
            EXPECT_EQ(r, 2 * (i / 2) + 1) << "the first of equal rows";
        }
        // One key below all rows, one in the gap between 10 and 20, one above the last: count 4
        // ends at 20 and asks for 40. Rows start at 1, so 0 is free to mean not found.
        for (int key : {5, 15, 10 * (count / 2 + 2)}) {
            const Probe p{rows, key};
            EXPECT_EQ(CatalogueFind(count32, [&](std::int32_t row) { return p.Compare(row); }), 0);
        }
        const Probe above{rows, 1000000};
        EXPECT_EQ(
            CatalogueLowerBound(count32, [&](std::int32_t r) { return above.Compare(r) != kCompareLess; }),
            count32 + 1)
            << "a key greater than every row";
    }
}

TEST(CatalogueBisect, NthValueCountsExistingValuesAndStopsAtTheTop) {
    const auto exists = [](std::int32_t v) { return v == 3 || v == 7 || v == 8; };
    EXPECT_EQ(NthExistingValue(0, 64, 0, exists), 3)
        << "the smallest existing value, not the first candidate";
    EXPECT_EQ(NthExistingValue(0, 64, 1, exists), 7);
    EXPECT_EQ(NthExistingValue(0, 64, 2, exists), 8);
    // The index counts from 0, so 3 asks for a fourth value where three exist, and the upper limit
    // comes back.
    EXPECT_EQ(NthExistingValue(0, 64, 3, exists), 64);
    EXPECT_EQ(NthExistingValue(0, 64, 0, [](std::int32_t) { return false; }), 64);
}

}  // namespace
}  // namespace kv
