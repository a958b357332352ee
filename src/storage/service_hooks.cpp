// Services of higher layers that the foundation calls, with their least stand-ins.
#include "storage/service_hooks.h"

#include <vector>

namespace kv {
namespace {

// The stand-in texture table: names in the order first asked for; id = position + 1.
std::vector<std::string>& StandInTextures() {
    static std::vector<std::string> names;
    return names;
}

ServiceHooks StandIns() {
    ServiceHooks hooks;
    hooks.TextureIdByName = [](std::string_view folder, std::string_view fileName, int, int, int) {
        auto& names = StandInTextures();
        // The folder is part of the key, so the same file name in two folders gets two ids. Asking
        // for a known key again returns its first id.
        const std::string key = std::string(folder) + std::string(fileName);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == key) return static_cast<std::int32_t>(i + 1);
        names.push_back(key);
        return static_cast<std::int32_t>(names.size());
    };
    hooks.TextureFileName = [](std::int32_t id) -> std::string {
        auto& names = StandInTextures();
        // Testing for ids below 1 first keeps the cast to an unsigned type from seeing a negative
        // number.
        if (id < 1 || static_cast<std::size_t>(id) > names.size()) return {};
        const std::string& key = names[static_cast<std::size_t>(id - 1)];
        const std::size_t slash = key.find_last_of("\\/");
        return slash == std::string::npos ? key : key.substr(slash + 1);
    };
    hooks.DoRenderNextFrame = [] {};
    hooks.UpdateAfterOptionsLoad = [] {};
    hooks.ResetPickerState = [] {};
    hooks.PlanSlot1Room = []() -> const TRaum* { return nullptr; };
    return hooks;
}

}  // namespace

ServiceHooks& Hooks() {
    static ServiceHooks hooks = StandIns();
    return hooks;
}

void ResetServiceHooks() {
    StandInTextures().clear();
    Hooks() = StandIns();
}

}  // namespace kv
