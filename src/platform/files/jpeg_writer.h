// JPEG pictures: an RGB picture encoded in memory with libjpeg and written through ReplaceFile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawing/canvas.h"

namespace kv::platform {

// The picture as a baseline JPEG of the quality (1..100, 4:2:0). Empty when the picture is empty or its
// pixels do not match its size, or the encoder fails; error (when given) then says why.
std::vector<std::uint8_t> EncodeJpeg(const RgbPicture& picture, int quality, std::string* error = nullptr);

// Encodes the picture and puts the file in place at once (ReplaceFile): on any failure no temporary
// file is left and an old file stays as it was; false, and error gives the reason alone (the caller
// names the file).
bool WriteJpeg(const std::string& file, const RgbPicture& picture, int quality, std::string* error = nullptr);

}  // namespace kv::platform
