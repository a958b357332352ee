// The room outline of the floor plan with its walls, corner blocks and wall objects.
#include "output/symbols/room_symbol.h"

#include "base/checked.h"
#include "base/runtime_error.h"
#include "output/symbols/symbol_pieces.h"

namespace kv {

using namespace symbols;

namespace {

// Adds the piece to the last symbol of the list, or to a new one when the last would pass 255 quads.
void AddTo(std::vector<TMesh2D>& list, const TMesh2D& piece) {
    if (list.back().QuadCount + piece.QuadCount > kMesh2DMaxQuads - 1) {
        list.emplace_back();
        Mesh2DClear(list.back());
    }
    Mesh2DAppend(list.back(), piece);
}

// The door swing of radius r in the object's own frame, by its hinge side and wall.
bool DoorSwing(TArc2D& arc, std::int32_t r, std::uint8_t hinge, std::uint8_t wall) {
    if (hinge >= kAnschlaege.size()) return false;
    const Anschlag& a = kAnschlaege[hinge];
    Arc2DDrehtuer(arc, r, a.blattLaengsX);
    if (a.dreht) RotateArc2D(arc, a.umRadius ? F(r) : 0.0f, 0.0f, a.winkel);
    if (wall >= 2 && wall <= 4) {
        const WandDrehung& w = kWandDrehungen[wall - 1];
        RotateArc2D(arc, w.dxR * F(r), w.dyR * F(r), w.winkel);
    }
    return true;
}

// Each piece of a dashed line moved by (dx, dy) after a turn by the angle.
void Transform(std::vector<TMesh2D>& teile, float dx, float dy, float winkel) {
    for (TMesh2D& teil : teile) Mesh2DTransform(teil, dx, dy, winkel);
}
// Each piece of a dashed line added to the list.
void AddTo(std::vector<TMesh2D>& list, const std::vector<TMesh2D>& teile) {
    for (const TMesh2D& teil : teile) AddTo(list, teil);
}

// One wall object, taken in room coordinates: its symbols appended to the list; a and b are scratch
// lines, each in pieces of at most 255 dashes.
void WallObject(std::vector<TMesh2D>& list, const TDing& ding, std::vector<TMesh2D>& a,
                std::vector<TMesh2D>& b) {
    const std::int32_t ex = ding.width, ez = ding.depth;
    const std::size_t first = list.size();
    list.emplace_back();
    Mesh2DClear(list.back());
    // The cross: a dashed line of the smaller extent, centred, turned by +-45 degrees about the centre.
    const std::int32_t m = ex < ez ? ex : ez;
    Mesh2DStrichlinien(a, m);
    Transform(a, -F(m) / 2, 0.0f, 0.0f);
    b = a;
    Transform(a, F(ex) / 2, F(ez) / 2, 45.0f);
    Transform(b, F(ex) / 2, F(ez) / 2, -45.0f);
    AddTo(list, a);
    AddTo(list, b);
    // The edges y = 0, y = ez, x = 0, x = ex.
    Mesh2DStrichlinien(b, ex);
    AddTo(list, b);
    Transform(b, 0.0f, F(ez), 0.0f);
    AddTo(list, b);
    Mesh2DStrichlinien(b, ez);
    Transform(b, 0.0f, 0.0f, -90.0f);
    AddTo(list, b);
    Transform(b, F(ex), 0.0f, 0.0f);
    AddTo(list, b);
    if (ding.kind == TTOTuer) {
        const std::int32_t r = ding.wall == 1 || ding.wall == 3   ? ex
                               : ding.wall == 2 || ding.wall == 4 ? ez
                                                                  : 0;
        TMesh2D& last = list.back();
        if (last.ArcCount < kMesh2DMaxArcs &&
            DoorSwing(last.Arcs[last.ArcCount + 1], r, ding.hingeSide, ding.wall))
            ++last.ArcCount;
    }
    for (std::size_t k = first; k < list.size(); ++k)
        Mesh2DTransform(list[k], F(ding.sideDistance), F(ding.backDistance), 0.0f);
}

}  // namespace

void Mesh2DStrichlinien(std::vector<TMesh2D>& teile, std::int32_t length) {
    if (length > kStrichlinieMaxLaenge) throw ERangeError();
    teile.resize(1);
    Mesh2DClear(teile.front());
    // The dash Mesh2DRect(20, 5) makes, moved along x step by step and added each time; a line is built
    // for every edge of every wall object, so the dash is kept as a quad rather than a whole symbol. A full
    // piece hands on to the next.
    const float l = F(kStrichLaenge), w = F(kStrichBreite);
    TQuad2D dash;
    dash[1] = {0, 0};
    dash[2] = {0, w};
    dash[3] = {l, w};
    dash[4] = {l, 0};
    teile.back().Quads[++teile.back().QuadCount] = dash;
    for (std::int64_t n = length; n > kStrichLaenge; n -= kStrichAbstand) {
        const std::int64_t step = n > kStrichAbstand + kStrichLaenge ? kStrichAbstand : n - kStrichLaenge;
        for (TAPoint& p : dash) p.X += static_cast<float>(step);
        if (teile.back().QuadCount >= kMesh2DMaxQuads - 1) {
            teile.emplace_back();
            Mesh2DClear(teile.back());
        }
        teile.back().Quads[++teile.back().QuadCount] = dash;
    }
}

void Mesh2DStrichlinie(TMesh2D& symbol, std::int32_t length) {
    std::vector<TMesh2D> teile;
    Mesh2DStrichlinien(teile, length);
    if (teile.size() > 1) throw ERangeError();
    symbol = std::move(teile.front());
}

void Arc2DDrehtuer(TArc2D& arc, std::int32_t r, bool blattLaengsX) {
    const float f = F(r);
    arc.Arc[1] = {-f, -f};
    arc.Arc[2] = {f, f};
    arc.Arc[3] = {f, 0.0f};
    arc.Arc[4] = {0.0f, -f};
    arc.Line[1] = {0.0f, 0.0f};
    arc.Line[2] = blattLaengsX ? TAPoint{f, 0.0f} : TAPoint{0.0f, -f};
}

void Mesh2DRaum(std::vector<TMesh2D>& symbols, const TRaum& room) {
    symbols.clear();
    symbols.reserve(1 + room.Dinge.size());
    symbols.emplace_back();
    TMesh2D& walls = symbols.front();
    Mesh2DClear(walls);
    const std::int32_t w = room.WIDTH, d = room.DEPTH, s = kWandStaerke;
    TMesh2D a, b;
    Mesh2DRect(a, CheckedAdd(w, 2 * s), s);
    Mesh2DTransform(a, -F(s), -F(s), 0.0f);
    Mesh2DAppend(walls, a);  // wall 1
    Mesh2DTransform(a, 0.0f, F(CheckedAdd(d, s)), 0.0f);
    Mesh2DAppend(walls, a);  // wall 3
    Mesh2DRectYX(a, d, s);
    Mesh2DTransform(a, -F(s), 0.0f, 0.0f);
    Mesh2DAppend(walls, a);  // wall 4
    Mesh2DTransform(a, F(CheckedAdd(w, s)), 0.0f, 0.0f);
    Mesh2DAppend(walls, a);  // wall 2

    for (const TRaumEcke& ecke : room.Ecken) {
        if (!ecke.used) continue;
        Mesh2DRect(a, ecke.width, s);
        Mesh2DRect(b, ecke.width, s);
        Mesh2DTransform(b, 0.0f, F(CheckedSub(ecke.depth, s)), 0.0f);
        Mesh2DAppend(a, b);
        Mesh2DRectYX(b, ecke.depth, s);
        Mesh2DAppend(a, b);
        Mesh2DTransform(b, F(CheckedSub(ecke.width, s)), 0.0f, 0.0f);
        Mesh2DAppend(a, b);
        Mesh2DTransform(a, F(ecke.x), F(ecke.z), 0.0f);
        Mesh2DAppend(walls, a);
    }

    std::vector<TMesh2D> linieA, linieB;
    for (const TDing& ding : room.Dinge)
        if (ding.kind != TTONotSet) WallObject(symbols, DingRaumPosition(room, ding), linieA, linieB);
}

}  // namespace kv
