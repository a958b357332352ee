// The 2D plan symbol of an element.
#include "elements/symbol/mesh2d.h"

#include <numbers>

#include "base/runtime_error.h"
#include "base/vector.h"

namespace kv {

// Builds, moves and joins plan symbols in fixed arrays whose counts say how much is in use.
// Clearing resets only the counts of quads and arcs and leaves their old points behind, while the
// texts have no count and are emptied one by one. The primitives clear their target first, so a
// symbol of several parts is made by building each part in its own mesh, placing it with
// Mesh2DTransform and joining it with Mesh2DAppend. Labels must be set after the primitive, which
// would wipe them.
void Mesh2DClear(TMesh2D& mesh) {
    mesh.QuadCount = 0;
    mesh.ArcCount = 0;
    for (TText& text : mesh.Texts) ClearText2D(text);
}

void RotatePoint2D(TAPoint& point, float dx, float dy, float sine, float cosine) {
    // Both results are formed from the old point before it is overwritten. With sine 1 and cosine
    // 0, (100, 0) becomes (0, -100).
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
    SinCosSingle(angle * std::numbers::pi_v<float> / 180.0f, sine, cosine);
    const auto turn = [&](TAPoint& point) { RotatePoint2D(point, dx, dy, sine, cosine); };
    // The index is wider than the 8-bit count: at 255 quads an 8-bit index would wrap to 0 and the
    // loop would not end.
    for (long q = 1; q <= mesh.QuadCount; ++q)
        for (TAPoint& corner : mesh.Quads[q]) turn(corner);
    for (long a = 1; a <= mesh.ArcCount; ++a) {
        for (TAPoint& point : mesh.Arcs[a].Arc) turn(point);
        for (TAPoint& point : mesh.Arcs[a].Line) turn(point);
    }
    for (TText& text : mesh.Texts) turn(text.Pos);
}

void Mesh2DAppend(TMesh2D& target, const TMesh2D& source) {
    // Both limits are tested before the first copy, which is what keeps the target whole on an
    // error. A 256th quad would wrap the count to 0.
    if (target.QuadCount + source.QuadCount > kMesh2DMaxQuads - 1)
        throw ERangeError("Mesh2DAppend: more than 255 quads");
    if (target.ArcCount + source.ArcCount > kMesh2DMaxArcs)
        throw ERangeError("Mesh2DAppend: more than 20 arcs");
    for (long q = 1; q <= source.QuadCount; ++q) target.Quads[target.QuadCount + q] = source.Quads[q];
    target.QuadCount = static_cast<std::uint8_t>(target.QuadCount + source.QuadCount);
    for (long a = 1; a <= source.ArcCount; ++a) target.Arcs[target.ArcCount + a] = source.Arcs[a];
    target.ArcCount = static_cast<std::uint8_t>(target.ArcCount + source.ArcCount);
    for (long k = TTTBreite1; k <= TTTArtiklennummer; ++k) {
        const TText& text = source.Texts[k];
        if (text.Text.empty()) continue;
        long slot = k;
        // A moved text can take the slot of a later one. If only Breite1 is taken, the source's
        // Breite1 goes to Breite2, and its own Breite2 then moves on to Breite3.
        if (!target.Texts[slot].Text.empty()) {
            slot = TTTBreite1;
            while (slot <= TTTArtiklennummer && !target.Texts[slot].Text.empty()) ++slot;
            if (slot > TTTArtiklennummer) continue;  // no free slot: the text is dropped
        }
        target.Texts[slot] = text;
    }
}

void Mesh2DMirrorX(TMesh2D& mesh) {
    for (long q = 1; q <= mesh.QuadCount; ++q)
        for (TAPoint& corner : mesh.Quads[q]) corner.X = -corner.X;
    for (TText& text : mesh.Texts) text.Pos.X = -text.Pos.X;
}

void Mesh2DSetText(TText& slot, std::string_view text, float x, float y) {
    slot.Text = text;
    slot.Pos = {x, y};
}

namespace {

// Clears the symbol and makes its one quad from four corners.
void Mesh2DQuad(TMesh2D& mesh, TAPoint p1, TAPoint p2, TAPoint p3, TAPoint p4) {
    Mesh2DClear(mesh);
    mesh.QuadCount = 1;
    mesh.Quads[1][1] = p1;
    mesh.Quads[1][2] = p2;
    mesh.Quads[1][3] = p3;
    mesh.Quads[1][4] = p4;
}

float F(std::int32_t size) {
    return static_cast<float>(size);
}

}  // namespace

void Mesh2DRect(TMesh2D& mesh, std::int32_t a, std::int32_t b) {
    Mesh2DQuad(mesh, {0, 0}, {0, F(b)}, {F(a), F(b)}, {F(a), 0});
}

void Mesh2DRectYX(TMesh2D& mesh, std::int32_t a, std::int32_t b) {
    Mesh2DQuad(mesh, {0, 0}, {0, F(a)}, {F(b), F(a)}, {F(b), 0});
}

void Mesh2DParallelogram(TMesh2D& mesh, std::int32_t a, std::int32_t b, std::int32_t c) {
    // With a = 600, b = 300, c = 50 the corners are (0,0), (0,300), (600,350), (600,50).
    Mesh2DQuad(mesh, {0, 0}, {0, F(b)}, {F(a), F(b) + F(c)}, {F(a), F(c)});
}

}  // namespace kv
