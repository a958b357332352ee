// Room-fit checks: the ceiling, the sloped ceilings of the walls, the corner cut-outs; and the Olvena
// accessory rule.
#include "planning/room/room_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/planner_intern_element.h"
#include "elements/palvo/palvo_element.h"
#include "planning/element_art.h"

namespace kv {

bool WAZulassen = false;

void RoomFitReset() {
    WAZulassen = false;
}

namespace {

// Where each wall 1..4 lies: the yaw of an element with its back to it, and a floor point's distance from
// it as breite * WIDTH + tiefe * DEPTH + dx * x + dz * z.
struct WandLage {
    float winkel;
    float breite, tiefe, dx, dz;
};
constexpr std::array<WandLage, 4> kWandLagen{{
    {0.0f, 0.0f, 0.0f, 0.0f, 1.0f},     // wall 1 along x at z = 0
    {-90.0f, 1.0f, 0.0f, -1.0f, 0.0f},  // wall 2 along z at x = WIDTH
    {180.0f, 0.0f, 1.0f, 0.0f, -1.0f},  // wall 3 along x at z = DEPTH
    {90.0f, 0.0f, 0.0f, 1.0f, 0.0f},    // wall 4 along z at x = 0
}};

// What a slope asks of an element, by the element's yaw to the wall (degrees, whole).
enum class Abschraegung : std::uint8_t { Hinten, SeiteRechts, SeiteLinks, Vorne };
struct DrehungAbschraegung {
    std::int32_t drehung;
    Abschraegung art;
};
constexpr std::array<DrehungAbschraegung, 7> kAbschraegungNachDrehung{{
    {0, Abschraegung::Hinten},
    {360, Abschraegung::Hinten},
    {-360, Abschraegung::Hinten},
    {90, Abschraegung::SeiteRechts},  // side 1
    {-270, Abschraegung::SeiteRechts},
    {270, Abschraegung::SeiteLinks},  // side 0
    {-90, Abschraegung::SeiteLinks},
}};

Abschraegung AbschraegungBei(std::int32_t drehung) {
    for (const DrehungAbschraegung& d : kAbschraegungNachDrehung)
        if (d.drehung == drehung) return d.art;
    return Abschraegung::Vorne;  // at an angle, or the front toward the wall
}

// The guide rail of the Palvo family spans the room and may be bevelled on both sides.
bool DarfBeidseitigAbgeschraegtWerden(const TMorvelElement& element) {
    return IstPalvoFamilie(element.Modellreihe) && DataElementArray.HasRow(element.indexID) &&
           DataElementArray[element.indexID].Artikelname() == PalvoArt::kFuehrungsschiene;
}

// The room of the reference's plan slot; of the current one for a reference without a slot.
const TRaum& RaumVon(const TElement& ref) {
    return Kojen.Koje[ref.Koje != 0 ? ref.Koje : Kojen.Aktuell].Raum;
}

// The state of one fit check across the walls.
struct FitStand {
    bool R = true;
    bool hinten = false;    // back bevel asked for
    bool seitlich = false;  // side bevel asked for
    float T1 = 0.0f;        // the lowest ceiling met so far
    float T2 = 0.0f;        // the highest ceiling over the footprint met so far
};

// The slope of one wall over the footprint: false when the element does not fit and the check ends.
bool SchraegePruefen(TMorvelElement& element, const TFootprint& footprint, const TWandSchraege& schraege,
                     bool anpassen, FitStand& s, TKettenFehlerSet& errors) {
    const auto drehung = static_cast<std::int32_t>(std::nearbyint(element.pos3D.gier - schraege.Winkel));
    float hMin = 0.0f, hMax = 0.0f;
    std::int32_t unter = 0;  // corners under the slope
    for (std::int32_t i = 1; i <= footprint.pointCount; ++i) {
        const TVector& p = footprint.points[i];
        const float h = SchraegeHoehe(schraege, p.x, p.z);
        if (i == 1 || h < hMin) hMin = h;
        if (i == 1 || h > hMax) hMax = h;
        if (h < s.T2) {
            if (!anpassen) return false;
            if (i <= 4) ++unter;
        }
    }
    // A ceiling that comes down to the floor over the piece leaves it no height there, whatever its family
    // or bevel; nor can a chain settle on the cuts such a ceiling would ask.
    if (std::nearbyint(hMin) < 1.0f) {
        errors.Include(TKettenFehler::TKFRaummasse);
        return false;
    }
    if (unter == 0) return true;
    const bool ragtrein = unter > 2;
    const bool verdraengen = s.T1 > hMax;
    if (verdraengen) {
        s.R = true;
        s.hinten = false;
        s.seitlich = false;
    }
    const Abschraegung art = AbschraegungBei(drehung);
    if (art == Abschraegung::Vorne) {
        errors.Include(TKettenFehler::TKFAbschraegungVorne);
        return false;
    }
    if (art == Abschraegung::Hinten) {
        s.hinten = true;
        if (s.R) s.R = element.Abschraegen_Hinten(ragtrein, verdraengen, hMin, hMax, errors);
    } else {
        if (s.seitlich && !DarfBeidseitigAbgeschraegtWerden(element)) {
            errors.Include(TKettenFehler::TKFBeidseitigSeitlicheAbschraegung);
            s.R = false;
        }
        s.seitlich = true;
        const TLiRe seite = art == Abschraegung::SeiteRechts ? LRRechts : LRLinks;
        if (s.R) s.R = element.Abschraegen_Seitlich(ragtrein, verdraengen, hMin, hMax, seite, errors);
    }
    s.T1 = std::min(s.T1, hMin);
    s.T2 = std::min(s.T2, hMax);
    return true;
}

}  // namespace

TWandSchraege WandSchraege(const TRaum& room, std::int32_t wand) {
    const TDachschraege& dach = room.Dachschraegen[wand];
    const WandLage& lage = kWandLagen.at(static_cast<std::size_t>(wand - 1));
    TWandSchraege s;
    s.Knie = static_cast<float>(dach.kneeHeight);
    // In 64 bits: a stored height and knee height may lie anywhere in the Integer range.
    s.Steigung = static_cast<float>(std::int64_t{room.HEIGHT} - dach.kneeHeight) /
                 static_cast<float>(dach.slopeLength);
    s.Winkel = lage.winkel;
    s.Abstand0 = lage.breite * static_cast<float>(room.WIDTH) + lage.tiefe * static_cast<float>(room.DEPTH);
    s.AbstandX = lage.dx;
    s.AbstandZ = lage.dz;
    return s;
}

float SchraegeHoehe(const TWandSchraege& schraege, float x, float z) {
    const float abstand = schraege.Abstand0 + schraege.AbstandX * x + schraege.AbstandZ * z;
    return schraege.Knie + schraege.Steigung * abstand;
}

bool RaumPassungRechenbar(const TRaum& room) {
    const auto imRahmen = [](double hoehe) { return std::abs(hoehe) <= kRaumPassungHoeheGrenze; };
    if (!imRahmen(room.HEIGHT)) return false;
    const float w = static_cast<float>(room.WIDTH), d = static_cast<float>(room.DEPTH);
    for (std::int32_t wand = 1; wand <= 4; ++wand) {
        if (!SchraegeWirksam(room, wand)) continue;
        // The plane, also of a slope that does not come down: over the floor highest and lowest at its
        // corners.
        const TWandSchraege schraege = WandSchraege(room, wand);
        for (const float x : {0.0f, w})
            for (const float z : {0.0f, d})
                if (!imRahmen(SchraegeHoehe(schraege, x, z))) return false;
    }
    return true;
}

bool QuadOverlapsRect(const TVector& p1, const TVector& p2, const TVector& p3, const TVector& p4, float xMin,
                      float xMax, float zMin, float zMax) {
    // Points on a side count as beyond it: a piece set beside a corner cut-out only touches it (its box,
    // rounded to whole millimetres, starts where the cut-out ends), as does a row grown up to it or a corner
    // meeting its corner, and none of them stands in it.
    if (!(xMin < xMax && zMin < zMax)) return false;
    const std::array<const TVector*, 4> p{&p1, &p2, &p3, &p4};
    const auto alle = [&p](auto jenseits) { return std::all_of(p.begin(), p.end(), jenseits); };
    return !(alle([&](const TVector* v) { return v->x <= xMin; }) ||
             alle([&](const TVector* v) { return v->x >= xMax; }) ||
             alle([&](const TVector* v) { return v->z <= zMin; }) ||
             alle([&](const TVector* v) { return v->z >= zMax; }));
}

namespace {

// Whether the first four points of the footprint reach into the cut-out, used or not.
bool EckeErreicht(const TRaumEcke& ecke, const TFootprint& footprint) {
    const auto x = static_cast<float>(ecke.x), z = static_cast<float>(ecke.z);
    return QuadOverlapsRect(footprint.points[1], footprint.points[2], footprint.points[3],
                            footprint.points[4], x, x + static_cast<float>(ecke.width), z,
                            z + static_cast<float>(ecke.depth));
}

}  // namespace

bool RaumEckeBetroffen(const TElement& ref, const TFootprint& footprint) {
    const TRaum& room = RaumVon(ref);
    return std::any_of(room.Ecken.begin(), room.Ecken.end(),
                       [&](const TRaumEcke& ecke) { return ecke.used && EckeErreicht(ecke, footprint); });
}

bool WinkelausschnittPruefen(TMorvelElement& element, TKettenFehlerSet& errors) {
    if (WAZulassen) return element.Winkelausschnitt(errors);
    // Without a cut-out of its own the element stands in the block the cut-out leaves of the room.
    errors.Include(TKettenFehler::TKFRaummasse);
    return false;
}

std::array<bool, 4> KetteEckWaende(const TKette& kette) {
    std::array<bool, 4> waende{};
    if (WAZulassen || !kette.used || kette.ElementCount == 0) return waende;
    const TRaum& room = Kojen.Koje[kette.KojeNr].Raum;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TMorvelElement& element = *kette.Elements[i];
        if (IstTrennwand(element) || !element.KollisionsSonderAnfBehandlungErforderlich()) continue;
        TFootprint footprint;
        BoundingboxToFootprint(element.BBox3D, footprint);
        for (const TRaumEcke& ecke : room.Ecken) {
            if (!ecke.used || !EckeErreicht(ecke, footprint)) continue;
            // The gaps between the cut-out and the walls on either side, in 64 bits for any stored value.
            const std::int64_t links = ecke.x, rechts = std::int64_t{room.WIDTH} - ecke.x - ecke.width;
            const std::int64_t hinten = ecke.z, vorne = std::int64_t{room.DEPTH} - ecke.z - ecke.depth;
            waende[links <= rechts ? 0 : 1] = true;
            waende[hinten <= vorne ? 2 : 3] = true;
        }
    }
    return waende;
}

