// The plan file: a rich plan through disk and the RAM drive byte for byte, the header and its messages, a
// failing file that leaves the plan on screen as it was, hostile counts, and saves that must not harm the
// old file.
#include "planning/file/plan_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/program_version.h"
#include "base/tfile_buffer.h"
#include "catalogue/modellreihe.h"
#include "elements/core/element_factory.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/load_state.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/chains/plan_slots.h"
#include "planning/chains/raum_abstand.h"
#include "planning/file/new_plan.h"
#include "planning/file/plan_blocks.h"
#include "planning/file/plan_texts.h"
#include "planning/file/planer_undo.h"
#include "planning/kranz/kranz_record.h"
#include "planning/planning_hooks.h"
#include "storage/database.h"
#include "storage/ram_drive.h"
#include "storage/room_record.h"
#include "support/fake_element.h"
#include "support/golden.h"
#include "support/kranz_fixture.h"
#include "support/log_file.h"
#include "support/plan_file_fixture.h"
#include "support/plan_invariants.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using test::Bytes;

constexpr const char* kFalschesFormat = "Falsches Dateiformat oder falsche Version";
constexpr const char* kFehlerBeimLaden = "Fehler beim Laden";
constexpr const char* kOeffnenFehlgeschlagen = "Öffnen der Datei fehlgeschlagen";
constexpr const char* kFehlerBeimSpeichern = "Fehler beim Speichern";

// Bytes as a file on the RAM drive.
void AufRam(const std::string& name, const Bytes& bytes) {
    TFile_RAM f;
    ASSERT_TRUE(f.OpenFileForWrite(name, true));
    for (const std::uint8_t b : bytes) ASSERT_TRUE(f.PutByte(b));
    ASSERT_TRUE(f.CloseFile());
}

// A plan file written by hand: the header text, then what `body` writes.
Bytes HandFile(const std::function<bool(TFile&)>& body, const std::string& version = "22.0.2.2") {
    TFile_Buffer f;
    f.OpenForWrite();
    EXPECT_TRUE(f.PutShortString(version) && body(f));
    return f.bytes;
}

// Every element and sub-element of the used chains of the slots in use, with the stamp of its mesh.
std::vector<std::pair<const TMorvelElement*, std::uint64_t>> ElementeMitMeshes() {
    std::vector<std::pair<const TMorvelElement*, std::uint64_t>> out;
    const std::function<void(const TMorvelElement&)> mit = [&](const TMorvelElement& e) {
        out.emplace_back(&e, e.ElementMesh ? e.ElementMesh->stamp : 0);
        for (std::int32_t i = 1; i <= e.SubElementCount; ++i)
            if (e.SubElements[i]) mit(*e.SubElements[i]);
    };
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (const TKette& kette : Kojen.Koje[s].Ketten)
            if (kette.used)
                for (std::int32_t j = 1; j <= kette.ElementCount; ++j) mit(*kette.Elements[j]);
    return out;
}

// An element whose record cannot be written: the save fails half-way.
class SchreibtNicht : public test::FakeElement {
public:
    using FakeElement::FakeElement;
    bool save(TFile&) override { return false; }
};

// An element that cannot read its record back.
class LiestNicht : public test::FakeElement {
public:
    using FakeElement::FakeElement;
    bool load(TFile&) override { return false; }
};

class PlanFile : public test::PlanFileTest {
protected:
    // Loads the bytes from the RAM drive.
    TPlanLadeErgebnis LoadBytes(const Bytes& bytes) {
        AufRam("probe.undo", bytes);
        return LoadPlan(PlanLoadState, "probe.undo", true);
    }
};

// ---- Round trip -------------------------------------------------------------------------------------------

