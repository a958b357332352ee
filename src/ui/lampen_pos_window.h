// The lamp positions dialog: a tree of the current plan slot's chains, cornice pieces and lamp positions
// with a check box on every position. Its rules live in TLampenPosDialogModel; the window shows the
// tree, hands the ticks back and forwards the buttons.
#pragma once

#include <QDialog>

#include <vector>

#include "ui/model/lampen_pos_dialog.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TLampenPosDialog : public QDialog {
public:
    TLampenPosDialog();

    // Fills the tree from the plan and shows the dialog modally.
    int Zeigen();

    TLampenPosDialogModel& Model() { return model_; }
    QTreeWidget* Tree() const { return TreeView; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tree follows every side of the form, the buttons its left and bottom edges.
    void Anchor();
    void SetCaptions();
    // Shows the model's nodes (Algorithm A's tree).
    void FillTree();
    // Hands the tree's ticks to the model.
    void ReadTicks();
    void ButtonAutomatischClick();
    void ButtonOKClick();

    TLampenPosDialogModel model_;
    QTreeWidget* TreeView;
    QPushButton* ButtonOK;
    QPushButton* ButtonAutomatisch;
    QPushButton* ButtonCancel;
    std::vector<QTreeWidgetItem*> items_;  // one per model node, in tree order
};

}  // namespace kv
