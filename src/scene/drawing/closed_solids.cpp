// Finding the closed convex solids of a mesh.
#include "scene/drawing/closed_solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>

namespace kv {

namespace {

// Corners closer than this (mm) are one corner; a corner this far in front of a face plane breaks
// convexity. Builders place parts on whole millimetres, so only rounding differs below it.
constexpr float kTolerance = 0.05f;
// A solid of more face planes than this is no board or box: not worth the convexity test.
constexpr std::size_t kMaxPlanes = 64;

using Key3 = std::array<std::int64_t, 3>;

Key3 Quantize(const TVector& v, float step) {
    return {std::llround(v.x / step), std::llround(v.y / step), std::llround(v.z / step)};
}

struct DisjointSets {
    std::vector<int> parent;
    explicit DisjointSets(int n) : parent(static_cast<std::size_t>(n)) {
        std::iota(parent.begin(), parent.end(), 0);
    }
    int Find(int i) {
        while (parent[static_cast<std::size_t>(i)] != i) {
            parent[static_cast<std::size_t>(i)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
            i = parent[static_cast<std::size_t>(i)];
        }
        return i;
    }
    void Join(int a, int b) { parent[static_cast<std::size_t>(Find(a))] = Find(b); }
};

struct Edge {
    int polygon;
    TVector a, b;  // turning counter-clockwise about the polygon's face normal
};

// A polygon's corners in the order that turns counter-clockwise about its face normal; empty when the
// polygon has no usable normal or no area.
std::vector<TVector> OutlineAboutNormal(const TMeshData2& mesh, const TMeshPolygon& p) {
    const int count = p.cornerMarker == kCornerMarkerQuad ? 4 : p.cornerMarker == 0 ? 3 : 0;
    const TVector normal = PolygonNormal(p);
    if (count == 0 || !std::isfinite(normal.x) || !std::isfinite(normal.y) || !std::isfinite(normal.z) ||
        VectorDot(normal, normal) < 0.5f)
        return {};
    std::vector<TVector> corners;
    for (int k = 1; k <= count; ++k) corners.push_back(VertexPosition(mesh.vertices[p.corners[k]]));
    TVector area{0, 0, 0};  // Newell's sum: twice the area along the winding's normal
    for (int k = 0; k < count; ++k) {
        const TVector& c = corners[static_cast<std::size_t>(k)];
        const TVector& d = corners[static_cast<std::size_t>((k + 1) % count)];
        area.x += (c.y - d.y) * (c.z + d.z);
        area.y += (c.z - d.z) * (c.x + d.x);
        area.z += (c.x - d.x) * (c.y + d.y);
    }
    const float along = VectorDot(area, normal);
    if (!(std::fabs(along) > kTolerance * kTolerance)) return {};
    if (along < 0.0f) std::reverse(corners.begin(), corners.end());
    return corners;
}

// The union of intervals, touching ones joined.
std::vector<std::pair<float, float>> Union(std::vector<std::pair<float, float>> spans) {
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<float, float>> out;
    for (const auto& s : spans) {
        if (!out.empty() && s.first <= out.back().second + kTolerance)
            out.back().second = std::max(out.back().second, s.second);
        else
            out.push_back(s);
    }
    return out;
}

bool SameCover(const std::vector<std::pair<float, float>>& a, const std::vector<std::pair<float, float>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].first - b[i].first) > kTolerance ||
            std::fabs(a[i].second - b[i].second) > kTolerance)
            return false;
    return true;
}

// Edges that found no exact partner, on one line: those running along it and those running against it
// must cover the same stretches (a face divided finer than its neighbour meets it in T-joints).
struct Line {
    TVector direction;
    std::vector<std::pair<float, float>> along, against;
    std::vector<std::pair<std::pair<float, float>, int>> spans;  // every edge's stretch and polygon
};

