// The main window: the 3D view, the render timer and the door timer.
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "base/startup_state.h"
#include "base/sys.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/elements_hooks.h"
#include "platform/message_box.h"
#include "scene/gl_layer.h"
#include "scene/scene_hooks.h"
#include "scene/texture_table.h"
#include "storage/options.h"
#include "storage/storage_hooks.h"
#include "ui/gl_view.h"

namespace kv {

// Hosts the 3D view and paces its redraws. A redraw request is only a flag; the render timer turns
// it into one view update at its next tick, so several requests between two ticks cost a single
// frame. Scene, element and storage code reach the window through hook tables that the constructor
// fills and the destructor resets. Closing asks the user first and then stops the timers before
// the OpenGL layer is shut down.
TMainwin* Mainwin = nullptr;

TMainwin::TMainwin() {
    Mainwin = this;
    setWindowTitle(kApplicationTitle);
    resize(1024, 768);
    view_ = new GLView(this);
    setCentralWidget(view_);

    // The planner needs 1024 x 768; a smaller screen is reported, never switched.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size();
        if (size.width() < 1024 || size.height() < 768) {
            if (!SysSetDisplayMode(Sys, 1024, 768, reinterpret_cast<void*>(winId()), 32))
                SysLog(Sys, "Auflösungsänderung fehlgeschlagen");
        }
    }
    InitTextureTable();
    // Calling winId() makes Qt create the native window if there is none yet, so a handle exists
    // at this point.
    glReady_ = InitGLContext(reinterpret_cast<void*>(view_->winId()), view_->width(), view_->height(), 32);

    TimerRender = new QTimer(this);
    TimerRender->setInterval(RenderTimerInterval);
    connect(TimerRender, &QTimer::timeout, this, [this] { TimerRenderTimer(); });
    TimerRender->start();
    TimerAnimation = new QTimer(this);
    TimerAnimation->setInterval(50);
    connect(TimerAnimation, &QTimer::timeout, this, [this] { TimerAnimationTimer(); });
    TimerAnimation->start();

    // These hooks capture this, so they must not outlive the window.
    SceneHooks().DoRenderNextFrame = [this] { DoRenderNextFrame(); };
    ElementsHooks().DoRenderNextFrame = [this] { DoRenderNextFrame(); };
    StorageHooks().UpdateAfterOptionsLoad = [this] { UpdateAfterOptionsLoad(); };
}

TMainwin::~TMainwin() {
    // A freshly built table supplies the default entry, which replaces the lambda that points to
    // this window.
    SceneHooks().DoRenderNextFrame = SceneHookTable{}.DoRenderNextFrame;
    ElementsHooks().DoRenderNextFrame = ElementsHookTable{}.DoRenderNextFrame;
    StorageHooks().UpdateAfterOptionsLoad = StorageHookTable{}.UpdateAfterOptionsLoad;
    // Cleared only if it still points here, so another window that has registered itself since
    // stays registered.
    if (Mainwin == this) Mainwin = nullptr;
}

void TMainwin::UpdateAfterOptionsLoad() {
    // The constructor took the interval as it was then. Setting it on the running timer takes
    // effect at once and restarts the count.
    TimerRender->setInterval(RenderTimerInterval);
}

int TMainwin::RenderInterval() const {
    return TimerRender->interval();
}

void TMainwin::TimerRenderTimer() {
    if (!PlannerStarted || !renderNextFrame_) return;
    // Lowered before the update, so a request made while the view paints is kept for the next
    // tick.
    renderNextFrame_ = false;
    view_->update();
}

void TMainwin::TimerAnimationTimer() {
    // Door openings move here once placed elements exist; nothing moves before start-up is done.
    if (!PlannerStarted) return;
}

void TMainwin::closeEvent(QCloseEvent* event) {
    const std::string question = CodeText(kMsgVorSchliessenSpeichern, 0);
    switch (platform::ShowMessage("", question, platform::MsgButtons::YesNoCancel)) {
        case platform::MsgResult::Cancel:
            // Cancel leaves everything running: the timers go on, and the options are not saved.
            event->ignore();
            return;
        case platform::MsgResult::Yes:
            // The plan is saved here once plan files exist; until then there is nothing to save.
            break;
        default:
            break;
    }
    // Stopped first, so no tick can ask for a frame once OpenGL is shut down.
    TimerRender->stop();
    TimerAnimation->stop();
    OptionsSave(Option);
    ShutdownGL();
    event->accept();
}

}  // namespace kv
