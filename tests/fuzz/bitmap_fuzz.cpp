// Feeds arbitrary bytes to the texture picture reader as a bitmap file: header checks, pixel rows,
// reduction and the conversion of every kind. Whatever the header claims, nothing reads past a buffer,
// and the picture reduced as it is read equals the whole picture reduced at once.
#include <cstdint>
#include <span>
#include <string>

#include "scene/textures/bitmap_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    kv::TBitmapSize size2;
    std::string fault;
    const bool sized = kv::ParseBitmapSize(file, size2, fault);
    kv::TBitmap bitmap;
    if (!kv::ParseBitmap(file, bitmap, fault)) return 0;
    if (!sized || bitmap.size != size2 ||
        bitmap.bgr.size() != std::size_t(bitmap.size.width) * std::size_t(bitmap.size.height) * 3)
        __builtin_trap();  // the buffer fits the picture the header names
    // Large pictures only add time: the reduction and conversions are the same for every size.
    if (bitmap.bgr.size() > 3u * 256u * 256u) return 0;
    for (const kv::TTexturestate kind : {kv::tx_solid, kv::tx_colorkeyed, kv::tx_coloredalpha}) {
        kv::TPreparedPicture picture;
        if (!kv::PrepareTexturePicture(file, kind, static_cast<std::uint8_t>(size % 4), picture, fault))
            __builtin_trap();
        const kv::TBitmapSize out = picture.pixels.size;
        if (out.width < 1 || out.height < 1 || out.width > bitmap.size.width ||
            out.height > bitmap.size.height)
            __builtin_trap();
        // Reduced as it is read, the picture equals the whole picture reduced at once.
        kv::TBitmap whole = bitmap;
        const auto level = kv::FittingLevel(whole.size, static_cast<std::uint8_t>(size % 4));
        if (kind == kv::tx_colorkeyed) kv::KeyBlackToMagenta(whole.size, whole.bgr);
        kv::ReduceBitmap(whole.size, whole.bgr, level, kind == kv::tx_colorkeyed);
        if (whole.size != picture.reduced.size || whole.bgr != picture.reduced.bgr) __builtin_trap();
    }
    return 0;
}
