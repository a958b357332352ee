// Pickers for the sliding-door assistant: a synthetic room of four walls (x 0..W, z 0..D) with boxes
// standing in it and openings in its walls through which a ray passes, answering as the scene's pick does
// (the nearest box first; the walls only when no box is hit); and the scene's pick itself.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "scene/camera/picking.h"
#include "ui/model/panels/palvo/schiebetueren_assistent.h"

namespace kv::test {

struct PickBox {
    TElement element;
    TVector min, max;
};
// An opening in wall 1..4 over the coordinate range along the wall (x for walls 1 and 3, z for 2 and 4).
struct PickOpening {
    int wand = 1;
    float from = 0.0f, to = 0.0f;
};

struct SyntheticRoom {
    float W = 0.0f, D = 0.0f;
    std::vector<PickBox> boxes;
    std::vector<PickOpening> openings;
    std::vector<TVector> rays;  // the directions asked, in order

    TAssistentPicker Picker() {
        return [this](const TVector& o, const TVector& d) { return Pick(o, d); };
    }

    TAssistentTreffer Pick(const TVector& o, const TVector& d) {
        rays.push_back(d);
        TAssistentTreffer best;
        float bestT = std::numeric_limits<float>::max();
        for (const PickBox& b : boxes)
            if (const std::optional<float> t = BoxHit(o, d, b); t && *t < bestT) {
                bestT = *t;
                best = {true, b.element, At(o, d, *t)};
            }
        if (best.hit) return best;
        const struct {
            int wand;
            float offset;
            bool alongX;  // the plane is z = offset (walls 1, 3), else x = offset
        } walls[] = {{1, 0.0f, true}, {2, W, false}, {3, D, true}, {4, 0.0f, false}};
        for (const auto& w : walls) {
            const float dn = w.alongX ? d.z : d.x;
            if (dn == 0.0f) continue;
            const float t = (w.offset - (w.alongX ? o.z : o.x)) / dn;
            if (t <= 0.0f || t >= bestT) continue;
            const TVector p = At(o, d, t);
            const float along = w.alongX ? p.x : p.z;
            bool offen = false;
            for (const PickOpening& op : openings)
                offen = offen || (op.wand == w.wand && along >= op.from && along <= op.to);
            if (offen) continue;
            bestT = t;
            best = {true, TElement{}, p};
        }
        return best;
    }

private:
    static TVector At(const TVector& o, const TVector& d, float t) {
        return TVector{o.x + d.x * t, o.y + d.y * t, o.z + d.z * t};
    }
    // The slab test on x and z (the boxes stand from the floor to above every ray).
    static std::optional<float> BoxHit(const TVector& o, const TVector& d, const PickBox& b) {
        float lo = 0.0f, hi = std::numeric_limits<float>::max();
        const float os[] = {o.x, o.z}, ds[] = {d.x, d.z}, mins[] = {b.min.x, b.min.z},
                    maxs[] = {b.max.x, b.max.z};
        for (int k = 0; k < 2; ++k) {
            if (ds[k] == 0.0f) {
                if (os[k] < mins[k] || os[k] > maxs[k]) return std::nullopt;
                continue;
            }
            float t1 = (mins[k] - os[k]) / ds[k], t2 = (maxs[k] - os[k]) / ds[k];
            if (t1 > t2) std::swap(t1, t2);
            lo = std::max(lo, t1);
            hi = std::min(hi, t2);
        }
        if (lo > hi || lo <= 0.0f) return std::nullopt;
        return lo;
    }
};

// The scene's pick, as the placement step's window hands it over: every element of the current slot whether
// pointable or not, then the walls of the slot's room meshes (built by BuildRoomMeshes).
inline TAssistentPicker ScenePicker() {
    return [](const TVector& origin, const TVector& direction) {
        TAssistentTreffer treffer;
        treffer.hit = PickForAssistant(origin, direction, true, treffer.element, treffer.point);
        return treffer;
    };
}

}  // namespace kv::test
