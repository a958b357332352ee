// Start-up counted as finished (PlannerStarted) for one test, put back as it was when the scope ends.
#pragma once

#include "base/startup_state.h"

namespace kv::test {

class StartedScope {
public:
    explicit StartedScope(bool started = true) : saved_(PlannerStarted) { PlannerStarted = started; }
    ~StartedScope() { PlannerStarted = saved_; }
    StartedScope(const StartedScope&) = delete;
    StartedScope& operator=(const StartedScope&) = delete;

private:
    bool saved_;
};

}  // namespace kv::test
