// Mouse and keys on the 3D view without the widget: selecting, Shift-dragging a chain, lifting a
// sub-element or an accessory, turning a chain, walking and turning the free camera, the bump sound,
// the hover window's feed and the keys Shift, Delete, F6 and F12. The widget feeds events and lends
// the services below.
#pragma once

#include <cstdint>
#include <string>

#include "base/vector.h"
#include "storage/element_ref.h"

namespace kv {

class TMorvelElement;

// A point of the view in client pixels (y from the top), or of the screen.
struct TPunkt {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TPunkt&, const TPunkt&) = default;
};

// The modifier and button state delivered with a mouse event.
struct TShiftState {
    bool shift = false;
    bool ctrl = false;
    bool left = false;   // left button held
    bool right = false;  // right button held
};

enum class TMausKnopf : std::uint8_t { Links, Rechts, Mitte };

// What a pick under the cursor answers.
struct TAnsichtPick {
    TElement element;          // empty for nothing or a wall
    std::int32_t polygon = 0;  // the hit polygon of the element's mesh
};

// The cursor shapes the view shows.
inline constexpr std::int32_t kCursorHand = -21;  // a Shift drag is ready
inline constexpr std::int32_t kCursorArrow = -2;

// What the 3D view lends its input rules.
class TAnsichtDienste {
public:
    virtual ~TAnsichtDienste() = default;
    // The element under the cursor, among all elements or only the pointable ones.
    virtual TAnsichtPick PickAtMouse(bool pointableOnly) = 0;
    // The cursor in client pixels of the view.
    virtual TPunkt CursorPos() = 0;
    // A client point in screen pixels.
    virtual TPunkt ClientToScreen(TPunkt p) = 0;
    // The height of the 3D picture from the view's top, client pixels; below it lies the gallery strip.
    virtual std::int32_t ViewHeight() = 0;
    // The height of the whole view with the gallery strip, client pixels (the gallery's hit test).
    virtual std::int32_t PanelHeight() = 0;
    // The camera's horizontal view direction (a unit vector on the floor).
    virtual TVector CameraHorizontalDir() = 0;
    virtual void SetViewCursor(std::int32_t cursor) = 0;
    // The question after a chain was dragged into a collision, modal: 1 leave it, 2 put it back.
    virtual std::int32_t Verschiebefrage() = 0;
    // F12: the screenshot of the 3D view.
    virtual void Screenshot() = 0;
    // The Tag of the Tesk3 panel's cornice choice (-1 none) and of the Ambrix panel's article choice.
    virtual std::int32_t KranzWahl() = 0;
    virtual std::int32_t AmbrixArtikelTag() = 0;
};

// ---- State of the view's input ------------------------------------------------------------------------

// What a left drag moves: 0 nothing, 1 the chain, 2 a sub-element up and down, 3 an accessory.
extern std::uint8_t MoveMode;
extern TElement MovedElement;        // picked when the drag started
extern std::int32_t MovedAccessory;  // the accessory entry of an accessory drag (1..40)
extern TVector MoveStartPos;         // where a chain drag can be taken back to
extern bool IgnoreNextMouseMove;     // the move the program caused by putting the cursor back
extern TPunkt PrevMousePos;          // the last mouse position seen, client pixels
extern bool Mousefrozen;             // a drag runs and the cursor is held in place
extern bool HandleKeys;              // the key handler acts (false while the accessory window is open)

// Presses in the next `ms` milliseconds are ignored.
void DoubleClickLock(std::int32_t ms);
bool DoubleClickLockActive();

// Every value above at its start.
void ViewInputReset();

// ---- Handlers ---------------------------------------------------------------------------------------

void OglViewPanelMouseDown(TAnsichtDienste& view, TMausKnopf button, TShiftState shift, std::int32_t x,
                           std::int32_t y);
void OglViewPanelMouseMove(TAnsichtDienste& view, TShiftState shift, std::int32_t x, std::int32_t y);
void OglViewPanelMouseUp(TAnsichtDienste& view, TMausKnopf button, TShiftState shift, std::int32_t x,
                         std::int32_t y);
void OglViewPanelMouseLeave();

// Virtual key codes of the view's keys.
inline constexpr std::int32_t kVkShift = 16;
inline constexpr std::int32_t kVkDelete = 46;
inline constexpr std::int32_t kVkF6 = 117;
inline constexpr std::int32_t kVkF12 = 123;
void FormKeyDown(TAnsichtDienste& view, std::int32_t key);
void FormKeyUp(TAnsichtDienste& view, std::int32_t key);

// Turns the chain of the hit element by 90 degrees about the floor centre of the element's box; a
// turn that collides is put back at once with its message, and nothing stays marked: false then.
bool KetteDrehen(const TElement& hit);

// Puts the cursor at a client point and remembers it. False when the window system refused the warp:
// then no move is skipped.
bool SetMousePos(TAnsichtDienste& view, TPunkt p);
// A drag begins: the cursor is held where it is.
void FreezeMouse(TAnsichtDienste& view);

// ---- Free camera --------------------------------------------------------------------------------------

// The kinds of camera steps: forward along the view, up, sideways; a pan also takes 1 along x and 3
// along z.
inline constexpr std::int32_t kStepForward = 0;
inline constexpr std::int32_t kStepUp = 1;
inline constexpr std::int32_t kStepSideways = 4;
// The step of A mm along the view direction d: forward (A d.x, 0, A d.z), up (0, A, 0), sideways
// (A d.z, 0, -A d.x), else zero.
TVector CameraStepVector(std::int32_t kind, const TVector& d, float a);
// Moves the camera (CameraPose) and keeps it within 5500 mm around the current room.
void CameraPan(std::int32_t kind, const TVector& d, float a);
// Yaw wrapped into 0..360; pitch without limit.
void CameraYawAdd(float a);
void CameraPitchAdd(float a);

// The bump at a limit: the system beep with SYSSOUND, else "stoss.wav" of MATERIAL\sounds\.
void PlayCollisionSound();
// The element type (+71) of an element's row of the general table; -1 for an element of another table.
std::int32_t GeneralElementTyp(TMorvelElement& e);

// Where the collision sound lies under the program folder.
std::string CollisionSoundFile();

}  // namespace kv
