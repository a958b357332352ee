// The Tesk3 wardrobes composed of carcass symbols: the door wardrobes by their section tables, with end
// blocks and sliding fronts, and the complete wardrobe left of its end panel.
#include "base/checked.h"
#include "output/symbols/tesk3/tesk3_symbol_pieces.h"
#include "output/symbols/tesk3/tesk3_symbol_tables.h"
#include "output/symbols/tesk3/tesk3_symbols.h"

namespace kv {

using namespace symbols;
using namespace symbols::tesk3;

namespace {

// Builds the sections of the layout one after the other, each left of what is built: the output moves
// by the section's shift and takes the section's carcass, whose label slot gets the table's text.
void ComposeSections(TMesh2D& symbol, TTesk3DataEntry& copy, const TuerenLayout& layout,
                     std::int32_t tiefenkuerzung) {
    TMesh2D section;
    for (int i = 0; i < layout.sectionCount; ++i) {
        const TuerenSection& s = layout.sections[static_cast<std::size_t>(i)];
        SetSection(copy, s.breite, s.tuerAnzahl);
        Mesh2DTesk3Korpus(section, copy, 0, tiefenkuerzung);
        // Neighbouring sections share a side.
        const std::int32_t shift = s.shift != kShiftUsual ? s.shift : 10 * s.breite - (i == 0 ? 0 : 16);
        MoveBy(symbol, F(shift), 0);
        Mesh2DAppend(symbol, section);
        const TAPoint at = section.Texts[TTTBreite1].Pos;
        Mesh2DSetText(symbol.Texts[TTTBreite1 + i], s.label, at.X, at.Y);
        if (i + 1 != layout.numbersSection) continue;
        for (const TTextTypes slot : {TTTModellnummer, TTTArtiklennummer}) {
            symbol.Texts[slot] = section.Texts[slot];
            if (layout.numbersX != kNumbersKeepX) symbol.Texts[slot].Pos.X = F(layout.numbersX);
        }
    }
}

// Two or three sliding fronts before the unit, by the row's door count code.
void SlidingFronts(TMesh2D& symbol, const TTesk3DataEntry& row) {
    const std::uint8_t tuerAnzahl = row.TuerenAnzahl();
    const std::int32_t n = tuerAnzahl == 12 ? 2 : tuerAnzahl == 19 ? 3 : 0;
    if (n == 0) return;
    const std::int32_t step = 10 * row.BreiteN() / n;
    const float y = F(10 * row.TiefeN() + 50);
    TMesh2D scratch;
    for (std::int32_t i = 0; i < n; ++i)
        Piece(symbol, scratch, F(i * step + 50), y,
              [&](TMesh2D& m) { Mesh2DSchiebetuer(m, step - 100, 24, i > 0, i < n - 1); });
}

}  // namespace

void Mesh2DTesk3Tuerenschrank(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    TTesk3DataEntry copy = row;
    const bool endBlocks = row.Beschreibung() == 32;
    const std::int32_t e = EndblockBreite(row.BreiteN());
    TMesh2D block;
    if (endBlocks) {
        Mesh2DRect(block, e, 32);
        MoveBy(block, 0, F(10 * row.TiefeN() - 16));
        Mesh2DAppend(symbol, block);
    }
    if (row.TuerenArt() == 1) {
        if (const TuerenLayout* layout = FindTuerenLayout(kTuerenTableA, row.BreiteN()))
            ComposeSections(symbol, copy, *layout, tiefenkuerzung);
        else  // one carcass of its own row, which clears the block at the right end
            Mesh2DTesk3Korpus(symbol, row, 0, tiefenkuerzung);
    } else if (row.TuerenArt() == 6) {
        // Table B's sections hold door count 0: the sliding fronts stand before the carcasses.
        if (const TuerenLayout* layout = FindTuerenLayout(kTuerenTableB, row.BreiteN()))
            ComposeSections(symbol, copy, *layout, tiefenkuerzung);
    }
    if (endBlocks) {
        MoveBy(symbol, F(e), 0);
        Mesh2DAppend(symbol, block);
    }
    if (row.TuerenArt() == 6) SlidingFronts(symbol, row);
}

void Mesh2DTesk3Komplettschrank(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DTesk3Abschlussseite(symbol, row, 0);
    const std::int32_t d27 = GD(row.TiefeN(), 27);
    if (const KomplettRule* rule = FindKomplettRule(row.Schubkasten(), row.TuerenAnzahl())) {
        TTesk3DataEntry copy = row;
        const std::int32_t n = (row.BreiteN() - rule->minus) / rule->divisor;
        TMesh2D section;
        for (int i = 0; i < rule->sectionCount; ++i) {
            const KomplettSection& s = rule->sections[static_cast<std::size_t>(i)];
            const std::int32_t breite = s.factor * n + s.fixed;
            SetSection(copy, breite, s.tuerAnzahl);
            Mesh2DTesk3Korpus(section, copy, 0, 0);
            const std::int32_t w = GW(breite, 14);
            MoveBy(symbol, F(w), 0);
            Mesh2DAppend(symbol, section);
            SetLabel(symbol, static_cast<TTextTypes>(TTTBreite1 + s.slot - 1), breite, F(w) / 2, F(d27) / 2);
        }
        if (rule->clearRest)
            for (long slot = TTTBreite4; slot <= TTTText5; ++slot) ClearText2D(symbol.Texts[slot]);
    }
    SetNumbers(symbol, row, F(GW(row.BreiteN(), 14)) / 2, F(d27 + 350), F(d27 + 500));
}

}  // namespace kv
