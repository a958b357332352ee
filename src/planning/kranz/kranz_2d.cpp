// The cornice plan: the drawing of one cornice piece and the walk over a cornice's pieces.
#include "planning/kranz/kranz_2d.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>

#include "base/runtime_error.h"
#include "base/sys.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "planning/kranz/kranz_lampen.h"

namespace kv {

namespace {

using E = TKranzEnde;
using Art = TKranzTeilArt;

// ---- Numbers ---------------------------------------------------------------------------------------

// x rounded to the nearest integer, ties to even; a value beyond any drawing raises ERangeError.
double Gerundet(double x, double grenze) {
    // Under the default rounding mode a tie goes to the even neighbour: 3001.5 becomes 3002 and
    // 3000.5 becomes 3000.
    const double r = std::nearbyint(x);
    // The comparison is negated on purpose of form: a NaN fails every comparison, so it raises
    // here too instead of reaching the integer casts of the callers.
    if (!(std::fabs(r) <= grenze)) throw ERangeError("Kranzplan: Länge außerhalb des Bereichs");
    return r;
}

// F: the plan length of a piece, 3 units per millimetre, rounded. Kept well inside 32 bits so that the
// sizes derived from it (F - 400 ...) cannot overflow.
std::int32_t PlanLaenge(double laenge) {
    // The limit of 2.0e9 lies below the largest 32-bit value, 2147483647, so the cast is defined
    // and a few hundred units can still be added to F. A length of 1000.5 gives 3001.5 and so F =
    // 3002.
    return static_cast<std::int32_t>(Gerundet(kKranz2DEinheiten * laenge, 2.0e9));
}

float Plan(double x) {
    return static_cast<float>(x);
}

// ---- Shapes ----------------------------------------------------------------------------------------

enum class Form : std::uint8_t {
    Balken,   // bar (x, y, w, h): a rectangle w along x and h along y from its corner (x, y)
    Schraege  // slant (x, y; a, b, c): the parallelogram (a, b, c) moved to (x, y)
};

// One shape of an outline. x and the first size may count from the plan length F: x = xF·F + x,
// a = aF·F + a. For a bar a is its width and b its height (c unused).
struct FormZeile {
    // Tables of these rows hold for pieces of every length: with xF or aF at 0 a value counts from
    // the left end or is a fixed size, with 1 it follows F. x is a double because one row of the
    // bridge stands on a quarter unit; the sizes are whole units.
    Form form;
    std::int8_t xF;
    double x;
    double y;
    std::int8_t aF;
    std::int32_t a;
    std::int32_t b;
    std::int32_t c;
};
constexpr Form B = Form::Balken;
constexpr Form S = Form::Schraege;

using Formen = std::span<const FormZeile>;

// Columns: form, xF, x, y, aF, a, b, c.

// Kranz2DUmriss: the long edges and square ends by which ends are slanted (none, left, right, both).
constexpr std::array<FormZeile, 4> kKantenGerade = {{
    {B, 0, 0, 0, 1, 0, 5, 0},
    {B, 0, 0, 200, 1, 0, 5, 0},
    {B, 0, 0, 0, 0, 5, 200, 0},
    {B, 1, -5, 0, 0, 5, 200, 0},
}};
// There is no square bar at the slanted end, and the edge at y 200 starts 200 further in; the
// slants in the end tables for kinds 3 and 4 close that corner. With F = 3000 the edges run from 0
// to 3000 at y 0 and from 200 to 3000 at y 200.
constexpr std::array<FormZeile, 3> kKantenLinksSchraeg = {{
    {B, 0, 0, 0, 1, 0, 5, 0},
    {B, 0, 200, 200, 1, -200, 5, 0},
    {B, 1, -5, 0, 0, 5, 200, 0},
}};
constexpr std::array<FormZeile, 3> kKantenRechtsSchraeg = {{
    {B, 0, 0, 0, 1, 0, 5, 0},
    {B, 0, 0, 200, 1, -200, 5, 0},
    {B, 0, 0, 0, 0, 5, 200, 0},
}};
// Both corners are left to the end tables, so the second edge loses 200 on each side: with F =
// 3000 it runs from 200 to 2800.
constexpr std::array<FormZeile, 2> kKantenBeideSchraeg = {{
    {B, 0, 0, 0, 1, 0, 5, 0},
    {B, 0, 200, 200, 1, -400, 5, 0},
}};

// Kranz2DUmriss: the end details by end kind 1 to 4 (free, butt joint, mitre, free corner end).
constexpr std::array<FormZeile, 1> kLinksFrei = {{{B, 0, 80, 0, 0, 5, 200, 0}}};
constexpr std::array<FormZeile, 3> kLinksStoss = {{
    {B, 0, 120, 60, 0, 5, 85, 0},
    {B, 0, 0, 60, 0, 120, 5, 0},
    {B, 0, 0, 140, 0, 120, 5, 0},
}};
constexpr std::array<FormZeile, 4> kLinksGehrung = {{
    {S, 0, 0, 0, 0, 200, 7, 200},
    {B, 0, 240, 60, 0, 5, 85, 0},
    {B, 0, 60, 60, 0, 180, 5, 0},
    {B, 0, 140, 140, 0, 100, 5, 0},
}};
constexpr std::array<FormZeile, 2> kLinksEckFrei = {{
    {S, 0, 0, 0, 0, 200, 7, 200},
    {S, 0, 80, 0, 0, 200, 7, 200},
}};
// The bar is 5 wide and is placed by its left edge, so it stands at F - 85 to F - 80, the mirror
// image of 80 to 85 in kLinksFrei.
constexpr std::array<FormZeile, 1> kRechtsFrei = {{{B, 1, -85, 0, 0, 5, 200, 0}}};
constexpr std::array<FormZeile, 3> kRechtsStoss = {{
    {B, 1, -120, 60, 0, 5, 85, 0},
    {B, 1, -120, 60, 0, 120, 5, 0},
    {B, 1, -120, 140, 0, 120, 5, 0},
}};
constexpr std::array<FormZeile, 4> kRechtsGehrung = {{
    {S, 1, -200, 200, 0, 200, 7, -200},
    {B, 1, -240, 60, 0, 5, 85, 0},
    {B, 1, -240, 60, 0, 180, 5, 0},
    {B, 1, -240, 140, 0, 100, 5, 0},
}};
constexpr std::array<FormZeile, 2> kRechtsEckFrei = {{
    {S, 1, -200, 200, 0, 200, 7, -200},
    {S, 1, -280, 200, 0, 200, 7, -200},
}};

// An outline: shapes, the left end's shapes by end kind 0..4, further shapes, the right end's by kind.
struct Umriss {
    // The spans only point at the constant tables above, which live as long as the program; an
    // outline copies no shapes.
    Formen vor;
    std::array<Formen, 5> links;
    Formen nach;
    std::array<Formen, 5> rechts;
};

// The position in the array is the numeric value of the end kind, so the order here has to follow
// TKranzEnde. Entry 0 is empty: an end of kind 0 adds nothing to the long edges and square ends.
constexpr std::array<Formen, 5> kEndenLinks = {Formen{}, kLinksFrei, kLinksStoss, kLinksGehrung,
                                               kLinksEckFrei};
constexpr std::array<Formen, 5> kEndenRechts = {Formen{}, kRechtsFrei, kRechtsStoss, kRechtsGehrung,
                                                kRechtsEckFrei};

// Kranz2DUmrissSchraeg, kind 5 (code 30).
constexpr std::array<FormZeile, 4> kSchraeg30Vor = {{
    {B, 0, 40, 0, 1, -240, 5, 0},
    {B, 0, 160, 200, 1, -160, 5, 0},
    {S, 0, 0, 40, 0, 40, 7, -40},
    {S, 0, 0, 40, 0, 160, 7, 160},
}};
constexpr std::array<FormZeile, 1> kSchraeg30Links1 = {{{S, 0, 40, 0, 0, 200, 7, 200}}};
constexpr std::array<FormZeile, 3> kSchraeg30Links2 = {{
    {B, 0, 200, 60, 0, 5, 85, 0},
    {B, 0, 20, 60, 0, 180, 5, 0},
    {B, 0, 100, 140, 0, 100, 5, 0},
}};
constexpr std::array<FormZeile, 1> kSchraeg30Nach = {{{S, 1, -200, 0, 0, 200, 7, 200}}};
constexpr std::array<FormZeile, 1> kSchraeg30Rechts1 = {{{S, 1, -280, 0, 0, 200, 7, 200}}};
constexpr std::array<FormZeile, 3> kSchraeg30Rechts2 = {{
    {B, 1, -240, 60, 0, 5, 85, 0},
    {B, 1, -240, 140, 0, 180, 5, 0},
    {B, 1, -240, 60, 0, 100, 5, 0},
}};

// Kranz2DUmrissSchraeg, kind 6 (code 31).
constexpr std::array<FormZeile, 3> kSchraeg31Vor = {{
    {B, 0, 200, 0, 1, -240, 5, 0},
    {B, 0, 0, 200, 1, -160, 5, 0},
    {S, 0, 0, 200, 0, 200, 7, -200},
}};
constexpr std::array<FormZeile, 1> kSchraeg31Links1 = {{{S, 0, 80, 200, 0, 200, 7, -200}}};
constexpr std::array<FormZeile, 3> kSchraeg31Links2 = {{
    {B, 0, 240, 60, 0, 5, 85, 0},
    {B, 0, 60, 140, 0, 180, 5, 0},
    {B, 0, 140, 60, 0, 100, 5, 0},
}};
constexpr std::array<FormZeile, 2> kSchraeg31Nach = {{
    {S, 1, -40, 0, 0, 40, 7, 40},
    {S, 1, -160, 200, 0, 160, 7, -160},
}};
constexpr std::array<FormZeile, 1> kSchraeg31Rechts1 = {{{S, 1, -240, 200, 0, 200, 7, -200}}};
constexpr std::array<FormZeile, 3> kSchraeg31Rechts2 = {{
    {B, 1, -200, 60, 0, 5, 85, 0},
    {B, 1, -200, 60, 0, 180, 5, 0},
    {B, 1, -200, 140, 0, 100, 5, 0},
}};

// Only free ends and butt joints have details here; for a mitre or a free corner end just the
// common shapes are drawn.
constexpr Umriss kSchraeg30 = {kSchraeg30Vor,
                               {Formen{}, kSchraeg30Links1, kSchraeg30Links2, Formen{}, Formen{}},
                               kSchraeg30Nach,
                               {Formen{}, kSchraeg30Rechts1, kSchraeg30Rechts2, Formen{}, Formen{}}};
// The long edges are those of kSchraeg30 seen in a mirror. With F = 1500 the edge at y 0 runs from
// 40 to 1300 there and from 200 to 1460 here; a change to one table usually needs its counterpart
// in the other.
constexpr Umriss kSchraeg31 = {kSchraeg31Vor,
                               {Formen{}, kSchraeg31Links1, kSchraeg31Links2, Formen{}, Formen{}},
                               kSchraeg31Nach,
                               {Formen{}, kSchraeg31Rechts1, kSchraeg31Rechts2, Formen{}, Formen{}}};

// Kranz2DUmrissBettenbruecke, not mirrored.
constexpr std::array<FormZeile, 6> kBrueckeVor = {{
    {B, 0, 0, 0, 1, -210, 5, 0},
    {S, 1, -209.25, 0, 0, 16, 7, 38},
    {S, 1, -105, 0, 0, -88, 5, 40},
    {B, 0, 105, 200, 1, -105, 5, 0},
    {S, 0, 0, 0, 0, 105, 7, 198},
    {S, 1, -105, 0, 0, 105, 7, 198},
}};
constexpr std::array<FormZeile, 1> kBrueckeLinks1 = {{{S, 0, 40, 0, 0, 105, 7, 198}}};
constexpr std::array<FormZeile, 3> kBrueckeLinks2 = {{
    {B, 0, 120, 60, 0, 5, 85, 0},
    {B, 0, 31, 60, 0, 89, 5, 0},
    {B, 0, 73, 140, 0, 47, 5, 0},
}};
constexpr std::array<FormZeile, 1> kBrueckeRechts1 = {{{S, 1, -145, 17, 0, 95, 7, 181}}};
constexpr std::array<FormZeile, 3> kBrueckeRechts2 = {{
    {B, 1, -120, 60, 0, 5, 85, 0},
    {B, 1, -120, 60, 0, 47, 5, 0},
    {B, 1, -120, 140, 0, 89, 5, 0},
}};
// One orientation is enough: Kranz2DUmrissBettenbruecke gets the opposite end by mirroring this
// outline. The right end's shapes follow directly on the left end's, as there is nothing to draw
// between them.
constexpr Umriss kBruecke = {kBrueckeVor,
                             {Formen{}, kBrueckeLinks1, kBrueckeLinks2, Formen{}, Formen{}},
                             Formen{},
                             {Formen{}, kBrueckeRechts1, kBrueckeRechts2, Formen{}, Formen{}}};

// Adds shapes to a symbol through one scratch shape.
class FormenZeichner {
public:
    // The target is held by reference and is not cleared here, so shapes are added to whatever it
    // already contains. That is how Kranz2DLampe puts lamps on a finished outline.
    explicit FormenZeichner(TMesh2DKranz& ziel) : ziel_(ziel) {}

