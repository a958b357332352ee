// The chain errors: their message and their stored set.
#include "planning/chains/ketten_fehler.h"

#include "base/tfile.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "platform/desktop/message_box.h"

namespace kv {

namespace {

constexpr std::uint8_t kSetVersion = 5;
// The Booleans each version of the block holds (version v at v - 1).
constexpr std::array<int, kSetVersion> kBooleansOfVersion = {2, 22, 23, 24, 26};
static_assert(kBooleansOfVersion.back() == kKettenFehlerCount &&
              kKettenFehlerTexteRows == kKettenFehlerCount);

// The error the n-th Boolean (from 0) of a block version stands for: version 2 was written before
// TKFZentaDTSTKombination existed.
constexpr TKettenFehler StoredFehler(std::uint8_t version, int n) {
    const int zentaDTST = static_cast<int>(TKettenFehler::TKFZentaDTSTKombination);
    return static_cast<TKettenFehler>(version == 2 && n >= zentaDTST ? n + 1 : n);
}

}  // namespace

std::string KettenFehlerText(TKettenFehlerSet set) {
    const auto text = [](TKettenFehler f) { return CodeText(kKettenFehlerTexte, static_cast<int>(f)); };
    if (set.Contains(TKettenFehler::TKFRaummasse)) return text(TKettenFehler::TKFRaummasse);
    std::string joined;
    for (const TKettenFehler f : kKettenFehlerAnzeigeFolge)
        if (set.Contains(f)) joined += text(f);
    return joined;
}

void ShowKettenFehler(TKettenFehlerSet set) {
    const std::string text = KettenFehlerText(set);
    if (!text.empty()) platform::ShowMessage("", text, platform::MsgButtons::Ok);
}

bool KettenFehlerSetLoad(TFile& file, TKettenFehlerSet& set) {
    set = TKettenFehlerSet{};
    const std::uint8_t version = file.GetVersionsNummer();
    if (version < 1 || version > kSetVersion) return false;
    for (int n = 0; n < kBooleansOfVersion[version - 1]; ++n) {
        bool in = false;
        if (!file.GetBool(in)) return false;
        if (in) set.Include(StoredFehler(version, n));
    }
    return true;
}

bool KettenFehlerSetSave(TFile& file, TKettenFehlerSet set) {
    if (!file.PutByte(kSetVersion)) return false;
    for (int n = 0; n < kKettenFehlerCount; ++n)
        if (!file.PutBool(set.Contains(static_cast<TKettenFehler>(n)))) return false;
    return true;
}

}  // namespace kv