// Every hidden polygon's outline into `outlines`, and the edges of all outlines, a corner that repeats
// the previous one leaving no edge.
std::vector<Edge> OutlineEdges(const TMeshData2& mesh, const std::vector<bool>& hides,
                               std::vector<std::vector<TVector>>& outlines) {
    std::vector<Edge> edges;
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        if (static_cast<std::size_t>(n) >= hides.size() || !hides[static_cast<std::size_t>(n)]) continue;
        std::vector<TVector>& outline = outlines[static_cast<std::size_t>(n)];
        outline = OutlineAboutNormal(mesh, mesh.polygons[n]);
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const TVector& a = outline[k];
            const TVector& b = outline[(k + 1) % outline.size()];
            if (Quantize(a, kTolerance) != Quantize(b, kTolerance)) edges.push_back({n, a, b});
        }
    }
    return edges;
}

// Joins the polygons of edges that meet their exact partner running the other way; gives the edges left
// without one.
std::vector<int> JoinExactPartners(const std::vector<Edge>& edges, DisjointSets& sets) {
    std::map<std::pair<Key3, Key3>, std::vector<int>> open;
    for (int e = 0; e < static_cast<int>(edges.size()); ++e) {
        const Edge& edge = edges[static_cast<std::size_t>(e)];
        const Key3 a = Quantize(edge.a, kTolerance), b = Quantize(edge.b, kTolerance);
        auto partner = open.find({b, a});
        if (partner != open.end() && !partner->second.empty()) {
            sets.Join(edge.polygon, edges[static_cast<std::size_t>(partner->second.back())].polygon);
            partner->second.pop_back();
        } else {
            open[{a, b}].push_back(e);
        }
    }
    std::vector<int> unpaired;
    for (const auto& [key, waiting] : open) unpaired.insert(unpaired.end(), waiting.begin(), waiting.end());
    return unpaired;
}

// The unpaired edges gathered by the line they run on.
std::map<std::pair<Key3, Key3>, Line> LinesOf(const std::vector<Edge>& edges,
                                              const std::vector<int>& unpaired) {
    std::map<std::pair<Key3, Key3>, Line> lines;
    for (int e : unpaired) {
        const Edge& edge = edges[static_cast<std::size_t>(e)];
        TVector u;
        VectorSub(edge.b, edge.a, u);
        const float length = std::sqrt(VectorDot(u, u));
        u = TVector{u.x / length, u.y / length, u.z / length};
        // One sense per line: its largest component positive.
        const float lead = std::fabs(u.x) >= std::fabs(u.y) && std::fabs(u.x) >= std::fabs(u.z) ? u.x
                           : std::fabs(u.y) >= std::fabs(u.z)                                   ? u.y
                                                                                                : u.z;
        const bool forward = lead > 0.0f;
        if (!forward) u = TVector{-u.x, -u.y, -u.z};
        const float t = VectorDot(edge.a, u);
        const TVector foot{edge.a.x - u.x * t, edge.a.y - u.y * t, edge.a.z - u.z * t};
        Line& line = lines[{Quantize(u, 1e-4f), Quantize(foot, kTolerance)}];
        if (line.spans.empty()) line.direction = u;
        const float ta = VectorDot(edge.a, line.direction), tb = VectorDot(edge.b, line.direction);
        const std::pair<float, float> span{std::min(ta, tb), std::max(ta, tb)};
        (forward ? line.along : line.against).push_back(span);
        line.spans.push_back({span, edge.polygon});
    }
    return lines;
}

// On a line whose edges cover the same stretches both ways, joins the polygons whose stretches overlap;
// on any other line every polygon is broken.
void JoinAlongLines(std::map<std::pair<Key3, Key3>, Line>& lines, DisjointSets& sets,
                    std::vector<bool>& broken) {
    for (auto& [key, line] : lines) {
        if (!SameCover(Union(line.along), Union(line.against))) {
            for (const auto& s : line.spans) broken[static_cast<std::size_t>(s.second)] = true;
            continue;
        }
        std::sort(line.spans.begin(), line.spans.end());
        float reach = -INFINITY;
        int last = 0;
        for (const auto& [span, polygon] : line.spans) {
            if (last != 0 && span.first < reach - kTolerance) sets.Join(polygon, last);
            if (span.second > reach) reach = span.second;
            last = polygon;
        }
    }
}

