// What lies under the mouse: the ray from the eye through the cursor against the placed elements'
// meshes, and against the room's walls when no element is hit.
#pragma once

#include <cstdint>

#include "base/vector.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/scratch_mesh.h"
#include "storage/element_ref.h"

namespace kv {

// Nothing nearer was hit: the distance a pick starts from.
inline constexpr float kPickFar = 100000000.0f;

// One pick: the caller's record, filled by PickRay.
struct TPickRecord {
    TElement element;           // the element hit; empty for a wall or nothing
    TVector hitPoint;           // the point hit
    std::int32_t polygon = 0;   // the polygon hit in its mesh
    TVector rayPoint;           // eye + CursorRay: a second point of the ray
    float distance = kPickFar;  // from the eye to the hit point
    ScratchMesh workMesh;       // the mesh under test, placed in the room
};

// Every element of the current slot's used chains, their sub-elements and theirs, nearest hit wins (on
// equal distances the one met first: lower chain, then position, then sub-element); with
// pointableOnly an element that is not pointable lets the ray through, its sub-elements are tested on
// their own. Only when no element is hit, the current room's walls 1..4. True on a hit.
bool PickRay(TPickRecord& r, bool pointableOnly);
// The nearest hit on the work mesh (kPickFar when none), its point and polygon. Light-cone pictures
// let the ray through; a quad is tested as the parallelogram of its corners 1, 2 and 4, a triangle as
// its first three corners.
float PickMeshDistance(const TPickRecord& r, TVector& hit, std::int32_t& polygon);

// The answer of a pick under the mouse.
struct TPickResult {
    bool hit = false;
    TElement element;  // empty for a wall or nothing
    std::int32_t polygon = 0;
    TVector point;
    float distance = kPickFar;
};
// The pick under the mouse: CursorRay is taken anew from the cursor position with the main view's
// last projection first, so it never lags behind the mouse.
TPickResult PickAtMouse(bool pointableOnly);
// A pick along any ray (origin, direction); camera pose and CursorRay are left exactly as they were.
// On a hit the element and point are written; on a miss the element is emptied, the point kept.
bool PickForAssistant(const TVector& origin, const TVector& direction, bool ignorePointable,
                      TElement& element, TVector& point);

}  // namespace kv