TEST_F(PlanFile, RichPlanSavesLoadsAndSavesByteIdenticallyOnDiskAndOnTheRamDrive) {
    BuildRichPlan();
    const Bytes gespeichert = SavedBytes();
    const std::vector<test::ElementAbbild> vorher = test::PlanAbbild();
    ASSERT_EQ(vorher.size(), 11u);

    EXPECT_EQ(LoadPlan(PlanLoadState, "fixture.tesk3", true), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_FALSE(ElementsChangedOnLoad);
    EXPECT_EQ(test::PlanAbbild(), vorher);
    EXPECT_TRUE(test::PlanInvariantsHold());
    EXPECT_EQ(Kojen.Anzahl, 3);
    EXPECT_EQ(Komission.Text[7], std::string("Müller & Söhne \xF0\x9F\x98\x80 €7"));
    EXPECT_EQ(Kojen.Koje[1].Ketten[1].Kranz.Teile.Teil[1].Lampen.Anzahl, 2);
    EXPECT_EQ(Kojen.Koje[3].Raum.Dinge[2].hingeSide, 2);
    EXPECT_EQ(PlanFileName, "");  // a snapshot leaves the name
    EXPECT_EQ(SavedBytes(), gespeichert);

    test::TempDir dir;
    const std::string datei = dir.File("plan.tesk3");
    ASSERT_TRUE(SavePlan(datei, false));
    EXPECT_EQ(test::ReadFileBytes(datei), gespeichert);
    EXPECT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_EQ(PlanFileName, datei);
    EXPECT_EQ(test::PlanAbbild(), vorher);
    EXPECT_EQ(SavedBytes(), gespeichert);
}

TEST_F(PlanFile, TheSamplePlanOfTheProgramFolderLoadsWithoutAMessage) {
    ASSERT_EQ(LoadPlan(PlanLoadState, KV_SAMPLE_PLAN, false), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_EQ(Kojen.Anzahl, 3);
    EXPECT_EQ(test::PlanAbbild().size(), 43u);
    EXPECT_EQ(Komission.Text[1], "Familie Müller");
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The sample plan with its Zenta chain asking for 2147483647 lamps and one cabinet kind of its cornice in an
// older version, so that the load computes the cornice anew: the one piece with lamp positions fills up to
// the 40 a piece holds, the first dropped lamp is logged, and the spread stops there.
TEST_F(PlanFile, ACorniceAskingForBillionsOfLampsLoadsAtOnceWithItsPieceFull) {
    test::LogFileScope log;
    ASSERT_EQ(LoadPlan(PlanLoadState, std::string(KV_PLAN_CORPUS) + "/kranz_lamps_huge.tesk3", false),
              TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(TakeShown().size(), 1u) << "the recomputed cornice counts as a changed element";
    const TKette& kette = Kojen.Koje[1].Ketten[3];
    ASSERT_TRUE(kette.hatKranz);
    EXPECT_EQ(kette.kranzArt, 2147483647);
    EXPECT_EQ(kette.Kranz.LampenAnzahl, 2147483647);
    ASSERT_EQ(kette.Kranz.Teile.Anzahl, 2);
    EXPECT_EQ(kette.Kranz.Teile.Teil[1].Lampen.Anzahl, 0);
    const TKranzP& gerade = kette.Kranz.Teile.Teil[2];
    ASSERT_GT(gerade.LampenPositionen.Anzahl, 0);
    EXPECT_EQ(test::Positionen(gerade.Lampen),
              std::vector<double>(kMaxLampenPos, gerade.LampenPositionen.Eintrag[1].Position));
    EXPECT_EQ(log.Lines("ULampenPos.TLampenPos.AddEntry: Zu viele Lampenpositionen!"), 1);

    // Saved, the cornice reads back as computed and is not computed again.
    const Bytes gespeichert = SavedBytes();
    EXPECT_EQ(LoadBytes(gespeichert), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_EQ(SavedBytes(), gespeichert);
}

// The fuzz target's seed is this plan; KV_UPDATE_GOLDEN=1 writes it afresh.
TEST_F(PlanFile, TheFuzzSeedIsTheRichPlan) {
    BuildRichPlan();
    const Bytes bytes = SavedBytes();
    const std::string seed = std::string(KV_PLAN_CORPUS) + "/rich_plan.tesk3";
    if (std::getenv(test::kUpdateGoldenVariable) != nullptr) {
        std::filesystem::create_directories(KV_PLAN_CORPUS);
        test::WriteFileBytes(seed, bytes);
    }
    EXPECT_EQ(test::ReadFileBytes(seed), bytes) << "rewrite with " << test::kUpdateGoldenVariable << "=1";
}

TEST_F(PlanFile, TheLoadRunsItsHooksInOrderAndIsBusyOnlyWhileItFinishes) {
    BuildRichPlan();
    SavedBytes();
    std::vector<std::string> calls;
    PlanningHooks().BuildRoomMeshes = [&](std::int32_t koje) {
        calls.push_back("room" + std::to_string(koje));
    };
    PlanningHooks().UpdateKojenButtons = [&](std::int32_t n) {
        calls.push_back("buttons" + std::to_string(n) + (PlanLoadState.busy ? " busy" : ""));
    };
    PlanningHooks().ValidateAllZubehoer = [&] { calls.push_back("zubehoer"); };
    PlanningHooks().RefreshCaption = [&] { calls.push_back("caption"); };
    ASSERT_EQ(LoadPlan(PlanLoadState, "fixture.tesk3", true), TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(calls, (std::vector<std::string>{"room1", "room2", "room3", "buttons3 busy", "zubehoer"}));
    EXPECT_FALSE(PlanLoadState.busy);
}

// ---- Header --------------------------------------------------------------------------------------------

TEST_F(PlanFile, TheRunningVersionAndThirtyNineOlderOnesAreAccepted) {
    for (const char* text :
         {"22.0.2.2", "22.0.2", "22.0.1", "21.0.3", "21.0.2", "21.0.1", "20.0.3", "20.0.2.2",
          "20.0.2",   "20.0.1", "19.0.3", "19.0.2", "19.0.1", "18.0.3", "18.0.2", "18.0.1",
          "17.0.3",   "17.0.2", "17.0.1", "16.0.3", "16.0.2", "16.0.1", "15.0.1", "14.0.5",
          "14.0.4",   "14.0.3", "14.0.2", "14.0.1", "13.0.3", "13.0.2", "13.0.1", "13.0.0",
          "12.0.4",   "12.0.3", "12.0.2", "12.0.1", "11.0.3", "11.0.2", "11.0.1", "11.0.0"})
        EXPECT_TRUE(PlanVersionAccepted(text)) << text;
    for (const char* text : {"22.0.2.3", "22.0.2.2 ", "22.0.3", "", "22.0.2.2.", " 22.0.2.2"})
        EXPECT_FALSE(PlanVersionAccepted(text)) << text;
    EXPECT_EQ(GetProgramVersion(), "22.0.2.2");
}

TEST_F(PlanFile, ARefusedHeaderShowsItsMessagesAndChangesNothing) {
    BuildRichPlan();
    const Bytes vorher = SavedBytes();
    const Bytes koerper = HandFile([](TFile& f) { return PlanSchreiben(f); });
    test::TempDir dir;
    for (const char* version : {"22.0.2.3", "22.0.2.2 ", "22.0.3", ""}) {
        const std::string datei = dir.File("alt.tesk3");
        Bytes bytes = HandFile([](TFile& f) { return PlanSchreiben(f); }, version);
        test::WriteFileBytes(datei, bytes);
        EXPECT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Abgelehnt) << version;
        EXPECT_EQ(TakeShown(), (std::vector<std::string>{kFalschesFormat, kFehlerBeimLaden})) << version;
        EXPECT_EQ(SavedBytes(), vorher) << version;
    }
    // A length byte of 40 whatever follows; on the RAM drive without the load message.
    Bytes lang = koerper;
    lang[0] = 40;
    EXPECT_EQ(LoadBytes(lang), TPlanLadeErgebnis::Abgelehnt);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kFalschesFormat});
    // A file of 39 bytes cannot hold a header: no format message.
    const std::string kurz = dir.File("kurz.tesk3");
    test::WriteFileBytes(kurz, Bytes(koerper.begin(), koerper.begin() + 39));
    EXPECT_EQ(LoadPlan(PlanLoadState, kurz, false), TPlanLadeErgebnis::Fehlgeschlagen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kFehlerBeimLaden});
    EXPECT_EQ(SavedBytes(), vorher);
    EXPECT_EQ(Kojen.Aktuell, 2);
}

TEST_F(PlanFile, AFileThatCannotBeOpenedShowsItsMessageOnDiskOnly) {
    EXPECT_EQ(LoadPlan(PlanLoadState, "/nowhere/plan.tesk3", false), TPlanLadeErgebnis::NichtGeoeffnet);
    EXPECT_FALSE(LoadPlanGelesen(TPlanLadeErgebnis::NichtGeoeffnet));
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kOeffnenFehlgeschlagen});
    EXPECT_EQ(LoadPlan(PlanLoadState, "9.undo", true), TPlanLadeErgebnis::Fehlgeschlagen);
    EXPECT_TRUE(TakeShown().empty());
}

