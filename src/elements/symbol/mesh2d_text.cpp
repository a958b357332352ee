// A plan symbol as canonical text and symbols as an SVG picture.
#include "elements/symbol/mesh2d_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "mesh/core/mesh_export.h"

namespace kv {

namespace {

// Writes plan symbols in two forms, as plain text lines and as an SVG picture. Mesh2DText turns
// one symbol into a complete string in a single call. Mesh2DSvg gathers several: each Add appends
// shapes to body_, widens the bounds through Cover and moves cursor_ down for the next symbol, and
// Document then wraps what has been gathered without changing it. Coordinates in both forms pass
// through Mesh2DZahl. The names below are indexed by slot and must stay in TTextTypes order.
constexpr std::array<std::string_view, kTextTypesCount> kTextTypeNames = {
    "Breite1", "Breite2", "Breite3", "Breite4", "Breite5", "Breite6",      "Breite7",
    "Text1",   "Text2",   "Text3",   "Text4",   "Text5",   "Modellnummer", "Artiklennummer",
};

std::string Punkt(const TAPoint& p) {
    return "(" + Mesh2DZahl(p.X) + "," + Mesh2DZahl(p.Y) + ")";
}

// Text for an XML attribute or element.
std::string XmlText(std::string_view text) {
    // Each character is replaced once in a single pass, so the ampersands written here are not
    // escaped again.
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The margin on each side of the drawing, in plan mm.
constexpr float kSvgRand = 200.0f;
constexpr int kSvgSchrift = 85;  // the font size of the cornice page on screen, in plan mm

}  // namespace

std::string_view TextTypeName(TTextTypes slot) {
    // A value past the last slot raises std::out_of_range instead of reading beyond the table.
    return kTextTypeNames.at(static_cast<std::size_t>(slot));
}

std::string Mesh2DZahl(float value) {
    // The one place that sets the precision, so text and picture write a coordinate alike.
    return FormatMeshNumber(value, 2);
}

std::string Mesh2DText(const TMesh2D& mesh) {
    std::string out = "quads " + std::to_string(mesh.QuadCount) + "\n";
    for (long q = 1; q <= mesh.QuadCount; ++q) {
        out += "  " + std::to_string(q);
        for (const TAPoint& corner : mesh.Quads[q]) out += " " + Punkt(corner);
        out += "\n";
    }
    // The arcs block is left out when there are none, whereas the quads and texts headings are
    // written even for a count of 0.
    if (mesh.ArcCount > 0) {
        out += "arcs " + std::to_string(mesh.ArcCount) + "\n";
        for (long a = 1; a <= mesh.ArcCount; ++a) {
            out += "  " + std::to_string(a);
            for (const TAPoint& p : mesh.Arcs[a].Arc) out += " " + Punkt(p);
            out += " line";
            for (const TAPoint& p : mesh.Arcs[a].Line) out += " " + Punkt(p);
            out += "\n";
        }
    }
    // The text lines are collected apart because their count, known only after the loop, stands
    // before them.
    long used = 0;
    std::string texts;
    for (long k = TTTBreite1; k <= TTTArtiklennummer; ++k) {
        const TText& text = mesh.Texts[k];
        if (text.Text.empty()) continue;
        ++used;
        texts += "  " + std::string(TextTypeName(static_cast<TTextTypes>(k))) + " " + Punkt(text.Pos) +
                 " \"" + text.Text + "\"\n";
    }
    return out + "texts " + std::to_string(used) + "\n" + texts;
}

void Mesh2DSvg::Cover(float x, float y) {
    // A NaN or infinite coordinate would spoil the view box for the whole picture, so it does not
    // enter the bounds.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // The first point sets all four bounds; starting from 0 would pull the origin into every
    // picture.
    if (empty_) {
        minX_ = maxX_ = x;
        minY_ = maxY_ = y;
        empty_ = false;
        return;
    }
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
}

void Mesh2DSvg::Add(const TMesh2D& mesh, std::int32_t height, std::int32_t gap) {
    for (long q = 1; q <= mesh.QuadCount; ++q) {
        body_ += "<polygon points=\"";
        for (long i = 1; i <= 4; ++i) {
            const TAPoint& p = mesh.Quads[q][i];
            const float y = p.Y + cursor_;
            body_ += (i > 1 ? " " : "") + Mesh2DZahl(p.X) + "," + Mesh2DZahl(y);
            Cover(p.X, y);
        }
        body_ += "\"/>\n";
    }
    // A door swing: its leaf, then the arc from start to end counter-clockwise on the page (y down), on the
    // ellipse inside the bounding rectangle.
    for (long a = 1; a <= mesh.ArcCount; ++a) {
        const TArc2D& arc = mesh.Arcs[a];
        // Arc[1] and Arc[2] are opposite corners of the rectangle: (0,0) and (800,800) give the
        // centre (400,400) and radii of 400. The fabs lets the corners come in either order.
        const float cx = (arc.Arc[1].X + arc.Arc[2].X) / 2, cy = (arc.Arc[1].Y + arc.Arc[2].Y) / 2;
        const float rx = std::fabs(arc.Arc[1].X - arc.Arc[2].X) / 2,
                    ry = std::fabs(arc.Arc[1].Y - arc.Arc[2].Y) / 2;
        const double start = std::atan2(arc.Arc[3].Y - cy, arc.Arc[3].X - cx);
        const double end = std::atan2(arc.Arc[4].Y - cy, arc.Arc[4].X - cx);
        // The difference of two atan2 angles can be negative, and fmod keeps the sign, so two full
        // turns are added first. Start 0 and end 90 degrees give -90 + 720 = 630, hence 270: more
        // than half a turn, so the large-arc flag becomes 1.
        const double turn = std::fmod(start - end + 4 * std::numbers::pi, 2 * std::numbers::pi);
        // Writes a point and adds it to the bounds in one step. The calls in the expression below
        // may run in any order, which does not alter the bounds.
        const auto punkt = [&](const TAPoint& p) {
            Cover(p.X, p.Y + cursor_);
            return Mesh2DZahl(p.X) + " " + Mesh2DZahl(p.Y + cursor_);
        };
        body_ += "<path fill=\"none\" stroke=\"black\" stroke-width=\"5\" d=\"M " + punkt(arc.Line[1]) +
                 " L " + punkt(arc.Line[2]) + " M " + punkt(arc.Arc[3]) + " A " + Mesh2DZahl(rx) + " " +
                 Mesh2DZahl(ry) + " 0 " + (turn > std::numbers::pi ? "1" : "0") + " 0 " + punkt(arc.Arc[4]) +
                 "\"/>\n";
    }
    for (const TText& text : mesh.Texts) {
        if (text.Text.empty()) continue;
        const float y = text.Pos.Y + cursor_;
        body_ += "<text x=\"" + Mesh2DZahl(text.Pos.X) + "\" y=\"" + Mesh2DZahl(y) + "\">" +
                 XmlText(text.Text) + "</text>\n";
        Cover(text.Pos.X, y);
    }
    // The step comes from the caller's height and not from the shapes drawn: 600 with a gap of 200
    // puts the next symbol 800 lower.
    cursor_ += static_cast<float>(height) + static_cast<float>(gap);
}

std::string Mesh2DSvg::Document() const {
    // With nothing covered the bounds mean nothing, so a 1 by 1 box at the origin stands in.
    // Otherwise x from 0 to 600 gives a left edge of -200 and a width of 1000.
    const float x = empty_ ? 0.0f : minX_ - kSvgRand;
    const float y = empty_ ? 0.0f : minY_ - kSvgRand;
    const float w = empty_ ? 1.0f : maxX_ - minX_ + 2 * kSvgRand;
    const float h = empty_ ? 1.0f : maxY_ - minY_ + 2 * kSvgRand;
    const std::string box = Mesh2DZahl(x) + " " + Mesh2DZahl(y) + " " + Mesh2DZahl(w) + " " + Mesh2DZahl(h);
    // The view box stays in plan mm while the page size is a tenth of it, so a width of 1000
    // prints as 100 mm. The white rectangle fills the box and comes first, since later shapes are
    // painted over earlier ones.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" +
           box + "\" width=\"" + Mesh2DZahl(w / 10) + "mm\" height=\"" + Mesh2DZahl(h / 10) +
           "mm\">\n<rect x=\"" + Mesh2DZahl(x) + "\" y=\"" + Mesh2DZahl(y) + "\" width=\"" + Mesh2DZahl(w) +
           "\" height=\"" + Mesh2DZahl(h) +
           "\" fill=\"white\"/>\n<g fill=\"black\" font-family=\"Arial, sans-serif\" font-size=\"" +
           std::to_string(kSvgSchrift) + "\" text-anchor=\"middle\" dominant-baseline=\"middle\">\n" + body_ +
           "</g>\n</svg>\n";
}

}  // namespace kv
