// The Qt adaptors of the series panels' models.
#include "ui/picker_widgets.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

#include <algorithm>

namespace kv {
namespace {

// The height of a menu bar button, the least height of an item.
constexpr int kMenuItemHeight = 19;

}  // namespace

void ShowChoiceList(QComboBox& combo, const ChoiceList& list) {
    const QSignalBlocker still(&combo);
    combo.clear();
    for (const ChoiceItem& item : list.Items()) combo.addItem(QString::fromStdString(item.caption));
    combo.setCurrentIndex(list.Count() == 0 ? -1 : list.SelectedIndex());
}

void ShowSingleItem(QComboBox& combo, const std::string& caption) {
    const QSignalBlocker still(&combo);
    combo.clear();
    combo.addItem(QString::fromStdString(caption));
    combo.setCurrentIndex(0);
}

void MenuComboBox::showPopup() {
    // The popup skips the focus passing of the drop-down: it only closed the native list.
    if (onPopup) onPopup();
}

PickerMenu::PickerMenu(QWidget* parent) : QMenu(parent) {}

void PickerMenu::AddItems(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        const QString caption = QString::fromStdString(item.caption);
        if (!item.clickable) {
            AddItems(*menu.addMenu(caption), item.items);
            continue;
        }
        // A copy: the panel's handler may rebuild the model the item came from.
        connect(menu.addAction(caption), &QAction::triggered, this, [this, chosen = item] {
            if (chosen_) chosen_(chosen);
        });
    }
}

void PickerMenu::Show(const MenuModel& model, const QComboBox& combo,
                      std::function<void(const MenuItem&)> chosen) {
    clear();
    chosen_ = std::move(chosen);
    AddItems(*this, model.Items());
    const int height =
        std::max(kMenuItemHeight, combo.view()->sizeHintForRow(0) > 0 ? combo.view()->sizeHintForRow(0)
                                                                      : combo.fontMetrics().height() + 4);
    const QString look = QString(
                             "QMenu { font: %1pt \"%2\"; min-width: %3px; }"
                             "QMenu::item { min-height: %4px; padding: 1px 6px; }"
                             "QMenu::item:selected { background: palette(highlight); "
                             "color: palette(highlighted-text); }")
                             .arg(combo.font().pointSizeF())
                             .arg(combo.font().family())
                             .arg(combo.width())
                             .arg(height);
    setStyleSheet(look);
    for (QMenu* sub : findChildren<QMenu*>()) sub->setStyleSheet(look);
}

void PickerMenu::PopUnder(const QComboBox& combo) {
    popup(combo.mapToGlobal(QPoint(0, combo.height())));
}

}  // namespace kv
