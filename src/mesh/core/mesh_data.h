// The mesh buffer: fixed-capacity vertices and four-cornered polygons, its clear and its pose transforms.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "base/checked.h"
#include "base/vector.h"
#include "mesh/core/mesh_types.h"

namespace kv {

inline constexpr int kMeshMaxVertices = 8000;
inline constexpr int kMeshMaxPolygons = 2000;
// Vertex positions stay within +-kMeshMaxCoordinate millimetres (2^24, about 16.7 km): further out a
// float no longer holds every whole millimetre, the faces of a part collapse and their normals say
// nothing.
inline constexpr float kMeshMaxCoordinate = 16777216.0f;

// Polygon flag bits, read by the renderer.
inline constexpr std::uint8_t kPolygonTwoSided = 0x01;   // drawn even when facing away from the eye
inline constexpr std::uint8_t kPolygonGlass = 0x04;      // translucent, never lit, blended batch
inline constexpr std::uint8_t kPolygonMilchglas = 0x08;  // frosted: alpha 192; always with kPolygonGlass
inline constexpr std::uint8_t kPolygonLit = 0x20;        // colour scaled by the light factor
inline constexpr std::uint8_t kPolygonFlat = 0x40;       // face normal copied into the corners; facing test
inline constexpr std::uint8_t kPolygonVertexColours = 0x80;  // corners take their vertex colour

// The flag sets the adders write.
inline constexpr std::uint8_t kQuadSmoothFlags = kPolygonLit | kPolygonTwoSided;               // 0x21
inline constexpr std::uint8_t kQuadFlatFlags = kPolygonFlat | kPolygonLit | kPolygonTwoSided;  // 0x61
inline constexpr std::uint8_t kQuadGeneralFlags = kPolygonFlat | kPolygonTwoSided;             // 0x41

// The only mesh flag: what MeshClear leaves in TMeshData2::meshFlags.
inline constexpr std::uint8_t kMeshFlagCleared = 2;

// The corner marker of a four-cornered polygon (the renderer draws the second triangle only then).
inline constexpr std::uint8_t kCornerMarkerQuad = 1;

// Four colour bytes.
struct TMeshColour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(const TMeshColour&, const TMeshColour&) = default;
};
// The default colour of vertices and polygons: white, opaque.
inline constexpr TMeshColour kWhiteColour{255, 255, 255, 255};

struct TMeshVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;     // position
    float nx = 0.0f, ny = 0.0f, nz = 0.0f;  // normal for smooth lighting
    TMeshColour colour;                     // used only for polygons with kPolygonVertexColours
    float u = 0.0f, v = 0.0f;               // texture coordinates; 1.0 spans the picture once
    friend bool operator==(const TMeshVertex&, const TMeshVertex&) = default;
};

struct TMeshPolygon {
    float nx = 0.0f, ny = 0.0f, nz = 0.0f;      // unit face normal, from corners 1, 2 and 4
    TMeshColour colour;                         // polygon colour
    CheckedArray<std::uint16_t, 1, 4> corners;  // 1-based vertex numbers in drawing order
    TextureId texture;                          // texture id (0 = none)
    std::uint8_t cornerMarker = 0;              // kCornerMarkerQuad for a four-cornered polygon
    std::uint8_t flags = 0;                     // kPolygon... bits
    friend bool operator==(const TMeshPolygon&, const TMeshPolygon&) = default;
};

// The vertices or the polygons of a mesh, numbered 1..Max like a checked array: a number outside raises
// ERangeError, whatever the mesh holds. A mesh being built has room for all Max entries; a mesh kept by an
// element or a room holds only its used ones. Writing past the room makes room for all Max at once (one
// move, so that a reference taken before stays good for the rest of a build); reading past it yields an
// entry of default values, as entries past a mesh's counts carry no meaning.
template <typename T, long Max>
class MeshArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "entries are copied as bytes");