// ---- Failing bodies ------------------------------------------------------------------------------------

TEST_F(PlanFile, AFailingBodyBringsBackThePlanOnScreenWithItsNameAndSlot) {
    BuildRichPlan();
    PlanFileName = "vorher.tesk3";
    const Bytes vorher = SavedBytes();
    test::TempDir dir;
    const std::string datei = dir.File("v3.tesk3");
    test::WriteFileBytes(datei, HandFile([](TFile& f) { return f.PutByte(3) && KojenSave(Kojen, f); }));
    EXPECT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Fehlgeschlagen);
    EXPECT_TRUE(LoadPlanGelesen(TPlanLadeErgebnis::Fehlgeschlagen));
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kFehlerBeimLaden});
    EXPECT_EQ(SavedBytes(), vorher);
    EXPECT_EQ(PlanFileName, "vorher.tesk3");
    EXPECT_EQ(Kojen.Aktuell, 2);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// A file read whole whose element cannot be built (a height cut of some 650 km puts its mesh beyond any
// room) is as damaged as a short one: the plan on screen comes back and no warning about elements shows.
TEST_F(PlanFile, AnElementWhoseMeshCannotBeBuiltFailsTheLoadAndBringsBackThePlan) {
    test::LogFileScope log;
    BuildRichPlan();
    PlanFileName = "vorher.tesk3";
    const Bytes vorher = SavedBytes();
    TMorvelElement& element = *Kojen.Koje[1].Ketten[1].Elements[2];
    const std::int32_t alt = element.HK_HK;
    element.HK_HK = 0x27000000;
    const Bytes kaputt = SavedBytes();
    element.HK_HK = alt;
    test::TempDir dir;
    const std::string datei = dir.File("weit.tesk3");
    test::WriteFileBytes(datei, kaputt);
    EXPECT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Fehlgeschlagen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kFehlerBeimLaden});
    EXPECT_EQ(log.Lines("LoadPlan: Range check error"), 1);
    EXPECT_EQ(SavedBytes(), vorher);
    EXPECT_EQ(PlanFileName, "vorher.tesk3");
    EXPECT_FALSE(PlanLoadState.busy);
    EXPECT_TRUE(test::PlanInvariantsHold());
    // The same bytes as an undo snapshot fail silently.
    EXPECT_EQ(LoadBytes(kaputt), TPlanLadeErgebnis::Fehlgeschlagen);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_EQ(SavedBytes(), vorher);
    EXPECT_FALSE(PlanLoadState.busy);
}

