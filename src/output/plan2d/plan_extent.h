// The area a floor plan covers when it is drawn: a canvas that keeps the box of everything drawn on it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "elements/core/mesh2d.h"
#include "platform/drawing/canvas.h"

namespace kv {

// Draws nothing; takes its text metrics from another canvas and keeps the box around every polygon,
// line, arc, rectangle and text drawn on it (the clip fill that clears a canvas is not counted).
class ExtentCanvas final : public platform::Canvas {
public:
    explicit ExtentCanvas(platform::Canvas& metrics) : metrics_(metrics) {}

    // The box, right and bottom included; nothing while nothing was drawn.
    struct Box {
        std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    };
    std::optional<Box> Extent() const { return box_; }

    void SetPenColor(platform::Rgb) override {}
    void SetBrushColor(platform::Rgb color) override { brush_ = color; }
    platform::Rgb BrushColor() const override { return brush_; }
    void SetFont(const platform::CanvasFont& font) override;
    platform::CanvasFont Font() const override { return font_; }
    std::int32_t TextWidth(std::string_view text) override { return metrics_.TextWidth(text); }
    std::int32_t TextHeight(std::string_view text) override { return metrics_.TextHeight(text); }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    void Polygon(std::span<const platform::CanvasPoint> points) override;
    void Arc(platform::CanvasPoint corner1, platform::CanvasPoint corner2, platform::CanvasPoint start,
             platform::CanvasPoint end) override;
    void MoveTo(platform::CanvasPoint point) override;
    void LineTo(platform::CanvasPoint point) override;
    void Rectangle(platform::CanvasPoint topLeft, platform::CanvasPoint bottomRight) override;
    void FillClipRect() override {}
    void StretchPicture(platform::CanvasPoint topLeft, std::int32_t width, std::int32_t height,
                        const platform::RgbPicture& picture) override;

private:
    void Add(std::int32_t x, std::int32_t y);

    platform::Canvas& metrics_;
    platform::CanvasFont font_;
    platform::Rgb brush_ = platform::kWhite;
    platform::CanvasPoint pen_;
    std::optional<Box> box_;
};

// The plan point at the middle of everything the floor plan of the current plan slot draws with its
// customer block (the 2D window's floor plan view), measured at scale 1 with the text metrics of
// `metrics` in its font (the paint box's at scale 1); nothing when it draws nothing.
std::optional<TIntPoint2D> GrundrissMitte(platform::Canvas& metrics);

}  // namespace kv
