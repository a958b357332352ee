// The sketches of the 2D window on one printed page: the fit of the plan area to the page, and the page
// on a recording printer.
#include "output/plan2d/plan_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "output/page_frame.h"
#include "support/kranz_fixture.h"
#include "support/printed_pages_kit.h"
#include "support/recording_printer.h"

namespace kv {
namespace {

TEST(FitPlanToPage, TheAreaWithItsDimensionRowsIsCentredAtTheSmallerScale) {
    test::HooksScope hooks;
    test::PlanScope plan;
    struct Fall {
        std::int32_t breite, tiefe, pw, ph;
        float scale;
        std::optional<TIntPoint2D> origin;
    };
    for (const Fall& f : {Fall{4460, 2460, 3000, 4000, 0.5f, TIntPoint2D{-710, -2830}},
                          Fall{5000, 4000, 4000, 5000, 4000.0f / 6540.0f, std::nullopt},
                          Fall{100, 100, 20000, 20000, 20000.0f / 1640.0f, TIntPoint2D{-710, -830}}}) {
        plan.Room(1, {2500, f.breite, f.tiefe});
        TIntPoint2D origin;
        EXPECT_FLOAT_EQ(FitPlanToPage(f.pw, f.ph, origin), f.scale) << f.breite;
        if (f.origin) EXPECT_EQ(origin, *f.origin) << f.breite;
    }
    // A tiny room on a large page is printed at 1, not larger; a fit that is no number too.
    EXPECT_FLOAT_EQ(SkizzenMassstab(12.2f), 1.0f);
    EXPECT_FLOAT_EQ(SkizzenMassstab(0.612f), 0.612f);
    EXPECT_FLOAT_EQ(SkizzenMassstab(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

class PlanPrintTest : public ::testing::Test {
protected:
    PlanPrintTest() : printerScope(printer) { scope.plan.Room(1, {2500, 5000, 4000}); }

    // The texts the page shows.
    bool Zeigt(const std::string& text) const {
        for (const auto& w : printer.jobs.at(0).canvas.written)
            if (w.text.find(text) != std::string::npos) return true;
        return false;
    }

    test::PrintedPagesScope scope;
    test::RecordingPrinter printer;
    test::PrinterScope printerScope;
};

TEST_F(PlanPrintTest, TheFloorPlanSketchIsOnePageUnderTheHeadWithTheRoomSize) {
    ASSERT_TRUE(PrintPlanSkizze(false, "Plan Meier"));
    ASSERT_EQ(printer.jobs.size(), 1u);
    const auto& job = printer.jobs[0];
    EXPECT_EQ(job.title, "Plan Meier");
    EXPECT_EQ(job.pages, 1);
    EXPECT_TRUE(job.ended);
    EXPECT_TRUE(Zeigt("Skizze"));
    EXPECT_TRUE(Zeigt(DruckText(1)));
    // Fitted to the width between the margins, 4016 / 6540: 9 + 2 points of 600 dots an inch.
    const auto fonts = job.canvas.Starting("font Arial 92px");
    EXPECT_FALSE(fonts.empty()) << job.canvas.Text();
    EXPECT_FALSE(job.canvas.Starting("polygon").empty());
    EXPECT_TRUE(job.canvas.Starting("pen 0,0,255").empty());  // no measuring line
    EXPECT_TRUE(job.canvas.Starting("fill").empty());         // the plan does not wipe the head
}

TEST_F(PlanPrintTest, TheCorniceSketchHasNoRoomSizeAndFitsTwoThirdsOfTheWidth) {
    test::GeradeKranzKette(scope.plan, 3);
    ASSERT_TRUE(PrintPlanSkizze(true, "Plan Meier"));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].pages, 1);
    EXPECT_TRUE(Zeigt("Kranzblendenskizze"));
    EXPECT_FALSE(Zeigt(DruckText(1)));
    EXPECT_FALSE(printer.jobs[0].canvas.Starting("font Arial 58px").empty()) << printer.jobs[0].canvas.Text();
    EXPECT_FALSE(printer.jobs[0].canvas.Starting("polygon").empty());
}

TEST_F(PlanPrintTest, ACancelledDialogPrintsNothing) {
    printer.answer = false;
    EXPECT_FALSE(PrintPlanSkizze(false, "x"));
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_TRUE(printer.jobs.empty());
    printer.answer = true;
    printer.refuseJobs = true;
    EXPECT_FALSE(PrintPlanSkizze(true, "x"));
}

}  // namespace
}  // namespace kv
