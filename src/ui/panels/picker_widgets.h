// The Qt adaptors of the series panels' models: a choice list shown in a combo box, a combo box that
// holds a menu instead of its own list, and a menu model shown as a popup menu in the look of the combo
// box under which it opens.
#pragma once

#include <QComboBox>
#include <QMenu>

#include <functional>
#include <memory>
#include <string>

#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/menu_model.h"

namespace kv {

// Fills the combo box with the list's captions and selects the list's item, its signals blocked.
void ShowChoiceList(QComboBox& combo, const ChoiceList& list);
// The combo box holds only the one caption.
void ShowSingleItem(QComboBox& combo, const std::string& caption);

// A combo box that never drops its own list: a click or a drop-down asks for its menu instead.
class MenuComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onPopup;
    void showPopup() override;
};

class PickerMenuStyle;

// The menu model as a popup drawn like the combo box's own list: its font, its width, items at least its
// item height, each caption at the item's top left, the selection highlighted with a focus frame;
// chosen(item) runs for a clicked item.
class PickerMenu : public QMenu {
public:
    explicit PickerMenu(QWidget* parent);
    ~PickerMenu() override;
    void Show(const MenuModel& model, const QComboBox& combo, std::function<void(const MenuItem&)> chosen);
    // Pops it up at the combo box's lower-left corner.
    void PopUnder(const QComboBox& combo);

private:
    void AddItems(QMenu& menu, const std::vector<MenuItem>& items);
    std::function<void(const MenuItem&)> chosen_;
    std::unique_ptr<PickerMenuStyle> look_;
};

}  // namespace kv
