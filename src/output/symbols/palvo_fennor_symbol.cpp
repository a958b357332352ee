// The plan symbols of the Palvo wardrobe bodies, the Palvo sliding-door line and the Fennor fronts.
#include "base/checked.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/services/catalogue_services.h"
#include "elements/palvo/zub_palvo.h"
#include "output/symbols/palvo_fennor_symbols.h"
#include "output/symbols/room_symbol.h"
#include "output/symbols/symbol_pieces.h"
#include "storage/options.h"

namespace kv {

using namespace symbols;

namespace {

// The Palvo accessory row at list position `position` (1..40 in use, else ERangeError).
const TPalvoDataZubehoerEntry& ZubRow(const CZubehoerPalvo& zub, std::int32_t position) {
    return PalvoZubehoerArray[zub.Entry(position).zIndex];
}

// Widened to 32 bits before it counts as mm: the largest 16-bit value, 32767 cm, gives 327670,
// which still fits.
std::int32_t Mm(std::int16_t cm) {
    return CheckedMul<std::int32_t>(cm, 10);
}

// The numbers of a line part: the row's model number and the given article text, unshortened.
void LineNumbers(TMesh2D& out, const TDataElementArrayEntry& row, std::string_view artikelnummer, float x,
                 float yModel, float yArticle) {
    // With the option off the text slots stay as the caller's clear left them. The article text
    // comes in as its own argument, so the row is only read and needs no copy.
    if (!Option.NRIN2D) return;
    Mesh2DSetText(out.Texts[TTTModellnummer], Cp1252ToUtf8(GetModelNumber(row)), x, yModel);
    Mesh2DSetText(out.Texts[TTTArtiklennummer], Cp1252ToUtf8(artikelnummer), x, yArticle);
}

}  // namespace

namespace symbols {

void Mesh2DStrichrechteck(TMesh2D& symbol, std::int32_t a, std::int32_t b) {
    Mesh2DClear(symbol);
    TMesh2D line;
    Mesh2DStrichlinie(line, a);
    Mesh2DAppend(symbol, line);
    // The same line is moved and appended a second time, since the append above has already put
    // its first position into the symbol.
    Mesh2DTransform(line, 0.0f, F(b), 0.0f);
    Mesh2DAppend(symbol, line);
    Mesh2DStrichlinie(line, b);
    // The turn lays the line along y with its 5 mm width at x -5..0; the shift by 5 brings it to
    // 0..5, inside the outline.
    Mesh2DTransform(line, F(kStrichBreite), 0.0f, -90.0f);
    Mesh2DAppend(symbol, line);
    // Moved on from x 0, so with a = 1000 the right-hand line covers 995..1000.
    Mesh2DTransform(line, F(CheckedSub(a, kStrichBreite)), 0.0f, 0.0f);
    Mesh2DAppend(symbol, line);
}

// All four boards run the full length of their side, so they overlap in a c x c square at each
// corner. The symbol is cleared first, so a frame that joins other shapes has to be built in a
// scratch symbol and appended.
void Mesh2DRahmen(TMesh2D& symbol, std::int32_t a, std::int32_t b, std::int32_t c) {
    Mesh2DClear(symbol);
    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, a, c); });
    Piece(symbol, scratch, 0, F(CheckedSub(b, c)), [&](TMesh2D& m) { Mesh2DRect(m, a, c); });
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRectYX(m, b, c); });
    Piece(symbol, scratch, F(CheckedSub(a, c)), 0, [&](TMesh2D& m) { Mesh2DRectYX(m, b, c); });
}

// The two depths may come in either order, and the band only grows: from 240..240, the depths 0
// and 500 give 0..500.
void TiefenbereichErweitern(std::int32_t& lo, std::int32_t& hi, std::int32_t t1, std::int32_t t2) {
    for (const std::int32_t t : {t1, t2}) {
        if (t < lo) lo = t;
        if (t > hi) hi = t;
    }
}

}  // namespace symbols

