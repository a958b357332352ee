// Recalculating a chain after a change.
#include "planning/chains/kette_logik.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/sys.h"
#include "elements/ambrix/ambrix_kette.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/fennor/fennor_element.h"
#include "elements/palvo/palvo_line.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/chains/plan_slots.h"
#include "planning/chains/raum_abstand.h"
#include "planning/element_art.h"
#include "planning/kranz/kranz_record.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"

namespace kv {

namespace {

// The chain logic of a series and what follows it.
enum class Logik : std::uint8_t {
    Keine,
    Tesk3,
    Tesk3Zenta,
    Palvo,
    Quenta,
    Selvan,
    Data,
    Fennor,
    Ivetta,
    Ambrix
};
enum class Danach : std::uint8_t { Nichts, KranzUndMeshes, Meshes };

struct LogikEintrag {
    Logik logik = Logik::Keine;
    Danach danach = Danach::Nichts;
    bool zurueckInRaum = false;  // a chain sticking out is pushed back into the room
};

struct LogikBereich {
    std::uint8_t erste, letzte;
    Logik logik;
    Danach danach;
};

constexpr std::array<LogikEintrag, 256> MakeLogikTabelle() {
    constexpr LogikBereich bereiche[] = {
        {1, 3, Logik::Tesk3, Danach::Nichts},
        {13, 15, Logik::Tesk3Zenta, Danach::KranzUndMeshes},
        {17, 17, Logik::Tesk3Zenta, Danach::KranzUndMeshes},
        {20, 20, Logik::Tesk3Zenta, Danach::KranzUndMeshes},
        {47, 53, Logik::Tesk3Zenta, Danach::KranzUndMeshes},
        {58, 59, Logik::Tesk3Zenta, Danach::KranzUndMeshes},
        {62, 62, Logik::Tesk3Zenta, Danach::KranzUndMeshes},
        {70, 70, Logik::Tesk3Zenta, Danach::KranzUndMeshes},
        {64, 64, Logik::Tesk3Zenta, Danach::Nichts},
        {5, 5, Logik::Palvo, Danach::Nichts},
        {16, 16, Logik::Palvo, Danach::Nichts},
        {18, 18, Logik::Palvo, Danach::Nichts},
        {55, 55, Logik::Palvo, Danach::Nichts},
        {57, 57, Logik::Palvo, Danach::Nichts},
        {8, 9, Logik::Quenta, Danach::Nichts},
        {10, 12, Logik::Selvan, Danach::Meshes},
        {21, 21, Logik::Data, Danach::Nichts},
        {24, 28, Logik::Data, Danach::Nichts},
        {38, 39, Logik::Data, Danach::Nichts},
        {56, 56, Logik::Data, Danach::Nichts},
        {63, 63, Logik::Data, Danach::Nichts},
        {66, 66, Logik::Data, Danach::Nichts},
        {68, 69, Logik::Data, Danach::Nichts},
        {77, 77, Logik::Data, Danach::Nichts},
        {29, 30, Logik::Fennor, Danach::Meshes},
        {40, 45, Logik::Ivetta, Danach::Nichts},
        {65, 65, Logik::Ambrix, Danach::Meshes},
        {71, 71, Logik::Ambrix, Danach::Meshes},
    };
    // The free-standing wardrobe series: a chain that sticks out is pushed back once.
    constexpr std::pair<std::uint8_t, std::uint8_t> zurueck[] = {{21, 21}, {24, 30}, {38, 45}, {56, 56},
                                                                 {63, 63}, {66, 66}, {68, 69}, {77, 77}};
    std::array<LogikEintrag, 256> table{};
    for (const LogikBereich& b : bereiche)
        for (int s = b.erste; s <= b.letzte; ++s) {
            table[static_cast<std::size_t>(s)].logik = b.logik;
            table[static_cast<std::size_t>(s)].danach = b.danach;
        }
    for (const auto& [erste, letzte] : zurueck)
        for (int s = erste; s <= letzte; ++s) table[static_cast<std::size_t>(s)].zurueckInRaum = true;
    return table;
}

// The chain logic and its after-actions per series byte.
constexpr std::array<LogikEintrag, 256> kKettenLogik = MakeLogikTabelle();

// The Palvo kinds that leave the alignment buttons enabled.
constexpr std::array<std::uint8_t, 14> kAusrichtbareArten = {10, 32, 53, 55, 56, 57, 58,
                                                             59, 60, 61, 62, 63, 64, 65};

// A wall snapping stops after this many passes.
constexpr int kMaxWandPaesse = 8;

TKettenFehlerSet LogikAusfuehren(Logik logik, const TKette& kette, TElement& element) {
    const std::int32_t koje = kette.KojeNr;
    const std::int32_t nr = kette.KettenNr;
    const PlanningSeamTable& seams = PlanningSeams();
    switch (logik) {
        case Logik::Keine:
            return {};
        case Logik::Tesk3:
            return seams.Tesk3KettenLogik(koje, nr, element);
        case Logik::Tesk3Zenta:
            return seams.Tesk3ZentaKettenLogik(koje, nr, element);
        case Logik::Palvo:
            return PalvoKettenLogik(koje, nr, element);
        case Logik::Quenta:
            return seams.QuentaKettenLogik(koje, nr, element);
        case Logik::Selvan:
            return seams.SelvanKettenLogik(koje, nr, element);
        case Logik::Data:
            return seams.DataKettenLogik(koje, nr, element);
        case Logik::Fennor:
            return FennorOptionenAnpassen(koje, nr);
        case Logik::Ivetta:
            return seams.IvettaKettenLogik(koje, nr, element);
        case Logik::Ambrix:
            return UpdateKettenTueren(koje, nr, element);
    }
    return {};
}

// The pose relative to the chain placed by the cursor: turned into its heading, moved to it, its heading.
void InKettePlatzieren(T3DObject& pose, const T3DObject& cursor) {
    VectorRotateY(pose.Coord, -cursor.gier);
    VectorAdd(pose.Coord, cursor.Coord);
    pose.gier = cursor.gier;
}

// zero + user offset + the given offsets, placed by the cursor.
T3DObject PlatziertePose(const T3DObject& user, std::initializer_list<const T3DObject*> offsets,
                         const T3DObject& cursor) {
    T3DObject pose;
    Add3DObject(pose, user);
    for (const T3DObject* o : offsets) Add3DObject(pose, *o);
    InKettePlatzieren(pose, cursor);
    return pose;
}

void PosenBerechnen(TKette& kette) {
    T3DObject cursor = kette.position;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TMorvelElement& e = *kette.Elements[i];
        e.CalcPosModyLogik();
        T3DObject start = e.GetMainStartPos();
        Add3DObject(start, e.posModyLogik);
        e.pos3D = PlatziertePose(e.posModyUser, {&start}, cursor);
        // A sub-element keeps only its own offset; its holders' offsets carry it along with them, so that
        // doors stay on a carcass that stands away from its wall.
        for (std::int32_t j = 1; j <= std::min(e.SubElementCount, kMaxSubElements); ++j) {
            TMorvelElement* s = e.SubElements[j].get();
            if (!s) continue;
            s->pos3D = PlatziertePose(s->posModyUser, {&e.posModyUser, &start, &e.SubElementPos[j]}, cursor);
            for (std::int32_t k = 1; k <= std::min(s->SubElementCount, kMaxSubElements); ++k) {
                TMorvelElement* t = s->SubElements[k].get();
                if (!t) continue;
                t->pos3D = PlatziertePose(
                    t->posModyUser,
                    {&s->posModyUser, &e.posModyUser, &start, &e.SubElementPos[j], &s->SubElementPos[k]},
                    cursor);
            }
        }
        T3DObject next = e.GetNextPos();
        VectorRotateY(next.Coord, -cursor.gier);
        Add3DObject(cursor, next);
    }
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) kette.Elements[i]->UpdatePos3DBoundingbox();
}

