// The printed page heads on a recording canvas ("A" 50 pixels high, every character 10 wide) and the
// 3D view print on the recording printer.
#include "output/page_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/program_version.h"
#include "base/runtime_error.h"
#include "output/article_list_draw.h"
#include "output/plan2d/plan_print.h"
#include "support/printed_pages_kit.h"
#include "support/recording_printer.h"

namespace kv {
namespace {

using test::RecordingCanvas;

class PageHeadTest : public ::testing::Test {
protected:
    PageHeadTest() {
        canvas.textHeight = 50;
        canvas.charWidth = 10;
        for (int i = 1; i <= 5; ++i) Option.ADDRESS[i] = "Adresse " + std::to_string(i);
        Option.CODE1 = "12345";
        Komission.Text[1] = "Familie Müller";
        Komission.Text[6] = "K-2022-001";
        Kojen.Koje[1].Raum.WIDTH = 5000;
        Kojen.Koje[1].Raum.DEPTH = 4000;
    }
    // Where the text was written; fails the test when it was not.
    RecordingCanvas::Written At(const std::string& text) const {
        for (const RecordingCanvas::Written& w : canvas.written)
            if (w.text == text) return w;
        ADD_FAILURE() << "not written: " << text;
        return {};
    }
    bool Wrote(const std::string& text) const {
        return std::any_of(canvas.written.begin(), canvas.written.end(),
                           [&](const RecordingCanvas::Written& w) { return w.text == text; });
    }

