// The application object of the planner, with the event guard: a run-time error raised in any event
// handler ends that handler only; its text is shown and logged, and the message loop goes on.
#pragma once

#include <QApplication>

namespace kv {

class TApplication final : public QApplication {
public:
    TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // Delivers the event. A run-time error (any std::exception) that escapes the handler is logged,
    // then shown in a message box under the application title (OK only); the event counts as not
    // handled.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kv
