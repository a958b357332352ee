// The 2D plan symbol of an element.
#include "elements/mesh2d.h"

#include <numbers>

#include "base/vector.h"

namespace kv {

// Empties a 2D plan symbol or turns and shifts it as a whole; quads and arcs are counted from 1
// and cleared by resetting their counts, while texts have no count and are each cleared and moved.
void Mesh2DClear(TMesh2D& mesh) {
    mesh.QuadCount = 0;
    mesh.ArcCount = 0;
    for (TText& text : mesh.Texts) ClearText2D(text);
}

// Turns about the origin first, then shifts. Positive angles turn clockwise with y pointing up: at
// 90 degrees (1, 0) becomes (0, -1).
void RotatePoint2D(TAPoint& point, float dx, float dy, float sine, float cosine) {
    // Kept in a local because the next line still needs the old point.X.
    const float x = point.X * cosine + point.Y * sine + dx;
    const float y = point.Y * cosine - point.X * sine + dy;
    point = {x, y};
}

void ClearText2D(TText& text) {
    text.Text.clear();
    text.Pos = {};
}

void Mesh2DTransform(TMesh2D& mesh, float dx, float dy, float angle) {
    float sine = 0.0f, cosine = 0.0f;
    // The angle arrives in degrees and is converted to radians here; one sine and cosine pair
    // serves all points.
    SinCosSingle(angle * std::numbers::pi_v<float> / 180.0f, sine, cosine);
    const auto turn = [&](TAPoint& point) { RotatePoint2D(point, dx, dy, sine, cosine); };
    for (long q = 1; q <= mesh.QuadCount; ++q)
        for (TAPoint& corner : mesh.Quads[q]) turn(corner);
    for (long a = 1; a <= mesh.ArcCount; ++a) {
        for (TAPoint& point : mesh.Arcs[a].Arc) turn(point);
        for (TAPoint& point : mesh.Arcs[a].Line) turn(point);
    }
    for (TText& text : mesh.Texts) turn(text.Pos);
}

}  // namespace kv