    // A bar or a slant at (x, y); false when the symbol had no room left for it.
    bool Zeichnen(Form form, double x, double y, std::int32_t a, std::int32_t b, std::int32_t c) {
        // form_ is reused without being cleared, so this relies on both builders filling it anew
        // for each shape.
        if (form == Form::Balken)
            Mesh2DRect(form_, a, b);
        else
            Mesh2DParallelogram(form_, a, b, c);
        Mesh2DTransform(form_, Plan(x), Plan(y), 0.0f);
        return Kranz2DAnhaengen(ziel_, form_);
    }
    void Zeichnen(Formen formen, std::int32_t f) {
        // Position and width are resolved against F separately. For the row of kRechtsFrei and f =
        // 3000 this gives x = 3000 - 85 = 2915 and a width of 0 + 5.
        for (const FormZeile& z : formen) Zeichnen(z.form, z.xF * f + z.x, z.y, z.aF * f + z.a, z.b, z.c);
    }
    void Zeichnen(const Umriss& umriss, const TKranzTeilTyp& typ, std::int32_t f) {
        Zeichnen(umriss.vor, f);
        Zeichnen(EndFormen(umriss.links, typ.EndeLinks), f);
        Zeichnen(umriss.nach, f);
        Zeichnen(EndFormen(umriss.rechts, typ.EndeRechts), f);
    }

private:
    static Formen EndFormen(const std::array<Formen, 5>& enden, E ende) {
        const auto k = static_cast<std::size_t>(ende);
        // An end kind beyond the table draws no details instead of reading past the array.
        return k < enden.size() ? enden[k] : Formen{};
    }

