// The menu model of the series panels.
#include "ui/model/panels/pickers/menu_model.h"

#include <utility>

namespace kv {
namespace {

// Builds the menu tree and searches it. Items are appended at the top or inside a submenu, and
// lookups flatten the tree into a list of pointers to its clickable items, a parent before its
// children. References and pointers handed out refer into the tree's vectors, so adding to the
// same vector or clearing the menu can invalidate them.
void CollectClickable(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& out) {
    for (const MenuItem& item : items) {
        if (item.clickable) out.push_back(&item);
        CollectClickable(item.items, out);
    }
}

}  // namespace

MenuItem& MenuModel::AddSubmenu(std::string caption) {
    MenuItem item;
    item.caption = std::move(caption);
    items_.push_back(std::move(item));
    // Fill the submenu before adding the next top item, which may move the vector's elements.
    return items_.back();
}

MenuItem& MenuModel::AddItem(std::string caption, std::int32_t tag, std::int32_t code) {
    MenuItem item;
    item.caption = std::move(caption);
    item.Tag = tag;
    item.clickable = true;
    item.code = code;
    items_.push_back(std::move(item));
    return items_.back();
}

MenuItem& MenuModel::AddItem(MenuItem& submenu, std::string caption, std::int32_t tag, std::int32_t code) {
    MenuItem item;
    item.caption = std::move(caption);
    item.Tag = tag;
    item.clickable = true;
    item.code = code;
    submenu.items.push_back(std::move(item));
    return submenu.items.back();
}

const MenuItem* MenuModel::FindTag(std::int32_t tag) const {
    // With duplicate Tags the first in menu order wins. Submenu headers also have Tag 0 but are
    // not clickable, so a search for 0 skips them.
    for (const MenuItem* item : Clickable())
        if (item->Tag == tag) return item;
    return nullptr;
}

std::vector<const MenuItem*> MenuModel::Clickable() const {
    std::vector<const MenuItem*> out;
    CollectClickable(items_, out);
    return out;
}

}  // namespace kv
