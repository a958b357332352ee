// The series mesh builders' way into the element layer: installs them in its mesh-builder hooks.
#pragma once

namespace kv {

// Installs the Tesk3 article dispatcher as the element layer's BuildTesk3ArticleMesh and the Olvena
// dispatcher as its BuildOlvenaMesh (start-up, tools, and tests that build through the element classes
// with the real builders). The hooks set the build context's door value and doors flag (the element's,
// for Olvena the plan's DoorsShown) for the call and put them back afterwards.
void RegisterSeriesMeshBuilders();

}  // namespace kv
