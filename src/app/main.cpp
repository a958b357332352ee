// Entry of the planner: the subsystems' start-up, the program, their end.
#include "app/program_main.h"
#include "app/subsystems.h"

int main(int argc, char** argv) {
    kv::StartSubsystems(kv::SzenenArt::GL);
    const int status = kv::ProgramMain(argc, argv);
    kv::EndSubsystems();
    return status;
}