public:
    static constexpr long Low = 1;
    static constexpr long High = Max;

    MeshArray() = default;
    MeshArray(const MeshArray&) = delete;  // TMeshData2 copies the used entries only
    MeshArray& operator=(const MeshArray&) = delete;
    MeshArray(MeshArray&& other) noexcept { Swap(other); }
    MeshArray& operator=(MeshArray&& other) noexcept {
        MeshArray(std::move(other)).Swap(*this);
        return *this;
    }
    ~MeshArray() = default;

    T& operator[](long index) {
        if (index < 1 || index > Max) throw ERangeError();
        if (static_cast<std::size_t>(index) > room_) [[unlikely]]
            MakeFullRoom();
        return items_.get()[index - 1];
    }
    const T& operator[](long index) const {
        if (index < 1 || index > Max) throw ERangeError();
        if (static_cast<std::size_t>(index) > room_) [[unlikely]]
            return kLeer;
        return items_.get()[index - 1];
    }
    static constexpr bool InRange(long index) { return index >= 1 && index <= Max; }

    // Entries 1..count in a row, for loops over the used entries (room made as operator[] makes it);
    // null for a count of 0. ERangeError for a count above Max.
    T* First(long count) {
        if (count <= 0) return nullptr;
        return &(*this)[count] - (count - 1);
    }

    // How many entries have storage now (0..Max).
    std::size_t Room() const { return room_; }
    // Room for all Max entries; the first ones keep their values, the others take default values.
    void MakeFullRoom() {
        if (room_ == static_cast<std::size_t>(Max)) return;
        Storage full = Allocate(static_cast<std::size_t>(Max));
        std::uninitialized_copy_n(items_.get(), room_, full.get());
        std::uninitialized_value_construct_n(full.get() + room_, static_cast<std::size_t>(Max) - room_);
        items_ = std::move(full);
        room_ = static_cast<std::size_t>(Max);
    }
    // Exactly the first `count` entries of `source` (entries it has no storage for take default values).
    void CopyUsed(const MeshArray& source, std::size_t count) {
        Storage used = Allocate(count);
        const std::size_t kept = std::min(count, source.room_);
        std::uninitialized_copy_n(source.items_.get(), kept, used.get());
        std::uninitialized_value_construct_n(used.get() + kept, count - kept);
        items_ = std::move(used);
        room_ = count;
    }
    // The first `count` entries of `source` into this array's storage, growing it only when too small.
    void AssignUsed(const MeshArray& source, std::size_t count) {
        if (room_ < count) {
            CopyUsed(source, count);
            return;
        }
        const std::size_t kept = std::min(count, source.room_);
        std::copy_n(source.items_.get(), kept, items_.get());
        std::fill(items_.get() + kept, items_.get() + count, T{});
    }
    void Swap(MeshArray& other) noexcept {
        items_.swap(other.items_);
        std::swap(room_, other.room_);
    }
    // The bytes of the storage.
    std::size_t Bytes() const { return room_ * sizeof(T); }

private:
    // Storage for entries that are copied as bytes: allocated without constructing, freed without
    // destroying.
    struct Release {
        void operator()(T* p) const { ::operator delete(static_cast<void*>(p)); }
    };
    using Storage = std::unique_ptr<T, Release>;
    static Storage Allocate(std::size_t count) {
        return Storage(count > 0 ? static_cast<T*>(::operator new(count * sizeof(T))) : nullptr);
    }

    static inline const T kLeer{};
    Storage items_;
    std::size_t room_ = 0;
};

// A mesh of up to kMeshMaxVertices vertices and kMeshMaxPolygons polygons. Builders write into a mesh
// with full room: a scratch mesh (mesh/core/scratch_mesh.h), or a kept mesh inside a MeshBuildScope, which
// stores it at its used size when the build ends. Only the first vertexCount vertices and polygonCount
// polygons are meaningful; entries past the counts keep what an earlier use left. A copy holds the used
// entries only (an assignment into a mesh with room for them keeps that room).
struct TMeshData2 {
    std::int32_t header = 0;                    // not read by any operation; MeshClear keeps it
    std::uint16_t vertexCount = 0;              // 0..kMeshMaxVertices
    std::uint16_t polygonCount = 0;             // 0..kMeshMaxPolygons
    std::uint8_t meshFlags = kMeshFlagCleared;  // no operation reads it
    // Marks the mesh's contents: a new value from MeshStampNew at each change, so that the 3D view
    // compiles a mesh again only when it changed. A copy carries the stamp of what it copied.
    std::uint64_t stamp = 0;
    MeshArray<TMeshVertex, kMeshMaxVertices> vertices;   // vertex n is vertices[n]
    MeshArray<TMeshPolygon, kMeshMaxPolygons> polygons;  // polygon n is polygons[n]

