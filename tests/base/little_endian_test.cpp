// The little-endian codec: known byte patterns of every field type, signs, float bit patterns,
// checked offsets and round trips.
#include "base/little_endian.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "support/file_bytes.h"

namespace kv {
namespace {

using test::Bytes;

// The same bits: floats compared this way keep a NaN's payload and the sign of zero.
template <typename T>
bool SameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// One row of the table. The two functions hide the field type behind byte pointers, so a single
// loop can run rows of different types and widths.
struct PatternCase {
    std::string what;
    Bytes bytes;                                     // the stored form
    std::function<void(std::uint8_t*)> put;          // stores the value
    std::function<bool(const std::uint8_t*)> reads;  // the stored form reads back as the value
};

template <typename T>
PatternCase Pattern(const char* what, T value, Bytes bytes) {
    // Both lambdas hold their own copy of the value, because they run long after this call has
    // returned. They get a bare pointer without a length, so the caller must provide sizeof(T)
    // bytes behind it.
    return {what, std::move(bytes), [value](std::uint8_t* p) { le::Put<T>(p, value); },
            [value](const std::uint8_t* p) { return SameBits(le::Get<T>(p), value); }};
}

const std::vector<PatternCase>& Patterns() {
    // Built on the first call and kept, so the returned reference stays valid between tests. A row
    // reads lowest byte first: 1000000 is 0x000F4240 and is stored as 40 42 0F 00.
    static const std::vector<PatternCase> cases = {
        Pattern<std::uint8_t>("Byte", 0xAB, {0xAB}),
        Pattern<std::int8_t>("ShortInt -1", -1, {0xFF}),
        Pattern<std::int8_t>("ShortInt lowest", -128, {0x80}),
        Pattern<std::uint16_t>("Word", 0x1234, {0x34, 0x12}),
        Pattern<std::uint16_t>("Word highest", 0xFFFF, {0xFF, 0xFF}),
        Pattern<std::int16_t>("Smallint -2", -2, {0xFE, 0xFF}),
        Pattern<std::int16_t>("Smallint lowest", -32768, {0x00, 0x80}),
        Pattern<std::int16_t>("Smallint 0x7F80", 0x7F80, {0x80, 0x7F}),
        Pattern<std::uint32_t>("Cardinal", 0x12345678u, {0x78, 0x56, 0x34, 0x12}),
        Pattern<std::uint32_t>("Cardinal top bit", 0x80000001u, {0x01, 0x00, 0x00, 0x80}),
        Pattern<std::int32_t>("Integer -2", -2, {0xFE, 0xFF, 0xFF, 0xFF}),
        Pattern<std::int32_t>("Integer lowest", std::numeric_limits<std::int32_t>::min(), {0, 0, 0, 0x80}),
        Pattern<std::int32_t>("Integer 1000000", 1000000, {0x40, 0x42, 0x0F, 0x00}),
        Pattern<std::uint64_t>("UInt64", 0x0102030405060708u, {8, 7, 6, 5, 4, 3, 2, 1}),
        Pattern<std::int64_t>("Int64 -2", -2, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
        Pattern<std::int64_t>("Int64 lowest", std::numeric_limits<std::int64_t>::min(),
                              {0, 0, 0, 0, 0, 0, 0, 0x80}),
        Pattern<float>("Single 1", 1.0f, {0x00, 0x00, 0x80, 0x3F}),
        Pattern<float>("Single -2.5", -2.5f, {0x00, 0x00, 0x20, 0xC0}),
        Pattern<float>("Single -0", -0.0f, {0x00, 0x00, 0x00, 0x80}),
        Pattern<float>("Single infinity", std::numeric_limits<float>::infinity(), {0x00, 0x00, 0x80, 0x7F}),
        Pattern<float>("Single smallest subnormal", std::numeric_limits<float>::denorm_min(),
                       {0x01, 0, 0, 0}),
        Pattern<float>("Single NaN with payload", std::bit_cast<float>(0x7FC01234u),
                       {0x34, 0x12, 0xC0, 0x7F}),
        Pattern<double>("Double 1", 1.0, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}),
        Pattern<double>("Double -2.5", -2.5, {0, 0, 0, 0, 0, 0, 0x04, 0xC0}),
        Pattern<double>("Double 0.1", 0.1, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}),
        Pattern<double>("Double -0", -0.0, {0, 0, 0, 0, 0, 0, 0, 0x80}),
    };
    return cases;
}

TEST(LittleEndianTest, EveryFieldTypeHasItsStoredBytes) {
    // Offset 3 is aligned for none of the wider types. The longest field, 8 bytes, ends at offset
    // 11 of 16, which leaves filler on both sides to reveal a stray write.
    constexpr std::size_t kAt = 3;
    for (const PatternCase& c : Patterns()) {
        SCOPED_TRACE(c.what);
        // Stored at an odd offset of a filled buffer: exactly the field's bytes change.
        Bytes buffer(16, 0xEE);
        c.put(buffer.data() + kAt);
        Bytes expected(16, 0xEE);
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + kAt);
        EXPECT_EQ(buffer, expected);
        // Reads from the table's bytes, not from the buffer just written, so a matching mistake in
        // Put and Get cannot cancel out.
        EXPECT_TRUE(c.reads(c.bytes.data()));
    }
}

