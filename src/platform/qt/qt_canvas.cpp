// The 2D drawing interface over QPainter, and the QImage pictures.
#include "platform/qt/qt_canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kv::platform {
namespace {

QColor Farbe(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The length is passed on, so the text needs no terminating null; its bytes are read as UTF-8.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// 96 dots an inch, as a bitmap of the screen has.
constexpr int kPunkteJeMeter = 3780;

// The parametric angle (degrees, counter-clockwise on the y-down canvas) of the ray from the ellipse's
// centre toward a point, as Qt's arcs count it.
double Winkel(const QRectF& box, CanvasPoint p) {
    // The floor of 0.5 keeps a flat box from causing a division by zero.
    const double rx = std::max(box.width() / 2.0, 0.5);
    const double ry = std::max(box.height() / 2.0, 0.5);
    const double dx = (p.x - box.center().x()) / rx;
    const double dy = (p.y - box.center().y()) / ry;
    // dy is negated because y grows downward on the canvas while angles count counter-clockwise.
    // In a box 20 wide and 10 high at the origin, the point (10, 0) gives dx 0 and dy -1, hence 90
    // degrees, the top.
    return std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Gives metrics_ its first value; TextHeight and TextOut use it without a check.
    SetFont(CanvasFont{});
}

// Only noted here, as the brush colour is: the drawing methods hand the colours they need to the
// painter on each call.
void QtCanvas::SetPenColor(Rgb color) {
    penColor_ = color;
}

void QtCanvas::SetBrushColor(Rgb color) {
    brush_ = color;
}

void QtCanvas::SetFont(const CanvasFont& font) {
    // The colour is drawn with the pen; only a change of the typeface makes a new Qt font.
    if (metrics_ && font.face == font_.face && font.points == font_.points && font.pixels == font_.pixels &&
        font.bold == font_.bold && font.italic == font_.italic) {
        // Colour and turned may still differ, so the new font is taken over, while qfont_,
        // metrics_ and fontKey_ stay valid.
        font_ = font;
        return;
    }
    font_ = font;
    qfont_ = QFont(Text(font.face));
    qfont_.setBold(font.bold);
    qfont_.setItalic(font.italic);
    if (font.pixels > 0) {
        // Qt sizes the em; the cell (the line height) is what the canvas font names.
        qfont_.setPixelSize(font.pixels);
        // The size is scaled by wanted over measured height: 20 pixels asked for and 24 measured
        // give 20 * 20 / 24, rounded to 17.
        const int zelle = QFontMetrics(qfont_, painter_.device()).height();
        if (zelle > 0 && zelle != font.pixels)
            qfont_.setPixelSize(
                std::max(1, static_cast<int>(std::lround(double(font.pixels) * font.pixels / zelle))));
    } else {
        // Qt accepts only point sizes above zero.
        qfont_.setPointSize(std::max(1, font.points));
    }
    painter_.setFont(qfont_);
    // Measured for the painter's device, since its resolution decides how many pixels a point size
    // takes; it must follow the last change to qfont_.
    metrics_.emplace(qfont_, painter_.device());
    // The separators keep neighbouring numbers apart: 1 and 12 must not give the same key as 11
    // and 2. Colour and turned are left out because they do not change the shaping.
    fontKey_ = font.face + '\x1f' + std::to_string(font.points) + '\x1f' + std::to_string(font.pixels) +
               (font.bold ? "b" : "") + (font.italic ? "i" : "") + '\x1f';
}

// Looks the text up under the font's key and lays it out only on a miss. The reference holds until
// the table is cleared, which a later call may do, so use it before shaping another text.
const QtCanvas::Shaped& QtCanvas::Shape(std::string_view text) {
    // A canvas that lives long (a print job of many pages) starts its table anew now and then.
    constexpr std::size_t kMostTexts = 8192;
    std::string schluessel = fontKey_;
    schluessel.append(text);
    if (const auto it = shaped_.find(schluessel); it != shaped_.end()) return it->second;
    // Emptied before the new entry goes in, so that the entry returned below survives.
    if (shaped_.size() >= kMostTexts) shaped_.clear();
    const QString s = Text(text);
    QTextLayout layout(s, qfont_, painter_.device());
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    Shaped shaped;
    if (line.isValid()) {
        // The line is given all the characters, so the text is not wrapped at some width.
        line.setNumColumns(static_cast<int>(s.size()));
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    // The advance with trailing blanks, rounded as the font's metrics round it.
    if (line.isValid()) shaped.width = static_cast<int>(std::lround(line.horizontalAdvance()));
    shaped.glyphs = layout.glyphRuns();
    return shaped_.emplace(std::move(schluessel), std::move(shaped)).first->second;
}

std::int32_t QtCanvas::TextWidth(std::string_view text) {
    return Shape(text).width;
}

std::int32_t QtCanvas::TextHeight(std::string_view) {
    // The height depends on the font alone, so the text plays no part.
    return metrics_->height();
}

void QtCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    const Shaped& shaped = Shape(text);
    painter_.setPen(Farbe(font_.color));
    if (!font_.turned) {
        // The runs stand on the line's baseline, one ascent below the line's top.
        painter_.fillRect(QRect(x, y, shaped.width, metrics_->height()), Farbe(brush_));
        for (const QGlyphRun& run : shaped.glyphs) painter_.drawGlyphRun(QPointF(x, y), run);
        return;
    }
    // Saved and restored around the turn, or everything drawn later would be moved and rotated
    // too.
    painter_.save();
    painter_.translate(x, y);
    // A quarter turn counter-clockwise makes the text run upward from (x, y). A text 40 wide and
    // 12 high covers x to x + 12 and y - 40 to y.
    painter_.rotate(-90.0);
    painter_.fillRect(QRect(0, 0, shaped.width, metrics_->height()), Farbe(brush_));
    for (const QGlyphRun& run : shaped.glyphs) painter_.drawGlyphRun(QPointF(0, 0), run);
    painter_.restore();
}

void QtCanvas::Polygon(std::span<const CanvasPoint> points) {
    QPolygon polygon;
    for (const CanvasPoint& p : points) polygon << QPoint(p.x, p.y);
    // A width of 0 is Qt's cosmetic pen, which stays one pixel wide under any scaling of the
    // painter.
    painter_.setPen(QPen(Farbe(penColor_), 0));
    painter_.setBrush(Farbe(brush_));
    painter_.drawPolygon(polygon);
}

void QtCanvas::Arc(CanvasPoint corner1, CanvasPoint corner2, CanvasPoint start, CanvasPoint end) {
    // The corners may come in any order; the box is built from the smaller and larger coordinates.
    const QRectF box(QPointF(std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y)),
                     QPointF(std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y)));
    const double von = Winkel(box, start);
    // The arc runs counter-clockwise from start to end, so the span must be positive: from 90 to 0
    // degrees gives -90, which becomes 270. Equal angles give the full ellipse.
    double spanne = Winkel(box, end) - von;
    while (spanne <= 0.0) spanne += 360.0;
    painter_.setPen(QPen(Farbe(penColor_), 0));
    painter_.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: 90 degrees are 1440.
    painter_.drawArc(box, static_cast<int>(std::lround(von * 16.0)),
                     static_cast<int>(std::lround(spanne * 16.0)));
}

