// The application object of the planner, with the event guard.
#include "app/application.h"

#include <exception>

#include "base/startup_state.h"
#include "base/sys.h"
#include "platform/desktop/message_box.h"

namespace kv {

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // The project's run-time errors (ERunTimeError) and the standard library's alike. Logged
        // first, so the line stays whatever the box does.
        SysLog(Sys, error.what());
        platform::ShowMessage(kApplicationTitle, error.what(), platform::MsgButtons::Ok);
        return false;
    }
}

}  // namespace kv
