// The lamp positions dialog.
#include "ui/dialogs/lampen_pos_window.h"

#include <QPushButton>
#include <QTreeWidget>

#include <array>

#include "platform/qt/qt_widget_kit.h"
#include "ui/planner_style.h"

namespace kv {
namespace {

// The form's client area; the tree grows with it and the buttons keep their distance to its bottom.
constexpr QSize kClient(414, 613);
// Within the 414 x 613 client area this leaves 8 pixels at the right (414 - 8 - 398) and ends at
// 561, 6 pixels above the buttons.
constexpr QRect kTree(8, 8, 398, 553);
// The buttons from left to right, on one row.
constexpr int kButtonTop = 567, kButtonWidth = 129, kButtonHeight = 38;
// Each button starts 6 pixels after the one before: 8 + 129 + 6 = 143, and 143 + 129 + 6 = 278.
constexpr int kButtonLeft[] = {8, 143, 278};  // ButtonOK, ButtonAutomatisch, ButtonCancel

}  // namespace

TLampenPosDialog::TLampenPosDialog() {
    setObjectName("LampenPosDialog");
    setFont(PlannerDialogFont());
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName("TreeView");
    TreeView->setHeaderHidden(true);
    TreeView->setColumnCount(1);
    TreeView->setIndentation(19);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName("ButtonOK");
    // Only OK takes Enter: the other two have auto-default off, so they do not become the default
    // button when they get the focus.
    ButtonOK->setDefault(true);
    ButtonAutomatisch = new QPushButton(this);
    ButtonAutomatisch->setObjectName("ButtonAutomatisch");
    ButtonAutomatisch->setAutoDefault(false);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName("ButtonCancel");
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonAutomatisch, &QPushButton::clicked, this, [this] { ButtonAutomatischClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(kClient);
    // A hidden widget gets its resize event only when it is shown, so the first layout is done
    // here directly.
    Anchor();
}

void TLampenPosDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Anchor();
}

// Works from the difference to the designed size. A window of 514 x 713 gives dw = dh = 100: the
// tree becomes 498 x 653 and the buttons move down to 667, while their left edges stay.
void TLampenPosDialog::Anchor() {
    const int dw = width() - kClient.width(), dh = height() - kClient.height();
    TreeView->setGeometry(kTree.adjusted(0, 0, dw, dh));
    const std::array<QPushButton*, 3> buttons{ButtonOK, ButtonAutomatisch, ButtonCancel};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(kButtonLeft[i], kButtonTop + dh, kButtonWidth, kButtonHeight);
}

int TLampenPosDialog::Zeigen() {
    return exec();
}

void TLampenPosDialog::showEvent(QShowEvent* event) {
    SetCaptions();
    model_.Fill();
    FillTree();
    QDialog::showEvent(event);
}

// accept() and reject() both end here, so the model is closed after either. The items are deleted
// by the tree's clear(), so the pointers in items_ have to go with them.
void TLampenPosDialog::done(int result) {
    QDialog::done(result);
    model_.FormClose();
    TreeView->clear();
    items_.clear();
}

void TLampenPosDialog::SetCaptions() {
    setWindowTitle(Q(LampenPosText(TLampenPosText::Caption)));
    ButtonOK->setText(Q(LampenPosText(TLampenPosText::ButtonOK)));
    ButtonAutomatisch->setText(Q(LampenPosText(TLampenPosText::ButtonAutomatisch)));
    ButtonCancel->setText(Q(LampenPosText(TLampenPosText::ButtonCancel)));
}

// Turns the model's flat list into a tree: each row hangs under the latest row of the level above.
// Levels 0, 1, 2, 2, 1 give one chain with two parts, the first holding two entries. A row must
// therefore come after its own parent.
void TLampenPosDialog::FillTree() {
    TreeView->setUpdatesEnabled(false);
    TreeView->clear();
    items_.clear();
    QTreeWidgetItem* kette = nullptr;
    QTreeWidgetItem* teil = nullptr;
    for (const TLampenPosKnoten& knoten : model_.Knoten()) {
        QTreeWidgetItem* item = nullptr;
        if (knoten.ebene == 0) {
            item = kette = new QTreeWidgetItem(TreeView);
        } else if (knoten.ebene == 1) {
            item = teil = new QTreeWidgetItem(kette);
        } else {
            item = new QTreeWidgetItem(teil);
        }
        item->setText(0, Q(knoten.text));
        if (knoten.checkBox) item->setCheckState(0, knoten.ticked ? Qt::Checked : Qt::Unchecked);
        // items_ holds one entry per model row, check box or not, so that index i means the same
        // row in ReadTicks.
        items_.push_back(item);
    }
    TreeView->expandAll();
    TreeView->setUpdatesEnabled(true);
    if (TreeView->topLevelItemCount() > 0) TreeView->setCurrentItem(TreeView->topLevelItem(0));
}

// Rows without a check box read as Unchecked and are passed to the model as not ticked.
void TLampenPosDialog::ReadTicks() {
    for (std::size_t i = 0; i < items_.size(); ++i)
        model_.SetTicked(i, items_[i]->checkState(0) == Qt::Checked);
}

// The ticks in the tree are not read first: the rebuilt tree shows the model's state, and ticks
// changed by hand since the last fill are dropped.
void TLampenPosDialog::ButtonAutomatischClick() {
    model_.ButtonAutomatischClick();
    FillTree();
}

// The ticks must be read before accept(), which runs done() and empties the tree and items_.
void TLampenPosDialog::ButtonOKClick() {
    ReadTicks();
    model_.ButtonOKClick();
    accept();
}

}  // namespace kv
