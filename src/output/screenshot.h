// Screenshot pictures: a rectangle of the screen picture saved as a JPEG of quality 50 under the first
// free numbered name.
#pragma once

#include <cstdint>
#include <string>

#include "platform/drawing/canvas.h"

namespace kv {

inline constexpr int kScreenshotQualitaet = 50;

// The file name: BaseName without its first ".jpg", then from StartNumber up the first number whose
// file does not exist, then ".jpg"; StartNumber 0 takes no number (and the name is overwritten).
std::string ScreenshotFileName(std::string BaseName, std::int32_t StartNumber);

// The area (0, 0) to (Width, Height) of the source (black beyond it) as a picture.
platform::RgbPicture ScreenshotArea(const platform::RgbPicture& Source, std::int32_t Width,
                                    std::int32_t Height);

// Copies the area of the source and writes it as a JPEG of quality 50 under ScreenshotFileName. A file
// that cannot be written raises EInOutError naming it.
void SaveScreenJpeg(const platform::RgbPicture& Source, const std::string& BaseName, std::int32_t Width,
                    std::int32_t StartNumber, std::int32_t Height);

}  // namespace kv
