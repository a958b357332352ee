// The one little-endian codec: every stored number is read and written here, byte by byte, whatever
// the host's byte order.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "base/runtime_error.h"

namespace kv::le {

// The field types the files hold: 8 to 64-bit integers, Single and Double.
template <typename T>
concept Field = (std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 8) ||
                std::is_same_v<T, float> || std::is_same_v<T, double>;

namespace detail {
// The unsigned integer of a field's width, which the bytes are gathered into.
template <typename T>
using Bits =
    std::conditional_t<sizeof(T) == 1, std::uint8_t,
                       std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                          std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

inline void CheckRange(std::size_t size, std::size_t offset, std::size_t width) {
    if (offset > size || size - offset < width) throw ERangeError();
}
}  // namespace detail

// A field at p: sizeof(T) bytes, lowest first. The caller has checked the bounds.
template <Field T>
constexpr T Get(const std::uint8_t* p) noexcept {
    detail::Bits<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<detail::Bits<T>>(detail::Bits<T>{p[i]} << (8 * i));
    return std::bit_cast<T>(bits);
}

template <Field T>
constexpr void Put(std::uint8_t* p, T value) noexcept {
    const auto bits = std::bit_cast<detail::Bits<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// A field at a byte offset of a buffer; a field that does not lie wholly inside is a range error.
template <Field T>
T Get(std::span<const std::uint8_t> bytes, std::size_t offset) {
    detail::CheckRange(bytes.size(), offset, sizeof(T));
    return Get<T>(bytes.data() + offset);
}

template <Field T>
void Put(std::span<std::uint8_t> bytes, std::size_t offset, T value) {
    detail::CheckRange(bytes.size(), offset, sizeof(T));
    Put<T>(bytes.data() + offset, value);
}

// A field at an offset fixed at compile time, checked against the array's size.
template <Field T, std::size_t Off, std::size_t N>
constexpr T Get(const std::array<std::uint8_t, N>& bytes) noexcept {
    static_assert(Off + sizeof(T) <= N, "field outside the buffer");
    return Get<T>(bytes.data() + Off);
}

template <Field T, std::size_t Off, std::size_t N>
constexpr void Put(std::array<std::uint8_t, N>& bytes, T value) noexcept {
    static_assert(Off + sizeof(T) <= N, "field outside the buffer");
    Put<T>(bytes.data() + Off, value);
}

// Appends a field to a byte container (std::vector<std::uint8_t>, std::string).
template <Field T, typename Container>
void Append(Container& out, T value) {
    std::uint8_t b[sizeof(T)];
    Put<T>(b, value);
    for (const std::uint8_t byte : b) out.push_back(static_cast<typename Container::value_type>(byte));
}

}  // namespace kv::le
