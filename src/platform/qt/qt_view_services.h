// The screen cursor over QCursor, the asynchronous wave over QSoundEffect (when Qt Multimedia is
// there; without it, or without an audio device, nothing is played and the caller logs it), and the
// desktop's shell over QDesktopServices.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/desktop/shell.h"
#include "platform/desktop/view_services.h"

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

// Opens a file with the desktop's program for it (xdg-open and its kin).
class QtShell final : public Shell {
public:
    bool OpenDocument(const std::string& file) override;
};

}  // namespace kv::platform
