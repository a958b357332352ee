// The 2D plan symbol of an element.
#include "elements/core/mesh2d.h"

#include <numbers>

#include "base/runtime_error.h"
#include "base/vector.h"
#include "storage/length_format.h"

namespace kv {

// Makes flat plan symbols and moves, scales, mirrors and joins them. A primitive clears the symbol
// it is given and writes one quad; a compound shape starts with a primitive, then builds further
// parts in a local symbol, moves them into place and appends them. That order matters, since a
// primitive called on a half-made symbol would wipe it. Whole-symbol transform, scale and mirror
// reach their points through one shared walk, so a new kind of point has to be added there.
void Mesh2DClear(TMesh2D& mesh) {
    mesh.QuadCount = 0;
    mesh.ArcCount = 0;
    for (TText& text : mesh.Texts) ClearText2D(text);
}

void RotatePoint2D(TAPoint& point, float dx, float dy, float sine, float cosine) {
    const float x = point.X * cosine + point.Y * sine + dx;
    const float y = point.Y * cosine - point.X * sine + dy;
    // Written only after both results are known, because y still needs the old X. With sine 1 and
    // cosine 0, (10, 0) turns to (0, -10).
    point = {x, y};
}

void ClearText2D(TText& text) {
    text.Text.clear();
    text.Pos = {};
}

namespace {

void SinCosDegrees(float angle, float& sine, float& cosine) {
    SinCosSingle(angle * std::numbers::pi_v<float> / 180.0f, sine, cosine);
}

// Applies f to every used quad corner, every point of every used arc and all 14 text positions.
template <typename F>
void ForEachPoint(TMesh2D& mesh, F&& f) {
    // The counter is wider than the 8-bit count: at 255 quads an 8-bit counter would wrap to 0 and
    // the loop would not end.
    for (long q = 1; q <= mesh.QuadCount; ++q)
        for (TAPoint& corner : mesh.Quads[q]) f(corner);
    for (long a = 1; a <= mesh.ArcCount; ++a) {
        for (TAPoint& point : mesh.Arcs[a].Arc) f(point);
        for (TAPoint& point : mesh.Arcs[a].Line) f(point);
    }
    for (TText& text : mesh.Texts) f(text.Pos);
}

}  // namespace

void RotatePoint2D(TAPoint& point, float dx, float dy, float angle) {
    float sine = 0.0f, cosine = 0.0f;
    SinCosDegrees(angle, sine, cosine);
    RotatePoint2D(point, dx, dy, sine, cosine);
}

void ScalePoint2D(TAPoint& point, float factor) {
    point = {point.X * factor, point.Y * factor};
}

void ScaleText2D(TText& text, float factor) {
    ScalePoint2D(text.Pos, factor);
}

void RotateText2D(TText& text, float dx, float dy, float angle) {
    RotatePoint2D(text.Pos, dx, dy, angle);
}

void ScaleArc2D(TArc2D& arc, float factor) {
    for (TAPoint& point : arc.Arc) ScalePoint2D(point, factor);
    for (TAPoint& point : arc.Line) ScalePoint2D(point, factor);
}

void RotateArc2D(TArc2D& arc, float dx, float dy, float angle) {
    float sine = 0.0f, cosine = 0.0f;
    SinCosDegrees(angle, sine, cosine);
    for (TAPoint& point : arc.Arc) RotatePoint2D(point, dx, dy, sine, cosine);
    for (TAPoint& point : arc.Line) RotatePoint2D(point, dx, dy, sine, cosine);
}

void ClearPoint2D(TAPoint& point) {
    point = {};
}

void Point2DToVector(const TAPoint& point, TVector& out) {
    out = {point.X, 0.0f, point.Y};
}

void Mesh2DTransform(TMesh2D& mesh, float dx, float dy, float angle) {
    // The 8-bit count can hold more than the 20 places there are. Checking first means no quad has
    // moved yet when a bad arc count is found.
    if (mesh.ArcCount > kMesh2DMaxArcs) throw ERangeError("Mesh2DTransform: more than 20 arcs");
    float sine = 0.0f, cosine = 0.0f;
    SinCosDegrees(angle, sine, cosine);
    ForEachPoint(mesh, [&](TAPoint& point) { RotatePoint2D(point, dx, dy, sine, cosine); });
}

void Mesh2DScale(TMesh2D& mesh, float factor) {
    if (mesh.ArcCount > kMesh2DMaxArcs) throw ERangeError("Mesh2DScale: more than 20 arcs");
    ForEachPoint(mesh, [&](TAPoint& point) { ScalePoint2D(point, factor); });
}

void Mesh2DPlace(TMesh2D& mesh, const T3DObject& pose) {
    Mesh2DTransform(mesh, pose.Coord.x, pose.Coord.z, pose.gier);
}

void Mesh2DQuadPoints(const TMesh2D& mesh, TIntPoint2D (&out)[4], std::uint8_t n) {
    const TQuad2D& quad = mesh.Quads[n];
    for (int i = 0; i < 4; ++i) out[i] = {CheckedRound(quad[i + 1].X), CheckedRound(quad[i + 1].Y)};
}

void Mesh2DAppend(TMesh2D& target, const TMesh2D& source) {
    // Both counts are checked before the first copy. The sum is compared as int: 200 + 56 gives
    // 256, which the 8-bit count would store as 0.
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
        // Slots fill while the loop runs, so one displaced text can displace the next: with only
        // TTTBreite1 taken in the target, the source's TTTBreite1 goes to TTTBreite2 and its
        // TTTBreite2 then to TTTBreite3.
        if (!target.Texts[slot].Text.empty()) {
            slot = TTTBreite1;
            while (slot <= TTTArtiklennummer && !target.Texts[slot].Text.empty()) ++slot;
            if (slot > TTTArtiklennummer) continue;  // no free slot: the text is dropped
        }
        target.Texts[slot] = text;
    }
}

