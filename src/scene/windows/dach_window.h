// The sloped-ceiling dialog: knee height and slope length of one wall of the current room, in metres.
// Only the room form opens it; it writes both measures back however it closes.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TForm_Dach : public QDialog {
public:
    TForm_Dach();
    ~TForm_Dach() override;

    // The wall 1..4 (A..D) whose slope is edited; the caller sets it before each showing.
    std::int32_t pos = 1;

    // Modal: 1 after OK, 2 when closed otherwise.
    void done(int result) override;
    void reject() override { done(2); }

    QLineEdit* Edit1;
    QLineEdit* Edit2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Image1;
    QLabel* Image2;
    QPushButton* Button_OK;
};

// The one sloped-ceiling dialog of the run (null outside it).
extern TForm_Dach* Form_Dach;

}  // namespace kv
