// The type menus of the series panels (two levels: group, then the types or kinds the catalogue offers
// in it) and the cornice menu.
#pragma once

#include <cstdint>

#include "ui/model/panels/pickers/menu_model.h"

namespace kv {

// The series of the Tolva2 table (6, 19, 54, 60); the Tolva2 panel's other series read the general table.
bool IsTolva2TableSeries(std::uint8_t series);

// The Tag offset of the Palvo panel's Tesk3-table types (series 16 and 57).
inline constexpr std::int32_t kPalvoTesk3TagOffset = 1000;

// Each builder empties the menu, walks the groups upwards (group 0 never shows) and in each the codes
// upwards; a group shows when it has a code, each available code is a clickable item with Tag = code.
void FillTesk3TypeMenu(std::uint8_t series, MenuModel& menu);        // groups 1..11 x types 0..70
void FillOlvenaKindMenu(std::uint8_t series, MenuModel& menu);       // groups 1..5 x kinds 0..21
void FillTolva2PanelKindMenu(std::uint8_t series, MenuModel& menu);  // Tolva2 kinds or general types
// General types; for series 16 and 57 the Tesk3 types of 17 and 58 follow, with Tag = type + 1000.
void FillPalvoTypeMenu(std::uint8_t series, MenuModel& menu);
void FillQuentaTypeMenu(std::uint8_t series, MenuModel& menu);  // empty for the Tolva2-table series
void FillAmbrixTypeMenu(std::uint8_t series, MenuModel& menu);

// "ohne Kranz" (Tag -1), "Kranz" (Tag 0) and "Kranz+Leuchten" with the items "1".."12" (Tag 1..12).
void FillCorniceMenu(MenuModel& menu);

}  // namespace kv
