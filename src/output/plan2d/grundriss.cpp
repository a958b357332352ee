// The floor plan of the current plan slot, drawn through the 2D drawing context.
#include "output/plan2d/grundriss.h"

#include <array>
#include <string>
#include <vector>

#include "base/checked.h"
#include "base/text/text_helpers.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "output/output_hooks.h"
#include "output/symbols/room_symbol.h"
#include "planning/chains/plan_slots.h"
#include "planning/chains/raum_abstand.h"
#include "storage/room_record.h"

namespace kv {
namespace {

// The dimension rows around the room (plan mm before the plan offset).
constexpr float kRaumMassAbstand = 480.0f;       // the room's own width and depth lines
constexpr float kZeilenAbstand = 120.0f;         // each chain row of corners and wall objects further out
constexpr float kAusdehnungAbstand = 360.0f;     // the furniture's extent; the slopes' lines
constexpr float kSchraegeTextVersatz = -125.0f;  // a slope under 400 moves its length text aside
constexpr std::int32_t kSchraegeKurz = 400;
constexpr float kSchraegeHoeheY = 175.0f;  // the "h=" texts of a slope

// A length of the slope table: w x W + d x D + s x slope depth + c.
struct Laenge {
    std::int32_t w = 0, d = 0, s = 0, c = 0;
    std::int32_t Wert(std::int32_t W, std::int32_t D, std::int32_t S) const {
        return CheckedAdd(CheckedAdd(CheckedAdd(CheckedMul(w, W), CheckedMul(d, D)), CheckedMul(s, S)), c);
    }
    float WertF(std::int32_t W, std::int32_t D, std::int32_t S) const {
        return static_cast<float>(Wert(W, D, S));
    }
};

// How one sloped ceiling is dimensioned: where its knee height stands on the line (at the slope depth
// or at 0), the line's move and turn, and the edge line where the slope meets the full height.
struct Schraege {
    std::int32_t wand;
    bool kneeAmEnde;  // "h=" + knee height at x = s (else at 0); the room height at the other end
    Laenge linieX, linieY;
    float linieWinkel;
    bool gedreht;
    Laenge kanteLaenge, kanteX, kanteY;
    float kanteWinkel;
};

// Walls 1 and 3 on a vertical line left of the room, edges across it; walls 4 and 2 on a horizontal
// line below the room, edges up through it. In the order the plan draws them.
constexpr std::array<Schraege, 4> kSchraegen = {{
    {1, false, {0, 0, 0, -360}, {}, -90.0f, true, {1, 0, 0, 480}, {0, 0, 0, -360}, {0, 0, 1, 0}, 0.0f},
    {3,
     true,
     {0, 0, 0, -360},
     {0, 1, -1, 0},
     -90.0f,
     true,
     {1, 0, 0, 480},
     {0, 0, 0, -360},
     {0, 1, -1, 0},
     0.0f},
    {4, false, {}, {0, 1, 0, 360}, 0.0f, false, {0, 1, 0, 480}, {0, 0, 1, 0}, {0, 1, 0, 360}, 90.0f},
    {2,
     true,
     {1, 0, -1, 0},
     {0, 1, 0, 360},
     0.0f,
     false,
     {0, 1, 0, 480},
     {1, 0, -1, 0},
     {0, 1, 0, 360},
     90.0f},
}};

// The series whose adjusting corner wardrobes (Tesk3 article type 38) write their texts turned back.
constexpr std::array<TModellReihe, 10> kEckSerien = {
    TMRTesk3Classic, TMRTesk3Modern, TMRTesk3Elegant, TMRZenta1,  TMRZenta2,
    TMRZenta22,      TMRZenta3,      TMRZenta3AZ,     TMRWennsby, TMRWennsbyAZ};
constexpr std::uint8_t kVerstellbarerEckschrank = 38;

float ExtraTextWinkel(const TMorvelElement& element) {
    for (TModellReihe serie : kEckSerien)
        if (element.Modellreihe == serie)
            return Tesk3DataArray[element.indexID].Artikelname() == kVerstellbarerEckschrank ? -90.0f : 0.0f;
    return 0.0f;
}

// Every element of the used chains, then its sub-elements, each followed by its own sub-elements; each
// with its chain and the chain element it belongs to. Those without a symbol are passed over.
template <typename F>
void JedesElement(const TKoje& koje, F&& f) {
    for (const TKette& kette : koje.Ketten) {
        if (!kette.used) continue;
        for (std::int32_t e = 1; e <= kette.ElementCount; ++e) {
            const TMorvelElement* element = kette.Elements[e].get();
            if (!element) continue;
            const auto zeichnen = [&](const TMorvelElement* teil) {
                if (teil && teil->Element2DMesh) f(kette, *element, *teil);
            };
            zeichnen(element);
            for (std::int32_t s = 1; s <= element->SubElementCount; ++s) {
                const TMorvelElement* sub = element->SubElements[s].get();
                zeichnen(sub);
                if (!sub) continue;
                for (std::int32_t t = 1; t <= sub->SubElementCount; ++t) zeichnen(sub->SubElements[t].get());
            }
        }
    }
}

// The x of the customer block, 2500 left of the room's far wall.
float KopfX(const TRaum& raum) {
    return static_cast<float>(CheckedSub(raum.WIDTH, 2500));
}

// The plan's steps; without a context every item is built as for drawing, and nothing is drawn.
class Grundriss {
public:
    Grundriss(TForm2DP* c, const TRaum& raum, const T3DObject& p) : c_(c), raum_(raum), p_(p) {}

