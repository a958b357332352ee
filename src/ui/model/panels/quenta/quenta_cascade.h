// The choice cascade of the Quenta panel (the data-driven series of the general table): front, height,
// depth, width and handle lists, and the three key records. For the Tolva2-table series (whose type
// menu is empty) the front, height, depth and depth-route handle lists stay empty.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/kat_picker_state.h"

namespace kv {

// No preferred height.
inline constexpr std::int32_t kKeineVorzugshoehe = -1;

void FillQuentaFrontList(TKatPickerState& state, std::uint8_t series, ChoiceList& list);  // default 1
// Resolves the front; heights in cm (default 223). A listed preferred height (the marked wardrobe's,
// for an add-on type) beats even the remembered one.
void FillQuentaHeightList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, int frontItem,
                          std::int32_t preferredHeight);
// The arguments named by a size take the number chosen in the previous list (kNoCode for none).
void FillQuentaDepthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t height);
void FillQuentaWidthList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t depth);
void FillQuentaWidthListByHeight(TKatPickerState& state, std::uint8_t series, ChoiceList& list,
                                 std::int32_t height);
void FillQuentaHandleList(TKatPickerState& state, std::uint8_t series, ChoiceList& list, std::int32_t depth);
void FillQuentaHandleListByWidth(TKatPickerState& state, std::uint8_t series, ChoiceList& list,
                                 std::int32_t width);

// Zeroed general rows with series, type, colours, front, height and depth; the first adds the handle
// option of the item, the second the width of the item. Each returns the code it resolved.
std::int32_t MakeQuentaKeyRecordHandle(TKatPickerState& state, std::uint8_t series, int handleItem,
                                       TDataElementArrayEntry& key);
std::int32_t MakeQuentaKeyRecordWidth(TKatPickerState& state, std::uint8_t series, int widthItem,
                                      TDataElementArrayEntry& key);
void MakeQuentaKeyRecord(const TKatPickerState& state, std::uint8_t series, TDataElementArrayEntry& key);

// The panel's type, by which the main window picks the lists and the key record a type uses.
std::uint8_t QuentaChosenType(const TKatPickerState& state);

}  // namespace kv
