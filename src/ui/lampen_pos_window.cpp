// The lamp positions dialog.
#include "ui/lampen_pos_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {
namespace {

// Shows the model's nodes as a tree of up to three levels and returns the ticks to the model on
// OK. Each show event fills the model first and the tree from it. Until OK is pressed, changed
// ticks live only in the tree widget. ReadTicks matches them to the model by position, so items_
// must keep the same order and length as the model's nodes. Closing by any button ends in done,
// which empties the tree again.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TLampenPosDialog::TLampenPosDialog() {
    setObjectName("LampenPosDialog");
    // The program's dialog font.
    setFont(QApplication::font("QMessageBox"));
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName("ButtonOK");
    ButtonAutomatisch = new QPushButton(this);
    ButtonAutomatisch->setObjectName("ButtonAutomatisch");
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName("ButtonCancel");
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonAutomatisch, &QPushButton::clicked, this, [this] { ButtonAutomatischClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonAutomatisch);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TreeView1, 1);
    layout->addLayout(buttons);
    resize(420, 480);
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

void TLampenPosDialog::done(int result) {
    QDialog::done(result);
    model_.FormClose();
    TreeView1->clear();
    // Clearing the tree has deleted the items, so the pointers kept here must go too.
    items_.clear();
}

void TLampenPosDialog::SetCaptions() {
    setWindowTitle(Q(LampenPosText(TLampenPosText::Caption)));
    ButtonOK->setText(Q(LampenPosText(TLampenPosText::ButtonOK)));
    ButtonAutomatisch->setText(Q(LampenPosText(TLampenPosText::ButtonAutomatisch)));
    ButtonCancel->setText(Q(LampenPosText(TLampenPosText::ButtonCancel)));
}

void TLampenPosDialog::FillTree() {
    TreeView1->setUpdatesEnabled(false);
    TreeView1->clear();
    items_.clear();
    QTreeWidgetItem* kette = nullptr;
    QTreeWidgetItem* teil = nullptr;
    // The nodes have to come parents first, because each one hangs below the latest node of the
    // level above. Levels 0, 1, 2, 2, 1 give one root with two children, the first of which has
    // two leaves.
    for (const TLampenPosKnoten& knoten : model_.Knoten()) {
        QTreeWidgetItem* item = nullptr;
        if (knoten.ebene == 0) {
            item = kette = new QTreeWidgetItem(TreeView1);
        } else if (knoten.ebene == 1) {
            item = teil = new QTreeWidgetItem(kette);
        } else {
            item = new QTreeWidgetItem(teil);
        }
        item->setText(0, Q(knoten.text));
        // Nodes without a check box get no state. ReadTicks later reads them as unchecked and
        // passes false for them.
        if (knoten.checkBox) item->setCheckState(0, knoten.ticked ? Qt::Checked : Qt::Unchecked);
        items_.push_back(item);
    }
    TreeView1->expandAll();
    TreeView1->setUpdatesEnabled(true);
    if (TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

void TLampenPosDialog::ReadTicks() {
    for (std::size_t i = 0; i < items_.size(); ++i)
        model_.SetTicked(i, items_[i]->checkState(0) == Qt::Checked);
}

void TLampenPosDialog::ButtonAutomatischClick() {
    model_.ButtonAutomatischClick();
    // The model may have changed its nodes, so the tree is rebuilt and items_ with it.
    FillTree();
}

void TLampenPosDialog::ButtonOKClick() {
    // The ticks must reach the model before it acts on them, and accept comes last because done
    // clears the tree and items_.
    ReadTicks();
    model_.ButtonOKClick();
    accept();
}

}  // namespace kv
