// The type menus of the series panels and the cornice menu.
#include "ui/model/panels/pickers/type_menus.h"

#include <functional>
#include <string>

#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue/search/picker_queries.h"
#include "catalogue_texts.h"

namespace kv {
namespace {

// Fills the type menus by testing group and code combinations against a catalogue source and
// listing those available under their group's name. A TypeMenuSource describes one such source:
// its ranges, name tables, Tag offset and availability test. AddTypeGroups only appends, so each
// Fill function clears the menu first and may then chain several sources. The cornice menu is
// built directly, without a source.
struct TypeMenuSource {
    int groupLo, groupHi, codeLo, codeHi;
    // Held by reference, so the name tables must outlive the source.
    const SixLanguageTable& groupNames;
    const SixLanguageTable& codeNames;
    std::int32_t tagOffset;
    std::function<bool(int group, int code)> available;
};

// Adds the groups of one source after what the menu holds.
void AddTypeGroups(MenuModel& menu, const TypeMenuSource& source) {
    for (int group = source.groupLo; group <= source.groupHi; ++group) {
        // The submenu is created at the first available code, so a group without any leaves no
        // empty header. The pointer stays valid because no other top item is added before the
        // group is done.
        MenuItem* submenu = nullptr;
        for (int code = source.codeLo; code <= source.codeHi; ++code) {
            if (!source.available(group, code)) continue;
            if (submenu == nullptr) submenu = &menu.AddSubmenu(CodeText(source.groupNames, group));
            // Only the Tag is shifted by the offset; the item's code stays the plain catalogue
            // code.
            MenuModel::AddItem(*submenu, CodeText(source.codeNames, code), code + source.tagOffset, code);
        }
    }
}

// The offset lets Tesk3 types share a menu with general types, whose Tags are their bare codes.
TypeMenuSource Tesk3Source(std::uint8_t series, std::int32_t tagOffset) {
    return {1, 11, 0, 70, kKatalogHauptgruppen, kTesk3ElementArten, tagOffset, [series](int group, int code) {
                return PickerMatrix.Listed(series, group, code);
            }};
}

TypeMenuSource GeneralSource(std::uint8_t series) {
    return {1, 14, 0, 141, kArtikelGruppen, kElementArten, 0, [series](int group, int code) {
                return IsAvailableInGroup(series, group, code);
            }};
}

}  // namespace

// Selects the Tolva2 table over the general one; the type menus, colour menus and colour rules all
// branch on it and must agree.
bool IsTolva2TableSeries(std::uint8_t series) {
    return series == 6 || series == 19 || series == 54 || series == 60;
}

void FillTesk3TypeMenu(std::uint8_t series, MenuModel& menu) {
    menu.Clear();
    AddTypeGroups(menu, Tesk3Source(series, 0));
}

void FillOlvenaKindMenu(std::uint8_t /*series*/, MenuModel& menu) {
    menu.Clear();
    // The ranges here also bound the matrix indices, so they must stay within the dimensions of
    // OlvenaKatMatrix.
    AddTypeGroups(menu, {1, 5, 0, 21, kOlvenaGruppen, kOlvenaElementArten, 0,
                         [](int group, int kind) { return OlvenaKatMatrix[group][kind]; }});
}

void FillTolva2PanelKindMenu(std::uint8_t series, MenuModel& menu) {
    menu.Clear();
    if (IsTolva2TableSeries(series))
        AddTypeGroups(menu, {1, 5, 0, 27, kTolva2Gruppen, kTolva2ElementArten, 0,
                             [series](int group, int kind) { return Tolva2KatMatrix[series][group][kind]; }});
    else
        AddTypeGroups(menu, GeneralSource(series));
}

void FillPalvoTypeMenu(std::uint8_t series, MenuModel& menu) {
    menu.Clear();
    AddTypeGroups(menu, GeneralSource(series));
    // Series 16 also lists the Tesk3 types of series 17, and series 57 those of series 58, after
    // its own groups. Their offset Tags tell them apart from the general types with the same code.
    if (series == 16) AddTypeGroups(menu, Tesk3Source(17, kPalvoTesk3TagOffset));
    if (series == 57) AddTypeGroups(menu, Tesk3Source(58, kPalvoTesk3TagOffset));
}

void FillQuentaTypeMenu(std::uint8_t series, MenuModel& menu) {
    menu.Clear();
    // For the Tolva2-table series the menu stays empty, as does the matching colour menu.
    if (!IsTolva2TableSeries(series)) AddTypeGroups(menu, GeneralSource(series));
}

void FillAmbrixTypeMenu(std::uint8_t series, MenuModel& menu) {
    menu.Clear();
    AddTypeGroups(menu, GeneralSource(series));
}

void FillCorniceMenu(MenuModel& menu) {
    menu.Clear();
    // Tag and code are the same number throughout this menu: -1 and 0 for the two plain items,
    // then the lamp count, so "3" in the submenu has Tag 3 and code 3.
    menu.AddItem(CodeText(kKranzMenu, 0), -1, -1);
    menu.AddItem(CodeText(kKranzMenu, 1), 0, 0);
    MenuItem& leuchten = menu.AddSubmenu(CodeText(kKranzMenu, 2));
    for (int lamps = 1; lamps <= 12; ++lamps)
        MenuModel::AddItem(leuchten, std::to_string(lamps), lamps, lamps);
}

}  // namespace kv