    TMesh2DKranz& ziel_;
    TMesh2DKranz form_;
};

// This has to agree with the end tables: exactly the kinds whose tables bring a slant running from
// the corner may lose their square end in Kranz2DUmriss.
bool Schraeg(E ende) {
    return ende == E::Gehrung || ende == E::EckstueckFrei;
}

// ---- Labels ----------------------------------------------------------------------------------------

// The group of an end kind in the label: 0 for free ends (1, 4), 1 for joints (2, 3), -1 for others.
int EndGruppe(E ende) {
    // The result serves as an index into the word tables; -1 must be caught before that, as
    // Kranz2DBeschriftung does.
    switch (ende) {
        case E::Frei:
        case E::EckstueckFrei:
            return 0;
        case E::Stoss:
        case E::Gehrung:
            return 1;
        default:
            return -1;
    }
}

// The label word by left and right end group; corner and angled pieces say "...element".
constexpr std::array<std::array<std::string_view, 2>, 2> kWorte = {
    {{"Grund", "Anbau re"}, {"Anbau li", "Anbau"}}};
// The first index is the left group, the second the right one: a joint on the left and a free
// right end give [1][0], "Anbau li". Only the two words for equal ends differ from kWorte.
constexpr std::array<std::array<std::string_view, 2>, 2> kWorteEckstueck = {
    {{"Grundelement", "Anbau re"}, {"Anbau li", "Anbauelement"}}};

bool IstEckOderSchraeg(Art art) {
    // The test rests on the order of the enumerators in TKranzTeilArt; a kind inserted between
    // these two would take the corner words as well.
    return art >= Art::Eck578 && art <= Art::Winkel31;
}

struct LaengeZusatz {
    Art art;
    E links;
    E rechts;
    std::string_view text;
};
// Each text starts with a blank because it is appended straight to the label word. At the corner
// pieces every mitre takes 11.3 off: 578.4, 567.1, 555.8. At Winkel30 a joint on the right takes
// 17.4 and one on the left 14.0, together 548.2 - 31.4 = 516.8; at Winkel31 the two sides are
// swapped.
constexpr std::array<LaengeZusatz, 16> kLaengeZusaetze = {{
    {Art::Eck578, E::EckstueckFrei, E::EckstueckFrei, " 578,4"},
    {Art::Eck578, E::EckstueckFrei, E::Gehrung, " 567,1"},
    {Art::Eck578, E::Gehrung, E::EckstueckFrei, " 567,1"},
    {Art::Eck578, E::Gehrung, E::Gehrung, " 555,8"},
    {Art::Eck1052, E::EckstueckFrei, E::EckstueckFrei, " 1074,8"},
    {Art::Eck1052, E::EckstueckFrei, E::Gehrung, " 1063,5"},
    {Art::Eck1052, E::Gehrung, E::EckstueckFrei, " 1063,5"},
    {Art::Eck1052, E::Gehrung, E::Gehrung, " 1052,2"},
    {Art::Winkel30, E::Frei, E::Frei, " 548,2"},
    {Art::Winkel30, E::Frei, E::Stoss, " 530,8"},
    {Art::Winkel30, E::Stoss, E::Frei, " 534,2"},
    {Art::Winkel30, E::Stoss, E::Stoss, " 516,8"},
    {Art::Winkel31, E::Frei, E::Frei, " 548,2"},
    {Art::Winkel31, E::Frei, E::Stoss, " 534,2"},
    {Art::Winkel31, E::Stoss, E::Frei, " 530,8"},
    {Art::Winkel31, E::Stoss, E::Stoss, " 516,8"},
}};

constexpr std::string_view kRuecklaeuferTitel = "Rückläufer";

// ---- Layouts ---------------------------------------------------------------------------------------

// Lays one piece out: each part is drawn into the work symbol, moved into place and appended to the
// output symbol, which stops at its quads.
class Teil2DLayout {
public:
    // The output is only appended to, so the caller has to hand it over cleared.
    explicit Teil2DLayout(TMesh2DKranz& ausgabe) : ausgabe_(ausgabe) { Mesh2DClear(arbeit); }

