// Services of higher layers that the foundation calls. Each layer installs its own at start-up;
// until then a least stand-in answers, so every step of the program builds and runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kv {

struct TRaum;

struct ServiceHooks {
    // The texture id of a picture file in a folder (registered when not known yet; a missing picture
    // still gets an id). The stand-in numbers names from 1 in the order they are asked for.
    std::function<std::int32_t(std::string_view folder, std::string_view fileName, int mode, int bilinear,
                               int level)>
        TextureIdByName;
    // The file name (without folder) of a texture id; empty for an unknown id.
    std::function<std::string(std::int32_t id)> TextureFileName;
    // The main window draws a new frame at the next tick of its render timer.
    std::function<void()> DoRenderNextFrame;
    // The main window applies the alignment and insertion options to its controls.
    std::function<void()> UpdateAfterOptionsLoad;
    // The pickers of the main window forget their choices after a catalogue load.
    std::function<void()> ResetPickerState;
    // The room of plan slot 1, which the options file stores as the default room; null before the
    // plan slots exist (the options then store their own default room).
    std::function<const TRaum*()> PlanSlot1Room;
};

// The hooks in force.
ServiceHooks& Hooks();
// Puts every hook back to its stand-in (and empties the stand-in texture table).
void ResetServiceHooks();

}  // namespace kv
