// Fault: a test kit path in the sources.
#include "support/temp_dir.h"
