// The application's message hook.
#include "ui/mainwin/application_events.h"

#include <QApplication>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "ui/frame_controller.h"
#include "ui/main_window.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/view/gl_view.h"

namespace kv {

// Watches the whole application's events for as long as the object lives. Key events and left or
// right presses are reduced to a kind of event and a kind of receiver, and
// ApplicationEvents1Message decides from these two what follows: a new frame, a call of the
// window's key handlers, or swallowing the event. Mouse positions over the 3D view are recorded on
// the way, whatever that decision is.
ApplicationEvents1::ApplicationEvents1(TMainwin& mainwin) : mainwin_(mainwin) {
    qApp->installEventFilter(this);
}

ApplicationEvents1::~ApplicationEvents1() {
    qApp->removeEventFilter(this);
}

void ApplicationEvents1::NoteCursor(const QObject* receiver, const QMouseEvent& event) {
    if (receiver != mainwin_.View()) return;
    // Qt gives logical coordinates, while the cursor is kept in device pixels. At a ratio of 1.5
    // the point (100.5, 40) becomes (150.75, 60) and is stored as (151, 60).
    const QPointF p = event.position() * mainwin_.View()->devicePixelRatioF();
    cursor_ = QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

bool ApplicationEvents1::eventFilter(QObject* receiver, QEvent* event) {
    // The native window sees every key and press first and hands it to the widget: only the widget's
    // delivery counts.
    if (!receiver->isWidgetType()) return false;
    // Message boxes and file dialogs run the platform's own loop, which the hook never sees.
    const QWidget* window = static_cast<QWidget*>(receiver)->window();
    if (qobject_cast<const QMessageBox*>(window) || qobject_cast<const QFileDialog*>(window)) return false;
    TEreignis ereignis = TEreignis::Other;
    switch (event->type()) {
        case QEvent::KeyPress:
            ereignis = static_cast<QKeyEvent*>(event)->isAutoRepeat() ? TEreignis::KeyDownRepeat
                                                                      : TEreignis::KeyDown;
            break;
        case QEvent::KeyRelease:
            ereignis =
                static_cast<QKeyEvent*>(event)->isAutoRepeat() ? TEreignis::KeyUpRepeat : TEreignis::KeyUp;
            break;
        case QEvent::MouseButtonPress:
        // Qt sends a double-click event in place of the second press, so leaving it out would lose
        // every second press of a fast series.
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            NoteCursor(receiver, *mouse);
            if (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton) return false;
            // A press with the same address and timestamp as the last one has been dealt with
            // already. The address alone would not do, since a later event can be created in the
            // same place; the pointer is only compared, never followed.
            if (event == lastPress_ && mouse->timestamp() == lastPressTime_) return false;
            lastPress_ = event;
            lastPressTime_ = mouse->timestamp();
            ereignis = TEreignis::MouseDown;
            break;
        }
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            NoteCursor(receiver, *static_cast<QMouseEvent*>(event));
            return false;
        default:
            return false;
    }
    TEmpfaenger empfaenger = TEmpfaenger::OtherControl;
    const auto& panels = mainwin_.Layout().SeriesPanels();
    // Only the exact receiver counts: a button inside a series panel is OtherControl, not
    // SeriesPanel.
    if (receiver == mainwin_.View())
        empfaenger = TEmpfaenger::View3D;
    else if (receiver == &mainwin_ || receiver == mainwin_.Client())
        empfaenger = TEmpfaenger::Form;
    else if (std::any_of(panels.begin(), panels.end(), [receiver](const QFrame* p) { return p == receiver; }))
        empfaenger = TEmpfaenger::SeriesPanel;
    const TUebergabe u = ApplicationEvents1Message(ereignis, empfaenger);
    if (u.renderNextFrame) DoRenderNextFrame();
    if (u.formKeyDown || u.formKeyUp) {
        // This cast relies on the rules setting these two flags for key events only, as a mouse
        // press reaches this point too.
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (u.formKeyDown) mainwin_.FormKeyDown(key->key(), key->modifiers());
        if (u.formKeyUp) mainwin_.FormKeyUp(key->key(), key->modifiers());
    }
    // True keeps the event from reaching its widget; false lets delivery go on as usual.
    return u.handled;
}

}  // namespace kv
