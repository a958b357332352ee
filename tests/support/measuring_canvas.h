// A canvas that draws on another and keeps the box of every horizontal text it writes, measured by that
// canvas's own font metrics, so a test can tell whether texts cover each other or leave a column.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/drawing/canvas.h"

namespace kv::test {

struct TextBox {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::string text;
    bool Overlaps(const TextBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// The pairs of boxes that share some pixel; empty texts are left out.
inline std::vector<std::pair<TextBox, TextBox>> OverlappingTexts(const std::vector<TextBox>& boxes) {
    std::vector<std::pair<TextBox, TextBox>> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (!boxes[i].text.empty() && !boxes[j].text.empty() && boxes[i].Overlaps(boxes[j]))
                out.emplace_back(boxes[i], boxes[j]);
    return out;
}

class MeasuringCanvas final : public platform::Canvas {
public:
    explicit MeasuringCanvas(platform::Canvas& inner) : inner_(inner) {}

    std::vector<TextBox> texts;  // every horizontal text, in the order written

    void SetPenColor(platform::Rgb color) override { inner_.SetPenColor(color); }
    void SetBrushColor(platform::Rgb color) override { inner_.SetBrushColor(color); }
    platform::Rgb BrushColor() const override { return inner_.BrushColor(); }
    void SetFont(const platform::CanvasFont& font) override { inner_.SetFont(font); }
    platform::CanvasFont Font() const override { return inner_.Font(); }
    std::int32_t TextWidth(std::string_view text) override { return inner_.TextWidth(text); }
    std::int32_t TextHeight(std::string_view text) override { return inner_.TextHeight(text); }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override {
        if (!inner_.Font().turned)
            texts.push_back(
                {x, y, x + inner_.TextWidth(text), y + inner_.TextHeight(text), std::string(text)});
        inner_.TextOut(x, y, text);
    }
    void Polygon(std::span<const platform::CanvasPoint> points) override { inner_.Polygon(points); }
    void Arc(platform::CanvasPoint c1, platform::CanvasPoint c2, platform::CanvasPoint start,
             platform::CanvasPoint end) override {
        inner_.Arc(c1, c2, start, end);
    }
    void MoveTo(platform::CanvasPoint p) override { inner_.MoveTo(p); }
    void LineTo(platform::CanvasPoint p) override { inner_.LineTo(p); }
    void Rectangle(platform::CanvasPoint a, platform::CanvasPoint b) override { inner_.Rectangle(a, b); }
    void FillClipRect() override { inner_.FillClipRect(); }
    void StretchPicture(platform::CanvasPoint at, std::int32_t w, std::int32_t h,
                        const platform::RgbPicture& picture) override {
        inner_.StretchPicture(at, w, h, picture);
    }

private:
    platform::Canvas& inner_;
};

}  // namespace kv::test
