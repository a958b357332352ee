// The choice cascade of the Palvo panel: height and plinth lists and the key record.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {

// Heights in cm for series 55 only (default 222; other series: empty). The types without a height
// choice show the single item "-", selected.
void FillPalvoHeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list);
// Resolves the height item (through the table, so an empty or "-" list still gives the smallest height
// of the colours); plinth options (default 1). Type 51 shows plinth option 0 alone.
void FillPalvoPlinthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int heightItem);
// Resolves the plinth; a zeroed general row with series, type, colours, height and plinth; returns the
// plinth option.
std::int32_t MakePalvoKeyRecord(TKatPickerState& state, std::uint8_t series, int plinthItem,
                                TDataElementArrayEntry& key);

// The types whose height list is the single "-".
bool PalvoTypeWithoutHeight(std::uint8_t type);

}  // namespace kv
