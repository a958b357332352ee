// cattool check: the directory read on its own, then the file loaded by the planner's loader and its tables
// checked for what the planner relies on (sorted rows, lists inside the word pool, depths, options and
// widths its builders know).
#include "check_command.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/little_endian.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/catalogue_source.h"
#include "catalogue/file/data_mem.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/catalogue_order.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue/tesk3/tesk3_sonder_table.h"
#include "cattool_shared.h"
#include "elements/fennor/fennor_element.h"
#include "elements/general/data_element.h"
#include "meshbuild/beds/bett.h"
#include "platform/platform.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"

namespace {

using kv::cattool::kFailed;
using kv::cattool::kOk;

struct BlockShape {
    const char* name;
    std::int64_t rowSize;   // bytes per row (per Word for the word pool); 0 for a fixed block
    std::int64_t capacity;  // rows; for a fixed block its size in bytes
};

constexpr BlockShape kBlockShapes[kv::kDataMemBlockCount] = {
    {"tesk3", kv::TTesk3DataEntry::Size, kv::TTesk3DataTable::kCapacity},
    {"tesk3zub", kv::TTesk3Zubehoer::Size, kv::TTesk3ZubehoerTable::kCapacity},
    {"general", kv::TDataElementArrayEntry::Size, kv::TDataElementTable::kCapacity},
    {"zub", kv::TDataZubArrayEntry::Size, kv::TDataZubTable::kCapacity},
    {"olvena", kv::TOlvenaDataEntry::Size, kv::TOlvenaDataTable::kCapacity},
    {"tolva2", kv::TTolva2DataEntry::Size, kv::TTolva2DataTable::kCapacity},
    {"palvozub", kv::TPalvoDataZubehoerEntry::Size, kv::TPalvoZubehoerTable::kCapacity},
    {"set", kv::TSetDataEntry::Size, kv::TSetDataTable::kCapacity},
    {"sonder", kv::TDataElementSonderEntry::Size, kv::TSonderDataTable::kCapacity},
    {"placeholders", 0, sizeof(kv::TSerienStartartikel)},
    {"picker matrix", 0, sizeof(kv::TPickerMatrix)},
    {"availability matrix", 0, sizeof(kv::TVerfuegbarkeitsMatrix)},
    {"word pool", 2, kv::kWortpoolCapacity},
};

// The bytes at the offset; false when the file does not hold them all.
bool ReadAt(std::istream& file, std::int64_t offset, std::span<std::uint8_t> into) {
    file.clear();
    file.seekg(offset);
    file.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(into.size()));
    return file.gcount() == static_cast<std::streamsize>(into.size());
}

// Faults of the directory: sizes that do not fit the counts, counts over the capacities, a length of
// the file other than the blocks announce. An empty table is written as one zero row with count 0.
// Only head, directory and block 11's first Integer are read: the memory for the whole file is the
// loader's to ask for, and to name when it is refused.
void CheckDirectory(std::istream& file, std::int64_t length, std::vector<std::string>& faults) {
    std::array<std::uint8_t, kv::kDataMemBlocksStart> bytes{};
    if (length < kv::kDataMemBlocksStart || !ReadAt(file, 0, bytes)) {
        faults.push_back("the file has " + std::to_string(length) + " bytes, too few for head and directory");
        return;
    }
    std::int64_t total = kv::kDataMemBlocksStart;
    for (int b = 0; b < kv::kDataMemBlockCount; ++b) {
        const std::size_t at = kv::kDataMemHeadSize + static_cast<std::size_t>(b) * kv::kDataMemEntrySize;
        const std::int64_t count = kv::le::Get<std::int32_t>(bytes, at + 4),
                           size = kv::le::Get<std::int32_t>(bytes, at + 8);
        const BlockShape& shape = kBlockShapes[b];
        const std::string name = "block " + std::to_string(b) + " (" + shape.name + ")";
        if (size <= 0) faults.push_back(name + ": size " + std::to_string(size));
        if (size > 0) total += size;
        if (shape.rowSize == 0) {
            if (size != shape.capacity)
                faults.push_back(name + ": size " + std::to_string(size) + ", the block has " +
                                 std::to_string(shape.capacity) + " bytes");
            continue;
        }
        if (count < 0 || count > shape.capacity) {
            faults.push_back(name + ": count " + std::to_string(count) + " outside 0.." +
                             std::to_string(shape.capacity));
            continue;
        }
        const std::int64_t expected = (count == 0 ? 1 : count) * shape.rowSize;
        if (size > 0 && size != expected)
            faults.push_back(name + ": " + std::to_string(count) + " rows of " +
                             std::to_string(shape.rowSize) + " bytes need " + std::to_string(expected) +
                             " bytes, the directory says " + std::to_string(size));
    }
    if (total != length)
        faults.push_back("the blocks announce " + std::to_string(total) +
                         " bytes with head and directory, the file has " + std::to_string(length));
    // Block 11 begins with the general row count.
    std::int64_t offset = kv::kDataMemBlocksStart;
    for (int b = 0; b < kv::kBlockVerfuegbarkeitsMatrix; ++b)
        offset += kv::le::Get<std::int32_t>(
            bytes, kv::kDataMemHeadSize + static_cast<std::size_t>(b) * kv::kDataMemEntrySize + 8);
    const std::int32_t generalCount =
        kv::le::Get<std::int32_t>(bytes, kv::kDataMemHeadSize + 2 * kv::kDataMemEntrySize + 4);
    std::array<std::uint8_t, 4> first{};
    if (offset >= kv::kDataMemBlocksStart && offset + 4 <= length && ReadAt(file, offset, first)) {
        const std::int32_t stored = kv::le::Get<std::int32_t, 0>(first);
        if (stored != generalCount)
            faults.push_back("block 11 begins with the count " + std::to_string(stored) + ", block 2 has " +
                             std::to_string(generalCount) + " rows");
    }
}

