// The article list window under Qt, driven by QTest: the empty slot, the growing paint box and the
// wheel, the disabled prints, the check boxes, the export name and what a grab of the window shows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <filesystem>
#include <functional>

#include "output/article_list_draw.h"
#include "output/windows/article_list_window.h"
#include "platform/desktop/message_box.h"
#include "platform/qt/qt_canvas.h"
#include "support/file_bytes.h"
#include "support/measuring_canvas.h"
#include "support/platform_fakes.h"
#include "support/printed_pages_kit.h"
#include "support/qt_app.h"

namespace kv {
namespace {

using test::ArticleLine;

// Drives the article list window with real Qt events on an offscreen application and checks its
// widgets, the options it writes, the export and what it paints. The printed-pages scope supplies
// the lines and settings, while message boxes and file dialogs are replaced by recorders. Tests
// fill the scope before showing the window, either modally through Modal or with a plain show.
// Painting is what lays the list out, so tests that read sizes or pixels first let the event loop
// run.
class ArticleListWindowTest : public ::testing::Test {
protected:
    ArticleListWindowTest() { platform::SetMessageBoxes(&boxes); }
    // The body runs before the members are destroyed, so the global pointer is cleared while boxes
    // still exists.
    ~ArticleListWindowTest() override { platform::SetMessageBoxes(nullptr); }

    // Shows the window modally; `inside` runs in its loop, then the window is closed (a guard closes
    // it should `inside` not return to the loop).
    void Modal(bool planOk, const std::function<void()>& inside) {
        // ShowModalParam blocks, so the work has to be queued beforehand; the timer fires inside
        // the window's own event loop. Closing there lets the blocked call return.
        QTimer::singleShot(50, &window, [&] {
            inside();
            window.close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &window, [&] { window.reject(); });
        // Should the window still be open after ten seconds, reject ends the modal loop. On a
        // normal return the guard leaves scope and its timer stops with it.
        guard.start(10000);
        window.ShowModalParam(planOk);
    }
    // An angle delta of 120 is one notch of a usual wheel, negative when turned down. The event
    // goes to the viewport, and sendEvent handles it before returning, so the bar can be read at
    // once.
    void Wheel(bool down) {
        QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, down ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.ScrollBox1->viewport(), &event);
    }

