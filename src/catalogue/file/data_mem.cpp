// The catalogue file loader: checks the directory of "Data.mem", reads each block with a few large
// reads straight into its table, and publishes the tables only when the whole file was sound.
#include "catalogue/file/data_mem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/little_endian.h"
#include "base/sys.h"
#include "catalogue/catalogue_hooks.h"
#include "catalogue/catalogue_services.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/catalogue_check.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/find_article_index.h"
#include "catalogue/search/picker_queries.h"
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

// The open catalogue file: reads that either deliver every byte asked for or fail.
class CatalogueFile {
public:
    explicit CatalogueFile(const std::string& fileName) {
        fd_ = ::open(platform::ResolvePath(fileName).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) return;
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        size_ = st.st_size;
    }
    ~CatalogueFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    CatalogueFile(const CatalogueFile&) = delete;
    CatalogueFile& operator=(const CatalogueFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Bytes of the file from the current position to its end.
    std::int64_t Remaining() const { return size_ > position_ ? size_ - position_ : 0; }

    bool Read(void* data, std::size_t count) {
        auto* out = static_cast<std::uint8_t*>(data);
        while (count > 0) {
            const ::ssize_t got = ::read(fd_, out, count);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            out += got;
            count -= static_cast<std::size_t>(got);
            position_ += got;
        }
        return true;
    }
    bool Skip(std::int64_t count) {
        if (count == 0) return true;
        if (count > Remaining()) return false;
        if (::lseek(fd_, static_cast<::off_t>(count), SEEK_CUR) < 0) return false;
        position_ += count;
        return true;
    }

private:
    int fd_ = -1;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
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

// Reads a block of rows: the announced rows into their final storage, the rest of the block skipped.
template <typename Row>
bool ReadRows(CatalogueFile& file, std::int32_t block, const TMemDataDirectoryEntry& entry,
              std::vector<Row>& rows) {
    static_assert(std::is_trivially_copyable_v<Row> && sizeof(Row) == Row::Size, "a row is its bytes");
    if (entry.Size > file.Remaining()) return ShortBlock(block, entry.Size, file.Remaining());
    rows.resize(static_cast<std::size_t>(entry.Count));
    const std::size_t bytes = rows.size() * sizeof(Row);
    if (!file.Read(rows.data(), bytes) || !file.Skip(entry.Size - static_cast<std::int64_t>(bytes)))
        return ShortBlock(block, entry.Size, file.Remaining());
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
    pool.resize(static_cast<std::size_t>(entry.Count));
    const std::size_t bytes = pool.size() * sizeof(std::uint16_t);
    if (!file.Read(pool.data(), bytes) || !file.Skip(entry.Size - static_cast<std::int64_t>(bytes)))
        return ShortBlock(kBlockWortpool, entry.Size, file.Remaining());
    // The Words were read as they are stored; each is decoded in place from its own bytes.
    for (auto& word : pool) word = le::Get<std::uint16_t>(reinterpret_cast<const std::uint8_t*>(&word));
    return true;
}

bool ReadBlock(CatalogueFile& file, std::int32_t block, const TMemDataDirectoryEntry& entry,
               DataMemContents& t) {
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

bool ReadAll(TMemDataDirectory& directory, const std::string& fileName) {
    CatalogueFile file(fileName);
    if (!file.IsOpen()) {
        LogFailure("Die Datei " + fileName + " lässt sich nicht öffnen");
        return false;
    }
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
    auto tables = std::make_unique<DataMemContents>();
    for (std::int32_t b = 0; b < kDataMemBlockCount; ++b) {
        try {
            if (!ReadBlock(file, b, directory.Entries[static_cast<std::size_t>(b)], *tables)) return false;
        } catch (const std::bad_alloc&) {
            LogFailure(BlockText(b) + ": nicht genug Speicher");
            return false;
        }
    }
    // What a plan load or a search could not work with is refused here, naming the row.
    if (const std::optional<TCatalogueFault> fault = CatalogueFirstFault(*tables)) {
        LogFailure(CatalogueFaultText(*fault));
        return false;
    }
    DataMemPublish(std::move(*tables));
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
    Tesk3BettkastenBreitenInit();
    FindArticleIndexAufbauen();
}

}  // namespace kv
