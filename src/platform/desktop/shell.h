// The desktop's shell: opening a file with the program the desktop associates with it (the help page).
#pragma once

#include <string>

namespace kv::platform {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens the file with the desktop's program for it, without waiting; false when nothing could be
    // started (no desktop, no program for the file).
    virtual bool OpenDocument(const std::string& file) = 0;
};

// The shell in force. Without a windowing layer nothing is opened and the answer is false.
Shell& GetShell();
void SetShell(Shell* service);  // null restores the default

}  // namespace kv::platform