    // The work symbol itself is moved and is not cleared afterwards. Each part must therefore
    // begin with a function that clears it, such as Kranz2DMasslinie, Kranz2DBeschriftung or one
    // of the outlines; a second call without that would add the same part again.
    void Setzen(double x, double y) {
        Mesh2DTransform(arbeit, Plan(x), Plan(y), 0.0f);
        if (!Kranz2DAnhaengen(ausgabe_, arbeit)) gekappt = true;
    }
    // A copy of the label in a further slot.
    void LabelKopieren(TTextTypes slot) { arbeit.Texts[slot] = arbeit.Texts[TTTArtiklennummer]; }

    TMesh2DKranz arbeit;
    // Once set, this stays set for the whole piece, so a single check after the layout is enough.
    bool gekappt = false;

private:
    TMesh2DKranz& ausgabe_;
};

constexpr double kZeilenAbstand = 200.0;  // dimension row to label
constexpr double kLampenZeile = 250.0;    // the row of lamp dimensions
constexpr double kUmrissAbstand = 220.0;  // label to outline
// Lamp positions name the middle of the lamp; subtracting this gives its left edge.
constexpr double kLampenMitte = kLampeLaenge / 2.0;
// A lamp on the outline: 397 mm along the piece, 86 across, from y 400/7.
constexpr std::int32_t kLampePlanBreite = 1191;
constexpr std::int32_t kLampePlanTiefe = 86;
constexpr float kLampePlanY = 400.0f / 7.0f;

// Kranz2DMassZeilen: the length, and with chosen lamps a row of the gaps and lamps; the y of the label.
double Kranz2DMassZeilen(Teil2DLayout& layout, const TKranzP& teil) {
    Kranz2DMasslinie(layout.arbeit, teil.Laenge);
    layout.Setzen(0, 0);
    if (teil.Lampen.Anzahl == 0) return kZeilenAbstand;
    // a is the right edge of the last lamp measured, in mm from the left end, and d the gap before
    // the next one. With a lamp length of 397, a piece of 2000 and lamps at 500 and 1500, the gaps
    // are 301.5, 603 and 301.5. The chosen lamps must be in ascending order, or a gap turns
    // negative; the list counts from 1.
    double a = 0.0;
    for (std::int32_t n = 1; n <= teil.Lampen.Anzahl; ++n) {
        const double d = teil.Lampen.Eintrag[n].Position - kLampenMitte - a;
        Kranz2DMasslinie(layout.arbeit, d);
        layout.Setzen(kKranz2DEinheiten * a, kLampenZeile);
        Kranz2DMasslinie(layout.arbeit, kLampeLaenge);
        layout.Setzen(kKranz2DEinheiten * (a + d), kLampenZeile);
        a = a + d + kLampeLaenge;
    }
    // The remainder up to the right end closes the row, so that gaps and lamps add up to the
    // length of the piece.
    Kranz2DMasslinie(layout.arbeit, teil.Laenge - a);
    layout.Setzen(kKranz2DEinheiten * a, kLampenZeile);
    return kLampenZeile + kZeilenAbstand;
}

// Kranz2DGerade and Kranz2DSchraeg: dimension rows, label, outline with the chosen lamps.
std::int32_t Kranz2DGerade(Teil2DLayout& layout, const TKranzP& teil, bool schraeg) {
    const TKranzTeilTyp typ = KranzTeilTyp(teil);
    const double h = Kranz2DMassZeilen(layout, teil);
    Kranz2DBeschriftung(layout.arbeit, Kranz2DTeilText(teil), typ);
    layout.Setzen(0, h);
    if (schraeg)
        Kranz2DUmrissSchraeg(layout.arbeit, typ, teil.Laenge);
    else
        Kranz2DUmriss(layout.arbeit, typ, teil.Laenge);
    // Lamps come after the outline, because the outline functions clear the symbol, and before
    // Setzen, because their positions count from the piece's own left end.
    for (std::int32_t n = 1; n <= teil.Lampen.Anzahl; ++n)
        Kranz2DLampe(layout.arbeit, teil.Lampen.Eintrag[n].Position);
    layout.Setzen(0, h + kUmrissAbstand);
    // The value is the y at which the outline is placed, 420 without lamps and 670 with them; the
    // outline's own extent of 200 is not included.
    return static_cast<std::int32_t>(h + kUmrissAbstand);
}

// The x of the first and second drawing of a piece drawn twice side by side.
constexpr double kErsteX = 800.0;
// The first drawing starts at 800, so 1000 leaves a gap of 200 after it. A length of 374 fills 800
// to 1922 and puts the second drawing at 2122.
double ZweiteX(const TKranzP& teil) {
    return kKranz2DEinheiten * teil.Laenge + 1000.0;
}

// Kranz2DRuecklaeufer: the title, then both returns as plain rectangles side by side.
std::int32_t Kranz2DRuecklaeufer(Teil2DLayout& layout, const TKranzP& teil) {
    const double x2 = ZweiteX(teil);
    Kranz2DMasslinie(layout.arbeit, TTTBreite1, teil.Laenge);
    layout.Setzen(kErsteX, 0);
    Kranz2DMasslinie(layout.arbeit, TTTBreite2, teil.Laenge2);
    layout.Setzen(x2, 0);
    const double h = kZeilenAbstand;
    // End kind Keine selects the square edges and an empty entry in the end tables, which leaves a
    // plain rectangle.
    const TKranzTeilTyp typ{Art::Rueckspruenge, E::Keine, E::Keine};
    Kranz2DBeschriftung(layout.arbeit, Kranz2DTeilText(teil), typ);
    layout.LabelKopieren(TTTBreite3);
    layout.Setzen(0, h);
    // With an empty text Kranz2DBeschriftung sets the title alone; the article appears once, in
    // the label at x 0.
    Kranz2DBeschriftung(layout.arbeit, "", typ);
    layout.LabelKopieren(TTTBreite4);
    layout.Setzen(kErsteX, h);
    Kranz2DUmriss(layout.arbeit, typ, teil.Laenge);
    layout.Setzen(kErsteX, h + kUmrissAbstand);
    Kranz2DBeschriftung(layout.arbeit, "", typ);
    layout.LabelKopieren(TTTBreite5);
    layout.Setzen(x2, h);
    Kranz2DUmriss(layout.arbeit, typ, teil.Laenge2);
    layout.Setzen(x2, h + kUmrissAbstand);
    return static_cast<std::int32_t>(h + kUmrissAbstand);
}

// Kranz2DBettenbrueckeEnde: the two ends of the bridge side by side, the first mirrored, each joined
// toward the bridge.
std::int32_t Kranz2DBettenbrueckeEnde(Teil2DLayout& layout, const TKranzP& teil) {
    const double x2 = ZweiteX(teil);
    const std::string text = Kranz2DTeilText(teil);
    Kranz2DMasslinie(layout.arbeit, TTTBreite1, teil.Laenge);
    layout.Setzen(kErsteX, 0);
    Kranz2DMasslinie(layout.arbeit, TTTBreite2, teil.Laenge2);
    layout.Setzen(x2, 0);
    const double h = kZeilenAbstand;
    // The stored ends describe the bridge as a whole, so each half keeps its outer end and gets a
    // joint on the inner side. With both outer ends free, this half is labelled "Anbau re" and the
    // other one "Anbau li".
    TKranzTeilTyp a = KranzTeilTyp(teil);
    a.EndeRechts = E::Stoss;
    Kranz2DBeschriftung(layout.arbeit, text, a);
    layout.LabelKopieren(TTTBreite4);
    layout.Setzen(kErsteX, h);
    Kranz2DUmrissBettenbruecke(layout.arbeit, true, a, teil.Laenge);
    layout.Setzen(kErsteX, h + kUmrissAbstand);
    TKranzTeilTyp b = KranzTeilTyp(teil);
    b.EndeLinks = E::Stoss;
    Kranz2DBeschriftung(layout.arbeit, text, b);
    layout.LabelKopieren(TTTBreite5);
    layout.Setzen(x2, h);
    Kranz2DUmrissBettenbruecke(layout.arbeit, false, b, teil.Laenge2);
    layout.Setzen(x2, h + kUmrissAbstand);
    return static_cast<std::int32_t>(h + kUmrissAbstand);
}

}  // namespace

TKranzTeilTyp KranzTeilTyp(const TKranzP& teil) {
    return {teil.Art, teil.EndeLinks, teil.EndeRechts};
}

std::string Kranz2DLaengeText(double laenge) {
    // Working in whole tenths settles the rounding once, before the digits are split. Up to 1.0e15
    // a double holds every integer exactly, so the split below loses nothing: 301.5 becomes 3015,
    // then 301 and 5.
    const double n = Gerundet(laenge * 10.0, 1.0e15);
    const double betrag = std::fabs(n);
    const double ganz = std::floor(betrag / 10.0);
    const int zehntel = static_cast<int>(betrag - ganz * 10.0);
    // The sign is taken from the rounded value, so -0.04 reads "0" and not "-0".
    std::string text = n < 0 ? "-" : "";
    std::array<char, 32> ziffern{};
    // At most 15 digits can arise under the limit above, so the buffer suffices and the error code
    // needs no check. The output does not depend on the locale.
    const auto ende =
        std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), ganz, std::chars_format::fixed, 0);
    text.append(ziffern.data(), ende.ptr);
    // A zero tenth is dropped together with the comma: 566.0 reads "566".
    if (zehntel != 0) {
        text += ',';
        text += static_cast<char>('0' + zehntel);
    }
    return text;
}

