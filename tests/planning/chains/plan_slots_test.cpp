// The plan slots and their chains: set-up, clearing, the current slot, the walks over the chains, and
// freeing the plan at shutdown.
#include "planning/chains/plan_slots.h"

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "planning/chains/raum_abstand.h"
#include "planning/file/new_plan.h"
#include "storage/options.h"
#include "support/block_writer.h"
#include "support/hooks_scope.h"
#include "support/log_file.h"
#include "support/plan_fixture.h"
#include "support/plan_invariants.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::FakeElement;

class PlanSlots : public ::testing::Test {
protected:
    // Declared before the plan and so destroyed after it: the plan is still taken down while this
    // scope is in force.
    test::HooksScope hooks;
    test::PlanScope plan{1};
    // Option is global and the tests overwrite its room, so the copy made here is put back by the
    // destructor, even when a test fails half-way.
    TOption savedOptions = Option;
    ~PlanSlots() override { Option = savedOptions; }
};

TEST_F(PlanSlots, KojenInitLeavesOneEmptySlotInUseAndEveryRoomTheDefaultRoom) {
    // A width of 3210 and a door make this room differ from a fresh one and from the 200 wide room
    // of RaumDefaults, so equal slots can only have got it from Option.
    Option.ROOM = TRaum{};
    Option.ROOM.WIDTH = 3210;
    Option.ROOM.Dinge[7].kind = TTOTuer;
    Kojen.Anzahl = 3;
    Kojen.Aktuell = 2;
    Kojen.Koje[2].Nummer = 9;
    Kojen.Koje[3].RaumMeshes[15] = std::make_unique<TMeshData2>();
    Kojen.Koje[3].RaumMeshes[15]->vertexCount = 4;

    KojenInit();

    EXPECT_EQ(Kojen.Aktuell, 1);
    EXPECT_EQ(Kojen.Anzahl, 1);
    // The loop covers all three slots although one is in use now: the slots out of use must be
    // numbered and furnished too, ready for when they are taken.
    for (long koje = 1; koje <= 3; ++koje) {
        EXPECT_EQ(Kojen.Koje[koje].Nummer, koje);
        EXPECT_EQ(Kojen.Koje[koje].Raum, Option.ROOM) << "slot " << koje;
        for (const TKette& kette : Kojen.Koje[koje].Ketten) EXPECT_FALSE(kette.used);
    }
    // The mesh object itself must survive, as it is read through its pointer here; KojenInit only
    // sets its count to 0. PlanSlotsModuleDone, by contrast, leaves a null pointer.
    EXPECT_EQ(Kojen.Koje[3].RaumMeshes[15]->vertexCount, 0) << "the room's meshes are emptied";
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(PlanSlots, RaumDefaultsIsThePlainRoomThatTheDefaultRoomThenReplaces) {
    TRaum room;
    // The window and the roof slope must vanish: the whole record is compared, so whatever is not
    // set in the expected room has to be back at its fresh value.
    room.Dinge[3].kind = TTOFenster;
    room.Dachschraegen[2].used = true;
    RaumDefaults(room);
    TRaum expected;
    expected.HEIGHT = expected.WIDTH = expected.DEPTH = 200;
    expected.SCHEMA = 1;
    expected.WandTextur = expected.BodenTextur = 1;
    EXPECT_EQ(room, expected);
}

TEST_F(PlanSlots, KetteInitMakesAFreshChainWithItsCorniceFromTheChoice) {
    struct Case {
        std::int32_t kranzWahl;
        bool hatKranz;
        std::int32_t kranzArt, getKranz;
    };
    // A negative choice means no cornice and 0 is a real cornice kind. Since kranzArt is 0 for
    // both -5 and 0, only hatKranz tells them apart, and KetteGetKranz gives -1 for the first and
    // 0 for the second.
    for (const Case& c :
         {Case{-5, false, 0, -1}, Case{-1, false, 0, -1}, Case{0, true, 0, 0}, Case{3, true, 3, 3}}) {
        // The same chain serves all the cases, and the lines below dirty it again, so each
        // KetteInit has old values to wipe.
        TKette& kette = Kojen.Koje[2].Ketten[7];
        kette.Fehler.Include(TKettenFehler::TKFInstabil);
        kette.position.Coord.x = 99.0f;
        kette.Kranz.LampenAnzahl = 4;
        kette.Kranz.Teile.Anzahl = 2;

        KetteInit(kette, TMRTesk3Modern, 2, 7, c.kranzWahl);

        EXPECT_TRUE(kette.used);
        EXPECT_EQ(kette.Modellreihe, TMRTesk3Modern);
        EXPECT_EQ(kette.hatKranz, c.hatKranz) << c.kranzWahl;
        EXPECT_EQ(kette.kranzArt, c.kranzArt) << c.kranzWahl;
        EXPECT_EQ(KetteGetKranz(kette), c.getKranz) << c.kranzWahl;
        EXPECT_EQ(kette.KojeNr, 2);
        EXPECT_EQ(kette.KettenNr, 7);
        EXPECT_EQ(kette.position, T3DObject{});
        EXPECT_EQ(kette.ElementCount, 0);
        EXPECT_TRUE(kette.Fehler.Empty());
        EXPECT_EQ(kette.Kranz.KojeNr, 2);
        EXPECT_EQ(kette.Kranz.KettenNr, 7);
        EXPECT_EQ(kette.Kranz.LampenAnzahl, 0);
        EXPECT_EQ(kette.Kranz.Teile.Anzahl, 0);
        EXPECT_TRUE(test::PlanInvariantsHold());
    }
}

TEST_F(PlanSlots, KetteClearFreesTheElementsAndKeepsTheRestOfTheChain) {
    const int before = FakeElement::Alive();
    TKette& kette = plan.FakeChain(1, 4, TMRSelvanKorra, 3);
    plan.Sub(test::Ref(1, 4, 2, 1), std::make_unique<FakeElement>());
    kette.hatKranz = true;
    kette.kranzArt = 2;
    EXPECT_EQ(FakeElement::Alive(), before + 4);

    KetteClear(kette);

    EXPECT_EQ(FakeElement::Alive(), before) << "the elements and their sub-elements are freed";
    EXPECT_FALSE(kette.used);
    EXPECT_EQ(kette.ElementCount, 0);
    // Series and cornice choice outlive the clearing, so code that walks the chains must look at
    // used before it trusts them.
    EXPECT_EQ(kette.Modellreihe, TMRSelvanKorra);
    EXPECT_EQ(KetteGetKranz(kette), 2);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(PlanSlots, KetteMoveShiftsTheOriginAndKeepsItsAngles) {
    TKette& kette = plan.FakeChain(1, 1, TMRTesk3Classic, 0);
    kette.position.Coord = MakeVector(100.0f, 0.0f, 50.0f);
    kette.position.gier = 90.0f;
    KetteMove(kette, MakeVector(-30.0f, 5.0f, 20.0f));
    EXPECT_EQ(kette.position.Coord, MakeVector(70.0f, 5.0f, 70.0f));
    EXPECT_EQ(kette.position.gier, 90.0f);
}

TEST_F(PlanSlots, KojenSetCurrentTakesOnlyASlotInUse) {
    test::LogFileScope log;
    Kojen.Anzahl = 2;
    struct Case {
        std::int32_t n;
        std::uint8_t aktuell;
    };
    // The cases build on each other: 2 and then 1 are accepted, and the refused numbers after them
    // must leave slot 1 current. The number is tested at full width, as 256 cut to a byte would be
    // 0.
    for (const Case& c : {Case{2, 2}, Case{1, 1}, Case{3, 1}, Case{0, 1}, Case{-1, 1}, Case{256, 1}}) {
        KojenSetCurrent(c.n);
        EXPECT_EQ(Kojen.Aktuell, c.aktuell) << c.n;
        EXPECT_TRUE(test::PlanInvariantsHold());
    }
    EXPECT_EQ(log.Lines("URoom.KojenSetCurrent: Koje 3 ist nicht in Benutzung (1..2)"), 1);
}

TEST_F(PlanSlots, KojeOnlySelvanCountsTheUsedChainsOfRealSeries) {
    TKoje& koje = Kojen.Koje[1];
    EXPECT_FALSE(KojeOnlySelvan(koje)) << "no chain";
    plan.FakeChain(1, 3, TMRSelvanKorra, 1);
    plan.FakeChain(1, 9, TMRPlannerIntern, 1);
    plan.FakeChain(1, 10, TMRNix, 0);
    EXPECT_TRUE(KojeOnlySelvan(koje)) << "Selvan, the planner's walls and a chain of no series";
    TKette& tesk3 = plan.FakeChain(1, 20, TMRTesk3Classic, 1);
    EXPECT_FALSE(KojeOnlySelvan(koje)) << "and a Tesk3 chain";
    // Clearing keeps the Tesk3 series in the chain, so the answer can turn true again only because
    // used is now false.
    KetteClear(tesk3);
    EXPECT_TRUE(KojeOnlySelvan(koje)) << "an unused chain does not count";
}

TEST_F(PlanSlots, KojeChainExtentSpansTheUsedChainsAndMeasuresTheWalls) {
    test::RoomShape shape;
    shape.width = 5000;
    shape.depth = 4000;
    plan.Room(2, shape);
    TKoje& koje = Kojen.Koje[2];

    TRaumAbstand r;
    r.AltVorne = 7;
    KojeChainExtent(koje, r);
    // Without a used chain the extent is 0 on both axes, so the right and front distances come out
    // as the full width and depth of the room.
    EXPECT_EQ((std::array{r.MinX, r.MaxX, r.MinZ, r.MaxZ}), (std::array{0, 0, 0, 0}));
    EXPECT_EQ((std::array{r.AbstandLinks, r.AbstandRechts, r.AbstandHinten, r.AbstandVorne}),
              (std::array{0, 5000, 0, 4000}))
        << "an empty slot";
    EXPECT_EQ(r.AltVorne, 7) << "the noted values stay";

    plan.FakeChain(2, 5, TMRTesk3Classic, 0).RaumAbstand = {
        .MinX = 300, .MaxX = 1500, .MinZ = 100, .MaxZ = 700};
    plan.FakeChain(2, 40, TMRTesk3Classic, 0).RaumAbstand = {
        .MinX = -20, .MaxX = 900, .MinZ = 600, .MaxZ = 4100};
    // Had this chain counted, X would run from -900 to 9000; it is switched off by used alone and
    // keeps its numbers.
    TKette& unused = plan.FakeChain(2, 41, TMRTesk3Classic, 0);
    unused.RaumAbstand = {.MinX = -900, .MaxX = 9000};
    unused.used = false;
    KojeChainExtent(koje, r);
    EXPECT_EQ((std::array{r.MinX, r.MaxX, r.MinZ, r.MaxZ}), (std::array{-20, 1500, 100, 4100}));
    // Left and back are the minima themselves, right and front are the room less the maxima: 5000
    // - 1500 = 3500 and 4000 - 4100 = -100, negative because the second chain sticks out in front.
    EXPECT_EQ((std::array{r.AbstandLinks, r.AbstandRechts, r.AbstandHinten, r.AbstandVorne}),
              (std::array{-20, 3500, 100, -100}));
}

TEST_F(PlanSlots, TheOldTwoFlagBlockSetsBitsZeroAndOne) {
    const test::RamDriveScope drive;
    struct Case {
        test::Bytes bytes;
        bool ok;
        std::uint8_t flags;
    };
    // A version byte of 1 comes first, then one byte for each flag, where any value but 0 sets the
    // bit: 1, 0, 7 gives 2. A wrong version or an empty block leaves the flags as they were, but a
    // block cut after the first flag fails with that flag already stored, so callers must not use
    // the flags after a failure.
    const Case cases[] = {
        {{1, 0, 0}, true, 0},     {{1, 1, 0}, true, 1}, {{1, 0, 7}, true, 2}, {{1, 1, 1}, true, 3},
        {{2, 1, 1}, false, 0xAA}, {{1, 1}, false, 1},   {{}, false, 0xAA},
    };
    for (const Case& c : cases) {
        std::uint8_t flags = 0xAA;
        EXPECT_EQ(test::RamRead(c.bytes, [&](TFile& f) { return KojeZweiFlagsLoad(f, flags); }), c.ok)
            << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(flags, c.flags) << ::testing::PrintToString(c.bytes);
    }
}

TEST_F(PlanSlots, KojenClearAllClearsEverySlotWhateverTheNumberInUse) {
    const int before = FakeElement::Alive();
    for (std::uint8_t koje = 1; koje <= 3; ++koje) plan.FakeChain(koje, koje * 10, TMRTesk3Classic, 2);
    // Slots 2 and 3 now hold elements while out of use; a clearing that stopped at Anzahl would
    // leave four of the six alive.
    Kojen.Anzahl = 1;
    KojenClearAll();
    EXPECT_EQ(FakeElement::Alive(), before);
    for (const TKoje& koje : Kojen.Koje)
        for (const TKette& kette : koje.Ketten) EXPECT_FALSE(kette.used);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(PlanSlots, ANewPlanFreesThePlanBeforeItStartsAnew) {
    test::LogFileScope log;  // the options are read from a per-user folder of the test
    const int before = FakeElement::Alive();
    Kojen.Anzahl = 3;
    for (std::uint8_t koje = 1; koje <= 3; ++koje) plan.FakeChain(koje, 1, TMRTesk3Classic, 3);
    NewPlan(false);
    EXPECT_EQ(FakeElement::Alive(), before);
    EXPECT_EQ(Kojen.Anzahl, 1);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(PlanSlots, ShutdownFreesAPlanOfThreeSlotsWithElements) {
    const int before = FakeElement::Alive();
    PlanSlotsModuleInit();
    Kojen.Anzahl = 3;
    for (std::uint8_t koje = 1; koje <= 3; ++koje) {
        plan.FakeChain(koje, 2, TMRTesk3Classic, 50);
        plan.Sub(test::Ref(koje, 2, 50, 25), std::make_unique<FakeElement>());
        plan.Sub(test::Ref(koje, 2, 50, 25, 25), std::make_unique<FakeElement>());
    }
    Kojen.Koje[2].RaumMeshes[1] = std::make_unique<TMeshData2>();
    // Each slot has 50 elements in its chain, one below element 50 and one below that, which makes
    // 52, or 156 for the three slots.
    EXPECT_EQ(FakeElement::Alive(), before + 3 * 52);

    PlanSlotsModuleDone();

    EXPECT_EQ(FakeElement::Alive(), before) << "LeakSanitizer would name any element left";
    EXPECT_EQ(Kojen.Koje[2].RaumMeshes[1], nullptr);
}

TEST_F(PlanSlots, TheModuleInstallsTheRealLampListClearingAndTakesItBack) {
    TLampenPos lampen;
    lampen.Anzahl = 3;
    // The position tells the two clearing functions apart: the real one resets the count and
    // leaves 12.5, the one in place outside the module resets the whole list.
    lampen.Eintrag[1].Position = 12.5;
    PlanSlotsModuleInit();
    ElementsHooks().LampenPosClear(lampen);
    EXPECT_EQ(lampen.Anzahl, 0);
    EXPECT_EQ(lampen.Eintrag[1].Position, 12.5) << "only the count is reset";
    PlanSlotsModuleDone();
    lampen.Anzahl = 3;
    ElementsHooks().LampenPosClear(lampen);
    EXPECT_EQ(lampen, TLampenPos{}) << "the stand-in again";
}

}  // namespace
}  // namespace kv
