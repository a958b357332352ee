// The room meshes of a plan slot and its partition-wall elements.
#include "scene/room/room_geometry.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>

#include "base/runtime_error.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/planner_intern_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/koje_platzieren.h"
#include "scene/textures/room_textures.h"
#include "storage/database.h"

namespace kv {

std::int32_t& CameraViewType = CameraPreset;

namespace {

// One corner of a room quad.
struct RoomCorner {
    TVector p;
    float u = 0.0f, v = 0.0f;
    TMeshColour colour = kWhiteColour;
};

bool InMeshRange(const TVector& p) {
    auto in = [](float c) { return std::fabs(c) <= kMeshMaxCoordinate; };
    return in(p.x) && in(p.y) && in(p.z);
}

// Four corners of their own and one lit quad with vertex colours over them (drawn from both sides).
// Nothing is added when the quad does not fit or a corner lies beyond the coordinate range.
bool AddRoomQuad(TMeshData2& mesh, const std::array<RoomCorner, 4>& corners, TextureId texture) {
    if (mesh.vertexCount + 4 > kMeshMaxVertices || mesh.polygonCount >= kMeshMaxPolygons) return false;
    for (const RoomCorner& c : corners)
        if (!InMeshRange(c.p)) return false;
    const int first = mesh.vertexCount + 1;
    for (int k = 0; k < 4; ++k) {
        const RoomCorner& c = corners[static_cast<std::size_t>(k)];
        MeshSetVertexColour(mesh, first + k, c.colour, c.p.x, c.p.y, c.p.z, c.u, c.v);
    }
    return MeshAddQuadEx(mesh, first, first + 1, first + 2, first + 3, texture, true, true);
}

// The four corners of a quad with the texture rectangle 0..umax, 0..vmax laid on them in corner order.
std::array<RoomCorner, 4> Spanned(const std::array<TVector, 4>& p, float umax, float vmax) {
    return {RoomCorner{p[0], 0.0f, 0.0f}, RoomCorner{p[1], umax, 0.0f}, RoomCorner{p[2], umax, vmax},
            RoomCorner{p[3], 0.0f, vmax}};
}

TextureId RoomTexture(std::int32_t id) {
    return id > 0 && id <= 0xFFFF ? TextureId(static_cast<std::uint16_t>(id)) : kNoTexture;
}

float Metres(float millimetres) {
    return millimetres / 1000.0f;
}

TMeshData2& RoomMesh(TKoje& koje, long n) {
    auto& mesh = koje.RaumMeshes[n];
    if (!mesh) mesh = std::make_unique<TMeshData2>();
    return *mesh;
}

std::int32_t CornerWidth(const TRaum& room, long c) {
    return room.Ecken[c].used ? room.Ecken[c].width : 0;
}
std::int32_t CornerDepth(const TRaum& room, long c) {
    return room.Ecken[c].used ? room.Ecken[c].depth : 0;
}
// A wall's length between its corner cut-outs, reckoned in 64 bits; a stored extreme saturates (its quads lie
// beyond the mesh range and are left out) instead of overflowing.
std::int32_t Less(std::int64_t total, std::int64_t a, std::int64_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total - a - b, INT32_MIN, INT32_MAX));
}

// An upright face of a cut-out along x (at z) or along z (at x), full room height, the wall picture.
bool CornerWallX(TMeshData2& mesh, const TRaum& room, float x1, float x2, float z, TMeshColour c1,
                 TMeshColour c2, TextureId texture) {
    const auto h = static_cast<float>(room.HEIGHT);
    auto q = Spanned({TVector{x1, 0, z}, TVector{x2, 0, z}, TVector{x2, h, z}, TVector{x1, h, z}},
                     Metres(x2 - x1), Metres(h));
    q[0].colour = q[3].colour = c1;
    q[1].colour = q[2].colour = c2;
    return AddRoomQuad(mesh, q, texture);
}
bool CornerWallZ(TMeshData2& mesh, const TRaum& room, float z1, float z2, float x, TMeshColour c1,
                 TMeshColour c2, TextureId texture) {
    const auto h = static_cast<float>(room.HEIGHT);
    auto q = Spanned({TVector{x, 0, z1}, TVector{x, 0, z2}, TVector{x, h, z2}, TVector{x, h, z1}},
                     Metres(z2 - z1), Metres(h));
    q[0].colour = q[3].colour = c1;
    q[1].colour = q[2].colour = c2;
    return AddRoomQuad(mesh, q, texture);
}

