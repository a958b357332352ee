// The sliding-door assistant's rules: its steps, the rail along a wall, the end panels and the check.
#include "ui/model/panels/palvo/schiebetueren_assistent.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/checked.h"
#include "base/sys.h"
#include "base/text/text_helpers.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/modellreihe.h"
#include "catalogue_texts.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/palvo_line.h"
#include "mesh/core/bounding_box.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/file/planer_undo.h"
#include "planning/room/room_fit.h"
#include "platform/desktop/message_box.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

constexpr std::int32_t kMaxRaumhoehe = 2600;
constexpr float kStartAbstand = 16.0f;  // the rays start this far beyond the rail's end
constexpr float kStartHoehe = 1000.0f;  // ... and this high
constexpr float kOhneWange = 17.0f;     // a side wall this near needs no panel
constexpr std::int32_t kMaxWangenlaenge = 740;
constexpr std::uint8_t kArtSchiene = 55;

void Melden(TSchiebetuerenText text) {
    platform::ShowMessage("", SchiebetuerenText(text), platform::MsgButtons::Ok);
}

std::string MeterText(std::int32_t mm) {
    return FloatToText(static_cast<float>(mm) / 1000.0f, 2);
}
std::int32_t Millimeter(const std::string& meter) {
    return CheckedRound(TextToFloat(meter) * 1000.0);
}

TKoje& AktuelleKoje() {
    return Kojen.Koje[Kojen.Aktuell];
}

// The first row of the general table with the series and one of the types (and the front colour when
// given); 0 when none.
std::int32_t ErsteZeile(std::uint8_t series, std::uint8_t typ1, std::uint8_t typ2,
                        const std::uint8_t* farbe) {
    for (std::int32_t i = 1; DataElementArray.HasRow(i); ++i) {
        const TDataElementArrayEntry& r = DataElementArray[i];
        if (r.Modellreihe() != series || (r.Artikelname() != typ1 && r.Artikelname() != typ2)) continue;
        if (farbe != nullptr && r.Farbe() != *farbe) continue;
        return i;
    }
    return 0;
}

// The rail's pose by wall: x, z and yaw from W, D, lx, rx, hz; the length runs along the wall.
struct WandPose {
    float xW, xD, xL, xH;  // x = xW W + xD D + xL lx + xH hz
    float zW, zD, zL, zH;
    float gier;
    bool entlangX;       // the length is taken off W (else D)
    TWangenEcken links;  // A, B of the left end; the right end swaps them
};
constexpr WandPose kWandPosen[] = {
    {0, 0, 1, 0, /**/ 0, 0, 0, 1, 0.0f, true, {4, 3}},      // 1, wall A: x lx, z hz
    {1, 0, 0, -1, /**/ 0, 0, 1, 0, -90.0f, false, {1, 4}},  // 2, wall B: x W - hz, z lx
    {1, 0, -1, 0, /**/ 0, 1, 0, -1, 180.0f, true, {2, 1}},  // 3, wall C: x W - lx, z D - hz
    {0, 0, 0, 1, /**/ 0, 1, -1, 0, 90.0f, false, {3, 2}},   // 4, wall D: x hz, z D - lx
};
const WandPose& PoseOf(std::int32_t wand) {
    if (wand < 1 || wand > 4) throw ERangeError();
    return kWandPosen[wand - 1];
}

// Where the ray from `start` in `richtung` (toward the wall) crosses the front edge of an end panel of the
// rail: the panels follow the rail's chain line (its back) and stand kWangeVorderkante in front of it.
// `start` itself without a rail.
TVector AufWangenlinie(const TElement& schienenteil, const TVector& start, const TVector& richtung) {
    const TMorvelElement* schiene = GetElementObjectOrNull(schienenteil);
    if (schiene == nullptr) return start;
    TVector n;
    VectorNormalize(richtung, n);
    TVector zurLinie;
    VectorSub(schiene->pos3D.Coord, start, zurLinie);
    TVector versatz;
    VectorScale(n, versatz, VectorDot(zurLinie, n) - static_cast<float>(kWangeVorderkante));
    TVector punkt;
    VectorSum(start, versatz, punkt);
    punkt.y = start.y;
    return punkt;
}

