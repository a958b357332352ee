// The canvas over QPainter on a picture: where texts, turned texts, polygons and arcs land, and the
// sizes of its fonts.
#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include "support/qt_pictures.h"

namespace kv::platform {
namespace {

class QtCanvasTest : public ::testing::Test {
protected:
    QtCanvasTest() : bild(300, 300), canvas(bild.GetCanvas()) {}

    // Whether any pixel of the rectangle (right and bottom included) is darker than 128.
    bool Dunkel(int x1, int y1, int x2, int y2) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (qGray(bild.Image().pixel(x, y)) < 128) return true;
        return false;
    }
    QRgb At(int x, int y) const { return bild.Image().pixel(x, y); }

    test::QtPicturesScope qt;
    QtPicture bild;
    Canvas& canvas;
};

TEST_F(QtCanvasTest, AFontOfACellHeightMeasuresThatHigh) {
    for (int pixels : {10, 14, 40}) {
        CanvasFont font;
        font.pixels = pixels;
        canvas.SetFont(font);
        EXPECT_NEAR(canvas.TextHeight("#"), pixels, 1) << pixels;
        EXPECT_EQ(canvas.Font(), font);
    }
    CanvasFont font;
    canvas.SetFont(font);
    const std::int32_t acht = canvas.TextWidth("Kleiderschrank");
    font.points = 16;
    canvas.SetFont(font);
    EXPECT_GT(canvas.TextWidth("Kleiderschrank"), acht + acht / 2);
}

// The canvas keeps what it measured: a width or a drawing must never come from another typeface, and a
// colour alone changes no width.
TEST_F(QtCanvasTest, KeptWidthsAndGlyphsBelongToTheirFont) {
    CanvasFont font;
    font.pixels = 20;
    canvas.SetFont(font);
    const std::int32_t normal = canvas.TextWidth("WWWWWWWW");
    const std::int32_t schmal = canvas.TextWidth("iiiiiiii");
    font.face = "monospace";
    canvas.SetFont(font);
    EXPECT_GT(canvas.TextWidth("iiiiiiii"), schmal);
    font.face = CanvasFont{}.face;
    font.pixels = 40;
    canvas.SetFont(font);
    EXPECT_GT(canvas.TextWidth("WWWWWWWW"), normal + normal / 2);
    font.pixels = 20;
    font.color = kRed;
    canvas.SetFont(font);
    EXPECT_EQ(canvas.TextWidth("WWWWWWWW"), normal);
    // The drawing too: the same text in a larger font covers more.
    canvas.TextOut(10, 10, "WWWWWWWW");
    EXPECT_TRUE(Dunkel(10, 10, 10 + normal, 30));
    EXPECT_FALSE(Dunkel(10 + normal + 2, 10, 299, 299));
    font.pixels = 40;
    canvas.SetFont(font);
    canvas.TextOut(10, 100, "WWWWWWWW");
    EXPECT_TRUE(Dunkel(10 + normal + 20, 100, 299, 140));
}

TEST_F(QtCanvasTest, TextStandsOnABoxOfTheBrushRightAndBelowItsAnchor) {
    CanvasFont font;
    font.pixels = 20;
    canvas.SetFont(font);
    canvas.SetBrushColor({200, 200, 255});
    const std::int32_t w = canvas.TextWidth("MMMM"), h = canvas.TextHeight("MMMM");
    canvas.TextOut(100, 100, "MMMM");
    EXPECT_EQ(At(100, 100), qRgb(200, 200, 255));
    EXPECT_EQ(At(100 + w - 1, 100 + h - 1), qRgb(200, 200, 255));
    EXPECT_TRUE(Dunkel(100, 100, 100 + w, 100 + h));
    EXPECT_FALSE(Dunkel(0, 0, 99, 299));
    EXPECT_FALSE(Dunkel(100, 100 + h + 1, 299, 299));
    EXPECT_EQ(At(99, 100), qRgb(255, 255, 255));
}

TEST_F(QtCanvasTest, ATurnedTextRunsUpwardWithItsCellsRightOfTheAnchor) {
    CanvasFont font;
    font.pixels = 20;
    font.turned = true;
    canvas.SetFont(font);
    const std::int32_t w = canvas.TextWidth("MMMM"), h = canvas.TextHeight("MMMM");
    canvas.TextOut(100, 200, "MMMM");
    EXPECT_TRUE(Dunkel(100, 200 - w, 100 + h, 200));
    EXPECT_FALSE(Dunkel(0, 0, 98, 299));             // nothing left of the anchor
    EXPECT_FALSE(Dunkel(0, 202, 299, 299));          // nothing below it
    EXPECT_FALSE(Dunkel(100 + h + 2, 0, 299, 299));  // nor beyond the cell height
}

TEST_F(QtCanvasTest, PolygonsAreFilledWithTheBrushAndOutlinedWithThePen) {
    canvas.SetBrushColor(kRed);
    canvas.SetPenColor(kBlue);
    const CanvasPoint punkte[] = {{10, 10}, {10, 50}, {90, 50}, {90, 10}};
    canvas.Polygon(punkte);
    EXPECT_EQ(At(50, 30), qRgb(255, 0, 0));
    EXPECT_EQ(At(10, 30), qRgb(0, 0, 255));
    EXPECT_EQ(At(90, 30), qRgb(0, 0, 255));
    EXPECT_EQ(At(95, 30), qRgb(255, 255, 255));
    canvas.SetBrushColor(kWhite);
    canvas.FillClipRect();
    EXPECT_EQ(At(50, 30), qRgb(255, 255, 255));
}

TEST_F(QtCanvasTest, ArcsRunCounterClockwiseFromTheStartRay) {
    // The circle in (100, 100)-(200, 200), from the ray toward 3 o'clock to the ray toward 12 o'clock: the
    // upper right quarter only.
    canvas.Arc({100, 100}, {200, 200}, {250, 150}, {150, 0});
    EXPECT_TRUE(Dunkel(180, 110, 190, 120));
    EXPECT_FALSE(Dunkel(180, 180, 190, 190));
    EXPECT_FALSE(Dunkel(110, 110, 120, 120));
    canvas.MoveTo({10, 250});
    canvas.LineTo({60, 250});
    EXPECT_TRUE(Dunkel(30, 250, 30, 250));
    EXPECT_FALSE(Dunkel(30, 255, 30, 255));
}

}  // namespace
}  // namespace kv::platform