TEST(LittleEndianTest, CheckedOffsetsRefuseAFieldThatDoesNotFit) {
    Bytes bytes = {1, 2, 3, 4, 5, 6};
    // Offset 2 plus 4 bytes ends exactly at the size of 6; offset 3 would need a seventh byte.
    EXPECT_EQ(le::Get<std::uint32_t>(bytes, 2), 0x06050403u);  // the last field that fits
    EXPECT_EQ(le::Get<std::uint8_t>(bytes, 5), 6);
    EXPECT_THROW(le::Get<std::uint32_t>(bytes, 3), ERangeError);
    EXPECT_THROW(le::Get<std::uint8_t>(bytes, 6), ERangeError);
    // The sum of offset and width wraps here: the highest size_t plus 2 is 1, which would look
    // like a fit in 6 bytes. The bounds check must hold without trusting that sum.
    EXPECT_THROW(le::Get<std::uint16_t>(bytes, std::numeric_limits<std::size_t>::max()), ERangeError);
    EXPECT_THROW(le::Get<std::uint8_t>(std::span<const std::uint8_t>(), 0), ERangeError);

    le::Put<std::int16_t>(bytes, 4, -2);
    EXPECT_EQ(bytes, (Bytes{1, 2, 3, 4, 0xFE, 0xFF}));
    EXPECT_THROW(le::Put<std::int16_t>(bytes, 5, 7), ERangeError);
    // The same wrap when writing: the highest size_t minus 2, plus 8, comes to 5.
    EXPECT_THROW(le::Put<double>(bytes, std::numeric_limits<std::size_t>::max() - 2, 1.0), ERangeError);
    EXPECT_EQ(bytes, (Bytes{1, 2, 3, 4, 0xFE, 0xFF})) << "a refused field leaves the buffer as it was";
}

TEST(LittleEndianTest, FixedOffsetsAndAppending) {
    constexpr std::array<std::uint8_t, 5> row = {0, 0x34, 0x12, 0xFE, 0xFF};
    // With the offset as a template argument the read also works in a constant expression, so
    // these two are settled while compiling. Bytes 34 12 at offset 1 give 0x1234, and FE FF at
    // offset 3 give -2.
    static_assert(le::Get<std::uint16_t, 1>(row) == 0x1234);
    static_assert(le::Get<std::int16_t, 3>(row) == -2);
    std::array<std::uint8_t, 5> copy{};
    le::Put<std::uint16_t, 1>(copy, 0x1234);
    le::Put<std::int16_t, 3>(copy, -2);
    // Compares the leading zero too, which neither Put may touch.
    EXPECT_EQ(copy, row);

    std::vector<std::uint8_t> vector = {9};
    std::string text = "BM";
    // Append grows the container by the width of the field behind what it already holds, for a
    // byte vector and a string alike.
    le::Append<std::uint32_t>(vector, 0x11223344);
    le::Append<std::uint16_t>(text, 0xA1B2);
    EXPECT_EQ(vector, (Bytes{9, 0x44, 0x33, 0x22, 0x11}));
    EXPECT_EQ(text, "BM\xB2\xA1");
}

template <typename T>
void CheckRoundTrips() {
    using L = std::numeric_limits<T>;
    // min() and lowest() agree for integers, but for floating types min() is the smallest positive
    // normal value, so lowest() supplies the negative extreme. A third of the maximum gives a
    // mixed bit pattern, such as 85 or 0x55 for an unsigned byte. The cast is needed because
    // dividing the small types yields an int.
    const T values[] = {T(0), T(1), L::min(), L::max(), L::lowest(), static_cast<T>(L::max() / 3)};
    for (const T value : values) {
        std::uint8_t b[sizeof(T)];
        le::Put<T>(b, value);
        // The unary plus turns 8-bit values into int, so a failure prints a number instead of a
        // character.
        EXPECT_TRUE(SameBits(le::Get<T>(b), value)) << +value;
    }
}

TEST(LittleEndianTest, EveryTypeRoundTripsItsExtremes) {
    CheckRoundTrips<std::uint8_t>();
    CheckRoundTrips<std::int8_t>();
    CheckRoundTrips<std::uint16_t>();
    CheckRoundTrips<std::int16_t>();
    CheckRoundTrips<std::uint32_t>();
    CheckRoundTrips<std::int32_t>();
    CheckRoundTrips<std::uint64_t>();
    CheckRoundTrips<std::int64_t>();
    CheckRoundTrips<float>();
    CheckRoundTrips<double>();
}

}  // namespace
}  // namespace kv
