// One frame of the 3D view: the gallery previews, the plan slot's elements with their selection
// markers, the room, the measuring line and the stencil shadows.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"
#include "storage/element_ref.h"

namespace kv {

// True while the second (shadow) pass of a frame runs.
extern bool ShadowPass;
// The scene draws from its stored geometry (true), or copies, places and files every mesh anew each
// frame through DrawMesh (false): the same picture, kept for comparing the two.
extern bool SceneStoredGeometry;

// Fills one frame between the clears and the swap.
void DrawScene();
// One element (not its sub-elements): its mesh, its top-view symbol and its selection marker; in the
// shadow pass its shadow quads only.
void DrawElement(const TElement& element);
// colour := (255, 255, 255, alpha); the polygon's glass flag cleared for alpha 255, else set together
// with its vertex colours cleared (their full alpha would make it opaque); its texture := texture.
void PolygonSetAlpha(TMeshPolygon& polygon, TMeshColour& colour, std::uint8_t alpha, TextureId texture);
// A frame of the main window: clear, DrawScene, clear depth, swap.
void RenderFrame();

}  // namespace kv
