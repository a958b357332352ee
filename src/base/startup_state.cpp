// What program start-up sets for the rest of the program to read.
#include "base/startup_state.h"

namespace kv {

bool PlannerStarted = false;

}  // namespace kv
