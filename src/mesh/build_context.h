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

}  // namespace kv
