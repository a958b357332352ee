// A failed write: the box with its reason and the log line.
#include "base/write_failure.h"

#include "base/sys.h"
#include "platform/desktop/message_box.h"

namespace kv {

void ShowWriteFailure(std::string_view where, const std::string& message, const std::string& why) {
    // Logged first: the box waits for the user, and the reason must be kept however the run ends.
    SysLog(Sys, std::string(where) + ": " + (why.empty() ? message : why));
    platform::ShowMessage("", why.empty() ? message : message + "\n" + why, platform::MsgButtons::Ok);
}

}  // namespace kv
