// The ordered module initialisations and finalisations of the program.
#include "base/module_registry.h"

#include <algorithm>
#include <cstring>

namespace kv {

void ModuleRegistry::Add(const ModuleEntry& entry) {
    // With orders 21 and 22 present, another 21 goes in at index 1, behind its equal.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.order,
                               [](int order, const ModuleEntry& e) { return order < e.order; });
    // Kept as a number because the insertion can invalidate the iterator, and the flag must sit at
    // its entry's index.
    const auto index = at - entries_.begin();
    entries_.insert(at, entry);
    initialized_.insert(initialized_.begin() + index, false);
}

void ModuleRegistry::InitializeAll() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (initialized_[i]) continue;
        // Set before the call, so a fatal stop inside init still finalises this module and a
        // nested call skips it.
        initialized_[i] = true;
        if (entries_[i].init) entries_[i].init();
    }
}

void ModuleRegistry::FinalizeAll() {
    // A fatal stop inside a finalisation must not start the walk again.
    if (finalizing_) return;
    finalizing_ = true;
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (!initialized_[i]) continue;
        // Clearing the flag lets a later InitializeAll run this module's init again.
        initialized_[i] = false;
        if (entries_[i].fini) entries_[i].fini();
    }
    finalizing_ = false;
}

bool ModuleRegistry::IsInitialized(const char* name) const {
    // The first entry of that name answers; an unknown name gives false.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (std::strcmp(entries_[i].name, name) == 0) return initialized_[i];
    return false;
}

ModuleRegistry& Modules() {
    static ModuleRegistry registry;
    return registry;
}

}  // namespace kv