// The walls the chain's wall-bound elements stand at.
struct Waende {
    bool hinten = false;  // z = 0
    bool links = false;   // x = 0
    bool vorne = false;   // z = depth
    bool rechts = false;  // x = width
    bool Irgendeine() const { return hinten || links || vorne || rechts; }
};

Waende MarkierteWaende(TKette& kette) {
    Waende w;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TMorvelElement& e = *kette.Elements[i];
        if (!e.KlebtAnWand()) continue;
        const float gier = std::nearbyint(e.pos3D.gier);
        if (gier == 0.0f || gier == 360.0f) w.hinten = true;
        if (gier == 90.0f) w.links = true;
        if (gier == 180.0f) w.vorne = true;
        if (gier == 270.0f) w.rechts = true;
    }
    return w;
}

// The move that brings the chain onto its marked walls (within 2 mm).
TVector WandVersatz(const Waende& w, const TRaumAbstand& a) {
    TVector v;
    if (w.hinten && std::abs(a.AbstandHinten) > 2) v.z = static_cast<float>(-a.AbstandHinten);
    if (w.rechts && std::abs(a.AbstandRechts) > 2) v.x = static_cast<float>(a.AbstandRechts);
    if (w.vorne && !w.hinten && std::abs(a.AbstandVorne) > 2) v.z = static_cast<float>(a.AbstandVorne);
    if (w.links && !w.rechts && std::abs(a.AbstandLinks) > 2) v.x = static_cast<float>(-a.AbstandLinks);
    return v;
}

