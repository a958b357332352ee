// The bisection every catalogue search shares. The tables are stored sorted, and each search only
// says how a row compares with its key; probes never leave rows 1..count.
#pragma once

#include <cstdint>

#include "catalogue/search/catalogue_order.h"

namespace kv {

// The first row r of 1..count for which notBelow(r) holds (rows where it holds form the end of the
// table), count + 1 when it holds for none.
template <typename NotBelow>
std::int32_t CatalogueLowerBound(std::int32_t count, NotBelow notBelow) {
    std::int32_t lo = 1, hi = count < 0 ? 1 : count + 1;
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (notBelow(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// A row equal to the key (the first of several), or 0. compare(r) compares row r with the key
// (kCompareLess, kCompareEqual or kCompareGreater).
template <typename Compare>
std::int32_t CatalogueFind(std::int32_t count, Compare compare) {
    const std::int32_t r =
        CatalogueLowerBound(count, [&](std::int32_t row) { return compare(row) != kCompareLess; });
    return r <= count && compare(r) == kCompareEqual ? r : 0;
}

// The n-th (0-based) smallest value v of first..last for which exists(v) holds. Callers ask only
// for values that exist; when fewer exist, the search stops at the top of the range.
template <typename Exists>
std::int32_t NthExistingValue(std::int32_t first, std::int32_t last, std::int32_t n, Exists exists) {
    std::int32_t v = first;
    while (v < last && !exists(v)) ++v;
    for (std::int32_t i = 0; i < n && v < last; ++i) {
        ++v;
        while (v < last && !exists(v)) ++v;
    }
    return v;
}

}  // namespace kv
