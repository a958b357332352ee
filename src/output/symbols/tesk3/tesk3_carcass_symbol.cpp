// The Tesk3 dispatcher, the carcass symbol and the simple pieces built beside it: the carcass with its
// own right side, the end panel, the drawer cupboard, the adjustment shield and the spacer bar.
#include "base/checked.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "output/symbols/tesk3/tesk3_symbol_pieces.h"
#include "output/symbols/tesk3/tesk3_symbol_tables.h"
#include "output/symbols/tesk3/tesk3_symbols.h"

namespace kv {

using namespace symbols;
using namespace symbols::tesk3;

namespace {

// Carcasses of these types take their width from the width value itself and close their right side.
bool KorpusWithOwnWidth(std::uint8_t typ) {
    return typ == 7 || typ == 8 || typ == 41 || typ == 49 || typ == 62;
}

// The extra labels and the divider or markers of a carcass that shows a narrower section.
void KorpusSectionsOf(TMesh2D& symbol, const KorpusSections& sections, std::int32_t w, std::int32_t d,
                      std::int32_t d0) {
    // Only the text changes here. The position stays the one Mesh2DTesk3Korpus gave this slot, so
    // the width label must be set before the sections are added.
    symbol.Texts[TTTBreite1].Text = "100";
    // The extra labels and the markers are centred on the unreduced depth d0, while the divider is
    // as long as the reduced depth d.
    const float y = F(d0) / 2;
    for (int i = 0; i < sections.labelCount; ++i) {
        const KorpusLabel& label = sections.labels[static_cast<std::size_t>(i)];
        // A label counted from the right edge follows the reduced width: with label.x 250 it
        // stands at 750 in a carcass 1000 wide and at 650 in one 900 wide.
        const std::int32_t x = label.fromRight ? w - label.x : label.x;
        // Slots are filled in table order after TTTBreite1, so the first extra label goes to
        // TTTBreite2.
        Mesh2DSetText(symbol.Texts[TTTBreite2 + i], label.text, F(x), y);
    }
    TMesh2D scratch;
    // The division comes before the doubling, so the divider stands at twice the whole-number
    // third: w 1000 gives 666, not 667.
    if (sections.thirdsDivider) Piece(symbol, scratch, F(2 * (w / 3)), 0, RectYX(d, T));
    if (sections.markers) {
        Piece(symbol, scratch, F(T + 500), y - 80, RectYX(160, T / 2));
        // Piece leaves the board in scratch already moved, so this shift adds to the first one and
        // the second marker stands at x = 2 * T + 1500.
        MoveBy(scratch, F(T + 1000), 0);
        Mesh2DAppend(symbol, scratch);
    }
}

// The doors of the carcass by its door count code, hinged at the front line y = d.
void KorpusDoors(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t w, std::int32_t d,
                 std::int32_t dw) {
    // Two separate tests choose the kind of leaf: codes 2 and 3 ask Tesk3HasDrehtueren, while the
    // pairs 12 and 20 look for door kind 1. Codes 13, 14 and 19 use neither and have their kinds
    // fixed below.
    const bool dreh = Tesk3HasDrehtueren(row);
    const bool hinged = row.TuerenArt() == 1;
    const std::uint8_t series = row.Modellreihe();
    const float y = F(d);
    switch (row.TuerenAnzahl()) {
        case 2:
            AddLeaf(symbol, dreh ? Leaf::Dreh : Leaf::Falt, dw, 0, y);
            break;
        case 3:
            AddLeaf(symbol, dreh ? Leaf::DrehGespiegelt : Leaf::FaltGespiegelt, dw,
                    F(series == TMRMirek ? w - 16 : w), y);
            break;
        case 12:
        case 20:
            // Both leaves of a pair get the whole-number half, so a door width of 901 gives two
            // leaves of 450.
            AddLeaf(symbol, hinged ? Leaf::Dreh : Leaf::Falt, dw / 2, 0, y);
            AddLeaf(symbol, hinged ? Leaf::DrehGespiegelt : Leaf::FaltGespiegelt, dw / 2,
                    F(IsMirekZenta6(series) ? w - 16 : w), y);
            break;
        case 13:
            AddLeaf(symbol, Leaf::Falt, dw, 0, y);
            break;
        case 14:
            AddLeaf(symbol, Leaf::FaltGespiegelt, dw, F(w), y);
            break;
        case 19:
            // Code 19 splits the door width into thirds. Article name 6 joins the two left thirds
            // in one Falt leaf; otherwise there are three single leaves, one from the left edge
            // and two mirrored ones.
            if (row.Artikelname() == 6) {
                AddLeaf(symbol, Leaf::Falt, 2 * (dw / 3), 0, y);
                AddLeaf(symbol, Leaf::DrehGespiegelt, dw / 3, F(w), y);
            } else {
                AddLeaf(symbol, Leaf::Dreh, dw / 3, 0, y);
                TMesh2D scratch;
                Piece(symbol, scratch, F(w), y,
                      [&](TMesh2D& m) { MakeLeaf(m, Leaf::DrehGespiegelt, dw / 3); });
                // The scratch symbol still holds the leaf standing at x = w, so moving it left
                // gives the middle leaf. The step is a third of the carcass width w, not of the
                // door width dw: w 1000 puts it at 667.
                MoveBy(scratch, F(-w / 3), 0);
                Mesh2DAppend(symbol, scratch);
            }
            break;
        default:
            break;
    }
}

}  // namespace

void Mesh2DTesk3Korpus(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t breitenkuerzung,
                       std::int32_t tiefenkuerzung) {
    // All coordinates up to the last line are those of a carcass with its back at y 0 and its
    // front line at the reduced depth d. The depth reduction moves the symbol only at the end.
    Mesh2DClear(symbol);
    const std::uint8_t typ = row.Artikelname(), series = row.Modellreihe();
    const bool paar = IsMirekZenta6(series), ownWidth = KorpusWithOwnWidth(typ);
    const std::int32_t d0 = GD(row.TiefeN(), 27);
    const std::int32_t d = Reduced(d0, tiefenkuerzung);
    // Doors and carcass take their widths from separate lookups, and the same width reduction
    // shortens both.
    const std::int32_t dw = Reduced(GW(row.BreiteN(), 17), breitenkuerzung);
    // The tenth is a whole-number division, so a width value of 1136 looks up 113. Types with
    // their own width skip the lookup and use the value as it is.
    const std::int32_t w =
        Reduced(ownWidth ? WidthValue(row) : GW(WidthValue(row) / 10, 14), breitenkuerzung);

    // This must come before KorpusSectionsOf, which replaces the text with a section width but
    // keeps the position.
    SetLabel(symbol, TTTBreite1, paar ? row.BreiteN() : WidthValue(row), F(w) / 2, F(d) / 2);
    SetNumbers(symbol, row, F(w) / 2, F(d + 200), F(d + 350));

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(w, T));
    Piece(symbol, scratch, 0, F(d), Rect(w, T));
    Piece(symbol, scratch, 0, 0, RectYX(d, T));
    // In the other cases the right edge stays open here; Mesh2DTesk3Fuehrungskorpus adds a side to
    // the finished carcass itself.
    if (paar || ownWidth) Piece(symbol, scratch, F(w - 16), 0, RectYX(d, T));
    // A null result means the carcass has no narrower section, and the width label set above
    // stays.
    if (const KorpusSections* sections = FindKorpusSections(IsTesk3Group(series), typ, row.TuerenAnzahl()))
        KorpusSectionsOf(symbol, *sections, w, d, d0);
    KorpusDoors(symbol, row, w, d, dw);
    MoveByReduction(symbol, tiefenkuerzung);
}

