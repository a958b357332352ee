// The planning services that placing, recalculating and loading a chain call through one table, so that
// a test can put a recording stand-in in place of any of them: the per-series placement rules, the chain
// logics of the Tesk3 and wardrobe series, the room-fit check, the cornice update, the lamp distance check,
// the plan kept to go back to, and the reader of the old plan-slot blocks.
#pragma once

#include <cstdint>
#include <functional>

#include "base/vector.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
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
// `element` follows its element through every insertion and removal the logic makes.
using KettenLogik = std::function<TKettenFehlerSet(std::int32_t koje, std::int32_t kette, TElement& element)>;

struct PlanningSeamTable {
    // Sets every seam to the family service it stands for, above this table
    // (wiring/planning_stand_ins.cpp).
    PlanningSeamTable();

    // The rules of the chain's series for an article: true leaves the ordinary insertion to the caller
    // (with `platz` as the rule left it); false means the rule finished the placement itself (an
    // attachment, a message or nothing) with its result in `neu`. `weiter` follows every shift.
    // Stand-in: the per-series placement rules.
    std::function<bool(TKette& kette, KettenPlatzierung& platz, TElement& weiter, TElement& neu)>
        KettenSerienRegeln;

    // The chain logics of the Tesk3 family, of the Zenta lines of it, and of the catalogue wardrobe series.
    KettenLogik Tesk3KettenLogik;
    KettenLogik Tesk3ZentaKettenLogik;
    KettenLogik QuentaKettenLogik;
    KettenLogik SelvanKettenLogik;
    KettenLogik DataKettenLogik;
    KettenLogik IvettaKettenLogik;

    // Whether an element with that footprint fits the room; with `anpassen` the check may adapt the element
    // and add errors to `fehler`: the room fit.
    std::function<bool(const TFootprint& footprint, const TElement& element, bool anpassen,
                       TKettenFehlerSet& fehler)>
        ElementPasstInRaum;
    // Computes a chain's cornice sections again.
    std::function<void(TKranzObject& kranz)> KranzUpdate;
    // TKFLampenUeberschneidenSich when two chosen lamps of a cornice section lie too close.
    std::function<TKettenFehlerSet(const TKranzObject& kranz)> KranzLampenAbstandPruefen;

    // Takes the plan as it stands, for a change that must leave nothing behind when it fails, and gives the
    // way back to it: true when the plan was put back whole. Stand-in: the plan file written into memory.
    std::function<std::function<bool()>()> PlanStandNehmen;

    // Reads a plan-slot block of the old versions 1 to 8 after its version byte.
    std::function<bool(TKoje& koje, TFile& file, std::uint8_t version)> KojeLoadAlt;
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   none: the stand-ins above serve, and tests put their own in place
// (end of the installs)

// The seams in force.
PlanningSeamTable& PlanningSeams();
// Puts every seam back to its stand-in.
void ResetPlanningSeams();

}  // namespace kv
