// The catalogue tables: the thirteen blocks of the catalogue file as global tables, loaded once
// at start-up and read in place for the rest of the run.
#pragma once

#include <cstdint>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_rows.h"

namespace kv {

// A table of fixed-size rows, 1-based. Row services check an index against the rows loaded,
// never just against the capacity, so a damaged reference cannot read past the data.
template <typename Row, std::int32_t Capacity>
class CatalogueTable {
public:
    static constexpr std::int32_t kCapacity = Capacity;
    using RowType = Row;

    std::int32_t Count() const { return static_cast<std::int32_t>(rows_.size()); }
    bool HasRow(std::int32_t index) const { return index >= 1 && index <= Count(); }
    const Row& operator[](std::int32_t index) const { return rows_[Offset(index)]; }
    Row& operator[](std::int32_t index) { return rows_[Offset(index)]; }

    // Replaces the rows; at most the capacity.
    void Assign(std::vector<Row> rows) {
        if (rows.size() > static_cast<std::size_t>(Capacity)) throw ERangeError();
        rows_ = std::move(rows);
        ++generation_;
    }
    // Frees the table (the state before any load).
    void Free() {
        std::vector<Row>().swap(rows_);
        ++generation_;
    }
    const std::vector<Row>& Rows() const { return rows_; }
    // Counts the replacements of the rows, so that an index built over them knows when it is stale.
    std::uint64_t Generation() const { return generation_; }

private:
    std::size_t Offset(std::int32_t index) const {
        if (!HasRow(index)) throw ERangeError();
        return static_cast<std::size_t>(index - 1);
    }
    std::vector<Row> rows_;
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
