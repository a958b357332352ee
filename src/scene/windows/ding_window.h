// The edit dialog of one wall object: side distance, width, floor height and, for doors, the hinge side;
// it can also delete the object. The fields are written back however it closes.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

#include "storage/database.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TForm_Ding : public QDialog {
public:
    TForm_Ding();
    ~TForm_Ding() override;

    std::int32_t Wandnr = 1;               // the wall the chooser shows
    std::int32_t Dingnr = 1;               // the wall-object slot 1..20 being edited
    TThingObjects itsDingTyp = TTONotSet;  // its kind

    void done(int result) override;

    // Edit1 side distance, Edit2 back distance, Edit3 width, Edit4 depth, Edit5 height, Edit6 floor height;
    // 2, 4 and 5 are hidden.
    std::array<QLineEdit*, 7> Edit{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Bn_ClearClick();

    std::array<QLabel*, 7> Label{};
    QLabel* L_Help;
    QGroupBox* RGAnschlag;
    QButtonGroup* anschlag_;
    QPushButton* Bn_Clear;
    QPushButton* Button1;
};

// The one wall-object edit dialog of the run (null outside it).
extern TForm_Ding* Form_Ding;

}  // namespace kv
