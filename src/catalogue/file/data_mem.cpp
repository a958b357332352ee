// The catalogue file loader: reads "Data.mem" into memory of its own, checks its directory, leaves each
// table's rows where they lie in those bytes, and publishes the tables only when the whole file was sound.
#include "catalogue/file/data_mem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "base/little_endian.h"
#include "base/sys.h"
#include "catalogue/catalogue_hooks.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/catalogue_check.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/find_article_index.h"
#include "catalogue/search/picker_queries.h"
#include "catalogue/services/catalogue_services.h"
#include "platform/files/file_memory.h"
#include "platform/files/file_paths.h"
#include "storage/rep_file.h"

namespace kv {
namespace {

void LogFailure(const std::string& reason) {
    SysLog(Sys, "DataMemReadTables: " + reason);
}

std::string BlockText(std::int32_t block) {
    return "Block " + std::to_string(block);
}

// The catalogue file's bytes, read once into memory the process owns. The tables keep their rows here for
// the whole run, so nothing done to the file afterwards (copied over in place, shortened, removed) reaches
// what the planner shows, lists, prints or saves. The memory is not zero-filled first (the read fills it),
// and it is asked for in large pages: page by page, a full-size catalogue's fresh pages cost a start-up
// more than reading it.
class CatalogueBytes {
public:
    explicit CatalogueBytes(const std::string& fileName) {
        const int fd = ::open(platform::ResolvePath(fileName).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
            static_cast<std::uint64_t>(st.st_size) <= SIZE_MAX) {
            open_ = true;
            if (st.st_size > 0) Load(fd, static_cast<std::size_t>(st.st_size));
        }
        ::close(fd);
    }
    ~CatalogueBytes() {
        if (data_) platform::GetFileMemory().Release(data_, capacity_);
    }
    CatalogueBytes(const CatalogueBytes&) = delete;
    CatalogueBytes& operator=(const CatalogueBytes&) = delete;

    // What the system refused while the file was read in: the memory for it or a read. The file itself may
    // be sound, so the refusal is told with the system's reason (Error, an errno), never as a short file.
    enum class Refusal { kNone, kMemory, kRead };

