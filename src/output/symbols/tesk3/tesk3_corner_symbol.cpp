// The Tesk3 corner wardrobes and angled units: the slanted fronts, the corner constructions of series
// 7 and 70 from the row's millimetre values and of the other series from the corner measures, the
// adjusting corner unit, the two-door corner wardrobe and the corner wardrobe of type 5.
#include <cmath>

#include "base/checked.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "output/symbols/tesk3/tesk3_symbol_pieces.h"
#include "output/symbols/tesk3/tesk3_symbol_tables.h"
#include "output/symbols/tesk3/tesk3_symbols.h"

namespace kv {

using namespace symbols;
using namespace symbols::tesk3;

namespace {

// The diagonal leaf of a corner wardrobe: 1.4 times the open side, to the nearest (ties to even).
std::int32_t DiagonalLeaf(std::int32_t side) {
    // The factor stays just under the square root of 2, so the leaf is slightly shorter than a
    // true 45 degree diagonal: a side of 500 gives 700 instead of about 707.
    return CheckedRound(static_cast<double>(side) * 1.4);
}

// The corner wardrobe of series 7 and 70, from the row's millimetre values.
void MirekTesk5Eckschrank(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t r) {
    // The back is w1 long and the right side w2; d1 is the depth at the left side and d2 the
    // length of the front board at the right. The open side between them is w1 - d2.
    const std::int32_t w1 = WidthValue(row), w2 = row.Breite2(), d1 = DepthValue(row), d2 = row.Tiefe2();
    const std::int32_t d21 = GD(row.TiefeN(), 21);
    const float x = F(Reduced(d1, r)) / 2 + 40;
    SetLabel(symbol, TTTBreite1, w1, x, F(d2) / 2 - 150);
    SetNumbers(symbol, row, x, F(d2) / 2, F(d2) / 2 + 150);

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(w1, T));
    Piece(symbol, scratch, F(w1 - 16), 0, RectYX(Reduced(w2, r), T));
    // The left side runs 16 past the line where the slanted front starts, so it also covers the
    // end of that board.
    Piece(symbol, scratch, 0, 0, RectYX(Reduced(d1 + 16, r), T));
    // The right front board closes the right side, which is w2 long.
    Piece(symbol, scratch, F(w1 - d2), F(Reduced(w2 - 16, r)), Rect(d2, T));
    // The slant has to end where the right front board begins. With w1 and w2 1000 and d1 and d2
    // 380 it rises 604 over a length of 620, from y 380 to 984, which is w2 - 16. The reduction
    // shifts both ends alike and so stays out of the rise.
    Piece(symbol, scratch, 0, F(Reduced(d1, r)), Parallelogram(w1 - d2, T, w2 - d1 - 16));

    const std::int32_t l = DiagonalLeaf(w1 - d2);
    switch (row.TuerenAnzahl()) {
        case 2:
            // A single leaf is drawn only for door kind 1; the pair of code 12 below is drawn for
            // every kind.
            if (row.TuerenArt() == 1) AddLeaf(symbol, Leaf::Dreh, l, 16, F(Reduced(d21 - 32, r)), -45);
            break;
        case 3:
            // This leaf does not follow the reduction before the final move.
            if (row.TuerenArt() == 1) AddLeaf(symbol, Leaf::DrehGespiegelt, l, F(w1 - d2), F(w2 - 16), -45);
            break;
        case 12:
            // The two halves stand at -35 and -55 degrees, 10 degrees to either side of the -45
            // used for a single leaf.
            AddLeaf(symbol, Leaf::Dreh, l / 2, 0, F(Reduced(d21 - 32, r)), -35);
            AddLeaf(symbol, Leaf::DrehGespiegelt, l / 2, F(w1 - d2), F(Reduced(w2 - 16, r)), -55);
            break;
        default:
            break;
    }
}

// The corner wardrobe of the other series, from the corner measures of its depth code.
void MassEckschrank(TMesh2D& symbol, const TTesk3DataEntry& row, bool flag, std::int32_t r) {
    const std::int32_t code = row.TiefeN();
    // The flag chooses the pair of corner measures, c for the back and d for the right side, and
    // with them whether the label shows the width or the depth value.
    const std::int32_t c = GD(code, flag ? 33 : 31), d = GD(code, flag ? 34 : 32);
    const std::int32_t d27 = GD(code, 27), d21 = GD(code, 21);
    const float x = F(Reduced(c, r)) / 2;
    SetLabel(symbol, TTTBreite1, flag ? WidthValue(row) : DepthValue(row), x - 200, F(d) / 2 - 200);
    SetNumbers(symbol, row, x + 40, F(d) / 2 - 50, F(d) / 2 + 100);

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(c, T));
    Piece(symbol, scratch, F(c - 16), 0, RectYX(Reduced(d, r), T));
    Piece(symbol, scratch, 0, 0, RectYX(Reduced(d27 + 16, r), T));
    // The slant starts at the front line of the left side and ends at x = c - d27, level with the
    // front end of the right side. Both ends carry the reduction, so the rise d - d27 does not.
    Piece(symbol, scratch, 0, F(Reduced(d27, r)), Parallelogram(c - d27, T, d - d27));

