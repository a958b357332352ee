// Arbitrary bytes as the text of the text plan window, checked over the sample catalogue with every
// question answered No, and the information of some caret lines: nothing may crash, every message is one
// of the window's, and the plan on screen stays byte for byte as it was.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/tfile_buffer.h"
#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "elements/wiring/element_classes.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "platform/desktop/message_box.h"
#include "storage/ram_drive.h"
#include "support/log_nowhere.h"
#include "ui/model/plan/text_plan.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

class NeinBoxen final : public kv::platform::MessageBoxes {
public:
    kv::platform::MsgResult Show(const std::string&, const std::string&, kv::platform::MsgButtons) override {
        return kv::platform::MsgResult::No;
    }
};

std::vector<std::uint8_t> PlanBytes() {
    kv::TFile_Buffer f;
    f.OpenForWrite();
    Check(kv::PlanSchreiben(f));
    return f.bytes;
}

bool Setup() {
    static NeinBoxen boxen;
    kv::platform::SetMessageBoxes(&boxen);
    kv::RamDriveModuleInit();
    std::ifstream in(KV_SAMPLE_DIR "/catalogue.txt");
    std::stringstream text;
    text << in.rdbuf();
    kv::DataMemContents contents;
    std::string error;
    Check(kv::BuildCatalogueFromSource(text.str(), contents, error));
    kv::DataMemPublish(std::move(contents));
    kv::RegisterElementClasses();
    kv::KojenInit();
    return true;
}

bool IsCheckMessage(const std::string& text) {
    using T = kv::TParsewinText;
    for (const T t : {T::UnbekannterArtikel, T::ZeilenendeFrueher, T::ZuWenigeParameter,
                      T::ZubehoerPasstNicht, T::SonderNichtVorgesehen, T::SonderGroesse})
        if (text == kv::ParsewinText(t)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::test::SendLogNowhere();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    const std::vector<std::uint8_t> vorher = PlanBytes();
    const std::vector<std::string> lines =
        kv::TextPlanZeilen(std::string_view(reinterpret_cast<const char*>(data), size));
    const kv::TTextPlanErgebnis e = kv::ProcessTextPlan(lines, false);
    if (e.ok) {
        Check(!e.failed && !e.meldung);
    } else {
        Check(e.failed && *e.failed >= 0 && *e.failed < static_cast<std::int32_t>(lines.size()));
        Check(e.meldung && IsCheckMessage(*e.meldung));
    }
    // The first lines and the failed one, as the caret would stand on them.
    for (std::size_t n = 0; n < lines.size() && n < 4; ++n)
        kv::ShowCaretLineInfo(lines, static_cast<std::int32_t>(n));
    if (e.failed) kv::ShowCaretLineInfo(lines, *e.failed);
    Check(PlanBytes() == vorher);
    return 0;
}
