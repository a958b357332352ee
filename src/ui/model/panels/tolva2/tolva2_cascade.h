// The choice cascade of the Tolva2 panel: the Tolva2 series (6, 19, 54, 60) through the Tolva2 table,
// the panel's other series through the general table. Front, plinth, depth and handle lists and the key
// records.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {

void FillTolva2PanelFrontList(TKatPickerState& state, std::uint8_t series, ChoiceList& list);  // default 1
// Tolva2 plinth kinds: code 5 beats a smaller remembered kind, a larger remembered kind beats 5, code 7
// only when nothing else is chosen. General plinth options: no default.
void FillTolva2PanelPlinthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int frontItem);
// Tolva2 depth codes (default 3) or general depths in cm (default 200).
void FillTolva2PanelDepthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int plinthItem);
// depth: the Tolva2 depth item, or for the other series the depth number chosen (kNoCode for none).
void FillTolva2PanelHandleList(TKatPickerState& state, std::uint8_t series, ChoiceList& list,
                               std::int32_t depth);
// Tolva2 series: resolves the handle; a zeroed Tolva2 row; returns the handle code.
std::uint8_t MakeTolva2KeyRecord(TKatPickerState& state, std::uint8_t series, int handleItem,
                                 TTolva2DataEntry& key);
// Other series: resolves the handle; a zeroed general row; returns the handle option.
std::uint8_t MakeTolva2PanelKeyRecord(TKatPickerState& state, std::uint8_t series, int handleItem,
                                      TDataElementArrayEntry& key);

// The Tolva2 plinth choice over the listed codes (ascending) and the remembered kind: the index chosen.
int Tolva2PlinthSelection(const ChoiceList& list, std::int32_t remembered);

// A size narrowed into a 16-bit key field: a run-time range error when it does not fit.
std::int16_t KeySize(std::int32_t size);

}  // namespace kv
