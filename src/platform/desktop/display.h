// The display the program runs on: its current mode. Modes are never switched on Linux desktops,
// so the layer only reports what is there.
#pragma once

#include <vector>

namespace kv::platform {

struct DisplayMode {
    int width = 0, height = 0, bits = 0;
    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

class Display {
public:
    virtual ~Display() = default;
    // The mode of the display that shows the window; false when it cannot be told.
    virtual bool CurrentMode(void* window, DisplayMode& mode) = 0;
    // The modes that a switch could test, in the platform's numbering; empty where switching is
    // not possible.
    virtual std::vector<DisplayMode> SwitchableModes() = 0;
};

// The service in force; the default knows no display.
Display& GetDisplay();
void SetDisplay(Display* service);  // null restores the default

}  // namespace kv::platform
