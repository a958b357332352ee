// JPEG pictures through libjpeg: its fatal errors jump back here instead of ending the program.
#include "platform/files/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <span>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/files/replace_file.h"

namespace kv::platform {
namespace {

// The error manager is the first member, so the pointer libjpeg keeps in cinfo->err is also the
// address of the whole struct, and Abbrechen can cast it back to reach the jump target and the
// text.
struct Fehlerziel {
    jpeg_error_mgr mgr;
    std::jmp_buf sprung;
    char text[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's error_exit, which must not return to its caller. The message is formatted
// before the jump, while cinfo is still intact.
void Abbrechen(j_common_ptr cinfo) {
    auto* ziel = reinterpret_cast<Fehlerziel*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, ziel->text);
    std::longjmp(ziel->sprung, 1);
}

// Only plain values live in this frame, so the jump out of libjpeg leaves nothing undestroyed.
bool Kodieren(const RgbPicture& picture, int quality, unsigned char** out, unsigned long* size, char* text) {
    jpeg_compress_struct cinfo;
    Fehlerziel fehler;
    cinfo.err = jpeg_std_error(&fehler.mgr);
    fehler.mgr.error_exit = Abbrechen;
    fehler.text[0] = '\0';
    // Gives 0 when first passed and 1 after Abbrechen's jump. It stands before
    // jpeg_create_compress because that call can already raise an error.
    if (setjmp(fehler.sprung)) {
        jpeg_destroy_compress(&cinfo);
        std::snprintf(text, JMSG_LENGTH_MAX, "%s", fehler.text);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // With a null *out libjpeg allocates the memory itself; pointer and length are final only
    // after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, out, size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width);
    cinfo.image_height = static_cast<JDIMENSION>(picture.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space set, and resets the quality, so jpeg_set_quality follows it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        // jpeg_write_scanlines advances next_scanline, which ends the loop. Rows lie without
        // padding: at width 100, row 2 starts at byte 600.
        JSAMPROW row = const_cast<JSAMPROW>(picture.pixels.data() + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const RgbPicture& picture, int quality, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::vector<std::uint8_t>{};
    };
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 65500 || picture.height > 65500)
        return fail("a picture of " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                    " pixels cannot be a JPEG");
    // The cast makes the product a size_t, as large pictures exceed int. A 2 x 2 picture needs 12
    // bytes.
    if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height * 3)
        return fail("the picture's pixels do not match its size");
    if (quality < 1 || quality > 100)
        return fail("JPEG quality " + std::to_string(quality) + " is not 1..100");
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    char text[JMSG_LENGTH_MAX] = {};
    const bool ok = Kodieren(picture, quality, &buffer, &size, text);
    std::vector<std::uint8_t> bytes;
    if (ok && buffer) bytes.assign(buffer, buffer + size);
    std::free(buffer);
    if (!ok) return fail(std::string("JPEG encoder: ") + text);
    return bytes;
}

bool WriteJpeg(const std::string& file, const RgbPicture& picture, int quality, std::string* error) {
    const std::vector<std::uint8_t> bytes = EncodeJpeg(picture, quality, error);
    if (bytes.empty()) return false;
    // The error goes in as ReplaceFile's reason, so the text does not name the file.
    return ReplaceFile(file, std::span<const std::uint8_t>(bytes), nullptr, error);
}

}  // namespace kv::platform
