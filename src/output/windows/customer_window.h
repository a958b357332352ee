// The customer window: the customer's data of the plan, the dealer's customer number and, behind the
// access code, the special discount. Any way of closing stores the edits.
#pragma once

#include <QDialog>

#include "output/customer_data.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TCustomerwin : public QDialog {
public:
    explicit TCustomerwin(QWidget* parent = nullptr);

    // Shows or hides the discount edit and its label together.
    void ShowDiscount(bool Visible);

    QLabel* Label_Aufforderung;
    CheckedArray<QLabel*, 1, 6> Labels;    // Label1..Label6
    CheckedArray<QLineEdit*, 1, 6> Edits;  // Edit1..Edit6
    QLabel* Label_kundennummer;
    QLineEdit* Edit_kundennummer;
    QLabel* LLiefertermin;
    QLineEdit* ELiefertermin;
    QLabel* Label_discount1;
    QLineEdit* Edit_Discount1;
    QLabel* Label7;
    QLineEdit* Edit_Code;
    QPushButton* Button1;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void FormClose();
};

}  // namespace kv