void Kranz2DMasslinie(TMesh2DKranz& symbol, TTextTypes slot, double laenge) {
    Mesh2DClear(symbol);
    // The text and the right tick use the unrounded length, while the bar uses F; they differ by
    // half a unit at most.
    const double f = kKranz2DEinheiten * laenge;
    FormenZeichner formen(symbol);
    formen.Zeichnen(Form::Balken, 0, 80, PlanLaenge(laenge), 5, 0);
    Mesh2DSetText(symbol.Texts[slot], Kranz2DLaengeText(laenge), Plan(f / 2.0), 0.0f);
    formen.Zeichnen(Form::Balken, 0, -10, 5, 180, 0);
    formen.Zeichnen(Form::Balken, f, -10, 5, 180, 0);
}

void Kranz2DMasslinie(TMesh2DKranz& symbol, double laenge) {
    // The pieces drawn twice pass slots of their own instead, so that their two lengths do not
    // share this one.
    Kranz2DMasslinie(symbol, TTTModellnummer, laenge);
}

bool Kranz2DLampe(TMesh2DKranz& symbol, double position) {
    // The symbol is deliberately left uncleared, as the lamp goes onto the outline in it. For a
    // position of 500 and a lamp length of 397 the bar runs from 904.5 to 2095.5.
    FormenZeichner formen(symbol);
    return formen.Zeichnen(Form::Balken, (position - kLampenMitte) * kKranz2DEinheiten, kLampePlanY,
                           kLampePlanBreite, kLampePlanTiefe, 0);
}