void QtCanvas::LineTo(CanvasPoint point) {
    painter_.setPen(QPen(Farbe(penColor_), 0));
    painter_.drawLine(QPoint(pen_.x, pen_.y), QPoint(point.x, point.y));
    // The end becomes the next start, so successive calls draw a connected line after one MoveTo.
    pen_ = point;
}

void QtCanvas::Rectangle(CanvasPoint topLeft, CanvasPoint bottomRight) {
    painter_.setPen(QPen(Farbe(penColor_), 0));
    painter_.setBrush(Farbe(brush_));
    // The bottom right corner lies outside the figure. Qt's outline reaches one pixel beyond the
    // rectangle's size, hence the -1: corners (0, 0) and (10, 10) cover pixels 0 to 9.
    painter_.drawRect(
        QRect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x - 1, bottomRight.y - topLeft.y - 1));
}

void QtCanvas::FillClipRect() {
    const QRect ganz(0, 0, painter_.device()->width(), painter_.device()->height());
    // Rounded outward, so that partly covered pixels at the clip's edge are filled too.
    const QRect feld = painter_.hasClipping() ? painter_.clipBoundingRect().toAlignedRect() : ganz;
    painter_.fillRect(feld, Farbe(brush_));
}

void QtCanvas::StretchPicture(CanvasPoint topLeft, std::int32_t width, std::int32_t height,
                              const RgbPicture& picture) {
    // QImage will read the buffer directly, so its size must match exactly or the drawing could
    // run past its end.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height * 3)
        return;
    // Borrows the pixels without copying them, which is enough until drawImage returns. The row
    // length is given because these rows are packed: 5 pixels take 15 bytes, where Qt would assume
    // 16.
    const QImage bild(picture.pixels.data(), picture.width, picture.height, picture.width * 3,
                      QImage::Format_RGB888);
    painter_.drawImage(QRect(topLeft.x, topLeft.y, width, height), bild);
}

