// Feeds arbitrary bytes to the readers of the plan's stored blocks: the room, the cornice, a lamp list, a
// chain's wall distances and its error set. The first byte chooses the block; the rest is the stored form.
// A block that reads must save, read back what it saved, and save the same bytes again.
#include <cstddef>
#include <cstdint>

#include "fuzz/block_fuzz.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/chains/raum_abstand.h"
#include "planning/kranz/kranz_record.h"
#include "planning/kranz/lampen_pos.h"
#include "storage/room_record.h"
#include "storage/storage_hooks.h"
#include "support/log_nowhere.h"

namespace {

using kv::fuzz::Block;
using kv::fuzz::Through;

// Without a catalogue no stored cornice article is found again; the cornice is saved without them.
bool Kranz(kv::TFile& in, kv::TFile& out) {
    kv::TKranzObject kranz;
    bool notFound = false;
    return kv::KranzObjectLoad(kranz, in, notFound) && kv::KranzObjectSave(kranz, out);
}

bool FehlerSet(kv::TFile& in, kv::TFile& out) {
    kv::TKettenFehlerSet set;
    return kv::KettenFehlerSetLoad(in, set) && kv::KettenFehlerSetSave(out, set);
}

constexpr Block kBlocks[] = {
    {"TRaum", Through<kv::TRaum, kv::RaumLoad, kv::RaumSave>},
    {"TKranzObject", Kranz},
    {"TLampenPos", Through<kv::TLampenPos, kv::LampenPosLoad, kv::LampenPosSave>},
    {"TRaumAbstand", Through<kv::TRaumAbstand, kv::RaumAbstandLoad, kv::RaumAbstandSave>},
    {"TKettenFehlerSet", FehlerSet},
};

}  // namespace

// The log is sent nowhere: no input's lines reach a file or the terminal.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::test::SendLogNowhere();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fresh stand-in texture table for each input: the room's picture names register in it.
    kv::ResetStorageHooks();
    return kv::fuzz::RunBlockInput(kBlocks, data, size);
}
