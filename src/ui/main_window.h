// The main window: the 3D view, the render timer and the door timer.
#pragma once

#include <QMainWindow>

class QTimer;

namespace kv {

class GLView;

class TMainwin : public QMainWindow {
public:
    TMainwin();
    ~TMainwin() override;

    GLView* View() const { return view_; }
    // Asks for a frame at the next tick of the render timer.
    void DoRenderNextFrame() { renderNextFrame_ = true; }
    bool RenderNextFramePending() const { return renderNextFrame_; }
    // Applies what the options say to the window (the render timer's interval).
    void UpdateAfterOptionsLoad();
    int RenderInterval() const;
    // Whether the OpenGL context could be made at creation.
    bool GLReady() const { return glReady_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void TimerRenderTimer();
    void TimerAnimationTimer();

    GLView* view_;
    QTimer* TimerRender;
    QTimer* TimerAnimation;
    bool renderNextFrame_ = false;
    bool glReady_ = false;
};

// The one main window while it exists (set by its constructor, cleared by its destructor); the
// program's start-up owns the object, and every other part reads it here.
extern TMainwin* Mainwin;

}  // namespace kv