void Mesh2DPalvoSchrank(TMesh2D& symbol, TDataElementArrayEntry row, std::string_view artikelnummer,
                        std::int32_t breite, CZubehoerPalvo* zub) {
    Mesh2DClear(symbol);
    // The row is a by-value copy, so the number set here reaches SetNumbers below without changing
    // the caller's row.
    row.SetArtikelnummer(artikelnummer);
    // Must run before the counts and entry numbers below are read, as they choose the branch and
    // the band.
    if (zub) zub->Analyse();
    const std::int32_t b = breite;
    const float x = F(b) / 2;
    // The label is in whole cm, cut off by the integer division: 1005 mm shows 100.
    if (b > 0) Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(b / 10), x, 240);
    SetNumbers(symbol, row, x, 640, 790);

    TMesh2D scratch;
    const auto wange = [&](TMesh2D& m) { Mesh2DRectYX(m, kPalvoWangeTiefe, kPalvoWangeStaerke); };
    Piece(symbol, scratch, 0, 0, wange);
    if (b == 0) return;  // the closing panel of the line

    if (!zub || zub->zubCount == 0) {
        // The inner width starts behind the first panel, so the second one stands at b + 32: for b
        // = 1000 at x 1032.
        Piece(symbol, scratch, F(CheckedAdd(b, kPalvoWangeStaerke)), 0, wange);
        Piece(symbol, scratch, F(kPalvoWangeStaerke), 0,
              [&](TMesh2D& m) { Mesh2DStrichrechteck(m, b, 500); });
        return;
    }
    // The band starts as a single depth and is widened by each group in turn; the order of the
    // groups doesn't matter. A drawer 50 cm deep gives 0..500.
    std::int32_t lo = kPalvoBandStart, hi = kPalvoBandStart;
    for (std::int32_t n = 1; n <= zub->GetSchubkastenCount(); ++n)
        TiefenbereichErweitern(lo, hi, 0, Mm(ZubRow(*zub, zub->GetSchubkastenEntry(n)).TiefeN()));
    for (std::int32_t n = 1; n <= zub->GetFachboedenCount(); ++n)
        TiefenbereichErweitern(lo, hi, 0, Mm(ZubRow(*zub, zub->GetFachbodenEntry(n)).TiefeN()));
    // Repeated rods add the same band again and change nothing. It already holds the start 240, so
    // rods alone give 229..251, a frame 22 deep.
    for (std::int32_t n = 1; n <= zub->GetKleiderstangenCount(); ++n)
        TiefenbereichErweitern(lo, hi, kKleiderstangeVon, kKleiderstangeBis);
    if (zub->GetKleiderliftCount() > 0) TiefenbereichErweitern(lo, hi, kKleiderliftVon, kKleiderliftBis);
    // Only the first corner post is drawn, and it doesn't widen the band.
    if (zub->GetEckstollenCount() > 0) {
        const TPalvoDataZubehoerEntry& stollen = ZubRow(*zub, zub->GetEckstollenEntry(1));
        const std::int32_t w = Mm(stollen.BreiteN()), d = Mm(stollen.TiefeN());
        Piece(symbol, scratch, F(CheckedSub(b, w)), 0, [&](TMesh2D& m) { Mesh2DRectYX(m, d, w); });
    }
    Piece(symbol, scratch, F(kPalvoWangeStaerke), F(lo),
          [&](TMesh2D& m) { Mesh2DRahmen(m, b, hi - lo, 16); });
}

void Mesh2DPalvoSchiebetuer(TMesh2D& symbol, const TDataElementArrayEntry& row,
                            std::string_view artikelnummer, std::int32_t breite, std::int32_t /*raumhoehe*/,
                            std::int32_t spurversatz) {
    Mesh2DClear(symbol);
    const float x = F(breite / 2);
    // Unlike the wardrobe body's label, this one is in mm, undivided.
    Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(breite), x, 50);
    LineNumbers(symbol, row, artikelnummer, x, 200, 350);
    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, breite, 16); });
    // Done last, because the board must already be in the symbol to be moved: an offset of 100
    // puts it at y -100.
    Mesh2DTransform(symbol, 0.0f, F(CheckedSub(0, spurversatz)), 0.0f);
}

void Mesh2DPalvoWange(TMesh2D& symbol, const TDataElementArrayEntry& row, std::string_view artikelnummer,
                      std::int32_t laenge, bool rechts, std::int32_t linienbreite) {
    Mesh2DClear(symbol);
    LineNumbers(symbol, row, artikelnummer, 8, F(CheckedAdd(laenge, 200)), F(CheckedAdd(laenge, 350)));
    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRectYX(m, laenge, 16); });
    // The panel is built from y 0 to laenge and then pulled back by its length, so 600 ends up at
    // -600..0.
    Mesh2DTransform(symbol, rechts ? F(linienbreite) : -16.0f, F(CheckedSub(0, laenge)), 0.0f);
}

void Mesh2DFennorTuer(TMesh2D& symbol, TDataElementArrayEntry row, std::string_view artikelnummer,
                      std::int32_t position, std::int32_t anzahl) {
    Mesh2DClear(symbol);
    row.SetArtikelnummer(artikelnummer);
    // The lookup takes the count first and the position second, the reverse of this method's
    // parameters; both are integers, so a swap would compile. Count 3, position 2 gives track 100
    // with both arrows. Without a match only the numbers are drawn.
    if (const FennorFront* front = FindFennorFront(anzahl, position)) {
        TMesh2D scratch;
        Piece(symbol, scratch, 0, F(front->y), [&](TMesh2D& m) {
            Mesh2DSchiebetuer(m, row.Breite(), kFennorFrontTiefe, front->pfeilLinks, front->pfeilRechts);
        });
    }
    const std::int32_t d = Mm(row.TiefeN());
    // The nominal width is in cm, so times 5 is half of it in mm: 90 cm gives x 450.
    SetNumbers(symbol, row, F(5 * static_cast<std::int32_t>(row.BreiteN())), F(d + 200), F(d + 350));
}

}  // namespace kv
