// Undo and redo over whole-plan snapshots: the ring step by step, coalescing of repeated changes, the
// automatic take-back, and snapshots that cannot be written or read back.
#include "planning/file/planer_undo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/tfile_buffer.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "planning/planning_hooks.h"
#include "storage/ram_drive.h"
#include "support/log_file.h"
#include "support/plan_file_fixture.h"
#include "support/plan_invariants.h"
#include "support/ram_blocks.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using test::Bytes;
using test::Ref;
using Zaehler = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // act, undo, redo

enum class Op { Change, Undo, Redo, TakeBack };

// One step: the operation (a change goes to the plan `shown`), its answer, then the plan shown, the
// counters and, where given, the ring's snapshots by place.
struct Step {
    Op op;
    bool answer;
    int shown;
    Zaehler counters;
    const char* ring = nullptr;
};

// The plans P0, P1, ... are the rich plan of three rooms with the special discount 0, 1, ...
class PlanerUndoTest : public test::PlanFileTest {
protected:
    PlanerUndoTest() {
        BuildRichPlan();
        for (int k = 0; k <= 9; ++k) {
            SpecialDiscount = k;
            plans.push_back(PlanBytes());
        }
        SpecialDiscount = 0;
        PlanerUndo.ResetUndo();
        elemente = test::PlanAbbild().size();
    }

    static Bytes PlanBytes() {
        TFile_Buffer f;
        f.OpenForWrite();
        EXPECT_TRUE(PlanSchreiben(f) && f.CloseFile());
        return f.bytes;
    }

    // "n:Pk" for each ring place on the drive, "n:?" for one that holds no plan Pk.
    std::string Ring() const {
        std::string text;
        for (std::int32_t n = 1; n <= kUndoRingSize; ++n) {
            const Bytes bytes = test::RamFileBytes(PlanerUndoFileName(n));
            if (bytes.empty()) continue;
            const auto k = std::find(plans.begin(), plans.end(), bytes);
            text += (text.empty() ? "" : " ") + std::to_string(n) + ":" +
                    (k == plans.end() ? "?" : "P" + std::to_string(k - plans.begin()));
        }
        return text;
    }

    static Zaehler Counters(const CPlanerUndo& u) { return {u.itsActUndo, u.itsUndoCount, u.itsRedoCount}; }

    static bool Apply(CPlanerUndo& u, Op op, int shown) {
        switch (op) {
            case Op::Change:
                u.AddElement();
                SpecialDiscount = shown;
                return true;
            case Op::Undo:
                return u.UndoLastAction();
            case Op::Redo:
                return u.RedoLastUndo();
            case Op::TakeBack:
                return u.TakeBackLastAction();
        }
        return false;
    }

    // Runs the steps; after each the answer, the plan shown (never emptied, its slot kept), the counters,
    // the ring and its rules.
    void Run(CPlanerUndo& u, const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            EXPECT_EQ(Apply(u, s.op, s.shown), s.answer);
            EXPECT_EQ(SpecialDiscount, s.shown);
            EXPECT_EQ(Counters(u), s.counters);
            if (s.ring) EXPECT_EQ(Ring(), s.ring);
            EXPECT_EQ(test::PlanAbbild().size(), elemente);
            EXPECT_EQ(Kojen.Aktuell, 2);
            EXPECT_TRUE(test::UndoRingHolds(u, fake));
            EXPECT_TRUE(test::PlanInvariantsHold());
            EXPECT_TRUE(TakeShown().empty());
        }
    }

    std::vector<Bytes> plans;
    std::size_t elemente = 0;
    test::LogFileScope log;
};

TEST_F(PlanerUndoTest, TheWorkedExampleStepByStep) {
    EXPECT_TRUE(test::UndoRingHolds(PlanerUndo, fake));
    Run(PlanerUndo, {
                        {Op::Change, true, 1, {2, 1, 0}, "2:P0"},
                        {Op::Change, true, 2, {3, 2, 0}, "2:P0 3:P1"},
                        {Op::Undo, true, 1, {2, 1, 1}, "2:P0 3:P1 4:P2"},
                        {Op::Undo, true, 0, {1, 0, 2}, "2:P0 3:P1 4:P2"},
                        {Op::Undo, false, 0, {1, 0, 2}, "2:P0 3:P1 4:P2"},
                        {Op::Redo, true, 1, {2, 1, 1}, "2:P0 3:P1 4:P2"},
                        {Op::Redo, true, 2, {3, 2, 0}, "2:P0 3:P1 4:P2"},
                        {Op::Redo, false, 2, {3, 2, 0}, "2:P0 3:P1 4:P2"},
                    });
}

