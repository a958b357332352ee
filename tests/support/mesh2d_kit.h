// Plan symbols in tests: the box around a symbol's used quads and its used text slots, compared to
// a hundredth of a millimetre.
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "elements/core/mesh2d.h"
#include "elements/symbol/mesh2d_text.h"

namespace kv::test {

inline bool Near2D(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// The box around the used quads' corners; all 0 for a symbol without quads.
struct Box2D {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    friend bool operator==(const Box2D& a, const Box2D& b) {
        return Near2D(a.minX, b.minX) && Near2D(a.minY, b.minY) && Near2D(a.maxX, b.maxX) &&
               Near2D(a.maxY, b.maxY);
    }
    friend void PrintTo(const Box2D& b, std::ostream* os) {
        *os << "x " << b.minX << ".." << b.maxX << " y " << b.minY << ".." << b.maxY;
    }
};

// The box around one quad's corners.
inline Box2D QuadBox(const TQuad2D& quad) {
    Box2D box{quad[1].X, quad[1].Y, quad[1].X, quad[1].Y};
    for (const TAPoint& p : quad) {
        box.minX = std::min(box.minX, p.X);
        box.maxX = std::max(box.maxX, p.X);
        box.minY = std::min(box.minY, p.Y);
        box.maxY = std::max(box.maxY, p.Y);
    }
    return box;
}

inline Box2D QuadBox(const TMesh2D& mesh) {
    if (mesh.QuadCount == 0) return {};
    Box2D box = QuadBox(mesh.Quads[1]);
    for (long q = 2; q <= mesh.QuadCount; ++q) {
        const Box2D b = QuadBox(mesh.Quads[q]);
        box = {std::min(box.minX, b.minX), std::min(box.minY, b.minY), std::max(box.maxX, b.maxX),
               std::max(box.maxY, b.maxY)};
    }
    return box;
}

// One used text slot.
struct Text2D {
    TTextTypes slot;
    std::string text;
    float x = 0, y = 0;
    friend bool operator==(const Text2D& a, const Text2D& b) {
        return a.slot == b.slot && a.text == b.text && Near2D(a.x, b.x) && Near2D(a.y, b.y);
    }
    friend void PrintTo(const Text2D& t, std::ostream* os) {
        *os << TextTypeName(t.slot) << " \"" << t.text << "\" at (" << t.x << "," << t.y << ")";
    }
};

// Two quads whose corners lie within a hundredth of a millimetre.
inline bool NearQuad(const TQuad2D& a, const TQuad2D& b) {
    for (long i = 1; i <= 4; ++i)
        if (!Near2D(a[i].X, b[i].X) || !Near2D(a[i].Y, b[i].Y)) return false;
    return true;
}

// The quads of a shape that `make` draws into a cleared symbol, turned by angle and moved by (dx, dy):
// what a builder adds for one piece, to compare with NearQuad.
template <typename Make>
std::vector<TQuad2D> PlacedQuads(Make&& make, float dx, float dy, float angle = 0.0f) {
    TMesh2D piece;
    make(piece);
    Mesh2DTransform(piece, dx, dy, angle);
    std::vector<TQuad2D> out;
    for (long q = 1; q <= piece.QuadCount; ++q) out.push_back(piece.Quads[q]);
    return out;
}

// The pieces of one builder step after another (a test brings it in with `using test::operator+`).
inline std::vector<TQuad2D> operator+(std::vector<TQuad2D> a, const std::vector<TQuad2D>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The door symbols of thickness 16, as shape makers for PlacedQuads.
inline auto Dreh(std::int32_t a) {
    return [a](TMesh2D& m) { Mesh2DDrehtuerOffen(m, a, 16); };
}
inline auto DrehG(std::int32_t a) {
    return [a](TMesh2D& m) { Mesh2DDrehtuerOffenGespiegelt(m, a, 16); };
}
inline auto Falt(std::int32_t a) {
    return [a](TMesh2D& m) { Mesh2DFalttuerOffen(m, a, 16); };
}
inline auto FaltG(std::int32_t a) {
    return [a](TMesh2D& m) { Mesh2DFalttuerOffenGespiegelt(m, a, 16); };
}

// Whether quads first.. of the mesh are the given ones, in order.
inline bool HasQuadsAt(const TMesh2D& mesh, long first, const std::vector<TQuad2D>& quads) {
    if (first < 1 || first + static_cast<long>(quads.size()) - 1 > mesh.QuadCount) return false;
    for (std::size_t i = 0; i < quads.size(); ++i)
        if (!NearQuad(mesh.Quads[first + static_cast<long>(i)], quads[i])) return false;
    return true;
}

// The used slots in slot order.
inline std::vector<Text2D> UsedTexts(const TMesh2D& mesh) {
    std::vector<Text2D> out;
    for (long k = TTTBreite1; k <= TTTArtiklennummer; ++k) {
        const TText& t = mesh.Texts[k];
        if (!t.Text.empty()) out.push_back({static_cast<TTextTypes>(k), t.Text, t.Pos.X, t.Pos.Y});
    }
    return out;
}

}  // namespace kv::test
