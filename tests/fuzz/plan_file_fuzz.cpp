// Feeds arbitrary bytes to the plan loader as an undo snapshot on the RAM drive, with the subsystems started
// as every tool starts them and the sample catalogue: the load goes on into the room build of every slot,
// as an Open does, so the walls, corners, sloped ceilings and partition walls a file holds are built too.
// A file that loads must save, load back what it saved, and save the same bytes again; then every room it
// holds goes through the chain check of its chains, as the article list runs it, and its floor plan is
// drawn as the 2D window opens on it, so what a loaded room cannot be reckoned with fails the input. One
// that fails to load must leave the plan that was there byte for byte.
// The subsystems and the catalogue are set up once per process; every input starts from the same plan
// (a failed load restores it itself; after one that loaded, only what a load sets is put back), so no
// input pays for the one before it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/subsystems.h"
#include "base/tfile_buffer.h"
#include "catalogue/file/data_mem.h"
#include "elements/core/marked_elements.h"
#include "fuzz/block_fuzz.h"
#include "output/plan2d/form2d_rules.h"
#include "output/plan2d/grundriss.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "platform/desktop/message_box.h"
#include "storage/database.h"
#include "storage/rep_file.h"
#include "support/log_nowhere.h"
#include "support/null_canvas.h"

namespace {

// No window: every message is answered at once.
class StilleBoxen final : public kv::platform::MessageBoxes {
public:
    kv::platform::MsgResult Show(const std::string&, const std::string&, kv::platform::MsgButtons) override {
        return kv::platform::MsgResult::Ok;
    }
};

kv::fuzz::Bytes PlanBytes() {
    kv::TFile_Buffer f;
    f.OpenForWrite();
    if (!kv::PlanSchreiben(f)) __builtin_trap();
    return f.bytes;
}

// The plan every input starts from: the empty slots of a fresh start with the room of slot 1 built, as a
// file and as the records a load sets besides the plan slots.
struct Ausgang {
    kv::fuzz::Bytes plan;
    kv::TKomission komission;
    std::int32_t rabatt = 0;
    kv::TKameraSlots kameras;
    std::string memo;
    decltype(kv::TextObjekt) texte;
};
Ausgang& Ausgangsplan() {
    static Ausgang ausgang;
    return ausgang;
}

// Back to the plan every input starts from: only what a load sets.
void Zuruecksetzen() {
    const Ausgang& a = Ausgangsplan();
    kv::MarkedListClear();
    kv::KojenClearAll();
    kv::KojenInit();
    kv::KojenBuildRoomMeshes();
    kv::Komission = a.komission;
    kv::SpecialDiscount = a.rabatt;
    kv::KameraSlots = a.kameras;
    kv::MemoArtikelliste = a.memo;
    kv::TextObjekt = a.texte;
}

// Every room of the plan loaded: its chains checked, and its floor plan drawn where the 2D window shows it
// first, onto a canvas that keeps nothing.
void RaeumePruefenUndZeichnen() {
    static kv::test::NullCanvas leinwand;
    for (std::int32_t s = 1; s <= kv::Kojen.Anzahl; ++s) {
        kv::KojeCheckChains(kv::Kojen.Koje[s]);
        kv::Kojen.Aktuell = static_cast<std::uint8_t>(s);
        kv::TForm2DRules fenster;
        fenster.FormShow();
        kv::TForm2DP context;
        kv::DrawGrundriss(
            context, leinwand,
            {fenster.paintboxOffset, fenster.itsScale, fenster.PaintBoxWidth(), fenster.PaintBoxHeight()},
            true);
    }
}

bool Setup() {
    static StilleBoxen boxen;
    kv::platform::SetMessageBoxes(&boxen);
    // As plantool starts: the scene's room builder is the load's, the chain services and every builder
    // are the planner's.
    kv::StartSubsystems(kv::SzenenArt::Ohne, kv::TLogDatei::Keine);
    const std::filesystem::path katalog(KV_SAMPLE_CATALOGUE);
    kv::RepositoryFolder = katalog.parent_path().string() + "/";
    kv::DataFileName = katalog.filename().string();
    if (!kv::DataMemLoad()) __builtin_trap();
    // The slots anew with the default room of the options, which start after the modules.
    kv::KojenInit();
    kv::KojenBuildRoomMeshes();
    Ausgangsplan() = {PlanBytes(),     kv::Komission,        kv::SpecialDiscount,
                      kv::KameraSlots, kv::MemoArtikelliste, kv::TextObjekt};
    kv::fuzz::Put("fuzz.undo", {});
    kv::fuzz::Put("fuzz2.undo", {});
    return true;
}

}  // namespace

// The log is sent nowhere: no input's lines reach a file or the terminal.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::test::SendLogNowhere();
    return 0;
}

// The input's files on the RAM drive are emptied again at the end, so that an input frees what it took
// (libFuzzer runs an input a second time to look for leaks whenever it did not).
struct Aufraeumen {
    ~Aufraeumen() {
        kv::fuzz::Put("fuzz.undo", {});
        kv::fuzz::Put("fuzz2.undo", {});
    }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    const Aufraeumen aufraeumen;
    kv::fuzz::Put("fuzz.undo", {data, size});
    if (kv::LoadPlan(kv::PlanLoadState, "fuzz.undo", true) != kv::TPlanLadeErgebnis::Geladen) {
        if (PlanBytes() != Ausgangsplan().plan) __builtin_trap();
        return 0;
    }
    const kv::fuzz::Bytes einmal = PlanBytes();
    kv::fuzz::Put("fuzz2.undo", einmal);
    if (kv::LoadPlan(kv::PlanLoadState, "fuzz2.undo", true) != kv::TPlanLadeErgebnis::Geladen)
        __builtin_trap();
    if (PlanBytes() != einmal) __builtin_trap();
    RaeumePruefenUndZeichnen();
    Zuruecksetzen();
    if (PlanBytes() != Ausgangsplan().plan) __builtin_trap();
    return 0;
}
