// The printed page heads (the first page's frame, the grey continuation head, the compact head of the
// full-page 3D print) in page centimetres, and the 3D view printed under one of them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/drawing/canvas.h"
#include "platform/drawing/printer.h"

namespace kv {

// The measures of a page in printer pixels. A page centimetre is the page width div 21, whatever the
// paper, so every layout scales with the printer's resolution.
struct TPageMeasures {
    std::int32_t PageCm = 0;            // page width div 21
    std::int32_t PageMarginLeft = 0;    // nearest(2 cm): left edge of the content
    std::int32_t PageMarginRightX = 0;  // page width - nearest(2 cm): right edge of the commission frame
    std::int32_t PageMarginTop = 0;     // nearest(1.5 cm): top of the right column and the continuation head
    std::int32_t PageAddressTop = 0;    // nearest(3.1 cm): top of the left column
};
TPageMeasures PageMeasures(std::int32_t pageWidth);
inline std::int32_t PageMarginLeft(std::int32_t pageWidth) {
    return PageMeasures(pageWidth).PageMarginLeft;
}

// Today's date of the platform clock as dd.mm.yyyy.
std::string TodayText();

// Text number `row` of the page heads' table in the current language (0 page word, 1 room label,
// 2 version label, 3 the 3D print's title).
std::string DruckText(int row);

// The head of a print job's first page: sender line, the maker's address block when asked, the title
// with the room size when asked, and on the right the dealer's address, customer number, the framed
// commission block, the date and the version. On return FrameHeight is the y where content starts,
// PageHeight is reduced by it and PageWidth by the two side margins.
void PrintPageFrame(platform::Canvas& canvas, std::int32_t& PageWidth, std::int32_t& PageHeight,
                    bool ShowRoomSize, bool ShowMakerAddress, const std::string& Title,
                    std::int32_t& FrameHeight);

// The grey one-line head of a continuation page: page word, number, title, the dealer's first address
// line and the date. Same contract as PrintPageFrame.
void PrintFolgeseitenKopf(platform::Canvas& canvas, std::int32_t& PageWidth, std::int32_t& PageHeight,
                          const std::string& Title, std::int32_t PageNumber, std::int32_t& HeadHeight);

// The compact two-line head of the full-page 3D print: the commission and the dealer's customer number.
// The title is not printed. Same contract as PrintPageFrame.
void PrintKommissionsBlock(platform::Canvas& canvas, std::int32_t& PageWidth, std::int32_t& PageHeight,
                           const std::string& Title, std::int32_t& HeadHeight);

// A rectangle in canvas pixels: left, top, right, bottom.
struct TCanvasRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TCanvasRect&, const TCanvasRect&) = default;
};
// The picture stretched into the rectangle.
void PrintBitmapStretched(platform::Canvas& canvas, const platform::RgbPicture& bitmap,
                          const TCanvasRect& rect);

// The colour value of the red, green and blue bytes at the position: r + 256 g + 65536 b.
std::int32_t ReadPixelRGB(std::span<const std::uint8_t> buffer, std::int32_t position);

// A viewport of the scene picture: x and y from its bottom left corner, width and height, in pixels.
struct TSceneViewport {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
};

// The viewport of the scene picture as the 3D print's bitmap: upright, or turned a quarter turn
// counter-clockwise (the view's top edge along the bitmap's left edge) for the full form. Pixels
// outside the scene picture are black.
platform::RgbPicture View3DBitmap(const platform::RgbPicture& scene, const TSceneViewport& viewport,
                                  bool full);

// Where the 3D print puts its bitmap of the aspect (width / height) below a head of the height, on a
// page whose measures the head reduced to reducedWidth and reducedHeight. The full form fills the page
// down to reducedHeight; the upright form keeps the aspect at the page's width, scaled down to the
// space below the head when it would run past it.
TCanvasRect View3DRect(bool full, float aspect, std::int32_t pageWidth, std::int32_t headHeight,
                       std::int32_t reducedWidth, std::int32_t reducedHeight);

// A print job of the printer for a document with this title; null when the printer starts none. A
// printer that names why it started none (a file that cannot be written) raises that as EInOutError.
std::unique_ptr<platform::PrintJob> BeginPrintJob(platform::Printer& printer, const std::string& title);
// Ends the job after its last page; a job that could not be printed (a file not written whole) raises
// its reason as EInOutError. A job left without this, drawing having failed, is abandoned.
void EndPrintJob(platform::PrintJob& job);

// Prints the viewport of the scene picture as one page of the printer in force, job title
// "Tesk3-Planung 3D Ansicht": the full form turned under the compact head, else upright under the page
// frame. Nothing when no job can be started; a failed print raises its reason (EndPrintJob).
void PrintView3D(bool Full, const platform::RgbPicture& scene, const TSceneViewport& viewport);

}  // namespace kv
