// One Qt application object for a test executable whose tests need Qt's event loop or widgets without
// the planner's start-up: offscreen, created on first use and kept to the end of the process.
#pragma once

#include <QApplication>

namespace kv::test {

inline QApplication& OffscreenApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kavento-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);  // lives until the process ends
    return *app;
}

}  // namespace kv::test
