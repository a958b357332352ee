// The choice cascade of the Fennor panel (series 29 and 30): height, width, carcass colour, the two
// front colour lists and the handle list of the made-to-measure carcasses (element type 68), with the
// look-ups that turn their items back into codes. Every routine does nothing for other series.
#pragma once

#include <cstdint>

#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {

// Heights 150..250 cm (remembered, else 229).
void FillFennorHeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list);
// Stores the height; widths 1..400 cm (remembered, else 226).
void FillFennorWidthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t height);
// Stores the width; carcass colours (remembered, else 2).
void FillFennorCarcassColourList(TKatPickerState& state, std::uint8_t series, ChoiceList& list,
                                 std::int32_t height, std::int32_t width);
// Resolves the carcass item; front colours of list 1 or 2 from the door options the width allows,
// recording each colour's item in the list's colour table.
void FillFennorFrontColourList(TKatPickerState& state, std::uint8_t series, int listNumber, ChoiceList& list,
                               std::int32_t height, std::int32_t width, int carcassItem);
// Stores the width; handle options (remembered, else 19).
void FillFennorHandleList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t height,
                          std::int32_t width);

// The n-th carcass colour of the height and width.
std::uint8_t NthFennorCarcassColour(std::uint8_t series, std::int32_t height, std::int32_t width, int n);
// The colour whose table entry (list 1 or 2) is the item, 0 when none.
std::uint8_t FennorFrontColourAt(const TKatPickerState& state, int listNumber, int item);
// The n-th listed handle option under the state's carcass colour, 0 when none.
std::uint8_t NthFennorHandle(const TKatPickerState& state, std::uint8_t series, std::int32_t height,
                             std::int32_t width, int n);
// Remembers the two front colours and the handle before the gallery is filled.
void SetFennorFrontsAndHandle(TKatPickerState& state, std::uint8_t front1, std::uint8_t front2,
                              std::uint8_t handle);

// Whether a front colour offered under a door option (0 when no option is walked) may be listed.
bool FennorFrontColourAllowed(std::uint8_t colour, std::uint8_t option);

}  // namespace kv
