// The colour menus of the series panels: one top item per second colour that the panel's type has,
// with a submenu of its first colours when it has first colours other than itself.
#pragma once

#include <cstdint>

#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/pickers/menu_model.h"

namespace kv {

// The Tag of a colour item: second x 100 + first, plus 10000 in a submenu (a top item: second x 101).
std::int32_t ColourMenuTag(std::uint8_t second, std::uint8_t first, bool fromSubmenu);
// The pair of a Tag other than 0 (Tag 0 is the top item of the pair (0, 0), which its item carries).
TColourChoice ColourChoiceOfTag(std::int32_t tag);

// Each stores the type or kind in its panel's state field, then builds the pair menu.
void FillTesk3ColourMenu(TKatPickerState& state, std::uint8_t series, std::uint8_t type, MenuModel& menu);
void FillOlvenaColourMenu(TKatPickerState& state, std::uint8_t series, std::uint8_t kind, MenuModel& menu);
// The Tolva2 kind for series 6, 19, 54, 60, else the general type; colour 0 never is a top item.
void FillTolva2PanelColourMenu(TKatPickerState& state, std::uint8_t series, std::uint8_t kind,
                               MenuModel& menu);
void FillPalvoColourMenu(TKatPickerState& state, std::uint8_t series, std::uint8_t type, MenuModel& menu);
// Stays empty for the Tolva2-table series.
void FillQuentaColourMenu(TKatPickerState& state, std::uint8_t series, std::uint8_t type, MenuModel& menu);

}  // namespace kv
