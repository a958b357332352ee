// The bytes of a catalogue row that are not zero, by offset: a key record's fields stated in a test
// as {{108, 1}, {110, 4}, ...}, whatever else the row's layout holds.
#pragma once

#include <cstddef>
#include <map>

namespace kv::test {

using RowBytesMap = std::map<int, int>;

template <typename Row>
RowBytesMap NonZeroBytes(const Row& row) {
    RowBytesMap out;
    for (std::size_t i = 0; i < Row::Size; ++i)
        if (row.bytes[i] != 0) out[static_cast<int>(i)] = row.bytes[i];
    return out;
}

}  // namespace kv::test
