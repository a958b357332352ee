// Allowed: Qt in the Qt windows, which count as scene.
#include <QWidget>

#include "scene/allowed_gl.h"
