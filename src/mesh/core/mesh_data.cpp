// The mesh buffer: clear and pose transforms.
#include "mesh/core/mesh_data.h"

#include <cmath>

#include "base/runtime_error.h"

namespace kv {

namespace {

// Degrees to radians with this 32-bit constant (not a more precise pi / 180): turned meshes then
// match their worked examples to the last bit.
constexpr float kDegToRad = 0.017453292f;

// Sine and cosine of one pose angle; an angle of exactly 0 takes no part in the turn.
struct Turn {
    bool active = false;
    // Sine 0 and cosine 1 describe no turn, so an inactive Turn still holds consistent values.
    float s = 0.0f;
    float c = 1.0f;
    explicit Turn(float degrees) {
        // The exact comparison also catches -0. An angle of 360 is not skipped and goes through
        // sine and cosine, with their rounding.
        if (degrees == 0.0f) return;
        active = true;
        const float radians = degrees * kDegToRad;
        SinCosSingle(radians, s, c);
    }
};

// Holds the sines and cosines of a pose, worked out once and then applied to every vertex and
// normal of a mesh.
struct PoseTurns {
    Turn roll, nick, gier;
    explicit PoseTurns(const T3DObject& pose) : roll(pose.roll), nick(pose.nick), gier(pose.gier) {}

