// A sub-folder that includes its own, one below it in its layer's order, and the layer's own files.
#pragma once
#include "platform/drawing/canvas.h"
#include "platform/net/http_client.h"
#include "platform/platform.h"