// The sample plan's first Zenta piece stored with a distance from the wall that no Integer holds (its
// cornice reckons the front line in whole millimetres): the file is damaged and fails as one, the plan on
// screen staying. A sound distance loads as stored.
TEST_F(PlanFile, ADistanceFromTheWallNoIntegerHoldsFailsTheLoadASoundOneLoadsAsStored) {
    ASSERT_EQ(LoadPlan(PlanLoadState, KV_SAMPLE_PLAN, false), TPlanLadeErgebnis::Geladen);
    const Bytes vorher = SavedBytes();
    const auto zenta = []() -> TMorvelElement& { return *Kojen.Koje[1].Ketten[3].Elements[1]; };
    ASSERT_EQ(zenta().Modellreihe, TMRZenta1);
    test::TempDir dir;
    const std::string datei = dir.File("abstand.tesk3");
    // The plan on screen with the piece at that distance, as a file.
    const auto mitAbstand = [&](float abstand) {
        const float z = zenta().posModyUser.Coord.z;
        zenta().posModyUser.Coord.z = abstand;
        const Bytes bytes = SavedBytes();
        zenta().posModyUser.Coord.z = z;
        test::WriteFileBytes(datei, bytes);
        return bytes;
    };
    for (const float kaputt : {3e9f, -3e9f, 5.8e13f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(kaputt);
        mitAbstand(kaputt);
        EXPECT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Fehlgeschlagen);
        EXPECT_EQ(TakeShown(), std::vector<std::string>{kFehlerBeimLaden});
        EXPECT_EQ(SavedBytes(), vorher);
    }
    for (const float gesund : {250.0f, -29999.0f}) {
        SCOPED_TRACE(gesund);
        const Bytes bytes = mitAbstand(gesund);
        ASSERT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Geladen);
        EXPECT_TRUE(TakeShown().empty());
        EXPECT_EQ(zenta().posModyUser.Coord.z, gesund);
        EXPECT_EQ(SavedBytes(), bytes);
    }
}