// Widens the footprint by the box (a value counts only beyond the bound, rounded to whole mm).
void FootprintErweitern(TRaumAbstand& r, const TBoundingbox& box) {
    const auto rund = [](float v) { return TruncToInt(std::nearbyint(v)); };
    if (box.minX < static_cast<float>(r.MinX)) r.MinX = rund(box.minX);
    if (box.maxX > static_cast<float>(r.MaxX)) r.MaxX = rund(box.maxX);
    if (box.minZ < static_cast<float>(r.MinZ)) r.MinZ = rund(box.minZ);
    if (box.maxZ > static_cast<float>(r.MaxZ)) r.MaxZ = rund(box.maxZ);
}

// Footprint of the elements (and their sub-elements) that must stay in the room, as the fit measures them;
// false when none did.
bool FootprintBerechnen(TKette& kette) {
    TRaumAbstand& r = kette.RaumAbstand;
    r.MinX = INT_MAX;
    r.MaxX = INT_MIN;
    r.MinZ = INT_MAX;
    r.MaxZ = INT_MIN;
    bool gezaehlt = false;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TMorvelElement& e = *kette.Elements[i];
        if (!e.KollisionsBehandlungErforderlich()) continue;
        gezaehlt = true;
        FootprintErweitern(r, e.StehendeBox());
        for (std::int32_t j = 1; j <= std::min(e.SubElementCount, kMaxSubElements); ++j) {
            TMorvelElement* s = e.SubElements[j].get();
            if (!s || !s->KollisionsBehandlungErforderlich()) continue;
            FootprintErweitern(r, s->StehendeBox());
            for (std::int32_t k = 1; k <= std::min(s->SubElementCount, kMaxSubElements); ++k) {
                TMorvelElement* t = s->SubElements[k].get();
                if (t && t->KollisionsBehandlungErforderlich()) FootprintErweitern(r, t->StehendeBox());
            }
        }
    }
    if (!gezaehlt) r.MinX = r.MaxX = r.MinZ = r.MaxZ = 0;
    return gezaehlt;
}

bool AlleAusrichtbar(TKette& kette) {
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TMorvelElement& e = *kette.Elements[i];
        if (!IstPalvoFamilie(e.Modellreihe)) return false;
        const std::int32_t art = ElementArt(e);
        if (std::find(kAusrichtbareArten.begin(), kAusrichtbareArten.end(), art) == kAusrichtbareArten.end())
            return false;
    }
    return true;
}

// KetteRaumAbstandUpdate; whether some element counted for the footprint. `zeigen`: the alignment buttons
// follow the chain.
bool RaumAbstandAktualisieren(TKette& kette, bool zeigen = true) {
    if (zeigen) PlanningHooks().Group_Align_Enabled(AlleAusrichtbar(kette));
    const bool gezaehlt = FootprintBerechnen(kette);
    RaumAbstandBerechnen(kette.RaumAbstand, kette.KojeNr);
    if (RaumAbstandAusserhalb(kette.RaumAbstand))
        kette.Fehler.Include(TKettenFehler::TKFRaummasse);
    else
        kette.Fehler.Exclude(TKettenFehler::TKFRaummasse);
    return gezaehlt;
}

