// The services of higher layers that the base layer calls.
#include "base/base_hooks.h"

namespace kv {

BaseHookTable& BaseHooks() {
    static BaseHookTable hooks;
    return hooks;
}

void ResetBaseHooks() {
    BaseHooks() = BaseHookTable{};
}

}  // namespace kv