namespace {

// The height cut the room's height asks of the piece as it would stand without its ordered cut; none where
// it stands under the ceiling uncut. Read with the piece's bevels cleared, before the fit cuts it.
std::int32_t RaumSchnitt(TMorvelElement& element, const TFootprint& footprint, const TRaum& room) {
    const float ungekuerztOben = footprint.maxY + static_cast<float>(element.MeshHoehenkuerzung());
    if (!(ungekuerztOben > static_cast<float>(room.HEIGHT))) return 0;
    return std::max(CheckedSub(element.UngekuerzteHoehe(), room.HEIGHT), 0);
}

// A height cut the piece's bevel hides changes nothing the dealer sees and would only be ordered: after the
// fit it comes down to the cut the room's height asks. Judged here, where every route passes, on the bevel
// the fit has just given the piece; a deeper cut, which shows, stays as the dealer or a lower room left it.
void VerdecktenSchnittSenken(TMorvelElement& element, std::int32_t raumSchnitt) {
    if (element.HK_HK <= raumSchnitt || !element.HoehenschnittVerdeckt(element.HK_HK)) return;
    TKettenFehlerSet keine;  // a smaller cut of one the piece took is no new request
    element.Hoehekuerzen(raumSchnitt, keine);
}

// The ceiling, the slopes and the corner cut-outs over the piece, its bevels cleared.
bool Einpassen(TMorvelElement* element, const TElement& ref, const TFootprint& footprint, bool anpassen,
               const TRaum& room, TKettenFehlerSet& errors) {
    FitStand s;
    s.T1 = s.T2 = footprint.maxY;
    if (footprint.maxY > static_cast<float>(room.HEIGHT)) {
        s.T1 = s.T2 = static_cast<float>(room.HEIGHT);
        const std::int32_t erreicht = element->HoehekuerzenAuf(room.HEIGHT, errors);
        // A Palvo piece the cut leaves lower than the room (a shelf panel is never cut taller than 2600)
        // stands under the ceiling: the slopes over it still cut it, as they cut it placed afresh.
        const bool darunter = erreicht < room.HEIGHT && dynamic_cast<TPalvoElement*>(element) != nullptr;
        if (erreicht != room.HEIGHT && !darunter) return false;
    }
    for (std::int32_t wand = 1; wand <= 4; ++wand) {
        if (!SchraegeSenkt(room, wand)) continue;
        if (!SchraegePruefen(*element, footprint, WandSchraege(room, wand), anpassen, s, errors))
            return false;
    }
    if (RaumEckeBetroffen(ref, footprint)) {
        if (!anpassen) s.R = false;
        if (s.R) s.R = WinkelausschnittPruefen(*element, errors);
        if (!s.R) return false;
    }
    if (s.R && s.hinten && s.seitlich) {
        errors.Include(TKettenFehler::TKFAbschraegungZuOft);
        s.R = false;
    }
    return s.R;
}

}  // namespace

