// The special-manufacture requests of an element: adding and removing them, their stored block and their
// article lines.
#include "elements/zubehoer/sonder_anf.h"

#include <string>

#include "base/runtime_error.h"
#include "base/sys.h"
#include "base/text_encoding.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/services/catalogue_services.h"
#include "catalogue_texts.h"
#include "storage/length_format.h"
#include "storage/options.h"

namespace kv {

namespace {

// The place of the option's entry; 0 when the list holds none.
std::int32_t FindSonder(const TSonderAnf& list, std::int32_t option) {
    // Stops at count because places beyond it may still hold removed entries. Places start at 1,
    // which leaves 0 free to mean not found.
    for (std::int32_t i = 1; i <= list.count; ++i)
        if (list.entries[i].option == option) return i;
    return 0;
}

// The place must be within 1 to count. Removing place 2 of 4 copies 3 to 2 and 4 to 3; the old
// content of place 4 stays but is out of use.
void RemoveAt(TSonderAnf& list, std::int32_t place) {
    for (std::int32_t i = place; i < list.count; ++i) list.entries[i] = list.entries[i + 1];
    --list.count;
}

bool IsOption(std::int32_t option) {
    return option >= 1 && option <= kMaxSonderOption;
}

bool LoadEntry(TSonderAnfEntry& entry, TFile& f) {
    const std::uint8_t version = f.GetVersionsNummer();
    if (version != 1 && version != kSonderEntryVersion) return false;
    if (!f.GetInteger(entry.option) || !IsOption(entry.option)) return false;
    // The older entry has one more number after the option. It is not used, but must be read so
    // that the next entry starts at the right byte.
    if (version == 1) {
        std::int32_t dropped = 0;
        entry.value = entry.value2 = 0;
        return f.GetInteger(dropped);
    }
    return f.GetInteger(entry.value) && f.GetInteger(entry.value2);
}

bool SaveEntry(const TSonderAnfEntry& entry, TFile& f) {
    // The order of the fields must match LoadEntry, and the first failed write skips the rest.
    return f.PutByte(kSonderEntryVersion) && f.PutInteger(entry.option) && f.PutInteger(entry.value) &&
           f.PutInteger(entry.value2);
}

}  // namespace

void SonderClear(TSonderAnf& list) {
    // The entries keep their old content; count alone decides what is in use.
    list.count = 0;
}

bool AddSonder(TSonderAnf& list, std::int32_t option, std::int32_t value, std::int32_t value2) {
    // Option 0 has to be answered before the range check, which would raise an error for it.
    if (option == 0) return true;
    if (!IsOption(option)) throw ERangeError();
    std::int32_t place = FindSonder(list, option);
    if (place == 0) {
        // Checked only for a new option, so a full list still takes new values for an option it
        // already holds.
        if (list.count >= kMaxSonderAnf) {
            SysLog(Sys, kSonderZuviele);
            return false;
        }
        place = ++list.count;
        list.entries[place].option = option;
    }
    list.entries[place].value = value;
    list.entries[place].value2 = value2;
    return true;
}

void SonderRemoveOption(TSonderAnf& list, std::int32_t option) {
    // One removal is enough, since AddSonder never gives an option a second entry.
    if (const std::int32_t place = FindSonder(list, option); place != 0) RemoveAt(list, place);
}

void SonderRemoveKind(TSonderAnf& list, std::uint8_t kind) {
    // Looks up the rows only for the error a missing one raises, so that it comes before the first
    // removal and not halfway through.
    for (std::int32_t i = 1; i <= list.count; ++i) static_cast<void>(SonderDataArray[list.entries[i].option]);
    // Runs backwards because RemoveAt moves later entries up. With matches at places 2 and 3, a
    // forward loop would remove 2, go on to 3 and miss the entry that had moved to 2.
    for (std::int32_t i = list.count; i >= 1; --i)
        if (SonderDataArray[list.entries[i].option].Art() == kind) RemoveAt(list, i);
}

bool SonderLoad(TSonderAnf& list, TFile& f) {
    SonderClear(list);
    std::int32_t count = 0;
    if (f.GetVersionsNummer() != kSonderListVersion || !f.GetInteger(count)) return false;
    // Checked before the loop, because the count sets how many of the 10 places are filled.
    if (count < 0 || count > kMaxSonderAnf) return false;
    // Read into a local list and copied over only when complete, so a failure midway leaves the
    // caller's list empty, not half filled.
    TSonderAnf read;
    for (read.count = 1; read.count <= count; ++read.count)
        if (!LoadEntry(read.entries[read.count], f)) return false;
    // The loop used this field as its index and leaves it at count + 1, so it is set back to the
    // true number.
    read.count = count;
    list = read;
    return true;
}

bool SonderSave(const TSonderAnf& list, TFile& f) {
    // A failure here or in the loop leaves the bytes already written in the file.
    if (!f.PutByte(kSonderListVersion) || !f.PutInteger(list.count)) return false;
    for (std::int32_t i = 1; i <= list.count; ++i)
        if (!SaveEntry(list.entries[i], f)) return false;
    return true;
}

void SonderArticleLines(const TSonderAnf& list, TArticleList& articles, TArticleList_FlagSet /*flag*/,
                        bool error) {
    // Every row first, so that a request the catalogue lacks leaves no half of the lines behind.
    for (std::int32_t i = 1; i <= list.count; ++i) static_cast<void>(SonderDataArray[list.entries[i].option]);
    for (std::int32_t i = 1; i <= list.count; ++i) {
        const TSonderAnfEntry& entry = list.entries[i];
        const TDataElementSonderEntry& row = SonderDataArray[entry.option];
        // Set inside the loop, so an empty list does not mark the article list.
        articles.specialManufacture = true;
        TArticleListItem& line = ArticleListLine(articles, ArticleListAdd(articles));
        line.quantity = 1;
        line.modelNumber = SonderEntryModellnummer(row);
        line.articleNumber = SonderEntryArtikelnummer(row);
        // The name is converted from Windows-1252 to UTF-8, whereas the two text keys above keep
        // their stored bytes.
        line.name = Cp1252ToUtf8(row.Kennung());
        line.kindName = DeutschText(kSonderOptionen, row.Name());
        line.text = CodeText(kSonderOptionen, row.Name());
        // A value2 of 0 means there is no resulting size, so the line keeps its dimension text
        // untouched.
        if (entry.value2 > 0 && row.Art() != kSonderArtOhneMass)
            line.dimensionText = " " + FormatLength(entry.value2, true);
        line.unitPrice = row.Preis();
        line.calcFactorIndex = CF_Sonder;
        line.lineKind = kSonderLineKind;
        line.error = error;
    }
}

}  // namespace kv