void Mesh2DTesk3Fuehrungskorpus(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t breitenkuerzung,
                                std::int32_t tiefenkuerzung) {
    // The carcass builder clears the symbol, so it has to run before the extra side is added.
    Mesh2DTesk3Korpus(symbol, row, breitenkuerzung, tiefenkuerzung);
    const std::int32_t d = Reduced(GD(row.TiefeN(), 27), tiefenkuerzung);
    TMesh2D scratch;
    // The carcass has already been moved by the depth reduction, so this side has to start at y =
    // tiefenkuerzung itself. With a reduction of 100 it starts 100 further forward and is 100
    // shorter, which leaves its front end in place.
    Piece(symbol, scratch, F(Reduced(GW(row.BreiteN(), 14), breitenkuerzung)), F(tiefenkuerzung),
          RectYX(d + 16, 16));
}

void Mesh2DTesk3Abschlussseite(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    const float x = F(GW(row.BreiteN(), 14)) / 2;
    // The numbers are placed by one depth lookup and the panel below takes its length from
    // another, so changing one does not change the other.
    const std::int32_t y = Reduced(GD(row.TiefeN(), 27), tiefenkuerzung);
    SetNumbers(symbol, row, x, F(y + 500), F(y + 650));
    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, RectYX(Reduced(GD(row.TiefeN(), 21), tiefenkuerzung), 16));
    MoveByReduction(symbol, tiefenkuerzung);
}

