// The main window: creation, showing, resizing and closing, the render timer's frame gate, the hooks
// the lower layers call, and the 3D view's key handlers.
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "base/startup_state.h"
#include "base/sys.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/plan_record.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "scene/opengl/gl_layer.h"
#include "scene/opengl/texture_table.h"
#include "scene/scene_hooks.h"
#include "storage/options.h"
#include "storage/storage_hooks.h"
#include "ui/frame_controller.h"
#include "ui/mainwin/application_events.h"
#include "ui/mainwin/toolbar_controller.h"
#include "ui/model/mainwin/mainwin_layout.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/plan/plan_commands.h"
#include "ui/model/plan/toolbar_commands.h"
#include "ui/model/view/view_doors.h"
#include "ui/panels/series_controller.h"
#include "ui/plan/command_controller.h"
#include "ui/view/camera_controller.h"
#include "ui/view/gl_view.h"
#include "ui/view/sonder_controller.h"
#include "ui/view/view_input_controller.h"

namespace kv {

// Ties the main window's controllers, timers and hooks together and decides when a frame is drawn.
// The constructor builds the controllers in the order they need each other, starts the timers and
// then fills the hook tables, through which the lower layers call back into the window; the
// destructor puts the earlier hooks back. The render timer, or FrameSoon between two ticks, leads
// to Frame, which draws only if FrameTick agrees. Keys go to the input controller, changes of size
// to the frame controller. Closing stops the timers before the graphics context is shut down.
TMainwin* Mainwin = nullptr;

namespace {

// The hooks in force before the main window installed its own, put back when it goes.
struct SavedHooks {
    // The initialisers copy the whole tables at the moment the object is created, so it has to be
    // created before the first hook is replaced.
    PlanningHookTable planning = PlanningHooks();
    ElementsHookTable elements = ElementsHooks();
    SceneHookTable scene = SceneHooks();
    StorageHookTable storage = StorageHooks();
};
// Null as long as no hooks are installed, which the destructor takes as nothing to put back.
SavedHooks* saved = nullptr;

}  // namespace

// Mainwin is set before the controllers exist, so code reached during construction may see a
// window whose members are still empty.
TMainwin::TMainwin() {
    Mainwin = this;
    setWindowTitle(kApplicationTitle);
    client_ = new QWidget(this);
    client_->setObjectName("Client");
    setCentralWidget(client_);
    view_ = new GLView(client_);
    view_->setObjectName("OglViewPanel");
    // The last mouse position is the view's, whether a button is down or not.
    view_->setMouseTracking(true);
    commands_ = std::make_unique<CommandController>(*this);
    layout_ = std::make_unique<FrameController>(*this);
    // Needs the camera group of layout_ and the menu panel of commands_, so both are built before
    // it.
    cameras_ = std::make_unique<CameraController>(layout_->CameraGroup(), commands_->MenuPanel());
    series_ = std::make_unique<SeriesController>(*this);
    // Asking for 0 x 0 yields the smallest size the rule allows, which serves as both the minimum
    // and the starting size.
    const TFensterGroesse kleinstes = FormCanResize({0, 0});
    setMinimumSize(kleinstes.width, kleinstes.height);

    // The planner needs 1024 x 768; a smaller screen is reported, never switched.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size();
        if (size.width() < 1024 || size.height() < 768) {
            if (!SysSetDisplayMode(Sys, 1024, 768, reinterpret_cast<void*>(winId()), 32))
                SysLog(Sys, "Auflösungsänderung fehlgeschlagen");
        }
    }
    // Must be set before LayoutView below, which reads it.
    UIPanelsVisible = true;
    move(0, 0);
    resize(kleinstes.width, kleinstes.height);
    InitTextureTable();
    // The view itself stands for its window: asking for a native handle would make it a native child,
    // which the panels drawn over it cannot cover.
    glReady_ = InitGLContext(view_, view_->width(), view_->height(), 32);
    // Qt holds back the resize event of a window that is not yet shown, so the first layout is
    // asked for directly.
    layout_->LayoutView();

    TimerRender = new QTimer(this);
    TimerRender->setInterval(RenderTimerInterval);
    connect(TimerRender, &QTimer::timeout, this, [this] { Frame(); });
    TimerRender->start();
    TimerAnimation = new QTimer(this);
    TimerAnimation->setInterval(50);
    connect(TimerAnimation, &QTimer::timeout, this, [this] { TimerAnimationTimer(); });
    TimerAnimation->start();

