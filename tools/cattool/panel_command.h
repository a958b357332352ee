// cattool panel: a series panel's type menu, colour menu, resolved pair and choice cascade down to the
// key record, as the main window's series panel would offer them on the loaded catalogue.
#pragma once

#include <string>
#include <vector>

// args: "panel", FILE.mem, SERIES, choices...; the exit status (0 ok, 1 failed, 2 usage).
int PanelCommand(const std::vector<std::string>& args);