std::string_view Kranz2DLaengeZusatz(const TKranzTeilTyp& typ) {
    // All three values must match, so straight pieces and combinations outside the table get no
    // addition.
    for (const LaengeZusatz& z : kLaengeZusaetze)
        if (z.art == typ.Art && z.links == typ.EndeLinks && z.rechts == typ.EndeRechts) return z.text;
    return {};
}

void Kranz2DBeschriftung(TMesh2DKranz& symbol, std::string_view text, const TKranzTeilTyp& typ) {
    Mesh2DClear(symbol);
    TText& label = symbol.Texts[TTTArtiklennummer];
    // The trailing blank separates the article from the word added below. A 578 corner with a
    // mitre on the left and a free corner end on the right reads "Art. ", the article, then "Anbau
    // li 567,1".
    Mesh2DSetText(label, "Art. " + std::string(text) + " ", 800, 110);
    if (typ.Art == Art::Rueckspruenge) {
        label.Pos.X = 300;
        // This replaces the whole "Art." text; the article moves to the slot below the title.
        label.Text = kRuecklaeuferTitel;
        if (!text.empty()) Mesh2DSetText(symbol.Texts[TTTModellnummer], text, 300, 310);
    } else {
        const int links = EndGruppe(typ.EndeLinks);
        const int rechts = EndGruppe(typ.EndeRechts);
        // If either end is outside both groups the word is omitted, which also keeps -1 from being
        // used as an index.
        if (links >= 0 && rechts >= 0)
            label.Text += (IstEckOderSchraeg(typ.Art)
                               ? kWorteEckstueck
                               : kWorte)[static_cast<std::size_t>(links)][static_cast<std::size_t>(rechts)];
        if (typ.Art == Art::BettbrueckeEnde) label.Pos.X = 600;
    }
    label.Text += Kranz2DLaengeZusatz(typ);
}