// The move that pushes a chain sticking out on one side back in; none on a side it sticks out opposite.
T3DObject ZurueckInRaum(const TRaumAbstand& a) {
    T3DObject versatz;
    if (a.AbstandHinten < 0 && a.AbstandVorne > 0) versatz.Coord.z = static_cast<float>(-a.AbstandHinten);
    if (a.AbstandHinten > 0 && a.AbstandVorne < 0) versatz.Coord.z = static_cast<float>(a.AbstandVorne);
    if (a.AbstandRechts < 0 && a.AbstandLinks > 0) versatz.Coord.x = static_cast<float>(a.AbstandRechts);
    if (a.AbstandRechts > 0 && a.AbstandLinks < 0) versatz.Coord.x = static_cast<float>(-a.AbstandLinks);
    return versatz;
}

// What working out a chain's positions changes, kept aside and put back when it goes: the chain's pose,
// wall distances and errors, and of every piece and part its pose, the offset its logic adds, its placed
// box and the places of its parts.
class KettenLage {
public:
    explicit KettenLage(TKette& kette)
        : kette_(kette), position_(kette.position), abstand_(kette.RaumAbstand), fehler_(kette.Fehler) {
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
            if (kette.Elements[i]) Merken(*kette.Elements[i]);
    }
    KettenLage(const KettenLage&) = delete;
    KettenLage& operator=(const KettenLage&) = delete;
    ~KettenLage() {
        kette_.position = position_;
        kette_.RaumAbstand = abstand_;
        kette_.Fehler = fehler_;
        for (const Stueck& s : stuecke_) {
            s.element->pos3D = s.pos3D;
            s.element->posModyLogik = s.posModyLogik;
            s.element->BBox3D = s.box;
            s.element->SubElementPos = s.teilPosen;
        }
    }

private:
    struct Stueck {
        TMorvelElement* element;
        T3DObject pos3D, posModyLogik;
        TBoundingbox box;
        CheckedArray<T3DObject, 1, kMaxSubElements> teilPosen;
    };
    void Merken(TMorvelElement& e) {
        stuecke_.push_back({&e, e.pos3D, e.posModyLogik, e.BBox3D, e.SubElementPos});
        for (std::int32_t j = 1; j <= std::min(e.SubElementCount, kMaxSubElements); ++j)
            if (e.SubElements[j]) Merken(*e.SubElements[j]);
    }

    TKette& kette_;
    T3DObject position_;
    TRaumAbstand abstand_;
    TKettenFehlerSet fehler_;
    std::vector<Stueck> stuecke_;
};

// KetteRecalcPositions but for the wall distances shown. `zeigen`: the alignment buttons and the frames
// follow; a trial, which puts the chain back, shows nothing.
void PositionenRechnen(TKette& kette, bool zeigen) {
    for (int pass = 1;; ++pass) {
        if (zeigen) PlanningHooks().DoRenderNextFrame();
        PosenBerechnen(kette);
        const Waende waende = MarkierteWaende(kette);
        const bool gezaehlt = RaumAbstandAktualisieren(kette, zeigen);
        if (!waende.Irgendeine() || !gezaehlt) break;
        const TVector versatz = WandVersatz(waende, kette.RaumAbstand);
        if (versatz == TVector{}) break;
        if (pass == kMaxWandPaesse) {
            SysLog(Sys, "KetteRecalcPositions: Kette " + std::to_string(kette.KettenNr) +
                            " nach 8 Durchläufen nicht an der Wand, Ausrichtung abgebrochen");
            break;
        }
        KetteMove(kette, versatz);
    }
}

}  // namespace

TKettenFehlerSet KetteCalcLogik(TKette& kette, const TElement& element, bool quiet) {
    TElement folgt = element;
    return KetteCalcLogik(kette, folgt, quiet);
}

