// The plan symbols of chests, beds, shelves and the smaller general articles, and the dispatcher that
// chooses a builder by the element type.
#include "base/checked.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/services/catalogue_services.h"
#include "elements/core/elements_hooks.h"
#include "elements/general/data_series_elements.h"
#include "elements/palvo/zub_palvo.h"
#include "output/symbols/article_symbols.h"
#include "output/symbols/olvena_tolva2_symbols.h"
#include "output/symbols/palvo_fennor_symbols.h"
#include "output/symbols/symbol_pieces.h"
#include "output/symbols/symbol_tables.h"
#include "output/symbols/tesk3/tesk3_symbols.h"
#include "seriesmesh/seriesmesh_hooks.h"
#include "storage/options.h"

namespace kv {

using namespace symbols;

namespace {

// Draws plan symbols for catalogue rows: the builders put boards, door leaves and texts into a
// mesh whose back edge lies at y 0 and whose front lies at the depth. Mesh2DArticle looks up the
// builder for the row's element type, passes the depth reduction on where it applies, and finally
// marks the width label of special articles. Each builder clears the mesh itself, so it can also
// be called directly. RegisterSymbolBuilders hands the dispatcher and the series builders to other
// layers through hooks, adapting signatures where they differ.
void OpenLeaf(TMesh2D& out, std::int32_t length, float x, float y) {
    TMesh2D scratch;
    Piece(out, scratch, x, y, [&](TMesh2D& m) { Mesh2DDrehtuerOffen(m, length, 16); });
}

void MirroredLeaf(TMesh2D& out, std::int32_t length, float x, float y) {
    TMesh2D scratch;
    Piece(out, scratch, x, y, [&](TMesh2D& m) { Mesh2DDrehtuerOffenGespiegelt(m, length, 16); });
}

// The label and the numbers of the builders that write them at (W div 2, D div 2) and below the front.
void LabelAndNumbers(TMesh2D& out, const TDataElementArrayEntry& row, std::string_view label,
                     std::int32_t d) {
    const std::int32_t w = row.Breite();
    Mesh2DSetText(out.Texts[TTTBreite1], label, F(w / 2), F(d / 2));
    SetNumbers(out, row, F(w / 2), F(d + 200), F(d + 350));
}

// Decides only whether Mesh2DBett makes room for a second article's numbers.
bool BedSeriesWithMoreNumbers(std::uint8_t series) {
    return (series >= 31 && series <= 37) || series == 61 || series == 67 || (series >= 73 && series <= 76);
}

}  // namespace

void Mesh2DKommode(TMesh2D& symbol, const TDataElementArrayEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t w = row.Breite(), d = row.Tiefe();
    Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(row.BreiteN()), F(w / 2), F(d / 2));
    SetNumbers(symbol, row, F(w / 2), F(d / 2 + 200), F(d / 2 + 350));
    BoxOutline(symbol, w, d, 16);
    // The lookup needs an exact layout for door count, drawers and nominal width; without one the
    // chest stays a plain labelled outline.
    const KommodeRule* rule = FindKommodeRule(row.TuerenAnzahl(), row.Schubkasten(), row.BreiteN());
    if (!rule) return;
    // Whole-number division: a width of 905 with divisor 2 gives leaves of 452.
    const std::int32_t length = w / rule->divisor;
    switch (rule->leaves) {
        case KommodeLeaves::None:
            break;
        case KommodeLeaves::Left:
            OpenLeaf(symbol, length, 0, F(d - 14));
            break;
        case KommodeLeaves::Right:
            // A single mirrored leaf sits at d - 14, but in the two pair cases it sits at d - 20,
            // 6 behind its partner, so the cases cannot share one offset.
            MirroredLeaf(symbol, length, F(w - 18), F(d - 14));
            break;
        case KommodeLeaves::Pair:
            OpenLeaf(symbol, length, 0, F(d - 14));
            MirroredLeaf(symbol, length, F(w - 18), F(d - 20));
            break;
        case KommodeLeaves::PairHalfWidth:
            OpenLeaf(symbol, length, 0, F(d - 14));
            // The second leaf hangs at the middle instead of the right end: for a width of 1000 at
            // x 482.
            MirroredLeaf(symbol, length, F(w / 2 - 18), F(d - 20));
            break;
    }
}