void Kranz2DUmriss(TMesh2DKranz& symbol, const TKranzTeilTyp& typ, double laenge) {
    Mesh2DClear(symbol);
    const bool links = Schraeg(typ.EndeLinks);
    const bool rechts = Schraeg(typ.EndeRechts);
    const Formen kanten = links && rechts ? Formen(kKantenBeideSchraeg)
                          : links         ? Formen(kKantenLinksSchraeg)
                          : rechts        ? Formen(kKantenRechtsSchraeg)
                                          : Formen(kKantenGerade);
    FormenZeichner(symbol).Zeichnen({kanten, kEndenLinks, Formen{}, kEndenRechts}, typ, PlanLaenge(laenge));
}

void Kranz2DUmrissSchraeg(TMesh2DKranz& symbol, const TKranzTeilTyp& typ, double laenge) {
    Mesh2DClear(symbol);
    // Other kinds leave with an empty symbol, since the clearing has already happened.
    if (typ.Art != Art::Winkel30 && typ.Art != Art::Winkel31) return;
    FormenZeichner(symbol).Zeichnen(typ.Art == Art::Winkel30 ? kSchraeg30 : kSchraeg31, typ,
                                    PlanLaenge(laenge));
}

void Kranz2DUmrissBettenbruecke(TMesh2DKranz& symbol, bool gespiegelt, const TKranzTeilTyp& typ,
                                double laenge) {
    if (gespiegelt) {
        // The ends are swapped first because mirroring swaps them back; the caller names them as
        // they appear in the finished drawing.
        Kranz2DUmrissBettenbruecke(symbol, false, {typ.Art, typ.EndeRechts, typ.EndeLinks}, laenge);
        Mesh2DMirrorX(symbol);
        // Mirroring turns the outline to negative x, and the shift by its length brings it back to
        // start at 0. The edge from 0 to F - 210 thus ends up between 210 and F, apart from the
        // rounding of F.
        Mesh2DTransform(symbol, Plan(kKranz2DEinheiten * laenge), 0.0f, 0.0f);
        return;
    }
    Mesh2DClear(symbol);
    FormenZeichner(symbol).Zeichnen(kBruecke, typ, PlanLaenge(laenge));
}

