// The room of a plan slot as meshes: four walls with their windows, radiators and doors, the wall
// letters, the flat and the sloped ceilings, the floor with the walls around the corner cut-outs; and
// the partition walls as elements of the slot's chains.
#pragma once

#include <cstdint>

#include "elements/core/plan_record.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "storage/room_record.h"

namespace kv {

// What a fixed view is: 0 the free camera, 1 the plan from above, 2..5 the elevations from the +z,
// -x, -z and +x sides. The stored camera preset of the scene globals holds it; the room meshes keep
// it, as each view hides the walls it looks through.
extern std::int32_t& CameraViewType;

// The shade of wall ends and of some faces around a corner cut-out; the other corners keep white.
inline constexpr TMeshColour kRoomGrey{225, 225, 225, 255};

// The room meshes of the slot (TKoje::RaumMeshes, numbered as there), made on first use.
inline constexpr long kWallMeshCopy = 4;    // meshes 5..8: the walls with vertex colours off
inline constexpr long kWallLetterMesh = 8;  // meshes 9..12: the letters of walls 1..4
inline constexpr long kCeilingMesh = 13;    // the flat ceiling
inline constexpr long kSlopedCeilingMesh = 14;
inline constexpr long kFloorMesh = 15;  // the floor and the faces of the corner cut-outs

// Rebuilds every room mesh of plan slot 1..3 (else ERangeError) from its room record, and puts its
// partition walls into its chains anew. Lengths are not checked: a room of size 0, negative wall
// lengths or cut-outs larger than the room build degenerate quads, never a failure. A quad that does
// not fit its mesh, or whose corners lie beyond the mesh's coordinate range, is left out.
void BuildRoomMeshes(std::int32_t koje);

// Mesh `wall` (1..4) of the slot: the wall's quads, shortened by the cut-outs it touches, moved to its
// place. Its wall objects are appended by BuildRoomMeshes.
void BuildWallMesh(TKoje& koje, std::int32_t wall);
// A wall in its own plane z = 0 from x = 0 to length, up to height: two quads below 4000 mm, else
// three with inner edges 2000 mm from each end; the two outer edges grey. False when a quad was left
// out.
bool WallQuads(TMeshData2& mesh, TextureId texture, std::int32_t height, std::int32_t length);
// A horizontal quad at height y over x1..x2 and z1..z2 (the floor).
bool FloorQuad(TMeshData2& mesh, float x1, float x2, float z1, TextureId texture, float y, float z2);
// A ceiling plane along x: at height `near` on the line z = z1, at height `far` on z = z2.
bool SlopeQuadX(float x1, float x2, float z1, TMeshData2& mesh, TextureId texture, float far, float near,
                float z2);
// The same plane turned: at height `near` on the line x = x1, at height `far` on x = x2.
bool SlopeQuadZ(float x1, float x2, float z1, TMeshData2& mesh, TextureId texture, float far, float near,
                float z2);

// One wall object as it stands in the room (DingRaumPosition's values).
struct DingBox {
    TThingObjects kind = TTONotSet;
    float x = 0.0f, y = 0.0f, z = 0.0f;  // the corner nearest the room origin; y its floor height
    std::uint8_t hingeSide = 0;          // doors: 0 "Links Innen", 1 "Links Aussen", 2, 3 right
    float extentZ = 0.0f, extentX = 0.0f, height = 0.0f;
};
// Clears the mesh and builds the object's upright box in its picture: bottom and top show a thin band
// of it, the faces across x and across z the whole picture (mirrored for the narrow sides of every
// door and for the fronts of doors hinged on the left).
bool BuildDingMesh(const DingBox& box, TMeshData2& mesh);

}  // namespace kv