// The shades of the four faces of each cut-out, at their lower and upper end: the faces that lie on
// the room's walls stay white, the faces into the room are grey where they meet a wall.
struct CornerShades {
    bool nearZGrey1, nearZGrey2;  // face at z = Z: grey at X, grey at X + w
    bool farZGrey1, farZGrey2;    // face at z = Z + d
    bool nearXGrey1, nearXGrey2;  // face at x = X: grey at Z, grey at Z + d
    bool farXGrey1, farXGrey2;    // face at x = X + w
};
constexpr std::array<CornerShades, 4> kCornerShades = {{
    {false, false, true, false, false, false, true, false},  // 1 at x 0, z 0
    {false, false, false, true, true, false, false, false},  // 2 at x W, z 0
    {false, true, false, false, false, true, false, false},  // 3 at x W, z D
    {true, false, false, false, false, false, false, true},  // 4 at x 0, z D
}};

TMeshColour Shade(bool grey) {
    return grey ? kRoomGrey : kWhiteColour;
}

bool BuildCornerWalls(TMeshData2& mesh, const TRaum& room) {
    bool all = true;
    const TextureId texture = RoomTexture(room.WandTextur);
    for (long c = 1; c <= 4; ++c) {
        const TRaumEcke& e = room.Ecken[c];
        if (!e.used) continue;
        const CornerShades& s = kCornerShades[static_cast<std::size_t>(c - 1)];
        const auto x = static_cast<float>(e.x), z = static_cast<float>(e.z);
        const float x2 = x + static_cast<float>(e.width), z2 = z + static_cast<float>(e.depth);
        all &= CornerWallX(mesh, room, x, x2, z, Shade(s.nearZGrey1), Shade(s.nearZGrey2), texture);
        all &= CornerWallX(mesh, room, x, x2, z2, Shade(s.farZGrey1), Shade(s.farZGrey2), texture);
        all &= CornerWallZ(mesh, room, z, z2, x, Shade(s.nearXGrey1), Shade(s.nearXGrey2), texture);
        all &= CornerWallZ(mesh, room, z, z2, x2, Shade(s.farXGrey1), Shade(s.farXGrey2), texture);
    }
    return all;
}

// A wall letter, 1000 mm square with the whole picture, its top 250 mm above the ceiling; the facing
// flag swaps its ends so that it reads from the room's side.
bool WallLetterX(TMeshData2& mesh, const TRaum& room, float z, TextureId texture, bool facing) {
    float a = static_cast<float>(room.WIDTH / 2 - 500), b = static_cast<float>(room.WIDTH / 2 + 500);
    if (facing) std::swap(a, b);
    const float y1 = static_cast<float>(room.HEIGHT) - 750.0f, y2 = static_cast<float>(room.HEIGHT) + 250.0f;
    return AddRoomQuad(
        mesh, Spanned({TVector{a, y1, z}, TVector{b, y1, z}, TVector{b, y2, z}, TVector{a, y2, z}}, 1, 1),
        texture);
}
bool WallLetterZ(TMeshData2& mesh, const TRaum& room, float x, TextureId texture, bool facing) {
    float a = static_cast<float>(room.DEPTH / 2 - 500), b = static_cast<float>(room.DEPTH / 2 + 500);
    if (facing) std::swap(a, b);
    const float y1 = static_cast<float>(room.HEIGHT) - 750.0f, y2 = static_cast<float>(room.HEIGHT) + 250.0f;
    return AddRoomQuad(
        mesh, Spanned({TVector{x, y1, a}, TVector{x, y1, b}, TVector{x, y2, b}, TVector{x, y2, a}}, 1, 1),
        texture);
}

// Each letter, and the fixed view whose camera looks through its wall and so leaves it out.
struct WallLetterRow {
    bool alongX;            // WallLetterX, else WallLetterZ
    bool farSide;           // at W - 10 or D - 10, else at 10
    bool facing;            // ends swapped
    std::int32_t hiddenBy;  // camera view type
};
constexpr std::array<WallLetterRow, 4> kWallLetters = {{
    {true, false, false, 4},
    {false, true, false, 5},
    {true, true, true, 2},
    {false, false, true, 3},
}};

