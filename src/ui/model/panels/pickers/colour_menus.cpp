// The colour menus of the series panels.
#include "ui/model/panels/pickers/colour_menus.h"

#include <array>

#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "ui/model/panels/pickers/colour_rules.h"
#include "ui/model/panels/pickers/type_menus.h"

namespace kv {
namespace {

// Turns the colour pairs that exist for a panel's current type into a menu, and packs a pair into
// a Tag and back. Each Fill function first stores the type or kind in the picker state and only
// then asks ColourRulesOf for the rules, because those take the type from the state at that
// moment. The builder then walks the second colours upward and probes the first colours of each
// through the rules. Each item carries its pair in colours as well as in its Tag.
void BuildColourMenu(const PanelColourRules& rules, MenuModel& menu) {
    menu.Clear();
    for (int s = rules.lo; s <= kFarbeMax; ++s) {
        // One existence query per pair: the has/several test and the submenu read the same answers.
        std::array<bool, kFarbeMax + 1> firsts{};
        // Only first colours from rules.lo upward decide whether the colour appears and whether it
        // needs a submenu. With lo = 1 and second colour 5, the first colours {0, 5} give a plain
        // item (5, 5), {0, 3} give a submenu, and {0} alone gives nothing.
        bool has = false;
        bool several = false;
        for (int f = 0; f <= kFarbeMax; ++f) {
            firsts[static_cast<std::size_t>(f)] = rules.exists(f, s);
            if (!firsts[static_cast<std::size_t>(f)]) continue;
            if (f >= rules.lo) has = true;
            if (f >= rules.lo && f != s) several = true;
        }
        if (!has) continue;
        const auto second = static_cast<std::uint8_t>(s);
        if (!several) {
            MenuItem& item = menu.AddItem(CodeText(kFarbNamen, s), ColourMenuTag(second, second, false), s);
            item.colours = TColourChoice{second, second, false};
            continue;
        }
        // The reference points into the menu's top-level vector, so no further top item may be
        // added until the submenu is filled.
        MenuItem& submenu = menu.AddSubmenu(CodeText(kFarbNamen, s));
        // Starts at 0, not at rules.lo, so a first colour 0 is still offered inside a submenu.
        for (int f = 0; f <= kFarbeMax; ++f) {
            if (!firsts[static_cast<std::size_t>(f)]) continue;
            const auto first = static_cast<std::uint8_t>(f);
            MenuItem& item =
                MenuModel::AddItem(submenu, CodeText(kFarbNamen, f), ColourMenuTag(second, first, true), f);
            item.colours = TColourChoice{first, second, true};
        }
    }
}

}  // namespace

// Second colour 11 with first colour 2 from a submenu gives 11 * 100 + 2 + 10000 = 11102. Colours
// end at 64, so a top Tag is at most 6464 and never reaches the 10000 that marks a submenu.
std::int32_t ColourMenuTag(std::uint8_t second, std::uint8_t first, bool fromSubmenu) {
    return second * 100 + first + (fromSubmenu ? 10000 : 0);
}

// Undoes ColourMenuTag: 11102 is at least 10000, leaves 1102, and splits into first colour 2 and
// second colour 11.
TColourChoice ColourChoiceOfTag(std::int32_t tag) {
    TColourChoice choice;
    choice.fromSubmenu = tag >= 10000;
    if (choice.fromSubmenu) tag -= 10000;
    choice.first = static_cast<std::uint8_t>(tag % 100);
    choice.second = static_cast<std::uint8_t>(tag / 100);
    return choice;
}

void FillTesk3ColourMenu(TKatPickerState& state, std::uint8_t series, std::uint8_t type, MenuModel& menu) {
    state.Tesk3.Artikel = type;
    BuildColourMenu(ColourRulesOf(ColourPanel::Tesk3, state, series), menu);
}

void FillOlvenaColourMenu(TKatPickerState& state, std::uint8_t series, std::uint8_t kind, MenuModel& menu) {
    state.Olvena.Art = kind;
    BuildColourMenu(ColourRulesOf(ColourPanel::Olvena, state, series), menu);
}

void FillTolva2PanelColourMenu(TKatPickerState& state, std::uint8_t series, std::uint8_t kind,
                               MenuModel& menu) {
    // ColourRulesOf makes the same series test to pick the field it reads, so the two must stay in
    // step.
    if (IsTolva2TableSeries(series))
        state.Tolva2.Art = kind;
    else
        state.Tolva2.DataArtikel = kind;
    BuildColourMenu(ColourRulesOf(ColourPanel::Tolva2, state, series), menu);
}

void FillPalvoColourMenu(TKatPickerState& state, std::uint8_t series, std::uint8_t type, MenuModel& menu) {
    state.Palvo.Artikel = type;
    BuildColourMenu(ColourRulesOf(ColourPanel::Palvo, state, series), menu);
}

void FillQuentaColourMenu(TKatPickerState& state, std::uint8_t series, std::uint8_t type, MenuModel& menu) {
    // Stored before the early return, so the state holds the new type even when the menu stays
    // empty.
    state.Quenta.Artikel = type;
    if (IsTolva2TableSeries(series)) {
        menu.Clear();
        return;
    }
    BuildColourMenu(ColourRulesOf(ColourPanel::Quenta, state, series), menu);
}

}  // namespace kv
