// The program's real Qt message boxes, answered from inside the loop each one runs: a test looks at the
// shown QMessageBox (its buttons, its pixels on the screen), then presses one of its buttons.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/qt/qt_services.h"

namespace kv::test {

class AnsweringQtBoxes final : public platform::MessageBoxes {
public:
    // Sees the shown box at every tick of its loop until it answers true; then `press` answers it.
    using Look = std::function<bool(QMessageBox& box)>;

    platform::MsgResult Show(const std::string& caption, const std::string& text,
                             platform::MsgButtons buttons) override {
        ++shown;
        QTimer tick;
        int looks = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            QMessageBox* box = ShownBox();
            if (box == nullptr) return;
            // A look that is never content still ends the box, so the test fails instead of hanging.
            if (!look(*box) && ++looks < kMaxLooks) return;
            tick.stop();
            if (QAbstractButton* button = box->button(press))
                button->click();
            else
                box->reject();
        });
        tick.start(kTickMs);
        return real_.Show(caption, text, buttons);
    }

    Look look = [](QMessageBox&) { return true; };
    QMessageBox::StandardButton press = QMessageBox::Cancel;
    int shown = 0;

private:
    static constexpr int kTickMs = 10;
    static constexpr int kMaxLooks = 500;

    static QMessageBox* ShownBox() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
                return box;
        return nullptr;
    }

    platform::QtMessageBoxes real_;
};

}  // namespace kv::test
