// The planning services that placing and recalculating a chain call, most before they exist: the per-series
// placement rules, the chain logics of the Tesk3 and wardrobe series, the room-fit check (in place), the
// cornice update and the lamp distance check. Each answers with its stand-in until it lands; the service then
// replaces the stand-in here, and the callers stay as they are.
#pragma once

#include <cstdint>
#include <functional>

#include "base/vector.h"
#include "elements/plan_record.h"
#include "mesh/bounding_box.h"
#include "planning/room_fit.h"
#include "storage/element_ref.h"

namespace kv {

class TFile;

// What the ordinary insertion of a placement gets; a series' rule may change any of it first.
struct KettenPlatzierung {
    std::int32_t katalogIndex = 0;  // the article's row in the series' table
    std::int32_t position = 0;      // the place the new element takes, 1..50
    std::int32_t zahl = 0;          // the caller's number argument
    std::int32_t userBreite = 0;    // custom width, mm
    std::int32_t userHoehe = 0;     // custom height, mm
    T3DObject startPose;            // the chain's start pose, applied to a new chain when asked
    bool startPoseAnwenden = false;
};

// A chain logic: the errors of chain `kette` of plan slot `koje` after `element` changed (empty for none).
using KettenLogik =
    std::function<TKettenFehlerSet(std::int32_t koje, std::int32_t kette, const TElement& element)>;

struct PlanningSeamTable {
    // The rules of the chain's series for an article: true leaves the ordinary insertion to the caller
    // (with `platz` as the rule left it); false means the rule finished the placement itself (an
    // attachment, a message or nothing) with its result in `neu`. `weiter` follows every shift. Stand-in:
    // the ordinary insertion.
    std::function<bool(TKette& kette, KettenPlatzierung& platz, TElement& weiter, TElement& neu)>
        KettenSerienRegeln = [](TKette&, KettenPlatzierung&, TElement&, TElement&) { return true; };

    // The chain logics of the Tesk3 family, of the Zenta lines of it, and of the catalogue wardrobe series.
    // Stand-ins: no errors.
    KettenLogik Tesk3KettenLogik = KeineLogik;
    KettenLogik Tesk3ZentaKettenLogik = KeineLogik;
    KettenLogik QuentaKettenLogik = KeineLogik;
    KettenLogik SelvanKettenLogik = KeineLogik;
    KettenLogik DataKettenLogik = KeineLogik;
    KettenLogik IvettaKettenLogik = KeineLogik;

    // Whether an element with that footprint fits the room; with `anpassen` the check may adapt the element
    // and add errors to `fehler`: the room fit.
    std::function<bool(const TFootprint& footprint, const TElement& element, bool anpassen,
                       TKettenFehlerSet& fehler)>
        ElementPasstInRaum = [](const TFootprint& footprint, const TElement& element, bool anpassen,
                                TKettenFehlerSet& fehler) {
            return ::kv::ElementPasstInRaum(element, footprint, anpassen, fehler);
        };
    // Computes a chain's cornice sections again. Stand-in: nothing.
    std::function<void(TKranzObject& kranz)> KranzUpdate = [](TKranzObject&) {};
    // TKFLampenUeberschneidenSich when two chosen lamps of a cornice section lie too close. Stand-in: none.
    std::function<TKettenFehlerSet(const TKranzObject& kranz)> KranzLampenAbstandPruefen =
        [](const TKranzObject&) { return TKettenFehlerSet{}; };

    // Reads a plan-slot block of the old versions 1 to 8 after its version byte. Stand-in: refused.
    std::function<bool(TKoje& koje, TFile& file, std::uint8_t version)> KojeLoadAlt =
        [](TKoje&, TFile&, std::uint8_t) { return false; };

private:
    static TKettenFehlerSet KeineLogik(std::int32_t, std::int32_t, const TElement&) { return {}; }
};

// The seams in force.
PlanningSeamTable& PlanningSeams();
// Puts every seam back to its stand-in.
void ResetPlanningSeams();

}  // namespace kv
