// The 3D view of the main window: a GL widget that forwards to the OpenGL layer.
#include "ui/gl_view.h"

#include "base/startup_state.h"
#include "scene/gl_layer.h"

namespace kv {

float ClearColour[4] = {0.6f, 0.6f, 0.6f, 1.0f};

GLView::GLView(QWidget* parent) : QOpenGLWidget(parent) {}

void GLView::initializeGL() {
    // The view's own context shares textures with the start-up context but not its state.
    GLApplyInitialState();
    if (gl.glClearColor) gl.glClearColor(ClearColour[0], ClearColour[1], ClearColour[2], ClearColour[3]);
}

void GLView::paintGL() {
    if (!GLState.Loaded) return;
    if (!PlannerStarted) {
        // The window system may ask for a picture before start-up is done: show the empty view.
        GLBeginFrame();
        return;
    }
    ++framesDrawn_;
    GLBeginFrame();
    // The scene drawing joins here with the 3D scene.
    GLClearDepth();
    GLSwapBuffers();
}

}  // namespace kv
