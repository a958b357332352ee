// Picking: the cursor ray against the elements' meshes and the room's walls.
#include "scene/picking.h"

#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "mesh/texture_tables.h"
#include "scene/camera.h"
#include "scene/scene_hooks.h"
#include "storage/database.h"

namespace kv {

namespace {

// The mesh as it stands in the room: the used part of the element's mesh, moved by its pose.
void PlaceInWorkMesh(TMeshData2& work, const TMeshData2& mesh, const T3DObject& pose) {
    // Entries above the copied counts still hold an earlier mesh, so readers of the work mesh must
    // stop at vertexCount and polygonCount.
    work.vertexCount = mesh.vertexCount;
    work.polygonCount = mesh.polygonCount;
    for (int n = 1; n <= mesh.vertexCount; ++n) work.vertices[n] = mesh.vertices[n];
    for (int n = 1; n <= mesh.polygonCount; ++n) work.polygons[n] = mesh.polygons[n];
    MeshTransformByPose(work, pose);
}

// Tests the record's work mesh; a nearer hit than the best so far becomes the record's answer.
bool TakeNearer(TPickRecord& r) {
    TVector hit;
    std::int32_t polygon = 0;
    const float d = PickMeshDistance(r, hit, polygon);
    // A miss comes back as kPickFar, the value PickRay starts with, so it never counts as nearer.
    // At equal distance the earlier hit stays.
    if (!(d < r.distance)) return false;
    r.distance = d;
    r.hitPoint = hit;
    r.polygon = polygon;
    return true;
}

// One object and its sub-objects, depth first; `ref` names the object.
bool PickObject(TPickRecord& r, TMorvelElement& object, TElement ref, bool pointableOnly, int level) {
    bool hit = false;
    // An object that is not pointable is skipped alone; its sub-objects are still tested below.
    if (object.ElementMesh && !(pointableOnly && !object.Pointable())) {
        PlaceInWorkMesh(r.workMesh, *object.ElementMesh, object.pos3D);
        if (TakeNearer(r)) {
            r.element = ref;
            hit = true;
        }
    }
    // TElement names only Sub and SubSub below an element, so the descent ends at level 2.
    if (level >= 2) return hit;
    const std::int32_t count = object.SubElementCount;
    for (std::int32_t s = 1; s <= count && s <= kMaxSubElements; ++s) {
        TMorvelElement* sub = object.SubElements[s].get();
        if (sub == nullptr) continue;
        TElement subRef = ref;
        (level == 0 ? subRef.Sub : subRef.SubSub) = static_cast<std::uint8_t>(s);
        // The call stands right of |=, so it runs even after a hit: a later sub-object may be
        // nearer and must replace the answer.
        hit |= PickObject(r, *sub, subRef, pointableOnly, level + 1);
    }
    return hit;
}

}  // namespace

// Needs r.rayPoint and CameraPose.Coord set for the same ray. Without a hit it returns kPickFar
// and leaves hit and polygon untouched.
float PickMeshDistance(const TPickRecord& r, TVector& hit, std::int32_t& polygon) {
    const TMeshData2& mesh = r.workMesh.get();
    const TVector& eye = CameraPose.Coord;
    float best = kPickFar;
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        // The ray passes through polygons with this texture; while the id is 0 none is skipped.
        if (LichtkegelTexture && p.texture == LichtkegelTexture) continue;
        bool triangle = false;
        if (p.cornerMarker == 0)
            triangle = true;
        else if (p.cornerMarker != kCornerMarkerQuad)
            continue;
        const TVector a = VertexPosition(mesh.vertices[p.corners[1]]);
        const TVector b = VertexPosition(mesh.vertices[p.corners[2]]);
        // A triangle is tested by corners 1, 2 and 3, a quad by 1, 2 and 4; a quad's corner 3 is
        // not read.
        const TVector c = VertexPosition(mesh.vertices[p.corners[triangle ? 3 : 4]]);
        float d = 0.0f;
        TVector point;
        if (RayHitsPolygon(a, b, c, d, point, triangle, r.rayPoint, eye) && d < best) {
            best = d;
            hit = point;
            polygon = n;
        }
    }
    return best;
}

// Callers set CameraPose.Coord and CursorRay first. The record is reset here, so nothing of an
// earlier pick survives.
bool PickRay(TPickRecord& r, bool pointableOnly) {
    VectorSum(CameraPose.Coord, CursorRay, r.rayPoint);
    ElementClear(r.element);
    r.hitPoint = TVector{};
    r.polygon = 0;
    r.distance = kPickFar;

    const std::uint8_t slot = Kojen.Aktuell;
    TKoje& koje = Kojen.Koje[slot];
    bool hit = false;
    for (std::int32_t k = 1; k <= 50; ++k) {
        TKette& kette = koje.Ketten[k];
        if (!kette.used || kette.ElementCount < 1) continue;
        for (std::int32_t e = 1; e <= kette.ElementCount && e <= 50; ++e) {
            TMorvelElement* element = kette.Elements[e].get();
            if (element == nullptr) continue;
            const TElement ref{slot, static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(e), 0, 0};
            hit |= PickObject(r, *element, ref, pointableOnly, 0);
        }
    }
    // Walls count only when no element was hit: an element at distance 5 wins over a wall at 3.
    if (hit) return true;

    for (long wall = 1; wall <= 4; ++wall) {
        const auto& mesh = koje.RaumMeshes[wall];
        if (!mesh) continue;
        PlaceInWorkMesh(r.workMesh, *mesh, T3DObject{});
        // r.element stays cleared for a wall, so a hit with an empty element means a wall, and
        // r.polygon then counts in that wall's mesh.
        hit |= TakeNearer(r);
    }
    return hit;
}

TPickResult PickAtMouse(bool pointableOnly) {
    const TCursorPos cursor = SceneHooks().CalcCursorPos();
    // CursorRay keeps this value after the call, unlike in PickForAssistant.
    CursorRay = CameraMainViewRay(cursor.x, cursor.y);
    TPickRecord r;
    TPickResult result;
    result.hit = PickRay(r, pointableOnly);
    if (!result.hit) return result;
    result.element = r.element;
    result.polygon = r.polygon;
    result.point = r.hitPoint;
    result.distance = r.distance;
    return result;
}

bool PickForAssistant(const TVector& origin, const TVector& direction, bool ignorePointable,
                      TElement& element, TVector& point) {
    const T3DObject pose = CameraPose;
    const TVector ray = CursorRay;
    // PickRay and PickMeshDistance read the ray from these globals, so they are lent the given one
    // and restored on return and on an exception alike.
    CameraPose.Coord = origin;
    CursorRay = direction;
    TPickRecord r;
    bool hit = false;
    try {
        hit = PickRay(r, !ignorePointable);
    } catch (...) {
        CameraPose = pose;
        CursorRay = ray;
        throw;
    }
    CameraPose = pose;
    CursorRay = ray;
    if (hit) {
        element = r.element;
        point = r.hitPoint;
    } else {
        // On a miss only element is cleared; point keeps the caller's value.
        ElementClear(element);
    }
    return hit;
}

}  // namespace kv
