// The printed page heads and the 3D view print.
#include "output/page_frame.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "base/checked.h"
#include "base/program_version.h"
#include "base/runtime_error.h"
#include "base/text/text_helpers.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/core/plan_record.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_texts.h"
#include "platform/drawing/printer.h"
#include "platform/platform.h"
#include "storage/options.h"

namespace kv {
namespace {

// The rows of the maker's address block: the head office, then the works of the Selvan series.
constexpr int kMakerAddressRow = 4;
// PrintPageFrame reads three consecutive rows from the chosen start, 4 to 6 or 7 to 9, so the rows
// of kDruckTexte must keep their order.
constexpr int kSelvanWorksRow = 7;
constexpr platform::Rgb kHeadGrey{128, 128, 128};

// The canvas font at the size and style; its face stays as the canvas has it.
void SetFont(platform::Canvas& canvas, std::int32_t points, bool bold = false,
             platform::Rgb color = platform::kBlack) {
    // Starting from the canvas's own font carries the face over. Bold, italic and colour are set
    // anew on each call, so a bold title or a grey head does not spill into the next text.
    platform::CanvasFont font = canvas.Font();
    font.points = points;
    font.pixels = 0;
    font.bold = bold;
    font.italic = false;
    font.turned = false;
    font.color = color;
    canvas.SetFont(font);
}

// The line step of the heads: the height of "A" at the size.
std::int32_t LineStep(platform::Canvas& canvas, std::int32_t points) {
    // The canvas is left at this size afterwards, so callers set their own font before drawing in
    // another one.
    SetFont(canvas, points);
    return canvas.TextHeight("A");
}

std::int32_t Nearest(double value) {
    return CheckedRound(value);
}

// Both heads leave the width between the side margins and the height below them.
void ReducePage(std::int32_t& PageWidth, std::int32_t& PageHeight, std::int32_t headHeight) {
    // Must be worked out before PageWidth changes, and must match PageMarginLeft in PageMeasures,
    // or content and margins drift apart. The integer division comes first: a width of 2480 gives
    // 118, a margin of 236 and a reduced width of 2008.
    const std::int32_t margin = Nearest(2.0 * (PageWidth / 21));
    PageHeight = CheckedSub(PageHeight, headHeight);
    PageWidth = CheckedSub(PageWidth, CheckedMul(2, margin));
}

// The room of the current slot in metres with two decimals: "5.00m x 4.00m".
std::string RoomSizeText() {
    const TRaum& raum = Kojen.Koje[Kojen.Aktuell].Raum;
    return FloatToText(static_cast<float>(raum.WIDTH) / 1000.0f, 2) + "m x " +
           FloatToText(static_cast<float>(raum.DEPTH) / 1000.0f, 2) + "m";
}

}  // namespace

TPageMeasures PageMeasures(std::int32_t pageWidth) {
    TPageMeasures m;
    // The division drops the remainder before the other measures are derived. A width of 2480
    // gives a centimetre of 118, margins at 236 and 2244, a top of 177 and an address top of 366
    // (365.8 rounded).
    m.PageCm = pageWidth / 21;
    m.PageMarginLeft = Nearest(2.0 * m.PageCm);
    m.PageMarginRightX = CheckedSub(pageWidth, m.PageMarginLeft);
    m.PageMarginTop = Nearest(1.5 * m.PageCm);
    m.PageAddressTop = Nearest(3.1 * m.PageCm);
    return m;
}

std::string TodayText() {
    const platform::LocalDateTime now = platform::GetClock().LocalNow();
    char text[16];
    // The remainders bound the width of each field. Even with minus signs the text has at most 13
    // characters, so it fits the 16 bytes with its terminator.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", now.day % 100, now.month % 100, now.year % 10000);
    return text;
}

std::string DruckText(int row) {
    return CodeText(kDruckTexte, row);
}

void PrintPageFrame(platform::Canvas& canvas, std::int32_t& PageWidth, std::int32_t& PageHeight,
                    bool ShowRoomSize, bool ShowMakerAddress, const std::string& Title,
                    std::int32_t& FrameHeight) {
    // Taken from the full page width; ReducePage narrows PageWidth only at the end, after the last
    // use of it here.
    const TPageMeasures m = PageMeasures(PageWidth);
    const std::int32_t x = m.PageMarginLeft;
    // The step of the 12 point font spaces both columns, although most of the text is drawn at 8
    // or 10 points.
    const std::int32_t lineH = LineStep(canvas, 12);
    std::int32_t y = m.PageAddressTop;

    SetFont(canvas, 8);
    const std::string sender = Option.ADDRESS[1] + " * " + Option.ADDRESS[2] + " * " + Option.ADDRESS[3];
    canvas.TextOut(x, y, sender);
    // Height and width of the underline are measured while the 8 point font is still set; after a
    // font change the line would no longer fit the sender text.
    const std::int32_t h = canvas.TextHeight(sender);
    canvas.MoveTo({x, CheckedAdd(y, h)});
    canvas.LineTo({CheckedAdd(x, canvas.TextWidth(sender)), CheckedAdd(y, h)});
    y = CheckedAdd(y, lineH);

    if (ShowMakerAddress) {
        SetFont(canvas, 12);
        const int first = KojeOnlySelvan(Kojen.Koje[Kojen.Aktuell]) ? kSelvanWorksRow : kMakerAddressRow;
        canvas.TextOut(x, y, DruckText(first));
        canvas.TextOut(x, CheckedAdd(y, lineH), DruckText(first + 1));
        // The third row goes three steps down, which leaves one line empty after the second. The
        // block takes seven steps in all before the title.
        canvas.TextOut(x, CheckedAdd(y, CheckedMul(3, lineH)), DruckText(first + 2));
        y = CheckedAdd(y, CheckedMul(7, lineH));
    }

    SetFont(canvas, 10, true);
    canvas.TextOut(x, y, Title);
    SetFont(canvas, 10);
    // The two "#" are only measured, never printed: they make the gap between the title and the
    // room size.
    const std::int32_t w = canvas.TextWidth(Title + "##");
    if (ShowRoomSize) canvas.TextOut(CheckedAdd(x, w), y, DruckText(1) + " " + RoomSizeText());
    // Two steps below the title's top the left column ends; this is compared with the end of the
    // right column at the bottom.
    const std::int32_t leftEnd = CheckedAdd(y, CheckedMul(2, lineH));

    const std::int32_t x2 = CheckedMul(PageWidth, 2) / 3;
    // The right column starts again from the top margin, independent of how far the left one has
    // come.
    y = m.PageMarginTop;
    for (int i = 1; i <= 5; ++i) {
        canvas.TextOut(x2, y, Option.ADDRESS[i]);
        y = CheckedAdd(y, lineH);
    }
    canvas.TextOut(x2, y, "KdNr: " + Option.CODE1);

    y = CheckedAdd(y, Nearest(1.5 * lineH));
    const std::int32_t p = canvas.TextWidth("#") / 2;
    // Six line steps hold the commission heading and the five lines of the loop below, with half a
    // "#" as padding on the sides. A change in the number of lines must change this height too.
    canvas.Rectangle({x2 - p, y - p},
                     {CheckedAdd(m.PageMarginRightX, p), CheckedAdd(y, CheckedMul(6, lineH)) + p});
    SetFont(canvas, 10, true);
    canvas.TextOut(x2, y, "Kommission: " + Komission.Text[6]);
    SetFont(canvas, 10);
    y = CheckedAdd(y, lineH);
    for (int i = 1; i <= 5; ++i) {
        canvas.TextOut(x2, y, Komission.Text[i]);
        y = CheckedAdd(y, lineH);
    }
    // The loop ends at the frame's lower edge less its padding; this extra step puts the date
    // clear of the frame.
    y = CheckedAdd(y, lineH);
    canvas.TextOut(x2, y, "Datum: " + TodayText());
    y = CheckedAdd(y, lineH);
    canvas.TextOut(x2, y, DruckText(2) + " " + GetProgramVersion());
    y = CheckedAdd(y, lineH);

    // The longer column decides where content starts. With a centimetre of 118 and a step of 40,
    // the right column ends at 177 + 15.5 * 40 = 797 and the left one, with the address block, at
    // 366 + 10 * 40 = 766, so the head is 797 high.
    FrameHeight = std::max(y, leftEnd);
    ReducePage(PageWidth, PageHeight, FrameHeight);
}

void PrintFolgeseitenKopf(platform::Canvas& canvas, std::int32_t& PageWidth, std::int32_t& PageHeight,
                          const std::string& Title, std::int32_t PageNumber, std::int32_t& HeadHeight) {
    const TPageMeasures m = PageMeasures(PageWidth);
    SetFont(canvas, 10, false, kHeadGrey);
    const std::int32_t h = canvas.TextHeight("A");
    canvas.TextOut(m.PageMarginLeft, m.PageMarginTop,
                   DruckText(0) + " " + IntToText(PageNumber) + " " + Title + " " + Option.ADDRESS[1] + "; " +
                       TodayText());
    // Sets the colour back to black, so that what is drawn on the page next does not come out
    // grey.
    SetFont(canvas, 10);
    // One line for the text and one empty line below it.
    HeadHeight = CheckedAdd(m.PageMarginTop, CheckedMul(2, h));
    ReducePage(PageWidth, PageHeight, HeadHeight);
}

void PrintKommissionsBlock(platform::Canvas& canvas, std::int32_t& PageWidth, std::int32_t& PageHeight,
                           const std::string& /*Title*/, std::int32_t& HeadHeight) {
    const TPageMeasures m = PageMeasures(PageWidth);
    // Half the usual top margin, so the compact head leaves more of the page to the picture.
    const std::int32_t y0 = m.PageMarginTop / 2;
    const std::int32_t lineH = LineStep(canvas, 12);
    SetFont(canvas, 10);
    canvas.TextOut(m.PageMarginLeft, y0, "Kommission:");
    canvas.TextOut(m.PageMarginLeft, CheckedAdd(y0, lineH), Komission.Text[1] + "; " + Komission.Text[6]);
    const std::int32_t x2 = CheckedMul(PageWidth, 2) / 3;
    canvas.TextOut(x2, y0, "Kundennummer:");
    canvas.TextOut(x2, CheckedAdd(y0, lineH), Option.CODE1);
    HeadHeight = CheckedAdd(y0, CheckedMul(2, lineH));
    ReducePage(PageWidth, PageHeight, HeadHeight);
}

void PrintBitmapStretched(platform::Canvas& canvas, const platform::RgbPicture& bitmap,
                          const TCanvasRect& rect) {
    canvas.StretchPicture({rect.Left, rect.Top}, CheckedSub(rect.Right, rect.Left),
                          CheckedSub(rect.Bottom, rect.Top), bitmap);
}

std::int32_t ReadPixelRGB(std::span<const std::uint8_t> buffer, std::int32_t position) {
    const auto at = [&](std::int32_t i) -> std::int32_t {
        // Each of the three bytes is checked by itself, so a position less than three bytes before
        // the end raises ERangeError. Bytes 1, 2, 3 give 1 + 512 + 196608 = 197121.
        if (i < 0 || static_cast<std::size_t>(i) >= buffer.size()) throw ERangeError();
        return buffer[static_cast<std::size_t>(i)];
    };
    return at(position) + 256 * at(position + 1) + 65536 * at(position + 2);
}

platform::RgbPicture View3DBitmap(const platform::RgbPicture& scene, const TSceneViewport& viewport,
                                  bool full) {
    // A negative size counts as 0 and gives an empty bitmap.
    const std::int32_t W = std::max(viewport.width, 0), H = std::max(viewport.height, 0);
    platform::RgbPicture bitmap{full ? H : W, full ? W : H, {}};
    // Filled with black first; the loop skips pixels outside the scene and leaves them so.
    bitmap.pixels.assign(static_cast<std::size_t>(W) * H * 3, 0);
    // A picture whose buffer does not match its measures is not read at all, since the offsets
    // below could leave the buffer; the bitmap then stays black.
    const bool sceneSound = scene.pixels.size() == static_cast<std::size_t>(std::max(scene.width, 0)) *
                                                       std::max(scene.height, 0) * 3;
    for (std::int32_t i = 0; i < H; ++i) {
        // Row i of the viewport counts from its bottom; the scene picture's rows from its top.
        const std::int64_t sceneRow = static_cast<std::int64_t>(scene.height) - 1 - viewport.y - i;
        for (std::int32_t j = 0; j < W; ++j) {
            const std::int64_t sceneColumn = static_cast<std::int64_t>(viewport.x) + j;
            // In the full form a view row becomes a bitmap column. For a view 4 wide and 3 high,
            // the top right pixel (i = 2, j = 3) lands in column 0, row 0, and the top left one (i
            // = 2, j = 0) in column 0, row 3.
            const std::int32_t column = full ? H - 1 - i : j;
            const std::int32_t row = full ? W - 1 - j : H - 1 - i;
            if (!sceneSound || sceneRow < 0 || sceneRow >= scene.height || sceneColumn < 0 ||
                sceneColumn >= scene.width)
                continue;
            const std::size_t from = static_cast<std::size_t>(sceneRow * scene.width + sceneColumn) * 3;
            const std::size_t to = (static_cast<std::size_t>(row) * bitmap.width + column) * 3;
            std::copy_n(scene.pixels.begin() + static_cast<std::ptrdiff_t>(from), 3,
                        bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return bitmap;
}

TCanvasRect View3DRect(bool full, float aspect, std::int32_t pageWidth, std::int32_t headHeight,
                       std::int32_t reducedWidth, std::int32_t reducedHeight) {
    TCanvasRect rect;
    // Needs the unreduced page width: the margin of an already reduced width would be too small.
    rect.Left = PageMarginLeft(pageWidth);
    rect.Top = headHeight;
    rect.Right = CheckedAdd(rect.Left, reducedWidth);
    if (full) {
        // The reduced height serves as a y coordinate here, so a strip as high as the head stays
        // free at the foot: a page of 3500 with a head of 200 gives top 200 and bottom 3300.
        rect.Bottom = reducedHeight;
        return rect;
    }
    // Written as a negation so that NaN is caught along with zero and negative values before the
    // division.
    if (!(aspect > 0.0f)) aspect = 1.0f;
    // At a width of 2000 an aspect of 2 gives a height of 1000. An aspect of 0.5 would give 4000;
    // with 3000 available, the height becomes 3000 and the width 1500.
    std::int32_t height = Nearest(reducedWidth / static_cast<double>(aspect));
    if (height > reducedHeight && reducedHeight > 0) {
        // A view much taller than wide stays on the page, narrower, with its aspect.
        height = reducedHeight;
        rect.Right = CheckedAdd(rect.Left, Nearest(height * static_cast<double>(aspect)));
    }
    rect.Bottom = CheckedAdd(rect.Top, height);
    return rect;
}

std::unique_ptr<platform::PrintJob> BeginPrintJob(platform::Printer& printer, const std::string& title) {
    std::unique_ptr<platform::PrintJob> job = printer.Begin(title);
    // A missing job without an error text is no failure: null goes back and PrintView3D quietly
    // prints nothing.
    if (!job && !printer.Error().empty()) throw EInOutError(printer.Error());
    return job;
}

void EndPrintJob(platform::PrintJob& job) {
    if (job.End()) return;
    const std::string why = job.Error();
    // The fallback text keeps the exception from carrying an empty message.
    throw EInOutError(why.empty() ? "The document could not be printed." : why);
}

void PrintView3D(bool Full, const platform::RgbPicture& scene, const TSceneViewport& viewport) {
    const platform::RgbPicture bitmap = View3DBitmap(scene, viewport, Full);
    // Taken from the finished bitmap, whose sides are already swapped in the full form. An empty
    // bitmap gets 1 to avoid dividing by zero.
    const float aspect =
        bitmap.height > 0 ? static_cast<float>(bitmap.width) / static_cast<float>(bitmap.height) : 1.0f;
    std::unique_ptr<platform::PrintJob> job =
        BeginPrintJob(platform::GetPrinter(), "Tesk3-Planung 3D Ansicht");
    if (!job) return;
    platform::Canvas& canvas = job->GetCanvas();
    // Kept apart because the head reduces width and height in place, while View3DRect still needs
    // the full width for the left margin.
    const std::int32_t pageWidth = job->PageWidth();
    std::int32_t width = pageWidth;
    std::int32_t height = job->PageHeight();
    std::int32_t head = 0;
    if (Full)
        PrintKommissionsBlock(canvas, width, height, DruckText(3), head);
    else
        PrintPageFrame(canvas, width, height, true, true, DruckText(3), head);
    // Must follow the head, which sets the start of the picture and the space left for it.
    PrintBitmapStretched(canvas, bitmap, View3DRect(Full, aspect, pageWidth, head, width, height));
    EndPrintJob(*job);
}

}  // namespace kv
