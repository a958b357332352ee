// The Tesk3 wardrobe compartment: the carcass as a list of pieces, the door layouts as one table.
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"

#include <array>
#include <span>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "seriesmesh/tesk3/doors/tesk3_falttueren.h"
#include "seriesmesh/tesk3/doors/tesk3_tuerfronten.h"
#include "seriesmesh/tesk3/interior/tesk3_beleuchtung.h"
#include "seriesmesh/tesk3/interior/tesk3_innen.h"
#include "seriesmesh/tesk3/interior/tesk3_schubkaesten.h"
#include "seriesmesh/tesk3/tesk3_teile.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank_masse.h"

namespace kv {

namespace {

// Builds one wardrobe compartment and offers its carcass, lamp, cornice and drawer block steps as
// functions of their own. BuildTesk3Schrank turns the row and the cuts into one set of measures,
// from which carcass, interior and doors are made in that order. The doors come from a table: an
// entry gives each leaf's hanging, height, place and width as codes, and small functions resolve
// these against the measures. Tesk3Schubkastenblock changes the measures, raising P and shortening
// DH, so it has to run before any leaf is sized.
constexpr std::int32_t kBlockHoehe = 570;

// Series whose width in mm stands in the row (+121).
constexpr CodeSet kBreiteAusZeile{{13, 18}, 20, {47, 53}, 55, {57, 59}, 62, 70};

std::int32_t Sum(std::int64_t v) {
    return Tesk3Sum(v);
}
std::uint8_t Farbcode(const TTesk3DataEntry& row, std::uint8_t kind) {
    return Tesk3Farbcode(row, kind);
}
TextureId Farbe(const TTesk3DataEntry& row, std::uint8_t kind) {
    return Tesk3Farbe(row, kind);
}
using Masse = Tesk3Masse;
void Anhaengen(TMeshData2& mesh, TMeshData2& teil, std::int32_t x, std::int32_t y, std::int32_t z) {
    Tesk3Anhaengen(mesh, teil, x, y, z);
}

void Korpus(TMeshData2& mesh, const TTesk3DataEntry& row, const Masse& m) {
    ScratchMesh teil;
    // A compartment has just one side panel, 16 thick at x = 0; whatever stands next to it closes
    // the other side. With W = 1000 the boards are 984 long and run from x = 16 to 1000.
    const std::int32_t innen = Sum(std::int64_t{m.W} - 16);
    MakeTesk3Rueckwand(teil, innen, Sum(std::int64_t{m.H0} - 22), m.P, Farbcode(row, 0));
    Anhaengen(mesh, teil, 16, 0, 0);

    MeshMakeBoxUpright(teil, m.H0, Sum(std::int64_t{m.D27} - 16), 16, Farbe(row, 1));
    MeshSetGroupTextureId(teil, row.Ausfuehrung() == 1 ? 3 : 2, Farbe(row, 2));
    MeshAppend(mesh, teil);

    MeshMakeBox(teil, innen, m.D27, 22, Farbe(row, 3));
    MeshSetPolygonTexture(teil, 1, Farbe(row, 4));
    Anhaengen(mesh, teil, 16, Sum(std::int64_t{m.H0} - 22), 0);

    MeshMakeBox(teil, innen, m.D27, 22, Farbe(row, 5));
    MeshSetPolygonTexture(teil, 2, Farbe(row, 6));
    Anhaengen(mesh, teil, 16, 52, 0);

    MakeTesk3Blende52(teil, m.W, m.D27, Farbe(row, 7));
    MeshAppend(mesh, teil);

    Tesk3Kranz(mesh, row, innen, m.D27, m.H0);
}

// ---- Door layouts
// ------------------------------------------------------------------------------------------

// Which builder a leaf takes: L/R by the article (hinged when it has hinged doors), hinged or without
// fittings outright, or hinged when the door kind +113 is 1.
enum class TArt : std::uint8_t { L, R, DrehL, DrehR, OhneL, OhneR, L113, R113 };
// This enum and the three after it name formulas, not lengths, because the table is constant while
// the measures differ between articles; FluegelHoehe, FluegelY, FluegelBreite and FluegelX work
// them out.
enum class THoehe : std::uint8_t { DH, H570, DHminus580 };
enum class TY : std::uint8_t { P, Oben570, P580 };
enum class TBreite : std::uint8_t { WD10, Halb, Voll, Drittel4, Drittel2, ZweiDrittel8, Drittel };
enum class TX : std::uint8_t { Links, Rechts, ZweiDrittel };
// The handle flag (hinged leaves) or position (leaves without fittings): +116 = 1, +116 = 2, +116 = 12,
// the two leaves of layout 12, or layout 13's position.
enum class TGriffWert : std::uint8_t { Spiegel1, Spiegel2, Spiegel12, Paar12Links, Paar12Rechts, Einzel13 };
// Which counts of the accessories a hinged leaf's fittings need: one leaf (or a stacked pair), the left or
// right of two side by side, the third of three.
enum class TAusstattung : std::uint8_t { Einzeln, Links, Rechts, Dritte };

// One leaf of a layout, without any measure of its own. The defaults describe a single leaf over
// the full door height placed at the left, so layout 2 needs to give only the hanging. The fields
// ausstattung and stoss take effect on hinged leaves only.
struct Fluegel {
    TArt art;
    THoehe hoehe = THoehe::DH;
    TY y = TY::P;
    TBreite breite = TBreite::WD10;
    TX x = TX::Links;
    std::array<bool, 3> marken{};  // m1, m2, m3
    bool glatt = false;            // plain: front code 0
    TGriffWert griff = TGriffWert::Spiegel1;
    TAusstattung ausstattung = TAusstattung::Einzeln;
    bool stoss = false;  // carries the meeting strip
};

// zahl says how many of the four slots are filled; the rest hold default leaves that would be
// built as doors if zahl were too large.
struct Layout {
    std::uint8_t code;
    std::array<Fluegel, 4> fluegel;
    int zahl;
};

constexpr std::array<bool, 3> kM1{true, false, false};
constexpr std::array<bool, 3> kM2{false, true, false};
constexpr std::array<bool, 3> kM3{false, false, true};

// Layouts 4 to 11: a 570 leaf over a tall one or the other way round, hinged on one side.
constexpr Layout Stapel(std::uint8_t code, bool oben570, bool rechts, bool glatt570) {
    const TArt art = rechts ? TArt::DrehR : TArt::DrehL;
    const TX x = rechts ? TX::Rechts : TX::Links;
    // The two heights leave a gap of 10. With DH = 2000 the tall leaf is 1420 high: standing
    // below, it ends at P + 1420 and the short one starts at P + 1430; standing above, it starts
    // at P + 580, over a short one that ends at P + 570.
    const Fluegel klein{art, THoehe::H570, oben570 ? TY::Oben570 : TY::P, TBreite::WD10, x, kM3, glatt570};
    const Fluegel gross{art, THoehe::DHminus580, oben570 ? TY::P : TY::P580, TBreite::WD10,
                        x,   oben570 ? kM2 : kM1};
    return oben570 ? Layout{code, {klein, gross}, 2} : Layout{code, {gross, klein}, 2};
}

// Layouts 15 to 18: two stacked pairs side by side, each leaf half the door width.
constexpr Layout Paare(std::uint8_t code, bool oben570, std::array<bool, 3> markeLinks,
                       std::array<bool, 3> markeRechts, bool glatt570, TGriffWert griff) {
    Layout l{code, {}, 4};
    for (int seite = 0; seite < 2; ++seite) {
        const TArt art = seite == 0 ? TArt::DrehL : TArt::DrehR;
        const TX x = seite == 0 ? TX::Links : TX::Rechts;
        const TAusstattung aus = seite == 0 ? TAusstattung::Links : TAusstattung::Rechts;
        const std::array<bool, 3> gross = seite == 0 ? markeLinks : markeRechts;
        const Fluegel klein{
            art, THoehe::H570, oben570 ? TY::Oben570 : TY::P, TBreite::Halb, x, kM3, glatt570, griff,
            aus, true};
        const Fluegel lang{
            art, THoehe::DHminus580, oben570 ? TY::P : TY::P580, TBreite::Halb, x, gross, false, griff, aus,
            true};
        l.fluegel[static_cast<std::size_t>(seite * 2)] = oben570 ? klein : lang;
        l.fluegel[static_cast<std::size_t>(seite * 2 + 1)] = oben570 ? lang : klein;
    }
    return l;
}

const Layout kLayouts[] = {
    {2, {Fluegel{TArt::L}}, 1},
    {3, {Fluegel{TArt::R, THoehe::DH, TY::P, TBreite::WD10, TX::Rechts}}, 1},
    Stapel(4, true, false, false),
    Stapel(5, true, true, false),
    Stapel(6, true, false, true),
    Stapel(7, true, true, true),
    Stapel(8, false, false, false),
    Stapel(9, false, true, false),
    Stapel(10, false, false, true),
    Stapel(11, false, true, true),
    {12,
     {Fluegel{TArt::L113,
              THoehe::DH,
              TY::P,
              TBreite::Halb,
              TX::Links,
              {},
              false,
              TGriffWert::Paar12Links,
              TAusstattung::Links,
              true},
      Fluegel{TArt::R113,
              THoehe::DH,
              TY::P,
              TBreite::Halb,
              TX::Rechts,
              {},
              false,
              TGriffWert::Paar12Rechts,
              TAusstattung::Rechts,
              true}},
     2},
    {13,
     {Fluegel{TArt::OhneL,
              THoehe::DH,
              TY::P,
              TBreite::Voll,
              TX::Links,
              {},
              false,
              TGriffWert::Einzel13,
              TAusstattung::Einzeln,
              true}},
     1},
    {14,
     {Fluegel{TArt::OhneR,
              THoehe::DH,
              TY::P,
              TBreite::Voll,
              TX::Rechts,
              {},
              false,
              TGriffWert::Einzel13,
              TAusstattung::Einzeln,
              true}},
     1},
    Paare(15, false, kM2, kM1, true, TGriffWert::Spiegel2),
    Paare(16, false, kM1, kM1, false, TGriffWert::Spiegel2),
    Paare(17, true, kM2, kM2, false, TGriffWert::Spiegel1),
    Paare(18, true, kM2, kM2, true, TGriffWert::Spiegel2),
    {19,
     {Fluegel{TArt::L113,
              THoehe::DH,
              TY::P,
              TBreite::Drittel4,
              TX::Links,
              {},
              false,
              TGriffWert::Spiegel12,
              TAusstattung::Links,
              true},
      Fluegel{TArt::R113,
              THoehe::DH,
              TY::P,
              TBreite::Drittel4,
              TX::ZweiDrittel,
              {},
              false,
              TGriffWert::Spiegel12,
              TAusstattung::Rechts,
              true},
      Fluegel{TArt::R113,
              THoehe::DH,
              TY::P,
              TBreite::Drittel2,
              TX::Rechts,
              {},
              false,
              TGriffWert::Spiegel12,
              TAusstattung::Dritte,
              false}},
     3},
};
// Layout 19 of element type 6: a wide leaf without fittings and a hinged one.
const Layout kLayout19Typ6{19,
                           {Fluegel{TArt::OhneL,
                                    THoehe::DH,
                                    TY::P,
                                    TBreite::ZweiDrittel8,
                                    TX::Links,
                                    {},
                                    false,
                                    TGriffWert::Spiegel12,
                                    TAusstattung::Links,
                                    true},
                            Fluegel{TArt::DrehR,
                                    THoehe::DH,
                                    TY::P,
                                    TBreite::Drittel,
                                    TX::Rechts,
                                    {},
                                    false,
                                    TGriffWert::Spiegel12,
                                    TAusstattung::Rechts,
                                    false}},
                           2};

const Layout* LayoutOf(const TTesk3DataEntry& row) {
    const std::uint8_t code = row.TuerenAnzahl();
    // Tested before the search, since the table has a layout 19 too and would answer with its
    // three leaves.
    if (code == 19 && row.Artikelname() == 6) return &kLayout19Typ6;
    for (const Layout& l : kLayouts)
        if (l.code == code) return &l;
    // Codes outside the table, such as 0 or the complete wardrobe's 20 to 22, give null, and
    // Tueren then hangs no doors.
    return nullptr;
}

// Layout 12's handle values by +116 (note of the layout): hinged flags and positions without fittings.
constexpr CodeSet kPaar12DrehLinks{2, 10, 11};
// Code 2 is in both sets and flags both leaves; 10 and 11 flag only the left one, 8 and 9 only the
// right one.
constexpr CodeSet kPaar12DrehRechts{2, 8, 9};
// The comparisons yield 0 or 1; only layout 12's leaves without fittings can get a higher number,
// from Tesk3Paar12Position. For a hinged leaf the caller asks just whether the value is zero.
std::uint8_t GriffWert(TGriffWert griff, bool dreh, std::uint8_t s) {
    switch (griff) {
        case TGriffWert::Spiegel2:
            return s == 2;
        case TGriffWert::Spiegel12:
            return s == 12;
        case TGriffWert::Paar12Links:
            return dreh ? kPaar12DrehLinks.Contains(s) : Tesk3Paar12Position(true, s);
        case TGriffWert::Paar12Rechts:
            return dreh ? kPaar12DrehRechts.Contains(s) : Tesk3Paar12Position(false, s);
        case TGriffWert::Einzel13:
            return s == 2;
        case TGriffWert::Spiegel1:
            break;
    }
    return s == 1;
}

struct Ausstattung {
    bool krawatte = false, spiegel = false, garderobe = false;
};
// The counts are dealt out over the leaves. Holders go to the left leaf first, then the right,
// then the third, while inner mirrors start with the right one. With one of each, a pair gets both
// holders on the left leaf and the mirror on the right one. Without a list no leaf gets fittings.
Ausstattung AusstattungOf(const CZubehoerTesk3* zub, TAusstattung a) {
    if (!zub) return {};
    const std::int32_t k = zub->GetKrawattenhalterSchwenkCount();
    const std::int32_t s = zub->GetInnenspiegelCount();
    const std::int32_t g = zub->GetGadrobenhalterSchwenkCount();
    switch (a) {
        case TAusstattung::Links:
            return {k > 0, s > 1, g > 0};
        case TAusstattung::Rechts:
            return {k > 1, s > 0, g > 1};
        case TAusstattung::Dritte:
            return {k > 2, s > 2, g > 2};
        case TAusstattung::Einzeln:
            break;
    }
    return {k > 0, s > 0, g > 0};
}

// How a leaf of the layout hangs: hinged (with fittings) or without, and on which side.
struct Anschlag {
    bool dreh = false, rechts = false;
};
// L and R follow the test for hinged doors, L113 and R113 the door kind alone, and the other four
// fix the answer, so the layout can decide whether the same article gets hinged leaves.
Anschlag AnschlagVon(TArt art, bool drehtueren, bool art113) {
    switch (art) {
        case TArt::L:
            return {drehtueren, false};
        case TArt::R:
            return {drehtueren, true};
        case TArt::DrehL:
            return {true, false};
        case TArt::DrehR:
            return {true, true};
        case TArt::OhneL:
            return {false, false};
        case TArt::OhneR:
            return {false, true};
        case TArt::L113:
            return {art113, false};
        case TArt::R113:
            return {art113, true};
    }
    return {};
}

// A leaf's height, bottom, width and x by the codes of its layout entry.
std::int32_t FluegelHoehe(const Fluegel& f, const Masse& m) {
    return f.hoehe == THoehe::DH     ? m.DH
           : f.hoehe == THoehe::H570 ? kBlockHoehe
                                     : Sum(std::int64_t{m.DH} - 580);
}
std::int32_t FluegelY(const Fluegel& f, const Masse& m) {
    return f.y == TY::P      ? m.P
           : f.y == TY::P580 ? Sum(std::int64_t{m.P} + 580)
                             : Sum(std::int64_t{m.P} + m.DH - kBlockHoehe);
}
// With WD = 900 the cases give 910, 450, 900, 296, 298, 592 and 300 in their order. Divisions drop
// the remainder, so WD = 901 still gives halves of 450.
std::int64_t FluegelBreite(const Fluegel& f, const Masse& m) {
    switch (f.breite) {
        case TBreite::WD10:
            return std::int64_t{m.WD} + 10;
        case TBreite::Halb:
            return m.WD / 2;
        case TBreite::Voll:
            return m.WD;
        case TBreite::Drittel4:
            return std::int64_t{m.WD} / 3 - 4;
        case TBreite::Drittel2:
            return std::int64_t{m.WD} / 3 - 2;
        case TBreite::ZweiDrittel8:
            return 2 * std::int64_t{m.WD} / 3 - 8;
        case TBreite::Drittel:
            return m.WD / 3;
    }
    return 0;
}
// The side panel takes the first 16, so 19 and W - 3 both lie 3 inside the opening. A right-hung
// leaf is placed by its right end: with W = 1200, layout 19's leaves stand at 19, 797 and 1197.
std::int32_t FluegelX(const Fluegel& f, const Masse& m) {
    return f.x == TX::Links    ? 19
           : f.x == TX::Rechts ? Sum(std::int64_t{m.W} - 3)
                               : Sum(2 * std::int64_t{m.W} / 3 - 3);
}

// One leaf of the layout into `leaf`: a hinged front with the fittings of its side's share of the list, or
// a leaf without fittings with the handle flag or position.
void Fluegelblatt(TMeshData2& leaf, const TTesk3DataEntry& row, const Tesk3BuildArgs& a, const Fluegel& f,
                  const Masse& m, Anschlag anschlag, float offen) {
    const std::int32_t hoehe = FluegelHoehe(f, m);
    const std::int64_t breite = FluegelBreite(f, m);
    // The marks run against the letters: m1 becomes D, m2 becomes C and m3 becomes B.
    const Tesk3GriffFlags flags{
        .A = row.Schubkasten() != 0, .B = f.marken[2], .C = f.marken[1], .D = f.marken[0]};
    const std::uint16_t front = f.glatt ? 0 : row.Front();
    // P and ref add up to 789, so a drawer block that lifts P by 570 lowers ref by as much, and
    // for a leaf standing at P the reference stays 789 above the floor. With P = 80 ref is 709,
    // over a block 139.
    const std::int32_t ref = Sum(789 - std::int64_t{m.P});
    const std::uint8_t griff = GriffWert(f.griff, anschlag.dreh, row.Spiegel());
    if (anschlag.dreh) {
        const Ausstattung aus = AusstattungOf(a.zub, f.ausstattung);
        Tesk3DrehtuerParams p = Tesk3Drehfluegel(row, hoehe, Sum(breite), ref);
        p.frontCode = front;
        p.mirror = griff != 0;
        p.stripLeaf = f.stoss;
        p.flags = flags;
        p.tieHolder = aus.krawatte;
        p.innerMirror = aus.spiegel;
        p.garmentHolder = aus.garderobe;
        p.offenheit = offen;
        if (anschlag.rechts)
            MakeTesk3TuerfrontRechts(leaf, p);
        else
            MakeTesk3TuerfrontLinks(leaf, p);
        return;
    }
    Tesk3TuerParams p = Tesk3Faltfluegel(row, hoehe, Sum(breite), ref);
    p.frontCode = front;
    // Here the value is a position, not a flag, and goes in as it is; this path hands on neither
    // fittings nor the meeting strip.
    p.P = griff;
    p.flags = flags;
    p.offenheit = offen;
    if (anschlag.rechts)
        MakeTesk3TuerRechts(leaf, p);
    else
        MakeTesk3TuerLinks(leaf, p);
}

void Tueren(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a, const Masse& m) {
    const Layout* layout = LayoutOf(row);
    if (!layout) return;
    const bool drehtueren = Tesk3HasDrehtueren(row);
    const bool art113 = row.TuerenArt() == 1;
    const float offen = CurrentBuild().doorOpening;
    ScratchMesh leaf;
    for (int i = 0; i < layout->zahl; ++i) {
        const Fluegel& f = layout->fluegel[static_cast<std::size_t>(i)];
        Fluegelblatt(leaf, row, a, f, m, AnschlagVon(f.art, drehtueren, art113), offen);
        // The leaf is built at the origin and moved into place only now. P and DH must already
        // allow for a drawer block, or the leaves would cover it.
        Anhaengen(mesh, leaf, FluegelX(f, m), FluegelY(f, m), m.DF);
    }
}

}  // namespace

// The opening must be exactly 0.0; the slightest one turns the lamps off. A null list counts as no
// lamps.
bool Tesk3LampenAn(const CZubehoerTesk3* zub) {
    return zub && CurrentBuild().doorOpening == 0.0f && zub->HasBeleuchtung();
}

// Spreads the lamps evenly: a width of 1000 gives 500 for one, 333 and 666 for two, and 250, 500
// and 750 for three. More than three still get three places.
void Tesk3Lampen(TMeshData2& mesh, const CZubehoerTesk3* zub, std::int32_t width, std::int32_t drop,
                 std::int32_t y, std::int32_t z) {
    if (!Tesk3LampenAn(zub)) return;
    ScratchMesh lampe;
    const std::int32_t n = MakeTesk3Beleuchtung(lampe, *zub, 700, drop);
    if (n <= 0) return;
    const std::int64_t w = width;
    std::array<std::int64_t, 3> xs{};
    std::size_t zahl = 0;
    if (n == 1) {
        xs = {w / 2};
        zahl = 1;
    } else if (n == 2) {
        xs = {w / 3, 2 * w / 3};
        zahl = 2;
    } else {
        xs = {w / 4, w / 2, 3 * w / 4};
        zahl = 3;
    }
    ScratchMesh kopie;
    for (std::size_t i = 0; i < zahl; ++i) {
        // Tesk3Anhaengen moves the very mesh it is given, so each place needs a fresh copy of the
        // lamp; moving lampe itself would add the shifts up.
        MeshClear(kopie);
        MeshAppend(kopie, lampe);
        Anhaengen(mesh, kopie, Sum(xs[i]), y, z);
    }
}

TextureId Tesk3BodenTextur(const TTesk3DataEntry& row, const TTesk3Zubehoer& z) {
    return z.Farbe() != 0 ? ColourTexture(z.Farbe()) : Farbe(row, 9);
}

// The test for measures that are too small stands in BuildTesk3Schrank, so a caller with cuts has
// to make sure that the boards and the side panel keep a positive size.
void Tesk3Korpus(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3Masse& m) {
    Korpus(mesh, row, m);
}

std::uint8_t Tesk3Farbcode(const TTesk3DataEntry& row, std::uint8_t kind) {
    // Keeps the low seven bits, so the code lies between 0 and 127: 0x83 becomes 3.
    return static_cast<std::uint8_t>(Tesk3TeilFarbe(row, kind) & 0x7F);
}

TextureId Tesk3Farbe(const TTesk3DataEntry& row, std::uint8_t kind) {
    return ColourTexture(Tesk3Farbcode(row, kind));
}

std::int32_t Tesk3BasisBreite(const TTesk3DataEntry& row, std::int32_t teil) {
    // For the listed series teil has no effect, so W and WD start from the same row width; the
    // table can give each its own.
    return kBreiteAusZeile.Contains(row.Modellreihe()) ? std::int32_t{row.Breite()}
                                                       : GetWidthDimension(row.BreiteN(), teil);
}

// Cuts come off carcass and doors alike: a widthCut of 100 takes 100 from both W and WD. P is not
// set here and keeps the value it starts with. DF leaves the depth cut out, since the front stays
// where it was.
Tesk3Masse Tesk3MasseOf(const TTesk3DataEntry& row, const Tesk3BuildArgs& a) {
    Tesk3Masse m;
    m.W = Sum(std::int64_t{Tesk3BasisBreite(row, 14)} - a.widthCut);
    m.WD = Sum(std::int64_t{Tesk3BasisBreite(row, 17)} - a.widthCut);
    m.H0 = Sum(std::int64_t{GetHeightDimension(row.HoeheN(), 0)} - a.heightCut);
    m.DH = Sum(std::int64_t{GetHeightDimension(row.HoeheN(), 7)} - a.heightCut);
    m.D27 = Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 27)} - a.depthCut);
    m.DF = Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 21)} - 24);
    return m;
}

