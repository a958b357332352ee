// The mouse cursor of the screen and the asynchronous playing of a wave file: the 3D view holds the
// cursor in place during drags and plays the bump sound at limits.
#pragma once

#include <cstdint>
#include <string>

namespace kv::platform {

// The cursor position in screen pixels; putting it elsewhere may be refused by the window system.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void Position(std::int32_t& x, std::int32_t& y) = 0;
    // False when the cursor could not be moved (a window system that forbids it).
    virtual bool SetPosition(std::int32_t x, std::int32_t y) = 0;
};

// Plays a wave file without waiting for its end.
class WaveSound {
public:
    virtual ~WaveSound() = default;
    // False when it cannot be played (no audio device, no file); the caller logs it, nothing else.
    virtual bool PlayAsync(const std::string& file) = 0;
};

// The services in force. Without a windowing layer the cursor is a remembered point that always moves,
// and no sound can be played.
Cursor& GetCursor();
WaveSound& GetWaveSound();
void SetCursor(Cursor* service);  // null restores the default
void SetWaveSound(WaveSound* service);

}  // namespace kv::platform
