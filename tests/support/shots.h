// Pictures of windows under test: for a look by eye (with KV_SHOT=DIR a test keeps them in DIR, else
// nothing is taken), and what the screen shows of a window for a test to read its pixels.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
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

// What the X server shows of the widget, once that is what the widget paints (its last frames may still
// be on their way). Fails the test when the widget does not lie wholly on the screen, whose pixels
// beyond it would read alike before and after anything, or when the screen never shows its painting.
inline QImage OnScreen(QWidget* widget) {
    const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_TRUE(screen->geometry().contains(area)) << "off the screen";
    QImage shown;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QApplication::processEvents();
        shown = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
        if (shown == widget->grab().toImage().convertToFormat(QImage::Format_RGB32)) return shown;
        QTest::qWait(20);
    }
    ADD_FAILURE() << "the screen never shows what the widget paints";
    return shown;
}

}  // namespace kv::test
