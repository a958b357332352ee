// Allowed: the program includes every folder.
#include "output/printout.h"
#include "platform/qt/allowed_qt.h"
#include "ui/main_window.h"