// An upright face of the room in the floor plan: the plane x = at (else z = at) over von..bis along the other
// axis and unten..oben in height. The room lies on its `raumseite` (+1 or -1 along its axis): a ray meets it
// only from there, as it meets a wall, never from behind or from inside a cut-out.
struct RaumFlaeche {
    bool aufX;
    std::int64_t at, von, bis;
    double unten, oben;
    int raumseite;
};

// The faces a ray must meet that the picker's walls leave out: the four faces of each used corner cut-out,
// from the floor to the ceiling as the room draws them; and each wall under a sloped ceiling above its knee,
// where its picture ends but the wall stands on to the ceiling. A wall runs between the cut-outs of its
// corners, as its picture does. In 64 bits: a stored room may reach beyond the 32-bit range.
std::vector<RaumFlaeche> RaumFlaechen(const TRaum& raum) {
    std::vector<RaumFlaeche> flaechen;
    const double h = raum.HEIGHT;
    for (const TRaumEcke& e : raum.Ecken) {
        if (!e.used) continue;
        const std::int64_t x1 = std::min<std::int64_t>(e.x, std::int64_t{e.x} + e.width);
        const std::int64_t x2 = std::max<std::int64_t>(e.x, std::int64_t{e.x} + e.width);
        const std::int64_t z1 = std::min<std::int64_t>(e.z, std::int64_t{e.z} + e.depth);
        const std::int64_t z2 = std::max<std::int64_t>(e.z, std::int64_t{e.z} + e.depth);
        flaechen.push_back({false, z1, x1, x2, 0.0, h, -1});
        flaechen.push_back({false, z2, x1, x2, 0.0, h, 1});
        flaechen.push_back({true, x1, z1, z2, 0.0, h, -1});
        flaechen.push_back({true, x2, z1, z2, 0.0, h, 1});
    }
    const auto breite = [&](long c) { return std::int64_t{raum.Ecken[c].used ? raum.Ecken[c].width : 0}; };
    const auto tiefe = [&](long c) { return std::int64_t{raum.Ecken[c].used ? raum.Ecken[c].depth : 0}; };
    const std::int64_t W = raum.WIDTH, D = raum.DEPTH;
    const RaumFlaeche waende[] = {
        {false, 0, breite(1), W - breite(2), 0.0, h, 1},   // A
        {true, W, tiefe(2), D - tiefe(3), 0.0, h, -1},     // B
        {false, D, breite(4), W - breite(3), 0.0, h, -1},  // C
        {true, 0, tiefe(1), D - tiefe(4), 0.0, h, 1},      // D
    };
    for (long wand = 1; wand <= 4; ++wand) {
        const TDachschraege& s = raum.Dachschraegen[wand];
        if (!s.used) continue;
        RaumFlaeche w = waende[wand - 1];
        w.unten = s.kneeHeight;
        flaechen.push_back(w);
    }
    return flaechen;
}

// The nearest point in front of `o` where the ray meets one of the room's faces.
std::optional<TVector> FlaechenTreffer(const TRaum& raum, const TVector& o, const TVector& d) {
    std::optional<TVector> best;
    double bestT = 0.0;
    for (const RaumFlaeche& f : RaumFlaechen(raum)) {
        const double dn = f.aufX ? d.x : d.z;
        // From the room's side only: the ray travels against the side the room lies on.
        if (!(dn * f.raumseite < 0.0)) continue;
        const auto at = static_cast<double>(f.at);
        const double t = (at - (f.aufX ? o.x : o.z)) / dn;
        if (!(t > 0.0) || (best && t >= bestT)) continue;
        const double entlang = (f.aufX ? o.z : o.x) + t * (f.aufX ? d.z : d.x), y = o.y + t * d.y;
        if (entlang < static_cast<double>(f.von) || entlang > static_cast<double>(f.bis) || y < f.unten ||
            y > f.oben)
            continue;
        bestT = t;
        const auto e = static_cast<float>(entlang), a = static_cast<float>(at);
        best = f.aufX ? MakeVector(a, static_cast<float>(y), e) : MakeVector(e, static_cast<float>(y), a);
    }
    return best;
}

