// The display: the default that knows no display.
#include "platform/desktop/display.h"

namespace kv::platform {
namespace {

class NoDisplay final : public Display {
public:
    bool CurrentMode(void*, DisplayMode&) override { return false; }
    std::vector<DisplayMode> SwitchableModes() override { return {}; }
};

NoDisplay defaultDisplay;
Display* current = &defaultDisplay;

}  // namespace

Display& GetDisplay() {
    return *current;
}
void SetDisplay(Display* service) {
    current = service ? service : &defaultDisplay;
}

}  // namespace kv::platform
