// Undo and redo over whole-plan snapshots on the RAM drive.
#include "planning/file/planer_undo.h"

#include <algorithm>
#include <vector>

#include "base/sys.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "planning/file/plan_file.h"
#include "planning/plan_load_state.h"
#include "planning/planning_hooks.h"
#include "storage/ram_drive.h"

namespace kv {
namespace {

constexpr std::int32_t Naechste(std::int32_t nummer) {
    return nummer == kUndoRingSize ? 1 : nummer + 1;
}

constexpr std::int32_t Vorige(std::int32_t nummer) {
    return nummer == 1 ? kUndoRingSize : nummer - 1;
}

// A plan file taken before, written as the snapshot; an empty one is one that could not be written whole.
bool DateiSchreiben(TFile& datei, std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kStueck = 65536;  // below the largest block a file takes at once
    for (std::size_t i = 0; i < bytes.size(); i += kStueck)
        if (!datei.PutBlock(bytes.data() + i, static_cast<std::int32_t>(std::min(kStueck, bytes.size() - i))))
            return false;
    return !bytes.empty();
}

// The bytes of a snapshot on the RAM drive; empty when it cannot be read.
std::vector<std::uint8_t> SnapshotBytes(const std::string& name) {
    TFile_RAM datei;
    if (!datei.OpenFileForRead(name, true)) return {};
    std::vector<std::uint8_t> bytes;
    std::uint8_t stueck[4096];
    while (const std::size_t n = datei.ReadNextBytes(stueck, sizeof stueck))
        bytes.insert(bytes.end(), stueck, stueck + n);
    datei.CloseFile();
    return bytes;
}

void Melden(std::string_view methode, std::int32_t nummer, std::string_view was) {
    SysLog(Sys, "CPlanerUndo." + std::string(methode) + ": Schnappschuss " + PlanerUndoFileName(nummer) +
                    " " + std::string(was));
}

}  // namespace

CPlanerUndo PlanerUndo;

std::string PlanerUndoFileName(std::int32_t nummer) {
    return std::to_string(nummer) + ".undo";
}

CPlanerUndo::CPlanerUndo(TSnapshotDatei datei) : itsDatei(std::move(datei)) {
    if (!itsDatei) itsDatei = [] { return std::make_unique<TFile_RAM>(); };
}

void CPlanerUndo::AddElement() {
    Aufzeichnen(TElement{}, TPlanerUndoTypes::TPUTEgal);
}

void CPlanerUndo::AddElement(const TPlanStand& vorher) {
    if (vorher.WieJetzt()) return;
    LetzteAktionVergessen();
    Aufnehmen([&vorher](TFile& datei) { return DateiSchreiben(datei, vorher.Bytes()); });
}

void CPlanerUndo::DeleteElement() {
    Aufzeichnen(TElement{}, TPlanerUndoTypes::TPUTEgal);
}

void CPlanerUndo::RoomChanged() {
    Aufzeichnen(TElement{}, TPlanerUndoTypes::TPUTEgal);
}

void CPlanerUndo::MoveElement(const TElement& element) {
    Aufzeichnen(element, TPlanerUndoTypes::TPUTMove);
}

void CPlanerUndo::SonderChangeElement(const TElement& element, const TPlanStand& vorher) {
    if (Wiederholt(element, TPlanerUndoTypes::TPUTSonder)) return;
    itsLastElement = element;
    itsLastAction = TPlanerUndoTypes::TPUTSonder;
    Aufnehmen([&vorher](TFile& datei) { return DateiSchreiben(datei, vorher.Bytes()); });
}

void CPlanerUndo::PropertyElement(const TElement& element) {
    Aufzeichnen(element, TPlanerUndoTypes::TPUTProperty);
}

void CPlanerUndo::AdditionalElement(const TElement& element) {
    Aufzeichnen(element, TPlanerUndoTypes::TPUTAdditional);
}

bool CPlanerUndo::Wiederholt(const TElement& element, TPlanerUndoTypes art) const {
    return !ElementIsEmpty(element) && element == itsLastElement.Ref() && art == itsLastAction;
}

void CPlanerUndo::Aufzeichnen(const TElement& element, TPlanerUndoTypes art) {
    // Repeated changes of one element in one way go back to before the first of them.
    if (Wiederholt(element, art)) return;
    itsLastElement = element;
    itsLastAction = art;
    PlanerUndoSave();
}

bool CPlanerUndo::PlanerUndoSave() {
    return Aufnehmen(PlanSchreiben);
}

bool CPlanerUndo::Aufnehmen(const std::function<bool(TFile&)>& schreiben) {
    // A full ring gives its oldest step for this one: kept, in case the change is taken back.
    const std::int32_t nummer = Naechste(itsActUndo);
    itsVerdraengt = TVerdraengt{.actUndo = itsActUndo,
                                .undoCount = itsUndoCount,
                                .redoCount = itsRedoCount,
                                .nummer = nummer,
                                .gueltig = itsGueltig[nummer],
                                .planVon = itsPlanVon[nummer],
                                .bytes = {},
                                .planNamen = itsPlanNamen};
    if (itsVerdraengt->gueltig) {
        itsVerdraengt->bytes = SnapshotBytes(PlanerUndoFileName(nummer));
        itsVerdraengt->gueltig = !itsVerdraengt->bytes.empty();
    }
    itsActUndo = nummer;
    if (itsUndoCount < kUndoRingSize) ++itsUndoCount;
    itsRedoCount = 0;
    // A place written only in part is marked, so that undo never reads it; the change goes ahead anyway.
    const bool ok = SnapshotSchreiben(itsActUndo, schreiben);
    itsGueltig[itsActUndo] = ok;
    itsPlanVon[itsActUndo] = itsPlan;
    // Only the names of plans the ring still holds are kept.
    std::erase_if(itsPlanNamen, [this](const auto& name) {
        for (std::int32_t n = 1; n <= kUndoRingSize; ++n)
            if (itsGueltig[n] && itsPlanVon[n] == name.first) return false;
        return true;
    });
    if (!ok) Melden("PlanerUndoSave", itsActUndo, "konnte nicht gespeichert werden");
    KnoepfeSetzen();
    return ok;
}

bool CPlanerUndo::UndoLastAction() {
    // An undo is no change a take-back gives back, nor is the plan it stores for redo.
    itsVerdraengt.reset();
    const CPlanerUndo vorher = *this;
    std::int32_t ueberschrieben = 0;
    const auto abgelehnt = [&] {
        *this = vorher;
        // The store may have replaced the oldest snapshot of a full ring by the plan shown.
        if (ueberschrieben != 0) itsGueltig[ueberschrieben] = false;
        KnoepfeSetzen();
        return false;
    };
    if (itsUndoCount == 0) return abgelehnt();
    if (itsRedoCount == 0 && itsGueltig[itsActUndo]) {
        // The plan shown, so that redo can come back to it; an undo that could never be redone is refused.
        ueberschrieben = Naechste(itsActUndo);
        if (!PlanerUndoSave()) return abgelehnt();
        itsActUndo = Vorige(itsActUndo);
        --itsUndoCount;
    }
    if (!SnapshotLaden(itsActUndo, "UndoLastAction")) return abgelehnt();
    itsVerdraengt.reset();
    ++itsRedoCount;
    LetzteAktionVergessen();
    --itsUndoCount;
    itsActUndo = Vorige(itsActUndo);
    KnoepfeSetzen();
    return true;
}

bool CPlanerUndo::RedoLastUndo() {
    itsVerdraengt.reset();
    if (itsRedoCount == 0 || !SnapshotLaden(Naechste(Naechste(itsActUndo)), "RedoLastUndo")) {
        KnoepfeSetzen();
        return false;
    }
    LetzteAktionVergessen();
    --itsRedoCount;
    ++itsUndoCount;
    itsActUndo = Naechste(itsActUndo);
    KnoepfeSetzen();
    return true;
}

bool CPlanerUndo::TakeBackLastAction() {
    // The plan shown is not stored: the change just refused must not come back by redo.
    if (itsUndoCount == 0 || !SnapshotLaden(itsActUndo, "TakeBackLastAction")) {
        KnoepfeSetzen();
        return false;
    }
    LetzteAktionVergessen();
    if (itsVerdraengt) {
        VerdraengtZurueck();
    } else {
        itsRedoCount = 0;
        --itsUndoCount;
        itsActUndo = Vorige(itsActUndo);
    }
    KnoepfeSetzen();
    return true;
}

bool CPlanerUndo::AufnahmeVerwerfen() {
    if (!itsVerdraengt || !itsGueltig[itsActUndo]) return false;
    const TPlanStand jetzt;
    if (jetzt.Bytes().empty() || jetzt.Bytes() != SnapshotBytes(PlanerUndoFileName(itsActUndo))) return false;
    LetzteAktionVergessen();
    VerdraengtZurueck();
    KnoepfeSetzen();
    return true;
}

void CPlanerUndo::VerdraengtZurueck() {
    TVerdraengt v = std::move(*itsVerdraengt);
    itsVerdraengt.reset();
    // The snapshot just loaded is the plan shown again: its place gets back what it held before.
    bool gueltig = v.gueltig;
    if (gueltig &&
        !SnapshotSchreiben(v.nummer, [&v](TFile& datei) { return DateiSchreiben(datei, v.bytes); })) {
        Melden("TakeBackLastAction", v.nummer, "konnte nicht zurückgeschrieben werden");
        gueltig = false;
    }
    itsGueltig[v.nummer] = gueltig;
    itsPlanVon[v.nummer] = v.planVon;
    itsPlanNamen.merge(v.planNamen);
    itsActUndo = v.actUndo;
    itsUndoCount = v.undoCount;
    itsRedoCount = v.redoCount;
}

void CPlanerUndo::ResetUndo() {
    itsVerdraengt.reset();
    itsActUndo = 1;
    itsUndoCount = 0;
    itsRedoCount = 0;
    itsGueltig.Fill(false);
    itsPlanVon.Fill(0);
    itsPlanNamen.clear();
    LetzteAktionVergessen();
    KnoepfeSetzen();
}

void CPlanerUndo::AnderenPlanGeoeffnet(std::span<const std::uint8_t> bisher) {
    // Still counted as the plan that went, under its own name: undo comes back to it as it stood. An
    // empty file is one that could not be written whole.
    Aufnehmen([bisher](TFile& datei) { return DateiSchreiben(datei, bisher); });
    itsPlanNamen[itsPlan] = PlanFileName;
    itsPlan = ++itsLetzterPlan;
    LetzteAktionVergessen();
}

void CPlanerUndo::PlanWechseln(std::int32_t plan) {
    if (plan == itsPlan || plan == 0) return;
    itsPlanNamen[itsPlan] = PlanFileName;
    const auto name = itsPlanNamen.find(plan);
    PlanFileName = name == itsPlanNamen.end() ? std::string() : name->second;
    itsPlan = plan;
    PlanningHooks().RefreshCaption();
}

void CPlanerUndo::LetzteAktionVergessen() {
    itsLastElement = TElement{};
    itsLastAction = TPlanerUndoTypes::TPUTEgal;
}

bool CPlanerUndo::UndoMoeglich() const {
    return itsUndoCount > 0 && itsGueltig[itsActUndo];
}

bool CPlanerUndo::SnapshotSchreiben(std::int32_t nummer, const std::function<bool(TFile&)>& schreiben) {
    const std::unique_ptr<TFile_RAM> datei = itsDatei();
    if (!datei) return false;
    bool ok = datei->OpenFileForWrite(PlanerUndoFileName(nummer), true) && schreiben(*datei);
    ok = datei->CloseFile() && ok;
    return ok;
}

bool CPlanerUndo::SnapshotLaden(std::int32_t nummer, std::string_view methode) {
    if (!itsGueltig[nummer]) {
        Melden(methode, nummer, "fehlt oder ist unvollständig");
        return false;
    }
    // The loader brings back the plan shown when the snapshot fails; the slot reader starts at slot 1.
    const std::uint8_t aktuell = Kojen.Aktuell;
    if (LoadPlan(PlanLoadState, PlanerUndoFileName(nummer), true) != TPlanLadeErgebnis::Geladen) {
        Melden(methode, nummer, "konnte nicht geladen werden");
        return false;
    }
    MarkedListClear();
    KojeWiederZeigen(aktuell);
    PlanWechseln(itsPlanVon[nummer]);
    return true;
}

void CPlanerUndo::KnoepfeSetzen() const {
    PlanningHooks().Button_Undo_Enabled(UndoMoeglich());
    PlanningHooks().Button_Redo_Enabled(RedoMoeglich());
}

void PlanerUndoModuleReset() {
    PlanerUndo = CPlanerUndo();
}

}  // namespace kv
