// The camera controls of the main window as data: the eight positions around the room, the two eye
// heights of the free camera, the plan and the wall view; turning the camera toward the room's
// centre; bringing it into the room on screen; and the three camera memories.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kv {

struct TRaum;
struct T3DObject;

// The main window's camera controls, by their component names.
enum class TCameraControl : std::uint8_t {
    rc1,
    rc2,
    rc3,
    rc4,
    rc5,
    rc6,
    rc7,
    rc8,        // positions at the walls and corners
    rc2D,       // "2D": the plan view
    rc_2dside,  // "Wand": the wall view
    r_160,      // "1,60m": the free camera at eye height
    r_250,      // "3,50m": the free camera from above, looking down
};

struct CameraControlName {
    std::string_view name;
    TCameraControl control;
};
// Every control with its component name ("rc1" .. "rc8", "rc2D", "rc_2dside", "r_160", "r_250").
std::span<const CameraControlName> CameraControlNames();
std::optional<TCameraControl> CameraControlByName(std::string_view name);

// The memory whose button is down: 0 none, 1..3. A new plan keeps it.
extern std::int32_t KameraAktiv;
// The position button that is down (rc1..rc8): the last one clicked, rc3 at program start.
extern TCameraControl KameraPosition;

// Puts the camera at (x, z) of the floor, its height kept, and turns it toward the current room's
// centre at its own height.
void CameraFaceRoomCentre(float x, float z);
// True when (x, z) lies on the room's rectangle: x within 0..WIDTH and z within 0..DEPTH, the wall lines
// included.
bool CameraOnRoomFloor(float x, float z, const TRaum& room);
// Whether an eye at height y is inside the room rather than above it: below its flat ceiling. The view
// draws the ceilings only then ("3,50m" looks down into a room of ordinary height from above).
bool CameraEyeInRoom(float y, const TRaum& room);
// True when a free camera with this pose sees the room from inside: on its floor, at least 10 mm clear of
// every used corner cut-out and of every standing partition wall's body, and, with its eye below the flat
// ceiling (as the view then draws the ceilings), a view no ceiling cuts: the near plane below the flat
// ceiling at the pose's pitch, and the eye at least 100 mm below a sloped ceiling that comes down over it.
// A slope comes down only within its length and with its knee below the room's height.
bool CameraSeesRoom(const T3DObject& pose, const TRaum& room);

// After another room came on screen (a new plan, an open, a room button, undo, redo): a free camera that
// does not see the current room from inside goes where the position button that is down puts it, as a
// click on that button does. In a fixed view the view stays, and the free pose it keeps is placed so
// instead. A camera that sees the room stays where it is.
//
// A position button puts the free camera at its own place where that place lets it see the room, else at
// the nearest place on the line from there to the room's centre that does, else at the nearest place that
// does, its height and direction kept; where none does (a ceiling lower than the eye everywhere), at the
// free place nearest the centre with the eye just below the ceiling there, never below the floor. The
// eye-height buttons move a camera on the floor the same way when the new height does not let it see the
// room.
void CameraIntoRoom();

// What a click on the control does to the camera. The answer says whether the eight position buttons
// are to be enabled (true), disabled (false) or left as they are (nothing).
std::optional<bool> CameraPresetApply(TCameraControl control);

// Memory n (1..3, else ERangeError): the active memory keeps the camera as it is now, memory n becomes
// active, and the camera takes the view memory n holds, if any.
void KameraSlotSelect(std::int32_t n);

}  // namespace kv
