// What the output layer reads of later windows: the sliding-door assistant's room measurements. The
// layer that offers one installs it at start-up; until then the least stand-in below answers.
#pragma once

#include <functional>
#include <string>

namespace kv {

// The room measurements of the sliding-door assistant's dimensions step, as typed when it was confirmed
// with OK: the room height and the room width, each measured at three places.
struct TSchiebetuerenRaummasse {
    bool ST = false;  // the step was confirmed once (nothing sets it back)
    std::string RH_1, RH_2, RH_3;
    std::string RB_1, RB_2, RB_3;
    friend bool operator==(const TSchiebetuerenRaummasse&, const TSchiebetuerenRaummasse&) = default;
};

struct OutputHookTable {
    // The assistant's confirmed measurements. Stand-in: no assistant, nothing confirmed.
    std::function<TSchiebetuerenRaummasse()> SchiebetuerenRaummasse = [] {
        return TSchiebetuerenRaummasse{};
    };
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   app/program_main.cpp: SchiebetuerenRaummasse
// (end of the installs)

// The hooks in force.
OutputHookTable& OutputHooks();
// Puts every hook back to its stand-in.
void ResetOutputHooks();

}  // namespace kv
