// What each series panel's colour menu and resolver ask of the catalogue: which pairs exist, where the
// top items start, the default pair and the smallest pair. Shared by the colour menus and resolvers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/pickers/menu_model.h"

namespace kv {

inline constexpr int kFarbeMax = 64;  // colour codes 0..64

struct PanelColourRules {
    std::function<bool(int first, int second)> exists;  // an article of the panel's type with the pair
    int lo = 0;                                         // the first second colour of a top item
    std::optional<TColourChoice> defaultPair;           // tried when the remembered pair is gone
    std::function<TColourChoice()> smallestPair;        // the last resort
    bool keepRemembered = false;                        // keep the remembered pair unchecked
    std::uint8_t* first = nullptr;                      // the panel's state fields of the pair
    std::uint8_t* second = nullptr;
};

enum class ColourPanel : std::uint8_t { Tesk3, Olvena, Tolva2, Palvo, Quenta };

// The rules of a panel for the series, over the type or kind held in the state.
PanelColourRules ColourRulesOf(ColourPanel panel, TKatPickerState& state, std::uint8_t series);

}  // namespace kv