TEST_F(PlanerUndoTest, AfterEightChangesFiveUndosReachP3AndFiveRedosReturnToTheSamePlan) {
    std::vector<Step> changes;
    for (int k = 1; k <= 8; ++k) changes.push_back({Op::Change, true, k, {k % 6 + 1, std::min(k, 6), 0}});
    changes.back().ring = "1:P5 2:P6 3:P7 4:P2 5:P3 6:P4";
    Run(PlanerUndo, changes);
    const Bytes vorher = SavedBytes();
    Run(PlanerUndo, {
                        {Op::Undo, true, 7, {2, 4, 1}, "1:P5 2:P6 3:P7 4:P8 5:P3 6:P4"},
                        {Op::Undo, true, 6, {1, 3, 2}},
                        {Op::Undo, true, 5, {6, 2, 3}},
                        {Op::Undo, true, 4, {5, 1, 4}},
                        {Op::Undo, true, 3, {4, 0, 5}},
                        {Op::Undo, false, 3, {4, 0, 5}},
                        {Op::Redo, true, 4, {5, 1, 4}},
                        {Op::Redo, true, 5, {6, 2, 3}},
                        {Op::Redo, true, 6, {1, 3, 2}},
                        {Op::Redo, true, 7, {2, 4, 1}},
                        {Op::Redo, true, 8, {3, 5, 0}, "1:P5 2:P6 3:P7 4:P8 5:P3 6:P4"},
                        {Op::Redo, false, 8, {3, 5, 0}},
                    });
    EXPECT_EQ(SavedBytes(), vorher);
}

TEST_F(PlanerUndoTest, AChangeAfterAnUndoEndsRedo) {
    Run(PlanerUndo, {
                        {Op::Change, true, 1, {2, 1, 0}},
                        {Op::Change, true, 2, {3, 2, 0}},
                        {Op::Undo, true, 1, {2, 1, 1}},
                        {Op::Change, true, 5, {3, 2, 0}},
                        {Op::Redo, false, 5, {3, 2, 0}},
                        {Op::Undo, true, 1, {2, 1, 1}, "2:P0 3:P1 4:P5"},
                    });
}

// A refused change goes back to the plan before it, and Redo cannot bring it again.
TEST_F(PlanerUndoTest, TheTakeBackGoesBackWithNothingToRedo) {
    Run(PlanerUndo, {
                        {Op::TakeBack, false, 0, {1, 0, 0}},
                        {Op::Change, true, 1, {2, 1, 0}},
                        {Op::Change, true, 2, {3, 2, 0}},
                        {Op::TakeBack, true, 1, {2, 1, 0}, "2:P0 3:P1"},
                        {Op::Redo, false, 1, {2, 1, 0}},
                        {Op::Undo, true, 0, {1, 0, 1}, "2:P0 3:P1"},
                        {Op::Redo, true, 1, {2, 1, 0}},
                        // after an undo, without a change between: the undone plan is gone for redo too
                        {Op::Change, true, 2, {3, 2, 0}},
                        {Op::Change, true, 3, {4, 3, 0}},
                        {Op::Undo, true, 2, {3, 2, 1}},
                        {Op::TakeBack, true, 1, {2, 1, 0}},
                        {Op::Redo, false, 1, {2, 1, 0}},
                    });
    EXPECT_FALSE(fake.redoButton);
    // The main window's take-back through the hooks, and the stand-in without a window, alike.
    for (const bool ohneFenster : {false, true}) {
        Run(PlanerUndo, {{Op::Change, true, 4, {3, 2, 0}}});
        if (ohneFenster) PlanningHooks().TakeBackLastAction = PlanningHookTable{}.TakeBackLastAction;
        EXPECT_TRUE(PlanningHooks().TakeBackLastAction());
        EXPECT_EQ(SpecialDiscount, 1);
        EXPECT_EQ(Counters(PlanerUndo), Zaehler(2, 1, 0));
    }
    EXPECT_EQ(fake.Count("TakeBackLastAction"), 1);
}

