// Bounding boxes: from meshes, union, move, turn, footprint and the stored box block.
#include "mesh/core/bounding_box.h"

#include <algorithm>
#include <cmath>

#include "base/tfile.h"
#include "mesh/core/scratch_mesh.h"

namespace kv {

namespace {

// Computes axis-aligned boxes from mesh vertices, then merges, moves, flattens and stores them. A
// box normally starts from a mesh through MeshGetBoundingbox, grows through the union functions
// and is turned into a footprint for fit checks. The merging and moving functions touch just the
// six limits, so the extra floor-plan points pass through them unchanged and come back into play
// in the footprint and the stored block. Load and save must agree on field order, since the record
// holds no field names.
constexpr std::uint8_t kBoxVersion = 2;
// Version 1 carried eight further vectors after the extra points; they are read and dropped.
constexpr int kVersion1SpareVectors = 8;

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float RoundToWhole(float value) {
    return std::nearbyint(value);
}

}  // namespace

void BoundingboxClear(TBoundingbox& box) {
    box = TBoundingbox{};
}

void MeshGetBoundingbox(TBoundingbox& box, const TMeshData2& mesh) {
    if (mesh.vertexCount == 0) {
        box.minX = box.maxX = box.minY = box.maxY = box.minZ = box.maxZ = 0.0f;
        return;
    }
    // Vertices count from 1. Seeding from the first one instead of from 0 keeps the origin out of
    // the box of a mesh that lies away from it.
    const TMeshVertex& first = mesh.vertices[1];
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y, minZ = first.z, maxZ = first.z;
    for (int n = 2; n <= mesh.vertexCount; ++n) {
        const TMeshVertex& v = mesh.vertices[n];
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
        minZ = std::min(minZ, v.z);
        maxZ = std::max(maxZ, v.z);
    }
    box.minX = minX;
    box.maxX = maxX;
    box.minY = minY;
    box.maxY = maxY;
    box.minZ = minZ;
    box.maxZ = maxZ;
}

// A cleared box is not neutral here: merged with limits 100..200 it gives 0..200. Fill the first
// box from a mesh before merging others into it.
void BoundingboxUnion(TBoundingbox& box, const TBoundingbox& other) {
    box.minX = std::min(box.minX, other.minX);
    box.maxX = std::max(box.maxX, other.maxX);
    box.minY = std::min(box.minY, other.minY);
    box.maxY = std::max(box.maxY, other.maxY);
    box.minZ = std::min(box.minZ, other.minZ);
    box.maxZ = std::max(box.maxZ, other.maxZ);
}

void BoundingboxUnionMesh(TBoundingbox& box, const TMeshData2& mesh) {
    // The mesh's limits go into a box of their own because MeshGetBoundingbox overwrites its
    // target.
    TBoundingbox meshBox;
    MeshGetBoundingbox(meshBox, mesh);
    BoundingboxUnion(box, meshBox);
}

void BoundingboxTranslate(TBoundingbox& box, float x, float y, float z) {
    box.minX += x;
    box.maxX += x;
    box.minY += y;
    box.maxY += y;
    box.minZ += z;
    box.maxZ += z;
}

float BoundingboxHeight(const TBoundingbox& box) {
    return box.maxY - box.minY;
}

void BoundingboxToFootprint(const TBoundingbox& box, TFootprint& footprint) {
    // Resetting first keeps points of an earlier, longer outline from surviving and upsetting the
    // comparison of two footprints.
    footprint = TFootprint{};
    const float minX = RoundToWhole(box.minX), maxX = RoundToWhole(box.maxX);
    const float minZ = RoundToWhole(box.minZ), maxZ = RoundToWhole(box.maxZ);
    const float top = RoundToWhole(box.maxY);
    // The corners run round the rectangle, each sharing an edge with the next, so the order
    // matters to code that walks the outline.
    footprint.points[1] = TVector{minX, top, minZ};
    footprint.points[2] = TVector{maxX, top, minZ};
    footprint.points[3] = TVector{maxX, top, maxZ};
    footprint.points[4] = TVector{minX, top, maxZ};
    footprint.minY = RoundToWhole(box.minY);
    footprint.maxY = top;
    // A count outside 0..2 is never loaded; one set in memory is held to the points there are.
    const std::int32_t extra = std::clamp(box.extraCount, std::int32_t{0}, kMaxExtraPoints);
    // Extra points land at 5 and 6, unrounded and with their own y. An extra count of 2 gives 6
    // points, a count of -1 is held to 0 and gives 4.
    for (std::int32_t i = 1; i <= extra; ++i) footprint.points[4 + i] = box.extraPoints[i];
    footprint.pointCount = extra + 4;
}

void MeshTranslateWithBox(TMeshData2& mesh, std::int32_t x, std::int32_t y, std::int32_t z,
                          TBoundingbox& box) {
    // The mesh goes first: if a vertex leaves the permitted range, ERangeError is thrown and the
    // box keeps its old limits.
    MeshTranslate(mesh, x, y, z);
    BoundingboxTranslate(box, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

bool BoundingboxLoad(TBoundingbox& box, TFile& file) {
    const std::uint8_t version = file.GetVersionsNummer();
    if (version != 1 && version != 2) return false;
    if (!file.GetSingle(box.minX) || !file.GetSingle(box.maxX) || !file.GetSingle(box.minY) ||
        !file.GetSingle(box.maxY) || !file.GetSingle(box.minZ) || !file.GetSingle(box.maxZ)) {
        return false;
    }
    // Read into a local so that a rejected count never reaches the box.
    std::int32_t count = 0;
    if (!file.GetInteger(count)) return false;
    // A count beyond the two points the record holds would send the footprint past its points.
    if (count < 0 || count > kMaxExtraPoints) return false;
    box.extraCount = count;
    // Both points are in the record whatever the count says, so both are read even when it is 0.
    if (!LoadVector(file, box.extraPoints[1]) || !LoadVector(file, box.extraPoints[2])) return false;
    if (version == 1) {
        // The spare vectors must be consumed to leave the file position behind the block, ready
        // for whatever follows.
        for (int i = 0; i < kVersion1SpareVectors; ++i) {
            TVector spare;
            if (!LoadVector(file, spare)) return false;
        }
    }
    return true;
}

bool BoundingboxSave(const TBoundingbox& box, TFile& file) {
    // The chain stops at the first failed write. A box loaded from version 1 is written back as
    // version 2.
    return file.PutByte(kBoxVersion) && file.PutSingle(box.minX) && file.PutSingle(box.maxX) &&
           file.PutSingle(box.minY) && file.PutSingle(box.maxY) && file.PutSingle(box.minZ) &&
           file.PutSingle(box.maxZ) && file.PutInteger(box.extraCount) &&
           SaveVector(file, box.extraPoints[1]) && SaveVector(file, box.extraPoints[2]);
}

}  // namespace kv