namespace {

// What the fit may change of the chain's pieces.
void PassungMerken(const TKette& kette, std::vector<std::int64_t>& stand) {
    stand.reserve(static_cast<std::size_t>(kette.ElementCount) * 24);
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) kette.Elements[i]->PassungMerken(stand);
}

// KetteCheckAfterLogic; `gepasst` tells whether the fit changed a piece from how the positions left it.
TKettenFehlerSet PruefenNachLogik(TKette& kette, bool& gepasst) {
    KetteRecalcPositions(kette);
    std::vector<std::int64_t> vorher, nachher;
    PassungMerken(kette, vorher);
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
        kette.Elements[i]->KollisionsSonderAnfertigungenNullen();
    // The pieces that do not fit are marked once every piece is fitted again: whoever the marked list tells
    // (the series panel rebuilds the slot's meshes) would otherwise take the later pieces without their
    // bevels. Each piece is measured as it stands with its bevels cleared, not as its mesh still shows it.
    std::vector<TElement> passtNicht;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TFootprint footprint;
        BoundingboxToFootprint(kette.Elements[i]->StehendeBox(), footprint);
        TElement ref;
        ElementSet(ref, kette.KojeNr, kette.KettenNr, i, 0, 0);
        if (!PlanningSeams().ElementPasstInRaum(footprint, ref, true, kette.Fehler))
            passtNicht.push_back(ref);
    }
    // The pieces whose fit changed their height are shown, listed and saved as they now stand.
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TMorvelElement& e = *kette.Elements[i];
        if (e.MeshHoehenkuerzung() != e.gebauteHoehenkuerzung) e.BuildMeshes();
    }
    PassungMerken(kette, nachher);
    gepasst = nachher != vorher;
    for (const TElement& ref : passtNicht) MarkedListAdd(ref);
    kette.Fehler |= PlanningSeams().KranzLampenAbstandPruefen(kette.Kranz);
    return kette.Fehler;
}

// One run of the series' logic and the checks after it; false when the logic emptied the chain.
// `gepasst` tells whether the fit changed a piece from what the logic left.
bool LogikUndPassung(TKette& kette, TElement& element, TKettenFehlerSet& fehler, bool& gepasst) {
    kette.Fehler = {};
    const LogikEintrag& eintrag = kKettenLogik[kette.Modellreihe];
    kette.Fehler = LogikAusfuehren(eintrag.logik, kette, element);
    if (!kette.used) return false;
    if (eintrag.danach == Danach::KranzUndMeshes) PlanningSeams().KranzUpdate(kette.Kranz);
    if (eintrag.danach != Danach::Nichts) KetteBuildMeshes(kette);
    fehler = PruefenNachLogik(kette, gepasst);
    if (fehler.Contains(TKettenFehler::TKFRaummasse) && eintrag.zurueckInRaum) {
        Add3DObject(kette.position, ZurueckInRaum(kette.RaumAbstand));
        bool nochmals = false;
        fehler = PruefenNachLogik(kette, nochmals);
        gepasst = gepasst || nochmals;
    }
    return true;
}

// The logic picks versions and end panels from the heights and bevels the last fit left, and the fit
// comes after it: a fit that changes them asks for the logic once more, until a run ends as the run before
// it ended. A settled chain takes one run, or two where the fit makes again the change it made before.
constexpr int kMaxLogikLaeufe = 4;

