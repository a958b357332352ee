// The 2D drawing interface over QPainter (a widget, a QImage, a QPrinter), and pictures as QImages.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/drawing/canvas.h"

namespace kv::platform {

// Draws with a painter that is active on its device for the canvas's lifetime. Pen one device pixel
// wide, no antialiasing of shapes, as the plans were drawn for. A canvas keeps the widths it measured
// for as long as it lives (one paint, one print job) with the glyphs that draw them: a list measures
// each text to break it into rows and again to draw it, and shaping the text is what takes the time.
class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QPainter& painter);

    void SetPenColor(Rgb color) override;
    void SetBrushColor(Rgb color) override;
    Rgb BrushColor() const override { return brush_; }
    void SetFont(const CanvasFont& font) override;
    CanvasFont Font() const override { return font_; }
    std::int32_t TextWidth(std::string_view text) override;
    std::int32_t TextHeight(std::string_view text) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    void Polygon(std::span<const CanvasPoint> points) override;
    void Arc(CanvasPoint corner1, CanvasPoint corner2, CanvasPoint start, CanvasPoint end) override;
    void MoveTo(CanvasPoint point) override { pen_ = point; }
    void LineTo(CanvasPoint point) override;
    void Rectangle(CanvasPoint topLeft, CanvasPoint bottomRight) override;
    void FillClipRect() override;
    void StretchPicture(CanvasPoint topLeft, std::int32_t width, std::int32_t height,
                        const RgbPicture& picture) override;

    // The Qt font the canvas font stands for on this painter's device.
    QFont QtFont() const { return qfont_; }

private:
    // A text shaped in the current font: its width and the glyphs that draw it.
    struct Shaped {
        int width = 0;
        QList<QGlyphRun> glyphs;
    };
    // The text shaped once in the current font.
    const Shaped& Shape(std::string_view text);

    QPainter& painter_;
    Rgb brush_ = kWhite;
    Rgb penColor_ = kBlack;
    CanvasFont font_;
    QFont qfont_;
    std::optional<QFontMetrics> metrics_;
    CanvasPoint pen_;
    // Shaped texts by font (face, size, weight, slant) and text.
    std::unordered_map<std::string, Shaped> shaped_;
    std::string fontKey_;
};

// A white QImage of 96 dots an inch with its painter and canvas.
class QtPicture final : public Picture {
public:
    QtPicture(std::int32_t width, std::int32_t height);
    ~QtPicture() override;
    Canvas& GetCanvas() override { return *canvas_; }
    RgbPicture Pixels() override;
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
};

// Needs a QGuiApplication (fonts); the offscreen platform does.
class QtPictureService final : public PictureService {
public:
    std::unique_ptr<Picture> NewPicture(std::int32_t width, std::int32_t height) override;
    std::optional<RgbPicture> Decode(std::span<const std::uint8_t> bytes) override;
};

// For tools and tests that draw pictures without a screen: the application object there is, else one on
// the offscreen platform, made once and kept for the rest of the process.
void EnsureOffscreenApplication();

}  // namespace kv::platform
