// What a test reads of a JPEG file's bytes without decoding it.
#pragma once

#include <cstddef>

#include "support/file_bytes.h"

namespace kv::test {

// The first value of the first quantisation table (the luminance DC step, 6 at quality 80); -1 when the
// bytes hold no table before the first marker that is not one.
inline int FirstLuminanceQuantiser(const Bytes& bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return -1;
    // Each marker: FF, its code, a 16-bit length that counts itself; the table follows the DQT's
    // precision and number byte.
    std::size_t i = 2;
    while (i + 5 < bytes.size() && bytes[i] == 0xFF) {
        if (bytes[i + 1] == 0xDB) return bytes[i + 5];
        i += 2 + (static_cast<std::size_t>(bytes[i + 2]) << 8 | bytes[i + 3]);
    }
    return -1;
}

}  // namespace kv::test
