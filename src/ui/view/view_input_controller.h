// The 3D view's input in the main window: forwards the view's mouse events and the window's keys to
// the input rules, lends them the pick, the cursor, the camera direction and the question windows, shows
// the hover window, and carries the door buttons and the door timer's work.
#pragma once

#include <QDialog>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

#include "ui/model/view/view_input.h"

class QLabel;
class QLineEdit;
class QMouseEvent;
class QTimer;

namespace kv {

class TMainwin;

// TForm_Hint: borderless, on top, five lines; hides itself after 10 s without a new element.
class TForm_Hint final : public QWidget {
public:
    TForm_Hint();
    // Shows what the hover model holds.
    void Refresh();
    const std::array<QLabel*, 5>& Labels() const { return labels_; }

private:
    std::array<QLabel*, 5> labels_{};
    QTimer* Timer1;
};

// TVerschiebefrage: the question after a drag into a collision; its result is 1 or 2.
class TVerschiebefrage final : public QDialog {
public:
    TVerschiebefrage();
    void FormShow();
};

// TForm_FB_Schienenfrage: how many shelves with a guide rail are to be ordered.
class TForm_FB_Schienenfrage final : public QDialog {
public:
    TForm_FB_Schienenfrage();
    std::int32_t ShowFrage(std::int32_t anzahl);
    QLineEdit* Edit() const { return Edit1; }

private:
    QLineEdit* Edit1;
    bool bestellung_ = true;
};

class ViewInputController final : public TAnsichtDienste {
public:
    explicit ViewInputController(TMainwin& mainwin);
    ~ViewInputController() override;
    ViewInputController(const ViewInputController&) = delete;
    ViewInputController& operator=(const ViewInputController&) = delete;

    // The view's events. A double click (Qt's second press) places or opens the accessory window, then
    // runs as a press.
    void MousePress(QMouseEvent* event);
    void MouseDoubleClick(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);
    void MouseLeave();
    // The window's keys while it holds the keyboard.
    void KeyDown(int qtKey);
    void KeyUp(int qtKey);

    TForm_Hint& Hint() { return *hint_; }
    TVerschiebefrage& Verschiebefrage_win() { return *verschiebefrage_; }
    TForm_FB_Schienenfrage& Schienenfrage() { return *schienenfrage_; }

    // What the rules borrow.
    TAnsichtPick PickAtMouse(bool pointableOnly) override;
    TPunkt CursorPos() override;
    TPunkt ClientToScreen(TPunkt p) override;
    std::int32_t ViewHeight() override;
    std::int32_t PanelHeight() override;
    TVector CameraHorizontalDir() override;
    void SetViewCursor(std::int32_t cursor) override;
    std::int32_t Verschiebefrage() override;
    void Screenshot() override;
    std::int32_t KranzWahl() override;
    std::int32_t AmbrixArtikelTag() override;

private:
    TShiftState Shift(const QMouseEvent& event) const;
    std::int32_t X(const QMouseEvent& event) const;
    std::int32_t Y(const QMouseEvent& event) const;
    void ConnectDoorButtons();

    TMainwin& mainwin_;
    std::unique_ptr<TForm_Hint> hint_;
    std::unique_ptr<TVerschiebefrage> verschiebefrage_;
    std::unique_ptr<TForm_FB_Schienenfrage> schienenfrage_;
    std::function<std::int32_t(std::int32_t)> savedShowFrage_;
};

}  // namespace kv
