// The plan slots and their chains.
#include "planning/chains/plan_slots.h"

#include <algorithm>
#include <string>

#include "base/sys.h"
#include "base/tfile.h"
#include "elements/core/elements_hooks.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/raum_abstand.h"
#include "planning/kranz/kranz_record.h"
#include "planning/kranz/lampen_pos.h"
#include "storage/options.h"
#include "storage/storage_hooks.h"

namespace kv {

namespace {

// Sets up, clears and walks the three plan slots in the global Kojen and the chains inside them.
// Slot functions pick the chains by their `used` flag and hand the work to chain functions; the
// element entry points go by the Koje and Kette numbers in the reference and do not look at
// `used`. Module initialisation resets the slots and then fills the hook tables; the finalisation
// puts the default hooks back before it frees the plan.
constexpr std::uint8_t kZweiFlagsVersion = 1;

// A range test on the series numbers, so it holds only while the Selvan series stay consecutive,
// with Rinna first and Lunte last.
bool IsSelvan(TModellReihe series) {
    return series >= TMRSelvanRinna && series <= TMRSelvanLunte;
}

}  // namespace

void KojenInit() {
    for (std::int32_t n = 1; n <= 3; ++n) KojeInit(Kojen.Koje[n], n);
    Kojen.Aktuell = 1;
    Kojen.Anzahl = 1;
}

void KojeInit(TKoje& koje, std::int32_t nummer) {
    koje.Nummer = CheckedNarrow<std::uint8_t>(nummer);
    // Drops the flag alone. KojeClear passes over unused chains, so elements still held here would
    // be out of its reach afterwards.
    for (TKette& kette : koje.Ketten) kette.used = false;
    RaumDefaults(koje.Raum);
    koje.Raum = Option.ROOM;
    for (const auto& mesh : koje.RaumMeshes)
        if (mesh) MeshClear(*mesh);
}

void KojenClearAll() {
    for (TKoje& koje : Kojen.Koje) KojeClear(koje);
}

void KojeClear(TKoje& koje) {
    for (TKette& kette : koje.Ketten)
        if (kette.used) KetteClear(kette);
}

void KojenSetCurrent(std::int32_t n) {
    // Anzahl counts the slots in use, not the three that exist: with Anzahl 1, slot 2 is refused
    // although its record is there.
    if (n < 1 || n > Kojen.Anzahl) {
        SysLog(Sys, "URoom.KojenSetCurrent: Koje " + std::to_string(n) + " ist nicht in Benutzung (1.." +
                        std::to_string(Kojen.Anzahl) + ")");
        return;
    }
    Kojen.Aktuell = static_cast<std::uint8_t>(n);
}

bool KojeOnlySelvan(const TKoje& koje) {
    // Stays false when no chain counts, so an empty slot does not pass as a Selvan one.
    bool selvan = false;
    for (const TKette& kette : koje.Ketten) {
        if (!kette.used || kette.Modellreihe == TMRNix || kette.Modellreihe == TMRPlannerIntern) continue;
        if (!IsSelvan(kette.Modellreihe)) return false;
        selvan = true;
    }
    return selvan;
}

void KojeChainExtent(const TKoje& koje, TRaumAbstand& r) {
    bool first = true;
    for (const TKette& kette : koje.Ketten) {
        if (!kette.used) continue;
        const TRaumAbstand& a = kette.RaumAbstand;
        // The first used chain overwrites what the caller left in `r`; min and max start with the
        // second. Chains from 200 to 1400 and from 900 to 2600 give 200 to 2600. Each chain's
        // stored footprint is taken as it stands, not recalculated.
        r.MinX = first ? a.MinX : std::min(r.MinX, a.MinX);
        r.MaxX = first ? a.MaxX : std::max(r.MaxX, a.MaxX);
        r.MinZ = first ? a.MinZ : std::min(r.MinZ, a.MinZ);
        r.MaxZ = first ? a.MaxZ : std::max(r.MaxZ, a.MaxZ);
        first = false;
    }
    if (first) r.MinX = r.MaxX = r.MinZ = r.MaxZ = 0;
    // The room is looked up in Kojen by the slot's number, not taken from `koje`, so Nummer must
    // already be set.
    RaumAbstandBerechnen(r, koje.Nummer);
}

void KojenBuildMeshes() {
    // Stops at Anzahl, unlike KojenClearAll, which takes in the slots not in use as well.
    for (std::int32_t n = 1; n <= Kojen.Anzahl; ++n) KojeBuildMeshes(Kojen.Koje[n]);
}

void KojeBuildMeshes(TKoje& koje) {
    for (TKette& kette : koje.Ketten)
        if (kette.used) KetteBuildMeshes(kette);
}

void KojeRecalcPositions(TKoje& koje) {
    for (TKette& kette : koje.Ketten)
        if (kette.used) KetteRecalcPositions(kette);
}

TKettenFehlerSet KojeCheckChains(TKoje& koje) {
    TKettenFehlerSet fehler;
    for (TKette& kette : koje.Ketten)
        if (kette.used) fehler |= KetteCalcLogik(kette, TElement{}, true);
    return fehler;
}

void KojenUpdateElement(const TElement& element, bool quiet) {
    KojeUpdateElement(Kojen.Koje[element.Koje], element, quiet);
}

void KojeUpdateElement(TKoje& koje, const TElement& element, bool quiet) {
    KetteUpdateElement(koje.Ketten[element.Kette], element, quiet);
}

bool KojenDeleteElement(const TElement& element) {
    return KojeDeleteElement(Kojen.Koje[element.Koje], element);
}

bool KojeDeleteElement(TKoje& koje, const TElement& element) {
    return KetteDeleteElement(koje.Ketten[element.Kette], element);
}

void KetteInit(TKette& kette, TModellReihe series, std::int32_t koje, std::int32_t ketteNr,
               std::int32_t kranzWahl) {
    // Must come first: it releases the old elements and would wipe any field set before it.
    kette = TKette{};
    kette.used = true;
    kette.Modellreihe = series;
    kette.hatKranz = kranzWahl >= 0;
    kette.KettenNr = ketteNr;
    kette.KojeNr = koje;
    // Choice 0 and choice -1 both store 0 here; only hatKranz tells a cornice without lamps from
    // no cornice, which is why KetteGetKranz asks it first.
    kette.kranzArt = kette.hatKranz ? kranzWahl : 0;
    KranzInit(kette.Kranz, koje, ketteNr);
}

void KetteClear(TKette& kette) {
    kette.used = false;
    // Elements count from 1, and ElementCount bounds the loop, so it may be zeroed only
    // afterwards.
    for (std::int32_t n = 1; n <= kette.ElementCount; ++n) kette.Elements[n].reset();
    kette.ElementCount = 0;
}

std::int32_t KetteGetKranz(const TKette& kette) {
    return kette.hatKranz ? kette.kranzArt : -1;
}

void KetteMove(TKette& kette, const TVector& by) {
    // The elements' own positions are not recalculated here.
    VectorAdd(kette.position.Coord, by);
}

bool KojeZweiFlagsLoad(TFile& file, std::uint8_t& flags) {
    if (file.GetVersionsNummer() != kZweiFlagsVersion) return false;
    flags = 0;
    // The first Boolean read gives bit value 1, the second 2: false then true yields 2. When a
    // read fails, `flags` may already hold the first bit.
    for (const std::uint8_t bit : {std::uint8_t{1}, std::uint8_t{2}}) {
        bool set = false;
        if (!file.GetBool(set)) return false;
        if (set) flags |= bit;
    }
    return true;
}

void KettenDiensteInstallieren() {
    ElementsHookTable& hooks = ElementsHooks();
    hooks.KetteRemoveElement = [](TKette& kette, const TElement& element) {
        return KetteDeleteElement(kette, element);
    };
    hooks.KettePlaceNewElement = [](TKette& kette, std::int32_t katalogIndex, std::int32_t position,
                                    TElement& neu, const TElement& weiter, std::int32_t zahl) {
        TElement folgt = weiter;
        // The hook and this function order their arguments differently. Both references are
        // TElement, so swapping `folgt` and `neu` would still compile. The copy keeps the caller's
        // `weiter` unchanged.
        KettePlaceNewElement(kette, katalogIndex, position, zahl, folgt, neu);
    };
    hooks.KetteBuildMeshes = [](TKette& kette) { KetteBuildMeshes(kette); };
}

void KettenDiensteZuruecksetzen() {
    // A fresh table carries the defaults. Only the three chain entries are copied from it, so
    // other hooks in the live table stay installed.
    const ElementsHookTable standIns;
    ElementsHookTable& hooks = ElementsHooks();
    hooks.KetteRemoveElement = standIns.KetteRemoveElement;
    hooks.KettePlaceNewElement = standIns.KettePlaceNewElement;
    hooks.KetteBuildMeshes = standIns.KetteBuildMeshes;
}

void PlanSlotsModuleInit() {
    // Copies Option.ROOM into the slots now; a later change to the options does not reach them
    // through this call.
    KojenInit();
    KettenDiensteInstallieren();
    StorageHooks().PlanSlot1Room = []() -> const TRaum* { return &Kojen.Koje[1].Raum; };
    ElementsHooks().LampenPosClear = LampenPosClear;
}

void PlanSlotsModuleDone() {
    KettenDiensteZuruecksetzen();
    ElementsHooks().LampenPosClear = ElementsHookTable{}.LampenPosClear;
    StorageHooks().PlanSlot1Room = StorageHookTable{}.PlanSlot1Room;
    KojenClearAll();
    // Chain by chain: the whole record is too large for a temporary.
    for (TKoje& koje : Kojen.Koje) {
        // Covers unused chains too, which KojenClearAll skips, so elements left in them are freed
        // as well.
        for (TKette& kette : koje.Ketten) kette = TKette{};
        koje.Raum = TRaum{};
        koje.Nummer = 0;
        for (auto& mesh : koje.RaumMeshes) mesh.reset();
    }
    Kojen.Aktuell = 1;
    Kojen.Anzahl = 1;
}

}  // namespace kv
