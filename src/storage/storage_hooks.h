// The services of higher layers that the storage layer calls (the options read and write through
// them). The layer that offers one installs it at start-up; until then a least stand-in answers,
// so every step of the program builds and runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kv {

struct TRaum;

struct StorageHookTable {
    // The stand-ins; the two texture stand-ins share one table of names, new with every table.
    StorageHookTable();

    // The texture id of a picture file in a folder (registered when not known yet; a missing picture
    // still gets an id). The stand-in numbers names from 1 in the order they are asked for.
    std::function<std::int32_t(std::string_view folder, std::string_view fileName, int mode, int bilinear,
                               int level)>
        TextureIdByName;
    // The file name (without folder) of a texture id; empty for an unknown id.
    std::function<std::string(std::int32_t id)> TextureFileName;
    // The main window applies the alignment and insertion options to its controls. Stand-in: nothing.
    std::function<void()> UpdateAfterOptionsLoad;
    // The room of plan slot 1, which the options file stores as the default room; the stand-in
    // answers null (before the plan slots exist the options store their own default room).
    std::function<const TRaum*()> PlanSlot1Room;
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   app/program_main.cpp: UpdateAfterOptionsLoad
//   app/subsystems.cpp: TextureFileName, TextureIdByName
//   planning/chains/plan_slots.cpp: PlanSlot1Room
//   scene/opengl/texture_table.cpp: TextureFileName, TextureIdByName
//   ui/mainwin/main_window.cpp: UpdateAfterOptionsLoad
// (end of the installs)

// The hooks in force.
StorageHookTable& StorageHooks();
// Puts every hook back to its stand-in (with an empty stand-in texture table).
void ResetStorageHooks();

}  // namespace kv