    // The leaf length comes from the rise of the slant, whereas MirekTesk5Eckschrank takes it from
    // the length along x.
    const std::int32_t l = DiagonalLeaf(d - d27);
    const std::uint8_t art = row.TuerenArt();
    switch (row.TuerenAnzahl()) {
        case 2:
            AddLeafOfKind(symbol, art, false, l, 0, F(Reduced(d21 - 32, r)), -45);
            break;
        case 3:
            AddLeafOfKind(symbol, art, true, l, F(Reduced(d - d27 + 16, r)), F(d), -45);
            break;
        case 12:
            AddLeaf(symbol, Leaf::Dreh, l / 2, 0, F(Reduced(d21 - 32, r)), -35);
            AddLeaf(symbol, Leaf::DrehGespiegelt, l / 2, F(d - d27 + 16), F(Reduced(d, r)), -55);
            break;
        default:
            break;
    }
}

}  // namespace

void Mesh2DTesk3SchrankAbgeschraegt(TMesh2D& symbol, const TTesk3DataEntry& row,
                                    std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    const std::int32_t r = tiefenkuerzung;
    const std::int32_t wb = GW(WidthValue(row) / 10, 14);
    const std::int32_t d27 = GD(row.TiefeN(), 27), d21 = GD(row.TiefeN(), 21);
    // The overridden size is the depth code at the right end. Each lookup on it has its
    // counterpart on the row's own code, and the differences give the slant.
    const std::int32_t o = GetOverriddenSize(row);
    const std::int32_t o27 = GD(o, 27), o21 = GD(o, 21);
    SetLabel(symbol, TTTBreite1, WidthValue(row), F(GW(row.Breite2() / 10, 14)) / 2, F(Reduced(d27, r)) / 2);
    // These heights are fixed, not tied to the depth. Taking the reduction off here offsets the
    // final move, so the numbers end at 840 and 990 whatever the reduction.
    SetNumbers(symbol, row, F(wb) / 2, F(Reduced(840, r)), F(Reduced(990, r)));

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(wb, T));
    // The sign of the difference gives the direction: 560 at the left and 360 at the right let the
    // front fall back by 200.
    Piece(symbol, scratch, 0, F(Reduced(d27, r)), Parallelogram(wb, T, o21 - d21));
    Piece(symbol, scratch, 0, 0, RectYX(Reduced(d27 + 16, r), T));

    // The leaf is the hypotenuse over the depth difference and the width less 16. A difference of
    // 200 and a width of 1000 give the root of 200 squared plus 984 squared, rounded to 1004.
    // Squaring makes the sign of run irrelevant.
    const double run = d27 - o27, span = GW(row.BreiteN(), 14) - 16;
    const std::int32_t l = CheckedRound(std::sqrt(run * run + span * span));
    // The leaf opens by a fixed 20 degrees, whatever the slant of the front.
    switch (row.TuerenAnzahl()) {
        case 2:
            AddLeafOfKind(symbol, row.TuerenArt(), false, l, 0, F(Reduced(d21 - 16, r)), -20);
            break;
        case 3:
            AddLeafOfKind(symbol, row.TuerenArt(), true, l, F(wb - 8), F(Reduced(o21 - 16, r)), 20);
            break;
        default:
            break;
    }
    MoveByReduction(symbol, r);
}

