// The diagnostic log sent nowhere, for the fuzz targets: millions of inputs would otherwise fill the
// user's log file and the terminal with lines nobody reads.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "support/platform_fakes.h"

namespace kv::test {

class DroppedOutput final : public platform::DebugOutput {
public:
    void Write(std::string_view) override {}
};

// For the rest of the process: debugger lines are dropped, and the per-user folder lies under a file,
// where no log file can be made.
inline void SendLogNowhere() {
    static DroppedOutput output;
    static FixedFolders folders;
    folders.appData = folders.documents = "/dev/null/";
    platform::SetDebugOutput(&output);
    platform::SetShellFolders(&folders);
}

}  // namespace kv::test
