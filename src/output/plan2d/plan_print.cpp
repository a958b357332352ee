// The printed sketches of the floor plan and the cornice plan.
#include "output/plan2d/plan_print.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string_view>

#include "base/checked.h"
#include "output/page_frame.h"
#include "output/plan2d/form2dp.h"
#include "output/plan2d/grundriss.h"
#include "output/plan2d/oberkranz.h"
#include "planning/chains/plan_slots.h"
#include "platform/drawing/printer.h"

namespace kv {
namespace {

// The dimension rows around the room: 480 + 350 before it, 360 + 350 after it.
constexpr std::int32_t kRandVorne = 830;
// These rows lie on the far side in plan coordinates and the 830 on the near side, yet
// FitPlanToPage starts x at -710 and y at -830, so the two constants swap roles between the axes.
constexpr std::int32_t kRandHinten = 710;
constexpr std::int32_t kRaender = kRandVorne + kRandHinten;

// A print font of `points` points for the character cell, internal leading included, in device pixels.
void DruckSchrift(platform::Canvas& canvas, std::int32_t points, std::int32_t resolution) {
    platform::CanvasFont font;
    font.face = "Arial";
    // A point is 1/72 inch, so 8 points at 300 dots per inch come to 33.3 and give 33 pixels; the
    // lower bound of 1 keeps a tiny size from rounding to no height.
    font.pixels = std::max(1, CheckedRound(double(points) * resolution / 72.0));
    canvas.SetFont(font);
}

}  // namespace

float FitPlanToPage(std::int32_t pw, std::int32_t ph, TIntPoint2D& origin) {
    return FitPlanToPage(Kojen.Koje[Kojen.Aktuell].Raum, pw, ph, origin);
}

float FitPlanToPage(const TRaum& raum, std::int32_t pw, std::int32_t ph, TIntPoint2D& origin) {
    const double breite = CheckedAdd(raum.WIDTH, kRaender);
    const double tiefe = CheckedAdd(raum.DEPTH, kRaender);
    const float sx = static_cast<float>(pw / breite);
    const float sy = static_cast<float>(ph / tiefe);
    const float s = sx < sy ? sx : sy;
    // The free margin is divided by s to bring it back to plan mm. A 4000 x 3000 room makes an
    // area of 5540 x 4540; on 2770 x 4540 units s is 0.5, so x stays -710 and y becomes -830 -
    // 2270 = -3100.
    origin.x = CheckedRound(-kRandHinten - ((pw - breite * s) / 2) / s);
    origin.y = CheckedRound(-kRandVorne - ((ph - tiefe * s) / 2) / s);
    return s;
}

void SkizzeRaumBauen(const TRaum& raum) {
    GrundrissRaumBauen(raum);
    // Only the page's shape moves the fit's origin.
    constexpr std::int32_t kA4Breite = 210, kA4Hoehe = 297;
    // The origin is overwritten and then dropped; what remains of the two calls is any exception
    // they raise.
    TIntPoint2D origin;
    FitPlanToPage(raum, kA4Breite, kA4Hoehe, origin);
    FitPlanToPage(raum, kA4Hoehe, kA4Breite, origin);
}

float SkizzenMassstab(float fit) {
    // A NaN fails the <= test and comes out as 1; asking for fit > 1 instead would let it through.
    return fit <= 1.0f ? fit : 1.0f;
}

bool PrintPlanSkizze(bool kranz, const std::string& title) {
    platform::Printer& printer = platform::GetPrinter();
    if (!printer.Dialog()) return false;
    std::unique_ptr<platform::PrintJob> job = BeginPrintJob(printer, title);
    if (!job) return false;
    platform::Canvas& canvas = job->GetCanvas();
    std::int32_t pw = job->PageWidth();
    std::int32_t ph = job->PageHeight();
    std::int32_t hdr = 0;
    // Has to run before the origin is shifted, since both branches below add hdr to the shift.
    PrintPageFrame(canvas, pw, ph, !kranz, true, kranz ? "Kranzblendenskizze" : "Skizze", hdr);
    TIntPoint2D origin;
    TForm2DP context;
    if (!kranz) {
        const float s = SkizzenMassstab(FitPlanToPage(pw, ph, origin));
        DruckSchrift(canvas, CheckedRound(15.0 * s) + 2, job->Resolution());
        // The origin is the plan point at the page's top left, so lowering y moves the plan down
        // the page.
        origin.y = CheckedSub(origin.y, CheckedRound((hdr + 200) * double(s)));
        DrawGrundriss(context, canvas, {origin, s, 0, 0, false}, false);
    } else {
        // The cornice plan is fitted into two thirds of the page width: 3000 units count as 2000.
        const float s = SkizzenMassstab(FitPlanToPage(CheckedRound(pw / 1.5), ph, origin));
        DruckSchrift(canvas, CheckedRound(15.0 * s) + 1, job->Resolution());
        origin.y = CheckedSub(origin.y, CheckedRound((hdr + 2000) * double(s)));
        DrawOberkranz(context, canvas, {origin, s, 0, 0, false}, {false, false, 0});
    }
    // Not reached when a drawing call throws; the unique_ptr then destroys the job.
    EndPrintJob(*job);
    return true;
}

}  // namespace kv
