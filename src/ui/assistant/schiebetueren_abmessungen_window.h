// The sliding-door assistant's dimensions step (TFormSchiebetuerenAbmessungen): the chosen wall with its
// room heights and widths to measure, in the picture of its sloped neighbour, shown without waiting.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {

class TBildFlaeche;

class TFormSchiebetuerenAbmessungen : public QDialog {
public:
    TFormSchiebetuerenAbmessungen();

    // showme's showing: the model's picture, fields and texts, without waiting.
    void Zeigen();
    // Hidden (a series switch, OK, Cancel, Back).
    void Schliessen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // The fields and the lane choice into the model (they survive from run to run).
    void Lesen();
    void BnOKClick();
    void BnBackClick();

    TBildFlaeche* Image1;
    QLabel* bittetragensie;
    QLabel* moretext1;
    QLabel* moretext2;
    std::array<QLabel*, 6> labels{};
    std::array<QLineEdit*, 6> edits{};  // edit_rh1..3, edit_rb1..3
    std::array<QRadioButton*, 3> RB_Schiene{};
    QPushButton* bnOK;
    QPushButton* bnCANCEL;
    QPushButton* bnBACK;
};

}  // namespace kv