    QApplication& app = test::OffscreenApplication();  // before any widget
    test::PrintedPagesScope scope;
    test::RecordingBoxes boxes;
    // Declared last, so the window is built after the application and the scope, and destroyed
    // before them.
    TForm_articlelist window;
};

TEST_F(ArticleListWindowTest, AnEmptySlotSaysSoAndCloses) {
    bool stillOpen = true;
    // A fallback queued before the blocking call: if the window does enter its loop, it is
    // rejected after two seconds and the test goes on.
    QTimer::singleShot(2000, &window, [&] {
        stillOpen = window.isVisible();
        window.reject();
    });
    window.ShowModalParam(true);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Es ist nichts da, was ausgegeben werden könnte.");
    EXPECT_EQ(boxes.shown[0].caption, "");
    EXPECT_FALSE(stillOpen && window.isVisible());
}

TEST_F(ArticleListWindowTest, APlanWithErrorsMayNotBePrintedOrExported) {
    scope.ManyLines(2);
    Modal(false, [&] {
        EXPECT_FALSE(window.Button_printorder->isEnabled());
        EXPECT_FALSE(window.Button_printlist->isEnabled());
        EXPECT_FALSE(window.BnExport->isEnabled());
        EXPECT_TRUE(window.BnClose->isEnabled());
    });
    // The same window is shown again with a sound plan, so the disabled state must not stick from
    // the showing before.
    Modal(true, [&] { EXPECT_TRUE(window.Button_printorder->isEnabled()); });
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ArticleListWindowTest, SixtyLinesGrowThePaintBoxAndTheWheelScrollsSixteenPixels) {
    scope.ManyLines(60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The box grows through painting, so the test waits up to 50 times 20 ms, one second, and
    // stops as soon as the height exceeds the start height.
    for (int i = 0; i < 50 && window.PaintBox1->height() <= kPaintBoxStartHeight; ++i) QTest::qWait(20);
    EXPECT_GT(window.PaintBox1->height(), 60 * 4 * 10);
    QTest::qWait(50);
    QScrollBar* bar = window.ScrollBox1->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 0);
    Wheel(true);
    EXPECT_EQ(bar->value(), 16);
    Wheel(true);
    EXPECT_EQ(bar->value(), 32);
    Wheel(false);
    EXPECT_EQ(bar->value(), 16);
    Wheel(false);
    // The bar stands at 16, so the first step up reaches 0 and the second must stay there.
    Wheel(false);
    EXPECT_EQ(bar->value(), 0);
    window.close();
}

TEST_F(ArticleListWindowTest, CheckBoxesWriteTheirOptionsAtOnce) {
    scope.ManyLines(1);
    window.show();
    // The click is aimed near the left edge, where the check box draws its mark, instead of the
    // widget's centre, which QTest would take by default.
    QTest::mouseClick(window.CB_Pics, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(Option.PWPICS);
    // Read while the window is still open, so the setting must be written by the click and not by
    // closing.
    std::string ini = test::ReadFileText(scope.Ini());
    EXPECT_NE(ini.find("PWPICS=1"), std::string::npos) << ini;
    QTest::mouseClick(window.CB_Endsumme, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(Option.ENDSUM);
    ini = test::ReadFileText(scope.Ini());
    EXPECT_NE(ini.find("ENDSUM=1"), std::string::npos) << ini;
    window.close();
}

TEST_F(ArticleListWindowTest, AnExportTypedInCapitalsGetsItsTxtAppended) {
    scope.ManyLines(2);
    test::ScriptedFileDialogs dialogs;
    const std::string typed = scope.dir.File("x.TXT");
    // The first click gets the typed name, the second a cancel. The ending is compared with its
    // case, so x.TXT does not count as .txt and the file becomes x.TXT.txt.
    dialogs.script = {typed, std::nullopt};
    window.show();
    QTest::qWait(50);
    QTest::mouseClick(window.BnExport, Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(typed + ".txt"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].request.folder, Option.EXPORTPATH);
    EXPECT_TRUE(std::filesystem::is_directory(Option.EXPORTPATH));
    EXPECT_EQ(dialogs.asked[0].request.filter, "KAVENTO Planungsdaten (*.txt)|*.txt");
    EXPECT_EQ(dialogs.asked[0].request.proposedName, "XXXXX20220803140509.txt");
    // A cancel writes nothing and says nothing.
    QTest::mouseClick(window.BnExport, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    window.close();
}

TEST_F(ArticleListWindowTest, AFailedExportIsShown) {
    scope.ManyLines(1);
    test::ScriptedFileDialogs dialogs;
    dialogs.script = {scope.dir.File("no/such/folder/x.txt")};
    window.show();
    QTest::qWait(50);
    QTest::mouseClick(window.BnExport, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string file = scope.dir.File("no/such/folder/x.txt");
    // The box joins the translated text, the file and the reason given by the system, so a failed
    // write names its cause.
    EXPECT_EQ(boxes.shown[0].text, ArtikellisteText(ALT_ExportFailed) + " " + file + "\ncannot create " +
                                       file + ": No such file or directory");
    window.close();
}

TEST_F(ArticleListWindowTest, AGrabShowsTheNumberedLinesRedErrorsAndTheSumBlock) {
    scope.ManyLines(3, 12345);
    scope.Lines({ArticleLine("M", "R", 1, 100)}, 2);
    // Sets an error on the chain with the extra line; this is what turns text red in the picture
    // below.
    Kojen.Koje[1].Ketten[2].Fehler.Include(TKettenFehler::TKFRaummasse);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    const QImage bild = window.PaintBox1->grab().toImage();
    int rot = 0, dunkel = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // The limits leave room for smoothed letter edges. Since glyph shapes depend on the
            // font, the counts below are checked against a lower bound, not an exact number.
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++rot;
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++dunkel;
        }
    EXPECT_GT(rot, 20);
    EXPECT_GT(dunkel, 200);
    // What was drawn: four numbered lines and the sum of them all.
    EXPECT_EQ(window.Rules().ArticleList.count, 4);
    // The sum covers both chains, the one with the error included: 37035 + 100 = 37135.
    EXPECT_EQ(window.Rules().ArticleList.sum, 3 * 12345 + 100);
    window.close();
}

TEST_F(ArticleListWindowTest, TheLongestNumbersAndTextsKeepToTheirColumnsOnScreen) {
    TArticleListItem schrank = ArticleLine("T710", "T710-250-5D-SK-WS", 1, 229900);
    schrank.text = "TESK5; ,Komplettschrank, Griffstange F; Drehtüren;  5-türig;ohne Spiegel";
    schrank.dimensionText = "; Höhe: 2360 mm; Breite: 2500 mm; Tiefe: 600 mm;3 SK frontfarben";
    schrank.extraText = "FarbeFront: Alpinweiß;FarbeKorpus: Alpinweiß;Frontauflage:Glatt / alpinweiß";
    scope.Lines({schrank, ArticleLine("O150", "O150-229-ST-F217", 1, 52900),
                 ArticleLine("OL204", "OL204-160-WS-FR", 1, 54900)});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    // Saved for looking at by eye; nothing below reads this file.
    window.grab().save(QDir::temp().filePath("kavento-article-list.png"));

    // What the paint box paints, measured in the window's own font.
    QImage image(window.PaintBox1->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    platform::QtCanvas qt(painter);
    platform::CanvasFont font;
    font.pixels = 11;
    qt.SetFont(font);
    // The measuring canvas wraps the real one, so text is measured with the font set above, and
    // each box drawn is recorded. The image has the paint box's size, which makes its width the
    // right limit.
    test::MeasuringCanvas measured(qt);
    window.Rules().Paint(measured, image.width(), image.height());
    std::string numbers;
    for (const test::TextBox& box : measured.texts) {
        EXPECT_LE(box.right, image.width()) << box.text;
        // Rows that start at the left edge of the first text are joined without a gap, so a number
        // broken over several rows reads as one piece again and can be searched whole.
        if (box.left == measured.texts[0].left) numbers += box.text;  // the number column's rows
    }
    EXPECT_NE(numbers.find("T710/T710-250-5D-SK-WS"), std::string::npos) << numbers;
    EXPECT_NE(numbers.find("O150/O150-229-ST-F217"), std::string::npos) << numbers;
    for (const auto& [a, b] : test::OverlappingTexts(measured.texts))
        ADD_FAILURE() << "\"" << a.text << "\" covers \"" << b.text << '"';
    window.close();
}

// A repaint shows the lines laid out before while nothing changed, and the list anew once it changed.
TEST_F(ArticleListWindowTest, ARepaintShowsAChangedListAnew) {
    scope.ManyLines(3, 12345);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    const QImage vorher = window.PaintBox1->grab().toImage();
    // Two grabs without a change must be equal; otherwise the difference found below could not be
    // put down to the new text.
    EXPECT_EQ(window.PaintBox1->grab().toImage(), vorher);
    // The line is changed behind the window's back, with no call to refresh, so the repaint itself
    // has to notice it.
    scope.Lister().lines[0].text = "Kleiderschrank mit sehr langem Namen";
    const QImage nachher = window.PaintBox1->grab().toImage();
    EXPECT_NE(nachher, vorher);
    EXPECT_NE(window.Rules().ArticleList.lines[1].text.find("Kleiderschrank"), std::string::npos);
    window.close();
}

}  // namespace
}  // namespace kv
