// The plan symbols of the Olvena and Tolva2 series: beds, cupboards, the stacking unit, the corner
// console, shelves, mirrors, the head panel, the bed bench and the wall shelf.
#include <cmath>

#include "base/checked.h"
#include "base/runtime_error.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_enums.h"
#include "output/symbols/olvena_tolva2_symbols.h"
#include "output/symbols/symbol_pieces.h"
#include "storage/options.h"

namespace kv {

using namespace symbols;

namespace {

// The model and article number of a series row (UTF-8) at the two points, only while numbers are shown.
template <typename Row>
void RowNumbers(TMesh2D& out, const Row& row, float x, float yModel, float yArticle) {
    if (!Option.NRIN2D) return;
    Mesh2DSetText(out.Texts[TTTModellnummer], Cp1252ToUtf8(CatRecordModellnummer(row)), x, yModel);
    Mesh2DSetText(out.Texts[TTTArtiklennummer], Cp1252ToUtf8(CatRecordArtikelnummer(row)), x, yArticle);
}

// W and D of a row: ten times its nominal sizes in cm.
template <typename Row>
std::int32_t W(const Row& row) {
    return 10 * static_cast<std::int32_t>(row.BreiteN());
}
template <typename Row>
std::int32_t D(const Row& row) {
    return 10 * static_cast<std::int32_t>(row.TiefeN());
}

// The label at the centre (W/2, D/2), the numbers 200 and 350 beyond the front, and the frame F(W, D).
template <typename Row>
void FramedWithLabel(TMesh2D& out, const Row& row, std::int32_t label) {
    const float x = F(W(row) / 2);
    Mesh2DSetText(out.Texts[TTTBreite1], Zahl(label), x, F(D(row) / 2));
    RowNumbers(out, row, x, F(D(row) + 200), F(D(row) + 350));
    BoxOutline(out, W(row), D(row), 16);
}

// A bed: "width x length" at (5 x width, D/2), its numbers below the label, the frame F(10 x width, D).
template <typename Row>
void Bed(TMesh2D& out, const Row& row, std::int32_t breite, std::int32_t laenge) {
    const float x = F(CheckedMul(breite, 5));
    const float y = F(D(row) / 2);
    Mesh2DSetText(out.Texts[TTTBreite1], Zahl(breite) + " x " + Zahl(laenge), x, y);
    RowNumbers(out, row, x, y + 200, y + 350);
    BoxOutline(out, CheckedMul(breite, 10), D(row), 16);
}

// A mirror on the wall: a 16-mm board W long with its label and numbers in front of it.
template <typename Row>
void Mirror(TMesh2D& out, const Row& row, std::int32_t label) {
    const float x = F(W(row) / 2);
    Mesh2DSetText(out.Texts[TTTBreite1], Zahl(label), x, 50);
    RowNumbers(out, row, x, 200, 350);
    TMesh2D scratch;
    Piece(out, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, W(row), 16); });
}

// The cupboard leaves of a rule: L(a) hinged at the left front, R(a) mirrored at the right front.
void Leaves(TMesh2D& out, Tuerblaetter blaetter, std::int32_t w, std::int32_t d, std::int32_t schmal) {
    TMesh2D scratch;
    const auto links = [&](std::int32_t a) {
        Piece(out, scratch, 0, F(d - 14), [&](TMesh2D& m) { Mesh2DDrehtuerOffen(m, a, 16); });
    };
    const auto rechts = [&](std::int32_t a) {
        Piece(out, scratch, F(w - 18), F(d - 20),
              [&](TMesh2D& m) { Mesh2DDrehtuerOffenGespiegelt(m, a, 16); });
    };
    switch (blaetter) {
        case Tuerblaetter::Keine:
            break;
        case Tuerblaetter::LinksGanz:
            links(w);
            break;
        case Tuerblaetter::LinksHalb:
            links(w / 2);
            break;
        case Tuerblaetter::RechtsGanz:
            rechts(w);
            break;
        case Tuerblaetter::PaarHalb:
            links(w / 2);
            rechts(w / 2);
            break;
        case Tuerblaetter::PaarSchmal:
            links(schmal);
            rechts(schmal);
            break;
    }
}

// round(x) with ties to even, in the 32-bit range.
std::int32_t Runden(double x) {
    const double r = std::nearbyint(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw EIntOverflow();
    return static_cast<std::int32_t>(r);
}

}  // namespace

// ---- Olvena ----------------------------------------------------------------------------------------------

void Mesh2DOlvenaBett(TMesh2D& symbol, const TOlvenaDataEntry& row) {
    Mesh2DClear(symbol);
    Bed(symbol, row, row.Offset119(), row.Offset127());
}

void Mesh2DOlvenaKommode(TMesh2D& symbol, const TOlvenaDataEntry& row) {
    Mesh2DClear(symbol);
    FramedWithLabel(symbol, row, row.Offset119());
    const std::int32_t schmal = Runden(static_cast<double>(row.BreiteN()) * 3.3);
    Leaves(symbol, FindTuerRegel(kOlvenaTuerRegeln, row.Code110(), row.Code111()), W(row), D(row), schmal);
}

void Mesh2DOlvenaAufsatzschrank(TMesh2D& symbol, const TOlvenaDataEntry& row) {
    Mesh2DOlvenaKommode(symbol, row);
    Mesh2DTransform(symbol, -F(CheckedMul(row.Offset119(), 5)), 0.0f, 0.0f);
    symbol.Texts[TTTModellnummer].Pos.Y += 300.0f;
    symbol.Texts[TTTArtiklennummer].Pos.Y += 300.0f;
}

