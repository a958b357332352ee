// Fault: the GL layer takes in Qt through a header of its Qt windows.
#include "scene/windows/allowed_qt.h"