    test::PrintedPagesScope scope;
    RecordingCanvas canvas;
};

TEST_F(PageHeadTest, PageMeasuresComeFromTheWholeCentimetresOfTheWidth) {
    for (const std::int32_t width : {2100, 2105}) {
        const TPageMeasures m = PageMeasures(width);
        EXPECT_EQ(m.PageCm, 100) << width;
        EXPECT_EQ(m.PageMarginLeft, 200) << width;
        EXPECT_EQ(m.PageMarginRightX, width - 200) << width;
        EXPECT_EQ(m.PageMarginTop, 150) << width;
        EXPECT_EQ(m.PageAddressTop, 310) << width;
    }
}

TEST_F(PageHeadTest, FrameWithTheMakerBlockAndTheCommission) {
    std::int32_t width = 2100, height = 2970, frame = 0;
    PrintPageFrame(canvas, width, height, true, true, "Bestellung", frame);

    const RecordingCanvas::Written sender = At("Adresse 1 * Adresse 2 * Adresse 3");
    EXPECT_EQ(sender.x, 200);
    EXPECT_EQ(sender.y, 310);
    EXPECT_EQ(At(DruckText(4)).y, 360);
    EXPECT_EQ(At(DruckText(6)).y, 510);  // a blank line before the last
    EXPECT_EQ(At("Bestellung").y, 710);
    EXPECT_EQ(At("Raumgröße 5.00m x 4.00m").x, 200 + 10 * 12);  // "Bestellung##" further right
    // The right column from the top margin: five address lines, the customer number, the commission.
    EXPECT_EQ(At("Adresse 1").x, 1400);
    EXPECT_EQ(At("Adresse 5").y, 350);
    EXPECT_EQ(At("KdNr: 12345").y, 400);
    EXPECT_EQ(At("Kommission: K-2022-001").y, 475);
    EXPECT_EQ(At("Familie Müller").y, 525);
    EXPECT_EQ(At("Datum: 03.08.2022").y, 825);
    EXPECT_EQ(At("Version " + GetProgramVersion()).y, 875);
    // The frame spans six lines, half a "#" beyond the text and the right margin, empty lines included.
    EXPECT_EQ(canvas.Starting("rect"), std::vector<std::string>{"rect 1395 470 1905 780"});
    EXPECT_EQ(frame, 925);
    EXPECT_EQ(width, 1700);
    EXPECT_EQ(height, 2970 - 925);
}

TEST_F(PageHeadTest, WithoutTheMakerBlockTheTitleFollowsTheSenderLine) {
    std::int32_t width = 2100, height = 2970, frame = 0;
    PrintPageFrame(canvas, width, height, false, false, "Stückliste", frame);
    EXPECT_EQ(At("Stückliste").y, 360);
    EXPECT_FALSE(Wrote(DruckText(4)));
    EXPECT_FALSE(Wrote("Raumgröße 5.00m x 4.00m"));
    EXPECT_EQ(frame, 925);
}

TEST_F(PageHeadTest, TheLongerColumnEndsTheFrame) {
    // On a page 42 cm wide the left column (10 steps below 6.2 cm) passes the right (15.5 below 3 cm).
    std::int32_t width = 4200, height = 5940, frame = 0;
    PrintPageFrame(canvas, width, height, true, true, "Skizze", frame);
    EXPECT_EQ(At("Skizze").y, 620 + 8 * 50);
    EXPECT_EQ(frame, 620 + 10 * 50);
    EXPECT_EQ(width, 4200 - 800);
}

TEST_F(PageHeadTest, ASelvanOnlyPlanPrintsTheWorksAddress) {
    scope.plan.Chain(1, 1, TMRSelvanRinna, 1);
    std::int32_t width = 2100, height = 2970, frame = 0;
    PrintPageFrame(canvas, width, height, true, true, "Bestellung", frame);
    EXPECT_TRUE(Wrote(DruckText(7)));
    EXPECT_FALSE(Wrote(DruckText(4)));
}

TEST_F(PageHeadTest, ContinuationHeadIsGreyAndNamesThePageTitleAndDealer) {
    std::int32_t width = 2100, height = 2970, head = 0;
    PrintFolgeseitenKopf(canvas, width, height, "Bestellung", 2, head);
    EXPECT_EQ(canvas.written, (std::vector<RecordingCanvas::Written>{
                                  {false, 200, 150, "Seite 2 Bestellung Adresse 1; 03.08.2022"}}));
    const std::vector<std::string> fonts = canvas.Starting("font");
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_NE(fonts[0].find("128,128,128"), std::string::npos);
    EXPECT_NE(fonts[1].find("0,0,0"), std::string::npos);
    EXPECT_EQ(head, 250);
    EXPECT_EQ(width, 1700);
    EXPECT_EQ(height, 2970 - 250);
}

TEST_F(PageHeadTest, CommissionBlockIsTwoLinesFromHalfTheTopMargin) {
    std::int32_t width = 2100, height = 2970, head = 0;
    PrintKommissionsBlock(canvas, width, height, "3D Ansicht", head);
    EXPECT_EQ(canvas.written,
              (std::vector<RecordingCanvas::Written>{{false, 200, 75, "Kommission:"},
                                                     {false, 200, 125, "Familie Müller; K-2022-001"},
                                                     {false, 1400, 75, "Kundennummer:"},
                                                     {false, 1400, 125, "12345"}}));
    EXPECT_EQ(head, 175);
    EXPECT_EQ(width, 1700);
}

// ---- 3D view print --------------------------------------------------------------------------------------

// A picture whose pixel (row, column) is the colour (10 row + column, 0, 0).
platform::RgbPicture Numbered(std::int32_t width, std::int32_t height) {
    platform::RgbPicture p{width, height, {}};
    for (std::int32_t r = 0; r < height; ++r)
        for (std::int32_t c = 0; c < width; ++c)
            p.pixels.insert(p.pixels.end(), {std::uint8_t(10 * r + c), 0, 0});
    return p;
}
std::uint8_t Red(const platform::RgbPicture& p, std::int32_t row, std::int32_t column) {
    return p.pixels[static_cast<std::size_t>(row * p.width + column) * 3];
}

TEST(View3DBitmap, UprightKeepsThePictureAndTheFullFormTurnsItCounterClockwise) {
    const platform::RgbPicture scene = Numbered(2, 3);
    const platform::RgbPicture upright = View3DBitmap(scene, {0, 0, 2, 3}, false);
    EXPECT_EQ(upright.width, 2);
    EXPECT_EQ(upright.height, 3);
    EXPECT_EQ(upright.pixels, scene.pixels);
    const platform::RgbPicture turned = View3DBitmap(scene, {0, 0, 2, 3}, true);
    ASSERT_EQ(turned.width, 3);
    ASSERT_EQ(turned.height, 2);
    // The view's right column runs along the top, its top row down the left edge.
    EXPECT_EQ((std::vector<int>{Red(turned, 0, 0), Red(turned, 0, 1), Red(turned, 0, 2)}),
              (std::vector<int>{1, 11, 21}));
    EXPECT_EQ((std::vector<int>{Red(turned, 1, 0), Red(turned, 1, 1), Red(turned, 1, 2)}),
              (std::vector<int>{0, 10, 20}));
}

TEST(View3DBitmap, TheViewportCountsFromTheBottomAndBlackLiesBeyondThePicture) {
    const platform::RgbPicture scene = Numbered(3, 4);
    // The two middle rows of the right two columns, and a column beyond the picture.
    const platform::RgbPicture view = View3DBitmap(scene, {1, 1, 3, 2}, false);
    ASSERT_EQ(view.width, 3);
    EXPECT_EQ((std::vector<int>{Red(view, 0, 0), Red(view, 0, 1), Red(view, 0, 2), Red(view, 1, 0)}),
              (std::vector<int>{11, 12, 0, 21}));
}

TEST(ReadPixelRGB, RedGreenBlueMakeOneColourValue) {
    const std::vector<std::uint8_t> buffer{9, 1, 2, 3};
    EXPECT_EQ(ReadPixelRGB(buffer, 1), 1 + 256 * 2 + 65536 * 3);
    EXPECT_THROW(ReadPixelRGB(buffer, 2), ERangeError);
}

class PrintView3DTest : public ::testing::Test {
protected:
    PrintView3DTest() {
        printer.pageWidth = 2100;
        printer.pageHeight = 2970;
        printer.textHeight = 50;
    }
    std::string PictureLine() {
        EXPECT_EQ(printer.jobs.size(), 1u);
        if (printer.jobs.empty()) return "";
        EXPECT_EQ(printer.jobs[0].title, "Tesk3-Planung 3D Ansicht");
        EXPECT_TRUE(printer.jobs[0].ended);
        const std::vector<std::string> lines = printer.jobs[0].canvas.Starting("picture");
        return lines.size() == 1 ? lines[0] : "";
    }
    test::PrintedPagesScope scope;
    test::RecordingPrinter printer;
    test::PrinterScope printerScope{printer};
};

TEST_F(PrintView3DTest, FullFormFillsThePageBetweenTheCompactHeadAndAnEqualMargin) {
    PrintView3D(true, Numbered(2, 3), {0, 0, 2, 3});
    // Head 75 + 2 x 50; the picture down to the page height less the head.
    EXPECT_EQ(PictureLine(), "picture 200 175 1700 2620 from 3x2");
    EXPECT_EQ(printer.jobs[0].pages, 1);
}

TEST_F(PrintView3DTest, UprightFormKeepsItsAspectAcrossThePage) {
    PrintView3D(false, Numbered(3, 2), {0, 0, 3, 2});
    EXPECT_EQ(PictureLine(), "picture 200 925 1700 1133 from 3x2");
}

TEST_F(PrintView3DTest, AVeryTallViewStaysOnThePage) {
    PrintView3D(false, Numbered(2, 30), {0, 0, 2, 30});
    // 2045 pixels below the frame's 925, and as wide as the aspect 1 : 15 asks.
    EXPECT_EQ(PictureLine(), "picture 200 925 136 2045 from 2x30");
}

TEST_F(PrintView3DTest, NothingWhenNoJobStarts) {
    printer.refuseJobs = true;
    PrintView3D(true, Numbered(2, 3), {0, 0, 2, 3});
    EXPECT_TRUE(printer.jobs.empty());
}

// Every print says why it failed, whether the printer refused the job or its end (a file not written
// whole): the reason reaches the window's event guard and the tools as an in/out error.
TEST_F(PrintView3DTest, EveryPrintRaisesTheReasonItFailed) {
    const std::vector<std::pair<const char*, std::function<void()>>> prints{
        {"3D view",
         [] {
             PrintView3D(true, Numbered(2, 3), {0, 0, 2, 3});
         }},
        {"order",
         [] {
             TArticleList list;
             PrintArticleList(list, true, false, "");
         }},
        {"sketch", [] { PrintPlanSkizze(false, "Plan"); }},
    };
    for (const auto& [name, print] : prints) {
        for (const bool atTheEnd : {false, true}) {
            printer.jobs.clear();
            printer.refusal = atTheEnd ? "" : "Cannot create file \"a.pdf\". Permission denied";
            printer.endFailure = atTheEnd ? "Cannot create file \"a.pdf\". Disk full" : "";
            try {
                print();
                ADD_FAILURE() << name << " reported no failure";
            } catch (const EInOutError& e) {
                EXPECT_EQ(e.what(), atTheEnd ? printer.endFailure : printer.refusal) << name;
            }
            EXPECT_EQ(printer.jobs.size(), atTheEnd ? 1u : 0u) << name;
        }
    }
}

}  // namespace
}  // namespace kv