    // Roll about z, then nick about x, then gier about y, each on the values the previous one turned.
    void Apply(TVector& v) const {
        // Turns about different axes do not commute, so changing this order would change the
        // result for poses with more than one angle.
        if (roll.active) VectorRotateZSinCos(v, roll.s, roll.c);
        if (nick.active) VectorRotateXSinCos(v, nick.s, nick.c);
        if (gier.active) VectorRotateYSinCos(v, gier.s, gier.c);
    }
    bool Any() const { return roll.active || nick.active || gier.active; }
};

}  // namespace

// Takes over just the entries in use, as given by the counts. The stamp is copied too, so the copy
// carries the same stamp as its source until one of them gets a new one.
TMeshData2::TMeshData2(const TMeshData2& other)
    : header(other.header),
      vertexCount(other.vertexCount),
      polygonCount(other.polygonCount),
      meshFlags(other.meshFlags),
      stamp(other.stamp) {
    vertices.CopyUsed(other.vertices, other.vertexCount);
    polygons.CopyUsed(other.polygons, other.polygonCount);
}

TMeshData2& TMeshData2::operator=(const TMeshData2& other) {
    // Assigning a mesh to itself returns before its arrays are touched.
    if (this == &other) return *this;
    vertices.AssignUsed(other.vertices, other.vertexCount);
    polygons.AssignUsed(other.polygons, other.polygonCount);
    header = other.header;
    vertexCount = other.vertexCount;
    polygonCount = other.polygonCount;
    meshFlags = other.meshFlags;
    stamp = other.stamp;
    return *this;
}

// Both arrays must have room for their maximum; one alone is not enough.
bool MeshHasFullRoom(const TMeshData2& mesh) {
    return mesh.vertices.Room() == static_cast<std::size_t>(kMeshMaxVertices) &&
           mesh.polygons.Room() == static_cast<std::size_t>(kMeshMaxPolygons);
}

void MeshMakeFullRoom(TMeshData2& mesh) {
    mesh.vertices.MakeFullRoom();
    mesh.polygons.MakeFullRoom();
}

// Trims each array to its count by copying the used entries into a new array and swapping it in;
// the old storage goes when the local leaves its block. Pointers taken into the arrays earlier
// must not be used afterwards. An array already at its used size is left alone, and counts and
// stamp stay.
void MeshKeepUsed(TMeshData2& mesh) {
    if (mesh.vertices.Room() != mesh.vertexCount) {
        decltype(mesh.vertices) used;
        used.CopyUsed(mesh.vertices, mesh.vertexCount);
        mesh.vertices.Swap(used);
    }
    if (mesh.polygons.Room() != mesh.polygonCount) {
        decltype(mesh.polygons) used;
        used.CopyUsed(mesh.polygons, mesh.polygonCount);
        mesh.polygons.Swap(used);
    }
}

bool MeshAtUsedSize(const TMeshData2& mesh) {
    return mesh.vertices.Room() == mesh.vertexCount && mesh.polygons.Room() == mesh.polygonCount;
}

std::size_t MeshBytes(const TMeshData2& mesh) {
    // The struct's own size covers header, counts and stamp; the storage of the two arrays is
    // added on top.
    return sizeof(TMeshData2) + mesh.vertices.Bytes() + mesh.polygons.Bytes();
}

void SetVertexPosition(TMeshVertex& v, const TVector& position) {
    v.x = position.x;
    v.y = position.y;
    v.z = position.z;
}

// Throws instead of clamping. The limit itself still passes, on either side of zero.
void CheckVertexPosition(const TVector& position) {
    // Written so that NaN fails too.
    auto inRange = [](float c) { return std::fabs(c) <= kMeshMaxCoordinate; };
    if (!(inRange(position.x) && inRange(position.y) && inRange(position.z))) throw ERangeError();
}

void SetVertexNormal(TMeshVertex& v, const TVector& normal) {
    v.nx = normal.x;
    v.ny = normal.y;
    v.nz = normal.z;
}

// Position and normal take the same turn, so the normal keeps its angle to the surface. The turn
// is about the x axis through the origin, not through the mesh's centre.
void VertexRotateX(TMeshVertex& v, float degrees) {
    TVector p = VertexPosition(v);
    TVector n = VertexNormal(v);
    VectorRotateX(p, degrees);
    VectorRotateX(n, degrees);
    SetVertexPosition(v, p);
    SetVertexNormal(v, n);
}

void VertexRotateY(TMeshVertex& v, float degrees) {
    TVector p = VertexPosition(v);
    TVector n = VertexNormal(v);
    VectorRotateY(p, degrees);
    VectorRotateY(n, degrees);
    SetVertexPosition(v, p);
    SetVertexNormal(v, n);
}

namespace {
// One counter serves all meshes. It is raised before use, so the first stamp handed out is 1.
std::uint64_t meshStampCounter = 0;
}  // namespace

std::uint64_t NewMeshStamp() {
    return ++meshStampCounter;
}

void MeshStampNew(TMeshData2& mesh) {
    mesh.stamp = NewMeshStamp();
}

// Resets the counts but leaves the arrays, their room and the header in place, so the mesh can be
// refilled at once. The new stamp tells the emptied mesh from its former content.
void MeshClear(TMeshData2& mesh) {
    mesh.vertexCount = 0;
    mesh.polygonCount = 0;
    mesh.meshFlags = kMeshFlagCleared;
    MeshStampNew(mesh);
}

// Turns first and moves afterwards, so the turn is about the mesh's own origin. With gier 180 and
// Coord x = 100, a vertex at x = 1 goes to -1 and then to about 99; moving first would give about
// -101.
void MeshTransformByPose(TMeshData2& mesh, const T3DObject& pose) {
    const PoseTurns turns(pose);
    const bool turning = turns.Any();
    // This pointer counts from 0, while indexing the array itself counts from 1.
    TMeshVertex* const vertices = mesh.vertices.First(mesh.vertexCount);
    for (int n = 0; n < mesh.vertexCount; ++n) {
        TMeshVertex& v = vertices[n];
        if (turning) {
            TVector p = VertexPosition(v);
            TVector nv = VertexNormal(v);
            turns.Apply(p);
            // Normals are directions: they are turned but never moved.
            turns.Apply(nv);
            SetVertexPosition(v, p);
            SetVertexNormal(v, nv);
        }
        v.x += pose.Coord.x;
        v.y += pose.Coord.y;
        v.z += pose.Coord.z;
        // Checked after the move, on the final position. A throw ends the loop here, with the
        // vertices before this one already transformed.
        CheckVertexPosition(VertexPosition(v));
    }
    // A pure move leaves directions as they are, so the polygon normals need no work.
    if (!turning) return;
    TMeshPolygon* const polygons = mesh.polygons.First(mesh.polygonCount);
    for (int n = 0; n < mesh.polygonCount; ++n) {
        TMeshPolygon& poly = polygons[n];
        TVector fn = PolygonNormal(poly);
        turns.Apply(fn);
        poly.nx = fn.x;
        poly.ny = fn.y;
        poly.nz = fn.z;
    }
}

void MeshTranslate(TMeshData2& mesh, std::int32_t x, std::int32_t y, std::int32_t z) {
    // Whole numbers convert to float exactly up to 16777216 in size.
    MeshTranslateF(mesh, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void MeshTranslateF(TMeshData2& mesh, float x, float y, float z) {
    T3DObject pose;
    pose.Coord = TVector{x, y, z};
    MeshTransformByPose(mesh, pose);
}

void MeshTransform(TMeshData2& mesh, std::int32_t x, std::int32_t y, std::int32_t z, float gier, float nick,
                   float roll) {
    MeshTransformF(mesh, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), gier, nick,
                   roll);
}

// The parameters come as gier, nick, roll, the reverse of the order in which the turns are
// applied. All three are floats, so swapped arguments would compile unnoticed.
void MeshTransformF(TMeshData2& mesh, float x, float y, float z, float gier, float nick, float roll) {
    T3DObject pose;
    pose.Coord = TVector{x, y, z};
    pose.gier = gier;
    pose.nick = nick;
    pose.roll = roll;
    MeshTransformByPose(mesh, pose);
}

}  // namespace kv
