// The floor plan of the current slot as the 2D window first shows it, drawn onto a canvas that keeps
// nothing, and its sketch printed: what a plan on screen must bear without raising.
#pragma once

#include <gtest/gtest.h>

#include "output/plan2d/form2d_rules.h"
#include "output/plan2d/grundriss.h"
#include "output/plan2d/plan_print.h"
#include "support/null_canvas.h"
#include "support/recording_printer.h"

namespace kv::test {

inline void GrundrissUndSkizze() {
    TForm2DRules fenster;
    fenster.FormShow();
    TForm2DP context;
    NullCanvas leinwand;
    DrawGrundriss(
        context, leinwand,
        {fenster.paintboxOffset, fenster.itsScale, fenster.PaintBoxWidth(), fenster.PaintBoxHeight()}, true);
    RecordingPrinter printer;
    const PrinterScope scope(printer);
    EXPECT_TRUE(PrintPlanSkizze(false, "Skizze"));
}

}  // namespace kv::test
