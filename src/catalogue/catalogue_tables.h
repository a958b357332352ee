// The catalogue tables: the thirteen blocks of the catalogue file as global tables, loaded once
// at start-up and read in place for the rest of the run.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_rows.h"

namespace kv {

// A table of fixed-size rows, 1-based. Row services check an index against the rows loaded,
// never just against the capacity, so a damaged reference cannot read past the data.
// The rows lie either in a vector of the table's own or, after a load, in the bytes read from the
// catalogue file, which the table keeps alive; a copy of a table always owns its rows.
template <typename Row, std::int32_t Capacity>
class CatalogueTable {
public:
    static constexpr std::int32_t kCapacity = Capacity;
    using RowType = Row;

    CatalogueTable() = default;
    CatalogueTable(const CatalogueTable& other) : generation_(other.generation_) {
        Own(std::vector<Row>(other.rows_.begin(), other.rows_.end()));
    }
    CatalogueTable& operator=(const CatalogueTable& other) {
        if (this != &other) {
            Own(std::vector<Row>(other.rows_.begin(), other.rows_.end()));
            generation_ = other.generation_;
        }
        return *this;
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(rows_.size()); }
    bool HasRow(std::int32_t index) const { return index >= 1 && index <= Count(); }
    const Row& operator[](std::int32_t index) const { return rows_[Offset(index)]; }
    Row& operator[](std::int32_t index) { return rows_[Offset(index)]; }

    // Replaces the rows; at most the capacity.
    void Assign(std::vector<Row> rows) {
        if (rows.size() > static_cast<std::size_t>(Capacity)) throw ERangeError();
        Own(std::move(rows));
        ++generation_;
    }
    // Replaces the rows with rows that lie in storage `keeper` keeps alive (writable, private to the
    // process); at most the capacity.
    void AssignShared(std::span<Row> rows, std::shared_ptr<void> keeper) {
        if (rows.size() > static_cast<std::size_t>(Capacity)) throw ERangeError();
        rows_ = rows;
        keeper_ = std::move(keeper);
        ++generation_;
    }
    // Frees the table (the state before any load).
    void Free() {
        rows_ = {};
        keeper_.reset();
        ++generation_;
    }
    std::span<const Row> Rows() const { return rows_; }
    std::vector<Row> CopyRows() const { return {rows_.begin(), rows_.end()}; }
    // Counts the replacements of the rows, so that an index built over them knows when it is stale.
    std::uint64_t Generation() const { return generation_; }

private:
    void Own(std::vector<Row> rows) {
        auto owned = std::make_shared<std::vector<Row>>(std::move(rows));
        rows_ = std::span<Row>(*owned);
        keeper_ = std::move(owned);
    }
    std::size_t Offset(std::int32_t index) const {
        if (!HasRow(index)) throw ERangeError();
        return static_cast<std::size_t>(index - 1);
    }
    std::span<Row> rows_;
    std::shared_ptr<void> keeper_;
    std::uint64_t generation_ = 0;
};

using TTesk3DataTable = CatalogueTable<TTesk3DataEntry, 60000>;            // block 0
using TTesk3ZubehoerTable = CatalogueTable<TTesk3Zubehoer, 13000>;         // block 1
using TDataElementTable = CatalogueTable<TDataElementArrayEntry, 70000>;   // block 2
using TDataZubTable = CatalogueTable<TDataZubArrayEntry, 13000>;           // block 3
using TOlvenaDataTable = CatalogueTable<TOlvenaDataEntry, 100>;            // block 4
using TTolva2DataTable = CatalogueTable<TTolva2DataEntry, 18000>;          // block 5
using TPalvoZubehoerTable = CatalogueTable<TPalvoDataZubehoerEntry, 200>;  // block 6
using TSetDataTable = CatalogueTable<TSetDataEntry, 350>;                  // block 7
using TSonderDataTable = CatalogueTable<TDataElementSonderEntry, 200>;     // block 8

inline constexpr std::int32_t kWortpoolCapacity = 65000;

// The tables, each owned by its module (created empty, filled by the catalogue load, freed at
// the end).
extern TTesk3DataTable Tesk3DataArray;                // Tesk3 family articles (dimension table module)
extern TTesk3ZubehoerTable Tesk3ZubehoerArray;        // Tesk3 family accessories
extern TDataElementTable DataElementArray;            // general articles
extern TDataZubTable DataZubArray;                    // accessory master table
extern TOlvenaDataTable OlvenaDataArray;              // Olvena articles
extern TTolva2DataTable Tolva2DataArray;              // Tolva2 articles
extern TPalvoZubehoerTable PalvoZubehoerArray;        // Palvo accessories
extern TSetDataTable SetDataArray;                    // article sets (price text module)
extern TSonderDataTable SonderDataArray;              // special-manufacture options
extern TSerienStartartikel SerienStartartikel;        // block 9
extern TPickerMatrix PickerMatrix;                    // block 10
extern TVerfuegbarkeitsMatrix VerfuegbarkeitsMatrix;  // block 11
extern std::vector<std::uint16_t> Wortpool;           // block 12, entries 1..count at [0..count-1]

// Frees every table and clears the fixed blocks (the state before any load).
void CatalogueTablesFree();

}  // namespace kv
