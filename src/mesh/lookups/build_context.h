// The values a mesh build reads module-wide, set by the build dispatchers before they call a builder.
#pragma once

namespace kv {

struct TBuildContext {
    float doorOpening = 0.0f;  // how far doors are drawn open (0 = closed)
    bool doorsShown = true;    // whether doors are built at all
};

// The one build context of the program.
TBuildContext& CurrentBuild();
// Back to the start values (tests, new plan).
void ResetBuildContext();

// Puts the build context back when the scope ends, also on an exception: a dispatcher sets the door value
// and the doors flag of one build inside it.
class BuildContextScope {
public:
    BuildContextScope() : saved_(CurrentBuild()) {}
    ~BuildContextScope() { CurrentBuild() = saved_; }
    BuildContextScope(const BuildContextScope&) = delete;
    BuildContextScope& operator=(const BuildContextScope&) = delete;

private:
    TBuildContext saved_;
};

}  // namespace kv
