// The composition of a Fennor wardrobe, apart from the element so that the door-front builders can take it.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_enums.h"
#include "catalogue/modellreihe.h"

namespace kv {

// Version byte of the composition block; versions 1 and up are read.
inline constexpr std::uint8_t kFennorSchrankVersion = 5;
// Version byte of the pattern inside it; versions 1 to 4 are read.
inline constexpr std::uint8_t kFennorMusterVersion = 4;
inline constexpr std::uint8_t kFennorMusterMax = 15;

// The composition of a Fennor wardrobe: the element's own, and the option block of a gallery candidate.
struct TFennorElementSchrank {
    TModellReihe Modellreihe{};  // 29 or 30
    std::int32_t Breite = 0;     // nominal width, cm: 136, 181, 225, 226, 271 or 316
    std::int32_t Hoehe = 0;      // nominal height, cm
    TFarbe FarbeKorpus{};
    TFarbe FarbeFront1{};
    TFarbe FarbeFront2{};
    std::uint8_t Muster = 0;  // door-front pattern 0..15, 0 none
    std::uint8_t Griff = 0;   // handle code 0..81 (+87 of a row)
    friend bool operator==(const TFennorElementSchrank&, const TFennorElementSchrank&) = default;
};

}  // namespace kv
