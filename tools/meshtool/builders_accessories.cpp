// meshtool rows of the accessories builders.
#include "builders.h"

namespace meshtool {

std::vector<MeshBuilder> AccessoryBuilders() { return {}; }

}  // namespace meshtool
