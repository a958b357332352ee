// The main window: the frame around the 3D view with the toolbar, the right-hand panel, the series
// panels and the gallery strip; its render timer, door timer and the keyboard hand-over. The work is
// split into controllers: frame and layout, toolbar commands, cameras. Every controller reaches the others
// through this class, so it stands below them; the window itself, which makes them, is in mainwin/.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>

#include <memory>

class QTimer;

namespace kv {

class GLView;
class FrameController;
class CommandController;
class CameraController;
class ApplicationEvents1;
class SeriesController;
class ViewInputController;
class SonderController;
class ToolbarController;

class TMainwin : public QMainWindow {
public:
    TMainwin();
    ~TMainwin() override;

    GLView* View() const { return view_; }
    // The form's client area, parent of every panel.
    QWidget* Client() const { return client_; }
    FrameController& Layout() const { return *layout_; }
    CommandController& Commands() const { return *commands_; }
    CameraController& Cameras() const { return *cameras_; }
    SeriesController& Series() const { return *series_; }
    ViewInputController& Input() const { return *input_; }
    SonderController& Sonder() const { return *sonder_; }
    ToolbarController& Toolbar() const { return *toolbar_; }

    // The special sizes of the first marked element shown again.
    void UpdateSpins();

    // Sets the texts, the series panels' choices back, the radios, the caption and the plan-slot buttons,
    // and asks for a frame: at the first show, after the options window and whenever the panels come back.
    void FormShow();
    // One tick of the render timer: a frame when one was asked for (also run by the print command).
    void Frame();
    // The render timer's next tick brought forward: when no frame was drawn within the timer's interval,
    // the tick comes as soon as the events at hand are handled, and the timer counts its interval anew
    // from there. Frames still come at most one an interval, and only for a set redraw request.
    void FrameSoon();
    // Applies what the options say to the window (the render timer's interval, the radios).
    void UpdateAfterOptionsLoad();
    int RenderInterval() const;
    // Whether the OpenGL context could be made at creation.
    bool GLReady() const { return glReady_; }

    // The screen position of the Tesk3 panel's top-left corner, where the text plan window docks.
    QPoint GetTesk3PanelPos() const;

    // The key handlers of the 3D view; the application's message hook calls them while the main window
    // holds the keyboard. Counted, so a test can see each key arrive once.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void FormKeyUp(int key, Qt::KeyboardModifiers shift);
    int KeysDown() const { return keysDown_; }
    int KeysUp() const { return keysUp_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void TimerAnimationTimer();
    void InstallHooks();

    QWidget* client_;
    GLView* view_;
    std::unique_ptr<FrameController> layout_;
    std::unique_ptr<CommandController> commands_;
    std::unique_ptr<CameraController> cameras_;
    std::unique_ptr<SeriesController> series_;
    std::unique_ptr<ApplicationEvents1> events_;
    std::unique_ptr<ViewInputController> input_;
    std::unique_ptr<SonderController> sonder_;
    std::unique_ptr<ToolbarController> toolbar_;
    QTimer* TimerRender;
    QTimer* TimerAnimation;
    // Since the last frame drawn; a tick brought forward is pending.
    QElapsedTimer lastFrame_;
    bool frameSoon_ = false;
    bool glReady_ = false;
    int keysDown_ = 0;
    int keysUp_ = 0;
};

// The one main window while it exists (set by its constructor, cleared by its destructor); the
// program's start-up owns the object, and every other part reads it here.
extern TMainwin* Mainwin;

}  // namespace kv
