// Test kit for meshes: the audit every built mesh must pass, polygon selection by texture, boxes and counts.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/vector.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {
// Readable failure output for the mesh value types.
void PrintTo(const TVector& v, std::ostream* os);
void PrintTo(const TBoundingbox& box, std::ostream* os);
}  // namespace kv

namespace kv::test {

struct MeshAuditOptions {
    // Largest difference per component between a stored face normal and FaceNormal of its corners.
    float normalTolerance = 1e-3f;
    // A polygon of a mirrored part (MeshMirrorX) keeps its corner order, so its stored normal is the
    // negated FaceNormal of its corners; allow that sign per polygon.
    bool allowMirrored = false;
};

// The checks every built mesh must pass:
// - counts within capacity;
// - every corner of every polygon in use names a vertex in use (1..vertex count);
// - corner marker 1 on every polygon;
// - no NaN or infinity in positions, normals, texture coordinates or face normals (for finite inputs);
// - each stored face normal equals FaceNormal(corners 1, 2, 4) within the tolerance where that
//   face is not degenerate (a zero cross product).
// The message names the first few faults.
::testing::AssertionResult MeshAudit(const TMeshData2& mesh, const MeshAuditOptions& options = {});

// Numbers (1-based) of the polygons in use that carry the texture.
std::vector<int> PolygonsWithTexture(const TMeshData2& mesh, TextureId texture);

// The box of the mesh's vertices in use (MeshGetBoundingbox).
TBoundingbox BoxOf(const TMeshData2& mesh);
// The box of the corners of the given polygons (all zero for none).
TBoundingbox BoxOfPolygons(const TMeshData2& mesh, const std::vector<int>& polygons);

// The boxes of the mesh's separate parts: polygons that share a corner position (to 0.01 mm) belong to one
// part, so each box, board or rod a builder appended is a part of its own. In the order of first polygons.
std::vector<TBoundingbox> PartBoxes(const TMeshData2& mesh);

struct MeshCounts {
    int vertices = 0;
    int polygons = 0;
    friend bool operator==(const MeshCounts&, const MeshCounts&) = default;
    // Sums and multiples, for counts stated as so many parts of known counts.
    friend constexpr MeshCounts operator+(MeshCounts a, MeshCounts b) {
        return {a.vertices + b.vertices, a.polygons + b.polygons};
    }
    friend constexpr MeshCounts operator*(int n, MeshCounts a) { return {n * a.vertices, n * a.polygons}; }
};
MeshCounts CountsOf(const TMeshData2& mesh);
void PrintTo(const MeshCounts& counts, std::ostream* os);

// Fills a mesh with something, so that a test sees whether a builder starts over.
void Prefill(TMeshData2& mesh);

// The numbers first..last (none when last < first).
std::vector<int> Range(int first, int last);
// The polygons of box k (1-based) of a mesh made of six-sided boxes only.
std::vector<int> Board(int k);

// The name of a polygon's texture (TextureName of the texture fixture).
std::string TextureOf(const TMeshData2& mesh, int polygon);
// The name of the texture polygons first..last all carry; "mixed" when they differ.
std::string TextureOf(const TMeshData2& mesh, int first, int last);
// The names of the textures of polygons first..last, or of every polygon in use.
std::vector<std::string> TextureNames(const TMeshData2& mesh, int first, int last);
std::vector<std::string> TextureNames(const TMeshData2& mesh);

// The texture coordinates of one corner (1..4) of a polygon.
struct UV {
    float u, v;
};
UV CornerUV(const TMeshData2& mesh, int polygon, int corner);

// The vertices and polygons in use are equal, field for field; the message names the first difference.
::testing::AssertionResult SameMesh(const TMeshData2& a, const TMeshData2& b);
// Two lists of meshes agree one for one (SameMesh); the message names each mesh (from 1) that differs.
::testing::AssertionResult SameMeshes(const std::vector<TMeshData2>& a, const std::vector<TMeshData2>& b);
// Copies of the room meshes 1..kRaumMeshCount of a plan slot as they stand, one not made yet as an empty
// mesh: a whole room build to set beside another.
std::vector<TMeshData2> RoomMeshCopies(const TKoje& koje);

// A short fingerprint (16 hex digits) of polygons first..count: each one's texture id and the positions of
// its corners to 0.1 mm, in order. Two meshes with the same fingerprint draw the same.
std::string MeshDigest(const TMeshData2& mesh, int first = 1);

// Whether two vectors agree per component within the tolerance.
bool Near(const TVector& a, const TVector& b, float tolerance = 1e-4f);
// Whether two boxes agree in their six values within the tolerance.
bool NearBox(const TBoundingbox& a, const TBoundingbox& b, float tolerance = 1e-3f);
// A box of the six values (min x, max x, min y, max y, min z, max z), no extra points.
TBoundingbox MakeBox(float minX, float maxX, float minY, float maxY, float minZ, float maxZ);

}  // namespace kv::test
