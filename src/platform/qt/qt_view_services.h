// The screen cursor over QCursor and the asynchronous wave over QSoundEffect (when Qt Multimedia is
// there; without it, or without an audio device, nothing is played and the caller logs it).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/view_services.h"

namespace kv::platform {

class QtCursor final : public Cursor {
public:
    void Position(std::int32_t& x, std::int32_t& y) override;
    // Wayland lets no program move the pointer: refused there.
    bool SetPosition(std::int32_t x, std::int32_t y) override;
};

class QtWaveSound final : public WaveSound {
public:
    QtWaveSound();
    ~QtWaveSound() override;
    bool PlayAsync(const std::string& file) override;

private:
    struct Effects;
    std::unique_ptr<Effects> effects_;
};

}  // namespace kv::platform
