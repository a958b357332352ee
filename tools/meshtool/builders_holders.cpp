// meshtool rows of the holders builders.
#include "builders.h"

namespace meshtool {

std::vector<MeshBuilder> HolderBuilders() { return {}; }

}  // namespace meshtool
