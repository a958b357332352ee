// The number entry: one whole number with a question and a preset, asked by placing for pieces of
// custom size. Cancel, Esc and the frame's close button answer no number.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

#include "planning/planning_hooks.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TForm_EdNumber : public QDialog {
public:
    TForm_EdNumber();

    // Shows the question modally and answers the typed number, or nothing.
    std::optional<std::int32_t> Frage(const EdNumberFrage& frage);

    // The typed number after OK, -1 after any other close.
    std::int32_t zahl = -1;

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit_Number;
    QPushButton* Button_OK;
    QPushButton* Button_Cancel;
};

}  // namespace kv