bool Kranz2DAnhaengen(TMesh2DKranz& ziel, const TMesh2DKranz& quelle) {
    // A target filled only through here stays at least one quad below kMesh2DMaxQuads, so frei
    // does not become negative.
    const int frei = kMesh2DMaxQuads - 1 - ziel.QuadCount;
    if (quelle.QuadCount <= frei) {
        Mesh2DAppend(ziel, quelle);
        return true;
    }
    // The source is const and may be used again, so a copy is shortened. Its last quads are the
    // ones dropped; with 3 free and 5 in the source, the first 3 are kept.
    TMesh2DKranz teil = quelle;
    teil.QuadCount = static_cast<std::uint8_t>(frei);
    Mesh2DAppend(ziel, teil);
    return false;
}

std::string Kranz2DTeilText(const TKranzP& teil) {
    // Without a catalogue row the text is empty, and the label is still built, only without an
    // article.
    if (!Tesk3ZubehoerArray.HasRow(teil.ZubIndex)) return {};
    const TTesk3Zubehoer& row = Tesk3ZubehoerArray[teil.ZubIndex];
    return Cp1252ToUtf8(CatRecordModellnummer(row) + ":" + CatRecordArtikelnummer(row));
}

void KranzTeil2DReset(TKranzObject& kranz) {
    // Teil2DIndex is the number of the piece handed out last, so 0 makes the next call deliver
    // piece 1. A walk has to begin with this.
    kranz.Teil2DIndex = 0;
}

bool KranzGetNextTeil2D(TKranzObject& kranz, TMesh2DKranz& symbol, std::int32_t& hoehe) {
    // Clearing comes before the end test, so a caller that gets false also holds an empty symbol
    // and a height of 0.
    Mesh2DClear(symbol);
    hoehe = 0;
    if (kranz.Teil2DIndex >= kranz.Teile.Anzahl) return false;
    // Pieces count from 1, hence the increment before the access. With two pieces the index goes
    // 0, 1, 2, and the third call returns false without moving it.
    ++kranz.Teil2DIndex;
    const TKranzP& teil = kranz.Teile.Teil[kranz.Teil2DIndex];
    Teil2DLayout layout(symbol);
    switch (teil.Art) {
        case Art::Rueckspruenge:
            hoehe = Kranz2DRuecklaeufer(layout, teil);
            break;
        case Art::Winkel30:
        case Art::Winkel31:
            hoehe = Kranz2DGerade(layout, teil, true);
            break;
        case Art::BettbrueckeEnde:
            hoehe = Kranz2DBettenbrueckeEnde(layout, teil);
            break;
        default:
            hoehe = Kranz2DGerade(layout, teil, false);
            break;
    }
    // A cut drawing is only logged and still returns true, because false would tell the caller
    // that the pieces are finished and the remaining ones would be lost.
    if (layout.gekappt)
        SysLog(Sys, "UKranzObject.KranzGetNextTeil2D: Kranzteil " + std::to_string(kranz.Teil2DIndex) +
                        " der Kette " + std::to_string(kranz.KettenNr) +
                        " hat mehr Flächen, als ein Symbol fasst; der Rest fehlt in der Zeichnung!");
    return true;
}

}  // namespace kv