template <typename Table, typename Compare>
void CheckOrder(const char* name, const Table& table, Compare compare, std::vector<std::string>& faults) {
    using Row = typename Table::RowType;
    const std::int32_t row = kv::FirstUnsortedRow(std::span<const Row>(table.Rows()), compare);
    if (row == 0) return;
    faults.push_back(std::string(name) + " is not sorted: row " + std::to_string(row) + " sorts before row " +
                     std::to_string(row - 1) + ": " + kv::CatalogueRowText(table[row], true));
}

template <typename Table>
void CheckLists(const char* name, const Table& table, std::vector<std::string>& faults) {
    for (std::int32_t i = 1; i <= table.Count(); ++i) {
        const std::int64_t start = table[i].ZubListeStart(), count = table[i].ZubListeCount();
        if (count == 0) continue;
        if (start < 1 || start + count - 1 > static_cast<std::int64_t>(kv::Wortpool.size())) {
            faults.push_back(std::string(name) + " row " + std::to_string(i) + ": its list " +
                             std::to_string(start) + "+" + std::to_string(count) + " leaves the word pool");
            continue;
        }
        for (std::int64_t e = start; e < start + count; ++e)
            if (!kv::DataZubArray.HasRow(kv::Wortpool[static_cast<std::size_t>(e - 1)]))
                faults.push_back(std::string(name) + " row " + std::to_string(i) + ": word pool entry " +
                                 std::to_string(e) + " names no zub row");
    }
}

// A Tesk3 row whose builder takes its measures from the depth tables needs a depth they hold: any other
// builds every part ten times the code deep, and the shelves stand in the closed leaves.
void CheckTesk3Tiefen(std::vector<std::string>& faults) {
    for (std::int32_t i = 1; i <= kv::Tesk3DataArray.Count(); ++i) {
        const kv::TTesk3DataEntry& row = kv::Tesk3DataArray[i];
        if (!kv::Tesk3TiefeAusTabelle(row) || kv::DepthDimensionKnown(row.TiefeN())) continue;
        faults.push_back("tesk3 row " + std::to_string(i) + " (" + std::string(row.Artikelnummer()) +
                         "): the depth tables hold no depth " + std::to_string(row.TiefeN()));
    }
}

// A Tesk3 row allows only the special-manufacture options meant for its kind and door count: a one-door
// unit is shortened as a one-door unit ("9P05"), never priced as a two-door one ("9P06").
void CheckTesk3Sonder(std::vector<std::string>& faults) {
    for (std::int32_t i = 1; i <= kv::Tesk3DataArray.Count(); ++i) {
        const kv::TTesk3DataEntry& row = kv::Tesk3DataArray[i];
        for (int bit = 0; bit < kv::kTesk3SonderCount; ++bit) {
            if (!row.SonderErlaubt(bit) || kv::Tesk3SonderPasst(row, bit)) continue;
            const kv::TTesk3SonderEntry& option = kv::Tesk3Sonder(bit);
            faults.push_back("tesk3 row " + std::to_string(i) + " (" + std::string(row.Artikelnummer()) +
                             "): option " + std::to_string(bit) + " (" + std::string(option.modellnummer) +
                             " " + std::string(option.artikelnummer) + ") does not fit type " +
                             std::to_string(row.Artikelname()) + " with door count " +
                             std::to_string(row.TuerenAnzahl()));
        }
    }
}

std::string GeneralRowName(std::int32_t i) {
    return "general row " + std::to_string(i) + " (" + std::string(kv::DataElementArray[i].Artikelnummer()) +
           ")";
}

// A Fennor carcass needs a width the Fennor width tables know: any other finds no door articles and puts
// its last door at its right edge.
void CheckFennorBreiten(std::vector<std::string>& faults) {
    for (std::int32_t i = 1; i <= kv::DataElementArray.Count(); ++i) {
        const kv::TDataElementArrayEntry& row = kv::DataElementArray[i];
        const std::uint8_t series = row.Modellreihe();
        if ((series != kv::TMRFennor && series != kv::TMRFennorExtra) ||
            row.Artikelname() != kv::DataArt::kKorpus)
            continue;
        if (kv::FennorTuerBreite(1, row.BreiteN()) != 0) continue;
        faults.push_back(GeneralRowName(i) + ": the Fennor width tables know no width " +
                         std::to_string(row.BreiteN()));
    }
}

