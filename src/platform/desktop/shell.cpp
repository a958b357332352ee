// The shell of a program without a windowing layer: it opens nothing.
#include "platform/desktop/shell.h"

namespace kv::platform {
namespace {

class NoShell final : public Shell {
public:
    bool OpenDocument(const std::string&) override { return false; }
};

NoShell defaultShell;
Shell* shell = &defaultShell;

}  // namespace

Shell& GetShell() {
    return *shell;
}

void SetShell(Shell* service) {
    shell = service != nullptr ? service : &defaultShell;
}

}  // namespace kv::platform