void Mesh2DMirekSchrankAbgeschraegt(TMesh2D& symbol, const TTesk3DataEntry& row,
                                    std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    const std::int32_t w = WidthValue(row);
    // Both depths are reduced at once, so the pieces below use them directly and only the final
    // move needs the reduction again.
    const std::int32_t d1 = Reduced(DepthValue(row), tiefenkuerzung);
    const std::int32_t d2 = Reduced(row.Tiefe2(), tiefenkuerzung);
    // The numbers stand in front of the mean depth and the label at half of it: depths of 600 and
    // 400 put the label at 250 and the numbers at 700 and 850.
    const float mid = F(d1 + d2) / 2;
    SetLabel(symbol, TTTBreite1, row.BreiteN(), F(w) / 2, F(d1 + d2) / 4);
    SetNumbers(symbol, row, F(w) / 2, mid + 200, mid + 350);

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(w, 16));
    // Only the shallower side is lengthened by 16, to reach across the end of the front board.
    // Depths of 600 and 400 give sides of 600 and 416; equal depths leave both as they are.
    Piece(symbol, scratch, 0, 0, RectYX(d1 < d2 ? d1 + 16 : d1, 16));
    Piece(symbol, scratch, F(w - 16), 0, RectYX(d2 < d1 ? d2 + 16 : d2, 16));
    // The second depth less the first is the signed slant, -200 for 600 and 400. The maker is kept
    // in a variable because the door is drawn with it again.
    const auto front = Parallelogram(w, 16, Reduced(d2, d1));
    Piece(symbol, scratch, 0, F(d1), front);
    // The door is an opened copy of the front board, whatever the door kind.
    if (row.TuerenAnzahl() == 2) TurnedPiece(symbol, scratch, 0, F(d1), -30, front);
    // The board is made pointing right from its origin, so the right-hand door needs nearly a half
    // turn: -150 points it back to the left, 30 degrees off the straight line.
    if (row.TuerenAnzahl() == 3) TurnedPiece(symbol, scratch, F(w), F(d2), -150, front);
    MoveByReduction(symbol, tiefenkuerzung);
}

void Mesh2DTesk3Eckschrank(TMesh2D& symbol, const TTesk3DataEntry& row, bool flag,
                           std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    // Neither helper clears or moves the symbol; both rely on the clearing above and the single
    // move below. The flag matters only outside series 7 and 70.
    if (IsMirekTesk5(row.Modellreihe()))
        MirekTesk5Eckschrank(symbol, row, tiefenkuerzung);
    else
        MassEckschrank(symbol, row, flag, tiefenkuerzung);
    MoveByReduction(symbol, tiefenkuerzung);
}

void Mesh2DTesk3AusgleichsEckschrank(TMesh2D& symbol, const TTesk3DataEntry& row, bool flag) {
    Mesh2DClear(symbol);
    const std::int32_t ww = GW(row.BreiteN(), 14);
    const std::int32_t d27 = GD(row.TiefeN(), 27), d21 = GD(row.TiefeN(), 21);
    SetLabel(symbol, TTTBreite1, WidthValue(row), F(ww) / 2, F(d27) / 2);
    SetNumbers(symbol, row, F(ww) / 2, F(d27 + 200), F(d27 + 350));

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(ww, T));
    Piece(symbol, scratch, 0, F(d27), Rect(ww, T));
    Piece(symbol, scratch, 0, 0, RectYX(d27 + T, T));
    // Without the flag a side closes the unit at x = ww. With it the right end stays open and the
    // leaf is hinged there instead.
    if (!flag) Piece(symbol, scratch, F(ww), 0, RectYX(d27 + T, T));
    // Any door count code except 0 gives one leaf.
    if (row.TuerenAnzahl() != 0) {
        const std::int32_t l = GW(row.BreiteN(), 17) - d21;
        AddLeafOfKind(symbol, row.TuerenArt(), flag, l, F(flag ? ww - 16 : 0), F(d21 - 16));
    }
    // The turn about the origin comes first and the shift along x second. It must stay the last
    // step, since everything above is placed in unturned coordinates.
    if (flag) Mesh2DTransform(symbol, F(GD(row.TiefeN(), 22)), 0.0f, -90.0f);
}

