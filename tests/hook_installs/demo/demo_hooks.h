// A hook table whose install list misses the slot that app/installs.cpp sets.
#pragma once

#include <functional>

struct DemoHookTable {
    std::function<void()> Shown = [] {};
    std::function<void()> Hidden = [] {};
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   app/installs.cpp: Shown
// (end of the installs)

DemoHookTable& DemoHooks();