void BuildWallLetters(TKoje& koje) {
    const TRaum& room = koje.Raum;
    for (long wall = 1; wall <= 4; ++wall) {
        TMeshData2& mesh = RoomMesh(koje, kWallLetterMesh + wall);
        MeshClear(mesh);
        const WallLetterRow& row = kWallLetters[static_cast<std::size_t>(wall - 1)];
        if (CameraViewType == row.hiddenBy) continue;
        const TextureId texture = WallLabelTexture(static_cast<std::int32_t>(wall));
        // In 64 bits: a stored extreme puts the letter beyond the mesh range, where it is left out.
        const std::int64_t weit = row.alongX ? room.DEPTH : room.WIDTH;
        const auto at = static_cast<float>(row.farSide ? weit - 10 : 10);
        if (row.alongX)
            WallLetterX(mesh, room, at, texture, row.facing);
        else
            WallLetterZ(mesh, room, at, texture, row.facing);
    }
}

void BuildSlopedCeilings(TKoje& koje) {
    const TRaum& room = koje.Raum;
    TMeshData2& mesh = RoomMesh(koje, kSlopedCeilingMesh);
    MeshClear(mesh);
    const TextureId t = SlopedCeilingTexture();
    const auto h = static_cast<float>(room.HEIGHT), w = static_cast<float>(room.WIDTH),
               d = static_cast<float>(room.DEPTH);
    for (long wall = 1; wall <= 4; ++wall) {
        // A slope that does not come down leaves the flat ceiling, as its wall (RaumWandHoehe) does.
        if (!SchraegeSenkt(room, static_cast<std::int32_t>(wall))) continue;
        const TDachschraege& s = room.Dachschraegen[wall];
        const auto k = static_cast<float>(s.kneeHeight), l = static_cast<float>(s.slopeLength);
        switch (wall) {
            case 1:
                SlopeQuadX(0, w, 0, mesh, t, h, k, l);
                break;
            case 2:
                SlopeQuadZ(w, w - l, 0, mesh, t, h, k, d);
                break;
            case 3:
                SlopeQuadX(0, w, d, mesh, t, h, k, d - l);
                break;
            default:
                SlopeQuadZ(0, l, 0, mesh, t, h, k, d);
                break;
        }
    }
}

void BuildWallObjects(TKoje& koje) {
    const TRaum& room = koje.Raum;
    for (const TDing& stored : room.Dinge) {
        if (stored.kind == TTONotSet || stored.wall < 1 || stored.wall > 4) continue;
        const TDing d = DingRaumPosition(room, stored);
        ScratchMesh box;
        BuildDingMesh({.kind = d.kind,
                       .x = static_cast<float>(d.sideDistance),
                       .y = static_cast<float>(d.floorHeight),
                       .z = static_cast<float>(d.backDistance),
                       .hingeSide = d.hingeSide,
                       .extentZ = static_cast<float>(d.depth),
                       .extentX = static_cast<float>(d.width),
                       .height = static_cast<float>(d.height)},
                      box);
        MeshAppend2(RoomMesh(koje, d.wall), box);
    }
}

bool IsOwnPartitionWall(const TElement& ref, std::int32_t koje) {
    if (ref.Koje != koje) return false;
    const TMorvelElement* element = GetElementObjectOrNull(ref);
    return element != nullptr && IstTrennwand(*element) && ref.Sub == 0;
}

// The partition walls are chain elements made from the room record: the old ones go, the present
// ones come anew. A reference into another slot (a room copied from there) or to an element that is
// no partition wall is only forgotten, never followed.
void RebuildPartitionWalls(TKoje& koje, std::int32_t slot) {
    CheckedArray<TTrennwand, 1, 2>& walls = koje.Raum.Trennwaende;
    for (long n = 1; n <= 2; ++n) {
        TElement ref = walls[n].element;
        ElementClear(walls[n].element);
        if (ref == TElement{} || !IsOwnPartitionWall(ref, slot)) continue;
        KetteDeleteElement(koje.Ketten[ref.Kette], ref);
        // The other wall may stand behind it in the same chain.
        for (long m = n + 1; m <= 2; ++m) ElementAdjustAfterDelete(walls[m].element, ref);
    }
    for (long n = 1; n <= 2; ++n) {
        if (!walls[n].present) continue;
        TElement made;
        // Placed with no plan taken to go back to: that plan would hold this room with this wall, and
        // putting it back builds the room and places the same wall again, without end. A load that fails
        // here has its own way back to the plan shown before it.
        KojeNewElement(koje,
                       {.reihe = TMRPlannerIntern,
                        .katalogIndex = static_cast<std::int32_t>(n),
                        .einfuegen = 1,
                        .kranzWahl = 0,
                        .waZulassen = true,
                        .zahl = -1},
                       made, {});
        koje.Raum.Trennwaende[n].element = made;
    }
}

}  // namespace

