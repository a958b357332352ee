// The toolbar's window commands on the real window.
#include "ui/mainwin/toolbar_controller.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <functional>

#include "scene/windows/splash_window.h"
#include "ui/dialogs/eigenschaften_window.h"
#include "ui/dialogs/option_window.h"
#include "ui/frame_controller.h"
#include "ui/main_window.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/plan/command_controller.h"
#include "ui/view/gl_view.h"
#include "ui/view/view_input_controller.h"

namespace kv {

// Connects the toolbar buttons to the planner's commands and acts as the window those commands
// work on. Buttons are looked up by object name, so the controllers that make them must come
// first; a name that is not found is skipped. Commands that need the window receive this object
// and call back into methods such as FrameZeichnen or SetMenuPanelVisible. The windows in fenster_
// may be null, and the methods that show them then do nothing.
ToolbarController::ToolbarController(TMainwin& mainwin) : mainwin_(mainwin) {
    const auto verbinden = [&mainwin](const char* name, std::function<void()> command) {
        if (auto* button = mainwin.findChild<QToolButton*>(name))
            QObject::connect(button, &QToolButton::clicked, std::move(command));
    };
    verbinden("Button_Print", [this] { Button_PrintClick(*this); });
    verbinden("Button_Print2", [this] { Button_PrintClick(*this); });
    verbinden("Button_2DNew", [] { Button_2DClick(); });
    verbinden("Button_listNew", [] { Button_listClick(); });
    verbinden("Button_CustomNew", [] { Button_CustomClick(); });
    verbinden("Button_OptionsNew", [this] { Button_OptionsClick(*this); });
    verbinden("Button_Help", [] { Button_HelpClick(); });
    verbinden("Button_Lampen", [] { Button_LampenClick(); });
    verbinden("Button_SpaceTesk3", [this] { Button_SpaceTesk3Click(*this); });
    verbinden("Button_Alter", [this] { Button_AlterClick(*this); });
    if (auto* dach = mainwin.findChild<QToolButton*>("Button_DachDurchsichtig")) {
        dach->setChecked(DachschraegeTransparent);
        // The click has already toggled the button, so its mark is set again from what the command
        // returns.
        QObject::connect(dach, &QToolButton::clicked,
                         [dach] { dach->setChecked(Button_DachDurchsichtigClick()); });
    }
    if (auto* logo = mainwin.findChild<QLabel*>("ImageLogo")) {
        logo->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the logo's mouse release is caught in eventFilter.
        logo->installEventFilter(this);
    }
}

bool ToolbarController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        watched->objectName() == "ImageLogo") {
        Bn_ParseClick();
        // The release ends here and does not reach the label.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool ToolbarController::MenuPanelVisible() {
    // isHidden asks about the panel itself; isVisible would also be false while the main window is
    // not shown.
    return !mainwin_.Commands().MenuPanel()->isHidden();
}

void ToolbarController::SetMenuPanelVisible(bool visible) {
    mainwin_.Commands().MenuPanel()->setVisible(visible);
}

platform::RgbPicture ToolbarController::FrameZeichnen() {
    // Frame draws only when FrameTick agrees, so a frame is requested first. The picture is
    // grabbed after that drawing.
    DoRenderNextFrame();
    mainwin_.Frame();
    return GrabScenePicture(*mainwin_.View());
}

void ToolbarController::ShowOptionWindow() {
    if (fenster_.options != nullptr) fenster_.options->exec();
}

void ToolbarController::SplashZeigen() {
    if (fenster_.splash == nullptr) return;
    fenster_.splash->show();
    // repaint paints at once. A queued update would wait for the event loop, and by then the
    // window is hidden again.
    fenster_.splash->repaint();
    fenster_.splash->hide();
}

void ToolbarController::FormShow() {
    mainwin_.FormShow();
}

void ToolbarController::ShowEigenschaften() {
    if (fenster_.eigenschaften != nullptr) fenster_.eigenschaften->Zeigen();
}

std::int32_t ToolbarController::KranzWahl() {
    return mainwin_.Input().KranzWahl();
}

}  // namespace kv