    // The hooks reach into commands_, layout_ and cameras_, so they are installed after those are
    // made.
    InstallHooks();
    events_ = std::make_unique<ApplicationEvents1>(*this);
    input_ = std::make_unique<ViewInputController>(*this);
    view_->SetInput(input_.get());
    sonder_ = std::make_unique<SonderController>(layout_->SonderGroup());
    DachschraegeTransparent = false;
    // Made late because it looks up buttons by name that the other controllers have created, and
    // because it takes the state of the ceiling button from DachschraegeTransparent, set just
    // above.
    toolbar_ = std::make_unique<ToolbarController>(*this);
}

TMainwin::~TMainwin() {
    toolbar_.reset();
    sonder_.reset();
    // The view holds a plain pointer to the input controller, so it is cleared before the
    // controller is deleted.
    view_->SetInput(nullptr);
    input_.reset();
    events_.reset();
    series_.reset();
    // Puts back exactly the entries InstallHooks replaces and leaves the rest of the tables alone.
    // A hook added there needs its line here too, or a lambda holding this window's pointer would
    // outlive it.
    if (saved != nullptr) {
        PlanningHookTable& p = PlanningHooks();
        p.RefreshCaption = saved->planning.RefreshCaption;
        p.UpdateKojenButtons = saved->planning.UpdateKojenButtons;
        p.Button_Undo_Enabled = saved->planning.Button_Undo_Enabled;
        p.Button_Redo_Enabled = saved->planning.Button_Redo_Enabled;
        p.Button_UndoClick = saved->planning.Button_UndoClick;
        p.TakeBackLastAction = saved->planning.TakeBackLastAction;
        p.Group_Align_Enabled = saved->planning.Group_Align_Enabled;
        p.DoRenderNextFrame = saved->planning.DoRenderNextFrame;
        p.UpdateRestMassAnzeige = saved->planning.UpdateRestMassAnzeige;
        ElementsHooks().UpdateRestMassAnzeige = saved->elements.UpdateRestMassAnzeige;
        ElementsHooks().DoRenderNextFrame = saved->elements.DoRenderNextFrame;
        ElementsHooks().UpdateSpins = saved->elements.UpdateSpins;
        SceneHooks().DoRenderNextFrame = saved->scene.DoRenderNextFrame;
        SceneHooks().DachschraegeTransparent = saved->scene.DachschraegeTransparent;
        SceneHooks().r_160Click = saved->scene.r_160Click;
        SceneHooks().rc3Click = saved->scene.rc3Click;
        SceneHooks().KamerasaveButtonClick = saved->scene.KamerasaveButtonClick;
        SceneHooks().CalcCursorPos = saved->scene.CalcCursorPos;
        StorageHooks().UpdateAfterOptionsLoad = saved->storage.UpdateAfterOptionsLoad;
        delete saved;
        saved = nullptr;
    }
    // Cleared only if it still points here, so that another window that has taken its place stays
    // registered.
    if (Mainwin == this) Mainwin = nullptr;
}

void TMainwin::InstallHooks() {
    delete saved;
    // Taken before the first assignment below; a later copy would hold this window's own lambdas.
    saved = new SavedHooks;
    PlanningHookTable& p = PlanningHooks();
    p.RefreshCaption = [this] { layout_->RefreshCaption(); };
    p.UpdateKojenButtons = [this](std::int32_t anzahl) { commands_->UpdateKojenButtons(anzahl); };
    p.Button_Undo_Enabled = [this](bool enabled) { commands_->Button_Undo_Enabled(enabled); };
    p.Button_Redo_Enabled = [this](bool enabled) { commands_->Button_Redo_Enabled(enabled); };
    p.Button_UndoClick = [] { Button_UndoClick(); };
    p.TakeBackLastAction = [] {
        // The result is kept because the views are refreshed before it is returned, whether or not
        // an action was taken back.
        const bool zurueck = PlanerUndo.TakeBackLastAction();
        AnsichtenAktualisieren();
        return zurueck;
    };
    p.Group_Align_Enabled = [this](bool enabled) { layout_->Group_Align_Enabled(enabled); };
    p.DoRenderNextFrame = [] { DoRenderNextFrame(); };
    p.UpdateRestMassAnzeige = [this] { layout_->UpdateRestMassAnzeige(); };
    ElementsHooks().UpdateRestMassAnzeige = [this] { layout_->UpdateRestMassAnzeige(); };
    ElementsHooks().DoRenderNextFrame = [] { DoRenderNextFrame(); };
    // Every change of the marked elements shows their special sizes.
    ElementsHooks().UpdateSpins = [this] { UpdateSpins(); };
    SceneHookTable& s = SceneHooks();
    s.DoRenderNextFrame = [] { DoRenderNextFrame(); };
    // The room drawing asks for the see-through sloped ceiling the toolbar switches.
    s.DachschraegeTransparent = [] { return DachschraegeTransparent; };
    s.r_160Click = [this] { cameras_->Click(TCameraControl::r_160); };
    s.rc3Click = [this] { cameras_->Click(TCameraControl::rc3); };
    s.KamerasaveButtonClick = [this](std::int32_t n) { cameras_->KamerasaveButtonClick(n); };
    // Answers with the position the event filter keeps for the 3D view, not with the system's
    // current cursor.
    s.CalcCursorPos = [this] {
        const QPoint p = events_->CursorPos();
        return TCursorPos{p.x(), p.y()};
    };
    StorageHooks().UpdateAfterOptionsLoad = [this] { UpdateAfterOptionsLoad(); };
}

