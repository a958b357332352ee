// The services of higher layers that the storage layer calls, with their least stand-ins.
#include "storage/storage_hooks.h"

#include <memory>
#include <vector>

namespace kv {

StorageHookTable::StorageHookTable() {
    // The stand-in texture table: names in the order first asked for; id = position + 1.
    const auto names = std::make_shared<std::vector<std::string>>();
    TextureIdByName = [names](std::string_view folder, std::string_view fileName, int, int, int) {
        const std::string key = std::string(folder) + std::string(fileName);
        for (std::size_t i = 0; i < names->size(); ++i)
            if ((*names)[i] == key) return static_cast<std::int32_t>(i + 1);
        names->push_back(key);
        return static_cast<std::int32_t>(names->size());
    };
    TextureFileName = [names](std::int32_t id) -> std::string {
        if (id < 1 || static_cast<std::size_t>(id) > names->size()) return {};
        const std::string& key = (*names)[static_cast<std::size_t>(id - 1)];
        const std::size_t slash = key.find_last_of("\\/");
        return slash == std::string::npos ? key : key.substr(slash + 1);
    };
    UpdateAfterOptionsLoad = [] {};
    PlanSlot1Room = []() -> const TRaum* { return nullptr; };
}

StorageHookTable& StorageHooks() {
    static StorageHookTable hooks;
    return hooks;
}

void ResetStorageHooks() {
    StorageHooks() = StorageHookTable{};
}

}  // namespace kv
