// The order client's status window under offscreen Qt: captions, progress and closing.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "output/windows/order_export_window.h"
#include "storage/options.h"
#include "support/qt_app.h"

namespace kv {
namespace {

// Drives the export window through its flags and button on the offscreen platform, without
// posting. The caption test builds a new window for each language, while the second test follows
// one window through a cancel, a refused close, Init and a permitted close. Both rest on
// SetBitteSchliessen(true), without which close() leaves the window visible.
TEST(OrderExportWindow, CaptionsFollowTheLanguage) {
    test::OffscreenApplication();
    const TLanguage saved = Option.LANGUAGE;
    struct Case {
        TLanguage language;
        const char* title;
        const char* cancel;
    };
    for (const Case& c : {Case{TLanguage::Deutsch, "XML Export Status", "Abbrechen"},
                          Case{TLanguage::English, "#####", "Cancel"}}) {
        // The language is set before the window is built, so its captions can follow it; the saved
        // value goes back after the loop because Option is shared state.
        Option.LANGUAGE = c.language;
        TFXMLExport window;
        window.show();
        EXPECT_EQ(window.windowTitle().toStdString(), c.title);
        EXPECT_EQ(window.ButtonCancel->text().toStdString(), c.cancel);
        EXPECT_EQ(window.size(), QSize(237, 109));
        window.SetBitteSchliessen(true);
        window.close();
    }
    Option.LANGUAGE = saved;
}

TEST(OrderExportWindow, InitResetsProgressAndFlags) {
    test::OffscreenApplication();
    TFXMLExport window;
    // A progress of 3 makes the reset to 0 by Init visible.
    window.SetProgress(3);
    window.show();
    // Cancel asks to stop; the window stays until the exchange allows closing.
    QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    EXPECT_FALSE(window.Exchange().nichtAbbrechen);
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_TRUE(window.isVisible());

    window.Init();
    EXPECT_EQ(window.PB->value(), 0);
    EXPECT_EQ(window.PB->maximum(), 5);
    EXPECT_TRUE(window.Exchange().nichtAbbrechen);
    EXPECT_FALSE(window.Exchange().bitteSchliessen);
    EXPECT_EQ(window.Exchange().userAgent, "MORVEL KAVENTO 22.0.2.2");
    window.SetBitteSchliessen(true);
    // The same click that left the window open above now closes it, because bitteSchliessen is
    // set.
    QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace kv
