// Pieces the Tesk3 symbol builders share.
#include "output/symbols/tesk3/tesk3_symbol_pieces.h"

#include "base/checked.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/services/catalogue_services.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "output/symbols/tesk3/tesk3_symbol_tables.h"
#include "storage/options.h"

namespace kv::symbols::tesk3 {

std::int32_t GW(std::int32_t code, std::int32_t part) {
    return GetWidthDimension(code, part);
}

std::int32_t GD(std::int32_t code, std::int32_t part) {
    return GetDepthDimension(code, part);
}

// The body width of those wardrobes is tested first, so a Breite stored in such a row is not used.
// For other rows a non-zero Breite wins, and otherwise code 100 gives 1000, while code 3277 gives
// 32770 and raises.
std::int32_t WidthValue(const TTesk3DataEntry& row) {
    // The wardrobes of series 7 and 64 are built by the general builders: their symbol takes the width
    // the conversion gives their body.
    const std::uint8_t typ = row.Artikelname();
    if (IsMirekZenta6(row.Modellreihe()) && (typ == 1 || typ == 56))
        return CheckedNarrow<std::int16_t>(Tesk3SchrankBreite(row));
    if (row.Breite() != 0) return row.Breite();
    return CheckedNarrow<std::int16_t>(CheckedMul<std::int32_t>(row.BreiteN(), 10));
}

std::int32_t DepthValue(const TTesk3DataEntry& row) {
    if (row.Tiefe() != 0) return row.Tiefe();
    return CheckedNarrow<std::int16_t>(CheckedMul<std::int32_t>(row.TiefeN(), 10));
}

std::int32_t Reduced(std::int32_t value, std::int32_t reduction) {
    // Only the 16-bit range is checked, so a reduction larger than the value gives a negative
    // size: 100 less 150 returns -50.
    return CheckedNarrow<std::int16_t>(CheckedSub(value, reduction));
}

void SetSection(TTesk3DataEntry& copy, std::int32_t breiteN, std::uint8_t tuerAnzahl) {
    // The narrowing runs before any setter, so a code out of range leaves the copy unchanged.
    copy.SetBreiteN(CheckedNarrow<std::int16_t>(breiteN));
    // WidthValue prefers a non-zero Breite; with 0 it falls through to the code, so a section of
    // code 51 is labelled from 510.
    copy.SetBreite(0);
    copy.SetTuerenAnzahl(tuerAnzahl);
}

void SetNumbers(TMesh2D& out, const TTesk3DataEntry& row, float x, float yModel, float yArticle) {
    // With the option off both slots keep what they held, which is why builders clear the symbol
    // first.
    if (!Option.NRIN2D) return;
    Mesh2DSetText(out.Texts[TTTModellnummer], Cp1252ToUtf8(CatRecordModellnummer(row)), x, yModel);
    Mesh2DSetText(out.Texts[TTTArtiklennummer], Cp1252ToUtf8(CatRecordArtikelnummer(row)), x, yArticle);
}

void SetLabel(TMesh2D& out, TTextTypes slot, std::int32_t value, float x, float y) {
    Mesh2DSetText(out.Texts[slot], Zahl(value), x, y);
}

void SetTextsBeforeShallowCarcass(TMesh2D& out, const TTesk3DataEntry& row, std::int32_t label, float x) {
    // The lookup gives 394, hence 394 / 2 = 197, 394 + 200 = 594 and 394 + 350 = 744.
    const std::int32_t d = GD(45, 27);
    SetLabel(out, TTTBreite1, label, x, F(d) / 2);
    SetNumbers(out, row, x, F(d + 200), F(d + 350));
}

void MakeLeaf(TMesh2D& m, Leaf leaf, std::int32_t length) {
    // There is no default: a new Leaf value needs its own case here, or m stays as it was passed
    // in.
    switch (leaf) {
        case Leaf::Dreh:
            Mesh2DDrehtuerOffen(m, length, T);
            break;
        case Leaf::DrehGespiegelt:
            Mesh2DDrehtuerOffenGespiegelt(m, length, T);
            break;
        case Leaf::Falt:
            Mesh2DFalttuerOffen(m, length, T);
            break;
        case Leaf::FaltGespiegelt:
            Mesh2DFalttuerOffenGespiegelt(m, length, T);
            break;
    }
}

std::optional<Leaf> LeafOfKind(std::uint8_t tuerArt, bool mirrored) {
    if (tuerArt == 1) return mirrored ? Leaf::DrehGespiegelt : Leaf::Dreh;
    if (tuerArt == 2) return mirrored ? Leaf::FaltGespiegelt : Leaf::Falt;
    return std::nullopt;
}

void AddLeaf(TMesh2D& out, Leaf leaf, std::int32_t length, float dx, float dy, float angle) {
    // The scratch mesh is local, so a piece the caller still holds in its own scratch is not
    // disturbed.
    TMesh2D scratch;
    TurnedPiece(out, scratch, dx, dy, angle, [&](TMesh2D& m) { MakeLeaf(m, leaf, length); });
}

void AddLeafOfKind(TMesh2D& out, std::uint8_t tuerArt, bool mirrored, std::int32_t length, float dx, float dy,
                   float angle) {
    // A kind without a leaf leaves out unchanged and raises nothing.
    if (const std::optional<Leaf> leaf = LeafOfKind(tuerArt, mirrored))
        AddLeaf(out, *leaf, length, dx, dy, angle);
}

void MoveBy(TMesh2D& m, float dx, float dy) {
    Mesh2DTransform(m, dx, dy, 0.0f);
}

void MoveByReduction(TMesh2D& m, std::int32_t tiefenkuerzung) {
    // With depth 394 reduced by 100 the front is built at 294, and the shift by 100 brings it back
    // to 394. It has to follow the last piece and text, since later additions would miss the
    // shift. Zero or a negative reduction moves nothing, so the back stays at 0.
    if (tiefenkuerzung > 0) MoveBy(m, 0.0f, F(tiefenkuerzung));
}

}  // namespace kv::symbols::tesk3