    // The working item moved into place and drawn.
    void Zeichnen(float dx, float dy, float winkel, bool gedreht) {
        Mesh2DTransform(item_, dx, dy, winkel);
        if (c_) Form2DPDrawItem(*c_, item_, gedreht, p_);
    }

    void Raum() {
        Mesh2DRaum(raumSymbole_, raum_);
        if (c_)
            for (const TMesh2D& symbol : raumSymbole_) Form2DPDrawItem(*c_, symbol, false, p_);
        Mesh2DMasslinie(item_, W());
        Zeichnen(0.0f, -kRaumMassAbstand, 0.0f, false);
        Mesh2DMasslinie(item_, D());
        Zeichnen(static_cast<float>(W()) + kRaumMassAbstand, 0.0f, -90.0f, true);
    }

    void Schiebetuerenmasse() {
        const TSchiebetuerenRaummasse m = OutputHooks().SchiebetuerenRaummasse();
        if (!m.ST) return;
        static constexpr std::array<const char*, 6> kLabels = {
            "H1 = ", "H2 = ", "H3 = ", "B1 = ", "B2 = ", "B3 = "};
        const std::array<const std::string*, 6> werte = {&m.RH_1, &m.RH_2, &m.RH_3,
                                                         &m.RB_1, &m.RB_2, &m.RB_3};
        for (std::size_t r = 0; r < werte.size(); ++r) {
            const float y = static_cast<float>(D()) + 400.0f + 200.0f * static_cast<float>(r);
            Beschriftung(kLabels[r], 200.0f, y);
            Beschriftung(*werte[r] + " mm", 800.0f, y);
        }
    }

    // Corner blocks, then wall objects: one chain each above the room (wider than deep) or right of it.
    void Massketten() {
        std::int32_t i = 0, j = 0;
        const auto oben = [&](std::int32_t a, std::int32_t b) {
            ++i;
            Mesh2DMasskette(item_, a, b, CheckedSub(CheckedSub(W(), a), b));
            Zeichnen(0.0f, -kRaumMassAbstand - kZeilenAbstand * static_cast<float>(i), 0.0f, false);
        };
        const auto rechts = [&](std::int32_t a, std::int32_t b) {
            ++j;
            Mesh2DMasskette(item_, a, b, CheckedSub(CheckedSub(D(), a), b));
            Zeichnen(static_cast<float>(W()) + kRaumMassAbstand + kZeilenAbstand * static_cast<float>(j),
                     0.0f, -90.0f, true);
        };
        for (const TRaumEcke& ecke : raum_.Ecken) {
            if (!ecke.used) continue;
            oben(ecke.x, ecke.width);
            rechts(ecke.z, ecke.depth);
        }
        for (const TDing& ding : raum_.Dinge) {
            if (ding.kind == TTONotSet) continue;
            const TDing r = DingRaumPosition(raum_, ding);
            if (r.width > r.depth)
                oben(r.sideDistance, r.width);
            else
                rechts(r.backDistance, r.depth);
        }
    }

    void Dachschraegen() {
        for (const Schraege& s : kSchraegen) {
            // Only a slope that comes down has heights to show; any other leaves the flat ceiling.
            if (!SchraegeSenkt(raum_, s.wand)) continue;
            const TDachschraege& d = raum_.Dachschraegen[s.wand];
            const std::int32_t tiefe = d.slopeLength;
            Mesh2DMasslinie(item_, tiefe);
            if (tiefe < kSchraegeKurz)
                RotateText2D(item_.Texts[TTTBreite1], 0.0f, kSchraegeTextVersatz, 0.0f);
            const float ende = static_cast<float>(tiefe);
            Mesh2DSetText(item_.Texts[TTTBreite2], "h=" + IntToText(d.kneeHeight), s.kneeAmEnde ? ende : 0.0f,
                          kSchraegeHoeheY);
            Mesh2DSetText(item_.Texts[TTTBreite3], "h=" + IntToText(raum_.HEIGHT), s.kneeAmEnde ? 0.0f : ende,
                          kSchraegeHoeheY);
            Zeichnen(s.linieX.WertF(W(), D(), tiefe), s.linieY.WertF(W(), D(), tiefe), s.linieWinkel,
                     s.gedreht);
            // The edge runs along the whole wall and past it, longer than one symbol holds in a wide room.
            Mesh2DStrichlinien(kante_, s.kanteLaenge.Wert(W(), D(), tiefe));
            for (TMesh2D& teil : kante_) {
                item_ = teil;
                Zeichnen(s.kanteX.WertF(W(), D(), tiefe), s.kanteY.WertF(W(), D(), tiefe), s.kanteWinkel,
                         false);
            }
        }
    }