    TMeshData2() = default;
    TMeshData2(const TMeshData2& other);
    TMeshData2& operator=(const TMeshData2& other);
    TMeshData2(TMeshData2&&) noexcept = default;
    TMeshData2& operator=(TMeshData2&&) noexcept = default;
    ~TMeshData2() = default;
};

// Whether the mesh has room for every vertex and polygon (a scratch mesh, or one inside a build scope).
bool MeshHasFullRoom(const TMeshData2& mesh);
// Gives the mesh room for every vertex and polygon; what it holds stays.
void MeshMakeFullRoom(TMeshData2& mesh);
// Keeps only the used vertices and polygons in memory; what it holds stays.
void MeshKeepUsed(TMeshData2& mesh);
// Whether the mesh holds storage for its used vertices and polygons only (as MeshKeepUsed leaves it).
bool MeshAtUsedSize(const TMeshData2& mesh);
// The bytes the mesh takes, itself and its storage.
std::size_t MeshBytes(const TMeshData2& mesh);

// Position and normal of a vertex as vectors.
inline TVector VertexPosition(const TMeshVertex& v) {
    return TVector{v.x, v.y, v.z};
}
inline TVector VertexNormal(const TMeshVertex& v) {
    return TVector{v.nx, v.ny, v.nz};
}
inline TVector PolygonNormal(const TMeshPolygon& p) {
    return TVector{p.nx, p.ny, p.nz};
}
void SetVertexPosition(TMeshVertex& v, const TVector& position);
// A position to store in a mesh: each coordinate finite and within +-kMeshMaxCoordinate, else
// ERangeError. The adders, the pose transforms and the edits that move vertices check theirs, so a size
// that puts a part out there raises the error instead of building a mesh of collapsed faces.
void CheckVertexPosition(const TVector& position);
void SetVertexNormal(TMeshVertex& v, const TVector& normal);

// Turns of one vertex, position and normal alike: VectorRotateX / VectorRotateY of the vector layer
// (VectorRotateX turns by +degrees about x, VectorRotateY by -degrees about y).
void VertexRotateX(TMeshVertex& v, float degrees);
void VertexRotateY(TMeshVertex& v, float degrees);

// A stamp never handed out before (one counter for every mesh of the program).
std::uint64_t NewMeshStamp();
// The mesh takes a new stamp: whoever changes a mesh that the 3D view draws calls it (clearing does).
void MeshStampNew(TMeshData2& mesh);

// Counts 0, mesh flags := kMeshFlagCleared, a new stamp; vertex and polygon data stay in memory.
void MeshClear(TMeshData2& mesh);

// Turns every vertex position and normal by the pose's angles (roll about z, then nick about x, then
// gier about y; an angle of exactly 0 is skipped), then moves the positions by the pose's Coord.
// Face normals are turned, never moved. Normals are not renormalised. A position that ends up out of
// range (CheckVertexPosition) raises ERangeError.
void MeshTransformByPose(TMeshData2& mesh, const T3DObject& pose);
// A move only: a pose with these coordinates and zero angles.
void MeshTranslate(TMeshData2& mesh, std::int32_t x, std::int32_t y, std::int32_t z);
void MeshTranslateF(TMeshData2& mesh, float x, float y, float z);
// One pose with this position and these angles (note the argument order gier, nick, roll): turn, then move.
void MeshTransform(TMeshData2& mesh, std::int32_t x, std::int32_t y, std::int32_t z, float gier, float nick,
                   float roll);
void MeshTransformF(TMeshData2& mesh, float x, float y, float z, float gier, float nick, float roll);

// MeshTranslateWithBox is in mesh/core/bounding_box.h, MeshTransformWithBox in mesh/shapes/mesh_primitives.h.

}  // namespace kv
