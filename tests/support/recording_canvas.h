// A canvas that writes every call as one text line, with fixed text metrics (every character
// `charWidth` wide, every text `textHeight` high), so that layouts compare exactly and as goldens.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/drawing/canvas.h"

namespace kv::test {

class RecordingCanvas final : public platform::Canvas {
public:
    // Lines: "pen R,G,B", "brush R,G,B", "font FACE 8pt|11px [bold] [italic] [turned] R,G,B",
    // "text X Y \"..\"" (a horizontal text) or "turned X Y \"..\"", "polygon X Y, X Y, ...",
    // "arc X1 Y1 X2 Y2 X3 Y3 X4 Y4", "move X Y", "line X Y", "rect X1 Y1 X2 Y2", "fill",
    // "picture X Y W H from WxH".
    std::vector<std::string> lines;
    // Every text written, with its anchor and whether the turned font wrote it.
    struct Written {
        bool turned = false;
        std::int32_t x = 0, y = 0;
        std::string text;
        friend bool operator==(const Written&, const Written&) = default;
        friend void PrintTo(const Written& w, std::ostream* os) {
            *os << (w.turned ? "turned " : "text ") << w.x << ' ' << w.y << " \"" << w.text << '"';
        }
    };
    std::vector<Written> written;
    std::int32_t charWidth = 10;
    std::int32_t textHeight = 10;

    void SetPenColor(platform::Rgb color) override {
        pen = color;
        lines.push_back("pen " + Farbe(color));
    }
    void SetBrushColor(platform::Rgb color) override {
        brush = color;
        lines.push_back("brush " + Farbe(color));
    }
    platform::Rgb BrushColor() const override { return brush; }
    void SetFont(const platform::CanvasFont& f) override {
        font = f;
        std::string line = "font " + f.face + ' ' +
                           (f.pixels > 0 ? std::to_string(f.pixels) + "px" : std::to_string(f.points) + "pt");
        if (f.bold) line += " bold";
        if (f.italic) line += " italic";
        if (f.turned) line += " turned";
        lines.push_back(line + ' ' + Farbe(f.color));
    }
    platform::CanvasFont Font() const override { return font; }
    std::int32_t TextWidth(std::string_view text) override { return charWidth * platform::Utf8Length(text); }
    std::int32_t TextHeight(std::string_view) override { return textHeight; }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override {
        lines.push_back((font.turned ? "turned " : "text ") + Punkt({x, y}) + " \"" + std::string(text) +
                        '"');
        written.push_back({font.turned, x, y, std::string(text)});
    }
    void Polygon(std::span<const platform::CanvasPoint> points) override {
        std::string line = "polygon";
        for (std::size_t i = 0; i < points.size(); ++i) line += (i == 0 ? " " : ", ") + Punkt(points[i]);
        lines.push_back(line);
    }
    void Arc(platform::CanvasPoint c1, platform::CanvasPoint c2, platform::CanvasPoint start,
             platform::CanvasPoint end) override {
        lines.push_back("arc " + Punkt(c1) + ' ' + Punkt(c2) + ' ' + Punkt(start) + ' ' + Punkt(end));
    }
    void MoveTo(platform::CanvasPoint p) override { lines.push_back("move " + Punkt(p)); }
    void LineTo(platform::CanvasPoint p) override { lines.push_back("line " + Punkt(p)); }
    void Rectangle(platform::CanvasPoint a, platform::CanvasPoint b) override {
        lines.push_back("rect " + Punkt(a) + ' ' + Punkt(b));
    }
    void FillClipRect() override { lines.push_back("fill"); }
    void StretchPicture(platform::CanvasPoint at, std::int32_t w, std::int32_t h,
                        const platform::RgbPicture& picture) override {
        lines.push_back("picture " + Punkt(at) + ' ' + std::to_string(w) + ' ' + std::to_string(h) +
                        " from " + std::to_string(picture.width) + 'x' + std::to_string(picture.height));
    }

    // Every line, each ended by a line feed (for goldens).
    std::string Text() const {
        std::string out;
        for (const std::string& line : lines) out += line + '\n';
        return out;
    }
    // The lines that start with the prefix ("text ", "polygon" ...), in order.
    std::vector<std::string> Starting(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    platform::Rgb pen = platform::kBlack;
    platform::Rgb brush = platform::kWhite;
    platform::CanvasFont font;

private:
    static std::string Farbe(platform::Rgb c) {
        return std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b);
    }
    static std::string Punkt(platform::CanvasPoint p) {
        return std::to_string(p.x) + ' ' + std::to_string(p.y);
    }
};

// Pictures whose canvas is a recording: every time a picture's pixels are taken (to be written), what it
// shows is kept in `taken`: the lines since its last clip fill (which clears a picture), and its font then.
// The pixels are a white picture of the size.
class RecordingPictures final : public platform::PictureService {
public:
    RecordingPictures() { platform::SetPictures(this); }
    ~RecordingPictures() override { platform::SetPictures(nullptr); }
    RecordingPictures(const RecordingPictures&) = delete;
    RecordingPictures& operator=(const RecordingPictures&) = delete;

    std::unique_ptr<platform::Picture> NewPicture(std::int32_t width, std::int32_t height) override {
        return std::make_unique<Bild>(*this, width, height);
    }
    // A bitmap file's bytes give a white picture of the size in its header; anything else, nothing.
    std::optional<platform::RgbPicture> Decode(std::span<const std::uint8_t> bytes) override {
        if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
        const auto feld = [&](std::size_t at) {
            return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                             static_cast<std::uint32_t>(bytes[at + 3]) << 24);
        };
        const std::int32_t w = feld(18), h = std::abs(feld(22));
        if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
        return platform::RgbPicture{w, h,
                                    std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3, 255)};
    }
    struct Taken {
        std::string drawn;
        platform::CanvasFont font;
    };
    std::vector<Taken> taken;

private:
    class Bild final : public platform::Picture {
    public:
        Bild(RecordingPictures& owner, std::int32_t w, std::int32_t h) : owner_(owner), w_(w), h_(h) {}
        platform::Canvas& GetCanvas() override { return canvas_; }
        platform::RgbPicture Pixels() override {
            std::string drawn;
            for (const std::string& line : canvas_.lines)
                drawn = line == "fill" ? "fill\n" : drawn + line + '\n';
            owner_.taken.push_back({drawn, canvas_.font});
            return {w_, h_, std::vector<std::uint8_t>(static_cast<std::size_t>(w_) * h_ * 3, 255)};
        }

    private:
        RecordingPictures& owner_;
        std::int32_t w_, h_;
        RecordingCanvas canvas_;
    };
};

}  // namespace kv::test
