// Axis-aligned bounding boxes of meshes with two extra floor-plan points, their footprints and stored form.
#pragma once

#include <cstdint>

#include "base/checked.h"
#include "base/vector.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class TFile;

// The most extra floor-plan points a box carries (corner furniture: an L-shaped outline).
inline constexpr std::int32_t kMaxExtraPoints = 2;

struct TBoundingbox {
    float minX = 0.0f, maxX = 0.0f;  // the box, in this interleaved order
    float minY = 0.0f, maxY = 0.0f;
    float minZ = 0.0f, maxZ = 0.0f;
    std::int32_t extraCount = 0;              // extra floor-plan points in use, 0..kMaxExtraPoints
    CheckedArray<TVector, 1, 2> extraPoints;  // further corners of the floor-plan outline
    friend bool operator==(const TBoundingbox&, const TBoundingbox&) = default;
};

// The floor outline of a box for fit and collision checks.
struct TFootprint {
    CheckedArray<TVector, 1, 10> points;  // 1..4 the floor rectangle at y = max y, then the extra points
    float minY = 0.0f;                    // the box's min y, rounded
    float maxY = 0.0f;                    // the box's max y, rounded
    std::int32_t pointCount = 0;          // 4 + the box's extra point count
    friend bool operator==(const TFootprint&, const TFootprint&) = default;
};

// All fields zero.
void BoundingboxClear(TBoundingbox& box);
// The six min/max values over the vertex positions (all 0 for a mesh without vertices); count and
// extra points are not written.
void MeshGetBoundingbox(TBoundingbox& box, const TMeshData2& mesh);
// Each min the smaller, each max the larger; the first box's extra points stay.
void BoundingboxUnion(TBoundingbox& box, const TBoundingbox& other);
// Union with the mesh's box (an empty mesh's box is the origin).
void BoundingboxUnionMesh(TBoundingbox& box, const TMeshData2& mesh);
// Moves the six values; the extra points are not moved.
void BoundingboxTranslate(TBoundingbox& box, float x, float y, float z);
float BoundingboxHeight(const TBoundingbox& box);
void BoundingboxToFootprint(const TBoundingbox& box, TFootprint& footprint);

// Mesh and box moved together.
void MeshTranslateWithBox(TMeshData2& mesh, std::int32_t x, std::int32_t y, std::int32_t z,
                          TBoundingbox& box);

// ---- Stored form --------------------------------------------------------------------------------
// Version byte 2, the six values (Single), the extra count (Integer), both extra points as vector
// blocks: 55 bytes. Version 1 carries eight further vector blocks, read and discarded (159 bytes).
// The reader fails on another version, on an extra count outside 0..kMaxExtraPoints and on the
// first failed read; fields read before the failure keep their new values.
bool BoundingboxLoad(TBoundingbox& box, TFile& file);
// False on the first failed write, after which nothing further is written.
bool BoundingboxSave(const TBoundingbox& box, TFile& file);

}  // namespace kv
