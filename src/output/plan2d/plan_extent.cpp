// The area a floor plan covers when it is drawn.
#include "output/plan2d/plan_extent.h"

#include <algorithm>

#include "base/checked.h"
#include "output/plan2d/form2dp.h"
#include "output/plan2d/grundriss.h"

namespace kv {

// The font also goes to the lending canvas, because text widths and heights are asked there and
// must be measured in the font of the text being placed. That canvas is left with the last font
// set.
void ExtentCanvas::SetFont(const platform::CanvasFont& font) {
    font_ = font;
    metrics_.SetFont(font);
}

void ExtentCanvas::Add(std::int32_t x, std::int32_t y) {
    // The first point becomes the whole box, so the zeros of a default box never count as a drawn
    // point.
    if (!box_) {
        box_ = Box{x, y, x, y};
        return;
    }
    box_->left = std::min(box_->left, x);
    box_->top = std::min(box_->top, y);
    box_->right = std::max(box_->right, x);
    box_->bottom = std::max(box_->bottom, y);
}

void ExtentCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    // An empty text must not widen the box by its anchor point.
    if (text.empty()) return;
    const std::int32_t w = TextWidth(text), h = TextHeight(text);
    // A turned text runs upward from its anchor, its cells right of it.
    Add(x, y);
    // With w 60 and h 12, a text at (100, 200) reaches (160, 212) when level and (112, 140) when
    // turned.
    if (font_.turned)
        Add(CheckedAdd(x, h), CheckedSub(y, w));
    else
        Add(CheckedAdd(x, w), CheckedAdd(y, h));
}

void ExtentCanvas::Polygon(std::span<const platform::CanvasPoint> points) {
    for (const platform::CanvasPoint& p : points) Add(p.x, p.y);
}

// Takes the two corners of the surrounding box and ignores where the arc starts and ends, so a
// short arc counts as large as its full ellipse.
void ExtentCanvas::Arc(platform::CanvasPoint corner1, platform::CanvasPoint corner2, platform::CanvasPoint,
                       platform::CanvasPoint) {
    Add(corner1.x, corner1.y);
    Add(corner2.x, corner2.y);
}

// Only remembers the point; a move with no line after it leaves the box as it was.
void ExtentCanvas::MoveTo(platform::CanvasPoint point) {
    pen_ = point;
}

void ExtentCanvas::LineTo(platform::CanvasPoint point) {
    Add(pen_.x, pen_.y);
    Add(point.x, point.y);
    pen_ = point;
}

void ExtentCanvas::Rectangle(platform::CanvasPoint topLeft, platform::CanvasPoint bottomRight) {
    Add(topLeft.x, topLeft.y);
    Add(bottomRight.x, bottomRight.y);
}

void ExtentCanvas::StretchPicture(platform::CanvasPoint topLeft, std::int32_t width, std::int32_t height,
                                  const platform::RgbPicture&) {
    Add(topLeft.x, topLeft.y);
    Add(CheckedAdd(topLeft.x, width), CheckedAdd(topLeft.y, height));
}

std::optional<TIntPoint2D> GrundrissMitte(platform::Canvas& metrics) {
    ExtentCanvas canvas(metrics);
    // The new canvas starts with a font of its own, and the drawing expects its caller to have set
    // one, so the lender's font is copied first.
    canvas.SetFont(metrics.Font());
    // At scale 1 with the origin at the top left a canvas unit is a plan millimetre.
    TForm2DP context;
    // The measuring line is left at its default mode, so it does not shift the middle.
    DrawGrundriss(context, canvas, {TIntPoint2D{0, 0}, 1.0f, 0, 0}, true);
    const std::optional<ExtentCanvas::Box> box = canvas.Extent();
    if (!box) return std::nullopt;
    // Halving drops an odd unit: left 10 and right 15 give 10 + 5 / 2 = 12.
    return TIntPoint2D{box->left + (box->right - box->left) / 2, box->top + (box->bottom - box->top) / 2};
}

}  // namespace kv
