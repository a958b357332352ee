// The accessory list of an element: adding, removing and copying entries, and its stored block.
#include "elements/core/zub_basis.h"

#include <utility>

#include "base/runtime_error.h"
#include "base/text_encoding.h"
#include "base/tfile.h"

namespace kv {

namespace {

// The fields of one entry in the order a block of that version holds them.
bool LoadEntry(CZubEntry& entry, TFile& f, std::uint8_t version) {
    // The tests follow the byte order of the block, not the order of the versions: the series of
    // version 4 stands before the polygon range. A field that an older block lacks keeps the
    // entry's default.
    if (version >= 4 && !LoadModellReihe(f, entry.Modellreihe)) return false;
    if (!f.GetInteger(entry.polyNrFirst) || !f.GetInteger(entry.PolyNrLast)) return false;
    if (version >= 3 && !f.GetInteger(entry.yPos)) return false;
    return version < 2 || BoundingboxLoad(entry.boundingbox, f);
}

}  // namespace

void CZubEntry::GetCopy(const CZubEntry* woher) {
    if (woher == nullptr) {
        zIndex = 0;
        return;
    }
    *this = *woher;
}

bool CZubBasis::load(TFile& f) {
    DeleteAllZub();
    const std::uint8_t version = f.GetVersionsNummer();
    if (version < 1 || version > kZubBasisVersion) return false;
    std::int32_t count = 0;
    if (!f.GetInteger(count)) return false;
    // A count the list cannot hold is a damaged block, not a range error.
    if (count < 0 || count > kMaxZubs) return false;
    // After the first failed field the loop goes on without reading, so places 1 to count are all
    // filled and Entry and DeleteZubOhneIndex meet no null. With a count of 5 and a failure in
    // entry 3, entries 4 and 5 stay at their defaults.
    bool sound = true;
    for (std::int32_t i = 1; i <= count; ++i) {
        zubs[i] = std::make_unique<CZubEntry>();
        zubCount = i;
        if (sound) sound = LoadEntry(*zubs[i], f, version);
    }
    return sound;
}

bool CZubBasis::save(TFile& f) const {
    if (!f.PutByte(kZubBasisVersion) || !f.PutInteger(zubCount)) return false;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        const CZubEntry& entry = Entry(i);
        if (!SaveModellReihe(f, entry.Modellreihe) || !f.PutInteger(entry.polyNrFirst) ||
            !f.PutInteger(entry.PolyNrLast) || !f.PutInteger(entry.yPos) ||
            !BoundingboxSave(entry.boundingbox, f))
            return false;
    }
    return true;
}

void CZubBasis::GetCopy(const CZubBasis* woher) {
    if (woher == this) return;  // a copy of itself is itself, not an emptied list
    DeleteAllZub();
    if (woher == nullptr) return;
    for (std::int32_t i = 1; i <= woher->zubCount; ++i) {
        zubs[i] = std::make_unique<CZubEntry>();
        zubs[i]->GetCopy(woher->zubs[i].get());
    }
    zubCount = woher->zubCount;
}

void CZubBasis::AddZub(std::int32_t was, std::int32_t wieviel, TModellReihe modelreihe) {
    AddZub(was, wieviel, -1, modelreihe);
}

void CZubBasis::AddZub(std::int32_t was, std::int32_t wieviel, std::int32_t yPos, TModellReihe modelreihe) {
    // A wieviel of 0 or less adds nothing. With 38 entries and a wieviel of 5 the loop adds two
    // and stops at 40.
    for (std::int32_t n = 0; n < wieviel && zubCount < kMaxZubs; ++n) {
        auto entry = std::make_unique<CZubEntry>();
        entry->zIndex = was;
        entry->Modellreihe = modelreihe;
        entry->yPos = yPos;
        zubs[++zubCount] = std::move(entry);
    }
}

void CZubBasis::DeleteZub(std::int32_t was) {
    if (was < 1 || was > zubCount) throw ERangeError();
    // The first move already frees the entry at was, and each move leaves its source null.
    // Deleting 2 of 4 moves 3 to 2 and 4 to 3; if was is the last entry, no move runs and the
    // reset frees it.
    for (std::int32_t i = was; i < zubCount; ++i) zubs[i] = std::move(zubs[i + 1]);
    zubs[zubCount].reset();
    --zubCount;
}

void CZubBasis::DeleteAllZub() {
    for (auto& entry : zubs) entry.reset();
    zubCount = 0;
}

void CZubBasis::DeleteZubOhneIndex() {
    // i stays where it is after a deletion, because DeleteZub moves the next entry into that
    // place. With the zIndex values 0, 0, 5 both deletions happen at i = 1.
    for (std::int32_t i = 1; i <= zubCount;) {
        if (zubs[i]->zIndex == 0)
            DeleteZub(i);
        else
            ++i;
    }
}

bool LoadZubTexts(TFile& f, bool unicode, std::string& modellnummer, std::string& artikelnummer) {
    if (!unicode) return f.GetShortStringBytes(modellnummer) && f.GetShortStringBytes(artikelnummer);
    // Both strings are read before either is converted, so in this branch the outputs count as
    // Windows-1252 text only once the result is true.
    if (!f.GetUnicodeString(modellnummer) || !f.GetUnicodeString(artikelnummer)) return false;
    modellnummer = Utf8ToCp1252(modellnummer);
    artikelnummer = Utf8ToCp1252(artikelnummer);
    return true;
}

bool SaveZubTexts(TFile& f, std::string_view modellnummer, std::string_view artikelnummer) {
    return f.PutUnicodeString(Cp1252ToUtf8(modellnummer)) && f.PutUnicodeString(Cp1252ToUtf8(artikelnummer));
}

CZubEntry& CZubBasis::Entry(std::int32_t i) {
    // The bound is zubCount, not 40, because the places beyond it are null.
    if (i < 1 || i > zubCount) throw ERangeError();
    return *zubs[i];
}

const CZubEntry& CZubBasis::Entry(std::int32_t i) const {
    if (i < 1 || i > zubCount) throw ERangeError();
    return *zubs[i];
}

}  // namespace kv
