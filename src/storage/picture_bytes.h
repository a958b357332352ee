// The bytes of a picture file that a decoder needs, measured by the picture's own structure: the
// header first, a file shorter than the picture it names refused, and nothing after the picture read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/rep_file.h"

namespace kv {

// A file of a kind measured by no structure of its own is read whole up to this size.
inline constexpr std::uint64_t kMaxUnmeasuredPictureBytes = std::uint64_t{64} << 20;
// The largest side of a bitmap taken (as the texture reader takes).
inline constexpr std::int32_t kMaxPictureSide = 16384;

// The picture of the file served by an open CRepFile (a disk file or an archive entry): a bitmap up
// to the end of its pixels, a JPEG file up to its end-of-image marker, a PNG file up to its last
// chunk, anything else whole when it is no larger than kMaxUnmeasuredPictureBytes. False, with the
// reason and empty bytes, when the file is shorter than its header says, larger than its picture
// can be, or cannot be read.
bool ReadPictureBytes(CRepFile& file, std::vector<std::uint8_t>& bytes, std::string& fault);
// The same for a request served as for the archives (OpenRepFile); false when it is not found.
bool ReadPictureBytes(const std::string& repository, const std::string& path,
                      std::vector<std::uint8_t>& bytes);

}  // namespace kv
