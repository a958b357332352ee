// Entry of the planner. Until the windows exist it brings the modules up, reports the version and ends.
#include <cstdio>

#include "foundation/module_registry.h"
#include "foundation/program_version.h"

int main() {
    kv::RegisterFoundationModules(kv::Modules());
    kv::Modules().InitializeAll();
    std::printf("Kavento %s\n", kv::GetProgramVersion().c_str());
    kv::Modules().FinalizeAll();
    return 0;
}
