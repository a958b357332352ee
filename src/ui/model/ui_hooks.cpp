// The services of later subsystems that the main window's rules call, and their stand-ins.
#include "ui/model/ui_hooks.h"

namespace kv {

UiHookTable& UiHooks() {
    static UiHookTable hooks;
    return hooks;
}

void ResetUiHooks() {
    UiHooks() = UiHookTable{};
}

}  // namespace kv