void Mesh2DBett(TMesh2D& symbol, const TDataElementArrayEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t w = row.Breite(), d = row.Tiefe();
    Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(row.BreiteN()) + " x " + Zahl(row.TiefeN()), F(w / 2),
                  F(d / 2));
    SetNumbers(symbol, row, F(w / 2), F(d / 2 + 200), F(d / 2 + 350));
    BoxOutline(symbol, w, d, 16);
    // From here the label block moves up to free the space below it. With a depth of 2000 the
    // label goes from 1000 to 500 and its numbers to 700 and 850, leaving 1200 and 1350 for the
    // other article. The move stands even if no other article is found.
    if (!Option.NRIN2D || !BedSeriesWithMoreNumbers(row.Modellreihe())) return;
    symbol.Texts[TTTBreite1].Pos.Y = F(d / 4);
    symbol.Texts[TTTModellnummer].Pos.Y = F(d / 4 + 200);
    symbol.Texts[TTTArtiklennummer].Pos.Y = F(d / 4 + 350);
    const std::int32_t second = GetAdditionalHauptarticleIndex(row);
    // An index below 1 means no second article, so entry 0 of DataElementArray is never shown as
    // one.
    if (second < 1) return;
    const TDataElementArrayEntry& other = DataElementArray[second];
    Mesh2DSetText(symbol.Texts[TTTText1], Cp1252ToUtf8(GetModelNumber(other)), F(w / 2), F(d / 2 + 200));
    Mesh2DSetText(symbol.Texts[TTTText2], Cp1252ToUtf8(GetArticleNumber(other)), F(w / 2), F(d / 2 + 350));
}

void Mesh2DWandbord(TMesh2D& symbol, const TDataElementArrayEntry& row) {
    Mesh2DClear(symbol);
    const std::uint8_t typ = row.Artikelname();
    // Board thickness by element type; the types 133 to 135 listed here are the ones whose texts
    // are moved below.
    const std::int32_t s = typ == 133 ? 23 : typ == 134 ? 15 : typ == 135 ? 35 : 16;
    BoxOutline(symbol, row.Breite(), row.Tiefe(), s);
    LabelAndNumbers(symbol, row, Zahl(row.BreiteN()), row.Tiefe());
    // Must follow LabelAndNumbers, which sets the positions this shifts 500 to the left.
    if (typ >= 133 && typ <= 135)
        for (const TTextTypes slot : {TTTBreite1, TTTModellnummer, TTTArtiklennummer})
            symbol.Texts[slot].Pos.X -= 500.0f;
}

void Mesh2DStollenpaar(TMesh2D& symbol, const TDataElementArrayEntry& row) {
    Mesh2DClear(symbol);
    const std::uint8_t typ = row.Artikelname();
    // The posts are c wide and as deep as the row; nothing is drawn between them.
    const std::int32_t c = typ == 136 ? 15 : typ == 137 ? 35 : 60;
    const std::int32_t w = row.Breite(), d = row.Tiefe();
    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRectYX(m, d, c); });
    // The width is multiplied by ten here, while the depth is used as it stands: a Breite of 100
    // with c 15 puts the second post at 985.
    Piece(symbol, scratch, F(CheckedSub(CheckedMul(w, 10), c)), 0,
          [&](TMesh2D& m) { Mesh2DRectYX(m, d, c); });
    // Uses the width without the factor of ten, so a Breite of 100 puts the texts at x -450, left
    // of the first post.
    const float x = F(w / 2 - 500);
    Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(row.BreiteN()), x, F(d / 2));
    SetNumbers(symbol, row, x, F(d + 200), F(d + 350));
}

void Mesh2DPaneel(TMesh2D& symbol, const TDataElementArrayEntry& row) {
    Mesh2DClear(symbol);
    Mesh2DRect(symbol, row.Breite(), row.Tiefe());
    LabelAndNumbers(symbol, row, Zahl(row.BreiteN()), row.Tiefe());
}

