// The one 2D drawing interface: the plans draw through it onto the screen, a printer page, a PDF, a
// picture or a test's recording. Integer device coordinates, y growing downward.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv::platform {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

struct CanvasPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

// A font as the canvas selects it. With `pixels` above 0 the character cell (internal leading
// included) is that many device pixels high, else the font has `points` points.
struct CanvasFont {
    std::string face = "Arial";
    std::int32_t points = 8;
    std::int32_t pixels = 0;
    bool bold = false;
    bool italic = false;
    Rgb color = kBlack;
    // Text runs upward from its anchor and its cells lie right of it (a copy turned by 90 degrees).
    bool turned = false;
    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// An RGB picture: rows top first, three bytes a pixel.
struct RgbPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // The outline colour of polygons, arcs, lines and rectangles (one device pixel wide).
    virtual void SetPenColor(Rgb color) = 0;
    // The fill of polygons, rectangles and the clip fill, and the opaque box behind every text.
    virtual void SetBrushColor(Rgb color) = 0;
    virtual Rgb BrushColor() const = 0;
    virtual void SetFont(const CanvasFont& font) = 0;
    virtual CanvasFont Font() const = 0;

    // The advance of the text along its run and the cell height, in the selected font (UTF-8 text).
    virtual std::int32_t TextWidth(std::string_view text) = 0;
    virtual std::int32_t TextHeight(std::string_view text) = 0;
    // Writes the text on an opaque box in the brush colour, in the font's colour: a horizontal text
    // from its top left corner at (x, y); a turned one upward from (x, y), covering x .. x + height and
    // y - width .. y.
    virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;

    // A closed polygon filled with the brush and outlined with the pen.
    virtual void Polygon(std::span<const CanvasPoint> points) = 0;
    // An arc of the ellipse inside the rectangle of the two corners, from the ray toward `start` to the
    // ray toward `end`, counter-clockwise as the canvas shows it (y down); equal rays draw the whole
    // ellipse. Pen only.
    virtual void Arc(CanvasPoint corner1, CanvasPoint corner2, CanvasPoint start, CanvasPoint end) = 0;
    virtual void MoveTo(CanvasPoint point) = 0;
    // A line from the pen position to the point, which becomes the pen position.
    virtual void LineTo(CanvasPoint point) = 0;
    // The rectangle from the top left corner up to (not including) the bottom right one, filled with
    // the brush and outlined with the pen.
    virtual void Rectangle(CanvasPoint topLeft, CanvasPoint bottomRight) = 0;
    // Fills the clipping rectangle (the whole device when nothing clips) with the brush.
    virtual void FillClipRect() = 0;
    // The picture stretched into the rectangle from the top left corner, width x height.
    virtual void StretchPicture(CanvasPoint topLeft, std::int32_t width, std::int32_t height,
                                const RgbPicture& picture) = 0;
};

// A white picture of a fixed size with its canvas (96 dots an inch).
class Picture {
public:
    virtual ~Picture() = default;
    virtual Canvas& GetCanvas() = 0;
    // What has been drawn so far.
    virtual RgbPicture Pixels() = 0;
};

// Makes pictures. Without a windowing layer there is nothing to draw with: the answer is null.
class PictureService {
public:
    virtual ~PictureService() = default;
    virtual std::unique_ptr<Picture> NewPicture(std::int32_t width, std::int32_t height) = 0;
    // The picture a file's bytes hold (a bitmap, a JPEG ...); nothing when they hold none this service
    // can read. Without a windowing layer nothing is read.
    virtual std::optional<RgbPicture> Decode(std::span<const std::uint8_t> bytes) {
        (void)bytes;
        return std::nullopt;
    }
};

PictureService& GetPictures();
void SetPictures(PictureService* service);  // null restores the default

// The number of characters of UTF-8 text (every byte that does not continue a sequence).
std::int32_t Utf8Length(std::string_view text);

}  // namespace kv::platform
