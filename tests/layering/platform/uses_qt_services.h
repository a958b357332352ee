// Fault: the plain platform interfaces take in the Qt implementation.
#include "platform/qt/allowed_qt.h"
