// The accessory window: one row a check box and a count for every accessory the selected element is
// offered. Its rules live in TZubehoerAuswahl; the window shows the rows, forwards the clicks, edits and
// mouse moves, and applies the rows however it closes.
#pragma once

#include <QDialog>

#include <array>

#include "ui/model/dialogs/zubehoer_auswahl.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace kv {

class TForm_zmini;

class TZubehoer_win : public QDialog {
public:
    TZubehoer_win();

    // The preview window the rows show their pictures in (created after this one).
    void SetPreview(TForm_zmini& zmini);

    // Fills the rows for SelectedElement and shows the window modally; closing applies the rows.
    int Zeigen();

    TZubehoerAuswahl& Model() { return model_; }
    QCheckBox* CB(int i) const { return CB_[static_cast<std::size_t>(i - 1)]; }
    QLineEdit* ED(int i) const { return ED_[static_cast<std::size_t>(i - 1)]; }
    QScrollArea* Scroll() const { return scroll_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void RefreshRow(int r);
    void CBMouseMove(int r);

    TZubehoerAuswahl model_;
    TForm_zmini* zmini_ = nullptr;
    QScrollArea* scroll_;
    QWidget* content_;
    QLabel* Label1;
    QPushButton* Button1;
    std::array<QCheckBox*, kZubRowCount> CB_{};
    std::array<QLineEdit*, kZubRowCount> ED_{};
    bool refreshing_ = false;
    bool closing_ = false;
};

}  // namespace kv
