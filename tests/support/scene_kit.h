// Small meshes and batch vertices for the scene drawing tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include <cmath>
#include <optional>
#include <utility>

#include "mesh/core/mesh_data.h"
#include "scene/camera/camera.h"
#include "scene/drawing/mesh_batches.h"
#include "scene/opengl/gl_layer.h"
#include "storage/database.h"
#include "support/gl_fake.h"

namespace kv::test {

// Appends a unit square at depth z over x 0..1, y 0..1 (corners counter-clockwise seen from +z), its
// face normal (0, 0, 1) turned to -1 when `back`; one quad polygon with these flags and texture.
inline int AddSquare(TMeshData2& mesh, float z, std::uint16_t texture, std::uint8_t flags,
                     TMeshColour colour = kWhiteColour, bool back = false) {
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int first = mesh.vertexCount + 1;
    for (int k = 0; k < 4; ++k) {
        TMeshVertex& v = mesh.vertices[first + k];
        v = TMeshVertex{};
        v.x = corners[k][0];
        v.y = corners[k][1];
        v.z = z;
        v.nz = back ? -1.0f : 1.0f;
        v.u = corners[k][0];
        v.v = corners[k][1];
    }
    mesh.vertexCount = static_cast<std::uint16_t>(mesh.vertexCount + 4);
    const int n = ++mesh.polygonCount;
    TMeshPolygon& p = mesh.polygons[n];
    p = TMeshPolygon{};
    for (long k = 1; k <= 4; ++k) p.corners[k] = static_cast<std::uint16_t>(first + k - 1);
    p.nz = back ? -1.0f : 1.0f;
    p.colour = colour;
    p.texture = TextureId(texture);
    p.cornerMarker = kCornerMarkerQuad;
    p.flags = flags;
    return n;
}

// The batch vertices one fake draw read.
inline std::vector<TBatchVertex> DrawnVertices(const FakeGLState::Draw& draw) {
    std::vector<TBatchVertex> out(draw.bytes.size() / sizeof(TBatchVertex));
    if (!out.empty()) std::memcpy(out.data(), draw.bytes.data(), out.size() * sizeof(TBatchVertex));
    return out;
}

// Where a room point shows in the main view with the camera and projection of the last CameraSetup(1):
// the pixel (x from the left, y from the bottom of the framebuffer, as GL counts), nothing behind the eye.
inline std::optional<std::pair<int, int>> ProjectToMainView(const TVector& p) {
    constexpr float kDeg = 0.017453292f;
    const TViewport& vp = ViewLayout[1];
    const float g = CameraPose.gier * kDeg, n = CameraPose.nick * kDeg;
    const float x = p.x - CameraPose.Coord.x, y = p.y - CameraPose.Coord.y, z = p.z - CameraPose.Coord.z;
    const float x1 = x * std::cos(g) - z * std::sin(g), z1 = x * std::sin(g) + z * std::cos(g);
    const float y2 = y * std::cos(n) + z1 * std::sin(n), z2 = -y * std::sin(n) + z1 * std::cos(n);
    if (!(z2 < 0.0f)) return std::nullopt;
    const float nx = FrustumNear * x1 / -z2 / GLState.FrustumRight;
    const float ny = FrustumNear * y2 / -z2 / GLState.FrustumTop;
    const int px = vp.x + static_cast<int>(std::floor((nx + 1.0f) / 2.0f * static_cast<float>(vp.width)));
    const int pyFromBottom =
        vp.y + static_cast<int>(std::floor((ny + 1.0f) / 2.0f * static_cast<float>(vp.height)));
    return std::pair{px, pyFromBottom};
}

}  // namespace kv::test