// A closed surface counts when none of its polygons is broken, it has four face planes at least (and not
// too many), and every corner lies behind every plane: convex, its faces turned outward.
bool ConvexSolid(const TMeshData2& mesh, const std::vector<int>& members,
                 const std::vector<std::vector<TVector>>& outlines, const std::vector<bool>& broken) {
    bool sound = true;
    std::map<std::pair<Key3, std::int64_t>, std::pair<TVector, float>> planes;
    for (int n : members) {
        sound &= !broken[static_cast<std::size_t>(n)];
        const TVector normal = PolygonNormal(mesh.polygons[n]);
        const float offset = VectorDot(normal, outlines[static_cast<std::size_t>(n)][0]);
        planes.try_emplace({Quantize(normal, 1e-4f), std::llround(offset / kTolerance)}, normal, offset);
        if (!sound || planes.size() > kMaxPlanes) break;
    }
    if (!sound || planes.size() < 4 || planes.size() > kMaxPlanes) return false;
    for (const auto& [key, plane] : planes) {
        for (int n : members)
            for (const TVector& c : outlines[static_cast<std::size_t>(n)])
                sound &= VectorDot(plane.first, c) - plane.second <= kTolerance;
        if (!sound) return false;
    }
    return true;
}

// The box around the members' outlines.
TBoundingbox OutlineBox(const std::vector<int>& members, const std::vector<std::vector<TVector>>& outlines) {
    TBoundingbox box;
    box.minX = box.minY = box.minZ = INFINITY;
    box.maxX = box.maxY = box.maxZ = -INFINITY;
    for (int n : members)
        for (const TVector& c : outlines[static_cast<std::size_t>(n)]) {
            box.minX = std::min(box.minX, c.x), box.maxX = std::max(box.maxX, c.x);
            box.minY = std::min(box.minY, c.y), box.maxY = std::max(box.maxY, c.y);
            box.minZ = std::min(box.minZ, c.z), box.maxZ = std::max(box.maxZ, c.z);
        }
    return box;
}

}  // namespace

TClosedSolids FindClosedSolids(const TMeshData2& mesh, const std::vector<bool>& hides) {
    const int polygons = mesh.polygonCount;
    TClosedSolids out;
    out.member.assign(static_cast<std::size_t>(polygons) + 1, false);
    std::vector<std::vector<TVector>> outlines(static_cast<std::size_t>(polygons) + 1);
    const std::vector<Edge> edges = OutlineEdges(mesh, hides, outlines);
    if (edges.empty()) return out;

    // Each edge meets its partner running the other way: exactly, or along a line of T-joints.
    DisjointSets sets(polygons + 1);
    std::vector<bool> broken(static_cast<std::size_t>(polygons) + 1, false);
    std::map<std::pair<Key3, Key3>, Line> lines = LinesOf(edges, JoinExactPartners(edges, sets));
    JoinAlongLines(lines, sets, broken);

    // Each closed surface that is a convex solid, with its box.
    std::map<int, std::vector<int>> solids;
    for (int n = 1; n <= polygons; ++n)
        if (!outlines[static_cast<std::size_t>(n)].empty()) solids[sets.Find(n)].push_back(n);
    for (const auto& [root, members] : solids) {
        if (!ConvexSolid(mesh, members, outlines, broken)) continue;
        for (int n : members) out.member[static_cast<std::size_t>(n)] = true;
        out.boxes.push_back(OutlineBox(members, outlines));
    }
    return out;
}

bool EyeNearSolids(const std::vector<TBoundingbox>& boxes, const TVector& eye, float reach) {
    for (const TBoundingbox& b : boxes)
        if (eye.x >= b.minX - reach && eye.x <= b.maxX + reach && eye.y >= b.minY - reach &&
            eye.y <= b.maxY + reach && eye.z >= b.minZ - reach && eye.z <= b.maxZ + reach)
            return true;
    return false;
}

}  // namespace kv
