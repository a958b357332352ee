// The element properties dialog: changes one property of every marked element at once. Its rules live in
// TEigenschaftenDialog; the window shows the lists and the result text and forwards the clicks.
#pragma once

#include <QDialog>

#include <array>

#include "ui/model/dialogs/eigenschaften_dialog.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kv {

class TForm_Eigenschaften : public QDialog {
public:
    TForm_Eigenschaften();

    // Shows the dialog modally for the marked elements (the caller took the undo snapshot).
    int Zeigen();

    TEigenschaftenDialog& Model() { return model_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetCaptions();
    // Shows the model's lists, selections and texts.
    void Refresh();

    TEigenschaftenDialog model_;
    QGroupBox* RadioGroup1;
    std::array<QRadioButton*, kEigenschaftCount> radios_{};
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QLabel* LB_Info1;
    QLabel* LB_Info2;
    QLabel* LB_Error;
    QPushButton* Bn_Doit;
    QPushButton* Bn_Close;
    bool refreshing_ = false;
};

}  // namespace kv