void Mesh2DTesk3Kommode(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t, std::int32_t) {
    Mesh2DClear(symbol);
    // Width and depth are the row's own values, without lookup or reduction.
    const std::int32_t w = WidthValue(row), d = DepthValue(row);
    SetLabel(symbol, TTTBreite1, row.BreiteN(), F(w / 2), F(d / 2));
    SetNumbers(symbol, row, F(w / 2), F(d / 2 + 200), F(d / 2 + 350));
    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(w, 16));
    // The front strip lies inside the depth: d 400 puts it at 384 to 400. In Mesh2DTesk3Korpus the
    // front strip starts at the depth line instead.
    Piece(symbol, scratch, 0, F(d - 16), Rect(w, 16));
    Piece(symbol, scratch, 0, 0, RectYX(d, 16));
    Piece(symbol, scratch, F(w - 16), 0, RectYX(d, 16));
}

void Mesh2DTesk3Ausgleichsblende(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    // The drawn length is ten times the nominal width, while the label shows the row's width
    // value.
    const std::int32_t w = 10 * row.BreiteN();
    SetLabel(symbol, TTTBreite1, WidthValue(row), F(w) / 2, 150);
    SetNumbers(symbol, row, F(w) / 2, 350, 500);
    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, Rect(w, 16));
}

void Mesh2DTesk3Distanzleiste(TMesh2D& symbol, const TTesk3DataEntry& row) {
    Mesh2DClear(symbol);
    SetTextsBeforeShallowCarcass(symbol, row, row.BreiteN(), F(GW(row.BreiteN(), 14)) / 2);
    TMesh2D scratch;
    // The bar runs along y: ten times the nominal depth is its length and the width value its
    // thickness.
    Piece(symbol, scratch, 0, 0, RectYX(10 * row.TiefeN(), WidthValue(row)));
}

