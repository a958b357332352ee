// The 3D view of the main window: a GL widget that forwards to the OpenGL layer.
#pragma once

#include <QImage>
#include <QOpenGLWidget>

#include "platform/drawing/canvas.h"
#include "scene/camera/camera.h"

namespace kv {

class ViewInputController;

class GLView : public QOpenGLWidget {
public:
    explicit GLView(QWidget* parent);
    // Where the view's mouse events go (the main window's input; none before it exists).
    void SetInput(ViewInputController* input) { input_ = input; }
    // Frames drawn so far, and how many of them were drawn before start-up had finished.
    int FramesDrawn() const { return framesDrawn_; }
    int FramesBeforeStart() const { return framesBeforeStart_; }
    // The main window has laid the view out: from now on its viewports are the layout's alone, also for
    // the frame the widget draws at once when it is resized.
    void LayoutGiven() { layoutGiven_ = true; }
    // The main viewport the last frame was drawn with.
    const TViewport& FrameViewport() const { return frameViewport_; }

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int w, int h) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ViewInputController* input_ = nullptr;
    int framesDrawn_ = 0;
    int framesBeforeStart_ = 0;
    bool layoutGiven_ = false;
    TViewport frameViewport_;
};

// The last frame the view drew (the screenshot and the 3D print take it).
QImage GrabSceneImage(GLView& view);
// The same as 24-bit rows from the top, as the picture services take it.
platform::RgbPicture GrabScenePicture(GLView& view);

// The colour every frame starts from (start-up sets grey 0.6).
extern float ClearColour[4];

}  // namespace kv
