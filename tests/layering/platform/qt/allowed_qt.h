// Allowed: Qt and GL in the Qt implementation of the platform layer.
#include <QOpenGLContext>
#include <QWindow>

#include "platform/desktop/display.h"
