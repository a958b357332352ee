// Fault: a file in a sub-folder counts as its layer, which reaches up into planning.
#include "planning/planning_hooks.h"