// A change taken back leaves the ring as the change found it: a full ring keeps its oldest step, and the
// steps an undo left stay for redo.
TEST_F(PlanerUndoTest, ATakeBackLeavesTheRingAsTheChangeFoundIt) {
    std::vector<Step> changes;
    for (int k = 1; k <= kUndoRingSize; ++k) changes.push_back({Op::Change, true, k, {k % 6 + 1, k, 0}});
    changes.back().ring = "1:P5 2:P0 3:P1 4:P2 5:P3 6:P4";
    Run(PlanerUndo, changes);
    Run(PlanerUndo, {
                        {Op::Change, true, 7, {2, 6, 0}, "1:P5 2:P6 3:P1 4:P2 5:P3 6:P4"},
                        {Op::TakeBack, true, 6, {1, 6, 0}, "1:P5 2:P0 3:P1 4:P2 5:P3 6:P4"},
                        {Op::Undo, true, 5, {6, 4, 1}, "1:P5 2:P6 3:P1 4:P2 5:P3 6:P4"},
                        {Op::Change, true, 7, {1, 5, 0}},
                        {Op::TakeBack, true, 5, {6, 4, 1}, "1:P5 2:P6 3:P1 4:P2 5:P3 6:P4"},
                        {Op::Redo, true, 6, {1, 5, 0}},
                    });
}

// A step back or forth keeps the room on screen, and the plan-slot buttons show it: the load sets them
// while the file's first room is current, so they must follow the room kept. The same for a plan put
// back after a change that failed half-way.
TEST_F(PlanerUndoTest, TheSlotButtonsShowTheRoomKeptOnScreen) {
    using Knoepfe = test::PlanningFake::KojenKnoepfe;
    for (const std::uint8_t koje : {2, 3}) {
        SCOPED_TRACE("room " + std::to_string(koje));
        PlanerUndo.ResetUndo();
        SpecialDiscount = 0;
        Kojen.Aktuell = koje;
        for (const auto& [op, shown] : std::vector<std::pair<Op, int>>{{Op::Change, 1},
                                                                       {Op::Change, 2},
                                                                       {Op::Undo, 1},
                                                                       {Op::Undo, 0},
                                                                       {Op::Redo, 1},
                                                                       {Op::Change, 2},
                                                                       {Op::TakeBack, 1}}) {
            fake.kojenKnoepfe = {};
            EXPECT_TRUE(Apply(PlanerUndo, op, shown));
            EXPECT_EQ(SpecialDiscount, shown);
            EXPECT_EQ(Kojen.Aktuell, koje);
            if (op != Op::Change) EXPECT_EQ(fake.kojenKnoepfe, (Knoepfe{3, koje}));
        }
        const TPlanStand stand;
        SpecialDiscount = 7;
        fake.kojenKnoepfe = {};
        ASSERT_TRUE(stand.Zurueckholen());
        EXPECT_EQ(SpecialDiscount, 1);
        EXPECT_EQ(Kojen.Aktuell, koje);
        EXPECT_EQ(fake.kojenKnoepfe, (Knoepfe{3, koje}));
    }

    // A plan without the room on screen shows its first room, and the buttons its rooms.
    PlanerUndo.ResetUndo();
    PlanerUndo.AddElement();
    Kojen.Anzahl = 1;
    Kojen.Aktuell = 1;
    ASSERT_TRUE(PlanerUndo.UndoLastAction());
    EXPECT_EQ(fake.kojenKnoepfe, (Knoepfe{3, 1}));
    Kojen.Aktuell = 3;
    ASSERT_TRUE(PlanerUndo.RedoLastUndo());
    EXPECT_EQ(Kojen.Anzahl, 1);
    EXPECT_EQ(Kojen.Aktuell, 1);
    EXPECT_EQ(fake.kojenKnoepfe, (Knoepfe{1, 1}));
}

