// Platform services the core reaches through: debugger output, clock, beep and the shell folders.
// Plain C++ interfaces; defaults need no Qt, and tests put recording fakes in their place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv::platform {

// A local calendar time, as the user's clock shows it.
struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The channel a developer watches for diagnostic lines (stderr by default).
class DebugOutput {
public:
    virtual ~DebugOutput() = default;
    virtual void Write(std::string_view line) = 0;
};

// Millisecond clock (monotonic, integer) and the local time of day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t MilliSeconds() = 0;
    virtual LocalDateTime LocalNow() = 0;
};

// The speaker beep.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep(int frequencyHz, int durationMs) = 0;
};

// The per-user folders; each path ends in a separator, or is empty when the shell has none.
class ShellFolders {
public:
    virtual ~ShellFolders() = default;
    virtual std::string AppDataPath() = 0;
    virtual std::string DocumentsPath() = 0;
};

// The services in force. Set...(nullptr) restores the default implementation.
DebugOutput& GetDebugOutput();
Clock& GetClock();
Beeper& GetBeeper();
ShellFolders& GetShellFolders();
void SetDebugOutput(DebugOutput* service);
void SetClock(Clock* service);
void SetBeeper(Beeper* service);
void SetShellFolders(ShellFolders* service);

}  // namespace kv::platform
