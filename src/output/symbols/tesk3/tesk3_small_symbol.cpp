// The Tesk3 beds and bed fitments, the luggage compartment, the shelf units, the sloped pieces, the
// over-door unit and the swivel mirror. Their width label is the decimal width value.
#include "base/checked.h"
#include "output/symbols/tesk3/tesk3_symbol_pieces.h"
#include "output/symbols/tesk3/tesk3_symbols.h"
#include "storage/options.h"

namespace kv {

using namespace symbols;
using namespace symbols::tesk3;

namespace {

// Back board, front board at y d and the left side d + s long; the right side the same at x w when asked.
void OpenBox(TMesh2D& symbol, std::int32_t w, std::int32_t d, std::int32_t s, bool right) {
    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(w, T));
    Piece(symbol, scratch, 0, F(d), Rect(w, T));
    Piece(symbol, scratch, 0, 0, RectYX(d + s, T));
    if (right) Piece(symbol, scratch, F(w), 0, RectYX(d + s, T));
}

// Label, model and article number side by side in one row: 500 left of x, at x and 500 right of it.
void TextsInRow(TMesh2D& symbol, const TTesk3DataEntry& row, float x, float y) {
    SetLabel(symbol, TTTBreite1, WidthValue(row), x - 500, y);
    if (!Option.NRIN2D) return;
    SetNumbers(symbol, row, x, y, y);
    symbol.Texts[TTTArtiklennummer].Pos.X = x + 500;
}

// The texts of the overbed fitments.
void BridgeTexts(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t ww, std::int32_t d27) {
    TextsInRow(symbol, row, F(ww) / 2, F(d27) / 2 - 150);
}

}  // namespace

void Mesh2DTesk3Bett(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t ww = GW(row.BreiteN(), 14), n = row.BreiteN2();
    // The label stands at 5 x length, but never nearer the head than 250.
    const std::int32_t a = 5 * n < 250 ? 250 - 5 * n : 0;
    const float y = F(a + 5 * n);
    Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(WidthValue(row)) + " x " + Zahl(n), F(ww) / 2, y);
    SetNumbers(symbol, row, F(ww) / 2, y + 200, y + 350);

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(ww + 84, T));
    if (row.Artikelname() == 21) return;  // the headboard panel is the back board alone
    Piece(symbol, scratch, 0, F(10 * n), Rect(ww + 84, T));
    Piece(symbol, scratch, 0, 0, RectYX(10 * n, T));
    Piece(symbol, scratch, F(ww + 84), 0, RectYX(10 * n, T));
}

void Mesh2DTesk3Bettenbruecke(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t ww = GW(row.BreiteN(), 14), d27 = GD(row.TiefeN(), 27);
    BridgeTexts(symbol, row, ww, d27);
    OpenBox(symbol, ww, d27, 0, false);
}

void Mesh2DTesk3BettenbrueckeMitTuermen(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t ww = GW(row.BreiteN(), 14), d27 = GD(row.TiefeN(), 27);
    // The towers are 304 wide and as deep as a carcass of depth code 64; the bridge as one of code 40.
    const std::int32_t tower = 304, bridge = GD(40, 27), deep = GD(64, 27);
    BridgeTexts(symbol, row, ww, d27);

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(ww, T));
    Piece(symbol, scratch, F(tower), F(bridge), Rect(ww - 2 * tower, T));
    Piece(symbol, scratch, 0, 0, RectYX(d27, T));
    const std::uint8_t form = row.Ausfuehrung();
    if (form == 3 || form == 4) Piece(symbol, scratch, F(ww), 0, RectYX(d27, T));
    Piece(symbol, scratch, F(tower), 0, RectYX(bridge + T, T));
    MoveBy(scratch, F(ww - 2 * tower), 0);
    Mesh2DAppend(symbol, scratch);
    Piece(symbol, scratch, 0, F(deep), Parallelogram(tower, T, bridge - deep));
    Piece(symbol, scratch, F(ww + 16), F(deep), Parallelogram(-tower, T, bridge - deep));
}

void Mesh2DTesk3Kofferfach(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t ww = GW(row.BreiteN(), 14);
    // Description code 4 stands at the wall; the others 190 toward the room.
    const std::int32_t c = row.Beschreibung() == 4 ? 0 : 190;
    TextsInRow(symbol, row, F(ww + 84) / 2, F(c + 305));

    TMesh2D scratch;
    Piece(symbol, scratch, 0, F(c + 205), Rect(ww + T + 84, T));
    MoveBy(scratch, 0, 180);
    Mesh2DAppend(symbol, scratch);
    Piece(symbol, scratch, 0, 0, RectYX(c + 400, T));
    Piece(symbol, scratch, F(ww + 84), 0, RectYX(c + 400, T));
}