// ---- Coalescing ---------------------------------------------------------------------------------------

using Aufruf = std::function<void(CPlanerUndo&)>;
const Aufruf kAdd = [](CPlanerUndo& u) { u.AddElement(); };
const Aufruf kDelete = [](CPlanerUndo& u) { u.DeleteElement(); };
const Aufruf kRoom = [](CPlanerUndo& u) { u.RoomChanged(); };
Aufruf Move(TElement e) {
    return [e](CPlanerUndo& u) { u.MoveElement(e); };
}
Aufruf Sonder(TElement e) {
    return [e](CPlanerUndo& u) { u.SonderChangeElement(e, TPlanStand{}); };
}
Aufruf Property(TElement e) {
    return [e](CPlanerUndo& u) { u.PropertyElement(e); };
}
Aufruf Additional(TElement e) {
    return [e](CPlanerUndo& u) { u.AdditionalElement(e); };
}

TEST_F(PlanerUndoTest, RepeatedChangesOfOneElementInOneWayRecordOnce) {
    const TElement a = Ref(1, 1, 1), b = Ref(1, 1, 2), aSub = Ref(1, 1, 1, 1), leer;
    struct Fall {
        const char* name;
        std::vector<Aufruf> aufrufe;
        std::int32_t snapshots;
    };
    const Fall faelle[] = {
        {"A dragged three times", {Move(a), Move(a), Move(a)}, 1},
        {"A, B, A dragged", {Move(a), Move(b), Move(a)}, 3},
        {"properties of A, then A dragged", {Property(a), Move(a)}, 2},
        {"two placements", {kAdd, kAdd}, 2},
        {"an empty reference", {Move(leer), Move(leer), Sonder(leer)}, 3},
        {"sizes and accessories of A", {Sonder(a), Sonder(a), Additional(a), Additional(a)}, 2},
        {"A and its sub-element", {Move(a), Move(aSub), Property(aSub), Property(aSub)}, 3},
        {"room and delete", {kRoom, kRoom, kDelete, kDelete}, 4},
        {"a placement between drags of A", {Move(a), kAdd, Move(a)}, 3},
    };
    for (const Fall& f : faelle) {
        PlanerUndo.ResetUndo();
        for (const Aufruf& aufruf : f.aufrufe) aufruf(PlanerUndo);
        EXPECT_EQ(PlanerUndo.itsUndoCount, f.snapshots) << f.name;
        EXPECT_EQ(PlanerUndo.itsActUndo, 1 + f.snapshots) << f.name;
        EXPECT_TRUE(test::UndoRingHolds(PlanerUndo, fake)) << f.name;
    }
}

TEST_F(PlanerUndoTest, OneUndoGoesBackBeforeTheFirstOfRepeatedDrags) {
    for (int k = 1; k <= 3; ++k) {
        PlanerUndo.MoveElement(Ref(1, 1, 2));
        SpecialDiscount = k;
    }
    EXPECT_TRUE(PlanerUndo.UndoLastAction());
    EXPECT_EQ(SpecialDiscount, 0);
}

// Undo, a reset and a plan opened from disk each end the run of drags: the next drag records.
TEST_F(PlanerUndoTest, UndoResetAndADiskLoadForgetTheLastElement) {
    const TElement a = Ref(1, 1, 1);
    test::TempDir dir;
    const std::string datei = dir.File("plan.tesk3");
    ASSERT_TRUE(SavePlan(datei, false));
    const std::vector<std::pair<const char*, std::function<void()>>> zwischen = {
        {"undo", [] { EXPECT_TRUE(PlanerUndo.UndoLastAction()); }},
        {"reset", [] { PlanerUndo.ResetUndo(); }},
        {"disk load", [&] { EXPECT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Geladen); }},
    };
    for (const auto& [name, schritt] : zwischen) {
        PlanerUndo.ResetUndo();
        PlanerUndo.PropertyElement(a);
        SpecialDiscount = 1;
        schritt();
        EXPECT_EQ(PlanerUndo.itsLastElement.Ref(), TElement{}) << name;
        EXPECT_EQ(PlanerUndo.itsLastAction, TPlanerUndoTypes::TPUTEgal) << name;
        const std::int32_t vorher = PlanerUndo.itsUndoCount;
        PlanerUndo.PropertyElement(a);
        EXPECT_EQ(PlanerUndo.itsUndoCount, vorher + 1) << name;
    }
}

