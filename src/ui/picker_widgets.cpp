// The Qt adaptors of the series panels' models.
#include "ui/picker_widgets.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace kv {
namespace {

// The height of a menu bar button, the least height of an item.
constexpr int kMenuItemHeight = 19;

// The widest caption of the items and of their submenus, in the font.
int WidestCaption(const std::vector<MenuItem>& items, const QFontMetrics& metrics) {
    int widest = 0;
    for (const MenuItem& item : items)
        widest = std::max({widest, metrics.horizontalAdvance(QString::fromStdString(item.caption)),
                           WidestCaption(item.items, metrics)});
    return widest;
}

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

// Draws the menu's items as the combo box draws its list: the window colour, or the highlight with its
// text colour and a focus frame for the selected item; the caption at the item's top left in the combo
// box's font. Separators and submenu arrows keep the application's look.
class PickerMenuStyle : public QProxyStyle {
public:
    QFont font;
    QColor text;
    QSize item;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuItem && entry != nullptr && entry->menuItemType != QStyleOptionMenuItem::Separator)
            return item;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || entry == nullptr ||
            entry->menuItemType == QStyleOptionMenuItem::Separator) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const bool selected = (option->state & State_Selected) != 0;
        const QPalette& palette = option->palette;
        painter->save();
        painter->fillRect(option->rect, selected ? palette.highlight() : palette.base());
        if (selected) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            focus.backgroundColor = palette.highlight().color();
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        painter->setFont(font);
        painter->setPen(selected ? palette.highlightedText().color() : text);
        painter->drawText(option->rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextHideMnemonic, entry->text);
        if (entry->menuItemType == QStyleOptionMenuItem::SubMenu) {
            const int side = option->rect.height() / 2;
            QStyleOption arrow = *option;
            arrow.rect = QRect(option->rect.right() - side - 2, option->rect.top() + side / 2, side, side);
            arrow.palette.setColor(QPalette::ButtonText, selected ? palette.highlightedText().color() : text);
            proxy()->drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
        }
        painter->restore();
    }
};

PickerMenu::PickerMenu(QWidget* parent) : QMenu(parent), look_(std::make_unique<PickerMenuStyle>()) {
    setStyle(look_.get());
}

PickerMenu::~PickerMenu() {
    // Back to the application's style before the look goes.
    for (QMenu* sub : findChildren<QMenu*>()) sub->setStyle(nullptr);
    setStyle(nullptr);
}

void PickerMenu::AddItems(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        const QString caption = QString::fromStdString(item.caption);
        if (!item.clickable) {
            QMenu* sub = menu.addMenu(caption);
            sub->setStyle(look_.get());
            AddItems(*sub, item.items);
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
    // The menu as wide as the combo box: the item is its width less the menu's frame and margins.
    const int border = 2 * (look_->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this) +
                            look_->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this));
    const int row = combo.view()->sizeHintForRow(0);
    look_->font = combo.font();
    look_->text = combo.palette().color(QPalette::Text);
    const int height = std::max(kMenuItemHeight, row > 0 ? row : combo.fontMetrics().height() + 4);
    // A caption wider than the combo box widens the menu, with room for a submenu's arrow: no item is cut.
    const int caption = WidestCaption(model.Items(), combo.fontMetrics()) + height / 2 + 8;
    look_->item = QSize(std::max({1, combo.width() - border, caption}), height);
    AddItems(*this, model.Items());
}

void PickerMenu::PopUnder(const QComboBox& combo) {
    popup(combo.mapToGlobal(QPoint(0, combo.height())));
}

}  // namespace kv
