// The two lists of shadow quads.
#include "scene/opengl/shadow_quads.h"

namespace kv {

TShadowQuadBuffer ShadowQuadsIncrement;
TShadowQuadBuffer ShadowQuadsDecrement;

void ShadowQuadsClear() {
    ShadowQuadsIncrement.Count = 0;
    ShadowQuadsDecrement.Count = 0;
}

}  // namespace kv