// The plan on screen comes back as it stood whatever failed: the same elements with the meshes the view
// has compiled (none rebuilt), one whose record cannot be written among them, the slot buttons, the name,
// the slot shown and the undo ring.
TEST_F(PlanFile, ADamagedFileOpenedOverAPlanLeavesThePlanItsElementsAndItsUndoAsTheyWere) {
    test::LogFileScope log;
    BuildRichPlan();
    test::TempDir dir;
    const auto datei = [&](const char* name, const Bytes& bytes) {
        test::WriteFileBytes(dir.File(name), bytes);
        return dir.File(name);
    };
    const Bytes voll = SavedBytes();
    // Slot 1 alone, with an element cut some 650 km high: read whole, but its mesh cannot be built.
    TMorvelElement& weit = *Kojen.Koje[1].Ketten[1].Elements[2];
    const std::int32_t hoehe = weit.HK_HK;
    weit.HK_HK = 0x27000000;
    Kojen.Anzahl = 1;
    const Bytes einRaum = SavedBytes();
    Kojen.Anzahl = 3;
    weit.HK_HK = hoehe;
    const std::string kaputt[] = {
        datei("kurz.tesk3", Bytes(voll.begin(), voll.begin() + static_cast<long>(voll.size() / 2))),
        datei("v3.tesk3", HandFile([](TFile& f) { return f.PutByte(3) && KojenSave(Kojen, f); })),
        datei("weit.tesk3", einRaum),
    };

    PlanerUndo.ResetUndo();
    PlanerUndo.AddElement();
    SpecialDiscount = 12;
    PlanFileName = "vorher.tesk3";
    auto fremd = std::make_unique<SchreibtNicht>(TMRFennor);
    fremd->indexID = 1;
    const TMorvelElement* const fremdAdresse = fremd.get();
    Kojen.Koje[2].Ketten[2].Elements[2] = std::move(fremd);
    KojenBuildMeshes();
    const auto elemente = ElementeMitMeshes();
    const std::vector<test::ElementAbbild> abbild = test::PlanAbbild();
    const auto undo = std::tuple(PlanerUndo.itsActUndo, PlanerUndo.itsUndoCount, PlanerUndo.itsRedoCount);
    std::int32_t knoepfe = 0;
    PlanningHooks().UpdateKojenButtons = [&](std::int32_t n) { knoepfe = n; };

    for (const std::string& name : kaputt) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LoadPlan(PlanLoadState, name, false), TPlanLadeErgebnis::Fehlgeschlagen);
        EXPECT_EQ(TakeShown(), std::vector<std::string>{kFehlerBeimLaden});
        EXPECT_EQ(ElementeMitMeshes(), elemente);
        EXPECT_EQ(test::PlanAbbild(), abbild);
        EXPECT_EQ(Kojen.Koje[2].Ketten[2].Elements[2].get(), fremdAdresse);
        EXPECT_EQ(SpecialDiscount, 12);
        EXPECT_EQ(PlanFileName, "vorher.tesk3");
        EXPECT_EQ(Kojen.Aktuell, 2);
        EXPECT_EQ(knoepfe, 3);
        EXPECT_FALSE(PlanLoadState.busy);
        EXPECT_EQ(std::tuple(PlanerUndo.itsActUndo, PlanerUndo.itsUndoCount, PlanerUndo.itsRedoCount), undo);
    }
    // The undo still goes back to the plan before the change.
    EXPECT_TRUE(PlanerUndo.TakeBackLastAction());
    EXPECT_EQ(SavedBytes(), voll);
}

TEST_F(PlanFile, AMemoOfAnUnknownVersionIsLoggedAndFailsTheLoad) {
    test::LogFileScope log;
    const Bytes vorher = SavedBytes();
    MemoArtikelliste = "bleibt";
    const Bytes datei = HandFile([](TFile& f) {
        return f.PutByte(kPlanBodyVersion) && KojenSave(Kojen, f) && KomissionSave(Komission, f) &&
               f.PutInteger(0) && KameraSlotsSave(f) && f.PutInteger(3);
    });
    EXPECT_EQ(LoadBytes(datei), TPlanLadeErgebnis::Fehlgeschlagen);
    EXPECT_EQ(log.Lines("Unsupported version in load_Memotext_Artikelliste: 3"), 1);
    EXPECT_EQ(MemoArtikelliste, "bleibt");
    EXPECT_TRUE(TakeShown().empty());
}