void Mesh2DTesk3Eckschrank2trg(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    const std::uint8_t series = row.Modellreihe();
    const bool ownSize = IsMirekTesk5(series);
    // Outside series 7 and 70 the unit has one size and no depth reduction.
    const std::int32_t r = ownSize ? tiefenkuerzung : 0;
    const std::int32_t b = ownSize ? WidthValue(row) : 1136;
    // The fixed 1120 is 1136 less 16, the same step that is taken off Breite2 in series 7 and 70.
    const std::int32_t c = ownSize ? Reduced(row.Breite2() - 16, r) : 1120;
    const std::int32_t d27 = GD(row.TiefeN(), 27);
    const std::int32_t front = Reduced(d27, r);
    const float x = F(b) - F(d27) / 2 - 50;
    SetNumbers(symbol, row, x, F(d27) / 2 - 50, F(d27) / 2 + 100);
    SetLabel(symbol, TTTBreite1, series == TMRMirek ? row.Breite2() : WidthValue(row), 250, F(d27) / 2);

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(b, T));
    Piece(symbol, scratch, F(b - 16), 0, RectYX(c, T));
    Piece(symbol, scratch, 0, 0, RectYX(front + 16, T));
    // This board and the next side form the inner corner of the L: the front runs right to x = b -
    // d27, and from there the inner side runs forward to y = c.
    Piece(symbol, scratch, 0, F(front), Rect(b - d27, T));
    Piece(symbol, scratch, F(b - d27 - 16), F(front), RectYX(c - front, T));
    // Each leaf is as long as the leg of the inner corner it belongs to: b - d27 along the front,
    // c - front along the inner side.
    AddLeaf(symbol, Leaf::Dreh, b - d27, 16, F(front), -75);
    AddLeaf(symbol, Leaf::DrehGespiegelt, c - front, F(b - d27 - 16), F(c - 2), -15);
    // The end board starts at the inner side and is d27 + 16 long, so it ends flush with the right
    // side at x = b.
    if (series == TMRMirek) Piece(symbol, scratch, F(b - d27 - 16), F(c), Rect(d27 + 16, T));
    MoveByReduction(symbol, r);
}

void Mesh2DTesk3FestrunEckschrank(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t code = row.TiefeN();
    const std::int32_t d27 = GD(code, 27), d21 = GD(code, 21), d35 = GD(code, 35), d36 = GD(code, 36);
    const std::int32_t ww = GW(row.BreiteN(), 14);
    const float half = F(d27) / 2;
    SetNumbers(symbol, row, F(d35) - half - 50, half - 50, half + 100);
    // The three section labels are fixed texts; the row's width moves the second and third but
    // does not change what they say.
    Mesh2DSetText(symbol.Texts[TTTBreite1], "100", 250, half);
    Mesh2DSetText(symbol.Texts[TTTBreite2], "100", F(ww - 250), F(2 * d27));
    Mesh2DSetText(symbol.Texts[TTTBreite3], "50", F(ww - 250), half);

    TMesh2D scratch;
    Piece(symbol, scratch, F(T + 1000), half - 167, RectYX(310, T / 2));
    Piece(symbol, scratch, F(T + 1125), half + 300, Rect(310, T / 2));
    // The outline is the same L as in Mesh2DTesk3Eckschrank2trg, built from the corner measures
    // d35 and d36, with no reduction and so no final move.
    Piece(symbol, scratch, 0, 0, Rect(d35, T));
    Piece(symbol, scratch, F(d35 - 16), 0, RectYX(d36, T));
    Piece(symbol, scratch, 0, 0, RectYX(d27 + 16, T));
    Piece(symbol, scratch, 0, F(d27), Rect(d35 - d27, T));
    Piece(symbol, scratch, F(d35 - d27 - 16), F(d27), RectYX(d36 - d27, T));
    AddLeaf(symbol, Leaf::Falt, d35 - d27, 0, F(d21 - 16));
    // The second leaf belongs to the inner side, so it is turned by -90 degrees and starts near
    // that side's front end.
    AddLeaf(symbol, Leaf::FaltGespiegelt, d35 - d27, F(d35 - d27), F(d36 - 16), -90);
}

}  // namespace kv
