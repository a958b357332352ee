// The picker state of the series panels.
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {

// Holds the main window's shared picker state and returns it to its starting choices, carrying the
// list lookup tables across the reset.
TKatPickerState KatPickerState;

void KatPickerStateReset(TKatPickerState& state) {
    state.Quenta = TKatPickerState::TQuenta{};
    // Assigning a fresh struct would zero the height map too, so it is copied out first and put
    // back afterwards.
    const auto hoehenCodes = state.Tesk3.HoehenCodes;
    state.Tesk3 = TKatPickerState::TTesk3{};
    state.Tesk3.TiefeCodeGewaehlt = 6;
    state.Tesk3.HoehenCodes = hoehenCodes;
    state.Olvena = TKatPickerState::TOlvena{};
    state.Tolva2 = TKatPickerState::TTolva2{};
    state.Palvo = TKatPickerState::TPalvo{};
    const auto liste1 = state.Fennor.Liste1;
    const auto liste2 = state.Fennor.Liste2;
    state.Fennor = TKatPickerState::TFennor{};
    // A fresh struct holds 0 here, which is a colour code, so "none chosen" has to be set
    // explicitly.
    state.Fennor.Front1 = kFennorKeineFront;
    state.Fennor.Front2 = kFennorKeineFront;
    state.Fennor.Liste1 = liste1;
    state.Fennor.Liste2 = liste2;
}

}  // namespace kv