    // The furniture's extent along both walls, always both chains: an empty slot (0, 0, W) or a run from
    // wall to wall (0, W, 0) repeats the room's own measure on its own row, as it is meant to.
    void Ausdehnung(const TKoje& koje) {
        TRaumAbstand a;
        KojeChainExtent(koje, a);
        Mesh2DMasskette(item_, a.AbstandLinks, RaumAbstandBreite(a), a.AbstandRechts);
        Zeichnen(0.0f, -kAusdehnungAbstand, 0.0f, false);
        Mesh2DMasskette(item_, a.AbstandHinten, RaumAbstandTiefe(a), a.AbstandVorne);
        Zeichnen(static_cast<float>(W()) + kAusdehnungAbstand, 0.0f, -90.0f, true);
    }

private:
    std::int32_t W() const { return raum_.WIDTH; }
    std::int32_t D() const { return raum_.DEPTH; }

    // One right-aligned text ending at (x, y), placed by the plan offset.
    void Beschriftung(const std::string& text, float x, float y) {
        Mesh2DClear(item_);
        Mesh2DSetText(item_.Texts[TTTBreite1], text, x, y);
        Mesh2DPlace(item_, p_);
        if (c_) Form2DPDrawLabelTexts(*c_, item_);
    }

    TForm2DP* c_;
    const TRaum& raum_;
    const T3DObject& p_;
    TMesh2D item_;
    std::vector<TMesh2D> raumSymbole_;
    std::vector<TMesh2D> kante_;
};

platform::CanvasPoint MessPunkt(const TPlanAnsicht& a, TAPoint p) {
    RotatePoint2D(p, -static_cast<float>(a.origin.x), -static_cast<float>(a.origin.y), 0.0f);
    ScalePoint2D(p, a.scale);
    RotatePoint2D(p, static_cast<float>(a.width / 2), static_cast<float>(a.height / 2), 0.0f);
    return {CheckedRound(p.X), CheckedRound(p.Y)};
}

}  // namespace

void DrawGrundriss(TForm2DP& context, platform::Canvas& canvas, const TPlanAnsicht& ansicht, bool header,
                   const TMessLinie& messLinie) {
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    const TRaum& raum = koje.Raum;
    Form2DPInit(context, canvas, ansicht.origin, ansicht.scale, ansicht.width, ansicht.height, ansicht.clear);

    T3DObject p;
    if (header) {
        p.Coord.x = KopfX(raum);
        Form2DPDrawKommission(context, p);
    }
    p.Coord.x = kPlanVersatzX;
    p.Coord.z += kPlanVersatzZ;

    Grundriss plan(&context, raum, p);
    plan.Raum();
    plan.Schiebetuerenmasse();
    plan.Massketten();
    plan.Dachschraegen();

    JedesElement(koje, [&](const TKette& kette, const TMorvelElement&, const TMorvelElement& teil) {
        const bool marked = !kette.Fehler.Empty() || MarkedListContains(teil.ownPosition);
        Form2DPDrawElementSymbol(context, marked, *teil.Element2DMesh, teil.pos3D, p);
    });
    canvas.SetPenColor(platform::kBlack);
    canvas.SetBrushColor(platform::kWhite);
    // Sub-elements take the angle of the chain element they belong to.
    JedesElement(koje, [&](const TKette&, const TMorvelElement& element, const TMorvelElement& teil) {
        Form2DPDrawTexts(context, *teil.Element2DMesh, teil.pos3D, p, ExtraTextWinkel(element));
    });

    Form2DPDrawTextObjects(context);
    plan.Ausdehnung(koje);

    if (messLinie.modus == MM_Mess) {
        canvas.SetPenColor(platform::kBlue);
        canvas.MoveTo(MessPunkt(ansicht, messLinie.punkt1));
        canvas.LineTo(MessPunkt(ansicht, messLinie.punkt2));
        canvas.SetPenColor(platform::kBlack);
    }
    Form2DPDone(context);
}

void GrundrissRaumBauen(const TRaum& raum) {
    KopfX(raum);  // only for what it raises: the customer block stands nowhere here
    T3DObject p;
    p.Coord.x = kPlanVersatzX;
    p.Coord.z = kPlanVersatzZ;
    Grundriss plan(nullptr, raum, p);
    plan.Raum();
    plan.Massketten();
    plan.Dachschraegen();
}

}  // namespace kv
