// The decision dialog: one of three fixed questions about cornices with two large answer buttons. The left
// button answers 1, the right one 2, and so does closing by the frame or Esc.
#pragma once

#include <QDialog>

#include <cstdint>

#include "planning/planning_hooks.h"

class QPlainTextEdit;
class QPushButton;

namespace kv {

class TEntscheidungsDialog : public QDialog {
public:
    TEntscheidungsDialog();

    // Asks the question of the type modally; the modal result.
    std::int32_t Frage(TEntscheidungsTyp typ);

    TEntscheidungsTyp EntscheidungsTyp = TEntscheidungsTyp::TETZentaKranzNichtMoeglich;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* Memo1;
    QPushButton* ButtonLinks;
    QPushButton* ButtonRechts;
};

}  // namespace kv
