// Lamp position lists and their stored blocks.
#include "planning/kranz/lampen_pos.h"

#include "base/sys.h"
#include "base/tfile.h"

namespace kv {

namespace {

// Fills lamp position lists, which are counted from 1 and have a fixed capacity, and stores them
// as nested blocks: the list, each entry and the entry's kind, every one with its own version. The
// adding functions all end in LampenPosAddEntry, so the capacity check stands in one place. Loads
// also accept the older entry and kind versions, while saves write the newest.
constexpr std::uint8_t kListVersion = 1;
constexpr std::uint8_t kEntryVersion = 2;
constexpr std::uint8_t kArtVersion = 2;

// The highest lamp kind each version of the kind block holds.
constexpr std::int32_t MaxLampenArt(std::uint8_t version) {
    // The -1 of an unknown version makes LampenArtLoad fail before it reads a value. A stored 4 is
    // refused in version 1 but accepted in version 2.
    return version == 1 ? 3 : version == 2 ? static_cast<std::int32_t>(TLampenArt::AufSeitenwand) : -1;
}

bool EntryLoad(TLampenPosEintrag& entry, TFile& file) {
    const std::uint8_t version = file.GetVersionsNummer();
    if (version == 1) {
        // The file has no Kennung here, so 0 replaces whatever a reused entry held.
        entry.Kennung = 0;
        return file.GetDouble(entry.Position) && LampenArtLoad(entry.Art, file);
    }
    return version == kEntryVersion && file.GetDouble(entry.Position) && file.GetInteger(entry.Kennung) &&
           LampenArtLoad(entry.Art, file);
}

bool EntrySave(const TLampenPosEintrag& entry, TFile& file) {
    return file.PutByte(kEntryVersion) && file.PutDouble(entry.Position) && file.PutInteger(entry.Kennung) &&
           LampenArtSave(entry.Art, file);
}

}  // namespace

void LampenPosClear(TLampenPos& list) {
    list.Anzahl = 0;
}

void LampenPosAddEntry(TLampenPos& list, const TLampenPosEintrag& entry) {
    // A full list drops the entry and tells only the log: appending 3 entries to a list of 39 adds
    // one and logs twice.
    if (list.Anzahl >= kMaxLampenPos) {
        SysLog(Sys, "ULampenPos.TLampenPos.AddEntry: Zu viele Lampenpositionen!");
        return;
    }
    ++list.Anzahl;
    list.Eintrag[list.Anzahl] = entry;
}

void LampenPosAdd(TLampenPos& list, TLampenArt art, double position) {
    LampenPosAddEntry(list, {position, 0, art});
}

void LampenPosAppend(TLampenPos& list, const TLampenPos& source, std::int32_t kennung) {
    for (std::int32_t n = 1; n <= source.Anzahl; ++n) {
        // Working on a copy leaves the source's own Kennung unchanged.
        TLampenPosEintrag entry = source.Eintrag[n];
        entry.Kennung = kennung;
        LampenPosAddEntry(list, entry);
    }
}

bool LampenArtLoad(TLampenArt& art, TFile& file) {
    const std::int32_t max = MaxLampenArt(file.GetVersionsNummer());
    std::int32_t value = 0;
    if (max < 0 || !file.GetInteger(value) || value < 0 || value > max) return false;
    art = static_cast<TLampenArt>(value);
    return true;
}

bool LampenArtSave(TLampenArt art, TFile& file) {
    return file.SaveEnumBlock(kArtVersion, static_cast<std::int32_t>(art));
}

bool LampenPosLoad(TLampenPos& list, TFile& file) {
    std::int32_t count = 0;
    if (file.GetVersionsNummer() != kListVersion || !file.GetInteger(count) || count < 0 ||
        count > kMaxLampenPos)
        return false;
    list.Anzahl = count;
    for (std::int32_t n = 1; n <= count; ++n)
        if (!EntryLoad(list.Eintrag[n], file)) return false;
    return true;
}

bool LampenPosSave(const TLampenPos& list, TFile& file) {
    if (!file.PutByte(kListVersion) || !file.PutInteger(list.Anzahl)) return false;
    for (std::int32_t n = 1; n <= list.Anzahl; ++n)
        if (!EntrySave(list.Eintrag[n], file)) return false;
    return true;
}

}  // namespace kv
