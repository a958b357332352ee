// The output layer's hook table.
#include "output/output_hooks.h"

namespace kv {

OutputHookTable& OutputHooks() {
    static OutputHookTable hooks;
    return hooks;
}

void ResetOutputHooks() {
    OutputHooks() = OutputHookTable{};
}

}  // namespace kv