// One measuring ray: the picker's answer, or a face of the room when one stands nearer. The faces are walls
// of the room as much as the ones the picker meets: a panel must end at them, not inside a cut-out or in a
// wall under a slope.
TAssistentTreffer Strahl(const TAssistentPicker& picker, const TVector& o, const TVector& d) {
    TAssistentTreffer treffer = picker(o, d);
    const std::optional<TVector> flaeche = FlaechenTreffer(AktuelleKoje().Raum, o, d);
    if (flaeche && (!treffer.hit || VectorDistance(o, *flaeche) < VectorDistance(o, treffer.point)))
        treffer = {true, TElement{}, *flaeche};
    return treffer;
}

}  // namespace

std::string SchiebetuerenText(TSchiebetuerenText row) {
    return CodeText(kSchiebetuerenTexte, row);
}

TSchieneAnWand SchieneAnWand(std::int32_t wand, std::int32_t W, std::int32_t D, std::int32_t lx,
                             std::int32_t rx, std::int32_t hz) {
    const WandPose& p = PoseOf(wand);
    const auto f = [](std::int32_t v) { return static_cast<float>(v); };
    TSchieneAnWand s;
    s.x = p.xW * f(W) + p.xD * f(D) + p.xL * f(lx) + p.xH * f(hz);
    s.z = p.zW * f(W) + p.zD * f(D) + p.zL * f(lx) + p.zH * f(hz);
    s.gier = p.gier;
    s.laenge = CheckedSub(CheckedSub(p.entlangX ? W : D, lx), rx);
    return s;
}

TWangenEcken WangenEcken(std::int32_t wand, bool rechts) {
    const TWangenEcken l = PoseOf(wand).links;
    return rechts ? TWangenEcken{l.b, l.a} : l;
}

std::int32_t SchienenCode(std::int32_t spuren) {
    return spuren >= 1 && spuren <= 3 ? 106 + spuren : 0;
}

std::int32_t AbmessungenBild(std::int32_t wand, std::int32_t pos) {
    if (pos == 0 || pos == wand) return 1;
    if (pos == NextWall(wand)) return 2;
    if (pos == LastWall(wand)) return 3;
    return 1;
}

TSchiebetuerenAssistent& SchiebetuerenAssistent() {
    static TSchiebetuerenAssistent assistent;
    return assistent;
}

// ---- Wall choice
// ---------------------------------------------------------------------------------------------

void TSchiebetuerenAssistent::Wandwahl_FormShow() {
    schritt = TAssistentSchritt::Wandwahl;
    WandwahlResult = 0;
    if (AktuelleKoje().Raum.HEIGHT > kMaxRaumhoehe)
        platform::ShowMessage(SchiebetuerenText(ST_Warnung), SchiebetuerenText(ST_ZuHoch),
                              platform::MsgButtons::Ok);
}

void TSchiebetuerenAssistent::WandwahlErgebnis(std::int32_t wand, std::int32_t pos) {
    WandwahlResult = wand;
    schritt = TAssistentSchritt::Aus;
    if (wand != 0) showme(wand, pos);
}

// ---- Dimensions step -------------------------------------------------------------------------------------

void TSchiebetuerenAssistent::showme(std::int32_t wand, std::int32_t pos) {
    nextwall = NextWall(wand);
    lastwall = LastWall(wand);
    bild = AbmessungenBild(wand, pos);
    FormResult = wand;
    schritt = TAssistentSchritt::Abmessungen;
    UiHooks().ShowSchiebetuerenAbmessungen();
}

void TSchiebetuerenAssistent::Abmessungen_BnOKClick() {
    bestaetigt.ST = true;
    bestaetigt.masse = felder;
    UiHooks().CloseSchiebetuerenAbmessungen();
    ShowExt(FormResult);
}

