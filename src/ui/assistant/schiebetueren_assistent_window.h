// The sliding-door assistant's placement step (TFormSchiebetuerenAssistent): the chosen wall with the rail
// in front of it, its three distances at their measure lines and the two end-panel boxes; "Fertig stellen"
// places the rail through the assistant's rules with the scene's pick along any ray.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TBildFlaeche;

class TFormSchiebetuerenAssistent : public QDialog {
public:
    TFormSchiebetuerenAssistent();

    // ShowExt's showing: the model's values, modally.
    void Zeigen();
    // Closed from the rules (a passed check, Back, Cancel).
    void Schliessen();

protected:
    void reject() override;

private:
    void Lesen();
    void Aktualisieren();
    void BnOKClick();

    TBildFlaeche* Image1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLabel* L_LX;
    QLabel* L_RX;
    QLabel* L_HZ;
    QCheckBox* CB_abschlusswange_L;
    QCheckBox* CB_abschlusswange_R;
    QPushButton* BnOK;
    QPushButton* BnCancel;
    QPushButton* Bn_Back;
};

}  // namespace kv
