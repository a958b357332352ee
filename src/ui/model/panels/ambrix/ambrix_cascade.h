// The choice cascade of the Ambrix panel (it shares the Quenta group of the picker state): colour, front
// and height lists and the two key records.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {

// Stores the type; first colours (remembered, else 2, else 14, else the first item).
void FillAmbrixColourList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::uint8_t type);
// Stores the type; fronts (default 256).
void FillAmbrixFrontList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::uint8_t type);
// Resolves the colour item; heights in cm (default 222).
void FillAmbrixHeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int colourItem);
// Resolves the height item; a zeroed general row with series, type, first colour and height.
std::int32_t MakeAmbrixKeyRecord(TKatPickerState& state, std::uint8_t series, int heightItem,
                                 TDataElementArrayEntry& key);
// Resolves the front item; a zeroed general row with series, type and front.
std::int32_t MakeAmbrixFrontKeyRecord(TKatPickerState& state, std::uint8_t series, int frontItem,
                                      TDataElementArrayEntry& key);

}  // namespace kv
