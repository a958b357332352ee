// cattool: builds a catalogue file ("Data.mem") from its readable source, shows one, and checks one.
// Writing, loading and ordering go through the planner's own writer, loader and comparisons.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/little_endian.h"
#include "base/sys.h"
#include "catalogue/catalogue_order.h"
#include "catalogue/catalogue_source.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/data_mem.h"
#include "catalogue/data_mem_writer.h"
#include "catalogue/modellreihe.h"
#include "storage/rep_file.h"

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr
        << "usage: cattool build SOURCE OUT.mem   parse the source, sort, derive blocks 9 to 11, write\n"
           "       cattool dump FILE.mem           load the file and show its rows and derived sets\n"
           "       cattool check FILE.mem          report unsorted tables and directory faults\n"
           "\n"
           "Source: one row per line, \"<table> Field=value ...\" with the tables tesk3, tesk3zub,\n"
           "general, zub, olvena, tolva2, palvozub, set, sonder and the row fields' names; texts with\n"
           "blanks in quotes; unset fields are 0; \"#\" starts a comment. ZubListe=3,5,7 (general,\n"
           "tesk3) appends rows of the zub table to the word pool; SonderNr1..SonderNr20 (general);\n"
           "SonderErlaubt=0,5 (tesk3). The tables tesk3, general, olvena and tolva2 are sorted into\n"
           "their search orders (rows equal in the order keep the source's order).\n"
        << kv::kCatalogueDerivationText;
    return kUsage;
}

// Far above the 29 MB of a full catalogue source; what is larger is no input of ours.
constexpr std::uintmax_t kMaxInputSize = std::uintmax_t{512} << 20;

// An input must be a regular file of a sane size: a device or a pipe would be read until memory
// runs out, or wait for a writer. On false the message says why.
bool InputFileFits(const std::string& name) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(name, ec);
    if (ec && status.type() != std::filesystem::file_type::not_found) {
        std::cerr << "cattool: cannot read " << name << ": " << ec.message() << '\n';
        return false;
    }
    if (status.type() == std::filesystem::file_type::not_found) return true;  // the reader says so
    if (status.type() != std::filesystem::file_type::regular) {
        std::cerr << "cattool: " << name << " is not a regular file\n";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(name, ec);
    if (!ec && size > kMaxInputSize) {
        std::cerr << "cattool: " << name << " has " << size << " bytes, more than the "
                  << (kMaxInputSize >> 20) << " MiB a catalogue file may have\n";
        return false;
    }
    return true;
}

// Reads an input whole; on false the message is out.
bool ReadWholeFile(const std::string& name, std::string& text) {
    if (!InputFileFits(name)) return false;
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        std::cerr << "cattool: cannot read " << name << '\n';
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) std::cerr << "cattool: cannot read " << name << '\n';
    return !in.bad();
}

// A text from a file as the terminal may show it: printable ASCII as it is, every other byte as \xNN.
std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0F];
        }
    }
    return shown;
}

int Build(const std::string& source, const std::string& out) {
    std::string text;
    if (!ReadWholeFile(source, text)) return kFailed;
    auto contents = std::make_unique<kv::DataMemContents>();
    std::string error;
    if (!kv::BuildCatalogueFromSource(text, *contents, error)) {
        // The message quotes the source line, whatever bytes it holds.
        std::cerr << "cattool: " << source << ": " << Escaped(error) << '\n';
        return kFailed;
    }
    if (!kv::WriteDataMem(out, *contents, error)) {
        std::cerr << "cattool: " << error << '\n';
        return kFailed;
    }
    return kOk;
}

// Points the loader at the file and loads it.
bool Load(const std::string& file) {
    const std::filesystem::path path(file);
    const std::string folder = path.parent_path().string();
    kv::RepositoryFolder = folder.empty() ? "" : folder + "/";
    kv::DataFileName = path.filename().string();
    return kv::DataMemLoad();
}

template <typename Table>
void DumpTable(std::ostream& out, const char* name, const Table& table) {
    out << "# " << name << ": " << table.Count() << " rows\n";
    for (std::int32_t i = 1; i <= table.Count(); ++i)
        out << kv::CatalogueRowText(table[i], true) << "  # row " << i << '\n';
}

const char* DeliveryFormText(std::uint8_t form) {
    switch (form) {
        case kv::kDeliveryMontiert:
            return "assembled";
        case kv::kDeliveryZerlegt:
            return "flat-packed";
        default:
            return "no delivery form";
    }
}

