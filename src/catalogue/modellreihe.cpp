// The series enumeration: stored form, names, chain compatibility, available series, word-pool lists.
#include "catalogue/modellreihe.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/code_set.h"
#include "base/runtime_error.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"

namespace kv {

// Until AvailableSeriesBuild runs, no series is available and each delivery form is 0.
TSeriesAvailability SeriesAvailability;

namespace {

// Older files number the series differently; each version maps its stored values to today's.
// Returns -1 for a value outside the version's range.
std::int32_t MapStoredSeries(std::uint8_t version, std::int32_t v) {
    // Each version lacks some of today's codes, so values behind a gap move up. Version 30 has no
    // 67: 67 becomes 68 and its last value 77 becomes 78. Version 29 has neither 66 nor 67: 66
    // becomes 68 and 76 becomes 78.
    switch (version) {
        case 31:
            return v >= 0 && v <= 78 ? v : -1;
        case 30:
            if (v < 0 || v > 77) return -1;
            return v <= 66 ? v : v + 1;
        case 29:
            if (v < 0 || v > 76) return -1;
            return v <= 65 ? v : v + 2;
        case 28:
        case 27: {
            // Versions 27 and 28 share their numbering up to 63. Version 28 has one value more, 64
            // for TMRKolpin, which pushes the planner's own elements from 64 to 65.
            const std::int32_t last = version == 28 ? 65 : 64;
            if (v < 0 || v > last) return -1;
            if (v <= 33) return v;
            if (v <= 35) return v + 1;  // 34 -> 35, 35 -> 36
            if (v <= 63) return v + 2;  // 36..63 -> 38..65
            if (version == 28 && v == 64) return TMRKolpin;
            return TMRPlannerIntern;
        }
        default:
            return -1;
    }
}

// Indexed by series code, so the order must follow TModellReihe. Too few entries would still
// compile and leave empty names at the end. Names repeat (65 and 71, 64 and 77), so a name does
// not identify a series.
constexpr std::array<std::string_view, kModellReiheCount> kNames = {
    "",
    "Tesk3Classic",
    "Tesk3Modern",
    "Tesk3Elegant",
    "Olvena",
    "Palvo",
    "Tolva2",
    "Mirek",
    "Quenta-A",
    "Quenta-B",
    "Selvan Rinna",  // 10
    "Selvan Korra",
    "Selvan Lunte",
    "Zenta 1",
    "Zenta 2",
    "Zenta 22",
    "Zenta 3",
    "AZ Zenta 3",
    "Zenta 4",
    "Brisal",
    "Holmby",  // 20
    "Vantro Schr\u00e4nke",
    "Vantro Beim\u00f6bel",
    "Vantro Betten",
    "Tuvik A",
    "Tuvik B",
    "Tuvik C",
    "Tuvik D",
    "Tuvik E",
    "Fennor",
    "FennorExtra",  // 30
    "Jastel-Plus",
    "Telva",
    "Telva-Plus",
    "Telva-Neu",
    "Donsa-Base",
    "Donsa-Plus",
    "Donsa-Extra",
    "Skarno-Base",
    "Skarno-Plus",
    "IvettaA",  // 40
    "IvettaB",
    "IvettaC",
    "IvettaD",
    "IvettaE",
    "IvettaH",
    "Werbemittel",
    "TESK4-1",
    "TESK4-2",
    "TESK4-3",
    "TESK4-4",  // 50
    "TESK4-5",
    "TESK4-6",
    "TESK4-7",
    "Hamor",
    "Tobrin",
    "Crella",
    "Wennsby",
    "Wennsby Ankleidezimmer",
    "Zenta 5",
    "Brisal 5.0",  // 60
    "Pirrel",
    "TESK4-8",
    "Olvast",
    "Ulmora",
    "Ambrix",
    "Sarvel",
    "Sarvel Beds",
    "Kolpin",
    "Skarno-Extra",
    "TESK5",  // 70
    "Ambrix",
    "Ambrix Kommoden",
    "Ambrix Betten",
    "Virlo",
    "Virlo-Deluxe",
    "Barsko/Barsko-Plus",
    "Ulmora",
    "",  // the planner's own wall elements have no name
};

void MarkAvailable(TSeriesAvailability& avail, std::uint8_t series) {
    // A damaged row may name a series that does not exist; it offers nothing.
    if (series < kModellReiheCount) avail.available[series] = true;
}

// The 1-based word-pool entry checked against the pool's capacity and the entries loaded.
std::uint16_t PoolEntry(std::int64_t entry) {
    // The entry comes in as 64 bits, so the callers' sums of start and offset cannot overflow
    // before this test. Entry 0, as from a list with start 0, is refused too.
    if (entry < 1 || entry > kWortpoolCapacity || entry > static_cast<std::int64_t>(Wortpool.size()))
        throw ERangeError();
    return Wortpool[static_cast<std::size_t>(entry - 1)];
}

}  // namespace

bool LoadModellReihe(TFile& file, TModellReihe& series) {
    const std::uint8_t version = file.GetVersionsNummer();
    // Tested before the ordinal is read, because the version decides how that value is understood.
    if (version < 27 || version > 31) return false;
    std::int32_t stored = 0;
    if (!file.GetInteger(stored)) return false;
    // For example, a stored 70 of version 29 becomes 72, while version 31 keeps it as 70.
    const std::int32_t mapped = MapStoredSeries(version, stored);
    if (mapped < 0) return false;
    series = static_cast<TModellReihe>(mapped);
    return true;
}

bool SaveModellReihe(TFile& file, TModellReihe series) {
    // The ordinal is stored unmapped, as MapStoredSeries passes version 31 values straight
    // through. Renumbering the enumeration therefore needs a new version number, and a mapping
    // there for files of version 31.
    return file.SaveEnumBlock(kModellReiheVersion, static_cast<std::int32_t>(series));
}

std::string ModellReiheName(TModellReihe series) {
    // The enumeration is a whole byte wide, so a value such as 200 can arrive and must not index
    // the names.
    if (series >= kModellReiheCount) return {};
    return std::string(kNames[series]);
}

// Takes an int, so negative numbers and values above a byte are also answered with Keine.
TArtikelTabelle ArtikelTabelleDerReihe(int series) {
    if (series <= TMRNix || series >= TMRPlannerIntern || series == TMRWerbemittel)
        return TArtikelTabelle::Keine;
    // This set and the Tolva2 set below name the same series as the lists in
    // find_article_index.cpp. Change them together, or a row number found there would be looked up
    // in another table here.
    if (CodeSet{1, 2, 3, 7, 13, 14, 15, 17, 20, 47, 48, 49, 50, 51, 52, 53, 58, 59, 62, 64, 70}.Contains(
            series))
        return TArtikelTabelle::Tesk3;
    if (series == TMROlvena) return TArtikelTabelle::Olvena;
    if (CodeSet{6, 19, 54, 60}.Contains(series)) return TArtikelTabelle::Tolva2;
    return TArtikelTabelle::Allgemein;
}

std::uint8_t PlatzhalterArt(TArtikelTabelle tabelle) {
    switch (tabelle) {
        case TArtikelTabelle::Tesk3:
            return 70;
        case TArtikelTabelle::Olvena:
            return 21;
        case TArtikelTabelle::Tolva2:
            return 27;
        case TArtikelTabelle::Allgemein:
            return 67;
        case TArtikelTabelle::Keine:
            return 0;
    }
    // Reached only by a value that is none of the enumerators.
    return 0;
}

int ArtikelnameDerZeile(int series, std::int32_t row) {
    // Generic because each table has its own row type. The row is tested before it is read, and
    // the kind is widened to int so that -1 can stand beside it.
    const auto art = [row](const auto& table) {
        return table.HasRow(row) ? int{table[row].Artikelname()} : -1;
    };
    switch (ArtikelTabelleDerReihe(series)) {
        case TArtikelTabelle::Tesk3:
            return art(Tesk3DataArray);
        case TArtikelTabelle::Olvena:
            return art(OlvenaDataArray);
        case TArtikelTabelle::Tolva2:
            return art(Tolva2DataArray);
        case TArtikelTabelle::Allgemein:
            return art(DataElementArray);
        case TArtikelTabelle::Keine:
            break;
    }
    return -1;
}

void AvailableSeriesBuild(TSeriesAvailability& avail) {
    for (int s = 0; s < kModellReiheCount; ++s) avail.deliveryForm[s] = kDeliveryNone;
    // The forms are fixed by series and do not depend on the catalogue. A series in neither list
    // keeps kDeliveryNone and so can never be selected.
    for (int s : {64, 70, 74, 75, 76, 77}) avail.deliveryForm[s] = kDeliveryMontiert;
    for (int s : {29, 30, 34, 37, 63, 66, 67, 68, 69, 71, 72, 73}) avail.deliveryForm[s] = kDeliveryZerlegt;

    // Cleared first, so that series of a previously loaded catalogue do not linger.
    for (bool& a : avail.available) a = false;
    for (const TTesk3DataEntry& row : Tesk3DataArray.Rows()) MarkAvailable(avail, row.Modellreihe());
    for (const TDataElementArrayEntry& row : DataElementArray.Rows()) MarkAvailable(avail, row.Modellreihe());
    for (const TTolva2DataEntry& row : Tolva2DataArray.Rows()) MarkAvailable(avail, row.Modellreihe());
    // Olvena rows carry no series byte, so a single row is enough to mark the series.
    avail.available[TMROlvena] = OlvenaDataArray.Count() > 0;

    // The current range: only these series are offered for new articles.
    for (int s = 1; s <= 77; ++s)
        if (!CodeSet{29, 30, 37, 63, 64, 66, 67, 68, 69, 70, 71, 74, 75, 76, 77}.Contains(s))
            avail.available[s] = false;
}

bool SeriesCompatible(const TSeriesAvailability& /*avail*/, TModellReihe marked, TModellReihe newSeries) {
    // Settles the equal case at once, which is why the single-series lists below leave out the
    // marked code itself.
    if (marked == newSeries) return true;
    const int m = marked;
    const int n = newSeries;
    if (InRange(m, 1, 3)) return InRange(n, 1, 3);
    if (m == 13) return CodeSet{14, 15, 20, 59}.Contains(n);
    // The direction matters: an article of series 59 may join a marked 15, but a marked 59 takes
    // only 13, 14 and 64 besides its own.
    if (m == 14 || m == 15) return CodeSet{13, 20, 59, 64}.Contains(n);
    if (m == 20) return CodeSet{13, 14, 15}.Contains(n);
    if (InRange(m, 24, 28)) return InRange(n, 24, 28);
    if (CodeSet{38, 39, 69}.Contains(m)) return CodeSet{38, 39, 69}.Contains(n);
    if (InRange(m, 40, 45)) return InRange(n, 40, 45);
    // Code 62 lies apart from 47 to 53 but forms one group with them, so any of these eight may
    // join any other.
    if (InRange(m, 47, 53) || m == 62) return InRange(n, 47, 53) || n == 62;
    if (m == 59) return CodeSet{13, 14, 64}.Contains(n);
    // Series 64 accepts 70, yet a marked 70 has no rule here and falls through to false for all
    // but its own series.
    if (m == 64) return CodeSet{14, 59, 70}.Contains(n);
    if (m == 66 || m == 67) return n == 66 || n == 67;
    // A series without a rule joins only its own kind.
    return false;
}

bool IsSeriesSelectable(const TSeriesAvailability& avail, TModellReihe series, bool montiertDown,
                        bool zerlegtDown) {
    // The range test must come first, since it guards both array reads.
    if (series >= kModellReiheCount || !avail.available[series]) return false;
    const std::uint8_t form = avail.deliveryForm[series];
    // A series with kDeliveryNone matches neither button, even when it is marked available.
    return (form == kDeliveryMontiert && montiertDown) || (form == kDeliveryZerlegt && zerlegtDown);
}

bool NoSeriesWithDeliveryForm(const TSeriesAvailability& avail, std::uint8_t deliveryForm) {
    // Only available series count, so before a catalogue is loaded the answer is true for every
    // form.
    for (int s = 0; s < kModellReiheCount; ++s)
        if (avail.available[s] && avail.deliveryForm[s] == deliveryForm) return false;
    return true;
}

std::uint16_t IndexPoolItem(const TIndexPoolList& list, std::int32_t n) {
    // With start 100, n = 1 reads entry 100 and n = 3 reads entry 102.
    return PoolEntry(static_cast<std::int64_t>(list.start) + n - 1);
}

bool IndexPoolContains(const TIndexPoolList& list, std::uint16_t value) {
    // Stops at the first match, so entries behind it are not examined and cannot raise an error. A
    // list with start 5 and count 3 looks at entries 5, 6 and 7.
    for (int i = 0; i < list.count; ++i)
        if (PoolEntry(static_cast<std::int64_t>(list.start) + i) == value) return true;
    return false;
}

void ModellreiheModuleInit() {
    // Swapping with an empty temporary also releases the memory, which clear() need not do. Until
    // the pool is filled again, every PoolEntry call raises ERangeError.
    std::vector<std::uint16_t>().swap(Wortpool);
}

void ModellreiheModuleDone() {
    std::vector<std::uint16_t>().swap(Wortpool);
}

}  // namespace kv
