// Stencil shadow volumes: every edge of every opaque polygon extruded away from the light into a quad,
// the quads counted into the stencil buffer, the shadowed pixels darkened by one blended rectangle.
#pragma once

#include <array>
#include <cstdint>

#include "base/vector.h"
#include "mesh/core/mesh_data.h"

namespace kv {

// How far from the light the edges are extruded (mm).
inline constexpr float kShadowExtrusion = 14250.0f;
// After a mesh, lists fuller than this are drawn and emptied.
inline constexpr std::int32_t kShadowListDrawAt = 18980;
// The stencil count a shadow pass starts from; a pixel counted above it lies in shadow.
inline constexpr std::int32_t kShadowStencilStart = 4;

// The quad of edge a-b away from LightPosition (A, B, B', A'), and whether it goes to the increment
// list (else the decrement list) for this eye and the polygon's facing toward the light.
struct TShadowQuad {
    std::array<TVector, 4> corners;
    bool increment = false;
};
TShadowQuad ShadowEdgeQuad(const TVector& a, const TVector& b, float facing, const TVector& eye);
// Adds the quad of edge a-b to its list; a list that fills is drawn and emptied at once.
void ShadowEdge(const TVector& a, const TVector& b, float facing);
// The facing of a polygon toward the light: face normal . (first corner - light); positive: the light
// is behind the face.
float PolygonLightFacing(const TMeshData2& mesh, const TMeshPolygon& p, const TVector& light);
// Whether a polygon casts shadow quads: a solid texture and no glass flag. Its edge count (3, 4 or 0).
bool PolygonCastsShadow(const TMeshPolygon& p);
int PolygonEdgeCount(const TMeshPolygon& p);
// Adds the shadow quads of one mesh in room coordinates; afterwards lists above 18980 are drawn.
void ShadowVolumeBuild(const TMeshData2& mesh);
// The render state of counting quads into the stencil (colour and depth writes off, the colour and
// texture-coordinate arrays off), and back to drawing.
void ShadowStencilBegin();
void ShadowStencilEnd();
// Draws both lists into the stencil buffer (increments first) and empties them.
void ShadowVolumesDraw();
// Takes the shadow off every pixel of the 2D projection (Begin2D) that shows the background: the volumes
// are open at their far end, so a view ray that passes into one over the empty background never comes
// out and would leave a grey patch outside the room. Only the room and its pieces take shadows.
void ShadowsOffTheBackground();
// Stencil test passing only where the stored value is above 4, nothing written.
void StencilShadowTest();

}  // namespace kv