// Plan files whose counts lie: the slot count, the chains of a slot, a chain's number and its elements.
TEST_F(PlanFile, HostileCountsFailCleanlyAndLeaveThePlanAsItWas) {
    BuildRichPlan();
    const Bytes vorher = SavedBytes();
    const auto koje = [](std::vector<std::int32_t> zahlen) {
        return [zahlen](TFile& f) {
            if (!f.PutByte(kPlanBodyVersion) || !f.PutByte(kKojenBlockVersion) || !f.PutByte(1) ||
                !f.PutByte(kKojeBlockVersion))
                return false;
            for (const std::int32_t z : zahlen)
                if (!f.PutInteger(z)) return false;
            return true;
        };
    };
    // A chain number and the chain block up to its element count.
    const auto kette = [](std::int32_t nr, std::int32_t elementCount) {
        return [=](TFile& f) {
            TKette leer;
            return f.PutInteger(nr) && f.PutByte(kKetteBlockVersion) && f.PutBool(true) && f.PutBool(false) &&
                   f.PutInteger(0) && SaveModellReihe(f, TMRFennor) && Save3DObject(f, leer.position) &&
                   f.PutInteger(nr) && KranzObjectSave(leer.Kranz, f) && f.PutInteger(elementCount);
        };
    };
    const auto eineKette = [&](std::int32_t nr, std::int32_t elementCount) {
        return [=](TFile& f) { return koje({1})(f) && kette(nr, elementCount)(f); };
    };
    std::vector<Bytes> feindlich;
    for (const std::uint8_t anzahl : {0, 4, 255})
        feindlich.push_back(HandFile([anzahl](TFile& f) {
            return f.PutByte(kPlanBodyVersion) && f.PutByte(kKojenBlockVersion) && f.PutByte(anzahl) &&
                   KojeSave(Kojen.Koje[1], f) && KojeSave(Kojen.Koje[2], f) && KojeSave(Kojen.Koje[3], f) &&
                   KojeSave(Kojen.Koje[1], f);
        }));
    for (const std::int32_t n : {-1, 0x7FFFFFFF, 51}) feindlich.push_back(HandFile(koje({n})));
    for (const std::int32_t nr : {-1, 51}) feindlich.push_back(HandFile(eineKette(nr, 0)));
    for (const std::int32_t count : {-1, 51}) feindlich.push_back(HandFile(eineKette(1, count)));
    // Chain 1 twice, each block whole.
    feindlich.push_back(HandFile([&](TFile& f) {
        const auto rest = [&] {
            return f.PutInteger(1) && RaumAbstandSave(TRaumAbstand{}, f) &&
                   KettenFehlerSetSave(f, TKettenFehlerSet{});
        };
        return koje({2})(f) && kette(1, 0)(f) && rest() && kette(1, 0)(f) && rest() && RaumSave(TRaum{}, f) &&
               f.PutInteger(1);
    }));
    // A string count far beyond the file.
    feindlich.push_back(HandFile([&](TFile& f) {
        return eineKette(1, 1)(f) && SaveModellReihe(f, TMRFennor) && f.PutInteger(0x7FFFFFFF) &&
               f.PutWord('A');
    }));
    for (std::size_t i = 0; i < feindlich.size(); ++i) {
        EXPECT_EQ(LoadBytes(feindlich[i]), TPlanLadeErgebnis::Fehlgeschlagen) << "case " << i;
        EXPECT_EQ(SavedBytes(), vorher) << "case " << i;
    }
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(PlanFile, PrefixesOfTheRichPlanFailAndLeaveThePlanByteIdentical) {
    BuildRichPlan();
    const Bytes voll = SavedBytes();
    const Bytes vorher = voll;
    // Every prefix through the slot and first chain headers, then every 19th (each load builds and frees
    // two plans' elements; the fuzz target takes the rest). The shorter ones are refused before anything
    // is touched.
    for (std::size_t n = 0; n < voll.size(); n += n < 400 ? 1 : 19) {
        ASSERT_EQ(LoadBytes(Bytes(voll.begin(), voll.begin() + static_cast<long>(n))),
                  TPlanLadeErgebnis::Fehlgeschlagen)
            << n;
        if (n % 10 == 0) ASSERT_EQ(SavedBytes(), vorher) << n;
    }
    EXPECT_EQ(SavedBytes(), vorher);
    EXPECT_TRUE(TakeShown().empty());
}

// A new plan that does not keep the commission keeps its delivery date only.
TEST_F(PlanFile, ANewPlanEmptiesTheCommissionButTheDeliveryDateAndTheFileTexts) {
    BuildRichPlan();
    PlanFileName = "alt.tesk3";
    NewPlan(false);
    for (std::int32_t i = 1; i <= 6; ++i) EXPECT_EQ(Komission.Text[i], "") << i;
    EXPECT_NE(Komission.Text[7], "");
    EXPECT_EQ(MemoArtikelliste, "");
    EXPECT_EQ(SpecialDiscount, 0);
    EXPECT_EQ(PlanFileName, "");
    EXPECT_TRUE(test::PlanAbbild().empty());
    Komission.Text[1] = "bleibt";
    NewPlan(true);
    EXPECT_EQ(Komission.Text[1], "bleibt");
}

// ---- Saving ----------------------------------------------------------------------------------------------

TEST_F(PlanFile, ASaveThatCannotReplaceTheOldFileLeavesItByteIdentical) {
    test::LogFileScope log;
    BuildRichPlan();
    test::TempDir dir;
    const std::string datei = dir.File("plan.tesk3");
    test::WriteFileBytes(datei, Bytes{1, 2, 3});
    const auto unveraendert = [&] { return test::ReadFileBytes(datei) == Bytes{1, 2, 3}; };

    // The save's message names the file and the reason below it, and the log keeps the reason.
    const auto grund = [](const std::string& name, const std::string& warum) {
        return "cannot write " + name + ": " + warum;
    };
    const auto gespeichert = [&](const std::string& warum) {
        return std::string(kFehlerBeimSpeichern) + "\n" + warum;
    };
    const std::string neu = dir.File("neu.tesk3");

    ::chmod(datei.c_str(), 0444);
    std::string error;
    EXPECT_FALSE(SavePlan(datei, false, &error));
    EXPECT_EQ(error, grund(datei, "Permission denied"));
    EXPECT_EQ(TakeShown(), (std::vector<std::string>{kOeffnenFehlgeschlagen, gespeichert(error)}));
    EXPECT_EQ(log.TakeLines("SavePlan: " + error), 1);
    EXPECT_EQ(PlanFileName, kFehlerBeimSpeichern);
    EXPECT_TRUE(unveraendert());
    ::chmod(datei.c_str(), 0644);

    ::chmod(dir.Path().c_str(), 0555);
    EXPECT_FALSE(SavePlan(datei, false));
    EXPECT_FALSE(SavePlan(neu, false));
    EXPECT_EQ(TakeShown(), (std::vector<std::string>{
                               kOeffnenFehlgeschlagen, gespeichert(grund(datei, "Permission denied")),
                               kOeffnenFehlgeschlagen, gespeichert(grund(neu, "Permission denied"))}));
    EXPECT_TRUE(unveraendert());
    ::chmod(dir.Path().c_str(), 0755);

    auto element = std::make_unique<SchreibtNicht>(TMRFennor);
    element->indexID = 1;
    Kojen.Koje[2].Ketten[2].Elements[2] = std::move(element);
    EXPECT_FALSE(SavePlan(datei, false));
    const std::string unfertig = grund(datei, "the plan could not be put together");
    EXPECT_EQ(TakeShown(), std::vector<std::string>{gespeichert(unfertig)});
    EXPECT_EQ(log.TakeLines("SavePlan: " + unfertig), 1);
    EXPECT_TRUE(unveraendert());
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"plan.tesk3"});
}