// A frame bed on feet takes its lying size from its mattress code: a code the size table does not hold
// gives a mattress of 100 x 100 mm. Post and panel beds take theirs from their measures.
void CheckBettLiegeflaechen(std::vector<std::string>& faults) {
    for (std::int32_t i = 1; i <= kv::DataElementArray.Count(); ++i) {
        const kv::TDataElementArrayEntry& row = kv::DataElementArray[i];
        const std::uint8_t kind = row.Artikelname();
        if (kind != 3 && kind != 72 && kind != 73) continue;
        if (row.Sockel() == kv::kFussPfostenbett || row.Sockel() == kv::kFussPaneelbett) continue;
        const kv::TLiegeflaeche liege = kv::GetLiegeflaeche(row.Beschreibung());
        if (liege == kv::TLiegeflaeche{}) {
            faults.push_back(GeneralRowName(i) + ": a frame bed of mattress code " +
                             std::to_string(row.Beschreibung()) +
                             ", which the lying size table does not hold");
            continue;
        }
        // The side boards are half the rest of the width thick, the head board what the length leaves.
        const std::int32_t side = (row.Breite() - liege.breite) / 2;
        if (side > 0 && row.Tiefe() - liege.laenge - side > 0) continue;
        faults.push_back(GeneralRowName(i) + ": its mattress of " + std::to_string(liege.breite) + " x " +
                         std::to_string(liege.laenge) + " does not fit its frame of " +
                         std::to_string(row.Breite()) + " x " + std::to_string(row.Tiefe()));
    }
}

void CheckLoaded(std::vector<std::string>& faults) {
    CheckOrder(
        "tesk3", kv::Tesk3DataArray,
        [](const kv::TTesk3DataEntry& r, const kv::TTesk3DataEntry& k) { return kv::Tesk3KeyCompare(r, k); },
        faults);
    CheckOrder("general", kv::DataElementArray, kv::CompareDataElementFull, faults);
    CheckOrder(
        "olvena", kv::OlvenaDataArray,
        [](const kv::TOlvenaDataEntry& r, const kv::TOlvenaDataEntry& k) {
            return kv::OlvenaKeyCompare(r, k);
        },
        faults);
    CheckOrder(
        "tolva2", kv::Tolva2DataArray,
        [](const kv::TTolva2DataEntry& r, const kv::TTolva2DataEntry& k) {
            return kv::Tolva2KeyCompare(r, k);
        },
        faults);
    CheckLists("tesk3", kv::Tesk3DataArray, faults);
    CheckLists("general", kv::DataElementArray, faults);
    CheckTesk3Tiefen(faults);
    CheckTesk3Sonder(faults);
    CheckFennorBreiten(faults);
    CheckBettLiegeflaechen(faults);
    // A series' placeholder is a row of the table its elements are made of, of that table's free-width kind.
    for (int s = 0; s < kv::kSeriesCount; ++s) {
        const std::int32_t row = kv::SerienStartartikel.Startartikel(s);
        if (row == 0) continue;
        const int found = kv::ArtikelnameDerZeile(s, row);
        if (found < 0)
            faults.push_back("the placeholder of series " + std::to_string(s) + " is row " +
                             std::to_string(row) + ", which its article table does not have");
        else if (found != kv::PlatzhalterArt(kv::ArtikelTabelleDerReihe(s)))
            faults.push_back("the placeholder of series " + std::to_string(s) + " is row " +
                             std::to_string(row) + ", of kind " + std::to_string(found) +
                             ", not a placeholder");
    }
}

// The reason the loader logs when it refuses a file (the table and row it names), caught while it loads;
// every line still goes on to the debugger output.
class LoaderReason final : public kv::platform::DebugOutput {
public:
    LoaderReason() : next_(kv::platform::GetDebugOutput()) { kv::platform::SetDebugOutput(this); }
    ~LoaderReason() override { kv::platform::SetDebugOutput(&next_); }
    LoaderReason(const LoaderReason&) = delete;
    LoaderReason& operator=(const LoaderReason&) = delete;
    void Write(std::string_view line) override {
        constexpr std::string_view kLoader = "DataMemReadTables: ";
        if (const auto at = line.find(kLoader); at != std::string_view::npos)
            reason_ = line.substr(at + kLoader.size());
        next_.Write(line);
    }
    std::string Text() const { return reason_.empty() ? "" : ": " + reason_; }

private:
    kv::platform::DebugOutput& next_;
    std::string reason_;
};

}  // namespace

int kv::cattool::Check(const std::string& file, std::ostream& out) {
    if (!InputFileFits(file)) return kFailed;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (length < 0) {
        std::cerr << "cattool: cannot read " << file << '\n';
        return kFailed;
    }
    std::vector<std::string> faults;
    CheckDirectory(in, length, faults);
    LoaderReason reason;
    if (LoadCatalogue(file))
        CheckLoaded(faults);
    else
        faults.push_back("the planner's loader refuses the file" + reason.Text());
    for (const std::string& fault : faults) out << file << ": " << fault << '\n';
    if (faults.empty()) out << file << ": ok\n";
    out.flush();
    return faults.empty() && out ? kOk : kFailed;
}
