// The choice cascade of the Tesk3 panel: front, height, depth, door type and handle lists, and the key
// record the gallery is filled from.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {

// Over the type and colour pair in the state. Default front 1; series 3 keeps its own front, default 180.
void FillTesk3FrontList(TKatPickerState& state, std::uint8_t series, ChoiceList& list);
// Resolves the front item; lists the height codes (series sized by height list 4, 1, 7, 2, 6 first)
// and records each item's code in the state's height map.
void FillTesk3HeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int frontItem);
// The height code of the item from the height map; lists the depth codes.
void FillTesk3DepthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int heightItem);
// The depth code of the item becomes the chosen depth code (a depth that resolves to none is not kept).
void RememberTesk3Depth(TKatPickerState& state, std::uint8_t series, int depthItem);
// The depth code of the item becomes the current depth code; lists the door types (default 1).
void FillTesk3DoorTypeList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int depthItem);
// Resolves the door type; lists the handle codes (no default).
void FillTesk3HandleList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int doorTypeItem);
// Resolves the handle; fills a zeroed Tesk3 row with the chosen codes and returns the handle code
// (255 when none resolved).
std::uint8_t MakeTesk3KeyRecord(TKatPickerState& state, std::uint8_t series, int handleItem,
                                TTesk3DataEntry& key);

// The series whose heights are listed by size (197, 201, 223, 226, 235 cm first).
bool Tesk3HeightsBySize(std::uint8_t series);
// The default depth code of a series (2, 6 or 4).
std::uint8_t Tesk3DefaultDepthCode(std::uint8_t series);

}  // namespace kv