void Mesh2DHaengespiegel(TMesh2D& symbol, const TDataElementArrayEntry& row) {
    Mesh2DClear(symbol);
    const std::int32_t w = row.Breite();
    Mesh2DRect(symbol, w, 16);
    // The board is 16 deep whatever the row's depth says, so the texts stand at fixed distances in
    // front of it. The label is the full Breite, where Mesh2DRegal prints a tenth of it.
    Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(w), F(w / 2), 50);
    SetNumbers(symbol, row, F(w / 2), 200, 350);
}

void Mesh2DKopfteil(TMesh2D& symbol, const TDataElementArrayEntry& row) {
    Mesh2DClear(symbol);
    InsetOutline(symbol, row.Breite(), row.Tiefe());
    // No width label is set, so Mesh2DArticle has nothing to append its "*" to.
    SetNumbers(symbol, row, F(row.Breite() / 2), 50, 200);
}

void Mesh2DPassepartoutSeiten(TMesh2D& symbol, const TDataElementArrayEntry& row) {
    Mesh2DClear(symbol);
    // Mesh2DRectYX takes the extent along y first, hence depth before width, the reverse of
    // Mesh2DRect.
    Mesh2DRectYX(symbol, row.Tiefe(), row.Breite());
}

void Mesh2DRegal(TMesh2D& symbol, const TDataElementArrayEntry& row, std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    const std::int32_t d = tiefenkuerzung > 0 ? ReducedDepth(row.Tiefe(), tiefenkuerzung) : row.Tiefe();
    LabelAndNumbers(symbol, row, Zahl(row.Breite() / 10), d);
    InsetOutline(symbol, row.Breite(), d);
    // Comes last so that everything drawn is moved: with a reduction of 50 the back edge goes from
    // y 0 to y 50.
    if (tiefenkuerzung > 0) Mesh2DTransform(symbol, 0.0f, F(tiefenkuerzung), 0.0f);
}

void Mesh2DSchrankAbgeschraegt(TMesh2D& symbol, const TDataElementArrayEntry& row,
                               std::int32_t tiefenkuerzung) {
    Mesh2DClear(symbol);
    const std::int32_t w = row.Breite();
    // d1 is the depth at the left end and d2 at the right; both are reduced alike, so the slant d2
    // - d1 is kept.
    const std::int32_t d1 = ReducedDepth(row.Tiefe(), tiefenkuerzung);
    const std::int32_t d2 = ReducedDepth(row.Tiefe2(), tiefenkuerzung);
    const float x = F(w) / 2, sum = F(d1 + d2);
    // The texts follow the mean depth. With 600 and 400 the sum is 1000: the label stands at 250,
    // half the mean of 500, and the numbers at 700 and 850.
    Mesh2DSetText(symbol.Texts[TTTBreite1], Zahl(row.Breite2()), x, sum / 4);
    SetNumbers(symbol, row, x, sum / 2 + 200, sum / 2 + 350);

    TMesh2D scratch;
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    // Only the shallower side is drawn 16 longer, to take in the front's thickness at that end:
    // depths 600 and 400 give sides of 600 and 416, equal depths no extension.
    Piece(symbol, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRectYX(m, d1 < d2 ? d1 + 16 : d1, 16); });
    Piece(symbol, scratch, F(w - 16), 0, [&](TMesh2D& m) { Mesh2DRectYX(m, d2 < d1 ? d2 + 16 : d2, 16); });
    const auto front = [&](TMesh2D& m) { Mesh2DParallelogram(m, w, 16, d2 - d1); };
    Piece(symbol, scratch, 0, F(d1), front);
    // The door value picks the end the open leaf hangs on, not how many are drawn: 2 turns one
    // copy of the front at the left end, 3 one at the right, and other values add none.
    if (row.TuerenAnzahl() == 2) TurnedPiece(symbol, scratch, 0, F(d1), -30, front);
    if (row.TuerenAnzahl() == 3) TurnedPiece(symbol, scratch, F(w), F(d2), -150, front);
    if (tiefenkuerzung > 0) Mesh2DTransform(symbol, 0.0f, F(tiefenkuerzung), 0.0f);
}

