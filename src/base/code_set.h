// A compile-time set of small catalogue codes (series, colours, kinds, fronts, handles) for the rule tables,
// and the range test the rules share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace kv {

// A span of codes lo..hi; a single code when hi is left out.
struct CodeSpan {
    int lo;
    int hi;
    constexpr CodeSpan(int code) : lo(code), hi(code) {}  // NOLINT(google-explicit-constructor)
    constexpr CodeSpan(int first, int last) : lo(first), hi(last) {}
};

// A set of codes 0..319 (colour, series, kind, front and handle codes all fit); codes outside are never
// in it.
class CodeSet {
public:
    static constexpr int kSize = 320;

    constexpr CodeSet(std::initializer_list<CodeSpan> spans) {
        for (const CodeSpan& s : spans)
            for (int c = s.lo; c <= s.hi; ++c) bits_[static_cast<std::size_t>(c) / 64] |= Bit(c);
    }
    constexpr bool Contains(int code) const {
        return code >= 0 && code < kSize && (bits_[static_cast<std::size_t>(code) / 64] & Bit(code)) != 0;
    }

private:
    static constexpr std::uint64_t Bit(int c) { return std::uint64_t{1} << (c % 64); }
    std::array<std::uint64_t, kSize / 64> bits_{};
};

// Whether the code lies in lo..hi.
constexpr bool InRange(int code, int lo, int hi) {
    return code >= lo && code <= hi;
}

}  // namespace kv
