// The catalogue fixture: rows from lines of the readable catalogue source, parsed by the production
// parser, and a scope that publishes them into the global catalogue tables and frees them afterwards.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/file/data_mem_writer.h"

namespace kv::test {

// A test states its rows as source lines ("general Modellreihe=29 Artikelname=20 BreiteN=100", one row a
// line, the format of data/sample/catalogue.txt; see catalogue/file/catalogue_source.h). A line the parser
// refuses throws std::invalid_argument with the parser's message, which fails the test that gave it.

// How parsed rows are ordered.
enum class RowOrder {
    Stored,   // the Tesk3, general, Olvena and Tolva2 rows sorted into their search orders, as the
              // catalogue file holds them (rows equal in the order keep the order of the lines)
    AsGiven,  // the order of the lines: for unsorted tables and the linear scans
};

// The table of the source format and of the catalogue that holds rows of a kind.
template <typename Row>
struct CatalogueTableOf;

#define KV_CATALOGUE_TABLE_OF(RowType, source, member, global)  \
    template <>                                                 \
    struct CatalogueTableOf<RowType> {                          \
        static constexpr std::string_view kName = source;       \
        static constexpr auto kRows = &DataMemContents::member; \
        static auto& Table() { return global; }                 \
    };
KV_CATALOGUE_TABLE_OF(TTesk3DataEntry, "tesk3", Tesk3Data, Tesk3DataArray)
KV_CATALOGUE_TABLE_OF(TTesk3Zubehoer, "tesk3zub", Tesk3Zubehoer, Tesk3ZubehoerArray)
KV_CATALOGUE_TABLE_OF(TDataElementArrayEntry, "general", DataElements, DataElementArray)
KV_CATALOGUE_TABLE_OF(TDataZubArrayEntry, "zub", DataZub, DataZubArray)
KV_CATALOGUE_TABLE_OF(TOlvenaDataEntry, "olvena", OlvenaData, OlvenaDataArray)
KV_CATALOGUE_TABLE_OF(TTolva2DataEntry, "tolva2", Tolva2Data, Tolva2DataArray)
KV_CATALOGUE_TABLE_OF(TPalvoDataZubehoerEntry, "palvozub", PalvoZubehoer, PalvoZubehoerArray)
KV_CATALOGUE_TABLE_OF(TSetDataEntry, "set", SetData, SetDataArray)
KV_CATALOGUE_TABLE_OF(TDataElementSonderEntry, "sonder", SonderData, SonderDataArray)
#undef KV_CATALOGUE_TABLE_OF

// One field of a source line, for rows made in loops or from a table of cases: {"BreiteN", c.width}.
struct Field {
    template <std::integral T>
    Field(std::string_view name, T value)
        : Field(name, std::to_string(static_cast<std::int64_t>(value)), false) {}
    Field(std::string_view name, std::string_view value) : Field(name, std::string(value), true) {}
    Field(std::string_view name, const char* value) : Field(name, std::string(value), true) {}

    std::string name;
    std::string value;  // as the source writes it (texts quoted)

private:
    Field(std::string_view name, std::string value, bool text);
};
using Fields = std::vector<Field>;

// "Name=value Name=value ..."
std::string FieldsText(const Fields& fields);
// The fields with changes: a change replaces the field of its name (letter case aside; of two changes
// of one field the later wins), the other changes are added at the end.
std::string WithFields(std::string_view fields, const Fields& changes);

// Parses source lines into the contents of a catalogue file: the tables, the word pool, and the fixed
// blocks 9 to 11 derived from the tables unless the lines give them (as cattool builds a file).
std::unique_ptr<DataMemContents> CatalogueContents(std::string_view lines, RowOrder order = RowOrder::Stored);

// The rows of one table from source lines (lines of other tables are parsed and left out).
template <typename Row>
std::vector<Row> CatalogueRows(std::string_view lines, RowOrder order = RowOrder::Stored) {
    return std::move((*CatalogueContents(lines, order)).*CatalogueTableOf<Row>::kRows);
}

// One row from the fields of its line (the line without the table's name): a row to publish, or a key
// to search with. A value beyond the source format's range (a damaged row, or a key above every row)
// is set afterwards with the row's own setter.
template <typename Row>
Row CatalogueRow(std::string_view fields) {
    const std::vector<Row> rows = CatalogueRows<Row>(
        std::string(CatalogueTableOf<Row>::kName) + " " + std::string(fields), RowOrder::AsGiven);
    return rows.at(0);
}
// A row of a sample line with changes (see WithFields).
template <typename Row>
Row CatalogueRow(std::string_view fields, const Fields& changes) {
    return CatalogueRow<Row>(WithFields(fields, changes));
}

// A row whose byte at offset i holds mark + i: every byte differs, so a byte that moves, or that a
// comparison reads, shows. Not a row of the source format: for tests of the stored layout itself.
template <typename Row>
Row MarkedRow(std::uint8_t mark) {
    Row row{};
    for (std::size_t i = 0; i < Row::Size; ++i) row.bytes[i] = static_cast<std::uint8_t>(mark + i);
    return row;
}

// Sorts rows into their table's stored order (a no-op for the tables that are not stored sorted).
template <typename Row>
void SortRows(std::vector<Row>& rows);

// Builds a catalogue file ("Data.mem") from source lines, as cattool does (a planner path).
void WriteCatalogueFile(const std::string& file, std::string_view lines, RowOrder order = RowOrder::Stored);

// The first row of the general table with that article number; std::invalid_argument when none.
std::int32_t GeneralRowOf(std::string_view artikelnummer);
// The same for the table of any row kind.
template <typename Row>
std::int32_t RowOf(std::string_view artikelnummer) {
    const auto& table = CatalogueTableOf<Row>::Table();
    for (std::int32_t i = 1; i <= table.Count(); ++i)
        if (table[i].Artikelnummer() == artikelnummer) return i;
    throw std::invalid_argument("no " + std::string(CatalogueTableOf<Row>::kName) + " row " +
                                std::string(artikelnummer));
}

// The global catalogue tables for one test: empty when the scope begins, filled by Publish or Load, freed
// when it ends.
class CatalogueScope {
public:
    CatalogueScope();
    explicit CatalogueScope(std::string_view lines, RowOrder order = RowOrder::Stored);
    ~CatalogueScope();
    CatalogueScope(const CatalogueScope&) = delete;
    CatalogueScope& operator=(const CatalogueScope&) = delete;

    // Every table and fixed block as a catalogue file built from the lines holds them.
    void Publish(std::string_view lines, RowOrder order = RowOrder::Stored);
    // Publish, then the set-ups a load runs afterwards (DataMemAfterLoad): the state that loading a
    // catalogue file built from the lines leaves. The tables those set-ups fill (picker presence tables,
    // available series) are put back as they were before the first Load when the scope ends.
    void Load(std::string_view lines, RowOrder order = RowOrder::Stored);
    // The rows into their table only (sorted unless AsGiven), the other tables as they are.
    template <typename Row>
    void Publish(std::vector<Row> rows, RowOrder order = RowOrder::Stored) {
        if (order == RowOrder::Stored) SortRows(rows);
        CatalogueTableOf<Row>::Table().Assign(std::move(rows));
    }

private:
    struct AfterLoadTables;                    // what the after-load set-ups had filled before
    std::unique_ptr<AfterLoadTables> before_;  // set by the first Load
};

}  // namespace kv::test
