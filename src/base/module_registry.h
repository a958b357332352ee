// The ordered module initialisations and finalisations of the program.
// C++ leaves the order of static initialisation open, so modules register here with the
// position they take in start-up; finalisations run in the reverse order of the initialisations.
#pragma once

#include <vector>

namespace kv {

struct ModuleEntry {
    int order;         // position in the start-up order (ascending)
    const char* name;  // module name, for diagnostics
    void (*init)();    // may be null
    void (*fini)();    // may be null
};

class ModuleRegistry {
public:
    // Adds a module; modules of equal order keep the order in which they were added.
    void Add(const ModuleEntry& entry);
    // Runs every initialisation not yet run, in ascending order.
    void InitializeAll();
    // Runs the finalisations of the initialised modules in reverse order, each once.
    void FinalizeAll();
    bool IsInitialized(const char* name) const;
    const std::vector<ModuleEntry>& Entries() const { return entries_; }

private:
    std::vector<ModuleEntry> entries_;
    std::vector<bool> initialized_;
    bool finalizing_ = false;
};

// The program's registry.
ModuleRegistry& Modules();

// Registers the modules of the base library with their start-up positions.
void RegisterBaseModules(ModuleRegistry& registry);

}  // namespace kv
