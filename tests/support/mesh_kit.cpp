// Test kit for meshes: audit, polygon selection, boxes, counts, texture names and comparison.
#include "support/mesh_kit.h"

#include "mesh/shapes/mesh_primitives.h"
#include "support/texture_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

namespace kv {

// Kept in the namespace of the mesh value types, not in kv::test, because GoogleTest finds PrintTo
// by argument-dependent lookup and otherwise falls back to its own output.
void PrintTo(const TVector& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

void PrintTo(const TBoundingbox& box, std::ostream* os) {
    *os << "x " << box.minX << ".." << box.maxX << ", y " << box.minY << ".." << box.maxY << ", z "
        << box.minZ << ".." << box.maxZ << ", extra " << box.extraCount;
}

}  // namespace kv

namespace kv::test {

namespace {

bool Finite(float a) {
    return std::isfinite(a);
}

bool FiniteVertex(const TMeshVertex& v) {
    return Finite(v.x) && Finite(v.y) && Finite(v.z) && Finite(v.nx) && Finite(v.ny) && Finite(v.nz) &&
           Finite(v.u) && Finite(v.v);
}

TVector Negated(const TVector& v) {
    return TVector{-v.x, -v.y, -v.z};
}

}  // namespace

// Hashes the texture id and the four corner positions of each polygon from `first` on. Corners are
// resolved to positions, so vertex numbering does not count; normals and texture coordinates do
// not enter the hash either. With `first` past the last polygon the result is the bare start
// value.
std::string MeshDigest(const TMeshData2& mesh, int first) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    auto mix = [&hash](std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            // Takes the value byte by byte from the lowest, so the result does not depend on the
            // machine's byte order.
            hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (int n = std::max(first, 1); n <= mesh.polygonCount; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        mix(p.texture.value);
        for (int c = 1; c <= 4; ++c) {
            const TMeshVertex& v = mesh.vertices[p.corners[c]];
            // Tenths as whole numbers absorb small float noise: 12.34 and 12.31 both become 123.
            // The cast also makes -0.0 and 0.0 the same.
            for (const float a : {v.x, v.y, v.z}) mix(static_cast<std::int64_t>(std::nearbyint(a * 10.0f)));
        }
    }
    std::ostringstream text;
    text << std::hex;
    // The width holds for the next output only, so it must stand before the hash; with the fill it
    // keeps leading zeros and the text at 16 digits.
    text.width(16);
    text.fill('0');
    text << hash;
    return text.str();
}

::testing::AssertionResult MeshAudit(const TMeshData2& mesh, const MeshAuditOptions& options) {
    std::ostringstream faults;
    int faultCount = 0;
    auto fault = [&](const auto&... parts) {
        // Every fault is counted, but only the first eight are written out, so a thoroughly broken
        // mesh still gives a readable message with the true total.
        if (++faultCount <= 8) {
            faults << "\n  ";
            (faults << ... << parts);
        }
    };

    if (mesh.vertexCount > kMeshMaxVertices) fault("vertex count ", mesh.vertexCount, " above capacity");
    if (mesh.polygonCount > kMeshMaxPolygons) fault("polygon count ", mesh.polygonCount, " above capacity");
    // A count above capacity has been reported by now; the loops below use the clamped counts so
    // that they stay inside the arrays.
    const int vertices = std::min<int>(mesh.vertexCount, kMeshMaxVertices);
    const int polygons = std::min<int>(mesh.polygonCount, kMeshMaxPolygons);

    for (int n = 1; n <= vertices; ++n)
        if (!FiniteVertex(mesh.vertices[n])) fault("vertex ", n, " has a non-finite value");

    for (int n = 1; n <= polygons; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        if (p.cornerMarker != kCornerMarkerQuad)
            fault("polygon ", n, " has corner marker ", int{p.cornerMarker});
        // Remembered instead of leaving at once, so that every bad corner is reported and the
        // stored normal is still checked for finiteness.
        bool cornersValid = true;
        for (int k = 1; k <= 4; ++k) {
            if (p.corners[k] < 1 || p.corners[k] > vertices) {
                fault("polygon ", n, " corner ", k, " is vertex ", p.corners[k], " of ", vertices);
                cornersValid = false;
            }
        }
        const TVector stored = PolygonNormal(p);
        if (!Finite(stored.x) || !Finite(stored.y) || !Finite(stored.z)) {
            fault("polygon ", n, " has a non-finite face normal");
            // A normal that is not finite would fail the comparison below as well and be reported
            // twice.
            continue;
        }
        // The corner numbers index the vertex array next, so a polygon with one out of range must
        // stop here.
        if (!cornersValid) continue;
        TVector expected;
        FaceNormal(VertexPosition(mesh.vertices[p.corners[1]]), VertexPosition(mesh.vertices[p.corners[2]]),
                   VertexPosition(mesh.vertices[p.corners[4]]), expected);
        // Without this, a face collapsed to a line or point would be held to a zero normal.
        if (expected == TVector{}) continue;  // degenerate face: no direction to compare
        // With corners that give (0, 0, 1), a stored (0, 0, -1) passes only under allowMirrored.
        // The sign is judged per polygon, so a mesh may mix mirrored and plain parts.
        const bool matches =
            Near(stored, expected, options.normalTolerance) ||
            (options.allowMirrored && Near(stored, Negated(expected), options.normalTolerance));
        if (!matches) {
            fault("polygon ", n, " face normal (", stored.x, ", ", stored.y, ", ", stored.z,
                  ") but corners give (", expected.x, ", ", expected.y, ", ", expected.z, ")");
        }
    }

    if (faultCount == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faultCount << " mesh fault(s):" << faults.str();
}

std::vector<int> PolygonsWithTexture(const TMeshData2& mesh, TextureId texture) {
    std::vector<int> found;
    for (int n = 1; n <= mesh.polygonCount; ++n)
        if (mesh.polygons[n].texture == texture) found.push_back(n);
    return found;
}

TBoundingbox BoxOf(const TMeshData2& mesh) {
    TBoundingbox box;
    MeshGetBoundingbox(box, mesh);
    return box;
}

// The polygon numbers are 1-based and must be in use; they are not checked here. A number given
// twice changes nothing.
TBoundingbox BoxOfPolygons(const TMeshData2& mesh, const std::vector<int>& polygons) {
    TBoundingbox box;
    bool first = true;
    for (int n : polygons) {
        const TMeshPolygon& p = mesh.polygons[n];
        for (int k = 1; k <= 4; ++k) {
            const TMeshVertex& v = mesh.vertices[p.corners[k]];
            // The first corner sets all six values. Growing from a zero box instead would pull in
            // the origin: corners at x 5..8 would give 0..8.
            if (first) {
                box = MakeBox(v.x, v.x, v.y, v.y, v.z, v.z);
                first = false;
            }
            box.minX = std::min(box.minX, v.x);
            box.maxX = std::max(box.maxX, v.x);
            box.minY = std::min(box.minY, v.y);
            box.maxY = std::max(box.maxY, v.y);
            box.minZ = std::min(box.minZ, v.z);
            box.maxZ = std::max(box.maxZ, v.z);
        }
    }
    return box;
}

std::vector<TBoundingbox> PartBoxes(const TMeshData2& mesh) {
    // Union-find over the polygons, joined through the corner positions they share.
    std::vector<int> parent(static_cast<std::size_t>(mesh.polygonCount) + 1);
    for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = static_cast<int>(i);
    const auto root = [&](int n) {
        // Each step also points the entry at its grandparent, which shortens the chain for later
        // lookups.
        while (parent[static_cast<std::size_t>(n)] != n)
            n = parent[static_cast<std::size_t>(n)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(n)])];
        return n;
    };
    std::map<std::array<long long, 3>, int> firstAt;
    for (int n = 1; n <= mesh.polygonCount; ++n)
        for (int k = 1; k <= 4; ++k) {
            const TMeshVertex& v = mesh.vertices[mesh.polygons[n].corners[k]];
            // Positions match when they round to the same hundredth: 1.234 and 1.231 both give
            // 123. Comparing positions, not vertex numbers, joins faces that have their own
            // vertices at a common corner.
            const std::array<long long, 3> key{std::llround(v.x * 100.0), std::llround(v.y * 100.0),
                                               std::llround(v.z * 100.0)};
            const auto [it, neu] = firstAt.emplace(key, n);
            // The map keeps the first polygon seen at a position; a later one there has its whole
            // set joined to that polygon's set.
            if (!neu) parent[static_cast<std::size_t>(root(n))] = root(it->second);
        }
    std::map<int, std::vector<int>> parts;
    for (int n = 1; n <= mesh.polygonCount; ++n) parts[root(n)].push_back(n);
    std::vector<std::pair<int, TBoundingbox>> ordered;
    for (const auto& [r, polygons] : parts)
        ordered.emplace_back(polygons.front(), BoxOfPolygons(mesh, polygons));
    // The map is ordered by root, which need not be a part's lowest polygon: if polygon 3 touches
    // 1 and then 2, the root becomes 2 while the part starts at 1. Each list was filled in
    // ascending order, so its front is the lowest number.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TBoundingbox> boxes;
    for (const auto& entry : ordered) boxes.push_back(entry.second);
    return boxes;
}

MeshCounts CountsOf(const TMeshData2& mesh) {
    return MeshCounts{mesh.vertexCount, mesh.polygonCount};
}

void PrintTo(const MeshCounts& counts, std::ostream* os) {
    *os << counts.vertices << " vertices, " << counts.polygons << " polygons";
}

void Prefill(TMeshData2& mesh) {
    MeshMakeBox(mesh, 7, 7, 7, TextureId(1));
    MeshMakeCylinder(mesh, 10, 3, SegmentCount(5), TextureId(1));
}

std::vector<int> Range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

std::vector<int> Board(int k) {
    // Six polygons to a box: box 1 is 1..6, box 2 is 7..12.
    return Range(6 * k - 5, 6 * k);
}

std::string TextureOf(const TMeshData2& mesh, int polygon) {
    return TextureName(mesh.polygons[polygon].texture);
}

std::string TextureOf(const TMeshData2& mesh, int first, int last) {
    // The first polygon is read even when last < first, so `first` must be a valid number.
    const TextureId id = mesh.polygons[first].texture;
    for (int n = first; n <= last; ++n)
        if (mesh.polygons[n].texture != id) return "mixed";
    return TextureName(id);
}

std::vector<std::string> TextureNames(const TMeshData2& mesh, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(TextureName(mesh.polygons[n].texture));
    return names;
}

std::vector<std::string> TextureNames(const TMeshData2& mesh) {
    return TextureNames(mesh, 1, mesh.polygonCount);
}

UV CornerUV(const TMeshData2& mesh, int polygon, int corner) {
    const TMeshVertex& v = mesh.vertices[mesh.polygons[polygon].corners[corner]];
    return {v.u, v.v};
}

::testing::AssertionResult SameMesh(const TMeshData2& a, const TMeshData2& b) {
    // Equal counts come first, since the loops below run to the counts of `a` and read `b` at the
    // same numbers. The comparison is exact, without a tolerance.
    if (CountsOf(a) != CountsOf(b)) return ::testing::AssertionFailure() << "counts differ";
    for (int n = 1; n <= a.vertexCount; ++n)
        if (!(a.vertices[n] == b.vertices[n]))
            return ::testing::AssertionFailure() << "vertex " << n << " differs";
    for (int n = 1; n <= a.polygonCount; ++n)
        if (!(a.polygons[n] == b.polygons[n]))
            return ::testing::AssertionFailure() << "polygon " << n << " differs";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameMeshes(const std::vector<TMeshData2>& a, const std::vector<TMeshData2>& b) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " meshes beside " << b.size();
    ::testing::AssertionResult all = ::testing::AssertionSuccess();
    bool same = true;
    for (std::size_t n = 0; n < a.size(); ++n) {
        const ::testing::AssertionResult one = SameMesh(a[n], b[n]);
        if (one) continue;
        // The first difference turns the result into a failure; later ones append to the same
        // message.
        if (same) all = ::testing::AssertionFailure();
        same = false;
        const MeshCounts ca = CountsOf(a[n]), cb = CountsOf(b[n]);
        all << "mesh " << n + 1 << ": " << one.message() << " (" << ca.vertices << " vertices, "
            << ca.polygons << " polygons beside " << cb.vertices << ", " << cb.polygons << ")\n";
    }
    return all;
}

std::vector<TMeshData2> RoomMeshCopies(const TKoje& koje) {
    std::vector<TMeshData2> out;
    for (long n = 1; n <= kRaumMeshCount; ++n) {
        const auto& mesh = koje.RaumMeshes[n];
        // Whole copies, so a later rebuild of the room leaves them as they are. Room mesh n lands
        // at index n - 1.
        out.push_back(mesh ? *mesh : TMeshData2{});
    }
    return out;
}

// A difference equal to the tolerance still agrees; a NaN in either vector never does.
bool Near(const TVector& a, const TVector& b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance;
}

// Compares the six limits only; extraCount is left out.
bool NearBox(const TBoundingbox& a, const TBoundingbox& b, float tolerance) {
    return std::fabs(a.minX - b.minX) <= tolerance && std::fabs(a.maxX - b.maxX) <= tolerance &&
           std::fabs(a.minY - b.minY) <= tolerance && std::fabs(a.maxY - b.maxY) <= tolerance &&
           std::fabs(a.minZ - b.minZ) <= tolerance && std::fabs(a.maxZ - b.maxZ) <= tolerance;
}

TBoundingbox MakeBox(float minX, float maxX, float minY, float maxY, float minZ, float maxZ) {
    // extraCount keeps its default. The limits are stored as given, with no check that min lies
    // below max.
    TBoundingbox box;
    box.minX = minX;
    box.maxX = maxX;
    box.minY = minY;
    box.maxY = maxY;
    box.minZ = minZ;
    box.maxZ = maxZ;
    return box;
}

}  // namespace kv::test
