// The main window's rules without its widgets.
#include "ui/model/mainwin/mainwin_rules.h"

#include "base/startup_state.h"
#include "elements/core/elements_hooks.h"
#include "planning/room/room_fit.h"
#include "storage/database.h"
#include "storage/options.h"

namespace kv {

bool OpenGlHasToUpdated = false;
bool RadioUpdateLock = false;
bool UIPanelsVisible = true;
TRadioAnzeige RadioAnzeige;

bool FrameTick() {
    if (!PlannerStarted || !OpenGlHasToUpdated) return false;
    OpenGlHasToUpdated = false;
    return true;
}

TUebergabe ApplicationEvents1Message(TEreignis ereignis, TEmpfaenger empfaenger) {
    TUebergabe u;
    switch (ereignis) {
        case TEreignis::KeyDown:
        case TEreignis::KeyDownRepeat:
            u.renderNextFrame = true;
            u.formKeyDown = u.handled = MainwinHasKeyboard;
            break;
        case TEreignis::KeyUp:
            u.renderNextFrame = true;
            u.formKeyUp = u.handled = MainwinHasKeyboard;
            break;
        case TEreignis::KeyUpRepeat:
            // Held keys arrive as downs; the release between two of them is swallowed while the view has
            // the keyboard, so no control sees a release it never saw pressed.
            u.handled = MainwinHasKeyboard;
            break;
        case TEreignis::MouseDown:
            u.renderNextFrame = true;
            // The view's, the form's and the series panels' own press handlers take the keyboard back.
            MainwinHasKeyboard = empfaenger != TEmpfaenger::OtherControl;
            break;
        case TEreignis::Other:
            break;
    }
    return u;
}

TastaturLeihe::TastaturLeihe() {
    MainwinHasKeyboard = false;
}

TastaturLeihe::~TastaturLeihe() {
    MainwinHasKeyboard = true;
}

void Radio_InsertionClick(std::uint8_t seite) {
    if (RadioUpdateLock || seite > 1) return;
    RadioAnzeige.insertion = seite;
    Option.INSERTION = seite;
    OptionsSave(Option);
    ElementsHooks().UpdateList();
}

void Radio_AlignClick(std::uint8_t align) {
    if (RadioUpdateLock || align > 2) return;
    RadioAnzeige.align = align;
    Option.ALIGN = align;
    // Planning from the left goes on to the right of the marked element, from the right to its left.
    if (align == 1) Radio_InsertionClick(1);
    if (align == 2) Radio_InsertionClick(0);
}

void FormShowRadios() {
    RadioUpdateLock = true;
    if (Option.INSERTION <= 1) RadioAnzeige.insertion = Option.INSERTION;
    RadioUpdateLock = false;
    Radio_AlignClick(Option.ALIGN);
}

void UpdateAfterOptionsLoadRadios() {
    Radio_AlignClick(Option.ALIGN);
    Radio_InsertionClick(Option.INSERTION);
}

void RadioButtonWAClick(bool zulassen) {
    WAZulassen = zulassen;
}

TKojenKnoepfe UpdateKojenButtons(std::int32_t anzahl, std::int32_t aktuell) {
    TKojenKnoepfe k;
    k.sichtbar = {anzahl >= 2, anzahl >= 2, anzahl >= 3};
    k.gedrueckt = aktuell;
    return k;
}

}  // namespace kv