QtPicture::QtPicture(std::int32_t width, std::int32_t height) : image_(width, height, QImage::Format_RGB32) {
    // The resolution is set before the painter and canvas exist, because the canvas measures its
    // first font against it.
    image_.setDotsPerMeterX(kPunkteJeMeter);
    image_.setDotsPerMeterY(kPunkteJeMeter);
    // A new QImage holds undefined pixels until it is filled.
    image_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&image_);
    canvas_ = std::make_unique<QtCanvas>(*painter_);
}

QtPicture::~QtPicture() {
    // The canvas refers to the painter and the painter to the image, so they are let go in that
    // order.
    canvas_.reset();
    painter_->end();
}

RgbPicture QtPicture::Pixels() {
    const QImage rgb = image_.convertToFormat(QImage::Format_RGB888);
    RgbPicture out;
    out.width = rgb.width();
    out.height = rgb.height();
    const std::size_t zeile = static_cast<std::size_t>(out.width) * 3;
    out.pixels.resize(zeile * static_cast<std::size_t>(out.height));
    // Copied row by row because QImage pads its rows to four bytes, while RgbPicture packs them.
    for (int y = 0; y < out.height; ++y)
        std::copy_n(rgb.constScanLine(y), zeile, out.pixels.data() + zeile * static_cast<std::size_t>(y));
    return out;
}

std::unique_ptr<Picture> QtPictureService::NewPicture(std::int32_t width, std::int32_t height) {
    // A plain QCoreApplication does not suffice, and without any application the cast gives null
    // as well; callers must expect a null picture.
    if (width <= 0 || height <= 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return std::make_unique<QtPicture>(width, height);
}

std::optional<RgbPicture> QtPictureService::Decode(std::span<const std::uint8_t> bytes) {
    QImage bild;
    // Qt recognises the image format from the bytes themselves; unknown or damaged data gives
    // nullopt.
    if (bytes.empty() || !bild.loadFromData(bytes.data(), static_cast<int>(bytes.size())))
        return std::nullopt;
    bild = bild.convertToFormat(QImage::Format_RGB888);
    RgbPicture picture{bild.width(), bild.height(), {}};
    picture.pixels.reserve(static_cast<std::size_t>(bild.width()) * bild.height() * 3);
    for (int y = 0; y < bild.height(); ++y) {
        const uchar* zeile = bild.constScanLine(y);
        picture.pixels.insert(picture.pixels.end(), zeile,
                              zeile + static_cast<std::ptrdiff_t>(bild.width()) * 3);
    }
    return picture;
}

void EnsureOffscreenApplication() {
    // Any application object counts here, even one without a GUI.
    if (QCoreApplication::instance()) return;
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 3;
    static char name[] = "kavento-pictures";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, platformOption, offscreen, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

}  // namespace kv::platform
