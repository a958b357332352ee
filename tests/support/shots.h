// Pictures of windows under test for a look by eye: with KV_SHOT=DIR a test keeps them in DIR, else
// nothing is taken.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace kv::test {

// The widget as Qt draws it, as DIR/name.png.
inline void KeepShot(QWidget* widget, const std::string& name) {
    if (const char* dir = std::getenv("KV_SHOT"))
        widget->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

// The whole screen as the X server shows it (ImageMagick's import), as DIR/name.png.
inline void KeepScreenShot(const std::string& name) {
    if (const char* dir = std::getenv("KV_SHOT")) {
        QApplication::processEvents();
        QTest::qWait(200);
        const std::string command = "import -window root '" + std::string(dir) + "/" + name + ".png'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
}

}  // namespace kv::test