// How a run left the chain: of every piece in order what the fit may change (its series and article
// among it) and its pose. An end panel the logic takes out and puts back as it was is the same piece; one
// that comes or goes changes the pieces after it.
class KettenEndstand {
public:
    explicit KettenEndstand(const TKette& kette) {
        worte_.reserve(static_cast<std::size_t>(kette.ElementCount) * 32);
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
            TMorvelElement& e = *kette.Elements[i];
            e.PassungMerken(worte_);
            for (const float v : {e.pos3D.Coord.x, e.pos3D.Coord.y, e.pos3D.Coord.z, e.pos3D.gier})
                worte_.push_back(std::bit_cast<std::int32_t>(v));
            enden_.push_back(worte_.size());
        }
    }
    bool operator==(const KettenEndstand&) const = default;
    // The first piece (from 1) that stands otherwise than in `vorher`; one only either holds counts.
    std::int32_t ErstesAnderesStueck(const KettenEndstand& vorher) const {
        const std::size_t gemeinsam = std::min(enden_.size(), vorher.enden_.size());
        std::size_t i = 0;
        for (std::size_t anfang = 0; i < gemeinsam; anfang = enden_[i], ++i)
            if (enden_[i] != vorher.enden_[i] ||
                !std::equal(worte_.begin() + static_cast<std::ptrdiff_t>(anfang),
                            worte_.begin() + static_cast<std::ptrdiff_t>(enden_[i]),
                            vorher.worte_.begin() + static_cast<std::ptrdiff_t>(anfang)))
                break;
        return static_cast<std::int32_t>(i) + 1;
    }

private:
    std::vector<std::int64_t> worte_;
    std::vector<std::size_t> enden_;  // where each piece's words end
};

}  // namespace

TKettenFehlerSet KetteCalcLogik(TKette& kette, TElement& element, bool quiet) {
    TKettenFehlerSet fehler;
    std::optional<KettenEndstand> zuvor;
    for (int lauf = 1;; ++lauf) {
        bool gepasst = false;
        if (!LogikUndPassung(kette, element, fehler, gepasst)) return {};
        if (!gepasst) break;
        KettenEndstand stand(kette);
        if (zuvor && stand == *zuvor) break;
        if (lauf == kMaxLogikLaeufe) {
            const std::int32_t stueck = zuvor ? stand.ErstesAnderesStueck(*zuvor) : 1;
            SysLog(Sys, "KetteCalcLogik: Koje " + std::to_string(kette.KojeNr) + " Kette " +
                            std::to_string(kette.KettenNr) + " nach " + std::to_string(kMaxLogikLaeufe) +
                            " Läufen nicht ausgeglichen, Element " + std::to_string(stueck) +
                            " ändert sich noch");
            break;
        }
        zuvor = std::move(stand);
    }
    if (!quiet) ShowKettenFehler(fehler);
    return fehler;
}

TKettenFehlerSet KetteCheckAfterLogic(TKette& kette) {
    bool gepasst = false;
    return PruefenNachLogik(kette, gepasst);
}

void KetteRecalcPositions(TKette& kette) {
    if (kette.ElementCount == 0) return;
    PositionenRechnen(kette, true);
    PlanningHooks().UpdateRestMassAnzeige();
}

void KettePositionenProbieren(TKette& kette) {
    const KettenLage lage(kette);
    if (kette.ElementCount > 0) PositionenRechnen(kette, false);
}

void KetteRaumAbstandUpdate(TKette& kette) {
    RaumAbstandAktualisieren(kette);
}

void KetteBuildMeshes(TKette& kette) {
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) kette.Elements[i]->BuildMeshes();
}

void KetteNachKollisionstest(TKette& kette) {
    KetteCalcLogik(kette, TElement{}, true);
    KetteBuildMeshes(kette);
}

void KetteCloseAllDoors(TKette& kette) {
    const auto schliessen = [](TMorvelElement& e) {
        e.offenheit = 0;
        e.solloffenheit = 0;
    };
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TMorvelElement& e = *kette.Elements[i];
        schliessen(e);
        for (std::int32_t j = 1; j <= std::min(e.SubElementCount, kMaxSubElements); ++j) {
            TMorvelElement* s = e.SubElements[j].get();
            if (!s) continue;
            schliessen(*s);
            for (std::int32_t k = 1; k <= std::min(s->SubElementCount, kMaxSubElements); ++k)
                if (s->SubElements[k]) schliessen(*s->SubElements[k]);
        }
    }
}

bool KetteIsDrehbar(TKette& kette) {
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
        if (!kette.Elements[i]->Drehbar()) return false;
    return true;
}

void KetteUpdateElement(TKette& kette, const TElement& element, bool quiet) {
    if (TMorvelElement* e = GetElementObject(element)) e->BuildMeshes();
    KetteCalcLogik(kette, element, quiet);
}

}  // namespace kv
