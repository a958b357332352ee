// Small strong types for the arguments that builders pass in differing orders, so that a swapped
// argument does not compile.
#pragma once

#include <compare>
#include <cstdint>

namespace kv {

// A texture id of the texture table (1..1600; 0 = no texture).
struct TextureId {
    std::uint16_t value = 0;
    constexpr TextureId() = default;
    constexpr explicit TextureId(std::uint16_t v) : value(v) {}
    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr auto operator<=>(TextureId, TextureId) = default;
};
inline constexpr TextureId kNoTexture{};

// A handle code of the catalogue (0..81).
struct HandleCode {
    std::uint8_t value = 0;
    constexpr HandleCode() = default;
    constexpr explicit HandleCode(std::uint8_t v) : value(v) {}
    friend constexpr auto operator<=>(HandleCode, HandleCode) = default;
};

// The side of a part: left or right (doors, hinges, handles).
enum class Side : std::uint8_t { Left = 0, Right = 1 };

// The number of segments of a round part (cylinders, tubes).
struct SegmentCount {
    std::int32_t value = 0;
    constexpr SegmentCount() = default;
    constexpr explicit SegmentCount(std::int32_t v) : value(v) {}
    friend constexpr auto operator<=>(SegmentCount, SegmentCount) = default;
};

// The number of sweep steps of a bent tube (kept apart from its ring's SegmentCount).
struct SweepSteps {
    std::int32_t value = 0;
    constexpr SweepSteps() = default;
    constexpr explicit SweepSteps(std::int32_t v) : value(v) {}
    friend constexpr auto operator<=>(SweepSteps, SweepSteps) = default;
};

}  // namespace kv
