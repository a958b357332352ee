// The services of later subsystems and windows that the main window's rules call: the gallery's
// previews, the accessory window, the output's lists and exports and the toolbar's windows. The layer
// that offers one installs it at start-up; until then the least stand-in below answers.
#pragma once

namespace kv {

struct UiHookTable {};

// The hooks in force.
UiHookTable& UiHooks();
// Puts every hook back to its stand-in.
void ResetUiHooks();

}  // namespace kv
