// Undo and redo over whole-plan snapshots: the plan file written to the RAM drive under six names in a
// ring ("1.undo" .. "6.undo") before each change, and read back by the plan loader.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/checked.h"
#include "elements/core/marked_elements.h"
#include "storage/element_ref.h"

namespace kv {

class TFile;
class TFile_RAM;
class TPlanStand;

// The kind of the last recorded change. Changes of one kind to one element in a row record only once.
enum class TPlanerUndoTypes : std::uint8_t { TPUTEgal, TPUTMove, TPUTSonder, TPUTProperty, TPUTAdditional };

inline constexpr std::int32_t kUndoRingSize = 6;

// The RAM-drive name of ring place 1..6: "1.undo" .. "6.undo".
std::string PlanerUndoFileName(std::int32_t nummer);

// The undo ring. After a reset the first snapshot takes place 2; place itsActUndo holds the plan before
// the last recorded change, the places before it the plans before that. A place whose snapshot could not
// be written whole is never loaded. The Undo and Redo buttons of the main window follow the counters at
// the end of every operation. A plan opened from disk is another plan than the one before it: the open
// records the plan it replaces as a change does, and a step back to a snapshot of another plan takes that
// plan's file name (and caption) with it, so that a save never writes one plan over another plan's file.
class CPlanerUndo {
public:
    // Gives the file a snapshot is written through (the program's: a plain RAM-drive file).
    using TSnapshotDatei = std::function<std::unique_ptr<TFile_RAM>()>;
    explicit CPlanerUndo(TSnapshotDatei datei = {});

    // Recording, before the main window changes the plan. These three always record.
    void AddElement();     // a new element is placed
    void DeleteElement();  // the selection is deleted
    void RoomChanged();    // the room form is opened
    // A placement that may have placed nothing (a width asked and cancelled): records the plan as it stood
    // before it, `vorher`, only when the plan shown is no longer that plan.
    void AddElement(const TPlanStand& vorher);
    // These record unless the same (non-empty) element was the last one recorded with the same kind.
    void MoveElement(const TElement& element);  // an element or chain is dragged
    // A special size has changed the element: records the plan as it stood before the change, `vorher`, so
    // that a request that changed nothing leaves no step.
    void SonderChangeElement(const TElement& element, const TPlanStand& vorher);
    void PropertyElement(const TElement& element);    // the properties dialog is opened
    void AdditionalElement(const TElement& element);  // the accessory window is opened

    // The plan shown as the snapshot of the next ring place; true when it was written whole.
    bool PlanerUndoSave();
    // The Undo command: back to the plan before the last change. The first undo after a change stores
    // the plan shown first, for redo; when it cannot, the undo is refused. False, with plan and counters
    // unchanged, when nothing can be undone or the snapshot cannot be loaded.
    bool UndoLastAction();
    // The Redo command: forward again to the plan an undo left. False, with plan and counters unchanged,
    // when nothing can be redone or the snapshot cannot be loaded.
    bool RedoLastUndo();
    // The main window's automatic take-back of a change it has just made and found impossible: back to
    // the plan before it. Right after the change's recording the ring is again as it was before it (the
    // snapshot that recording wrote over is put back); else nothing is left to redo. False, with plan
    // and counters unchanged, when there is no snapshot before it or it cannot be loaded.
    bool TakeBackLastAction();
    // The recording just made for a change that did not come about (a placement that placed nothing): when
    // the plan shown is still the plan it recorded, the ring is again as it was before it, nothing loaded,
    // and the answer is true; else the step stays.
    bool AufnahmeVerwerfen();
    // An empty ring; both buttons disabled. Called by a new plan.
    void ResetUndo();
    // The next change records whatever came before (a plan loaded from disk).
    void LetzteAktionVergessen();
    // A plan from disk has replaced the plan shown, whose plan file (bytes; empty when it could not be
    // written whole) was taken just before: that plan is recorded as the snapshot undo goes back to, and
    // it and the snapshots before it keep the file name it has now. The next change records.
    void AnderenPlanGeoeffnet(std::span<const std::uint8_t> bisher);

    // Whether an undo step can succeed now, and a redo step.
    bool UndoMoeglich() const;
    bool RedoMoeglich() const { return itsRedoCount > 0; }

    std::int32_t itsActUndo = 1;    // ring place written last; after undo or redo the one the counts refer to
    std::int32_t itsUndoCount = 0;  // snapshots available for undo, 0..6
    std::int32_t itsRedoCount = 0;  // undo steps that can be redone
    // The element of the last recorded change, followed as end panels come and go; empty for none.
    TVerfolgtesElement itsLastElement;
    TPlanerUndoTypes itsLastAction = TPlanerUndoTypes::TPUTEgal;

private:
    void Aufzeichnen(const TElement& element, TPlanerUndoTypes art);
    // The same (non-empty) element was the last one recorded with the same kind.
    bool Wiederholt(const TElement& element, TPlanerUndoTypes art) const;
    // Records the next ring place with the plan file the writer gives (the plan shown, or one taken
    // before); true when it was written whole.
    bool Aufnehmen(const std::function<bool(TFile&)>& schreiben);
    bool SnapshotSchreiben(std::int32_t nummer, const std::function<bool(TFile&)>& schreiben);
    // Loads ring place nummer, keeping the plan slot shown; logs a place that cannot be loaded.
    bool SnapshotLaden(std::int32_t nummer, std::string_view methode);
    void KnoepfeSetzen() const;
    // The ring as the last recording found it: put back when its change is taken back.
    void VerdraengtZurueck();

    // The plan shown is left for plan `plan` of a snapshot just loaded: its file name and the caption.
    void PlanWechseln(std::int32_t plan);

    TSnapshotDatei itsDatei;
    CheckedArray<bool, 1, kUndoRingSize> itsGueltig{};
    std::int32_t itsPlan = 1;                                   // the plan shown
    std::int32_t itsLetzterPlan = 1;                            // the highest plan number given
    CheckedArray<std::int32_t, 1, kUndoRingSize> itsPlanVon{};  // the plan of each ring place
    std::map<std::int32_t, std::string> itsPlanNamen;           // file names of the plans left, by number

    // What the last recording wrote over, until an undo, redo, take-back or reset: the counters, the
    // place it took with its snapshot (bytes kept only for a place that could be loaded) and the names.
    struct TVerdraengt {
        std::int32_t actUndo = 1, undoCount = 0, redoCount = 0;
        std::int32_t nummer = 1;
        bool gueltig = false;
        std::int32_t planVon = 0;
        std::vector<std::uint8_t> bytes;
        std::map<std::int32_t, std::string> planNamen;
    };
    std::optional<TVerdraengt> itsVerdraengt;
};

// The one undo ring of the program.
extern CPlanerUndo PlanerUndo;
// Back to its start state (no buttons touched); the module's start and end.
void PlanerUndoModuleReset();

}  // namespace kv
