// A write that failed, told to the user and kept in the log the same way by every window.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// The box (OK, empty caption) with the message and, on a second line below it, why the write failed (the
// file and the system's reason, as ReplaceFile gives it); the log line "where: why". Without a reason
// the box holds the message alone and the log line names the message.
void ShowWriteFailure(std::string_view where, const std::string& message, const std::string& why);

}  // namespace kv