void Tesk3Anhaengen(TMeshData2& mesh, TMeshData2& teil, std::int32_t x, std::int32_t y, std::int32_t z) {
    MeshTranslate(teil, x, y, z);
    MeshAppend(mesh, teil);
}

void Tesk3Kranz(TMeshData2& mesh, const TTesk3DataEntry& row, std::int32_t innen, std::int32_t d,
                std::int32_t y) {
    const std::uint8_t kranz = row.Hoehenstufe();
    if (kranz != 1 && kranz != 4) return;
    ScratchMesh teil;
    MakeTesk3KranzBlende(teil, innen, d, row.HoeheN(), y, Farbe(row, 8));
    MeshAppend(mesh, teil);
    MakeTesk3KranzSeite(teil, d, row.HoeheN(), y, Farbe(row, 8), row.Ausfuehrung() == 2 && kranz == 1);
    MeshAppend(mesh, teil);
}

void Tesk3KranzKegel(TMeshData2& mesh, const TLampenPos& lamps, std::int32_t drop, std::int32_t y,
                     std::int32_t z) {
    ScratchMesh kegel;
    // The entries count from 1. The cone is made anew in each round because the shift changes it.
    // The door opening is not tested here, so that is up to the caller.
    for (std::int32_t i = 1; i <= lamps.Anzahl; ++i) {
        MakeTesk3Lichtkegel(kegel, 700, drop);
        MeshTranslateF(kegel, static_cast<float>(lamps.Eintrag[i].Position), static_cast<float>(y),
                       static_cast<float>(z));
        MeshAppend(mesh, kegel);
    }
}