void Mesh2DArticle(TMesh2D& symbol, TDataElementArrayEntry row, std::int32_t tiefenkuerzung, bool sonder) {
    Mesh2DClear(symbol);
    // The element type is used directly as the index, so the table needs an entry for every value
    // Artikelname can return.
    const ArticleSymbolType type = kArticleSymbolTypes[row.Artikelname()];
    const std::int32_t r = type.reduction ? tiefenkuerzung : 0;
    switch (type.builder) {
        case SymbolBuilder::None:
            break;
        case SymbolBuilder::Bett:
            Mesh2DBett(symbol, row);
            break;
        case SymbolBuilder::Kommode:
            Mesh2DKommode(symbol, row);
            break;
        case SymbolBuilder::Eckschrank2trg:
            Mesh2DEckschrank2trg(symbol, row, r);
            break;
        case SymbolBuilder::Eckschrank:
            Mesh2DEckschrank(symbol, row, r);
            break;
        case SymbolBuilder::Regal:
            Mesh2DRegal(symbol, row, r);
            break;
        case SymbolBuilder::SchrankAbgeschraegt:
            Mesh2DSchrankAbgeschraegt(symbol, row, r);
            break;
        case SymbolBuilder::Schrank:
            Mesh2DSchrank(symbol, row, r);
            break;
        case SymbolBuilder::Wandbord:
            Mesh2DWandbord(symbol, row);
            break;
        case SymbolBuilder::Haengespiegel:
            Mesh2DHaengespiegel(symbol, row);
            break;
        case SymbolBuilder::Paneel:
            Mesh2DPaneel(symbol, row);
            break;
        case SymbolBuilder::Korpus:
            // The corner model gets the full reduction and not r, so the table's reduction flag
            // has no say here; a plain carcass ignores the reduction.
            if (row.Beschreibung() == kKorpusEckModel)
                Mesh2DEckschrank2trg(symbol, row, tiefenkuerzung);
            else
                Mesh2DKorpus(symbol, row);
            break;
        case SymbolBuilder::Kopfteil:
            Mesh2DKopfteil(symbol, row);
            break;
        case SymbolBuilder::Stollenpaar:
            Mesh2DStollenpaar(symbol, row);
            break;
        case SymbolBuilder::PassepartoutSeiten:
            Mesh2DPassepartoutSeiten(symbol, row);
            break;
    }
    // Has to follow the switch, because the builders clear the mesh and write the label anew.
    if (sonder && !symbol.Texts[TTTBreite1].Text.empty()) symbol.Texts[TTTBreite1].Text += "*";
}

void RegisterSymbolBuilders() {
    ElementsHooks().Mesh2DArticle = Mesh2DArticle;
    ElementsHooks().Mesh2DWand = Mesh2DWand;
    // The hook passes the depth reduction before the width reduction and the builder wants them
    // the other way round. Both are std::int32_t, so a mix-up would compile.
    ElementsHooks().Mesh2DTesk3Article = [](TMesh2D& symbol, const TTesk3DataEntry& row,
                                            std::string_view nummer, bool sonder, std::int32_t tiefenkuerzung,
                                            std::int32_t breitenkuerzung) {
        Mesh2DTesk3Article(symbol, row, nummer, breitenkuerzung, tiefenkuerzung, sonder);
    };
    ElementsHooks().Mesh2DOlvenaArticle = Mesh2DOlvenaArticle;
    ElementsHooks().Mesh2DTolva2Article = Mesh2DTolva2Article;
    // The hook carries the accessory as its base class. The cast yields null for null or for an
    // accessory of another class, so the builder is then called without one.
    ElementsHooks().Mesh2DPalvoSchrank = [](TMesh2D& symbol, const TDataElementArrayEntry& row,
                                            std::string_view artikelnummer, CZubBasis* zub,
                                            std::int32_t breite) {
        Mesh2DPalvoSchrank(symbol, row, artikelnummer, breite, dynamic_cast<CZubehoerPalvo*>(zub));
    };
    ElementsHooks().Mesh2DFennorTuer = Mesh2DFennorTuer;
    SeriesmeshHooks().Mesh2DPalvoSchiebetuer = Mesh2DPalvoSchiebetuer;
    SeriesmeshHooks().Mesh2DPalvoWange = Mesh2DPalvoWange;
}

}  // namespace kv
