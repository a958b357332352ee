// The camera controls as data, the turn toward the room's centre, the camera brought into the room on
// screen, and the camera memories.
#include "scene/camera/camera_presets.h"

#include <array>
#include <cmath>

#include "base/angle.h"
#include "base/runtime_error.h"
#include "elements/core/plan_record.h"
#include "scene/camera/camera.h"

namespace kv {

std::int32_t KameraAktiv = 0;
TCameraControl KameraPosition = TCameraControl::rc3;

namespace {

constexpr float kPi = 3.14159265358979f;

constexpr std::array<CameraControlName, 12> kNames = {{
    {"rc1", TCameraControl::rc1},
    {"rc2", TCameraControl::rc2},
    {"rc3", TCameraControl::rc3},
    {"rc4", TCameraControl::rc4},
    {"rc5", TCameraControl::rc5},
    {"rc6", TCameraControl::rc6},
    {"rc7", TCameraControl::rc7},
    {"rc8", TCameraControl::rc8},
    {"rc2D", TCameraControl::rc2D},
    {"rc_2dside", TCameraControl::rc_2dside},
    {"r_160", TCameraControl::r_160},
    {"r_250", TCameraControl::r_250},
}};

// A coordinate of a position button: factor x the room's size + offset (10 mm inside a wall, or the
// middle).
struct Place {
    float factor;
    float offset;
};
constexpr Place kNear{0.0f, 10.0f}, kMiddle{0.5f, 0.0f}, kFar{1.0f, -10.0f};

// A position button: where the free camera goes, and the fixed view it switches to instead (0: the
// corners move the camera in a fixed view too).
struct PositionRow {
    TCameraControl control;
    Place x, z;
    std::int32_t fixedView;
};
constexpr std::array<PositionRow, 8> kPositions = {{
    {TCameraControl::rc1, kNear, kMiddle, 3},
    {TCameraControl::rc2, kNear, kFar, 0},
    {TCameraControl::rc3, kMiddle, kFar, 2},
    {TCameraControl::rc4, kFar, kFar, 0},
    {TCameraControl::rc5, kFar, kMiddle, 5},
    {TCameraControl::rc6, kFar, kNear, 0},
    {TCameraControl::rc7, kMiddle, kNear, 4},
    {TCameraControl::rc8, kNear, kNear, 0},
}};

// A view button: the fixed view it switches to (0: the free camera), then height, pitch and whether
// the position buttons are enabled.
struct ViewRow {
    TCameraControl control;
    std::int32_t view;
    float y;
    float nick;
    bool positionsEnabled;
};
constexpr std::array<ViewRow, 4> kViews = {{
    {TCameraControl::rc2D, 1, 80000.0f, -90.0f, false},
    {TCameraControl::rc_2dside, 2, 2000.0f, 0.0f, true},
    {TCameraControl::r_160, 0, 1600.0f, 0.0f, true},
    {TCameraControl::r_250, 0, 3500.0f, -30.0f, true},
}};

float Coordinate(Place place, std::int32_t size) {
    // The middle is a real division; the wall offsets are whole millimetres.
    if (place.factor == 0.5f) return static_cast<float>(size) / 2.0f;
    return place.factor == 0.0f ? place.offset : static_cast<float>(size) + place.offset;
}

// The pose at (x, z) of the floor, its height kept, turned toward the current room's centre.
void FaceRoomCentre(T3DObject& pose, float x, float z) {
    const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
    pose.Coord.x = x;
    pose.Coord.z = z;
    const TVector centre{static_cast<float>(room.WIDTH) / 2.0f, pose.Coord.y,
                         static_cast<float>(room.DEPTH) / 2.0f};
    TVector v;
    VectorSub(centre, pose.Coord, v);
    pose.gier = WrapAngle360(-VectorAngleXZ(v) * 180.0f / kPi - 90.0f);
}

}  // namespace

std::span<const CameraControlName> CameraControlNames() {
    return kNames;
}

std::optional<TCameraControl> CameraControlByName(std::string_view name) {
    for (const CameraControlName& row : kNames)
        if (row.name == name) return row.control;
    return std::nullopt;
}

void CameraFaceRoomCentre(float x, float z) {
    FaceRoomCentre(CameraPose, x, z);
}

bool CameraOnRoomFloor(float x, float z, const TRaum& room) {
    // Written so that a coordinate that is no number is off the floor.
    return x >= 0.0f && x <= static_cast<float>(room.WIDTH) && z >= 0.0f &&
           z <= static_cast<float>(room.DEPTH);
}

void CameraIntoRoom() {
    // A fixed view places its own camera every frame; the free pose it keeps comes back with "1,60m".
    T3DObject& pose = CameraFree ? CameraPose : CameraFreePose;
    const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
    if (CameraOnRoomFloor(pose.Coord.x, pose.Coord.z, room)) return;
    for (const PositionRow& row : kPositions)
        if (row.control == KameraPosition)
            FaceRoomCentre(pose, Coordinate(row.x, room.WIDTH), Coordinate(row.z, room.DEPTH));
}

std::optional<bool> CameraPresetApply(TCameraControl control) {
    for (const ViewRow& row : kViews) {
        if (row.control != control) continue;
        if (row.view == 0)
            CameraRestoreFree();
        else
            CameraSetViewType(row.view);
        CameraPose.Coord.y = row.y;
        CameraPose.nick = row.nick;
        return row.positionsEnabled;
    }
    for (const PositionRow& row : kPositions) {
        if (row.control != control) continue;
        KameraPosition = control;
        if (!CameraFree && row.fixedView != 0) {
            CameraSetViewType(row.fixedView);
        } else {
            const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
            CameraFaceRoomCentre(Coordinate(row.x, room.WIDTH), Coordinate(row.z, room.DEPTH));
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void KameraSlotSelect(std::int32_t n) {
    if (n < 1 || n > 3) throw ERangeError();
    if (KameraAktiv >= 1 && KameraAktiv <= 3) {
        KameraSlots[KameraAktiv].Pose = CameraPose;
        KameraSlots[KameraAktiv].IsSet = true;
    }
    KameraAktiv = n;
    if (KameraSlots[n].IsSet) CameraPose = KameraSlots[n].Pose;
}

}  // namespace kv