void Tesk3Schubkastenblock(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                           Tesk3Masse& m, std::int32_t zahl) {
    const std::uint8_t code = row.Schubkasten();
    // A count of 0 asks for the code's own number, two or three drawers. With any code not named
    // here 0 means no block, and the measures stay as they were.
    if (zahl == 0 && (code == 1 || code == 2)) zahl = 2;
    if (zahl == 0 && (code == 3 || code == 4 || code == 8)) zahl = 3;
    if (zahl == 0) return;
    ScratchMesh block;
    const std::uint8_t korpus = Farbcode(row, code == 2 ? 2 : 10);
    MakeTesk3Schubkaesten(block,
                          {.series = row.Modellreihe(),
                           .width = m.W,
                           .depth = Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 21)} - a.depthCut - 20),
                           .pictureColour = Farbcode(row, 1),
                           .carcassColour = korpus,
                           .frontColour = Farbcode(row, 11),
                           .topTexture = Farbe(row, 10),
                           .handleCode = row.Griff(),
                           .frontCode = row.Front(),
                           .count = zahl,
                           .part = code});
    Anhaengen(mesh, block, 0, m.P, 4);
    // The block takes 570 whatever its number of drawers, and the doors' top edge P + DH does not
    // move: P = 100 and DH = 2000 become 670 and 1430, still 2100. The block has to be placed
    // first, as it stands at the old P.
    m.P = Sum(std::int64_t{m.P} + kBlockHoehe);
    m.DH = Sum(std::int64_t{m.DH} - kBlockHoehe);
}

