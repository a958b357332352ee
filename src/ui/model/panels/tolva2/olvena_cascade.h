// The choice cascade of Olvena (series 4, in the Tolva2 panel): front, plinth, depth and handle lists
// and the key record.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {

void FillOlvenaFrontList(TKatPickerState& state, std::uint8_t series, ChoiceList& list);  // default 1
void FillOlvenaPlinthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int frontItem);  // 2
void FillOlvenaDepthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int plinthItem);  // 3
void FillOlvenaHandleList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int depthItem);  // 3
// Resolves the handle; a zeroed Olvena row with the chosen codes; returns the handle code.
std::uint8_t MakeOlvenaKeyRecord(TKatPickerState& state, std::uint8_t series, int handleItem,
                                 TOlvenaDataEntry& key);

}  // namespace kv
