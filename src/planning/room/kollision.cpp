// The collision test of a chain, the limited move of a dragged chain and the measuring distance.
#include "planning/room/kollision.h"

#include <cmath>

#include "base/runtime_error.h"
#include "elements/core/element_ref_ops.h"
#include "planning/room/room_fit.h"

namespace kv {

TKollisionsTabelle KollisionsTabelle;

void KollisionsTabelleReset() {
    KollisionsTabelle = TKollisionsTabelle{};
}

namespace {

// The moving entries' footprints take the move on their corners and extra points.
constexpr std::int32_t kVerschobenePunkte = 6;

void SonderNullen(TKette& kette) {
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
        kette.Elements[i]->KollisionsSonderAnfertigungenNullen();
}

TXZGrenzen GrenzenVon(const TFootprint& f) {
    TXZGrenzen g;
    BoundsXZOf4Points(f.points[1], f.points[2], f.points[3], f.points[4], g.minX, g.maxX, g.minZ, g.maxZ);
    return g;
}

void EintragHinzu(TMorvelElement& teil, bool bewegt) {
    TKollisionsTabelle& t = KollisionsTabelle;
    TFootprint footprint;
    // The piece as it stands now: the test has just cleared the bevels, which its mesh still shows. The test
    // takes every piece where it is drawn, a double unit in front of its partner too (the chain check
    // measures that one where its pose stands).
    BoundingboxToFootprint(teil.TMorvelElement::StehendeBox(), footprint);
    t.Refs.push_back(teil.ownPosition);
    t.Footprints.push_back(footprint);
    t.Objekte.push_back(&teil);
    t.Bewegt.push_back(bewegt ? 1 : 0);
    t.Blockiert.push_back(teil.blockiert_andere_mobel() ? 1 : 0);
    t.Grenzen.push_back(GrenzenVon(footprint));
    ++t.Count;
    if (bewegt) {
        t.MoveEntries.push_back(t.Count);
        ++t.MoveCount;
    }
}

// A corner of the footprint beyond a wall of the room rectangle.
bool AusserhalbDesRaums(const TFootprint& footprint, const TRaum& raum) {
    const auto breite = static_cast<float>(raum.WIDTH), tiefe = static_cast<float>(raum.DEPTH);
    for (std::int32_t i = 1; i <= 4; ++i) {
        const TVector& p = footprint.points[i];
        if (p.x < 0.0f || p.z < 0.0f || p.x > breite || p.z > tiefe) return true;
    }
    return false;
}

// The ranges overlap: an end of one strictly inside the other, one strictly inside the other, or equal
// minima or maxima.
bool BereicheUeberlappen(float aMin, float aMax, float bMin, float bMax) {
    return (aMin > bMin && aMin < bMax) || (aMax > bMin && aMax < bMax) || (bMin > aMin && bMax < aMax) ||
           aMin == bMin || aMax == bMax;
}

bool GrenzenUeberlappen(const TXZGrenzen& a, const TXZGrenzen& b) {
    return BereicheUeberlappen(a.minX, a.maxX, b.minX, b.maxX) &&
           BereicheUeberlappen(a.minZ, a.maxZ, b.minZ, b.maxZ);
}

bool Kollidiert(std::int32_t kette, bool mitRaum, const TVector& move) {
    std::uint8_t ergebnis = 0;
    return KollisionTest(kette, mitRaum, move, ergebnis);
}

// One axis of the limited move: a halving search from half the wanted length, then unit steps from 2 mm
// beyond the result back toward 0 until the move is free. The unit steps never go beyond the wanted
// length, so they end after at most that many tests.
void AchseSuchen(float TVector::*achse, float wunsch, TVector& t, std::int32_t kette, bool mitRaum) {
    t.*achse = wunsch / 2.0f;
    VectorRound(t);
    float s = std::nearbyint(wunsch / 2.0f) / 2.0f;
    do {
        if (s > 0.0f && s < 1.0f) s = 0.5f;
        if (s < 0.0f && s > -1.0f) s = -0.5f;
        if (Kollidiert(kette, mitRaum, t))
            t.*achse = t.*achse - s + 0.1f;
        else
            t.*achse = t.*achse + s - 0.1f;
        VectorRound(t);
        s = std::nearbyint(s) / 2.0f;
    } while (std::fabs(s) >= 0.9f);

    if (t.*achse == 0.0f) return;
    const float schritt = t.*achse > 0.0f ? 1.0f : -1.0f;
    t.*achse += 2.0f * schritt;
    if (std::fabs(t.*achse) > std::fabs(wunsch)) t.*achse = wunsch;
    while (t.*achse != 0.0f && Kollidiert(kette, mitRaum, t)) t.*achse -= schritt;
}

}  // namespace

void KollisionsTabelleAufbauen(std::int32_t kette) {
    TKollisionsTabelle& t = KollisionsTabelle;
    // Cleared, not freed: a drag runs the test many times over the same plan.
    t.Count = 0;
    t.MoveCount = 0;
    t.Refs.clear();
    t.Footprints.clear();
    t.Objekte.clear();
    t.Bewegt.clear();
    t.Blockiert.clear();
    t.Grenzen.clear();
    t.MoveEntries.clear();
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    for (std::int32_t k = 1; k <= 50; ++k) {
        TKette& chain = koje.Ketten[k];
        if (!chain.used) continue;
        const bool bewegt = k == kette;
        for (std::int32_t i = 1; i <= chain.ElementCount; ++i) {
            TMorvelElement& element = *chain.Elements[i];
            EintragHinzu(element, bewegt);
            for (std::int32_t s = 1; s <= element.SubElementCount; ++s) {
                TMorvelElement* sub = element.SubElements[s].get();
                if (!sub) continue;
                EintragHinzu(*sub, bewegt);
                for (std::int32_t u = 1; u <= sub->SubElementCount; ++u)
                    if (TMorvelElement* subSub = sub->SubElements[u].get()) EintragHinzu(*subSub, bewegt);
            }
        }
    }
}

void KollisionsTabelleVerschieben(const TVector& move) {
    TKollisionsTabelle& t = KollisionsTabelle;
    for (std::int32_t k = 0; k < t.MoveCount; ++k) {
        const auto n = static_cast<std::size_t>(t.MoveEntries[static_cast<std::size_t>(k)] - 1);
        TFootprint& footprint = t.Footprints[n];
        BoundingboxToFootprint(t.Objekte[n]->TMorvelElement::StehendeBox(), footprint);
        for (std::int32_t i = 1; i <= kVerschobenePunkte; ++i) VectorAdd(footprint.points[i], move);
        t.Grenzen[n] = GrenzenVon(footprint);
    }
}

bool FootprintsUeberlappen(const TFootprint& a, const TFootprint& b) {
    return GrenzenUeberlappen(GrenzenVon(a), GrenzenVon(b));
}

bool IstBewegterEintrag(std::int32_t n) {
    const TKollisionsTabelle& t = KollisionsTabelle;
    if (n < 1 || n > t.Count) throw ERangeError();
    return t.Bewegt[static_cast<std::size_t>(n - 1)] != 0;
}

bool KollisionMitEintrag(std::int32_t k) {
    const TKollisionsTabelle& t = KollisionsTabelle;
    if (k < 1 || k > t.MoveCount) throw ERangeError();
    // The bounds stand for the footprints (FootprintsUeberlappen): a drag asks this for every pair.
    const auto m = static_cast<std::size_t>(t.MoveEntries[static_cast<std::size_t>(k - 1)] - 1);
    const TXZGrenzen& bewegt = t.Grenzen[m];
    for (std::size_t i = 0; i < static_cast<std::size_t>(t.Count); ++i)
        if (!t.Bewegt[i] && t.Blockiert[i] && GrenzenUeberlappen(t.Grenzen[i], bewegt)) return true;
    return false;
}

bool KollisionTest(std::int32_t kette, bool mitRaum, const TVector& move, std::uint8_t& ergebnis) {
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    if (kette != 0) {
        TKette& chain = koje.Ketten[kette];
        if (!chain.used) return false;
        SonderNullen(chain);
    } else {
        for (TKette& chain : koje.Ketten)
            if (chain.used) SonderNullen(chain);
    }
    KollisionsTabelleAufbauen(kette);
    KollisionsTabelleVerschieben(move);

    TKollisionsTabelle& t = KollisionsTabelle;
    for (std::int32_t k = 1; k <= t.MoveCount; ++k) {
        const auto n = static_cast<std::size_t>(t.MoveEntries[static_cast<std::size_t>(k - 1)] - 1);
        if (t.Objekte[n]->KollisionsBehandlungErforderlich() &&
            AusserhalbDesRaums(t.Footprints[n], koje.Raum))
            return true;
        if (KollisionMitEintrag(k)) return true;
    }
    if (!mitRaum) return false;

    ergebnis = 0;
    bool kollidiert = false;
    TKettenFehlerSet fehler;  // the fit's errors are not the caller's business here
    for (std::int32_t k = 0; k < t.MoveCount; ++k) {
        const auto n = static_cast<std::size_t>(t.MoveEntries[static_cast<std::size_t>(k)] - 1);
        if (ElementPasstInRaum(t.Refs[n], t.Footprints[n], false, fehler)) continue;
        kollidiert = true;
        ergebnis = RaumEckeBetroffen(t.Refs[n], t.Footprints[n]) ? 1 : 0;
    }
    return kollidiert;
}

void KollisionFreeMove(const TVector& wanted, std::int32_t kette, bool mitRaum, TVector& allowed) {
    TVector w = wanted;
    VectorRound(w);
    allowed = w;
    if (w.x == 0.0f && w.y == 0.0f && w.z == 0.0f) return;
    if (!mitRaum && Kollidiert(kette, mitRaum, NullVector())) return;
    if (!Kollidiert(kette, mitRaum, w)) return;
    TVector t = NullVector();
    AchseSuchen(&TVector::z, w.z, t, kette, mitRaum);
    AchseSuchen(&TVector::x, w.x, t, kette, mitRaum);
    t.y = 0.0f;
    allowed = t;
}

void MessPunkteAbstand(TMessPunkt& a, TMessPunkt& b, float& distance) {
    a.MessCoord = a.MessUrCoord;
    b.MessCoord = b.MessUrCoord;
    if (std::fabs(a.MessCoord.z - b.MessCoord.z) > std::fabs(a.MessCoord.x - b.MessCoord.x))
        b.MessCoord.x = a.MessCoord.x;
    else
        b.MessCoord.z = a.MessCoord.z;
    b.MessCoord.y = a.MessCoord.y;
    TVector d;
    VectorSub(b.MessCoord, a.MessCoord, d);
    distance = VectorLengthXZ(d);
}

}  // namespace kv