// Positions run from 0 to 6, with 0 for a code not listed for that side. Code 3 gives both leaves
// 1, code 9 only the right and 11 only the left; code 2 gives 3 on the left and 2 on the right.
std::uint8_t Tesk3Paar12Position(bool links, std::uint8_t s) {
    if (links) {
        switch (s) {
            case 2:
                return 3;
            case 3:
            case 11:
                return 1;
            case 4:
                return 6;
            case 5:
                return 4;
            default:
                return 0;
        }
    }
    switch (s) {
        case 1:
        case 2:
            return 2;
        case 3:
        case 9:
            return 1;
        case 4:
        case 6:
            return 5;
        case 7:
            return 4;
        default:
            return 0;
    }
}

void BuildTesk3Schrank(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                       TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    Masse m = Tesk3MasseOf(row, a);
    // Cuts that leave no carcass build nothing.
    if (m.W <= 16 || m.H0 <= 74 || m.D27 <= 16) return;
    // From here on the boards and the side panel have a positive size: 16 is the panel's thickness
    // and also what its depth lacks to D27, and 74 is the upper face of the bottom board, 52 + 22.
    // A compartment turned away above leaves mesh and box empty.
    Korpus(mesh, row, m);
    // Taken before the interior and the doors, so the box holds the carcass alone and an open leaf
    // does not widen it.
    MeshGetBoundingbox(bbox, mesh);
    Tesk3Innenausbau(mesh, row, a, m);
    // The cut is taken at the back: with a depth of 600 and a cut of 100 the carcass is 500 deep
    // and moves from 0..500 to 100..600, which keeps its front in line with the doors at DF. The
    // doors must follow after this, or they would move as well.
    if (a.depthCut > 0) MeshTranslateWithBox(mesh, 0, 0, a.depthCut, bbox);
    if (CurrentBuild().doorsShown) Tueren(mesh, row, a, m);
    // Lamps and cones only while the doors are exactly closed.
    if (CurrentBuild().doorOpening != 0.0f) return;
    Tesk3Lampen(mesh, a.zub, m.W, Sum(std::int64_t{m.DH} + 16), m.H0, m.D27);
    Tesk3KranzKegel(mesh, a.lamps, Sum(std::int64_t{m.DH} + 16), m.H0, m.D27);
}

}  // namespace kv
