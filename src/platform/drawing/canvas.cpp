// The picture service's default (no windowing layer, no pictures) and UTF-8 counting.
#include "platform/drawing/canvas.h"

namespace kv::platform {
namespace {

class NoPictures final : public PictureService {
public:
    std::unique_ptr<Picture> NewPicture(std::int32_t, std::int32_t) override { return nullptr; }
};

NoPictures defaultPictures;
PictureService* current = &defaultPictures;

}  // namespace

PictureService& GetPictures() {
    return *current;
}
void SetPictures(PictureService* service) {
    current = service ? service : &defaultPictures;
}

std::int32_t Utf8Length(std::string_view text) {
    std::int32_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace kv::platform
