// Fault: Qt in the GL layer, which is kept free of Qt.
#include <QOpenGLWidget>
