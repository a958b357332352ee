// The rows of GroupSonder ("Kürzungen in mm"): a label (or the "Abstand" button) and an edit for each
// special size of the marked element, and the one-shot timer that applies typed values. The rules live in
// TSonderMasse; the widgets show its rows and forward the user's typing, Enter and the button.
#pragma once

#include <array>

#include "ui/model/view/special_sizes.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace kv {

class SonderController {
public:
    explicit SonderController(QGroupBox* group);

    // Shows the first marked element's sizes (MarkedListChanged, the New command, the text plan window).
    void UpdateSpins();
    // Shows the piece the rows stand for anew where it changed (every frame).
    void Nachzeigen();
    TSonderMasse& Model() { return model_; }
    QLineEdit* Edit(TSonderZeile z) const { return edits_[static_cast<std::size_t>(z)]; }

private:
    // The rows as the model has them, and the timer set to the model's.
    void Show();

    TSonderMasse model_;
    std::array<QWidget*, kSonderZeilen> captions_{};  // Label12, Label11, Label10, Label7, Bn_Z
    std::array<QLineEdit*, kSonderZeilen> edits_{};   // Edit_H, Edit_T, Edit_B, Edit_S, Edit_Z
    QTimer* TimerSpinedit;
};

}  // namespace kv
