// A sub-folder that includes one above it in its layer's order.
#pragma once
#include "platform/desktop/shell.h"