// Brings everything the window displays up to date. It runs when the window is first shown, when
// ShowUI brings the panels back, and when a toolbar command asks for it.
void TMainwin::FormShow() {
    DoRenderNextFrame();
    layout_->SetTexts();
    series_->FormShow();
    // Sets the state that ShowRadios then copies to the buttons, so the two calls must stay in
    // this order.
    FormShowRadios();
    layout_->ShowRadios();
    layout_->RefreshCaption();
    commands_->UpdateKojenButtons(Kojen.Anzahl);
    layout_->UpdateRestMassAnzeige();
}

void TMainwin::UpdateSpins() {
    // The hook is in place before the special-size rows are made.
    if (sonder_) sonder_->UpdateSpins();
}

void TMainwin::UpdateAfterOptionsLoad() {
    // Takes over the interval in force after loading; Qt restarts a running timer with the new
    // value.
    TimerRender->setInterval(RenderTimerInterval);
    UpdateAfterOptionsLoadRadios();
    layout_->ShowRadios();
}

int TMainwin::RenderInterval() const {
    return TimerRender->interval();
}

// Called by the timer, by FrameSoon and by the toolbar's FrameZeichnen. When FrameTick declines,
// only the frame mark is taken back.
void TMainwin::Frame() {
    if (!FrameTick()) {
        layout_->ShowFrameMark(false);
        return;
    }
    layout_->ShowFrameMark(true);
    // Started before the drawing, so FrameSoon counts the interval from the beginning of the
    // frame, not from its end.
    lastFrame_.start();
    // Whatever changed the piece the special sizes show asked for this frame: a drag, a turn, a chain
    // check, undo or redo.
    if (sonder_) sonder_->Nachzeigen();
    // The view draws the frame now: clear, scene, depth cleared, buffers swapped.
    view_->repaint();
}

// Draws a requested frame without waiting for the tick, but no faster than the timer would. One
// call waits at a time, and nothing happens when no update is due.
void TMainwin::FrameSoon() {
    if (frameSoon_ || !OpenGlHasToUpdated) return;
    // With an interval of 40 ms and the last frame 15 ms ago, the request is left to the timer;
    // after 45 ms it goes ahead.
    if (lastFrame_.isValid() && lastFrame_.elapsed() < TimerRender->interval()) return;
    frameSoon_ = true;
    // A delay of zero runs the lambda once control is back in the event loop. With this as its
    // context, it is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Reset before drawing, so that a request made during the frame can queue the next one.
        frameSoon_ = false;
        if (!TimerRender->isActive()) return;  // closing
        // Restarts the interval, so that the regular tick does not follow right behind this frame.
        TimerRender->start();
        Frame();
    });
}

QPoint TMainwin::GetTesk3PanelPos() const {
    const QWidget* panel = layout_->SeriesPanels()[0];
    return panel->mapToGlobal(QPoint(0, 0));
}

void TMainwin::FormKeyDown(int key, Qt::KeyboardModifiers /*shift*/) {
    ++keysDown_;
    input_->KeyDown(key);
}

void TMainwin::FormKeyUp(int key, Qt::KeyboardModifiers /*shift*/) {
    ++keysUp_;
    input_->KeyUp(key);
}

void TMainwin::TimerAnimationTimer() {
    // The kv:: prefix picks the free function; without it the method would call itself without
    // end.
    kv::TimerAnimationTimer();
}

void TMainwin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window, and needs no refresh.
    if (!event->spontaneous()) FormShow();
}

void TMainwin::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    layout_->FrameChanged();
}

void TMainwin::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layout_->FormResize();
}

void TMainwin::closeEvent(QCloseEvent* event) {
    // A refusal keeps the window open, with the timers still running and nothing shut down.
    if (!SpeichernVorVerlassen()) {
        event->ignore();
        return;
    }
    // Both timers stop before ShutdownGL, so that no tick draws without a context. FrameSoon's
    // waiting call also checks this timer and gives up.
    TimerRender->stop();
    TimerAnimation->stop();
    OptionsSave(Option);
    ShutdownGL();
    event->accept();
}

}  // namespace kv