void TSchiebetuerenAssistent::Abmessungen_BnCancelClick() {
    schritt = TAssistentSchritt::Aus;
    UiHooks().CloseSchiebetuerenAbmessungen();
}

void TSchiebetuerenAssistent::Abmessungen_BnBackClick() {
    Abmessungen_BnCancelClick();
    UiHooks().ShowSchiebetuerenWandwahl();
}

// ---- Placement step --------------------------------------------------------------------------------------

void TSchiebetuerenAssistent::ShowExt(std::int32_t wand) {
    Wandnr = wand;
    Platzierung_FormShow();
    UiHooks().ShowSchiebetuerenAssistent();
}

void TSchiebetuerenAssistent::Platzierung_FormShow() {
    schritt = TAssistentSchritt::Platzierung;
    ElementClear(Schienenteil);
    Edit1 = MeterText(lx);
    Edit2 = MeterText(rx);
    Edit3 = MeterText(hz);
    SchieneFelderAktualisieren();
}

void TSchiebetuerenAssistent::SchieneFelderAktualisieren() {
    wangeLinksEnabled = TextToFloat(Edit1) != 0.0;
    wangeRechtsEnabled = TextToFloat(Edit2) != 0.0;
}

void TSchiebetuerenAssistent::Bn_BackClick() {
    schritt = TAssistentSchritt::Abmessungen;
    UiHooks().ShowSchiebetuerenAbmessungen();
    UiHooks().CloseSchiebetuerenAssistent();
}

void TSchiebetuerenAssistent::BnCancelClick() {
    schritt = TAssistentSchritt::Aus;
    UiHooks().CloseSchiebetuerenAssistent();
}

void TSchiebetuerenAssistent::ResizeObject() {
    TMorvelElement* schiene = GetElementObjectOrNull(Schienenteil);
    if (schiene == nullptr) return;
    schiene->BuildMeshes();
    KetteRecalcPositions(Kojen.Koje[Schienenteil.Koje].Ketten[Schienenteil.Kette]);
}

bool TSchiebetuerenAssistent::BnOKClick(const TAssistentPicker& picker) {
    lx = Millimeter(Edit1);
    rx = Millimeter(Edit2);
    hz = Millimeter(Edit3);
    const std::int32_t code = SchienenCode(spuren);
    const std::uint8_t reihe = AktModellReihe;
    const std::int32_t artikel = ErsteZeile(reihe, kArtSchiene, kArtSchiene, nullptr);
    if (artikel == 0) {
        Melden(ST_KeineSchiene);
        return false;
    }
    // One snapshot for the rail and its end panels: a failed check takes them all back together.
    PlanerUndo.AddElement();
    // Once only: an error raised by a message after the take-back must not take an older step back too.
    bool zurueckgenommen = false;
    const auto zuruecknehmen = [this, &zurueckgenommen] {
        if (zurueckgenommen) return;
        zurueckgenommen = true;
        if (!PlanerUndo.TakeBackLastAction())
            SysLog(Sys,
                   "TFormSchiebetuerenAssistent.BnOKClick: der Plan vor der Schiene ließ sich nicht "
                   "wiederherstellen");
        ElementClear(Schienenteil);
    };
    try {
        MarkedListClear();
        TKoje& koje = AktuelleKoje();
        // The snapshot above is the way back of everything placed here: no second plan taken inside.
        KojeNewElement(koje, {static_cast<TModellReihe>(reihe), artikel, 1, 0, WAZulassen, code},
                       Schienenteil, {});
        TMorvelElement* schiene = GetElementObjectOrNull(Schienenteil);
        if (schiene == nullptr) {
            zuruecknehmen();
            Melden(ST_KeineSchiene);
            return false;
        }
        MarkedListSet(Schienenteil);

        const TRaum& raum = koje.Raum;
        const TSchieneAnWand pose = SchieneAnWand(Wandnr, raum.WIDTH, raum.DEPTH, lx, rx, hz);
        schiene->pos3D.Coord.x = pose.x;
        schiene->pos3D.Coord.z = pose.z;
        schiene->pos3D.gier = pose.gier;
        TKette& kette = koje.Ketten[Schienenteil.Kette];
        if (Schienenteil.Pos == 1) kette.position = schiene->pos3D;
        schiene->custombreite = pose.laenge;
        ResizeObject();

        for (const bool rechts : {false, true}) {
            if (!(rechts ? wangeRechts : wangeLinks)) continue;
            TFootprint fuss;
            BoundingboxToFootprint(GetElementObject(Schienenteil)->BBox3D, fuss);
            const TWangenEcken ecken = WangenEcken(Wandnr, rechts);
            WangeAnlegen(rechts, fuss.points[ecken.a], fuss.points[ecken.b], picker);
            ResizeObject();
        }

        PalvoLineCheckResult linie;
        TPalvoLineObjectErrorSet fehler = PalvoLineObjectCheck(Schienenteil, linie);
        fehler.bits &= static_cast<std::uint8_t>(
            ~(1u << static_cast<unsigned>(TPalvoLineObjectError::SOE_Zuwenigtueren)));
        if (!fehler.Empty()) {
            platform::ShowMessage("", PalvoLineObjectErrorText(fehler), platform::MsgButtons::Ok);
            zuruecknehmen();
            return false;
        }
    } catch (...) {
        // A rail that cannot be built where the distances put it (kilometres away, or kilometres long)
        // fails after it was placed: the plan goes back as for a failed check, and the error goes on to be
        // shown.
        zuruecknehmen();
        throw;
    }
    schritt = TAssistentSchritt::Aus;
    UiHooks().CloseSchiebetuerenAssistent();
    return true;
}

