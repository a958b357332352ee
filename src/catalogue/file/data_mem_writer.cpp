// Writing a catalogue file ("Data.mem") from rows in memory, exactly as the loader reads it.
#include "catalogue/file/data_mem_writer.h"

#include "base/little_endian.h"
#include "catalogue/catalogue_tables.h"
#include "platform/files/file_paths.h"
#include "platform/files/replace_file.h"

namespace kv {
namespace {

// Appends one block and fills its directory entry.
class BlockWriter {
public:
    // Only a reference is kept, so the vector must outlive the writer. It must also already hold
    // the zeroed head and directory, because Entry writes into that region while blocks are
    // appended behind it.
    explicit BlockWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    template <typename Row>
    bool Table(std::int32_t block, const std::vector<Row>& rows, std::int32_t capacity, std::string& error) {
        // Checked before a byte is appended, so a refused table adds neither rows nor a directory
        // entry.
        if (rows.size() > static_cast<std::size_t>(capacity)) {
            error = "block " + std::to_string(block) + ": " + std::to_string(rows.size()) +
                    " rows, the table holds at most " + std::to_string(capacity);
            return false;
        }
        const std::size_t start = bytes_.size();
        for (const Row& row : rows) bytes_.insert(bytes_.end(), row.bytes.begin(), row.bytes.end());
        if (rows.empty()) bytes_.resize(start + Row::Size, 0);  // a block is never empty
        // The true row count goes into the directory: an empty table gets count 0 beside a size of
        // Row::Size, which is how a reader can tell the filler row from a real one.
        Entry(block, static_cast<std::int32_t>(rows.size()), start);
        return true;
    }
    // The area is copied whole and carries no row count of its own, so the caller says which count
    // the directory gets.
    template <typename Area>
    void Fixed(std::int32_t block, const Area& area, std::int32_t count) {
        const std::size_t start = bytes_.size();
        bytes_.insert(bytes_.end(), area.bytes.begin(), area.bytes.end());
        Entry(block, count, start);
    }
    bool Words(const std::vector<std::uint16_t>& words, std::string& error) {
        if (words.size() > static_cast<std::size_t>(kWortpoolCapacity)) {
            error = "block 12: " + std::to_string(words.size()) + " word pool entries, at most " +
                    std::to_string(kWortpoolCapacity);
            return false;
        }
        const std::size_t start = bytes_.size();
        for (const std::uint16_t w : words) le::Append(bytes_, w);
        // Two bytes are one zero word, the smallest filler that keeps the block's size above 0.
        if (words.empty()) bytes_.resize(start + 2, 0);
        Entry(kBlockWortpool, static_cast<std::int32_t>(words.size()), start);
        return true;
    }

private:
    // Call it straight after the block's bytes are appended: the size is measured from start to
    // the present end of the vector, so a later call would count the next block too. The entry's
    // place depends on the block number alone; block 2, for example, lies two entry sizes behind
    // the head.
    void Entry(std::int32_t block, std::int32_t count, std::size_t start) {
        const std::size_t at = kDataMemHeadSize + static_cast<std::size_t>(block) * kDataMemEntrySize;
        le::Put<std::int32_t>(bytes_, at, static_cast<std::int32_t>(start));
        le::Put<std::int32_t>(bytes_, at + 4, count);
        le::Put<std::int32_t>(bytes_, at + 8, static_cast<std::int32_t>(bytes_.size() - start));
    }
    std::vector<std::uint8_t>& bytes_;
};

// Replaces whatever the vector held, so contents filled earlier can be used again.
template <typename Table, typename Row>
void CopyRows(const Table& table, std::vector<Row>& rows) {
    rows.assign(table.Rows().begin(), table.Rows().end());
}

}  // namespace

bool BuildDataMem(const DataMemContents& c, std::vector<std::uint8_t>& bytes, std::string& error) {
    // Drops the caller's old bytes and reserves the zeroed head and directory, so that the first
    // block starts at kDataMemBlocksStart.
    bytes.assign(kDataMemBlocksStart, 0);
    std::copy(c.Head.begin(), c.Head.end(), bytes.begin());
    BlockWriter w(bytes);
    // The chain stops at the first refused table, so error names that one. The calls also fix the
    // order of the blocks in the file.
    if (!w.Table(kBlockTesk3Data, c.Tesk3Data, TTesk3DataTable::kCapacity, error) ||
        !w.Table(kBlockTesk3Zubehoer, c.Tesk3Zubehoer, TTesk3ZubehoerTable::kCapacity, error) ||
        !w.Table(kBlockDataElement, c.DataElements, TDataElementTable::kCapacity, error) ||
        !w.Table(kBlockDataZub, c.DataZub, TDataZubTable::kCapacity, error) ||
        !w.Table(kBlockOlvenaData, c.OlvenaData, TOlvenaDataTable::kCapacity, error) ||
        !w.Table(kBlockTolva2Data, c.Tolva2Data, TTolva2DataTable::kCapacity, error) ||
        !w.Table(kBlockPalvoZubehoer, c.PalvoZubehoer, TPalvoZubehoerTable::kCapacity, error) ||
        !w.Table(kBlockSetData, c.SetData, TSetDataTable::kCapacity, error) ||
        !w.Table(kBlockSonderData, c.SonderData, TSonderDataTable::kCapacity, error)) {
        // The caller gets no half-built file.
        bytes.clear();
        return false;
    }
    w.Fixed(kBlockSerienStartartikel, c.SerienStartartikel, kSeriesCount);
    w.Fixed(kBlockPickerMatrix, c.PickerMatrix, kSeriesCount);
    // The file keeps the general table's row count at the head of the availability matrix.
    TVerfuegbarkeitsMatrix matrix = c.VerfuegbarkeitsMatrix;
    // Done on a copy, since the contents are const. Whatever count the matrix carried is replaced,
    // so with 1200 general rows it starts with 1200.
    matrix.Put<std::int32_t, 0>(static_cast<std::int32_t>(c.DataElements.size()));
    w.Fixed(kBlockVerfuegbarkeitsMatrix, matrix, 1);
    if (!w.Words(c.Wortpool, error)) {
        bytes.clear();
        return false;
    }
    return true;
}

bool WriteDataMem(const std::string& file, const DataMemContents& contents, std::string& error) {
    std::vector<std::uint8_t> bytes;
    // Everything is built in memory first, so refused contents never reach the file on disk.
    if (!BuildDataMem(contents, bytes, error)) return false;
    return platform::ReplaceFile(platform::ResolvePath(file), bytes, &error);
}

void DataMemContentsFromTables(DataMemContents& c) {
    c.Head = {};
    CopyRows(Tesk3DataArray, c.Tesk3Data);
    CopyRows(Tesk3ZubehoerArray, c.Tesk3Zubehoer);
    CopyRows(DataElementArray, c.DataElements);
    CopyRows(DataZubArray, c.DataZub);
    CopyRows(OlvenaDataArray, c.OlvenaData);
    CopyRows(Tolva2DataArray, c.Tolva2Data);
    CopyRows(PalvoZubehoerArray, c.PalvoZubehoer);
    CopyRows(SetDataArray, c.SetData);
    CopyRows(SonderDataArray, c.SonderData);
    c.SerienStartartikel = SerienStartartikel;
    c.PickerMatrix = PickerMatrix;
    // The row count at its head need not be right here, since BuildDataMem sets it from
    // DataElements.
    c.VerfuegbarkeitsMatrix = VerfuegbarkeitsMatrix;
    c.Wortpool = Wortpool;
}

}  // namespace kv