// The plan a save puts together is read back as Open reads it before it replaces the old file: one that does
// not read (here its Fennor pieces come back as elements that cannot read their records) leaves the file
// byte for byte, says "Fehler beim Speichern" and keeps the plan on screen as it stood, its pieces, meshes
// and marks. The same plan saves once it reads.
TEST_F(PlanFile, ASaveWhosePlanDoesNotReadBackLeavesTheOldFileAndThePlan) {
    test::LogFileScope log;
    BuildRichPlan();
    KojenBuildMeshes();
    test::TempDir dir;
    const std::string datei = dir.File("plan.tesk3");
    test::WriteFileBytes(datei, Bytes{1, 2, 3});
    MarkedListSet(test::Ref(1, 4, 1));
    MarkedListAdd(test::Ref(1, 1, 2));
    const TMarkedElements markiert = MarkedElements;
    const test::PlanStand vorher = test::PlanJetzt();
    const std::vector<test::ElementAbbild> abbild = test::PlanAbbild();
    const TMorvelElement* const fennor = Kojen.Koje[2].Ketten[2].Elements[1].get();
    const TMeshData2* const mesh = fennor->ElementMesh.get();
    ElementsChangedOnLoad = true;

    const ElementCreator echt = RegisterElementCreator(TElementKlasse::Fennor,
                                                       [](const TElement&, std::int32_t index, std::int32_t,
                                                          std::int32_t) -> std::unique_ptr<TMorvelElement> {
                                                           auto e = std::make_unique<LiestNicht>(TMRFennor);
                                                           e->indexID = index;
                                                           return e;
                                                       });
    std::string error;
    EXPECT_FALSE(SavePlan(datei, false, &error));
    const std::string grund = "cannot write " + datei + ": the plan written does not read back";
    EXPECT_EQ(error, grund);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{std::string(kFehlerBeimSpeichern) + "\n" + grund});
    EXPECT_EQ(log.TakeLines("SavePlan: " + grund), 1);
    EXPECT_EQ(PlanFileName, kFehlerBeimSpeichern);
    EXPECT_EQ(test::ReadFileBytes(datei), (Bytes{1, 2, 3}));
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"plan.tesk3"});
    EXPECT_EQ(test::PlanJetzt().datei, vorher.datei);
    EXPECT_EQ(test::PlanAbbild(), abbild);
    EXPECT_EQ(Kojen.Koje[2].Ketten[2].Elements[1].get(), fennor);
    EXPECT_EQ(fennor->ElementMesh.get(), mesh);
    ASSERT_EQ(MarkedElements.Count, markiert.Count);
    for (std::int32_t i = 1; i <= markiert.Count; ++i)
        EXPECT_EQ(MarkedElements.Elements[i], markiert.Elements[i]) << i;
    EXPECT_TRUE(ElementsChangedOnLoad);
    EXPECT_TRUE(test::PlanInvariantsHold());

    RegisterElementCreator(TElementKlasse::Fennor, echt);
    EXPECT_TRUE(SavePlan(datei, false));
    EXPECT_EQ(test::ReadFileBytes(datei), vorher.datei);
    EXPECT_EQ(PlanFileName, datei);
    EXPECT_TRUE(TakeShown().empty());
}