bool ElementPasstInRaum(const TElement& ref, const TFootprint& footprint, bool anpassen,
                        TKettenFehlerSet& errors) {
    if (ElementIsEmpty(ref)) return true;
    TMorvelElement* element = GetElementObject(ref);
    // The room's partition walls stand where the room form puts them, whatever its ceilings and corners.
    if (!element || IstTrennwand(*element) || !element->KollisionsSonderAnfBehandlungErforderlich())
        return true;
    element->KollisionsSonderAnfertigungenNullen();
    const TRaum& room = RaumVon(ref);
    const std::int32_t raumSchnitt = RaumSchnitt(*element, footprint, room);
    const bool passt = Einpassen(element, ref, footprint, anpassen, room, errors);
    VerdecktenSchnittSenken(*element, raumSchnitt);
    return passt;
}

// ---- Olvena accessories ------------------------------------------------------------------------------

namespace {

constexpr std::uint8_t kOlvenaReihe = 4;

// What an Olvena accessory kind asks beyond the article's kind.
enum class OlvenaBedingung : std::uint8_t { Keine, Mindestmasse, BreiteMinus11 };
struct OlvenaZubehoerRegel {
    std::uint8_t zubehoerArt;  // the accessory's kind (+109)
    CodeSet artikelArten;      // the article kinds (+109) it fits
    bool gleicheFarbe;         // accessory and article of the same colour code (+93)
    OlvenaBedingung bedingung;
};

constexpr CodeSet kOlvenaKorpusArten{10, {12, 17}};

const std::array<OlvenaZubehoerRegel, 8> kOlvenaZubehoerRegeln{{
    {121, kOlvenaKorpusArten, true, OlvenaBedingung::Mindestmasse},
    {122, CodeSet{1}, true, OlvenaBedingung::BreiteMinus11},
    {123, CodeSet{1, 5}, true, OlvenaBedingung::Keine},
    {124, CodeSet{1}, false, OlvenaBedingung::Keine},
    {125, CodeSet{1}, false, OlvenaBedingung::Keine},
    {126, kOlvenaKorpusArten, false, OlvenaBedingung::Keine},
    {127, kOlvenaKorpusArten, true, OlvenaBedingung::Keine},
    {128, kOlvenaKorpusArten, true, OlvenaBedingung::Keine},
}};

}  // namespace

bool OlvenaZubehoerPasstZuArtikel(std::int32_t artikel, std::int32_t zubehoer) {
    const TOlvenaDataEntry& a = OlvenaDataArray[artikel];
    const TDataZubArrayEntry& z = DataZubArray[zubehoer];
    if (z.Modellreihe() != kOlvenaReihe) return false;
    const auto regel =
        std::find_if(kOlvenaZubehoerRegeln.begin(), kOlvenaZubehoerRegeln.end(),
                     [&z](const OlvenaZubehoerRegel& r) { return r.zubehoerArt == z.Zubehoername(); });
    if (regel == kOlvenaZubehoerRegeln.end()) return false;
    if (!regel->artikelArten.Contains(a.Artikelname())) return false;
    if (regel->gleicheFarbe && z.Farbe() != a.Farbe()) return false;
    switch (regel->bedingung) {
        case OlvenaBedingung::Keine:
            return true;
        case OlvenaBedingung::Mindestmasse:
            return a.TiefeN() >= 42 && a.BreiteN() >= 92;
        case OlvenaBedingung::BreiteMinus11:
            return std::int32_t{z.BreiteN()} == std::int32_t{a.BreiteN()} - 11;
    }
    return false;
}

}  // namespace kv