    bool IsOpen() const { return open_; }
    Refusal Refused() const { return refused_; }
    int Error() const { return error_; }
    std::size_t FileSize() const { return fileSize_; }
    std::uint8_t* Data() const { return data_; }
    std::size_t Size() const { return size_; }

private:
    void Load(int fd, std::size_t size) {
        fileSize_ = size;
        platform::FileMemory& memory = platform::GetFileMemory();
        void* at = memory.Allocate(size);
        if (at == nullptr) {
            Refuse(Refusal::kMemory);
            return;
        }
        data_ = static_cast<std::uint8_t*>(at);
        capacity_ = size;
        std::size_t got = 0;
        while (got < size) {
            const ::ssize_t n = memory.Read(fd, data_ + got, size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                Refuse(Refusal::kRead);
                return;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        // The file ended early (it was cut short while read): what could be read is the file, and a short
        // one shows as a short block.
        size_ = got;
    }
    void Refuse(Refusal refusal) {
        error_ = errno;
        refused_ = refusal;
    }
    bool open_ = false;
    Refusal refused_ = Refusal::kNone;
    int error_ = 0;
    std::size_t fileSize_ = 0;
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Reads through the file's bytes: each delivers every byte asked for or fails.
class CatalogueFile {
public:
    explicit CatalogueFile(const CatalogueBytes& bytes) : bytes_(bytes) {}

    // Bytes of the file from the current position to its end.
    std::int64_t Remaining() const { return static_cast<std::int64_t>(bytes_.Size() - position_); }

    // The next count bytes in place, or null when the file holds fewer.
    std::uint8_t* Take(std::int64_t count) {
        if (count < 0 || count > Remaining()) return nullptr;
        std::uint8_t* at = bytes_.Data() + position_;
        position_ += static_cast<std::size_t>(count);
        return at;
    }
    bool Read(void* data, std::size_t count) {
        const std::uint8_t* at = Take(static_cast<std::int64_t>(count));
        if (at == nullptr) return false;
        if (count > 0) std::memcpy(data, at, count);
        return true;
    }

private:
    const CatalogueBytes& bytes_;
    std::size_t position_ = 0;
};

// The tables of a file being loaded: rows in the file's bytes, the fixed blocks and the word pool copied.
struct LoadedTables {
    std::span<TTesk3DataEntry> Tesk3Data;
    std::span<TTesk3Zubehoer> Tesk3Zubehoer;
    std::span<TDataElementArrayEntry> DataElements;
    std::span<TDataZubArrayEntry> DataZub;
    std::span<TOlvenaDataEntry> OlvenaData;
    std::span<TTolva2DataEntry> Tolva2Data;
    std::span<TPalvoDataZubehoerEntry> PalvoZubehoer;
    std::span<TSetDataEntry> SetData;
    std::span<TDataElementSonderEntry> SonderData;
    TSerienStartartikel SerienStartartikel{};
    TPickerMatrix PickerMatrix{};
    TVerfuegbarkeitsMatrix VerfuegbarkeitsMatrix{};
    std::vector<std::uint16_t> Wortpool;
};

// Row size and capacity of a block that holds a table or the word pool; 0 for the fixed blocks.
struct TableShape {
    std::int32_t rowSize;
    std::int32_t capacity;
};

template <typename Table>
constexpr TableShape ShapeOf() {
    return {static_cast<std::int32_t>(Table::RowType::Size), Table::kCapacity};
}

// clang-format off
constexpr std::array<TableShape, kDataMemBlockCount> kShapes = {
    ShapeOf<TTesk3DataTable>(),     ShapeOf<TTesk3ZubehoerTable>(), ShapeOf<TDataElementTable>(),
    ShapeOf<TDataZubTable>(),       ShapeOf<TOlvenaDataTable>(),    ShapeOf<TTolva2DataTable>(),
    ShapeOf<TPalvoZubehoerTable>(), ShapeOf<TSetDataTable>(),       ShapeOf<TSonderDataTable>(),
    TableShape{0, 0},               TableShape{0, 0},               TableShape{0, 0},
    TableShape{2, kWortpoolCapacity}};
// clang-format on

// The areas of the fixed blocks 9 to 11.
constexpr std::int32_t FixedArea(std::int32_t block) {
    switch (block) {
        case kBlockSerienStartartikel:
            return static_cast<std::int32_t>(sizeof(TSerienStartartikel));
        case kBlockPickerMatrix:
            return static_cast<std::int32_t>(sizeof(TPickerMatrix));
        case kBlockVerfuegbarkeitsMatrix:
            return static_cast<std::int32_t>(sizeof(TVerfuegbarkeitsMatrix));
        default:
            return 0;
    }
}

bool IsFixedBlock(std::int32_t block) {
    return FixedArea(block) > 0;
}

// Checks one directory entry on its own; logs and answers false for a damaged one.
bool EntryIsSound(std::int32_t block, const TMemDataDirectoryEntry& entry) {
    const std::string name = BlockText(block);
    if (entry.Size < 0) {
        LogFailure(name + " hat die negative Größe " + std::to_string(entry.Size));
        return false;
    }
    if (entry.Size == 0) {
        LogFailure(name + " hat die Größe 0");
        return false;
    }
    if (IsFixedBlock(block)) {
        if (entry.Size > FixedArea(block)) {
            LogFailure(name + " ist mit " + std::to_string(entry.Size) +
                       " Bytes größer als sein Bereich von " + std::to_string(FixedArea(block)) + " Bytes");
            return false;
        }
        if (block == kBlockVerfuegbarkeitsMatrix && entry.Size < 4) {
            LogFailure(name + " ist mit " + std::to_string(entry.Size) +
                       " Bytes zu klein für die Zeilenzahl von Block 2");
            return false;
        }
        return true;
    }
    const TableShape shape = kShapes[static_cast<std::size_t>(block)];
    const char* unit = block == kBlockWortpool ? " Einträge" : " Zeilen";
    if (entry.Count < 0) {
        LogFailure(name + " hat die negative Anzahl " + std::to_string(entry.Count));
        return false;
    }
    if (entry.Count > shape.capacity) {
        LogFailure(name + " hat " + std::to_string(entry.Count) + unit + ", erlaubt sind höchstens " +
                   std::to_string(shape.capacity));
        return false;
    }
    if (std::int64_t{entry.Count} * shape.rowSize > entry.Size) {
        LogFailure(name + " ist mit " + std::to_string(entry.Size) + " Bytes zu klein für " +
                   std::to_string(entry.Count) + unit + " zu " + std::to_string(shape.rowSize) + " Bytes");
        return false;
    }
    return true;
}

bool ShortBlock(std::int32_t block, std::int32_t size, std::int64_t present) {
    LogFailure(BlockText(block) + " ist in der Datei kürzer als angegeben (" + std::to_string(present) +
               " von " + std::to_string(size) + " Bytes)");
    return false;
}

// Takes a block of rows: the announced rows stay where they lie in the file, the rest of the block is
// passed over.
template <typename Row>
bool ReadRows(CatalogueFile& file, std::int32_t block, const TMemDataDirectoryEntry& entry,
              std::span<Row>& rows) {
    static_assert(std::is_trivially_copyable_v<Row> && sizeof(Row) == Row::Size && alignof(Row) == 1,
                  "a row is its bytes, at any place in the file");
    if (entry.Size > file.Remaining()) return ShortBlock(block, entry.Size, file.Remaining());
    std::uint8_t* at = file.Take(entry.Size);
    if (at == nullptr) return ShortBlock(block, entry.Size, file.Remaining());
    rows = std::span<Row>(reinterpret_cast<Row*>(at), static_cast<std::size_t>(entry.Count));
    return true;
}

// Reads a fixed block into its area; a block shorter than the area leaves the rest zero.
template <typename Area>
bool ReadFixed(CatalogueFile& file, std::int32_t block, const TMemDataDirectoryEntry& entry, Area& area) {
    static_assert(std::is_trivially_copyable_v<Area> && sizeof(Area) == Area::Size, "an area is its bytes");
    if (entry.Size > file.Remaining()) return ShortBlock(block, entry.Size, file.Remaining());
    if (!file.Read(area.bytes.data(), static_cast<std::size_t>(entry.Size)))
        return ShortBlock(block, entry.Size, file.Remaining());
    return true;
}

bool ReadWortpool(CatalogueFile& file, const TMemDataDirectoryEntry& entry,
                  std::vector<std::uint16_t>& pool) {
    if (entry.Size > file.Remaining()) return ShortBlock(kBlockWortpool, entry.Size, file.Remaining());
    const std::uint8_t* at = file.Take(entry.Size);
    if (at == nullptr) return ShortBlock(kBlockWortpool, entry.Size, file.Remaining());
    pool.resize(static_cast<std::size_t>(entry.Count));
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = le::Get<std::uint16_t>(at + 2 * i);
    return true;
}

bool ReadBlock(CatalogueFile& file, std::int32_t block, const TMemDataDirectoryEntry& entry,
               LoadedTables& t) {
    switch (block) {
        case kBlockTesk3Data:
            return ReadRows(file, block, entry, t.Tesk3Data);
        case kBlockTesk3Zubehoer:
            return ReadRows(file, block, entry, t.Tesk3Zubehoer);
        case kBlockDataElement:
            return ReadRows(file, block, entry, t.DataElements);
        case kBlockDataZub:
            return ReadRows(file, block, entry, t.DataZub);
        case kBlockOlvenaData:
            return ReadRows(file, block, entry, t.OlvenaData);
        case kBlockTolva2Data:
            return ReadRows(file, block, entry, t.Tolva2Data);
        case kBlockPalvoZubehoer:
            return ReadRows(file, block, entry, t.PalvoZubehoer);
        case kBlockSetData:
            return ReadRows(file, block, entry, t.SetData);
        case kBlockSonderData:
            return ReadRows(file, block, entry, t.SonderData);
        case kBlockSerienStartartikel:
            return ReadFixed(file, block, entry, t.SerienStartartikel);
        case kBlockPickerMatrix:
            return ReadFixed(file, block, entry, t.PickerMatrix);
        case kBlockVerfuegbarkeitsMatrix: {
            if (!ReadFixed(file, block, entry, t.VerfuegbarkeitsMatrix)) return false;
            // The file keeps the general table's row count here as well; two different numbers
            // mean a damaged file.
            const std::int32_t count = t.VerfuegbarkeitsMatrix.Count();
            if (count != static_cast<std::int32_t>(t.DataElements.size())) {
                LogFailure(BlockText(block) + " nennt " + std::to_string(count) +
                           " Zeilen für Block 2, Block 2 hat " + std::to_string(t.DataElements.size()));
                return false;
            }
            return true;
        }
        default:
            return ReadWortpool(file, entry, t.Wortpool);
    }
}

// The checked tables into the catalogue, their rows left in the file's bytes, which the tables keep.
void PublishInPlace(LoadedTables& t, const std::shared_ptr<CatalogueBytes>& bytes) {
    Tesk3DataArray.AssignShared(t.Tesk3Data, bytes);
    Tesk3ZubehoerArray.AssignShared(t.Tesk3Zubehoer, bytes);
    DataElementArray.AssignShared(t.DataElements, bytes);
    DataZubArray.AssignShared(t.DataZub, bytes);
    OlvenaDataArray.AssignShared(t.OlvenaData, bytes);
    Tolva2DataArray.AssignShared(t.Tolva2Data, bytes);
    PalvoZubehoerArray.AssignShared(t.PalvoZubehoer, bytes);
    SetDataArray.AssignShared(t.SetData, bytes);
    SonderDataArray.AssignShared(t.SonderData, bytes);
    SerienStartartikel = t.SerienStartartikel;
    PickerMatrix = t.PickerMatrix;
    VerfuegbarkeitsMatrix = t.VerfuegbarkeitsMatrix;
    Wortpool = std::move(t.Wortpool);
}

bool ReadAll(TMemDataDirectory& directory, const std::string& fileName) {
    const auto bytes = std::make_shared<CatalogueBytes>(fileName);
    if (!bytes->IsOpen()) {
        LogFailure("Die Datei " + fileName + " lässt sich nicht öffnen");
        return false;
    }
    switch (bytes->Refused()) {
        case CatalogueBytes::Refusal::kMemory:
            LogFailure("Der Speicher für die Datei " + fileName + " (" + std::to_string(bytes->FileSize()) +
                       " Bytes) lässt sich nicht belegen: " + std::strerror(bytes->Error()));
            return false;
        case CatalogueBytes::Refusal::kRead:
            LogFailure("Die Datei " + fileName + " lässt sich nicht lesen: " + std::strerror(bytes->Error()));
            return false;
        case CatalogueBytes::Refusal::kNone:
            break;
    }
    CatalogueFile file(*bytes);
    std::uint8_t head[kDataMemHeadSize];
    if (!file.Read(head, sizeof head)) {
        LogFailure("Der Dateikopf ist unvollständig");
        return false;
    }
    std::uint8_t raw[kDataMemDirectorySize];
    if (!file.Read(raw, sizeof raw)) {
        LogFailure("Das Verzeichnis ist unvollständig");
        return false;
    }
    for (std::size_t b = 0; b < directory.Entries.size(); ++b) {
        const std::uint8_t* p = raw + b * kDataMemEntrySize;
        directory.Entries[b] = {le::Get<std::int32_t>(p), le::Get<std::int32_t>(p + 4),
                                le::Get<std::int32_t>(p + 8)};
    }
    for (std::int32_t b = 0; b < kDataMemBlockCount; ++b)
        if (!EntryIsSound(b, directory.Entries[static_cast<std::size_t>(b)])) return false;

    // The fixed areas are large: kept off the stack.
    auto tables = std::make_unique<LoadedTables>();
    for (std::int32_t b = 0; b < kDataMemBlockCount; ++b) {
        try {
            if (!ReadBlock(file, b, directory.Entries[static_cast<std::size_t>(b)], *tables)) return false;
        } catch (const std::bad_alloc&) {
            LogFailure(BlockText(b) + ": nicht genug Speicher");
            return false;
        }
    }
    // What a plan load or a search could not work with is refused here, naming the row.
    const LoadedTables& t = *tables;
    if (const std::optional<TCatalogueFault> fault =
            CatalogueFirstFault(DataMemRows{t.Tesk3Data, t.Tesk3Zubehoer, t.DataElements, t.DataZub,
                                            t.OlvenaData, t.Tolva2Data, t.Wortpool, t.SerienStartartikel})) {
        LogFailure(CatalogueFaultText(*fault));
        return false;
    }
    PublishInPlace(*tables, bytes);
    return true;
}

}  // namespace

void DataMemPublish(DataMemContents contents) {
    Tesk3DataArray.Assign(std::move(contents.Tesk3Data));
    Tesk3ZubehoerArray.Assign(std::move(contents.Tesk3Zubehoer));
    DataElementArray.Assign(std::move(contents.DataElements));
    DataZubArray.Assign(std::move(contents.DataZub));
    OlvenaDataArray.Assign(std::move(contents.OlvenaData));
    Tolva2DataArray.Assign(std::move(contents.Tolva2Data));
    PalvoZubehoerArray.Assign(std::move(contents.PalvoZubehoer));
    SetDataArray.Assign(std::move(contents.SetData));
    SonderDataArray.Assign(std::move(contents.SonderData));
    SerienStartartikel = contents.SerienStartartikel;
    PickerMatrix = contents.PickerMatrix;
    VerfuegbarkeitsMatrix = contents.VerfuegbarkeitsMatrix;
    Wortpool = std::move(contents.Wortpool);
}

bool DataMemReadTables(TMemDataDirectory& directory, const std::string& fileName) {
    // A reload replaces every table; a failed one leaves none of the old or new rows behind.
    CatalogueTablesFree();
    if (ReadAll(directory, fileName)) return true;
    CatalogueTablesFree();
    return false;
}

bool DataMemLoad() {
    TMemDataDirectory directory;
    const bool result = DataMemReadTables(directory, RepositoryFolder + DataFileName);
    DataMemAfterLoad();
    return result;
}

void DataMemAfterLoad() {
    OlvenaKatMatrixInit(OlvenaKatMatrix);
    Tolva2KatMatrixInit(Tolva2KatMatrix);
    CatalogueHooks().ResetPickerState();
    AvailableSeriesBuild(SeriesAvailability);
    FindArticleIndexAufbauen();
    Tesk3BettkastenBreitenInit();
}

}  // namespace kv
