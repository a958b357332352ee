// The main window's toolbar (MenuPanel): every button with its picture, and the plan commands new,
// open, save, the plan-slot buttons, undo and redo.
#pragma once

#include <array>
#include <cstdint>

class QFrame;
class QToolButton;

namespace kv {

class TMainwin;

class CommandController {
public:
    explicit CommandController(TMainwin& mainwin);

    QFrame* MenuPanel() const { return MenuPanel_; }
    QToolButton* Button(const char* name) const;

    // Shows the plan-slot buttons for the number of slots in use and presses the current slot's.
    void UpdateKojenButtons(std::int32_t anzahl);
    void Button_Undo_Enabled(bool enabled);
    void Button_Redo_Enabled(bool enabled);

private:
    TMainwin& mainwin_;
    QFrame* MenuPanel_;
    std::array<QToolButton*, 3> kojeButtons_{};
};

}  // namespace kv