// A save reads its plan back with nothing shown: the marked pieces' wall distances, the alignment buttons,
// the rows and the sizes shown are not told of the plan read back nor of the marks it sets aside.
TEST_F(PlanFile, ASaveReadsItsPlanBackWithoutAWordToTheDisplay) {
    BuildRichPlan();
    KojenBuildMeshes();
    MarkedListSet(test::Ref(1, 4, 1));
    std::vector<std::string> gezeigt;
    const auto merke = [&gezeigt](const char* was) { return [&gezeigt, was] { gezeigt.emplace_back(was); }; };
    PlanningHooks().UpdateRestMassAnzeige = merke("wall distances");
    PlanningHooks().Group_Align_Enabled = [&gezeigt](bool) { gezeigt.emplace_back("alignment buttons"); };
    ElementsHooks().UpdateRestMassAnzeige = merke("wall distances (marks)");
    ElementsHooks().UpdateList = merke("rows");
    ElementsHooks().UpdateSpins = merke("sizes");
    const TMarkedElements markiert = MarkedElements;
    test::TempDir dir;
    ASSERT_TRUE(SavePlan(dir.File("plan.tesk3"), false));
    EXPECT_EQ(gezeigt, std::vector<std::string>{});
    ASSERT_EQ(MarkedElements.Count, markiert.Count);
    EXPECT_EQ(MarkedElements.Elements[1], markiert.Elements[1]);
}

}  // namespace
}  // namespace kv