bool WallQuads(TMeshData2& mesh, TextureId texture, std::int32_t height, std::int32_t length) {
    const auto l = static_cast<float>(length), h = static_cast<float>(height);
    std::array<float, 4> edges{};
    std::size_t count = 0;
    if (length < 4000)
        edges = {0.0f, l / 2.0f, l, 0.0f}, count = 3;
    else
        edges = {0.0f, 2000.0f, l - 2000.0f, l}, count = 4;
    bool all = true;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const float a = edges[i], b = edges[i + 1];
        std::array<RoomCorner, 4> q = {
            RoomCorner{{a, 0, 0}, Metres(a), 0}, RoomCorner{{b, 0, 0}, Metres(b), 0},
            RoomCorner{{b, h, 0}, Metres(b), Metres(h)}, RoomCorner{{a, h, 0}, Metres(a), Metres(h)}};
        if (i == 0) q[0].colour = q[3].colour = kRoomGrey;
        if (i + 2 == count) q[1].colour = q[2].colour = kRoomGrey;
        all &= AddRoomQuad(mesh, q, texture);
    }
    return all;
}

bool FloorQuad(TMeshData2& mesh, float x1, float x2, float z1, TextureId texture, float y, float z2) {
    return AddRoomQuad(
        mesh,
        Spanned({TVector{x1, y, z1}, TVector{x2, y, z1}, TVector{x2, y, z2}, TVector{x1, y, z2}},
                Metres(x2 - x1), Metres(z2 - z1)),
        texture);
}

bool SlopeQuadX(float x1, float x2, float z1, TMeshData2& mesh, TextureId texture, float far, float near,
                float z2) {
    return AddRoomQuad(
        mesh,
        Spanned({TVector{x1, near, z1}, TVector{x2, near, z1}, TVector{x2, far, z2}, TVector{x1, far, z2}},
                Metres(x2 - x1), Metres(z2 - z1)),
        texture);
}

bool SlopeQuadZ(float x1, float x2, float z1, TMeshData2& mesh, TextureId texture, float far, float near,
                float z2) {
    return AddRoomQuad(
        mesh,
        Spanned({TVector{x1, near, z1}, TVector{x2, far, z1}, TVector{x2, far, z2}, TVector{x1, near, z2}},
                Metres(x2 - x1), Metres(z2 - z1)),
        texture);
}

void BuildWallMesh(TKoje& koje, std::int32_t wall) {
    const TRaum& room = koje.Raum;
    TMeshData2& mesh = RoomMesh(koje, wall);
    MeshClear(mesh);
    const TextureId texture = RoomTexture(room.WandTextur);
    const std::int32_t height = RaumWandHoehe(room, wall);
    switch (wall) {
        case 1:
            WallQuads(mesh, texture, height, Less(room.WIDTH, CornerWidth(room, 1), CornerWidth(room, 2)));
            MeshTranslateF(mesh, static_cast<float>(CornerWidth(room, 1)), 0, 0);
            break;
        case 2:
            WallQuads(mesh, texture, height, Less(room.DEPTH, CornerDepth(room, 2), CornerDepth(room, 3)));
            MeshTransform(mesh, room.WIDTH, 0, 0, -90.0f, 0.0f, 0.0f);
            MeshTranslateF(mesh, 0, 0, static_cast<float>(CornerDepth(room, 2)));
            break;
        case 3:
            WallQuads(mesh, texture, height, Less(room.WIDTH, CornerWidth(room, 3), CornerWidth(room, 4)));
            MeshTranslateF(mesh, 0, 0, static_cast<float>(room.DEPTH));
            MeshTranslateF(mesh, static_cast<float>(CornerWidth(room, 4)), 0, 0);
            break;
        case 4:
            WallQuads(mesh, texture, height, Less(room.DEPTH, CornerDepth(room, 1), CornerDepth(room, 4)));
            MeshTransform(mesh, 0, 0, 0, -90.0f, 0.0f, 0.0f);
            MeshTranslateF(mesh, 0, 0, static_cast<float>(CornerDepth(room, 1)));
            break;
        default:
            throw ERangeError();
    }
}

