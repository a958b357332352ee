// Feeds arbitrary bytes to the plan loader as an undo snapshot on the RAM drive, over the sample catalogue
// and the real element classes. A file that loads must save, load back what it saved, and save the same
// bytes again; one that fails must leave the plan that was there byte for byte.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "base/tfile_buffer.h"
#include "catalogue/catalogue_source.h"
#include "catalogue/data_mem.h"
#include "elements/core/element_classes.h"
#include "fuzz/block_fuzz.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "platform/message_box.h"
#include "storage/ram_drive.h"
#include "support/log_nowhere.h"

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

bool Setup() {
    static StilleBoxen boxen;
    kv::platform::SetMessageBoxes(&boxen);
    kv::RamDriveModuleInit();
    std::ifstream in(KV_SAMPLE_DIR "/catalogue.txt");
    std::stringstream text;
    text << in.rdbuf();
    kv::DataMemContents contents;
    std::string error;
    if (!kv::BuildCatalogueFromSource(text.str(), contents, error)) __builtin_trap();
    kv::DataMemPublish(std::move(contents));
    kv::RegisterElementClasses();
    kv::KojenInit();
    return true;
}

}  // namespace

// The log is sent nowhere: no input's lines reach a file or the terminal.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::test::SendLogNowhere();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    const kv::fuzz::Bytes vorher = PlanBytes();
    kv::fuzz::Put("fuzz.undo", kv::fuzz::Bytes(data, data + size));
    if (kv::LoadPlan(kv::PlanLoadState, "fuzz.undo", true) != kv::TPlanLadeErgebnis::Geladen) {
        if (PlanBytes() != vorher) __builtin_trap();
        return 0;
    }
    const kv::fuzz::Bytes einmal = PlanBytes();
    kv::fuzz::Put("fuzz2.undo", einmal);
    if (kv::LoadPlan(kv::PlanLoadState, "fuzz2.undo", true) != kv::TPlanLadeErgebnis::Geladen)
        __builtin_trap();
    if (PlanBytes() != einmal) __builtin_trap();
    return 0;
}
