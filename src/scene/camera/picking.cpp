// Picking: the cursor ray against the elements' meshes and the room's walls.
#include "scene/camera/picking.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/lookups/texture_tables.h"
#include "scene/camera/camera.h"
#include "scene/scene_hooks.h"
#include "storage/database.h"

namespace kv {

namespace {

// The mesh as it stands in the room: the used part of the element's mesh, moved by its pose.
void PlaceInWorkMesh(TMeshData2& work, const TMeshData2& mesh, const T3DObject& pose) {
    work.vertexCount = mesh.vertexCount;
    work.polygonCount = mesh.polygonCount;
    for (int n = 1; n <= mesh.vertexCount; ++n) work.vertices[n] = mesh.vertices[n];
    for (int n = 1; n <= mesh.polygonCount; ++n) work.polygons[n] = mesh.polygons[n];
    MeshTransformByPose(work, pose);
}

// The box of an element's mesh as it stands in the room, kept while its mesh (stamp) and pose stay.
struct WorldBox {
    std::uint64_t stamp = 0;
    T3DObject pose;
    TBoundingbox box;
};

const TBoundingbox& WorldBoxOf(TPickRecord& r, const TMorvelElement& object) {
    static std::unordered_map<const TMorvelElement*, WorldBox> boxes;
    // Entries of freed elements are never asked for again (a new element has a new stamp); drop them
    // all now and then.
    if (boxes.size() > 20000) boxes.clear();
    const TMeshData2& mesh = *object.ElementMesh;
    auto [it, fresh] = boxes.try_emplace(&object);
    WorldBox& entry = it->second;
    if (fresh || entry.stamp != mesh.stamp || !(entry.pose == object.pos3D)) {
        PlaceInWorkMesh(r.workMesh, mesh, object.pos3D);
        const TMeshData2& placed = r.workMesh.get();
        MeshGetBoundingbox(entry.box, placed);
        // A quad is tested as the parallelogram of its corners 1, 2 and 4, whose fourth corner may lie
        // outside the mesh's vertices.
        TBoundingbox& b = entry.box;
        for (int n = 1; n <= placed.polygonCount; ++n) {
            const TMeshPolygon& p = placed.polygons[n];
            if (p.cornerMarker != kCornerMarkerQuad) continue;
            const TVector c1 = VertexPosition(placed.vertices[p.corners[1]]);
            const TVector c2 = VertexPosition(placed.vertices[p.corners[2]]);
            const TVector c4 = VertexPosition(placed.vertices[p.corners[4]]);
            const TVector q{c2.x + c4.x - c1.x, c2.y + c4.y - c1.y, c2.z + c4.z - c1.z};
            b.minX = std::min(b.minX, q.x), b.maxX = std::max(b.maxX, q.x);
            b.minY = std::min(b.minY, q.y), b.maxY = std::max(b.maxY, q.y);
            b.minZ = std::min(b.minZ, q.z), b.maxZ = std::max(b.maxZ, q.z);
        }
        entry.stamp = mesh.stamp;
        entry.pose = object.pos3D;
    }
    return entry.box;
}

// Whether a hit on a mesh inside the box could still beat the best distance: the ray's line meets the
// box (grown by a millimetre and a little more, for the rounding of the polygon test), and the box is
// not farther from the eye than the best hit. Only then is the mesh placed and tested; the answer is
// the same as testing every mesh.
bool MayHitNearer(const TPickRecord& r, const TBoundingbox& b) {
    const TVector& eye = CameraPose.Coord;
    TVector dir;
    VectorSub(r.rayPoint, eye, dir);
    const float lo[3] = {b.minX, b.minY, b.minZ}, hi[3] = {b.maxX, b.maxY, b.maxZ};
    const float o[3] = {eye.x, eye.y, eye.z}, d[3] = {dir.x, dir.y, dir.z};
    double tMin = -1e300, tMax = 1e300, gap2 = 0;
    for (int a = 0; a < 3; ++a) {
        const double margin = 1.0 + 1e-4 * (std::fabs(lo[a]) + std::fabs(hi[a]));
        const double l = lo[a] - margin, h = hi[a] + margin;
        if (o[a] < l) gap2 += (l - o[a]) * (l - o[a]);
        if (o[a] > h) gap2 += (o[a] - h) * (o[a] - h);
        if (d[a] == 0.0f) {
            if (o[a] < l || o[a] > h) return false;
            continue;
        }
        double t1 = (l - o[a]) / d[a], t2 = (h - o[a]) / d[a];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    // Every point of the box is at least this far from the eye.
    return !(std::sqrt(gap2) > static_cast<double>(r.distance) * (1.0 + 1e-4) + 1.0);
}

// Tests the record's work mesh; a nearer hit than the best so far becomes the record's answer.
bool TakeNearer(TPickRecord& r) {
    TVector hit;
    std::int32_t polygon = 0;
    const float d = PickMeshDistance(r, hit, polygon);
    if (!(d < r.distance)) return false;
    r.distance = d;
    r.hitPoint = hit;
    r.polygon = polygon;
    return true;
}

// One object and its sub-objects, depth first; `ref` names the object.
bool PickObject(TPickRecord& r, TMorvelElement& object, TElement ref, bool pointableOnly, int level) {
    bool hit = false;
    if (object.ElementMesh && !(pointableOnly && !object.Pointable()) &&
        MayHitNearer(r, WorldBoxOf(r, object))) {
        PlaceInWorkMesh(r.workMesh, *object.ElementMesh, object.pos3D);
        if (TakeNearer(r)) {
            r.element = ref;
            hit = true;
        }
    }
    if (level >= 2) return hit;
    const std::int32_t count = object.SubElementCount;
    for (std::int32_t s = 1; s <= count && s <= kMaxSubElements; ++s) {
        TMorvelElement* sub = object.SubElements[s].get();
        if (sub == nullptr) continue;
        TElement subRef = ref;
        (level == 0 ? subRef.Sub : subRef.SubSub) = static_cast<std::uint8_t>(s);
        hit |= PickObject(r, *sub, subRef, pointableOnly, level + 1);
    }
    return hit;
}

}  // namespace

float PickMeshDistance(const TPickRecord& r, TVector& hit, std::int32_t& polygon) {
    const TMeshData2& mesh = r.workMesh.get();
    const TVector& eye = CameraPose.Coord;
    float best = kPickFar;
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        if (LichtkegelTexture && p.texture == LichtkegelTexture) continue;
        bool triangle = false;
        if (p.cornerMarker == 0)
            triangle = true;
        else if (p.cornerMarker != kCornerMarkerQuad)
            continue;
        const TVector a = VertexPosition(mesh.vertices[p.corners[1]]);
        const TVector b = VertexPosition(mesh.vertices[p.corners[2]]);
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
    if (hit) return true;

    for (long wall = 1; wall <= 4; ++wall) {
        const auto& mesh = koje.RaumMeshes[wall];
        if (!mesh) continue;
        PlaceInWorkMesh(r.workMesh, *mesh, T3DObject{});
        hit |= TakeNearer(r);
    }
    return hit;
}

TPickResult PickAtMouse(bool pointableOnly) {
    const TCursorPos cursor = SceneHooks().CalcCursorPos();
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
        ElementClear(element);
    }
    return hit;
}

}  // namespace kv