void Mesh2DMirrorX(TMesh2D& mesh) {
    if (mesh.ArcCount > kMesh2DMaxArcs) throw ERangeError("Mesh2DMirrorX: more than 20 arcs");
    ForEachPoint(mesh, [](TAPoint& point) { point.X = -point.X; });
    for (long a = 1; a <= mesh.ArcCount; ++a) std::swap(mesh.Arcs[a].Arc[3], mesh.Arcs[a].Arc[4]);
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
    Mesh2DQuad(mesh, {0, 0}, {0, F(b)}, {F(a), F(b) + F(c)}, {F(a), F(c)});
}

void Mesh2DWand(TMesh2D& mesh, std::int32_t a, std::int32_t b) {
    Mesh2DRect(mesh, a, b);
}

void Mesh2DSchiebetuer(TMesh2D& mesh, std::int32_t w, std::int32_t d, bool left, bool right) {
    std::int32_t front = w;
    if (left) front = CheckedSub(front, 50);
    if (right) front = CheckedSub(front, 50);
    Mesh2DRect(mesh, front, d);
    const float half = F(d) / 2.0f;
    if (left) {
        // Done before the arrow is appended, or the arrow would move as well. With w 1000 and both
        // arrows, the front is 900 long and ends up from x 50 to 950.
        Mesh2DTransform(mesh, 50.0f, 0.0f, 0.0f);
        TMesh2D arrow;
        Mesh2DQuad(arrow, {0, half}, {50, half - 30}, {50, half + 30}, {0, half});
        Mesh2DAppend(mesh, arrow);
    }
    if (right) {
        TMesh2D arrow;
        Mesh2DQuad(arrow, {F(w), half}, {F(w) - 50, half - 30}, {F(w) - 50, half + 30}, {F(w), half});
        Mesh2DAppend(mesh, arrow);
    }
}

void Mesh2DDrehtuerOffen(TMesh2D& mesh, std::int32_t a, std::int32_t b) {
    Mesh2DRect(mesh, a, b);
    // At -50 degrees the sine is about -0.766 and the cosine 0.643, so the far end (a, 0) goes to
    // about (0.643a + b, 0.766a). The shift by b makes up for the thickness swinging toward -X:
    // (0, b) lands at x 0.234b instead of -0.766b.
    Mesh2DTransform(mesh, F(b), 0.0f, -50.0f);
}

