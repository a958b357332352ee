// The one build context of the program.
#include "mesh/lookups/build_context.h"

namespace kv {

namespace {
TBuildContext gBuildContext;
}  // namespace

TBuildContext& CurrentBuild() {
    return gBuildContext;
}

void ResetBuildContext() {
    gBuildContext = TBuildContext{};
}

}  // namespace kv