// A plan opened from disk is another plan: a step back to the plan before it brings that plan's name
// back, and a step forward the opened file's, also after either was saved under a new name; the caption
// follows every change of the name.
TEST_F(PlanerUndoTest, AStepToAnotherPlanTakesItsFileNameAlong) {
    test::TempDir dir;
    const std::string f = dir.File("f.tesk3");
    SpecialDiscount = 5;
    ASSERT_TRUE(SavePlan(f, false));
    SpecialDiscount = 0;
    PlanFileName.clear();
    std::vector<std::string> captions;
    PlanningHooks().RefreshCaption = [&] { captions.push_back(PlanFileName); };
    PlanerUndo.ResetUndo();

    PlanerUndo.AddElement();  // a piece placed on the new plan P0
    SpecialDiscount = 1;
    ASSERT_EQ(LoadPlan(PlanLoadState, f, false), TPlanLadeErgebnis::Geladen);
    ASSERT_EQ(SpecialDiscount, 5);
    const std::string g = dir.File("g.tesk3");
    const std::string h = dir.File("h.tesk3");
    struct Schritt {
        const char* was;
        std::function<bool()> tun;
        int shown;
        std::string name;
    };
    const auto undo = [] { return PlanerUndo.UndoLastAction(); };
    const auto redo = [] { return PlanerUndo.RedoLastUndo(); };
    const std::vector<Schritt> schritte = {
        {"undo of the open", undo, 1, ""},
        {"redo of the open", redo, 5, f},
        {"a change in f",
         [] {
             PlanerUndo.AddElement();
             SpecialDiscount = 6;
             return true;
         },
         6, f},
        {"f saved as g", [&] { return SavePlan(g, false); }, 6, g},
        {"undo in the same plan", undo, 5, g},
        {"undo to the plan before", undo, 1, ""},
        {"that plan saved as h", [&] { return SavePlan(h, false); }, 1, h},
        {"redo into g", redo, 5, g},
        {"redo in g", redo, 6, g},
        {"undo", undo, 5, g},
        {"undo back to h", undo, 1, h},
        {"undo of the piece placed before the open", undo, 0, h},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        captions.clear();
        const std::string vorher = PlanFileName;
        EXPECT_TRUE(s.tun());
        EXPECT_EQ(SpecialDiscount, s.shown);
        EXPECT_EQ(PlanFileName, s.name);
        if (PlanFileName != vorher) {
            ASSERT_FALSE(captions.empty()) << "the caption follows the name";
            EXPECT_EQ(captions.back(), s.name);
        }
    }
}

