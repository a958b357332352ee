// The menu model of the series panels: a tree of items, each with its caption, its Tag, the code or
// colour pair it stands for and whether it can be chosen. The Qt popup menus only show it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// The colour pair a colour menu item stands for, carried apart from its Tag so that the pair (0, 0)
// can be chosen (its top item has Tag 0, the Tag of "no choice").
struct TColourChoice {
    std::uint8_t first = 0;   // first (carcass) colour
    std::uint8_t second = 0;  // second (front) colour
    bool fromSubmenu = false;
    friend bool operator==(const TColourChoice&, const TColourChoice&) = default;
};

struct MenuItem {
    std::string caption;
    std::int32_t Tag = 0;
    bool clickable = false;                // chosen by a click; else it only opens its submenu
    std::int32_t code = 0;                 // the type, kind or lamp count of a clickable item
    std::optional<TColourChoice> colours;  // the pair of a colour item
    std::vector<MenuItem> items;           // the submenu
};

class MenuModel {
public:
    void Clear() { items_.clear(); }
    const std::vector<MenuItem>& Items() const { return items_; }
    bool Empty() const { return items_.empty(); }

    // A top item that opens a submenu (Tag 0, not clickable); returns it for its sub-items.
    MenuItem& AddSubmenu(std::string caption);
    // A clickable top item.
    MenuItem& AddItem(std::string caption, std::int32_t tag, std::int32_t code);
    // The clickable item of a submenu.
    static MenuItem& AddItem(MenuItem& submenu, std::string caption, std::int32_t tag, std::int32_t code);

    // The clickable item with the Tag, depth first; nullptr when none.
    const MenuItem* FindTag(std::int32_t tag) const;
    // Every clickable item, depth first, in menu order.
    std::vector<const MenuItem*> Clickable() const;

private:
    std::vector<MenuItem> items_;
};

}  // namespace kv
