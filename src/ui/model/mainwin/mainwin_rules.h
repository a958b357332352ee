// The main window's rules without its widgets: the redraw request and the frame gate, the keyboard
// hand-over between the 3D view and the other controls, the insertion, alignment and angle cut-out
// choices, and the plan-slot buttons.
#pragma once

#include <array>
#include <cstdint>

namespace kv {

// ---- Redraw request --------------------------------------------------------------------------------

// The redraw request (OpenGlHasToUpdated): set by every handler that changes what is shown, cleared by
// the frame that draws it.
extern bool OpenGlHasToUpdated;
inline void DoRenderNextFrame() {
    OpenGlHasToUpdated = true;
}
// One tick of the render timer: true when a frame is to be drawn now (start-up has finished and a frame
// was asked for). The request is cleared before the frame is drawn, so a frame that fails is not tried
// again at every tick.
bool FrameTick();

// ---- Keyboard hand-over ------------------------------------------------------------------------------

// What the application's message hook sees.
enum class TEreignis : std::uint8_t {
    KeyDown,
    KeyDownRepeat,  // a key held down
    KeyUp,
    KeyUpRepeat,  // the release the window system reports between two repeats
    MouseDown,    // left or right button
    Other,
};
// Who receives a mouse press: the 3D view, the form's own client area or a series panel (their own
// handlers take the keyboard back), or any other control.
enum class TEmpfaenger : std::uint8_t { View3D, Form, SeriesPanel, OtherControl };

// What the hook does with one event.
struct TUebergabe {
    bool renderNextFrame = false;  // DoRenderNextFrame
    bool formKeyDown = false;      // call FormKeyDown
    bool formKeyUp = false;        // call FormKeyUp
    bool handled = false;          // the event goes no further
};
// Keys go to the main window's key handlers while it holds the keyboard (MainwinHasKeyboard); a repeat
// counts as one more key down and its interleaved release as nothing. A mouse press takes the keyboard
// from the 3D view unless it lands on the view, the form or a series panel; a press is never eaten.
// Updates MainwinHasKeyboard.
TUebergabe ApplicationEvents1Message(TEreignis ereignis, TEmpfaenger empfaenger);

// A window that takes the keyboard from the main window while it is shown, and gives it back however
// it closes.
class TastaturLeihe {
public:
    TastaturLeihe();
    ~TastaturLeihe();
    TastaturLeihe(const TastaturLeihe&) = delete;
    TastaturLeihe& operator=(const TastaturLeihe&) = delete;
};

// ---- Insertion, alignment, angle cut-out ---------------------------------------------------------------

// While set, the insertion, alignment and camera-position handlers do nothing.
extern bool RadioUpdateLock;
// Whether the main window shows the panels (false after "Schaltflächen verbergen").
extern bool UIPanelsVisible;

// What the radio buttons show.
struct TRadioAnzeige {
    std::uint8_t insertion = 0;  // 0 Radio_before, 1 Radio_after
    std::uint8_t align = 0;      // 0 Radio_Free, 1 Radio_left, 2 Radio_right
};
extern TRadioAnzeige RadioAnzeige;

// Insertion before (0) or after (1) the marked element: stored in INSERTION, options written at once,
// the lists refreshed. Nothing while RadioUpdateLock is set.
void Radio_InsertionClick(std::uint8_t seite);
// Alignment 0 free, 1 from the left, 2 from the right: stored in ALIGN; "von links" then inserts after,
// "von rechts" before the marked element (both write the options). Nothing while RadioUpdateLock is set.
void Radio_AlignClick(std::uint8_t align);
// FormShow's radios: INSERTION shown under the lock, then the ALIGN handler run unlocked.
void FormShowRadios();
// After every options read: the ALIGN handler, then the INSERTION handler with the value read then.
void UpdateAfterOptionsLoadRadios();
// The angle cut-out permission (WAZulassen).
void RadioButtonWAClick(bool zulassen);

// ---- Plan-slot buttons -------------------------------------------------------------------------------

struct TKojenKnoepfe {
    std::array<bool, 3> sichtbar{};  // Button_Koje1..3
    std::int32_t gedrueckt = 1;      // the current plan slot's button
};
// Buttons 1 and 2 with two slots in use, all three with three, none with one.
TKojenKnoepfe UpdateKojenButtons(std::int32_t anzahl, std::int32_t aktuell);

}  // namespace kv