void DumpFixedBlocks(std::ostream& out) {
    out << "# block 9: start articles\n";
    for (int s = 0; s < kv::kSeriesCount; ++s) {
        const std::int32_t row = kv::SerienStartartikel.Startartikel(s);
        if (row == 0) continue;
        if (kv::DataElementArray.HasRow(row))
            out << "start series=" << s
                << " Modellnummer=" << kv::CatalogueTextValue(kv::DataElementArray[row].Modellnummer())
                << " Artikelnummer=" << kv::CatalogueTextValue(kv::DataElementArray[row].Artikelnummer())
                << "  # row " << row << '\n';
        else
            out << "# start series=" << s << ": row " << row << " is no general row\n";
    }
    out << "# block 10: picker matrix\n";
    for (int s = 0; s < kv::kSeriesCount; ++s)
        for (int g = 0; g < 12; ++g)
            for (int c = 0; c < 71; ++c)
                if (kv::PickerMatrix.Listed(s, g, c))
                    out << "picker series=" << s << " group=" << g << " code=" << c << '\n';
    out << "# block 11: availability matrix, count " << kv::VerfuegbarkeitsMatrix.Count() << '\n';
    for (int s = 0; s < kv::kSeriesCount; ++s)
        for (int g = 0; g < 15; ++g)
            for (int c = 0; c < 142; ++c)
                if (kv::VerfuegbarkeitsMatrix.Available(s, g, c))
                    out << "avail series=" << s << " group=" << g << " code=" << c << '\n';
}

int Dump(const std::string& file) {
    if (!InputFileFits(file)) return kFailed;
    if (!Load(file)) {
        std::cerr << "cattool: " << file << " cannot be loaded\n";
        return kFailed;
    }
    std::ostream& out = std::cout;
    out << "# " << file << '\n';
    DumpTable(out, "tesk3", kv::Tesk3DataArray);
    DumpTable(out, "tesk3zub", kv::Tesk3ZubehoerArray);
    DumpTable(out, "general", kv::DataElementArray);
    DumpTable(out, "zub", kv::DataZubArray);
    DumpTable(out, "olvena", kv::OlvenaDataArray);
    DumpTable(out, "tolva2", kv::Tolva2DataArray);
    DumpTable(out, "palvozub", kv::PalvoZubehoerArray);
    DumpTable(out, "set", kv::SetDataArray);
    DumpTable(out, "sonder", kv::SonderDataArray);
    out << "# word pool: " << kv::Wortpool.size() << " entries\n";
    DumpFixedBlocks(out);
    out << "# available series after loading:\n";
    for (int s = 0; s < kv::kModellReiheCount; ++s)
        if (kv::SeriesAvailability.available[s])
            out << "#   " << s << ' ' << kv::ModellReiheName(static_cast<kv::TModellReihe>(s)) << ", "
                << DeliveryFormText(kv::SeriesAvailability.deliveryForm[s]) << '\n';
    out.flush();
    return out ? kOk : kFailed;
}

// ---- check -------------------------------------------------------------------------------------------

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
    {"start articles", 0, sizeof(kv::TSerienStartartikel)},
    {"picker matrix", 0, sizeof(kv::TPickerMatrix)},
    {"availability matrix", 0, sizeof(kv::TVerfuegbarkeitsMatrix)},
    {"word pool", 2, kv::kWortpoolCapacity},
};

// Faults of the directory: sizes that do not fit the counts, counts over the capacities, a length of
// the file other than the blocks announce. An empty table is written as one zero row with count 0.
void CheckDirectory(std::span<const std::uint8_t> bytes, std::vector<std::string>& faults) {
    if (bytes.size() < static_cast<std::size_t>(kv::kDataMemBlocksStart)) {
        faults.push_back("the file has " + std::to_string(bytes.size()) +
                         " bytes, too few for head and directory");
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
    if (total != static_cast<std::int64_t>(bytes.size()))
        faults.push_back("the blocks announce " + std::to_string(total) +
                         " bytes with head and directory, the file has " + std::to_string(bytes.size()));
    // Block 11 begins with the general row count.
    std::int64_t offset = kv::kDataMemBlocksStart;
    for (int b = 0; b < kv::kBlockVerfuegbarkeitsMatrix; ++b)
        offset += kv::le::Get<std::int32_t>(
            bytes, kv::kDataMemHeadSize + static_cast<std::size_t>(b) * kv::kDataMemEntrySize + 8);
    const std::int32_t generalCount =
        kv::le::Get<std::int32_t>(bytes, kv::kDataMemHeadSize + 2 * kv::kDataMemEntrySize + 4);
    if (offset >= kv::kDataMemBlocksStart && offset + 4 <= static_cast<std::int64_t>(bytes.size())) {
        const std::int32_t stored = kv::le::Get<std::int32_t>(bytes, static_cast<std::size_t>(offset));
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
    for (int s = 0; s < kv::kSeriesCount; ++s) {
        const std::int32_t row = kv::SerienStartartikel.Startartikel(s);
        if (row != 0 && !kv::DataElementArray.HasRow(row))
            faults.push_back("the start article of series " + std::to_string(s) + " is row " +
                             std::to_string(row) + ", not a general row");
    }
}

int Check(const std::string& file) {
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) return kFailed;
    std::vector<std::string> faults;
    CheckDirectory({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, faults);
    if (Load(file))
        CheckLoaded(faults);
    else
        faults.push_back("the planner's loader refuses the file");
    for (const std::string& fault : faults) std::cout << file << ": " << fault << '\n';
    if (faults.empty()) std::cout << file << ": ok\n";
    std::cout.flush();
    return faults.empty() && std::cout ? kOk : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
    kv::SysStartClock(kv::Sys);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "build") return Build(args[1], args[2]);
        if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
        if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    } catch (const std::exception& e) {
        std::cerr << "cattool: " << e.what() << '\n';
        return kFailed;
    }
    return Usage();
}
