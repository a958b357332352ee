// Checked fixed arrays with a base index, and overflow-checked integer arithmetic.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "base/runtime_error.h"

namespace kv {

// A fixed array indexed from Lo to Hi inclusive; an index outside raises ERangeError.
// Most tables of the planner are indexed from 1, a few from 0.
template <typename T, long Lo, long Hi>
class CheckedArray {
    static_assert(Hi >= Lo, "empty index range");

public:
    static constexpr long Low = Lo;
    static constexpr long High = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

    constexpr T& operator[](long index) { return items_[Offset(index)]; }
    constexpr const T& operator[](long index) const { return items_[Offset(index)]; }

    static constexpr bool InRange(long index) { return index >= Lo && index <= Hi; }
    static constexpr std::size_t size() { return Count; }

    constexpr void Fill(const T& value) { items_.fill(value); }
    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return items_.data() + Count; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + Count; }
    constexpr T* data() { return items_.data(); }
    constexpr const T* data() const { return items_.data(); }

    friend constexpr bool operator==(const CheckedArray&, const CheckedArray&) = default;

private:
    static constexpr std::size_t Offset(long index) {
        if (!InRange(index)) throw ERangeError();
        return static_cast<std::size_t>(index - Lo);
    }
    // Zeroed by a copy of a value-initialised array: g++ 12 crashes on the brace form when the element
    // type has member initialisers and the owner is built from a default argument's `{}`.
    std::array<T, Count> items_ = std::array<T, Count>();
};

// A value narrowed to a smaller integer type; a value that does not fit raises ERangeError.
template <typename To, typename From>
constexpr To CheckedNarrow(From value) {
    static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
    if (!std::in_range<To>(value)) throw ERangeError();
    return static_cast<To>(value);
}

// A measure in float to whole millimetres: to the nearest integer, ties to even. NaN and a value beyond
// 32 bits raise ERangeError instead of an undefined conversion.
inline std::int32_t CheckedRound(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max()))
        throw ERangeError();
    return static_cast<std::int32_t>(rounded);
}

// Overflow-checked arithmetic on 32-bit integers (and any other integer type).
template <typename T>
constexpr T CheckedAdd(T a, T b) {
    T r{};
    if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow();
    return r;
}
template <typename T>
constexpr T CheckedSub(T a, T b) {
    T r{};
    if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow();
    return r;
}
template <typename T>
constexpr T CheckedMul(T a, T b) {
    T r{};
    if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow();
    return r;
}
// Truncating division; division by zero and MIN / -1 are run-time errors.
template <typename T>
constexpr T CheckedDiv(T a, T b) {
    if (b == 0) throw ERunTimeError("Division by zero");
    if constexpr (std::is_signed_v<T>) {
        if (a == std::numeric_limits<T>::min() && b == -1) throw EIntOverflow();
    }
    return a / b;
}

}  // namespace kv
