// Fault: an include without its folder.
#include "catalogue_rows.h"