void Mesh2DDrehtuerOffenGespiegelt(TMesh2D& mesh, std::int32_t a, std::int32_t b) {
    Mesh2DRect(mesh, a, b);
    // The cosine is negative here, which sends the free end toward -X; the shift by b in Y keeps
    // the corner (0, b) at a positive Y, about 0.357b.
    Mesh2DTransform(mesh, F(b), F(b), -130.0f);
}

namespace {

// The two leaves of a folding door; the second leaf reaches toward -Y (dy = b - h) or +Y (dy = 0) from
// the first one's far end, then the whole door opens like a hinged leaf.
void Falttuer(TMesh2D& mesh, std::int32_t a, std::int32_t b, bool gespiegelt) {
    const std::int32_t h = a / 2;
    Mesh2DRect(mesh, h, b);
    TMesh2D second;
    Mesh2DRectYX(second, h, b);
    // The second leaf stands across the first and overlaps its end by the thickness. With a 1000
    // and b 20 the first covers x 0..500, the second x 480..500 and y -480..20, or y 0..500 when
    // mirrored.
    Mesh2DTransform(second, F(CheckedSub(h, b)), gespiegelt ? 0.0f : F(CheckedSub(b, h)), 0.0f);
    Mesh2DAppend(mesh, second);
    Mesh2DTransform(mesh, F(b), gespiegelt ? F(b) : 0.0f, gespiegelt ? -130.0f : -50.0f);
}

}  // namespace

void Mesh2DFalttuerOffen(TMesh2D& mesh, std::int32_t a, std::int32_t b) {
    Falttuer(mesh, a, b, false);
}

void Mesh2DFalttuerOffenGespiegelt(TMesh2D& mesh, std::int32_t a, std::int32_t b) {
    Falttuer(mesh, a, b, true);
}

void Mesh2DMasslinie(TMesh2D& mesh, std::int32_t a) {
    Mesh2DRect(mesh, a, 5);
    // The spaces also keep the text from being empty, so the slot counts as used. The middle is a
    // whole division: 905 gives 452.
    Mesh2DSetText(mesh.Texts[TTTBreite1], " " + FormatLength(a, true) + " ", F(a / 2), 0.0f);
    TMesh2D tick;
    Mesh2DRectYX(tick, 180, 5);
    Mesh2DTransform(tick, 0.0f, -90.0f, 0.0f);
    Mesh2DAppend(mesh, tick);
    // The same tick serves again: it already runs from y -90 to 90, so only the move along X is
    // left.
    Mesh2DTransform(tick, F(a), 0.0f, 0.0f);
    Mesh2DAppend(mesh, tick);
}

void Mesh2DMasskette(TMesh2D& mesh, std::int32_t a, std::int32_t b, std::int32_t c) {
    Mesh2DClear(mesh);
    TMesh2D line;
    // Each segment's text goes into its own slot, whatever slot appending would choose.
    const auto add = [&](std::int32_t length, std::int32_t start, TTextTypes slot) {
        Mesh2DMasslinie(line, length);
        Mesh2DTransform(line, F(start), 0.0f, 0.0f);
        TText text = line.Texts[TTTBreite1];
        // Emptied before appending, else the text could land in a second slot: with a left out,
        // b's text would stand in both TTTBreite1 and TTTBreite2.
        ClearText2D(line.Texts[TTTBreite1]);
        Mesh2DAppend(mesh, line);
        if (length < 400) text.Pos.Y -= 125.0f;
        mesh.Texts[slot] = text;
    };
    if (a > 10) add(a, 0, TTTBreite1);
    // Starts are reckoned from the given lengths, drawn or not: with a 8 and b 500, b still starts
    // at x 8.
    if (b > 0) add(b, a, TTTBreite2);
    if (c > 10) add(c, CheckedAdd(a, b), TTTBreite3);
}

}  // namespace kv
