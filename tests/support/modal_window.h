// Driving modal windows from a test: a dialog's exec() holds the test's body, so what is to be done in
// the dialog is set up before and runs from the event loop once the dialog is up.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace kv::test {

// Runs `act` on the next modal window once it is shown and exposed (a dialog's exec() holds the test's
// body meanwhile); polls every 10 ms.
inline void WhenModalShown(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || !modal->windowHandle() ||
            !modal->windowHandle()->isExposed())
            return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

}  // namespace kv::test
