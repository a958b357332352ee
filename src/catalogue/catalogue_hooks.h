// The services of higher layers that the catalogue layer calls. The layer that offers one installs
// it at start-up; until then the least stand-in below answers.
#pragma once

#include <functional>

namespace kv {

struct CatalogueHookTable {
    // The pickers of the main window forget their choices after a catalogue load. The stand-in has
    // no pickers to reset.
    std::function<void()> ResetPickerState = [] {};
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   none: the stand-ins above serve, and tests put their own in place
// (end of the installs)

// The hooks in force.
CatalogueHookTable& CatalogueHooks();
// Puts every hook back to its stand-in.
void ResetCatalogueHooks();

}  // namespace kv
