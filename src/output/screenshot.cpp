// Screenshot pictures.
#include "output/screenshot.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/runtime_error.h"
#include "base/text/text_helpers.h"
#include "platform/files/jpeg_writer.h"

namespace kv {

// Cuts the top left part out of a screen picture and writes it as a JPEG. SaveScreenJpeg settles
// the file name first, then crops, then writes, and turns a failed write into an exception
// carrying the name and the writer's reason. The steps share no state beyond their arguments; the
// name depends on which files exist at the moment of the call.
std::string ScreenshotFileName(std::string BaseName, std::int32_t StartNumber) {
    if (const std::size_t at = BaseName.find(".jpg"); at != std::string::npos) BaseName.erase(at, 4);
    std::string name = BaseName + ".jpg";
    if (StartNumber != 0) {
        std::int32_t n = StartNumber;
        std::error_code fehler;
        // Start 3 with shot3.jpg present gives shot4.jpg. A failed lookup makes exists answer
        // false, so the loop ends with the name just built.
        do {
            name = BaseName + IntToText(n) + ".jpg";
            ++n;
        } while (std::filesystem::exists(name, fehler));
    }
    return name;
}

platform::RgbPicture ScreenshotArea(const platform::RgbPicture& Source, std::int32_t Width,
                                    std::int32_t Height) {
    platform::RgbPicture area{std::max(Width, 0), std::max(Height, 0), {}};
    area.pixels.assign(static_cast<std::size_t>(area.width) * area.height * 3, 0);
    // A buffer that does not match its stated size is not read at all, and the area stays black.
    const bool sound = Source.pixels.size() == static_cast<std::size_t>(std::max(Source.width, 0)) *
                                                   static_cast<std::size_t>(std::max(Source.height, 0)) * 3;
    if (!sound) return area;
    const std::int32_t columns = std::min(area.width, Source.width);
    // Rows are packed at 3 bytes a pixel, so each side steps by its own width.
    for (std::int32_t row = 0; row < std::min(area.height, Source.height); ++row)
        std::copy_n(Source.pixels.begin() + static_cast<std::ptrdiff_t>(row) * Source.width * 3, columns * 3,
                    area.pixels.begin() + static_cast<std::ptrdiff_t>(row) * area.width * 3);
    return area;
}

void SaveScreenJpeg(const platform::RgbPicture& Source, const std::string& BaseName, std::int32_t Width,
                    std::int32_t StartNumber, std::int32_t Height) {
    const std::string name = ScreenshotFileName(BaseName, StartNumber);
    std::string fehler;
    if (!platform::WriteJpeg(name, ScreenshotArea(Source, Width, Height), kScreenshotQualitaet, &fehler))
        throw EInOutError(name + ": " + fehler);
}

}  // namespace kv