void TSchiebetuerenAssistent::WangeAnlegen(bool rechts, const TVector& A, const TVector& B,
                                           const TAssistentPicker& picker) {
    TVector d;
    VectorSub(A, B, d);
    d.y = 0.0f;
    TVector schritt16;
    VectorNormalize(d, schritt16);
    VectorScale(schritt16, schritt16, kStartAbstand);
    TVector start;
    VectorSum(A, schritt16, start);
    start.y = kStartHoehe;

    const TAssistentTreffer seite = Strahl(picker, start, d);
    if (!seite.hit) {
        // A door opening in the side wall, or a start behind it: nothing to measure against.
        Melden(ST_KeineWand);
        return;
    }
    if (VectorDistance(start, seite.point) <= kOhneWange) return;

    const TVector quer = rechts ? MakeVector(d.z, 0.0f, -d.x) : MakeVector(-d.z, 0.0f, d.x);
    // The panel begins on its own line, not at the rail's front where the start lies: the way to the wall
    // is measured from there, so that the panel ends at the wall.
    const TVector vorderkante = AufWangenlinie(Schienenteil, start, quer);
    const TAssistentTreffer wand = Strahl(picker, vorderkante, quer);
    if (wand.hit && !ElementIsEmpty(wand.element)) Melden(ST_KeinPlatz);
    std::int32_t laenge =
        TruncToInt(wand.hit ? VectorDistance(vorderkante, wand.point) : VectorDistance(start, seite.point));
    if (laenge > kMaxWangenlaenge) {
        Melden(ST_ZuLang);
        laenge = kMaxWangenlaenge;
    }

    MarkedListSet(Schienenteil);
    const std::uint8_t farbe = KatPickerState.Palvo.Farbe2;
    const std::int32_t artikel =
        ErsteZeile(AktModellReihe, PalvoArt::kAbschlusswangeSchraege, PalvoArt::kAbschlusswange, &farbe);
    if (artikel == 0) return;
    TElement wange;
    KojeNewElement(AktuelleKoje(),
                   {static_cast<TModellReihe>(DataElementArray[artikel].Modellreihe()), artikel, 1, 0,
                    WAZulassen, laenge},
                   wange, {});
    if (auto* panel = dynamic_cast<TPalvoElement*>(GetElementObjectOrNull(wange)))
        panel->Seite = rechts ? LRRechts : LRLinks;
}

}  // namespace kv
