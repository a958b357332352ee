// The application's message hook (ApplicationEvents1): sees every key and mouse press of the program
// before the control it is meant for, and hands the keyboard between the 3D view and the other controls.
#pragma once

#include <QObject>
#include <QPoint>

#include <cstdint>

class QEvent;
class QMouseEvent;

namespace kv {

class TMainwin;

class ApplicationEvents1 final : public QObject {
public:
    explicit ApplicationEvents1(TMainwin& mainwin);
    ~ApplicationEvents1() override;

    // The last mouse position the 3D view saw, device pixels of the view, y from the top.
    QPoint CursorPos() const { return cursor_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void NoteCursor(const QObject* receiver, const QMouseEvent& event);

    TMainwin& mainwin_;
    QPoint cursor_;
    // The press seen last: a press that the control does not take travels on to its parents, and counts
    // once.
    const QEvent* lastPress_ = nullptr;
    std::uint64_t lastPressTime_ = 0;
};

}  // namespace kv