void Mesh2DOlvenaEckkonsole(TMesh2D& symbol, const TOlvenaDataEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t w = W(row), d = D(row);
    const float x = F(w / 2 + 40), y = F(d / 2);
    Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(CheckedMul(row.Offset119(), 10)), x, y - 200);
    RowNumbers(symbol, row, x, y - 50, y + 100);

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    Piece(symbol, scratch, F(w - 414), F(d - 16), [&](TMesh2D& m) { Mesh2DRect(m, 414, 16); });
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRectYX(m, 422, 16); });
    Piece(symbol, scratch, F(w - 16), 0, [&](TMesh2D& m) { Mesh2DRectYX(m, d, 16); });
    // The slanted front spans the cut-off corner: its length from the run of 45 degrees.
    const std::int32_t n = Runden(std::sqrt(2.0) * (w - 430) + 16);
    TurnedPiece(symbol, scratch, 0, 422, 45.5f, [&](TMesh2D& m) { Mesh2DRectYX(m, n, 16); });
    if (row.Code110() == 1)
        TurnedPiece(symbol, scratch, 0, 410, -20, [&](TMesh2D& m) { Mesh2DDrehtuerOffen(m, n, 16); });
    else if (row.Code110() == 2)
        TurnedPiece(symbol, scratch, F(w - 410), F(d - 24), -65,
                    [&](TMesh2D& m) { Mesh2DDrehtuerOffenGespiegelt(m, n, 16); });
}

void Mesh2DOlvenaBoden(TMesh2D& symbol, const TOlvenaDataEntry& row) {
    Mesh2DClear(symbol);
    FramedWithLabel(symbol, row, row.Offset119());
}

void Mesh2DOlvenaHaengespiegel(TMesh2D& symbol, const TOlvenaDataEntry& row) {
    Mesh2DClear(symbol);
    Mirror(symbol, row, row.Offset119());
}

void Mesh2DOlvenaArticle(TMesh2D& symbol, const TOlvenaDataEntry& row, std::string_view artikelnummer) {
    TOlvenaDataEntry copy = row;
    copy.SetArtikelnummer(artikelnummer);
    Mesh2DClear(symbol);
    switch (kOlvenaSymbolKinds[copy.Artikelname()]) {
        case OlvenaSymbol::None:
            break;
        case OlvenaSymbol::Bett:
            Mesh2DOlvenaBett(symbol, copy);
            break;
        case OlvenaSymbol::Aufsatzschrank:
            Mesh2DOlvenaAufsatzschrank(symbol, copy);
            break;
        case OlvenaSymbol::Eckkonsole:
            Mesh2DOlvenaEckkonsole(symbol, copy);
            break;
        case OlvenaSymbol::Kommode:
            Mesh2DOlvenaKommode(symbol, copy);
            break;
        case OlvenaSymbol::Boden:
            Mesh2DOlvenaBoden(symbol, copy);
            break;
        case OlvenaSymbol::Haengespiegel:
            Mesh2DOlvenaHaengespiegel(symbol, copy);
            break;
    }
}

// ---- Tolva2 ----------------------------------------------------------------------------------------------

void Mesh2DTolva2Bett(TMesh2D& symbol, const TTolva2DataEntry& row) {
    Mesh2DClear(symbol);
    Bed(symbol, row, Tolva2Breite(row), row.Laenge());
}

void Mesh2DTolva2Kopfteil(TMesh2D& symbol, const TTolva2DataEntry& row) {
    Mesh2DClear(symbol);
    RowNumbers(symbol, row, 0, 50, 200);
}

void Mesh2DTolva2Bettbank(TMesh2D& symbol, const TTolva2DataEntry& row) {
    Mesh2DClear(symbol);
    FramedWithLabel(symbol, row, Tolva2Breite(row));
}

void Mesh2DTolva2Kommode(TMesh2D& symbol, const TTolva2DataEntry& row) {
    Mesh2DClear(symbol);
    FramedWithLabel(symbol, row, Tolva2Breite(row));
    Leaves(symbol, FindTuerRegel(kTolva2TuerRegeln, row.Code121(), row.Code123()), W(row), D(row),
           3 * static_cast<std::int32_t>(row.BreiteN()));
}

void Mesh2DTolva2Haengespiegel(TMesh2D& symbol, const TTolva2DataEntry& row) {
    Mesh2DClear(symbol);
    Mirror(symbol, row, Tolva2Breite(row));
}

void Mesh2DTolva2Article(TMesh2D& symbol, const TTolva2DataEntry& row, std::string_view artikelnummer) {
    TTolva2DataEntry copy = row;
    copy.SetArtikelnummer(artikelnummer);
    Mesh2DClear(symbol);
    switch (kTolva2SymbolKinds[copy.Artikelname()]) {
        case Tolva2Symbol::None:
            break;
        case Tolva2Symbol::Futonbett:
        case Tolva2Symbol::KomfortBett:
            Mesh2DTolva2Bett(symbol, copy);
            break;
        case Tolva2Symbol::Kopfteil:
            Mesh2DTolva2Kopfteil(symbol, copy);
            break;
        case Tolva2Symbol::Bettbank:
        case Tolva2Symbol::Wandbord:
            Mesh2DTolva2Bettbank(symbol, copy);
            break;
        case Tolva2Symbol::Kommode:
            Mesh2DTolva2Kommode(symbol, copy);
            break;
        case Tolva2Symbol::Haengespiegel:
            Mesh2DTolva2Haengespiegel(symbol, copy);
            break;
    }
}

}  // namespace kv
