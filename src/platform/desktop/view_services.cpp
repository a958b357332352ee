// Default cursor and sound for a program without a windowing layer.
#include "platform/desktop/view_services.h"

namespace kv::platform {
namespace {

// Keeps a cursor position in memory and refuses to play sounds, so view code can run without a
// screen or audio device. Each service sits behind its own pointer and is replaced independently.
class RememberedCursor final : public Cursor {
public:
    void Position(std::int32_t& x, std::int32_t& y) override {
        x = x_;
        y = y_;
    }
    bool SetPosition(std::int32_t x, std::int32_t y) override {
        x_ = x;
        y_ = y;
        return true;
    }

private:
    // Until the first SetPosition the cursor reads as (0, 0).
    std::int32_t x_ = 0, y_ = 0;
};

class NoSound final : public WaveSound {
public:
    bool PlayAsync(const std::string&) override { return false; }
};

RememberedCursor defaultCursor;
NoSound defaultSound;
Cursor* cursor = &defaultCursor;
WaveSound* sound = &defaultSound;

}  // namespace

Cursor& GetCursor() {
    return *cursor;
}

WaveSound& GetWaveSound() {
    return *sound;
}

void SetCursor(Cursor* service) {
    // Null falls back to the default, so GetCursor can dereference without a check.
    cursor = service != nullptr ? service : &defaultCursor;
}

void SetWaveSound(WaveSound* service) {
    sound = service != nullptr ? service : &defaultSound;
}

}  // namespace kv::platform
