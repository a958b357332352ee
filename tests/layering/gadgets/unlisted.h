// Fault: a folder missing from the layer table.
#include <vector>
