// Installs both slots of the demo table, one through a reference to it.
#include "demo/demo_hooks.h"

void Install() {
    DemoHooks().Shown = [] {};
    DemoHookTable& demo = DemoHooks();
    demo.Hidden = [] {};
}
