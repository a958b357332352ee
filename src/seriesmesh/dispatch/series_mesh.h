// The series mesh builders' way into the element layer: installs them in its mesh-builder hooks.
#pragma once

namespace kv {

// Installs the Tesk3 article dispatcher as the element layer's BuildTesk3ArticleMesh, the Tolva2 dispatcher
// as its BuildTolva2Mesh and the Olvena dispatcher as its BuildOlvenaMesh (start-up, tools, and tests that
// build through the element classes with the real builders). Each hook sets the build context's door value
// and doors flag (the element's; for Tolva2 and Olvena the plan's doors-shown switch) for the call and puts
// them back afterwards. The Palvo line builder and shelf builder take the element layer's
// BuildPalvoElementMeshes and BuildPalvoSchrank.
void RegisterSeriesMeshBuilders();

}  // namespace kv
