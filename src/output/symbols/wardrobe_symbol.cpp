// The plan symbol of a wardrobe: the layout of its compartments comes from the table by nominal width.
#include "base/checked.h"
#include "output/symbols/article_symbols.h"
#include "output/symbols/symbol_pieces.h"
#include "output/symbols/symbol_tables.h"

namespace kv {

using namespace symbols;

namespace {

// A table entry is either a plain x or one of two marker values that are worked out from the
// width. With w = 1000, kXWMinus16 gives 984 and kXWHalf gives 500, while any other entry comes
// back unchanged.
std::int32_t LayoutX(std::int16_t x, std::int32_t w) {
    if (x == kXWMinus16) return w - 16;
    if (x == kXWHalf) return w / 2;
    return x;
}

// The number of sliding fronts a door count code gives.
std::int32_t SlidingFronts(std::uint8_t tuerAnzahl) {
    switch (tuerAnzahl) {
        case 12:
            return 2;
        case 19:
            return 3;
        case 20:
            return 4;
        default:
            // With 0 the caller's loop body does not run, so its division by n is not reached.
            return 0;
    }
}

}  // namespace

void Mesh2DSchrank(TMesh2D& symbol, const TDataElementArrayEntry& row, std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    const std::int32_t w = row.Breite();
    const std::int32_t d = tiefenkuerzung > 0 ? ReducedDepth(row.Tiefe(), tiefenkuerzung) : row.Tiefe();
    SetNumbers(symbol, row, F(w / 2), F(d + 200), F(d + 350));

    TMesh2D scratch;
    // A side starts behind the 16-deep back board and is 32 shorter than the depth, so it just
    // fills the gap up to the front board: d = 600 gives a length of 568, from 16 to 584.
    const auto side = [&](std::int32_t x) {
        Piece(symbol, scratch, F(x), 16, [&](TMesh2D& m) { Mesh2DRectYX(m, d - 32, 16); });
    };
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    Piece(symbol, scratch, 0, F(d - 16), [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    side(0);

    const SchrankKey key{row.Modellreihe(), row.Artikelname(), row.Schubkasten(), row.TuerenArt(),
                         row.TuerenAnzahl()};
    const SchrankLayout& layout = FindSchrankLayout(row.BreiteN(), key);
    if (layout.draws) {
        for (int i = 0; i < layout.labelCount; ++i) {
            const SchrankLabel& label = layout.labels[static_cast<std::size_t>(i)];
            // Slots count from 1, so slot 1 is TTTBreite1 itself. A label without a text of its
            // own shows the row's nominal width.
            Mesh2DSetText(symbol.Texts[TTTBreite1 + label.slot - 1],
                          label.text ? label.text : Zahl(row.BreiteN()), F(LayoutX(label.x, w)), F(d / 2));
        }
        // Dividers go to side() as they stand, without LayoutX, so a marker value in the divider
        // list would be taken as a position.
        for (int i = 0; i < layout.dividerCount; ++i) side(layout.dividers[static_cast<std::size_t>(i)]);
        side(LayoutX(layout.right, w));
        if (key.tuerArt == 1) {
            for (const SchrankLeaves& leaves : layout.leaves) {
                // A door count of 0 marks an unused entry. Without that test, a row whose own
                // count is 0 would match it.
                if (leaves.tuerAnzahl == 0 || leaves.tuerAnzahl != key.tuerAnzahl) continue;
                const std::int32_t length = w / leaves.n;
                for (int i = 0; i < leaves.leftCount; ++i)
                    Piece(symbol, scratch, F(LayoutX(leaves.left[static_cast<std::size_t>(i)], w)), F(d - 14),
                          [&](TMesh2D& m) { Mesh2DDrehtuerOffen(m, length, 16); });
                for (int i = 0; i < leaves.rightCount; ++i)
                    Piece(symbol, scratch, F(LayoutX(leaves.right[static_cast<std::size_t>(i)], w)),
                          F(d - 14), [&](TMesh2D& m) { Mesh2DDrehtuerOffenGespiegelt(m, length, 16); });
            }
        }
    }

    if (key.tuerArt == 3) {
        const std::int32_t n = SlidingFronts(key.tuerAnzahl);
        // Each front is 100 narrower than its share and starts 50 into it. For w = 2000 and code
        // 12 that makes two fronts of 900 at x = 50 and x = 1050. The two flags tell whether
        // another front follows on the left and on the right.
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t width = w / n;
            Piece(symbol, scratch, F((i - 1) * width + 50), F(d + 50),
                  [&](TMesh2D& m) { Mesh2DSchiebetuer(m, width - 100, 24, i > 1, i < n); });
        }
    }

    // This acts on the whole symbol, so it has to stay last: a piece added after it would miss the
    // shift.
    if (tiefenkuerzung > 0) Mesh2DTransform(symbol, 0.0f, F(tiefenkuerzung), 0.0f);
}

}  // namespace kv
