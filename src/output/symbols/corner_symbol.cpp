// The plan symbols of carcasses and corner wardrobes.
#include <cmath>

#include "base/checked.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "output/symbols/article_symbols.h"
#include "output/symbols/symbol_pieces.h"
#include "output/symbols/symbol_tables.h"

namespace kv {

using namespace symbols;

// Draws carcasses and corner wardrobes from 16 thick boards, with texts placed inside the outline.
// A carcass takes its dividers and labels from a layout found by nominal width, or one centred
// label if there is none. The two corner builders share a pattern: reduce the depths, place texts
// and boards, add open door leaves, and lastly shift the symbol forward by the reduction. That
// shift must stay last, or pieces added later would remain at the unshifted place.
void Mesh2DKorpus(TMesh2D& symbol, const TDataElementArrayEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t w = row.Breite(), d = row.Tiefe();
    TMesh2D scratch;
    const auto side = [&](std::int32_t x) {
        // Sides and dividers fit between the back and front boards: a depth of 600 gives 568, from
        // y 16 to 584.
        Piece(symbol, scratch, F(x), 16, [&](TMesh2D& m) { Mesh2DRectYX(m, d - 32, 16); });
    };
    const KorpusLayout* layout = FindKorpusLayout(row.BreiteN());
    if (layout) {
        for (int i = 0; i < layout->labelCount; ++i)
            Mesh2DSetText(symbol.Texts[TTTBreite1 + i], layout->labels[static_cast<std::size_t>(i)].text,
                          F(layout->labels[static_cast<std::size_t>(i)].x), 150);
        // The labels fill consecutive text slots from TTTBreite1 and the total width takes the
        // next one: with three labels it lands in TTTBreite1 + 3. The "*" of Mesh2DArticle
        // therefore goes to the first label, not to the total.
        Mesh2DSetText(symbol.Texts[TTTBreite1 + layout->labelCount], Zahl(row.BreiteN()), 150, F(d - 100));
        for (int i = 0; i < layout->dividerCount; ++i) side(layout->dividers[static_cast<std::size_t>(i)]);
    } else {
        Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(row.BreiteN()), F(w / 2), 150);
    }
    SetNumbers(symbol, row, F(w / 2), 300, 450);
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    Piece(symbol, scratch, 0, F(d - 16), [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    side(0);
    side(w - 16);
}

void Mesh2DEckschrank(TMesh2D& symbol, const TDataElementArrayEntry& row, std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    const std::int32_t w = row.Breite(), t = row.Tiefe2();
    std::int32_t d = row.Tiefe(), p = row.Breite2();
    // Breite2 is reduced along with the depth because it is drawn along y, as the length of the
    // right side; Tiefe2 runs along x and stays.
    if (tiefenkuerzung > 0) {
        d = ReducedDepth(d, tiefenkuerzung);
        p = ReducedDepth(p, tiefenkuerzung);
    }
    Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(p), F(w) / 2 - 200, F(p) / 2 - 200);
    SetNumbers(symbol, row, F(w) / 2 + 40, F(p) / 2 - 50, F(p) / 2 + 100);

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    Piece(symbol, scratch, F(w - 16), 0, [&](TMesh2D& m) { Mesh2DRectYX(m, p, 16); });
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRectYX(m, d + 16, 16); });
    Piece(symbol, scratch, F(w - t), F(p - 16), [&](TMesh2D& m) { Mesh2DRect(m, t, 16); });
    // The slant has to end where the short front board begins, at y p - 16: with d 400 and p 1000
    // it rises 584 and ends at 984.
    Piece(symbol, scratch, 0, F(d), [&](TMesh2D& m) { Mesh2DParallelogram(m, w - t, 16, p - d - 16); });

    // About the square root of 2 times the run along x, the length of a front at 45 degrees: a run
    // of 600 gives 840. p and d do not enter.
    const std::int32_t v = CheckedRound(static_cast<double>(w - t) * 1.4);
    const bool hinged = row.TuerenArt() == 1;
    // The value chooses a layout: 2 hangs one leaf at the left end of the slant, 3 one at the
    // right, both only for door kind 1.
    switch (row.TuerenAnzahl()) {
        case 2:
            if (hinged) {
                const std::int32_t thickness = GetWidthDimension(row.BreiteN(), 15);
                TurnedPiece(symbol, scratch, 16, F(d - 32), -45,
                            [&](TMesh2D& m) { Mesh2DDrehtuerOffen(m, v, thickness); });
            }
            break;
        case 3:
            if (hinged) {
                const std::int32_t thickness = GetWidthDimension(row.BreiteN(), 15);
                TurnedPiece(symbol, scratch, F(w - t), F(p - 16), -45,
                            [&](TMesh2D& m) { Mesh2DDrehtuerOffenGespiegelt(m, v, thickness); });
            }
            break;
        // Two leaves of half the length, 420 each for 840, drawn whatever the door kind.
        case 12:
            TurnedPiece(symbol, scratch, 0, F(d - 32), -35,
                        [&](TMesh2D& m) { Mesh2DDrehtuerOffen(m, v / 2, 16); });
            TurnedPiece(symbol, scratch, F(w - t), F(p - 16), -55,
                        [&](TMesh2D& m) { Mesh2DDrehtuerOffenGespiegelt(m, v / 2, 16); });
            break;
        default:
            break;
    }
    if (tiefenkuerzung > 0) Mesh2DTransform(symbol, 0.0f, F(tiefenkuerzung), 0.0f);
}

void Mesh2DEckschrank2trg(TMesh2D& symbol, const TDataElementArrayEntry& row, std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    const std::int32_t w = row.Breite(), t = row.Tiefe2();
    std::int32_t d = row.Tiefe(), p = row.Breite2();
    if (tiefenkuerzung > 0) {
        d = ReducedDepth(d, tiefenkuerzung);
        p = ReducedDepth(p, tiefenkuerzung);
    }
    const float x = F(w) - F(t) / 2 - 50;
    SetNumbers(symbol, row, x, F(d) / 2 + 100, F(d) / 2 + 250);
    Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(p), x, F(d) / 2 - 50);

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    Piece(symbol, scratch, F(w - 16), 0, [&](TMesh2D& m) { Mesh2DRectYX(m, p, 16); });
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRectYX(m, d + 16, 16); });
    // Starts 16 further left than in Mesh2DEckschrank to cover the end of the inner board, and so
    // ends at w - 16, against the right side.
    Piece(symbol, scratch, F(w - t - 16), F(p - 16), [&](TMesh2D& m) { Mesh2DRect(m, t, 16); });
    Piece(symbol, scratch, 0, F(d), [&](TMesh2D& m) { Mesh2DRect(m, w - t, 16); });
    Piece(symbol, scratch, F(w - t - 16), F(d), [&](TMesh2D& m) { Mesh2DRectYX(m, p - d, 16); });
    // Each leaf is as long as the front it opens: w 900, t 400, d 400 and p 900 give two leaves of
    // 500.
    TurnedPiece(symbol, scratch, 16, F(d), -75, [&](TMesh2D& m) { Mesh2DDrehtuerOffen(m, w - t, 16); });
    TurnedPiece(symbol, scratch, F(w - t - 16), F(p - 18), -15,
                [&](TMesh2D& m) { Mesh2DDrehtuerOffenGespiegelt(m, p - d, 16); });
    if (tiefenkuerzung > 0) Mesh2DTransform(symbol, 0.0f, F(tiefenkuerzung), 0.0f);
}

}  // namespace kv
