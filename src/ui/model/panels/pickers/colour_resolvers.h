// The colour resolvers of the series panels: the pair a chosen colour item stands for, or, without an
// item (after the type changed), the remembered pair when it still exists, else the panel's default
// pair, else the smallest pair. Each stores the pair in its panel's state, gives the caption and
// returns the second colour.
#pragma once

#include <cstdint>
#include <string>

#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/pickers/menu_model.h"

namespace kv {

// With the pair of the chosen item (MenuItem::colours, or ColourChoiceOfTag of a Tag other than 0).
std::uint8_t ResolveTesk3Colours(TKatPickerState& state, std::uint8_t series, const TColourChoice& chosen,
                                 std::string& caption);
std::uint8_t ResolveOlvenaColours(TKatPickerState& state, std::uint8_t series, const TColourChoice& chosen,
                                  std::string& caption);
std::uint8_t ResolveTolva2PanelColours(TKatPickerState& state, std::uint8_t series,
                                       const TColourChoice& chosen, std::string& caption);
std::uint8_t ResolvePalvoColours(TKatPickerState& state, std::uint8_t series, const TColourChoice& chosen,
                                 std::string& caption);
std::uint8_t ResolveQuentaColours(TKatPickerState& state, std::uint8_t series, const TColourChoice& chosen,
                                  std::string& caption);

// Without an item: checks the remembered pair against the panel's current type.
std::uint8_t ResolveTesk3Colours(TKatPickerState& state, std::uint8_t series, std::string& caption);
std::uint8_t ResolveOlvenaColours(TKatPickerState& state, std::uint8_t series, std::string& caption);
std::uint8_t ResolveTolva2PanelColours(TKatPickerState& state, std::uint8_t series, std::string& caption);
std::uint8_t ResolvePalvoColours(TKatPickerState& state, std::uint8_t series, std::string& caption);
// For the Tolva2-table series the remembered pair is kept unchecked.
std::uint8_t ResolveQuentaColours(TKatPickerState& state, std::uint8_t series, std::string& caption);

// The caption of a pair: the second colour's name, and "/" and the first colour's name when the pair
// comes from a submenu and the colours differ.
std::string ColourPairCaption(const TColourChoice& pair);

}  // namespace kv