// The plan before an open, as it stood with one change or with several (a saved plan with changes since,
// one of them not recorded): undo of the open gives it back whole, with its name and save target, redo
// the opened plan, and the undo steps after go on through the changes of the plan before.
TEST_F(PlanerUndoTest, UndoOfAnOpenGivesBackThePlanAsItStood) {
    test::TempDir dir;
    const std::string start = dir.File("start.tesk3"), f = dir.File("f.tesk3");
    ASSERT_TRUE(SavePlan(start, false));
    SpecialDiscount = 9;
    KojeDeleteElement(Kojen.Koje[1], Ref(1, 4, 1));
    ASSERT_TRUE(SavePlan(f, false));

    struct Aenderung {
        bool zeichnetAuf;  // a command that records a snapshot before it
        std::function<void()> tun;
    };
    const Aenderung loeschen = {true, [] {
                                    PlanerUndo.DeleteElement();
                                    KojeDeleteElement(Kojen.Koje[2], Ref(2, 2, 2));
                                }};
    const auto ziehen = [](float dx) {
        return Aenderung{true, [dx] {
                             PlanerUndo.MoveElement(Ref(1, 1, 1));
                             Kojen.Koje[1].Ketten[1].Elements[1]->posModyUser.Coord.x += dx;
                         }};
    };
    const Aenderung raum = {true, [] {
                                PlanerUndo.RoomChanged();
                                Kojen.Koje[3].Raum.WIDTH += 250;
                            }};
    const Aenderung kunde = {false, [] { Komission.Text[1] = "Kundin nach der letzten Aufnahme"; }};
    struct Fall {
        const char* name;
        std::string gespeichert;  // the plan's file, empty for a new plan
        std::vector<Aenderung> aenderungen;
    };
    const Fall faelle[] = {
        {"a new plan with one change", "", {loeschen}},
        {"a saved plan with several changes",
         dir.File("eigen.tesk3"),
         {loeschen, ziehen(40.0f), ziehen(15.0f), raum, kunde}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_EQ(LoadPlan(PlanLoadState, start, false), TPlanLadeErgebnis::Geladen);
        PlanFileName.clear();
        if (!fall.gespeichert.empty()) ASSERT_TRUE(SavePlan(fall.gespeichert, false));
        PlanerUndo.ResetUndo();
        std::vector<test::PlanStand> vorAufnahme;  // the plan before each recording
        for (const Aenderung& a : fall.aenderungen) {
            const test::PlanStand vorher = test::PlanJetzt();
            const std::int32_t aufnahmen = PlanerUndo.itsUndoCount;
            a.tun();
            if (PlanerUndo.itsUndoCount != aufnahmen) vorAufnahme.push_back(vorher);
        }
        const test::PlanStand vorOeffnen = test::PlanJetzt();
        ASSERT_EQ(LoadPlan(PlanLoadState, f, false), TPlanLadeErgebnis::Geladen);
        const test::PlanStand geoeffnet = test::PlanJetzt();
        ASSERT_EQ(geoeffnet.name, f);
        ASSERT_NE(geoeffnet.datei, vorOeffnen.datei);

        EXPECT_TRUE(PlanerUndo.UndoLastAction());
        EXPECT_EQ(test::PlanJetzt(), vorOeffnen);
        EXPECT_TRUE(PlanerUndo.RedoLastUndo());
        EXPECT_EQ(test::PlanJetzt(), geoeffnet);
        EXPECT_TRUE(PlanerUndo.UndoLastAction());
        EXPECT_EQ(test::PlanJetzt(), vorOeffnen);
        for (auto stand = vorAufnahme.rbegin(); stand != vorAufnahme.rend(); ++stand) {
            EXPECT_TRUE(fake.undoButton);
            EXPECT_TRUE(PlanerUndo.UndoLastAction());
            EXPECT_EQ(test::PlanJetzt(), *stand);
        }
        EXPECT_FALSE(fake.undoButton);
        EXPECT_FALSE(PlanerUndo.UndoLastAction());
        EXPECT_TRUE(test::UndoRingHolds(PlanerUndo, fake));
        EXPECT_TRUE(test::PlanInvariantsHold());
        EXPECT_TRUE(TakeShown().empty());
    }
}

// ---- Snapshots that cannot be written or read --------------------------------------------------------

// Takes every free place of the RAM drive with a file of another name.
void DriveFuellen() {
    for (int i = 1; test::RamFileWrite("voll" + std::to_string(i) + ".bin", {1}); ++i) {
    }
}

// Frees one place taken by DriveFuellen.
void PlatzFreigeben() {
    for (auto& datei : RamDrive->RamFiles)
        if (datei && datei->RFEFilename.starts_with("voll")) {
            datei.reset();
            return;
        }
    ADD_FAILURE() << "no place to free";
}

TEST_F(PlanerUndoTest, AFullDriveNeverLetsUndoEmptyThePlan) {
    DriveFuellen();
    Run(PlanerUndo, {
                        {Op::Change, true, 1, {2, 1, 0}, ""},
                        {Op::Undo, false, 1, {2, 1, 0}},
                        {Op::TakeBack, false, 1, {2, 1, 0}},
                        {Op::Change, true, 2, {3, 2, 0}, ""},
                    });
    EXPECT_FALSE(fake.undoButton);
    PlatzFreigeben();
    // The first undo cannot keep the plan shown for redo, so it does not begin.
    Run(PlanerUndo, {
                        {Op::Change, true, 3, {4, 3, 0}, "4:P2"},
                        {Op::Undo, false, 3, {4, 3, 0}, "4:P2"},
                    });
    PlatzFreigeben();
    Run(PlanerUndo, {
                        {Op::Undo, true, 2, {3, 2, 1}, "4:P2 5:P3"},
                        {Op::Undo, false, 2, {3, 2, 1}},
                        {Op::Redo, true, 3, {4, 3, 0}},
                    });
    EXPECT_EQ(log.Lines("CPlanerUndo.PlanerUndoSave: Schnappschuss 2.undo konnte nicht gespeichert werden"),
              1);
    EXPECT_EQ(log.Lines("CPlanerUndo.UndoLastAction: Schnappschuss 3.undo fehlt oder ist unvollständig"), 1);
}

// Writes that fail after a number of bytes, swept over the snapshot: in the recording itself, and in the
// first undo's store of the plan shown.
TEST_F(PlanerUndoTest, ASnapshotWrittenInPartIsNeverLoaded) {
    const std::size_t laenge = plans[0].size();
    std::vector<std::size_t> grenzen = {0, 1, laenge - 1};
    for (std::size_t n = 2; n < laenge - 1; n += laenge / 37) grenzen.push_back(n);
    for (const std::size_t grenze : grenzen) {
        SCOPED_TRACE("writes fail after " + std::to_string(grenze) + " of " + std::to_string(laenge));
        for (const int abDatei : {1, 2}) {
            int dateien = 0;
            CPlanerUndo u([&]() -> std::unique_ptr<TFile_RAM> {
                if (++dateien < abDatei) return std::make_unique<TFile_RAM>();
                return std::make_unique<test::FailingRamFile>(grenze);
            });
            SpecialDiscount = 0;
            u.ResetUndo();
            Run(u, {{Op::Change, true, 1, {2, 1, 0}}, {Op::Undo, false, 1, {2, 1, 0}}});
            if (abDatei == 1) continue;
            // The take-back needs no store: it goes back all the same, with nothing to redo.
            Run(u, {{Op::TakeBack, true, 0, {1, 0, 0}}, {Op::Redo, false, 0, {1, 0, 0}}});
        }
    }
}

TEST_F(PlanerUndoTest, AnUnreadableSnapshotLeavesPlanAndCountersAsTheyWere) {
    struct Fall {
        const char* name;
        std::vector<Step> vorher;  // after the changes to P1 and P2
        std::int32_t verdorben;    // the place made unreadable
        Step schritt;
    };
    const Fall faelle[] = {
        {"first undo", {}, 3, {Op::Undo, false, 2, {3, 2, 0}}},
        {"take-back", {}, 3, {Op::TakeBack, false, 2, {3, 2, 0}}},
        {"second undo", {{Op::Undo, true, 1, {2, 1, 1}}}, 2, {Op::Undo, false, 1, {2, 1, 1}}},
        {"redo", {{Op::Undo, true, 1, {2, 1, 1}}}, 4, {Op::Redo, false, 1, {2, 1, 1}}},
    };
    const char* const methode[] = {"", "UndoLastAction", "RedoLastUndo", "TakeBackLastAction"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SpecialDiscount = 0;
        PlanerUndo.ResetUndo();
        Run(PlanerUndo, {{Op::Change, true, 1, {2, 1, 0}}, {Op::Change, true, 2, {3, 2, 0}}});
        Run(PlanerUndo, f.vorher);
        const Bytes ganz = test::RamFileBytes(PlanerUndoFileName(f.verdorben));
        ASSERT_TRUE(
            test::RamFileWrite(PlanerUndoFileName(f.verdorben), Bytes(ganz.begin(), ganz.begin() + 900)));
        Run(PlanerUndo, {f.schritt, f.schritt});
        EXPECT_EQ(log.TakeLines("CPlanerUndo." + std::string(methode[static_cast<int>(f.schritt.op)]) +
                                ": Schnappschuss " + PlanerUndoFileName(f.verdorben) +
                                " konnte nicht geladen werden"),
                  2);
    }
}

}  // namespace
}  // namespace kv
