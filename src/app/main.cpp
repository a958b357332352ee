// Entry of the planner: the module initialisations, the program, the module finalisations.
#include "app/program_main.h"
#include "base/module_registry.h"

int main(int argc, char** argv) {
    kv::RegisterProgramModules();
    kv::Modules().InitializeAll();
    const int status = kv::ProgramMain(argc, argv);
    kv::Modules().FinalizeAll();
    return status;
}