void Mesh2DTesk3Article(TMesh2D& symbol, const TTesk3DataEntry& row, std::string_view artikelnummer,
                        std::int32_t breitenkuerzung, std::int32_t tiefenkuerzung, bool sonder) {
    // The caller's row is const and keeps its article number; the given number goes into a copy.
    // Builders must be handed this copy, or they would print the number of the row.
    TTesk3DataEntry copy = row;
    Mesh2DClear(symbol);
    copy.SetArtikelnummer(artikelnummer);
    const Tesk3SymbolChoice choice = Tesk3SymbolFor(copy.Artikelname(), copy.Modellreihe());
    // A reduction the chosen builder does not take is replaced by 0 before the 16-bit check, so an
    // out-of-range value matters only where it is used. The width reduction needs BreiteUndTiefe,
    // the depth reduction anything but Keine.
    const std::int32_t b =
        choice.kuerzung == Tesk3Kuerzung::BreiteUndTiefe ? CheckedNarrow<std::int16_t>(breitenkuerzung) : 0;
    const std::int32_t t =
        choice.kuerzung != Tesk3Kuerzung::Keine ? CheckedNarrow<std::int16_t>(tiefenkuerzung) : 0;
    // There is no default case: a new Tesk3Builder value without its own case would leave the
    // symbol as Mesh2DClear left it.
    switch (choice.builder) {
        case Tesk3Builder::None:
            break;
        case Tesk3Builder::Korpus:
            Mesh2DTesk3Korpus(symbol, copy, b, t);
            break;
        case Tesk3Builder::Fuehrungskorpus:
            Mesh2DTesk3Fuehrungskorpus(symbol, copy, b, t);
            break;
        case Tesk3Builder::Tuerenschrank:
            Mesh2DTesk3Tuerenschrank(symbol, copy, t);
            break;
        case Tesk3Builder::Komplettschrank:
            Mesh2DTesk3Komplettschrank(symbol, copy);
            break;
        case Tesk3Builder::Abschlussseite:
            Mesh2DTesk3Abschlussseite(symbol, copy, t);
            break;
        case Tesk3Builder::Kommode:
            Mesh2DTesk3Kommode(symbol, copy, b, t);
            break;
        case Tesk3Builder::Ausgleichsblende:
            Mesh2DTesk3Ausgleichsblende(symbol, copy);
            break;
        case Tesk3Builder::Distanzleiste:
            Mesh2DTesk3Distanzleiste(symbol, copy);
            break;
        case Tesk3Builder::SchrankAbgeschraegt:
            Mesh2DTesk3SchrankAbgeschraegt(symbol, copy, t);
            break;
        case Tesk3Builder::MirekSchrankAbgeschraegt:
            Mesh2DMirekSchrankAbgeschraegt(symbol, copy, t);
            break;
        case Tesk3Builder::Eckschrank:
            Mesh2DTesk3Eckschrank(symbol, copy, choice.flag, t);
            break;
        case Tesk3Builder::AusgleichsEckschrank:
            Mesh2DTesk3AusgleichsEckschrank(symbol, copy, choice.flag);
            break;
        case Tesk3Builder::Eckschrank2trg:
            Mesh2DTesk3Eckschrank2trg(symbol, copy, t);
            break;
        case Tesk3Builder::FestrunEckschrank:
            Mesh2DTesk3FestrunEckschrank(symbol, copy);
            break;
        case Tesk3Builder::Bett:
            Mesh2DTesk3Bett(symbol, copy);
            break;
        case Tesk3Builder::Bettenbruecke:
            Mesh2DTesk3Bettenbruecke(symbol, copy);
            break;
        case Tesk3Builder::BettenbrueckeMitTuermen:
            Mesh2DTesk3BettenbrueckeMitTuermen(symbol, copy);
            break;
        case Tesk3Builder::Kofferfach:
            Mesh2DTesk3Kofferfach(symbol, copy);
            break;
        case Tesk3Builder::Abschlussregal:
            Mesh2DTesk3Abschlussregal(symbol, copy);
            break;
        case Tesk3Builder::VitrineRegal:
            Mesh2DTesk3VitrineRegal(symbol, copy);
            break;
        case Tesk3Builder::Schraegteil:
            Mesh2DTesk3Schraegteil(symbol, copy);
            break;
        case Tesk3Builder::Tuerueberbau:
            Mesh2DTesk3Tuerueberbau(symbol, copy, b, t);
            break;
        case Tesk3Builder::SpiegelDrehbar:
            Mesh2DTesk3SpiegelDrehbar(symbol, copy);
            break;
    }
    // The mark has to follow the switch because the builders write the label text themselves:
    // "100" becomes "100*". The test keeps a symbol without a width label from showing a lone
    // asterisk.
    if (sonder && !symbol.Texts[TTTBreite1].Text.empty()) symbol.Texts[TTTBreite1].Text += "*";
}

}  // namespace kv
