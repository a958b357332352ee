// The 3D view of the main window: a GL widget that forwards to the OpenGL layer.
#include "ui/view/gl_view.h"

#include <algorithm>

#include "base/startup_state.h"
#include "scene/camera/camera.h"
#include "scene/drawing/scene_drawing.h"
#include "scene/opengl/gl_layer.h"
#include "ui/view/view_input_controller.h"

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
    frameViewport_ = ViewLayout[1];
    RenderFrame();
}

void GLView::resizeGL(int w, int h) {
    // Until the main window lays out the view, the 3D picture is the view's top band at the main
    // view's aspect; the rest shows the clear colour. Afterwards a band here would be the viewport of the
    // frame the widget draws at once on a resize, which stays on the screen when the window system
    // shows no later frame (a window manager's maximising).
    if (layoutGiven_) return;
    const double ratio = devicePixelRatioF();
    const int width = static_cast<int>(w * ratio), height = static_cast<int>(h * ratio);
    const int band = std::min(height, static_cast<int>(width / kMainViewAspect));
    ViewLayout[1] = TViewport{0, height - band, width, band};
}

void GLView::mousePressEvent(QMouseEvent* event) {
    if (input_) input_->MousePress(event);
}

void GLView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (input_) input_->MouseDoubleClick(event);
}

void GLView::mouseMoveEvent(QMouseEvent* event) {
    if (input_) input_->MouseMove(event);
}

void GLView::mouseReleaseEvent(QMouseEvent* event) {
    if (input_) input_->MouseRelease(event);
}

void GLView::leaveEvent(QEvent* event) {
    QOpenGLWidget::leaveEvent(event);
    if (input_) input_->MouseLeave();
}

QImage GrabSceneImage(GLView& view) {
    return view.grabFramebuffer();
}

platform::RgbPicture GrabScenePicture(GLView& view) {
    const QImage bild = GrabSceneImage(view).convertToFormat(QImage::Format_RGB888);
    platform::RgbPicture picture;
    picture.width = bild.width();
    picture.height = bild.height();
    picture.pixels.reserve(static_cast<std::size_t>(bild.width()) * static_cast<std::size_t>(bild.height()) *
                           3);
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = bild.constScanLine(y);
        picture.pixels.insert(picture.pixels.end(), zeile,
                              zeile + static_cast<std::ptrdiff_t>(bild.width()) * 3);
    }
    return picture;
}

}  // namespace kv