bool BuildDingMesh(const DingBox& box, TMeshData2& mesh) {
    MeshClear(mesh);
    const auto kind = static_cast<std::int32_t>(box.kind);
    if (kind < 1 || kind > 3) return false;
    const TextureId texture = WallObjectTexture(kind);
    const float ex = box.extentX, ez = box.extentZ, h = box.height;
    auto at = [&](float x, float y, float z) { return TVector{box.x + x, box.y + y, box.z + z}; };

    // Bottom and top show a band of the picture; u, v at the corners A (0, 0), B (0, ez), D (ex, ez),
    // C (ex, 0) of the box's foot.
    struct Band {
        float a[2], b[2], d[2], c[2];
    };
    constexpr std::array<Band, 3> kBands = {{
        {{0, 0}, {1, 0}, {1, 0.02f}, {0, 0.02f}},      // window
        {{0, 0.5f}, {0, 0.3f}, {1, 0.3f}, {1, 0.5f}},  // radiator
        {{0, 0.95f}, {1, 1}, {1, 1}, {0, 0.95f}},      // door
    }};
    const Band& band = kBands[static_cast<std::size_t>(kind - 1)];
    bool all = true;
    for (const float y : {0.0f, h})
        all &= AddRoomQuad(
            mesh,
            {RoomCorner{at(0, y, 0), band.a[0], band.a[1]}, RoomCorner{at(0, y, ez), band.b[0], band.b[1]},
             RoomCorner{at(ex, y, ez), band.d[0], band.d[1]}, RoomCorner{at(ex, y, 0), band.c[0], band.c[1]}},
            texture);

    const bool door = box.kind == TTOTuer;
    const float frontU = door && box.hingeSide <= 1 ? -1.0f : 1.0f;
    const float sideU = door ? -1.0f : 1.0f;
    for (const float z : {0.0f, ez})
        all &= AddRoomQuad(
            mesh, Spanned({at(0, 0, z), at(ex, 0, z), at(ex, h, z), at(0, h, z)}, frontU, 1.0f), texture);
    for (const float x : {0.0f, ex})
        all &= AddRoomQuad(mesh, Spanned({at(x, 0, 0), at(x, 0, ez), at(x, h, ez), at(x, h, 0)}, sideU, 1.0f),
                           texture);
    return all;
}

void BuildRoomMeshes(std::int32_t slot) {
    TKoje& koje = Kojen.Koje[slot];
    TRaum& room = koje.Raum;
    const auto w = static_cast<float>(room.WIDTH), d = static_cast<float>(room.DEPTH),
               h = static_cast<float>(room.HEIGHT);

    TMeshData2& floor = RoomMesh(koje, kFloorMesh);
    MeshClear(floor);
    room.WandLinien[1] = {TVector{0, 0, 0}, TVector{w, 0, 0}};
    room.WandLinien[2] = {TVector{w, 0, 0}, TVector{w, 0, d}};
    room.WandLinien[3] = {TVector{w, 0, d}, TVector{0, 0, d}};
    room.WandLinien[4] = {TVector{0, 0, d}, TVector{0, 0, 0}};
    for (std::int32_t wall = 1; wall <= 4; ++wall) BuildWallMesh(koje, wall);
    FloorQuad(floor, 0, w, 0, RoomTexture(room.BodenTextur), 0, d);
    BuildCornerWalls(floor, room);
    BuildWallObjects(koje);

    for (long wall = 1; wall <= 4; ++wall) {
        TMeshData2& copy = RoomMesh(koje, kWallMeshCopy + wall);
        const TMeshData2& source = RoomMesh(koje, wall);
        MeshClear(copy);
        MeshAppend(copy, source);
        for (int n = 1; n <= copy.polygonCount; ++n)
            copy.polygons[n].flags =
                static_cast<std::uint8_t>(copy.polygons[n].flags & ~kPolygonVertexColours);
    }

    BuildWallLetters(koje);
    BuildSlopedCeilings(koje);
    TMeshData2& ceiling = RoomMesh(koje, kCeilingMesh);
    MeshClear(ceiling);
    SlopeQuadX(0, w, 0, ceiling, CeilingTexture(), h, h, d);

    RebuildPartitionWalls(koje, slot);
    // The 3D view compiles the room anew; the meshes are kept at their used size.
    for (long n = 1; n <= kRaumMeshCount; ++n) {
        MeshKeepUsed(RoomMesh(koje, n));
        MeshStampNew(RoomMesh(koje, n));
    }
}

}  // namespace kv