void Mesh2DTesk3Abschlussregal(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t ww = GW(row.BreiteN(), 14), d27 = GD(row.TiefeN(), 27);
    SetLabel(symbol, TTTBreite1, WidthValue(row), F(ww) / 2, F(d27) / 2);
    SetNumbers(symbol, row, F(ww) / 2, F(d27 + 200), F(d27 + 350));
    OpenBox(symbol, ww, d27, T, true);
}

void Mesh2DTesk3VitrineRegal(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    // The carcass stands on feet 50 in from the sides: it is drawn from the code 11 narrower.
    const std::int32_t m = row.BreiteN() - 11;
    const std::int32_t wm = GW(m, 14), d27 = GD(row.TiefeN(), 27);
    SetLabel(symbol, TTTBreite1, WidthValue(row), F(wm) / 2, F(d27) / 2);
    SetNumbers(symbol, row, F(wm) / 2, F(d27 + 350), F(d27 + 500));
    OpenBox(symbol, wm, d27, T, true);
    if (row.TuerenAnzahl() == 3) AddLeaf(symbol, Leaf::DrehGespiegelt, GW(m, 17), F(wm), F(d27));
    MoveBy(symbol, 50, 0);
    TMesh2D scratch;
    Piece(symbol, scratch, 0, F(d27), Rect(70, 50));
    MoveBy(scratch, F(GW(row.BreiteN(), 14) - 70), 0);
    Mesh2DAppend(symbol, scratch);
    MoveBy(symbol, 0, 120);
}

void Mesh2DTesk3Schraegteil(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t ww = GW(row.BreiteN(), 14), d27 = GD(row.TiefeN(), 27);
    const std::int32_t w1 = WidthValue(row), s3 = row.Breite2(), s5 = DepthValue(row), s7 = row.Tiefe2();
    SetLabel(symbol, TTTBreite1, w1, F(ww) / 2, F(d27) / 2);
    SetNumbers(symbol, row, F(ww) / 2, F(d27 + 100), F(d27 + 250));

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(ww, T));
    switch (row.Ausfuehrung()) {
        case 7:
            Piece(symbol, scratch, F(s7 - s5), F(s7), Rect(s3, T));
            Piece(symbol, scratch, 0, 0, RectYX(s5, T));
            Piece(symbol, scratch, F(w1 - 16), 0, RectYX(s7, T));
            Piece(symbol, scratch, 0, F(s5 - 16), Parallelogram(s7 - s5, T, ww - s3 + 12));
            break;
        case 10:
            Piece(symbol, scratch, 0, F(s5), Rect(s3, T));
            Piece(symbol, scratch, 0, 0, RectYX(s5, T));
            Piece(symbol, scratch, F(w1), 0, RectYX(s7, T));
            Piece(symbol, scratch, F(s3), F(s5), Parallelogram(16 + s5 - s7, T, s3 - ww - 12));
            break;
        default:
            break;
    }
}

void Mesh2DTesk3Tuerueberbau(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t breitenkuerzung,
                             std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    const std::int32_t w = Reduced(GW(row.BreiteN(), 14), breitenkuerzung);
    const std::int32_t d = Reduced(GD(row.TiefeN(), 27), tiefenkuerzung);
    SetLabel(symbol, TTTBreite1, WidthValue(row), F(w) / 2, F(d + 200));
    SetNumbers(symbol, row, F(w) / 2, F(d + 400), F(d + 550));

    OpenBox(symbol, w, d, T, false);
    // The right side, then the same moved back by half the width as the middle divider.
    TMesh2D scratch;
    Piece(symbol, scratch, F(w), 0, RectYX(d + T, T));
    MoveBy(scratch, -F(w) / 2, 0);
    Mesh2DAppend(symbol, scratch);
    // Two leaves hinged at the middle.
    const std::int32_t leaf = Reduced(GW(row.BreiteN(), 17), breitenkuerzung) / 2;
    AddLeaf(symbol, Leaf::Dreh, leaf, F(w / 2 - 4), F(d));
    AddLeaf(symbol, Leaf::DrehGespiegelt, leaf, F(w / 2 - 4), F(d));
    MoveByReduction(symbol, tiefenkuerzung);
}

void Mesh2DTesk3SpiegelDrehbar(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t ww = GW(row.BreiteN(), 14);
    Mesh2DRect(symbol, ww + 120, T);
    MoveBy(symbol, row.Ausfuehrung() == 10 ? 0.0f : 20.0f, 340);
    // The texts are set after the move: they stay where a shallow carcass has them.
    SetTextsBeforeShallowCarcass(symbol, row, WidthValue(row), F(ww) / 2);
}

}  // namespace kv
