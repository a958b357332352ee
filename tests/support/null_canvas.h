// A canvas that keeps nothing: whatever draws on it computes every point and text as for the screen, and
// no picture is made. Texts measure with fixed metrics.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/drawing/canvas.h"

namespace kv::test {

class NullCanvas final : public platform::Canvas {
public:
    void SetPenColor(platform::Rgb) override {}
    void SetBrushColor(platform::Rgb color) override { brush_ = color; }
    platform::Rgb BrushColor() const override { return brush_; }
    void SetFont(const platform::CanvasFont& font) override { font_ = font; }
    platform::CanvasFont Font() const override { return font_; }
    std::int32_t TextWidth(std::string_view text) override {
        return 10 * static_cast<std::int32_t>(text.size());
    }
    std::int32_t TextHeight(std::string_view) override { return 10; }
    void TextOut(std::int32_t, std::int32_t, std::string_view) override {}
    void Polygon(std::span<const platform::CanvasPoint>) override {}
    void Arc(platform::CanvasPoint, platform::CanvasPoint, platform::CanvasPoint,
             platform::CanvasPoint) override {}
    void MoveTo(platform::CanvasPoint) override {}
    void LineTo(platform::CanvasPoint) override {}
    void Rectangle(platform::CanvasPoint, platform::CanvasPoint) override {}
    void FillClipRect() override {}
    void StretchPicture(platform::CanvasPoint, std::int32_t, std::int32_t,
                        const platform::RgbPicture&) override {}

private:
    platform::Rgb brush_{};
    platform::CanvasFont font_;
};

}  // namespace kv::test
