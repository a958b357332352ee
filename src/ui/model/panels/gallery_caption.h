// The text box under a gallery place: its three caption lines broken into rows only where a word ends,
// in the largest font size at which every word fits the box's width and the rows its height.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The width in pixels of a text (UTF-8) at a font size in pixels.
using TGalerieTextBreite = std::function<std::int32_t(std::string_view text, std::int32_t pixel)>;

// The rows of one caption line in a box `breite` pixels wide. A row ends only where a word ends: at a
// blank (which the break swallows) or after ";" or ","; never inside a word nor after a hyphen ("2-türig"
// stays whole). A word wider than the box stands alone on its row. An empty line gives no row.
std::vector<std::string> GalerieZeilenUmbruch(std::string_view zeile, std::int32_t breite, std::int32_t pixel,
                                              const TGalerieTextBreite& textBreite);

// The font size and rows of a place's box.
struct TGalerieSatz {
    std::int32_t pixel = 0;
    std::vector<std::string> zeilen;
};
inline constexpr std::int32_t kGalerieSchriftGross = 10;  // the box's font size in pixels
inline constexpr std::int32_t kGalerieSchriftKlein = 7;   // the smallest size it shrinks to

// The three lines broken into rows at the largest size from `groesste` (kGalerieSchriftGross unless the
// box found that size too large) down to kGalerieSchriftKlein at which every word fits `breite` and the
// rows (zeilenHoehe each) fit `hoehe`; the smallest size when none does.
TGalerieSatz GalerieMemoSatz(const std::vector<std::string>& lines, std::int32_t breite, std::int32_t hoehe,
                             const TGalerieTextBreite& textBreite,
                             const std::function<std::int32_t(std::int32_t pixel)>& zeilenHoehe,
                             std::int32_t groesste = kGalerieSchriftGross);

}  // namespace kv
